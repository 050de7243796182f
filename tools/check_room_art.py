#!/usr/bin/env python3
"""Checks the picture side of the house map: what a player taps and what the game can draw.

For every view of assets/game/house.json it fails, naming the view and the reason, when
- a hotspot's rectangle is smaller than a finger (60 x 60) or reaches outside the 540 x 540 view;
- a picture it names (the view's art, a sprite, a dial symbol) is not in assets/;
- the dials of one lock carry different numbers of symbols (the lock counts one number for all);
- a state picture's proportions differ from its rectangle's (it would be drawn squashed);
- a finished picture uses what the game's SVG rasteriser cannot draw (text, use, image, clip paths,
  masks, filters, patterns) or gives a gradient's box coordinates as bare fractions, which that
  rasteriser reads as pixels (the gradient then shows only its last colour): write 100%, not 1.
Pictures that still carry the view-number badge of the first placeholder art are listed as not
drawn yet and not linted.

Usage: check_room_art.py [HOUSE_JSON [ASSETS_DIR]]
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VIEW = 540
MIN_TAP = 60
UNDRAWABLE = ("text", "use", "symbol", "image", "clipPath", "mask", "filter", "pattern", "foreignObject")
BADGE = re.compile(r'<rect x="8" y="8" width="\d+" height="30" rx="5" fill="#000" opacity="0.35"/>')
BOX_COORDS = ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy")


def svg_faults(text):
    """What the rasteriser would get wrong in one SVG file."""
    faults = []
    for tag in UNDRAWABLE:
        if re.search(rf"<{tag}[\s/>]", text):
            faults.append(f"<{tag}> is not drawn by the game")
    for m in re.finditer(r"<(linearGradient|radialGradient)\b([^>]*)>", text):
        attrs = dict(re.findall(r'([\w:-]+)="([^"]*)"', m.group(2)))
        if attrs.get("gradientUnits") == "userSpaceOnUse":
            continue
        bare = [k for k in BOX_COORDS if k in attrs and re.fullmatch(r"-?[\d.]+", attrs[k]) and float(attrs[k]) != 0]
        if bare:
            faults.append(f"gradient {attrs.get('id', '?')}: {', '.join(bare)} as bare fractions (write percentages)")
    return faults


def view_box(text):
    m = re.search(r'viewBox="\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+)\s*"', text)
    return (float(m.group(1)), float(m.group(2))) if m else None


def run(house, assets):
    """(errors, views not drawn yet): errors are (view number, reason)."""
    errors, undrawn, linted = [], [], {}

    def picture(no, path, where, rect=None):
        full = os.path.join(assets, path)
        if not os.path.isfile(full):
            errors.append((no, f"{where}: no picture {path}"))
            return
        if not path.endswith(".svg"):
            return
        with open(full, encoding="utf-8") as f:
            text = f.read()
        if BADGE.search(text):
            if where == "art":
                undrawn.append(no)
            return
        if path not in linted:
            linted[path] = svg_faults(text)
            for f in linted[path]:
                errors.append((no, f"{path}: {f}"))
        box = view_box(text)
        if rect and box and rect[2] > 0 and rect[3] > 0:
            if abs(box[0] / box[1] - rect[2] / rect[3]) > 0.02 * (rect[2] / rect[3]):
                errors.append((no, f"{where}: {path} is {box[0]:g} x {box[1]:g}, drawn into {rect[2]:g} x {rect[3]:g}"))

    def objects(no, items, prefix=""):
        for o in items:
            name = prefix + o["name"]
            rect = o.get("rect")
            if rect and (rect[2] <= 0 or rect[3] <= 0):
                errors.append((no, f"object {name} has an empty rectangle {rect}"))
            if "sprite" in o:
                picture(no, o["sprite"], f"object {name}", rect)
            objects(no, o.get("children", []), name + "/")

    for v in house["views"]:
        no = v["view"]
        picture(no, v.get("art", f"art/rooms/view{no:03d}.svg"), "art")
        counts = {}
        for s in v.get("hotspots", []):
            name = s["name"]
            rect = s.get("rect")
            if rect:
                x, y, w, h = rect
                if w < MIN_TAP or h < MIN_TAP:
                    errors.append((no, f"hotspot {name} is {w:g} x {h:g}, smaller than a finger ({MIN_TAP} x {MIN_TAP})"))
                if s.get("parent") is None and (x < 0 or y < 0 or x + w > VIEW or y + h > VIEW):
                    errors.append((no, f"hotspot {name} {rect} reaches outside the view"))
            if "sprite" in s:
                picture(no, s["sprite"], f"hotspot {name}", rect)
            for k, sym in enumerate(s.get("symbols", [])):
                picture(no, sym, f"hotspot {name} symbol {k}", rect)
            if s.get("symbols"):
                counts[name] = len(s["symbols"])
        if len(set(counts.values())) > 1:
            errors.append((no, "dials with different numbers of symbols: " + ", ".join(f"{k} {n}" for k, n in counts.items())))
        objects(no, v.get("objects", []))
    return errors, undrawn


def main(argv):
    house_path = argv[0] if argv else os.path.join(ROOT, "assets/game/house.json")
    assets = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(house_path)))
    with open(house_path, encoding="utf-8") as f:
        house = json.load(f)
    errors, undrawn = run(house, assets)
    for no, why in errors:
        print(f"{house_path}: view {no}: {why}")
    drawn = len(house["views"]) - len(undrawn)
    print(f"{drawn} views drawn" + (f", {len(undrawn)} still placeholders: {' '.join(map(str, undrawn))}" if undrawn else ""))
    if errors:
        print(f"FAILED: {len(errors)} problem(s)")
        return 1
    print("room art holds: tap sizes, pictures present and drawable, dials even")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
