#!/usr/bin/env python3
"""Builds the voice packs: every voiced line of the seven story scripts spoken by espeak-ng, one
OGG Vorbis clip per line named as the scripts name it ("boy01", "cape05" ...), zipped the way the
game's voice pack reader opens them (clip "name" is the entry "name.ogg").

    tools/voice_pack.py OUT_DIR [--jobs N] [--only boy01,cape02]

writes OUT_DIR/voice-ja.bin and OUT_DIR/voice-en.bin. Japanese is read from the ruby readings and,
for kanji without one, from kakasi's; espeak-ng reads kana but not kanji.
Needs espeak-ng, kakasi and sox (with its Vorbis writer); all are Debian packages in tools/deps.sh.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_voices  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Who speaks how: Haru a boy's higher voice, the caped figure a low theatrical one.
VOICES = {
    "ja": {"boy": ["-v", "ja", "-p", "72", "-s", "165"], "cape": ["-v", "ja", "-p", "28", "-s", "140"]},
    "en": {"boy": ["-v", "en-us", "-p", "70", "-s", "170"], "cape": ["-v", "en-gb", "-p", "25", "-s", "145"]},
}


def raw_lines():
    """(clip, en_source, ja_source) with the scripts' markup still in place."""
    for n in range(1, 8):
        path = os.path.join(ROOT, "assets", "scripts", "src", "adv%d.txt" % n)
        with open(path, encoding="utf-8") as f:
            for raw in f:
                m = story_voices.LINE.match(raw.strip())
                if not m:
                    continue
                texts = dict((k.lower(), v) for k, v in story_voices.TEXT.findall(m.group(3)))
                en = texts.get("en", "")
                yield story_voices.clip(int(m.group(2))), en, texts.get("ja", en)


def spoken_en(text):
    return story_voices.plain(text)


def spoken_ja(text):
    """Kana only: a ruby's reading replaces its base, kakasi reads the remaining kanji."""
    text = story_voices.RUBY.sub(r"\2", text)
    text = re.sub(r"<[^>]*>", "", text).replace('\\"', '"').replace("\\n", " ").replace("\\\\", "\\")
    # kakasi knows only JIS X 0208: a dash outside it comes back as broken bytes, so it becomes the
    # pause it stands for.
    text = text.replace("\u2014", "\u3001").replace("\u2015", "\u3001")
    out = subprocess.run(["kakasi", "-JH", "-KH", "-i", "utf8", "-o", "utf8"], input=text.encode("utf-8"),
                         capture_output=True, check=True, timeout=20)
    return out.stdout.decode("utf-8", errors="replace").replace("\ufffd", "").strip()


def speak(lang, clip, text, tmp):
    """One clip as OGG bytes: espeak-ng to WAV, sox to mono 22.05 kHz Vorbis with a short tail."""
    who = "boy" if clip.startswith("boy") else "cape"
    wav = os.path.join(tmp, "%s-%s.wav" % (lang, clip))
    ogg = os.path.join(tmp, "%s-%s.ogg" % (lang, clip))
    subprocess.run(["espeak-ng", *VOICES[lang][who], "-w", wav, "--", text], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["sox", wav, "-r", "22050", "-c", "1", "-C", "2", ogg, "pad", "0", "0.15"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(ogg, "rb") as f:
        return f.read()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("out")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    only = set(filter(None, args.only.split(",")))
    lines = [l for l in raw_lines() if not only or l[0] in only]
    if not lines:
        sys.exit("voice_pack: no voiced lines found")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for lang in ("ja", "en"):
            jobs = {}
            for clip, en, ja in lines:
                text = spoken_ja(ja) if lang == "ja" else spoken_en(en)
                jobs[clip] = pool.submit(speak, lang, clip, text, tmp)
            path = os.path.join(args.out, "voice-%s.bin" % lang)
            part = path + ".part"
            # Already-compressed clips are stored, not deflated again; fixed times keep builds equal.
            with zipfile.ZipFile(part, "w", zipfile.ZIP_STORED) as z:
                for clip in sorted(jobs):
                    info = zipfile.ZipInfo(clip + ".ogg", date_time=(2024, 1, 1, 0, 0, 0))
                    z.writestr(info, jobs[clip].result())
            os.replace(part, path)
            print("voice_pack: %s, %d clips, %d KiB" % (path, len(jobs), os.path.getsize(path) // 1024))


if __name__ == "__main__":
    main()
