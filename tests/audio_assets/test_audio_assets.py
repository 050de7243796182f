#!/usr/bin/env python3
"""Checks assets/audio/sounds.json and the clips it names, and that the check itself catches a
missing file, a file that is not OGG Vorbis and a short list.

Usage: test_audio_assets.py ASSET_DIR
"""
import json
import os
import struct
import sys
import tempfile
import unittest

EFFECTS = 23
MIN_MUSIC = 3


def vorbis_problem(path):
    """None for an OGG stream whose first page holds a Vorbis identification header at 44.1 or
    22.05 kHz with one or two channels, else what is wrong."""
    with open(path, "rb") as f:
        head = f.read(256)
    if head[:4] != b"OggS":
        return "no OggS page"
    if len(head) < 27:
        return "truncated page header"
    segments = head[26]
    body = head[27 + segments:]
    if body[:7] != b"\x01vorbis":
        return "first packet is not a Vorbis identification header"
    if len(body) < 16:
        return "truncated Vorbis header"
    channels, rate = body[11], struct.unpack("<I", body[12:16])[0]
    if channels not in (1, 2) or rate not in (22050, 44100):
        return f"unexpected format: {channels} channels at {rate} Hz"
    return None


def problems(asset_dir):
    """Everything wrong with the manifest under asset_dir, as readable lines."""
    path = os.path.join(asset_dir, "audio", "sounds.json")
    try:
        with open(path, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        return [f"{path}: {e}"]
    out = []
    lists = {"se": manifest.get("se"), "bgm": manifest.get("bgm")}
    for key, entries in lists.items():
        if not isinstance(entries, list) or not all(isinstance(e, str) for e in entries):
            out.append(f"'{key}' is not a list of paths")
            lists[key] = []
    if len(lists["se"]) != EFFECTS:
        out.append(f"{len(lists['se'])} sound effects, expected {EFFECTS}")
    if len(lists["bgm"]) < MIN_MUSIC:
        out.append(f"{len(lists['bgm'])} music tracks, expected at least {MIN_MUSIC}")
    for key, prefix in (("se", "se"), ("bgm", "bgm")):
        for no, rel in enumerate(lists[key]):
            # the number in the file name must be the clip's number, or the list is out of order
            if not os.path.basename(rel).startswith(f"{prefix}{no:02d}_"):
                out.append(f"{key}[{no}] {rel}: name does not carry number {no:02d}")
            full = os.path.normpath(os.path.join(asset_dir, rel))
            if os.path.isabs(rel) or not full.startswith(os.path.normpath(asset_dir) + os.sep):
                out.append(f"{key}[{no}] {rel}: not below the asset folder")
            elif not os.path.isfile(full):
                out.append(f"{key}[{no}] {rel}: missing")
            else:
                why = vorbis_problem(full)
                if why:
                    out.append(f"{key}[{no}] {rel}: {why}")
    return out


ASSET_DIR = None


class CommittedSounds(unittest.TestCase):
    def test_manifest_and_clips(self):
        found = problems(ASSET_DIR)
        self.assertEqual(found, [], "\n".join(found))


class CheckCatchesFaults(unittest.TestCase):
    """A copy of the real manifest with one fault at a time must be reported."""

    def setUp(self):
        with open(os.path.join(ASSET_DIR, "audio", "sounds.json"), encoding="utf-8") as f:
            self.original = json.load(f)
        with open(os.path.join(ASSET_DIR, self.original["se"][0]), "rb") as f:
            self.ogg = f.read()
        self.fresh()

    def fresh(self):
        """A new folder with the real manifest and a valid clip at every entry."""
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.root = tmp.name
        self.manifest = json.loads(json.dumps(self.original))
        for rel in self.manifest["se"] + self.manifest["bgm"]:
            self.put(rel, self.ogg)
        self.write_manifest()

    def put(self, rel, data):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)

    def write_manifest(self):
        self.put("audio/sounds.json", json.dumps(self.manifest).encode())

    def expect(self, fragment):
        found = problems(self.root)
        self.assertTrue(any(fragment in p for p in found), f"wanted '{fragment}' in {found}")

    def test_the_copy_is_clean(self):
        self.assertEqual(problems(self.root), [])

    def test_faults(self):
        wav = b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(40)
        speex = self.ogg[:27 + self.ogg[26]] + b"Speex   " + bytes(80)
        cases = [
            ("missing file", lambda: os.remove(os.path.join(self.root, self.manifest["se"][5])), "missing"),
            ("WAV named .ogg", lambda: self.put(self.manifest["se"][7], wav), "no OggS page"),
            ("OGG without Vorbis", lambda: self.put(self.manifest["bgm"][1], speex), "not a Vorbis"),
            ("empty file", lambda: self.put(self.manifest["se"][2], b""), "no OggS page"),
        ]
        for name, damage, fragment in cases:
            with self.subTest(name):
                self.fresh()
                damage()
                self.expect(fragment)

    def test_list_faults(self):
        cases = [
            ("22 effects", lambda m: m["se"].pop(), "22 sound effects"),
            ("2 music tracks", lambda m: m.update(bgm=m["bgm"][:2]), "2 music tracks"),
            ("two effects swapped", lambda m: m["se"].insert(3, m["se"].pop(4)), "does not carry number 03"),
            ("path leaving the folder", lambda m: m["se"].__setitem__(9, "../se09_x.ogg"), "not below"),
            ("no effect list", lambda m: m.pop("se"), "'se' is not a list"),
        ]
        for name, change, fragment in cases:
            with self.subTest(name):
                self.fresh()
                change(self.manifest)
                self.write_manifest()
                self.expect(fragment)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    ASSET_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
