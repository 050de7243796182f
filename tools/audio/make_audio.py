#!/usr/bin/env python3
"""Renders the game's sound effects and music, encodes them to OGG Vorbis and writes the
manifest assets/audio/sounds.json. Prints duration, peak and RMS of every file as decoded
again, and for music the size of the jump at the loop point.

Usage: make_audio.py [--only NAME ...] [--jobs N] [--spectrograms DIR] [--root DIR]
Needs oggenc and oggdec (Debian: vorbis-tools); --spectrograms needs sox.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import music  # noqa: E402
import synth  # noqa: E402

QUALITY = "3"
MAX_EFFECT = 1.997  # seconds, before the lead-in; a longer tail is faded out
RMS_CAP = 10 ** (-16 / 20)  # effects: at most -16 dBFS RMS


def entries():
    """(kind, number, stem, recipe) of every sound, effects first."""
    out = [("se", no, f"se{no:02d}_{stem}", fn) for no, stem, fn, _ in effects.EFFECTS]
    out += [("bgm", no, f"bgm{no:02d}_{stem}", fn) for no, stem, fn, _ in music.TRACKS]
    return out


def rel_path(kind, stem):
    return f"audio/{kind}/{stem}.ogg"


def finish_effect(x):
    """Effects start and end at rest and peak at -1 dBFS."""
    x = synth.dc_block(x)
    x = synth.trim_tail(x, 0.001)
    long = len(x) > synth.count(MAX_EFFECT)
    x = synth.fade(x[:synth.count(MAX_EFFECT)], 0.002, 0.15 if long else 0.015)
    x = synth.normalize(x, 0.89)
    # Steady tones would sound louder than the hits and rustles at the same peak.
    loud = synth.rms(x)
    if loud > RMS_CAP:
        x = synth.scale(x, RMS_CAP / loud)
    # The codec rings a little ahead of an attack; a few silent samples let the decoded file
    # still begin at zero.
    return synth.silence(0.003) + x


def render(job):
    kind, no, stem, fn, root, tmp = job
    x = fn()
    x = finish_effect(x) if kind == "se" else synth.normalize(x, 0.85)
    wav = os.path.join(tmp, stem + ".wav")
    synth.write_wav(wav, x)
    ogg = os.path.join(root, "assets", rel_path(kind, stem))
    os.makedirs(os.path.dirname(ogg), exist_ok=True)
    # A fixed stream serial keeps a regeneration byte-identical when the samples are.
    subprocess.run(["oggenc", "-Q", "-q", QUALITY, "--serial", str(1000 + (100 if kind == "bgm" else 0) + no),
                    "-t", stem, "-o", ogg, wav], check=True)
    dec = os.path.join(tmp, stem + ".dec.wav")
    subprocess.run(["oggdec", "-Q", "-o", dec, ogg], check=True)
    y = synth.read_wav(dec)
    report = {
        "stem": stem, "kind": kind, "seconds": len(y) / synth.SR, "bytes": os.path.getsize(ogg),
        "peak_db": synth.db(synth.peak(y)), "rms_db": synth.db(synth.rms(y)),
        "first": abs(y[0]) if y else 0.0, "last": abs(y[-1]) if y else 0.0,
    }
    if kind == "bgm":
        steps = sorted(abs(b - a) for a, b in zip(y, y[1:]))
        report["loop_jump"] = abs(y[0] - y[-1])
        report["step_p99"] = steps[int(len(steps) * 0.99)]
    return report


def spectrogram(ogg, png, title):
    subprocess.run(["sox", ogg, "-n", "spectrogram", "-x", "800", "-y", "257", "-z", "90",
                    "-t", title, "-o", png], check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(HERE)), help="repository root")
    ap.add_argument("--only", nargs="*", help="'se', 'bgm' or parts of file stems to render")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--spectrograms", help="folder for PNG spectrograms of the rendered files")
    args = ap.parse_args()
    for tool in ("oggenc", "oggdec"):
        if not shutil.which(tool):
            sys.exit(f"{tool} not found: apt-get install vorbis-tools")

    all_entries = entries()
    todo = [e for e in all_entries
            if not args.only or any(o == e[0] if o in ("se", "bgm") else o in e[2] for o in args.only)]
    with tempfile.TemporaryDirectory() as tmp:
        jobs = [(k, n, s, f, args.root, tmp) for k, n, s, f in todo]
        # Longest first so the music does not finish last on one worker.
        jobs.sort(key=lambda j: j[0] != "bgm")
        with Pool(max(1, args.jobs)) as pool:
            reports = pool.map(render, jobs, chunksize=1)

    reports.sort(key=lambda r: (r["kind"] != "se", r["stem"]))
    for r in reports:
        line = (f"{r['stem']:22s} {r['seconds']:6.2f} s  peak {r['peak_db']:6.1f} dBFS  "
                f"rms {r['rms_db']:6.1f} dBFS  {r['bytes'] / 1024:7.1f} KiB  "
                f"ends {r['first']:.4f}/{r['last']:.4f}")
        if "loop_jump" in r:
            line += f"  loop jump {r['loop_jump']:.4f} (p99 step {r['step_p99']:.4f})"
        print(line)

    manifest = {
        "bgm": [rel_path("bgm", s) for k, _, s, _ in all_entries if k == "bgm"],
        "se": [rel_path("se", s) for k, _, s, _ in all_entries if k == "se"],
    }
    path = os.path.join(args.root, "assets", "audio", "sounds.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=2)
        f.write("\n")
    total = sum(os.path.getsize(os.path.join(args.root, "assets", p))
                for p in manifest["bgm"] + manifest["se"]
                if os.path.exists(os.path.join(args.root, "assets", p)))
    print(f"manifest: {path}; {len(manifest['se'])} effects, {len(manifest['bgm'])} music tracks, "
          f"{total / 1024:.0f} KiB in all")

    if args.spectrograms:
        os.makedirs(args.spectrograms, exist_ok=True)
        for r in reports:
            spectrogram(os.path.join(args.root, "assets", rel_path(r["kind"], r["stem"])),
                        os.path.join(args.spectrograms, r["stem"] + ".png"), r["stem"])


if __name__ == "__main__":
    main()
