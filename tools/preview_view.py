#!/usr/bin/env python3
"""Draws one room view as the game draws it, with every state object shown and the hotspots
outlined, into a PNG: a quick look at art and layout without playing up to that view.

Usage: preview_view.py VIEW [--out FILE.png] [--hide NAME ...] [--no-outlines] [--binary build/lockbox]
Objects named with --hide stay hidden (e.g. an open drawer, to see the closed state).
"""
import argparse
import copy
import json
import os
import subprocess
import sys
import tempfile

import make_game_scene as mgs
from scenegen import obj

ROOT = mgs.ROOT


def strip(o, hide, outlines):
    """Shows every object, drops behaviour (the preview scene has no game classes)."""
    o["active"] = o["name"] not in hide
    comps = []
    for c in o.get("components", []):
        if c["type"] == "Button":
            continue
        if c["type"] not in ("Image", "Text", "RectMask"):
            continue
        if c["type"] == "Image" and outlines and c.get("raycastTarget") and c.get("color") == "#00000000":
            c = dict(c, color="#FF00FF55")
        comps.append(c)
    o["components"] = comps
    for child in o.get("children", []):
        strip(child, hide, outlines)
    # A dial shows its first symbol only.
    syms = [c for c in o.get("children", []) if c["name"].startswith("Symbol")]
    for k, c in enumerate(syms):
        c["active"] = k == 0 and c["name"] not in hide
    return o


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("view", type=int)
    ap.add_argument("--out", default=None)
    ap.add_argument("--hide", nargs="*", default=[])
    ap.add_argument("--no-outlines", action="store_true")
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/lockbox"))
    args = ap.parse_args(argv)
    mgs.ENUMS = mgs.read_enums()
    house = json.load(open(os.path.join(ROOT, mgs.HOUSE_DOC)))
    view = next(v for v in house["views"] if v["view"] == args.view)
    o = strip(mgs.view_object(view, {}), set(args.hide), not args.no_outlines)
    o["active"] = True
    scene = {"objects": [obj("PreviewCamera", (0, 0), (100, 100), [{"type": "Camera", "orthographicSize": 480, "background": "#202428"}]),
                         obj("Holder", (0, 90), (540, 540), [], [o])]}
    name = f"Preview{os.getpid()}"
    path = os.path.join(ROOT, "assets/scenes", name + ".json")
    out = args.out or f"/tmp/view{args.view:03d}.png"
    try:
        with open(path, "w") as f:
            json.dump(scene, f)
        with tempfile.TemporaryDirectory() as data:
            r = subprocess.run([args.binary, "--headless", "--data-dir", data, "--scene", name, "--frames", "8",
                                "--screenshot", os.path.abspath(out)], capture_output=True, text=True)
        if r.returncode != 0:
            print(r.stdout + r.stderr)
            return 1
    finally:
        os.remove(path)
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
