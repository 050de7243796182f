#!/usr/bin/env python3
"""Draws the study (views 1-23 and 65-67): each view's background picture, the pictures of its
state objects and dial symbols, and writes their layout into the house map.

The drawings and the rectangles come from the same numbers here, so a drawer's picture and the
hotspot that opens it cannot drift apart. The script owns only the layout keys of these views in
assets/game/house.json (art, rect, sprite, symbols, label, order, rotation, text, color and the
decorative objects it adds); everything else in the map is left as it is.

The game's rasteriser draws no text, clips, masks or filters: digits in the pictures are strokes
(DIGITS), and the digits and letters a clue needs are text objects in the map.

It also checks that every hotspot is at least 60 x 60 and clear of the navigation buttons, and
that each clue drawn here still spells its lock's solution in the map.

Run: python3 tools/study_art.py && python3 tools/make_game_scene.py
     python3 tools/study_art.py --check   (changes nothing; fails when a file is out of date)
"""
import json
import math
import os
import re
import sys

import compactjson

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = "art/rooms"
W = H = 540

# The study's colours: wallpaper, wood, brass, paper, ink.
WALL, WALL_DARK, WALL_LIGHT = "#C9A97A", "#B08E60", "#DDC397"
WOOD, WOOD_LIGHT, WOOD_DARK, EDGE = "#8A5A36", "#A8764A", "#6B4429", "#4E3220"
FLOOR, FLOOR_DARK = "#6B4A2E", "#55391F"
BRASS, BRASS_DARK = "#E8C872", "#9A7632"
PAPER, INK = "#F3EBD9", "#3C2A1A"
SKY, SEA = "#9CC7DE", "#3E7FA6"

# Gradients a picture may use; each file carries only the ones it names. Their coordinates are
# percentages: the rasteriser reads plain fractions as user units and paints the last stop.
GRADIENTS = {
    "wall": '<linearGradient id="wall" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#D2B386"/><stop offset="1" stop-color="#B99869"/></linearGradient>',
    "wallDim": '<linearGradient id="wallDim" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#A88A60"/><stop offset="1" stop-color="#8E734F"/></linearGradient>',
    "wood": '<linearGradient id="wood" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#9A6840"/><stop offset="1" stop-color="#7A4D2C"/></linearGradient>',
    "woodH": '<linearGradient id="woodH" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#7A4D2C"/><stop offset="0.5" stop-color="#9A6840"/><stop offset="1" stop-color="#7A4D2C"/></linearGradient>',
    "woodDark": '<linearGradient id="woodDark" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#6E4528"/><stop offset="1" stop-color="#4E3220"/></linearGradient>',
    "floor": '<linearGradient id="floor" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#5A3C22"/><stop offset="1" stop-color="#74512F"/></linearGradient>',
    "brass": '<linearGradient id="brass" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#F6DE98"/><stop offset="0.5" stop-color="#D2A850"/><stop offset="1" stop-color="#8A6526"/></linearGradient>',
    "brassV": '<linearGradient id="brassV" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#F6DE98"/><stop offset="0.55" stop-color="#C99A45"/><stop offset="1" stop-color="#8A6526"/></linearGradient>',
    "steel": '<linearGradient id="steel" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#E6EBF0"/><stop offset="0.5" stop-color="#AEB8C2"/><stop offset="1" stop-color="#6C7682"/></linearGradient>',
    "paper": '<linearGradient id="paper" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FBF5E6"/><stop offset="1" stop-color="#E6DAC0"/></linearGradient>',
    "glass": '<linearGradient id="glass" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#D8ECF0" stop-opacity="0.55"/><stop offset="0.5" stop-color="#9FC3CC" stop-opacity="0.35"/><stop offset="1" stop-color="#D8ECF0" stop-opacity="0.5"/></linearGradient>',
    "screen": '<linearGradient id="screen" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#1E3A4E"/><stop offset="1" stop-color="#0E1C28"/></linearGradient>',
    "screenOn": '<linearGradient id="screenOn" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#2F6E8C"/><stop offset="1" stop-color="#173E56"/></linearGradient>',
    "screenOk": '<linearGradient id="screenOk" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#2E7A5E"/><stop offset="1" stop-color="#184A38"/></linearGradient>',
    "plastic": '<linearGradient id="plastic" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#4A5262"/><stop offset="1" stop-color="#2A303B"/></linearGradient>',
    "glow": '<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#FFE9A8" stop-opacity="0.85"/><stop offset="0.45" stop-color="#FFD978" stop-opacity="0.35"/><stop offset="1" stop-color="#FFD070" stop-opacity="0"/></radialGradient>',
    "shadow": '<radialGradient id="shadow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#000000" stop-opacity="0.45"/><stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>',
    "rubber": '<radialGradient id="rubber" cx="38%" cy="32%" r="70%"><stop offset="0" stop-color="#F49A8C"/><stop offset="0.5" stop-color="#D4473A"/><stop offset="1" stop-color="#8E2620"/></radialGradient>',
    "lamp": '<linearGradient id="lamp" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#5E7A5A"/><stop offset="0.5" stop-color="#86A57E"/><stop offset="1" stop-color="#4E6A4A"/></linearGradient>',
    "lampOn": '<linearGradient id="lampOn" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#E7D28A"/><stop offset="0.5" stop-color="#FFF3C4"/><stop offset="1" stop-color="#D9BE6E"/></linearGradient>',
    "sea": '<linearGradient id="sea" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#4D8DB2"/><stop offset="1" stop-color="#2D5F80"/></linearGradient>',
    "dusk": '<linearGradient id="dusk" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#2E4B73"/><stop offset="0.7" stop-color="#D9936A"/><stop offset="1" stop-color="#EFB57C"/></linearGradient>',
    "day": '<linearGradient id="day" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#9CCBE6"/><stop offset="1" stop-color="#DDEFF6"/></linearGradient>',
    "water": '<linearGradient id="water" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#A8DAEA" stop-opacity="0.8"/><stop offset="1" stop-color="#5FA9C8" stop-opacity="0.9"/></linearGradient>',
    "teal": '<linearGradient id="teal" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#A9CDBE"/><stop offset="1" stop-color="#86AC9D"/></linearGradient>',
    "velvet": '<linearGradient id="velvet" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#7A2E2A"/><stop offset="1" stop-color="#4E1A18"/></linearGradient>',
    "map": '<linearGradient id="map" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#F4E7C4"/><stop offset="1" stop-color="#DCC79A"/></linearGradient>',
    "ceramic": '<linearGradient id="ceramic" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#2F5D7A"/><stop offset="0.45" stop-color="#5A93B0"/><stop offset="1" stop-color="#24475E"/></linearGradient>',
    "ebony": '<linearGradient id="ebony" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#5A5F6B"/><stop offset="0.5" stop-color="#23262E"/><stop offset="1" stop-color="#0C0D11"/></linearGradient>',
    "card": '<linearGradient id="card" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#31425A"/><stop offset="1" stop-color="#1A2433"/></linearGradient>',
    "leather": '<linearGradient id="leather" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#A5503F"/><stop offset="1" stop-color="#5A2219"/></linearGradient>',
    "inside": '<linearGradient id="inside" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#2E1C10"/><stop offset="1" stop-color="#573822"/></linearGradient>',
    "wheel": '<linearGradient id="wheel" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#8E8270"/><stop offset="0.22" stop-color="#F4EBD6"/><stop offset="0.78" stop-color="#F4EBD6"/><stop offset="1" stop-color="#8E8270"/></linearGradient>',
    "knob": '<radialGradient id="knob" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="#F2F5F8"/><stop offset="0.6" stop-color="#A8B2BE"/><stop offset="1" stop-color="#5C6672"/></radialGradient>',
    "felt": '<linearGradient id="felt" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#4F6E52"/><stop offset="1" stop-color="#7E9E78"/></linearGradient>',
}


def svg(w, h, body):
    """A picture of w x h with the gradients its body names."""
    used = sorted(set(re.findall(r"url\(#(\w+)\)", body)))
    defs = "".join(GRADIENTS[u] for u in used)
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
    return head + (f"<defs>{defs}</defs>\n" if defs else "") + body.strip() + "\n</svg>\n"


def f(v):
    """A number as short as it can be written."""
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def rect(x, y, w, h, fill, stroke=None, sw=3, rx=0, op=None, extra=""):
    s = f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"'
    if rx:
        s += f' rx="{f(rx)}"'
    s += f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + extra + "/>"


def circle(cx, cy, r, fill, stroke=None, sw=3, op=None):
    s = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=3, op=None):
    s = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + "/>"


def path(d, fill="none", stroke=None, sw=3, op=None, cap="round", join="round"):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linecap="{cap}" stroke-linejoin="{join}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + "/>"


def shadow(cx, cy, rx, ry, op=0.8):
    return ellipse(cx, cy, rx, ry, "url(#shadow)", op=op)


def group(body, tx=0, ty=0, s=1, rot=0, op=None):
    t = []
    if tx or ty:
        t.append(f"translate({f(tx)} {f(ty)})")
    if rot:
        t.append(f"rotate({f(rot)})")
    if s != 1:
        t.append(f"scale({f(s)})")
    attr = f' transform="{" ".join(t)}"' if t else ""
    if op is not None:
        attr += f' opacity="{op}"'
    return f"<g{attr}>{body}</g>"


# Digits as strokes in a 10 x 16 box.
DIGITS = {
    "0": "M5 1 C1.6 1 1 4.6 1 8 C1 11.4 1.6 15 5 15 C8.4 15 9 11.4 9 8 C9 4.6 8.4 1 5 1 Z",
    "1": "M2.6 4 L6 1 V15",
    "2": "M1.4 4.6 C1.4 2.4 3 1 5.1 1 C7.4 1 8.8 2.4 8.8 4.6 C8.8 7.4 5.6 9.8 1.2 15 H9.2",
    "3": "M1.6 2.6 C2.4 1.6 3.6 1 5.1 1 C7.4 1 8.7 2.3 8.7 4.2 C8.7 6.3 7 7.6 4.4 7.6 C7.4 7.6 9.2 9 9.2 11.3 C9.2 13.7 7.4 15 5 15 C3.3 15 2 14.4 1 13.3",
    "4": "M7 15 V1 L1 10.8 H9.6",
    "5": "M8.6 1 H2.4 L1.8 7.3 C2.8 6.6 3.9 6.2 5.1 6.2 C7.7 6.2 9.2 8 9.2 10.6 C9.2 13.4 7.5 15 5 15 C3.3 15 2 14.3 1 13.2",
    "6": "M8.2 1.7 C7.4 1.2 6.4 1 5.5 1 C2.6 1 1 3.8 1 8.6 C1 12.8 2.6 15 5.1 15 C7.7 15 9.2 13.2 9.2 10.6 C9.2 8 7.7 6.4 5.2 6.4 C3.2 6.4 1.8 7.6 1.1 9.2",
    "7": "M1 1 H9.2 L3.8 15",
    "8": "M5 7.6 C2.7 7.6 1.6 6.2 1.6 4.3 C1.6 2.3 3 1 5 1 C7 1 8.4 2.3 8.4 4.3 C8.4 6.2 7.3 7.6 5 7.6 C2.4 7.6 1 9 1 11.3 C1 13.6 2.7 15 5 15 C7.3 15 9 13.6 9 11.3 C9 9 7.6 7.6 5 7.6 Z",
    "9": "M1.8 14.3 C2.6 14.8 3.6 15 4.5 15 C7.4 15 9 12.2 9 7.4 C9 3.2 7.4 1 4.9 1 C2.3 1 0.8 2.8 0.8 5.4 C0.8 8 2.3 9.6 4.8 9.6 C6.8 9.6 8.2 8.4 8.9 6.8",
}


def number(text, x, y, height, color=INK, weight=1.6, gap=0.25):
    """Stroke digits with their top-left corner at (x, y), `height` tall."""
    s = height / 16
    out = []
    for i, ch in enumerate(text):
        ox = x + i * (10 + gap * 10) * s
        out.append(f'<path d="{DIGITS[ch]}" transform="translate({f(ox)} {f(y)}) scale({f(s)})" fill="none" '
                   f'stroke="{color}" stroke-width="{f(round(weight / s, 2))}" stroke-linecap="round" stroke-linejoin="round"/>')
    return "".join(out)


def number_centered(text, cx, cy, height, color=INK, weight=1.6):
    s = height / 16
    width = (len(text) * 10 + (len(text) - 1) * 2.5) * s
    return number(text, cx - width / 2, cy - height / 2, height, color, weight)


# Symbols, drawn centred on (cx, cy) with radius r: the faces of dials and the pictures of clues.
def star_points(cx, cy, r, inner=0.45, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{f(round(cx + rr * math.cos(a), 1))} {f(round(cy + rr * math.sin(a), 1))}")
    return "M" + " L".join(pts) + " Z"


def symbol(kind, cx, cy, r, fill=None, line=INK, sw=None):
    sw = sw if sw is not None else max(1.5, r * 0.1)
    if kind == "circle":
        return circle(cx, cy, r * 0.8, fill or "#D9534A", line, sw)
    if kind == "triangle":
        return path(f"M{f(cx)} {f(cy - r * 0.9)} L{f(cx + r * 0.9)} {f(cy + r * 0.7)} L{f(cx - r * 0.9)} {f(cy + r * 0.7)} Z",
                    fill or "#E0A93A", line, sw)
    if kind == "square":
        return rect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, fill or "#4C8CC4", line, sw, rx=r * 0.08)
    if kind == "star":
        return path(star_points(cx, cy, r * 0.95), fill or "#F2C94C", line, sw)
    if kind == "moon":
        return path(f"M{f(cx + r * 0.25)} {f(cy - r * 0.85)} A{f(r * 0.85)} {f(r * 0.85)} 0 1 0 {f(cx + r * 0.8)} {f(cy + r * 0.45)} "
                    f"A{f(r * 0.66)} {f(r * 0.66)} 0 1 1 {f(cx + r * 0.25)} {f(cy - r * 0.85)} Z", fill or "#F1D778", line, sw)
    if kind == "sun":
        rays = "".join(
            f"M{f(round(cx + r * 0.62 * math.cos(math.radians(a)), 1))} {f(round(cy + r * 0.62 * math.sin(math.radians(a)), 1))} "
            f"L{f(round(cx + r * 0.95 * math.cos(math.radians(a)), 1))} {f(round(cy + r * 0.95 * math.sin(math.radians(a)), 1))} "
            for a in range(0, 360, 45))
        ray = line if fill == "none" else (fill or "#E8962E")
        return path(rays, "none", ray, sw * 1.3) + circle(cx, cy, r * 0.45, fill or "#F2B33D", line, sw)
    if kind == "cloud":
        d = (f"M{f(cx - r * 0.7)} {f(cy + r * 0.45)} C{f(cx - r * 1.05)} {f(cy + r * 0.45)} {f(cx - r * 1.05)} {f(cy - r * 0.1)} "
             f"{f(cx - r * 0.62)} {f(cy - r * 0.1)} C{f(cx - r * 0.6)} {f(cy - r * 0.62)} {f(cx + r * 0.05)} {f(cy - r * 0.72)} "
             f"{f(cx + r * 0.2)} {f(cy - r * 0.3)} C{f(cx + r * 0.45)} {f(cy - r * 0.55)} {f(cx + r * 0.95)} {f(cy - r * 0.35)} "
             f"{f(cx + r * 0.85)} {f(cy + r * 0.05)} C{f(cx + r * 1.1)} {f(cy + r * 0.15)} {f(cx + r * 1.05)} {f(cy + r * 0.45)} "
             f"{f(cx + r * 0.75)} {f(cy + r * 0.45)} Z")
        return path(d, fill or "#E9EEF2", line, sw)
    if kind == "raindrop":
        d = (f"M{f(cx)} {f(cy - r * 0.9)} C{f(cx + r * 0.25)} {f(cy - r * 0.45)} {f(cx + r * 0.65)} {f(cy - r * 0.05)} "
             f"{f(cx + r * 0.65)} {f(cy + r * 0.3)} A{f(r * 0.65)} {f(r * 0.65)} 0 0 1 {f(cx - r * 0.65)} {f(cy + r * 0.3)} "
             f"C{f(cx - r * 0.65)} {f(cy - r * 0.05)} {f(cx - r * 0.25)} {f(cy - r * 0.45)} {f(cx)} {f(cy - r * 0.9)} Z")
        return path(d, fill or "#5AA6D8", line, sw)
    if kind == "heart":
        d = (f"M{f(cx)} {f(cy + r * 0.8)} C{f(cx - r * 0.4)} {f(cy + r * 0.45)} {f(cx - r * 0.95)} {f(cy + r * 0.05)} "
             f"{f(cx - r * 0.95)} {f(cy - r * 0.3)} C{f(cx - r * 0.95)} {f(cy - r * 0.75)} {f(cx - r * 0.3)} {f(cy - r * 0.9)} "
             f"{f(cx)} {f(cy - r * 0.45)} C{f(cx + r * 0.3)} {f(cy - r * 0.9)} {f(cx + r * 0.95)} {f(cy - r * 0.75)} "
             f"{f(cx + r * 0.95)} {f(cy - r * 0.3)} C{f(cx + r * 0.95)} {f(cy + r * 0.05)} {f(cx + r * 0.4)} {f(cy + r * 0.45)} "
             f"{f(cx)} {f(cy + r * 0.8)} Z")
        return path(d, fill or "#D9534A", line, sw)
    if kind == "arrow":
        d = (f"M{f(cx)} {f(cy - r * 0.85)} L{f(cx + r * 0.7)} {f(cy - r * 0.05)} L{f(cx + r * 0.28)} {f(cy - r * 0.05)} "
             f"L{f(cx + r * 0.28)} {f(cy + r * 0.8)} L{f(cx - r * 0.28)} {f(cy + r * 0.8)} L{f(cx - r * 0.28)} {f(cy - r * 0.05)} "
             f"L{f(cx - r * 0.7)} {f(cy - r * 0.05)} Z")
        return path(d, fill or "#7C4B2A", line, sw)
    raise ValueError(kind)


# ---------------------------------------------------------------------------------------------
# Room parts shared by the walls and close-ups.

def wallpaper(x=0, y=0, w=W, h=H, dim=False):
    """Striped wallpaper with a small diamond between the stripes."""
    out = [rect(x, y, w, h, "url(#wallDim)" if dim else "url(#wall)")]
    stripe = "#A98A5E" if not dim else "#7E6444"
    for sx in range(int(x) + 18, int(x + w), 54):
        out.append(rect(sx, y, 6, h, stripe, op=0.22))
        out.append(rect(sx + 9, y, 2, h, stripe, op=0.18))
    dots = []
    for sx in range(int(x) + 45, int(x + w), 54):
        for sy in range(int(y) + 30, int(y + h), 60):
            dots.append(f"M{sx} {sy - 5} L{sx + 4} {sy} L{sx} {sy + 5} L{sx - 4} {sy} Z")
    if dots:
        out.append(path(" ".join(dots), "#FFF3D6" if not dim else "#CBB48A", op=0.35))
    return "".join(out)


def room_wall(floor_y=425, rail_y=310):
    """A study wall in front view: cornice, wallpaper, dado rail, wainscot, skirting, floorboards."""
    out = [wallpaper(0, 0, W, rail_y)]
    out.append(rect(0, 0, W, 22, "url(#woodDark)"))
    out.append(rect(0, 22, W, 6, WOOD_LIGHT, op=0.8))
    out.append(rect(0, 28, W, 4, EDGE, op=0.25))
    # Wainscot below the dado rail.
    out.append(rect(0, rail_y, W, floor_y - rail_y, "url(#wood)"))
    out.append(rect(0, rail_y - 8, W, 12, WOOD_LIGHT, EDGE, 2))
    for px in range(10, W, 106):
        out.append(rect(px, rail_y + 16, 90, floor_y - rail_y - 40, "none", EDGE, 2, rx=3, op=0.45))
        out.append(rect(px + 4, rail_y + 20, 82, 5, "#FFFFFF", op=0.08))
    out.append(rect(0, floor_y - 16, W, 16, WOOD_DARK, EDGE, 2))
    out.append(floorboards(floor_y))
    return "".join(out)


def floorboards(y0=425):
    out = [rect(0, y0, W, H - y0, "url(#floor)")]
    rows = [y0, y0 + 22, y0 + 48, y0 + 78, y0 + 112]
    for i, ry in enumerate(rows):
        if ry >= H:
            break
        out.append(rect(0, ry, W, 2, FLOOR_DARK, op=0.7))
        off = (i * 97) % 160
        for sx in range(-off, W, 160):
            out.append(rect(sx, ry, 2, min(rows[i + 1] if i + 1 < len(rows) else H, H) - ry, FLOOR_DARK, op=0.6))
    out.append(rect(0, y0, W, 10, "#000000", op=0.18))
    return "".join(out)


def wood_panel(x, y, w, h, fill="url(#wood)", rx=6, sw=4):
    """A wooden board with an outline and a light top edge."""
    return (rect(x, y, w, h, fill, EDGE, sw, rx=rx) +
            rect(x + sw, y + sw / 2 + 1, w - 2 * sw, max(2, h * 0.06), "#FFFFFF", rx=rx / 2, op=0.12))


def knob(cx, cy, r=9):
    return (circle(cx, cy + 2, r, "#000000", op=0.25) + circle(cx, cy, r, "url(#brass)", BRASS_DARK, 2) +
            circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, "#FFFFFF", op=0.5))


def drawer_front(x, y, w, h, handle=True, fill="url(#wood)"):
    out = [wood_panel(x, y, w, h, fill, rx=5)]
    out.append(rect(x + 10, y + 10, w - 20, h - 20, "none", EDGE, 2, rx=3, op=0.4))
    if handle:
        hx, hy = x + w / 2, y + h / 2
        out.append(rect(hx - 26, hy - 5, 52, 10, "url(#brass)", BRASS_DARK, 2, rx=5))
        out.append(circle(hx - 22, hy, 3, BRASS_DARK))
        out.append(circle(hx + 22, hy, 3, BRASS_DARK))
    return "".join(out)


def frame(x, y, w, h, border=14, fill="url(#woodDark)", inner=PAPER, gilt=True):
    """A picture frame: moulding, a gilt line and the picture area (returned inner rect)."""
    out = [rect(x + 4, y + 6, w, h, "#000000", rx=4, op=0.25)]
    out.append(rect(x, y, w, h, fill, EDGE, 3, rx=4))
    if gilt:
        out.append(rect(x + border * 0.45, y + border * 0.45, w - border * 0.9, h - border * 0.9, "none", BRASS, 2, rx=2, op=0.8))
    out.append(rect(x + border, y + border, w - 2 * border, h - 2 * border, inner, EDGE, 2))
    return "".join(out), (x + border, y + border, w - 2 * border, h - 2 * border)


def keyhole(cx, cy, s=1.0, fill="#1B120B"):
    return path(f"M{f(cx)} {f(cy - 14 * s)} A{f(8 * s)} {f(8 * s)} 0 0 1 {f(cx + 5 * s)} {f(cy)} L{f(cx + 8 * s)} {f(cy + 20 * s)} "
                f"L{f(cx - 8 * s)} {f(cy + 20 * s)} L{f(cx - 5 * s)} {f(cy)} A{f(8 * s)} {f(8 * s)} 0 0 1 {f(cx)} {f(cy - 14 * s)} Z", fill)


def lamp_desk(cx, base_y, s=1.0, lit=False):
    """The green banker's desk lamp: a base, a stem and a shade (its light is a separate object)."""
    out = [shadow(cx, base_y, 48 * s, 8 * s)]
    out.append(ellipse(cx, base_y - 6 * s, 40 * s, 10 * s, "url(#brass)", BRASS_DARK, 2))
    out.append(rect(cx - 4 * s, base_y - 90 * s, 8 * s, 84 * s, "url(#brass)", BRASS_DARK, 1.5))
    shade = (f"M{f(cx - 58 * s)} {f(base_y - 84 * s)} Q{f(cx - 52 * s)} {f(base_y - 122 * s)} {f(cx)} {f(base_y - 124 * s)} "
             f"Q{f(cx + 52 * s)} {f(base_y - 122 * s)} {f(cx + 58 * s)} {f(base_y - 84 * s)} Z")
    out.append(path(shade, "url(#lampOn)" if lit else "url(#lamp)", "#2E3E2C", 3))
    out.append(path(f"M{f(cx - 40 * s)} {f(base_y - 110 * s)} Q{f(cx - 10 * s)} {f(base_y - 120 * s)} {f(cx + 20 * s)} {f(base_y - 116 * s)}",
                    stroke="#FFFFFF", sw=3 * s, op=0.35))
    out.append(rect(cx - 58 * s, base_y - 88 * s, 116 * s, 7 * s, "url(#brass)", BRASS_DARK, 1.5, rx=3 * s))
    return "".join(out)


# ---------------------------------------------------------------------------------------------
# The pictures, by file name below assets/art/rooms/, and the layout of each view.

FILES = {}
LAYOUT = {}


def put(name, w, h, body):
    FILES[name] = svg(w, h, body)
    return f"{ART}/{name}"


def sub(view, name):
    return f"view{view:03d}/{name}.svg"


def layout(view, hotspots=None, objects=None, decor=None, anim=None):
    LAYOUT[view] = {"hotspots": hotspots or {}, "objects": objects or {}, "decor": decor or [], "anim": anim}


# ---------------------------------------------------------------------------------------------
# Views 1 and 2: the study door.

DOOR = (185, 88, 170, 337)      # the door leaf in the north wall
DOOR_FRAME = (168, 72, 204, 353)


def door_leaf(x, y, w, h):
    out = [rect(x, y, w, h, "url(#woodH)", EDGE, 3)]
    pw, gap = (w - 42) / 2, 14
    for row, (py, ph) in enumerate(((y + 16, h * 0.38), (y + 32 + h * 0.38, h * 0.5))):
        for col in range(2):
            px = x + gap + col * (pw + gap)
            out.append(rect(px, py, pw, ph, "url(#wood)", EDGE, 2.5, rx=3))
            out.append(rect(px + 7, py + 7, pw - 14, ph - 14, "none", EDGE, 1.5, rx=2, op=0.5))
            out.append(rect(px + 3, py + 3, pw - 6, 3, "#FFFFFF", op=0.14))
    return "".join(out)


def view001():
    # The door up close: its panelled wood, a long brass back plate with a lever and a keyhole.
    b = [rect(0, 0, W, H, "url(#woodH)")]
    b.append(rect(14, 30, 170, 480, "url(#wood)", EDGE, 4, rx=6))
    b.append(rect(34, 50, 130, 440, "none", EDGE, 2.5, rx=4, op=0.5))
    b.append(rect(22, 36, 150, 6, "#FFFFFF", op=0.12))
    b.append(rect(470, 0, 70, H, "url(#woodDark)"))
    b.append(rect(470, 0, 6, H, EDGE, op=0.6))
    b.append(shadow(276, 280, 90, 230, 0.5))
    b.append(rect(214, 70, 112, 400, "url(#brassV)", BRASS_DARK, 4, rx=50))
    b.append(rect(228, 84, 84, 372, "none", "#FFF2C4", 2, rx=40, op=0.5))
    for sy in (100, 440):
        b.append(circle(270, sy, 7, "url(#brass)", BRASS_DARK, 2))
        b.append(path(f"M265 {sy} H275", stroke=BRASS_DARK, sw=2))
    # Lever handle on its rose.
    b.append(path("M270 160 H440 Q462 160 462 178 Q462 196 440 196 H300", "url(#brassV)", BRASS_DARK, 4))
    b.append(circle(270, 178, 38, "url(#brass)", BRASS_DARK, 4))
    b.append(circle(270, 178, 22, "url(#brassV)", BRASS_DARK, 3))
    b.append(path("M300 166 H430", stroke="#FFF6D8", sw=4, op=0.6))
    # Keyhole with its escutcheon ring.
    b.append(circle(270, 330, 52, "url(#brass)", BRASS_DARK, 4))
    b.append(circle(270, 330, 44, "none", "#FFF2C4", 2, op=0.5))
    b.append(keyhole(270, 320, 1.9))
    b.append(path("M236 300 A40 40 0 0 1 262 288", stroke="#FFFFFF", sw=4, op=0.45))
    # The key turns about the keyhole's centre; the object's centre is that axis.
    key = [rect(92, 92, 16, 22, "url(#brassV)", BRASS_DARK, 2.5, rx=3)]
    key.append(rect(95, 42, 10, 56, "url(#brassV)", BRASS_DARK, 2.5, rx=3))
    key.append(circle(100, 34, 30, "url(#brass)", BRASS_DARK, 4))
    key.append(circle(100, 34, 12, "#6E4428", BRASS_DARK, 3))
    key.append(path("M78 22 A26 26 0 0 1 104 6", stroke="#FFFFFF", sw=4, op=0.45))
    key_svg = put(sub(1, "Key"), 200, 200, "".join(key))
    put("view001.svg", W, H, "".join(b))
    layout(1, hotspots={"Hotspot": {"rect": [180, 240, 180, 190]}},
           objects={"Key": {"rect": [170, 230, 200, 200], "sprite": key_svg}})


def view002():
    b = [room_wall()]
    fx, fy, fw, fh = DOOR_FRAME
    b.append(rect(fx - 6, fy - 6, fw + 12, fh + 6, "#000000", op=0.18))
    b.append(rect(fx, fy, fw, fh, "url(#woodDark)", EDGE, 3))
    b.append(rect(fx + 6, fy + 6, fw - 12, 5, "#FFFFFF", op=0.12))
    b.append(door_leaf(*DOOR))
    x, y, w, h = DOOR
    # Hinges, the lever and its keyhole plate.
    for hy in (y + 40, y + h - 60):
        b.append(rect(x - 3, hy, 8, 26, "url(#brass)", BRASS_DARK, 1.5, rx=2))
    b.append(rect(x + w - 30, 232, 18, 70, "url(#brassV)", BRASS_DARK, 2, rx=9))
    b.append(path(f"M{x + w - 21} 248 H{x + w - 62}", stroke=BRASS_DARK, sw=9))
    b.append(path(f"M{x + w - 21} 248 H{x + w - 62}", stroke="url(#brassV)", sw=5))
    b.append(keyhole(x + w - 21, 282, 0.45))
    # The coat rail on the left: a coat and a hat.
    b.append(rect(40, 118, 100, 16, "url(#wood)", EDGE, 2.5, rx=4))
    for hx in (58, 90, 122):
        b.append(path(f"M{hx} 132 V148 Q{hx} 156 {hx + 8} 154", stroke=BRASS_DARK, sw=4))
    coat = ("M76 146 Q90 140 104 146 L118 176 L126 292 Q112 300 90 300 Q68 300 54 292 L62 176 Z")
    b.append(path(coat, "#5B6E5A", "#2F3B2E", 3))
    b.append(path("M90 150 L82 210 L90 290 M90 150 L98 210", stroke="#2F3B2E", sw=2, op=0.6))
    b.append(path("M62 190 L54 268 M118 190 L126 268", stroke="#2F3B2E", sw=2, op=0.5))
    for by in (206, 232, 258):
        b.append(circle(95, by, 3, "#D8C9A0"))
    b.append(ellipse(122, 146, 22, 6, "#3E2A1C", EDGE, 2))
    b.append(path("M108 146 Q108 126 122 126 Q136 126 136 146 Z", "#4E3424", EDGE, 2))
    b.append(rect(108, 138, 28, 5, "#A0463A"))
    # An umbrella stand and a plant on the right.
    b.append(shadow(440, 428, 46, 8))
    b.append(path("M410 330 H470 L464 426 H416 Z", "url(#ceramic)", "#1C3444", 3))
    b.append(path("M418 350 H462", stroke="#FFFFFF", sw=2, op=0.3))
    b.append(path("M430 330 L426 240 Q426 226 438 230", stroke="#2B2B2B", sw=5))
    b.append(path("M452 330 L458 250", stroke="#7A2E2A", sw=6))
    b.append(path("M458 250 Q470 240 478 252", stroke="#7A2E2A", sw=5))
    # Doormat.
    b.append(rect(180, 452, 180, 46, "#7B5A3A", "#3C2A1A", 3, rx=6))
    b.append(rect(190, 460, 160, 30, "none", "#C9A46C", 3, rx=4))
    for mx in range(202, 342, 14):
        b.append(path(f"M{mx} 464 L{mx + 8} 486", stroke="#5E4128", sw=2, op=0.8))
    put("view002.svg", W, H, "".join(b))
    # The open door: the living room through the doorway, the leaf swung away on its hinges.
    o = [rect(0, 0, w, h, "url(#teal)")]
    o.append(rect(0, h - 80, w, 80, "#5C4636"))
    o.append(rect(0, h - 84, w, 6, "#3E2E22"))
    o.append(rect(40, 60, 92, 70, "#2C3E3A", "#33504A", 4, rx=4))
    o.append(rect(48, 68, 76, 54, "#3F5F68"))
    o.append(rect(20, h - 160, 150, 80, "#6F8F84", "#33504A", 3, rx=8))
    o.append(rect(30, h - 150, 130, 20, "#84AC9D", rx=6))
    o.append(rect(0, 0, w, h, "#FFF6D8", op=0.12))
    o.append(path(f"M0 0 L34 18 L34 {h - 10} L0 {h} Z", "url(#woodDark)", EDGE, 3))
    o.append(path(f"M8 30 L26 38 M8 {h - 40} L26 {h - 42}", stroke="#FFFFFF", sw=2, op=0.2))
    o.append(rect(0, 0, 10, h, "#000000", op=0.25))
    open_svg = put(sub(2, "OpenDoor"), w, h, "".join(o))
    layout(2, hotspots={"Door": {"rect": [x - 6, y - 8, w + 12, h + 4]}},
           objects={"OpenDoor": {"rect": [x, y, w, h], "sprite": open_svg}})



# ---------------------------------------------------------------------------------------------
# The east wall (3) and its pictures (4-9). Each picture's content is drawn in its own box, so the
# wall shows the same picture small.

PIC_W, PIC_H = 300, 360   # the content box of the small pictures 7, 8, 9


# What the three small pictures count: the top desk drawer's wheels, marked lighthouse, boat, gull,
# fish, want 1, 3, 5, 3.
LIGHTHOUSES = 1
BOATS = (62, 150, 238)
GULLS = ((52, 60), (112, 38), (168, 70), (226, 44), (262, 96))
FISH = ((112, 176, 1.1, "#F08A3C", False), (190, 206, 1.0, "#E85A3A", True), (130, 236, 0.95, "#F2B03C", False))


def lighthouse_picture():
    w, h = PIC_W, PIC_H
    o = [rect(0, 0, w, h, "url(#dusk)")]
    o.append(circle(228, 84, 16, "#FFF1C2", op=0.9))
    o.append(path("M0 270 Q70 250 150 266 T300 260 V360 H0 Z", "url(#sea)"))
    o.append(path("M0 300 Q60 290 120 300 T240 298 T300 302", stroke="#FFFFFF", sw=3, op=0.35))
    o.append(path("M90 276 Q150 250 210 276 V300 H90 Z", "#5A5148", "#2E2824", 3))
    o.append(path("M126 276 L136 116 H164 L174 276 Z", "#F4EFE4", "#2E2824", 3))
    o.append(path("M131 200 H169 L171 230 H129 Z M134 150 H166 L167 172 H133 Z", "#B0413E"))
    o.append(rect(130, 90, 40, 28, "#3A3A3A", "#1E1E1E", 3, rx=3))
    o.append(circle(150, 104, 9, "#FFE28A"))
    o.append(path("M118 90 L150 70 L182 90 Z", "#B0413E", "#2E2824", 3))
    o.append(path("M160 104 L300 60 L300 150 Z", "#FFE28A", op=0.35))
    o.append(path("M140 104 L0 70 L0 140 Z", "#FFE28A", op=0.2))
    return "".join(o)


def gull(x, y, s=1.0):
    return path(f"M{f(x - 16 * s)} {f(y)} Q{f(x - 8 * s)} {f(y - 9 * s)} {f(x)} {f(y)} Q{f(x + 8 * s)} {f(y - 9 * s)} {f(x + 16 * s)} {f(y)}",
                stroke="#2A2A30", sw=3.5 * s)


def boat(x, y, s=1.0, sail="#F4EFE4"):
    return (path(f"M{f(x - 30 * s)} {f(y)} H{f(x + 30 * s)} L{f(x + 20 * s)} {f(y + 16 * s)} H{f(x - 20 * s)} Z", "#7A4B2A", "#3C2414", 3 * s) +
            path(f"M{f(x)} {f(y - 4 * s)} V{f(y - 62 * s)}", stroke="#3C2414", sw=3 * s) +
            path(f"M{f(x + 3 * s)} {f(y - 58 * s)} L{f(x + 26 * s)} {f(y - 8 * s)} H{f(x + 3 * s)} Z", sail, "#3C2414", 2.5 * s) +
            path(f"M{f(x - 3 * s)} {f(y - 44 * s)} L{f(x - 20 * s)} {f(y - 8 * s)} H{f(x - 3 * s)} Z", sail, "#3C2414", 2.5 * s))


def boats_picture():
    w, h = PIC_W, PIC_H
    o = [rect(0, 0, w, h, "url(#day)")]
    o.append(path("M0 230 H300 V360 H0 Z", "url(#sea)"))
    o.append(path("M0 236 H300", stroke="#FFFFFF", sw=3, op=0.4))
    for gx, gy in GULLS:
        o.append(gull(gx, gy, 1.2))
    for bx in BOATS:
        o.append(boat(bx, 250, 1.05))
    o.append(path("M20 300 Q40 294 60 300 M120 320 Q140 314 160 320 M210 296 Q230 290 250 296", stroke="#FFFFFF", sw=3, op=0.35))
    return "".join(o)


def fish(x, y, s=1.0, fill="#F08A3C", flip=False):
    d = -1 if flip else 1
    return (path(f"M{f(x - 22 * s * d)} {f(y)} Q{f(x)} {f(y - 16 * s)} {f(x + 22 * s * d)} {f(y)} Q{f(x)} {f(y + 16 * s)} {f(x - 22 * s * d)} {f(y)} Z",
                 fill, "#7A3A14", 2.5 * s) +
            path(f"M{f(x - 20 * s * d)} {f(y)} L{f(x - 36 * s * d)} {f(y - 12 * s)} L{f(x - 36 * s * d)} {f(y + 12 * s)} Z", fill, "#7A3A14", 2.5 * s) +
            circle(x + 12 * s * d, y - 3 * s, 2.6 * s, "#1E1E1E"))


def fishbowl_picture():
    w, h = PIC_W, PIC_H
    o = [rect(0, 0, w, h, "#EFE2C8")]
    o.append(rect(0, 270, w, 90, "#8A5A36"))
    o.append(rect(0, 270, w, 8, "#6B4429"))
    o.append(shadow(150, 280, 110, 12))
    bowl = "M96 60 H204 Q198 84 226 112 Q262 150 250 206 Q236 270 150 274 Q64 270 50 206 Q38 150 74 112 Q102 84 96 60 Z"
    o.append(path(bowl, "#E8F4F8", "#6A9CB0", 4, op=0.9))
    o.append(path("M58 140 Q150 124 242 140 Q262 176 250 206 Q236 270 150 274 Q64 270 50 206 Q40 176 58 140 Z", "url(#water)"))
    o.append(path("M58 140 Q150 154 242 140", stroke="#FFFFFF", sw=3, op=0.6))
    for x, y, size, colour, flip in FISH:
        o.append(fish(x, y, size, colour, flip))
    o.append(path("M150 272 Q140 252 150 240 Q160 252 150 272 M176 270 Q174 256 182 248", stroke="#3E8A4A", sw=4))
    o.append(path("M80 120 Q72 160 78 200", stroke="#FFFFFF", sw=6, op=0.5))
    for bx, by, r in ((160, 128, 4), (168, 110, 3), (162, 96, 2.5)):
        o.append(circle(bx, by, r, "none", "#FFFFFF", 1.5, op=0.8))
    o.append(ellipse(150, 60, 54, 8, "none", "#6A9CB0", 4))
    return "".join(o)


def arrow_tile(size, turn):
    """One tile of the chest's tile lock: a square with an arrow; `turn` quarter turns anticlockwise."""
    c = size / 2
    t = [rect(2, 2, size - 4, size - 4, "url(#paper)", EDGE, 4, rx=size * 0.08)]
    t.append(rect(size * 0.12, size * 0.12, size * 0.76, size * 0.76, "none", "#C9A46C", 2, rx=size * 0.05))
    t.append(f'<g transform="rotate({-90 * turn} {f(c)} {f(c)})">{symbol("arrow", c, c, size * 0.36, "#7C4B2A", "#3C2414", size * 0.035)}</g>')
    return "".join(t)


TILE_CLUE = (0, 1, 2, 0)   # the drawing in 5: up, left, down, up


def tiles_picture():
    """View 5's drawing: the four tiles of the chest's lock, turned as the lock wants them."""
    w, h = 440, 200
    o = [rect(0, 0, w, h, "url(#paper)")]
    for i, turn in enumerate(TILE_CLUE):
        o.append(group(arrow_tile(90, turn), 20 + i * 104, 40))
    o.append(path("M20 160 H420", stroke="#C9B38A", sw=2, op=0.6))
    return "".join(o)


MAP_W, MAP_H = 360, 319     # the inner shape of the empty frame
MAP_STOPS = [(112, 222, "4"), (178, 120, "2"), (250, 206, "5"), (300, 92, "0")]   # in route order


def map_picture():
    """The map of the map box, unfolded in its frame: a route from the house to the flag."""
    w, h = MAP_W, MAP_H
    o = [rect(0, 0, w, h, "url(#map)")]
    o.append(path("M120 0 V320 M240 0 V320", stroke="#B59A6A", sw=2, op=0.7))
    o.append(rect(120, 0, 120, h, "#000000", op=0.04))
    o.append(path("M0 60 Q60 90 80 150 T120 320", stroke="#7FB0C8", sw=10, op=0.8))
    for tx, ty in ((40, 40), (60, 250), (330, 260), (210, 40), (320, 170)):
        o.append(path(f"M{tx} {ty - 16} L{tx + 11} {ty + 6} H{tx - 11} Z", "#6B8A5A", "#3E5A34", 2))
    o.append(path("M160 290 L182 256 L204 290 Z M190 290 L214 250 L238 290 Z", "#A88A62", "#6B5434", 2))
    pts = [(52, 282)] + [(x, y) for x, y, _ in MAP_STOPS] + [(330, 40)]
    d = "M" + " L".join(f"{x} {y}" for x, y in pts)
    o.append(f'<path d="{d}" fill="none" stroke="#B0413A" stroke-width="4" stroke-dasharray="10 8" stroke-linecap="round"/>')
    # Arrowheads halfway along each leg show the way round.
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        a = math.degrees(math.atan2(y2 - y1, x2 - x1))
        o.append(f'<path d="M-8 -7 L6 0 L-8 7 Z" fill="#B0413A" transform="translate({f(mx)} {f(my)}) rotate({f(round(a, 1))})"/>')
    o.append(path("M38 282 L52 268 L66 282 V298 H38 Z", "#C96A4A", "#5A2E1E", 2.5))
    o.append(rect(48, 286, 8, 12, "#5A2E1E"))
    o.append(path("M330 40 V10 L352 18 L330 26", "#B0413A", "#5A2E1E", 2.5))
    for x, y, _ in MAP_STOPS:
        o.append(circle(x, y, 19, "#FBF3DC", "#B0413A", 4))
    return "".join(o)


def view003():
    b = [room_wall()]
    # A rug.
    b.append(ellipse(300, 482, 200, 36, "#8E3B32", "#5A2219", 3))
    b.append(ellipse(300, 482, 176, 28, "none", "#D9A35A", 3, op=0.8))
    # Side table with the balloon stand.
    b.append(shadow(118, 428, 90, 10))
    b.append(rect(52, 300, 14, 126, "url(#woodDark)", EDGE, 2))
    b.append(rect(170, 300, 14, 126, "url(#woodDark)", EDGE, 2))
    b.append(rect(58, 300, 120, 44, "url(#wood)", EDGE, 3))
    b.append(rect(96, 314, 44, 16, "none", EDGE, 2, rx=3, op=0.6))
    b.append(knob(118, 322, 4))
    b.append(rect(44, 288, 148, 16, "url(#wood)", EDGE, 3, rx=4))
    b.append(balloon_stand(118, 288, 0.5))
    b.append(limp_balloon(118, 236, 0.5))
    # The three small pictures.
    for (x, y, w, h), art in zip(SMALL_PICS, (lighthouse_picture, boats_picture, fishbowl_picture)):
        fr, (ix, iy, iw, ih) = frame(x, y, w, h, 9)
        b.append(fr)
        b.append(group(art(), ix, iy, iw / PIC_W))
    # The empty frame, and the small drawing of tiles.
    b.append(empty_frame(*BIG_FRAME))
    fr, (ix, iy, iw, ih) = frame(*TILE_FRAME, 8)
    b.append(fr)
    b.append(group(tiles_picture(), ix, iy + (ih - iw * 200 / 440) / 2, iw / 440))
    put("view003.svg", W, H, "".join(b))
    bw = 104
    bh = round(bw * 300 / 280, 1)
    layout(3, hotspots={
        "Hotspot0": {"rect": [TILE_FRAME[0] - 4, TILE_FRAME[1] - 6, TILE_FRAME[2] + 8, TILE_FRAME[3] + 12]},
        "Hotspot1": {"rect": grow(SMALL_PICS[2], 6)},
        "Hotspot2": {"rect": grow(SMALL_PICS[0], 6)},
        "Hotspot3": {"rect": grow(SMALL_PICS[1], 6)},
        "Hotspot4": {"rect": list(BIG_FRAME)},
        "Hotspot5": {"rect": [52, 130, 136, 196]},
    }, objects={
        "Balloon": {"rect": [118 - bw / 2, 239 - bh, bw, bh], "sprite": f"{ART}/{sub(4, 'Balloon')}"},
        "Map": {"rect": map_rect(*BIG_FRAME), "sprite": f"{ART}/{sub(6, 'Map')}"},
    })


def grow(r, d):
    x, y, w, h = r
    return [x - d, y - d, w + 2 * d, h + 2 * d]


SMALL_PICS = [(222, 62, 78, 90), (314, 62, 78, 90), (406, 62, 78, 90)]
BIG_FRAME = (232, 180, 176, 160)
TILE_FRAME = (420, 206, 66, 60)


def frame_inner(x, y, w, h):
    b = w * 0.1
    return x + b, y + b, w - 2 * b, h - 2 * b


def map_rect(x, y, w, h):
    """Where the map lies in an empty frame of that size."""
    ix, iy, iw, ih = frame_inner(x, y, w, h)
    d = iw * 0.03
    return [round(ix + d, 1), round(iy + d, 1), round(iw - 2 * d, 1), round(ih - 2 * d, 1)]


def empty_frame(x, y, w, h):
    """A gilt frame with nothing in it: a dark backing with four clips waiting for a picture."""
    ix, iy, iw, ih = frame_inner(x, y, w, h)
    k = w / 176
    o = [rect(x + 5 * k, y + 7 * k, w, h, "#000000", rx=6 * k, op=0.25)]
    o.append(rect(x, y, w, h, "url(#brass)", BRASS_DARK, 3 * k, rx=6 * k))
    o.append(rect(x + 6 * k, y + 6 * k, w - 12 * k, h - 12 * k, "none", "#FFF2C4", 2 * k, rx=4 * k, op=0.6))
    o.append(rect(ix - 4 * k, iy - 4 * k, iw + 8 * k, ih + 8 * k, BRASS_DARK))
    o.append(rect(ix, iy, iw, ih, "url(#velvet)", "#2E1010", 2 * k))
    o.append(rect(ix + 8 * k, iy + 8 * k, iw - 16 * k, ih - 16 * k, "none", "#FFFFFF", 1.5 * k, op=0.08))
    for cx, cy in ((ix + 10 * k, iy + 10 * k), (ix + iw - 10 * k, iy + 10 * k), (ix + 10 * k, iy + ih - 10 * k), (ix + iw - 10 * k, iy + ih - 10 * k)):
        o.append(circle(cx, cy, 4 * k, "url(#steel)", "#4C5866", 1.2 * k))
    for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        o.append(circle(cx, cy, 9 * k, "url(#brass)", BRASS_DARK, 2.5 * k))
    return "".join(o)


def balloon_stand(cx, top, s=1.0):
    """A turned wooden stand with a brass nozzle on top; `top` is the table surface."""
    o = [shadow(cx, top, 46 * s, 8 * s)]
    o.append(ellipse(cx, top - 8 * s, 42 * s, 12 * s, "url(#woodDark)", EDGE, 3 * s))
    o.append(path(f"M{f(cx - 12 * s)} {f(top - 12 * s)} L{f(cx - 7 * s)} {f(top - 92 * s)} H{f(cx + 7 * s)} L{f(cx + 12 * s)} {f(top - 12 * s)} Z",
                  "url(#wood)", EDGE, 3 * s))
    o.append(rect(cx - 10 * s, top - 102 * s, 20 * s, 14 * s, "url(#brassV)", BRASS_DARK, 2 * s, rx=3 * s))
    return "".join(o)


def limp_balloon(cx, base, s=1.0):
    """The empty balloon slumped on the nozzle (`base`: the top of the nozzle)."""
    d = (f"M{f(cx - 6 * s)} {f(base)} Q{f(cx - 10 * s)} {f(base - 20 * s)} {f(cx - 28 * s)} {f(base - 34 * s)} "
         f"Q{f(cx - 40 * s)} {f(base - 52 * s)} {f(cx - 16 * s)} {f(base - 62 * s)} Q{f(cx + 6 * s)} {f(base - 70 * s)} {f(cx + 18 * s)} {f(base - 54 * s)} "
         f"Q{f(cx + 30 * s)} {f(base - 38 * s)} {f(cx + 10 * s)} {f(base - 22 * s)} Q{f(cx + 6 * s)} {f(base - 10 * s)} {f(cx + 6 * s)} {f(base)} Z")
    return (path(d, "url(#rubber)", "#7A1E18", 3 * s) +
            path(f"M{f(cx - 22 * s)} {f(base - 44 * s)} Q{f(cx - 6 * s)} {f(base - 38 * s)} {f(cx + 8 * s)} {f(base - 50 * s)}",
                 stroke="#7A1E18", sw=2 * s, op=0.7) +
            path(f"M{f(cx - 18 * s)} {f(base - 56 * s)} Q{f(cx - 8 * s)} {f(base - 62 * s)} {f(cx + 4 * s)} {f(base - 60 * s)}",
                 stroke="#FFFFFF", sw=3 * s, op=0.5))


BALLOON_PRINT = ("sun", "moon", "raindrop")   # the left shelf's code: 1, 0, 3 of moon, sun, cloud, raindrop


def balloon_picture(w, h):
    """The filled balloon, its print in a row across the middle; drawn in w x h, tied at the bottom."""
    rx, ry = w * 0.46, h * 0.41
    cx, cy = w / 2, ry + h * 0.02
    o = [path(f"M{f(cx - w * 0.1)} {f(cy + ry - 4)} L{f(cx - w * 0.06)} {f(h - 2)} H{f(cx + w * 0.06)} L{f(cx + w * 0.1)} {f(cy + ry - 4)} Z",
              "#B8362C", "#7A1E18", w * 0.012)]
    o.append(ellipse(cx, cy, rx, ry, "url(#rubber)", "#7A1E18", w * 0.014))
    o.append(path(f"M{f(cx - rx * 0.9)} {f(cy - ry * 0.18)} Q{f(cx)} {f(cy - ry * 0.34)} {f(cx + rx * 0.9)} {f(cy - ry * 0.18)}",
                  stroke="#F6E6C8", sw=w * 0.012, op=0.75))
    o.append(path(f"M{f(cx - rx * 0.88)} {f(cy + ry * 0.34)} Q{f(cx)} {f(cy + ry * 0.5)} {f(cx + rx * 0.88)} {f(cy + ry * 0.34)}",
                  stroke="#F6E6C8", sw=w * 0.012, op=0.75))
    r = w * 0.11
    for i, kind in enumerate(BALLOON_PRINT):
        sx = cx + (i - 1) * w * 0.28
        o.append(circle(sx, cy + ry * 0.08, r * 1.25, "#FBEFD6", "#7A1E18", w * 0.01))
        o.append(symbol(kind, sx, cy + ry * 0.08, r, line="#5A2A14", sw=w * 0.01))
    o.append(ellipse(cx - rx * 0.45, cy - ry * 0.55, rx * 0.2, ry * 0.12, "#FFFFFF", op=0.45))
    o.append(rect(cx - w * 0.07, h - w * 0.06, w * 0.14, w * 0.05, "#7A1E18", rx=w * 0.02))
    return "".join(o)


def view004():
    # The side table up close: the stand on it and the limp balloon slumped on its nozzle.
    b = [wallpaper()]
    b.append(rect(0, 398, W, 142, "url(#wood)"))
    b.append(rect(0, 398, W, 12, "#000000", op=0.2))
    b.append(rect(130, 432, 280, 76, "url(#wood)", EDGE, 3, rx=6))
    b.append(rect(142, 444, 256, 52, "none", EDGE, 2, rx=4, op=0.5))
    b.append(knob(270, 470, 9))
    b.append(rect(0, 374, W, 26, "url(#wood)", EDGE, 3))
    b.append(rect(0, 376, W, 5, "#FFFFFF", op=0.15))
    b.append(balloon_stand(270, 378, 1.3))
    b.append(rect(240, 352, 60, 14, "url(#brass)", BRASS_DARK, 1.5, rx=3))
    b.append(limp_balloon(270, NOZZLE_4, 1.5))
    put("view004.svg", W, H, "".join(b))
    bw, bh = 232, 248
    balloon = put(sub(4, "Balloon"), bw, bh, balloon_picture(bw, bh))
    # The balloon swells from the nozzle: the clip keeps its knot there while it grows.
    knot = NOZZLE_4 + 4
    bx, by = 270 - bw / 2, knot - bh
    grow_keys = [[t, [0, round((H / 2 - knot) + s * bh / 2, 1)]] for t, s in ((0, 0.35), (0.9, 1.05), (1.1, 1))]
    layout(4, hotspots={"Hotspot": {"rect": [110, 20, 320, 380]}},
           objects={"Balloon": {"rect": [bx, by, bw, bh], "sprite": balloon}},
           anim=[{"clip": "Fill", "path": "Balloon", "property": "position", "keys": grow_keys}])


NOZZLE_4 = 378 - 102 * 1.3   # the top of the stand's nozzle in view 4


def view005():
    b = [wallpaper()]
    fr, (ix, iy, iw, ih) = frame(40, 130, 460, 270, 22)
    b.append(fr)
    b.append(group(tiles_picture(), ix, iy + (ih - iw * 200 / 440) / 2, iw / 440))
    put("view005.svg", W, H, "".join(b))
    layout(5)


def small_picture_view(no, art):
    b = [wallpaper()]
    b.append(path("M270 26 L150 78 M270 26 L390 78", stroke="#5A4030", sw=3))
    b.append(circle(270, 26, 6, "url(#brass)", BRASS_DARK, 2))
    fr, (ix, iy, iw, ih) = frame(100, 70, 340, 400, 20)
    b.append(fr)
    b.append(group(art(), ix, iy, iw / PIC_W))
    put(f"view{no:03d}.svg", W, H, "".join(b))
    layout(no)


def view006():
    b = [wallpaper()]
    fx, fy, fw, fh = 50, 46, 440, 400
    b.append(empty_frame(fx, fy, fw, fh))
    put("view006.svg", W, H, "".join(b))
    m = put(sub(6, "Map"), MAP_W, MAP_H, map_picture())
    mr = map_rect(fx, fy, fw, fh)
    sx, sy = mr[2] / MAP_W, mr[3] / MAP_H
    decor = []
    for k, (x, y, digit) in enumerate(MAP_STOPS):
        cx, cy = mr[0] + x * sx, mr[1] + y * sy
        decor.append({"parent": "Map", "entry": {"name": f"Stop{k + 1}", "rect": [round(cx - 22), round(cy - 24), 44, 48],
                                                  "text": {"value": digit, "size": 30, "color": "#8E2A22"}}})
    layout(6, hotspots={"Hotspot": {"rect": [fx, fy, fw, fh]}},
           objects={"Map": {"rect": mr, "sprite": m}}, decor=decor)



# ---------------------------------------------------------------------------------------------
# The desk corner (10): the writing desk (14, its calendar 12, the wall above its lamp 13, its
# drawer locks 65 and 66) and the low chest (17, its tile lock 16 and its handle socket 15). The
# desk and the chest are drawn at the close-ups' scale and shrunk for the views that show them
# from further back.

TOP_DRAWER = (300, 262, 200, 108)
BOTTOM_DRAWER = (300, 378, 200, 108)
CALENDAR = (176, 142, 100, 86)
LAMP = (106, 228)               # centre and foot of the desk lamp
ABOVE_LAMP = (22, 0, 196, 100)  # the patch of wall that view 13 shows

MARKS_13 = ((1, "sun"), (2, "heart"))   # glowing marks: dots for the dial's place, the symbol it wants


def glow_mark(dots, kind, cx, cy, r):
    """A glowing mark: a row of dots (the dial's place) over a symbol (its setting)."""
    col = "#E6FFB8"
    o = [circle(cx, cy + r * 0.4, r * 1.6, "url(#glow)", op=0.8)]
    for i in range(dots):
        o.append(circle(cx + (i - (dots - 1) / 2) * r * 0.55, cy - r * 1.05, r * 0.16, col))
    o.append(symbol(kind, cx, cy + r * 0.45, r * 0.75, "none", col, r * 0.1))
    return "".join(o)


def calendar_small(x, y, w, h):
    """The tent calendar on the desk, as seen from the desk's front."""
    o = [path(f"M{f(x + w * 0.08)} {f(y + h)} L{f(x + w * 0.18)} {f(y)} H{f(x + w * 0.82)} L{f(x + w * 0.92)} {f(y + h)} Z", "#5A3A22", EDGE, 2)]
    o.append(rect(x + w * 0.14, y + h * 0.06, w * 0.72, h * 0.9, "url(#paper)", "#8A7350", 2))
    o.append(rect(x + w * 0.14, y + h * 0.06, w * 0.72, h * 0.2, "#B0413A"))
    for r in range(4):
        for c in range(6):
            o.append(rect(x + w * (0.19 + c * 0.105), y + h * (0.34 + r * 0.15), w * 0.07, h * 0.08, "#8A7350", op=0.5))
    for c, col in zip(range(4), ("#3B6FC4", "#D0443A", "#E6B628", "#3E9A4A")):
        cx = x + w * (0.19 + (c * 2) * 0.105 / 1 if c < 3 else 0.19) + w * 0.035
    for (r, c), col in zip(((0, 0), (0, 2), (0, 4), (1, 0)), ("#3B6FC4", "#D0443A", "#E6B628", "#3E9A4A")):
        o.append(circle(x + w * (0.19 + c * 0.105) + w * 0.035, y + h * (0.34 + r * 0.15) + h * 0.04, w * 0.06, "none", col, w * 0.025))
    for rx_ in (0.3, 0.5, 0.7):
        o.append(circle(x + w * rx_, y + h * 0.06, w * 0.025, "#D8D8D8", "#6C7682", 1))
    return "".join(o)


def wheel_plate(x, y, w, h, wheels=4):
    """The small brass plate of the top drawer's digit lock, as seen on the drawer."""
    o = [rect(x, y, w, h, "url(#brass)", BRASS_DARK, 2, rx=4)]
    ww = (w - 10) / wheels
    for i in range(wheels):
        o.append(rect(x + 5 + i * ww + 2, y + 5, ww - 4, h - 10, "#F4EBD6", "#5A4020", 1.5, rx=2))
        o.append(rect(x + 5 + i * ww + 2, y + 5, ww - 4, (h - 10) * 0.3, "#000000", rx=2, op=0.15))
    return "".join(o)


def dial_plate(x, y, w, h, dials=4):
    """The bottom drawer's four round dials, as seen on the drawer."""
    o = [rect(x, y, w, h, "url(#brass)", BRASS_DARK, 2, rx=h / 2)]
    step = w / dials
    for i in range(dials):
        cx = x + step * (i + 0.5)
        o.append(circle(cx, y + h / 2, h * 0.36, "url(#steel)", "#4C5866", 1.5))
        o.append(circle(cx, y + h / 2, h * 0.2, "#F4EBD6", "#4C5866", 1))
    return "".join(o)


def desk(light=False):
    """The writing desk in front view, at the scale of view 14."""
    o = [shadow(270, 500, 250, 14)]
    # Legs and the knee-hole panel.
    o.append(rect(26, 240, 34, 262, "url(#woodDark)", EDGE, 3))
    o.append(rect(60, 244, 236, 258, "#3A2616"))
    o.append(rect(60, 244, 236, 40, "url(#woodDark)", EDGE, 2))
    o.append(rect(60, 284, 236, 14, "#000000", op=0.2))
    o.append(rect(292, 240, 222, 262, "url(#wood)", EDGE, 3))
    o.append(rect(286, 496, 234, 8, WOOD_DARK, EDGE, 2))
    o.append(rect(20, 496, 46, 8, WOOD_DARK, EDGE, 2))
    for d in (TOP_DRAWER, BOTTOM_DRAWER):
        o.append(drawer_front(*d, handle=False))
    tx, ty, tw, th = TOP_DRAWER
    o.append(rect(tx + tw / 2 - 30, ty + 16, 60, 10, "url(#brass)", BRASS_DARK, 2, rx=5))
    o.append(wheel_plate(tx + tw / 2 - 42, ty + 42, 84, 40))
    bx, by, bw, bh = BOTTOM_DRAWER
    o.append(rect(bx + bw / 2 - 30, by + 16, 60, 10, "url(#brass)", BRASS_DARK, 2, rx=5))
    o.append(dial_plate(bx + bw / 2 - 70, by + 44, 140, 40))
    # The top.
    o.append(rect(12, 222, 516, 22, "url(#wood)", EDGE, 3, rx=4))
    o.append(rect(16, 224, 508, 5, "#FFFFFF", op=0.15))
    o.append(rect(12, 240, 516, 5, "#000000", op=0.2))
    # On the desk: the lamp, the calendar, a pen pot and two books.
    o.append(lamp_desk(LAMP[0], LAMP[1], 1.0, lit=light))
    o.append(shadow(CALENDAR[0] + CALENDAR[2] / 2, 226, 56, 6))
    o.append(calendar_small(*CALENDAR))
    o.append(shadow(318, 226, 22, 5))
    o.append(rect(302, 180, 32, 46, "url(#ceramic)", "#1C3444", 2.5, rx=4))
    o.append(path("M310 180 L304 140 M318 180 L322 134 M326 180 L336 146", stroke="#3C2A1A", sw=3))
    o.append(circle(304, 138, 3, "#B0413A"))
    o.append(circle(336, 144, 3, "#3B6FC4"))
    o.append(shadow(450, 226, 70, 6))
    o.append(rect(380, 200, 136, 22, "#3E5A7A", "#1E2E40", 2.5, rx=3))
    o.append(rect(388, 178, 120, 22, "#8E3B32", "#4E1A18", 2.5, rx=3))
    o.append(path("M392 204 H508 M396 182 H500", stroke="#F3EBD9", sw=2, op=0.5))
    return "".join(o)


def desk_wall(dim=False):
    """The wall behind the desk: wallpaper and a skirting board."""
    return wallpaper(0, 0, W, H, dim) + rect(0, 488, W, 52, "url(#floor)") + rect(0, 478, W, 12, WOOD_DARK, EDGE, 2)


def lamp_light(w, h, cx, base, marks=()):
    """The lamp switched on: its light on the wall and desk, the lit shade, and glowing marks."""
    o = [ellipse(cx, base - 60, w * 0.48, h * 0.44, "url(#glow)")]
    o.append(lamp_desk(cx, base, 1.0, lit=True))
    o.append(path(f"M{f(cx - 56)} {f(base - 82)} L{f(cx - 92)} {f(base)} H{f(cx + 92)} L{f(cx + 56)} {f(base - 82)} Z", "#FFF1B8", op=0.25))
    for m in marks:
        o.append(glow_mark(*m))
    return "".join(o)


def view014():
    b = [desk_wall(), desk()]
    put("view014.svg", W, H, "".join(b))
    # Open drawers are drawn in place: the inside in the upper part, the front pulled towards us.
    up = put(sub(14, "Up"), 212, 120, open_drawer(212, 120))
    down = put(sub(14, "Down"), 212, 120, open_drawer(212, 120))
    light = put(sub(14, "Light"), 240, 250, lamp_light(240, 250, LAMP[0], 228,
                                                      [(1, "sun", 70, 44, 14), (2, "heart", 150, 44, 14)]))
    tx, ty, tw, th = TOP_DRAWER
    bx, by, bw, bh = BOTTOM_DRAWER
    layout(14, hotspots={
        "Hotspot0": {"rect": list(ABOVE_LAMP)},
        "Hotspot1": {"rect": [CALENDAR[0] - 6, CALENDAR[1] - 8, CALENDAR[2] + 12, CALENDAR[3] + 12]},
        "Hotspot2": {"rect": [tx, ty, tw, th]},
        "Hotspot3": {"rect": [bx, by, bw, bh]},
    }, objects={
        "Light": {"rect": [0, 0, 240, 250], "sprite": light},
        "Up": {"rect": [tx - 6, ty - 6, 212, 120], "sprite": up},
        "Up/UpItem": {"rect": [tx + 65, ty - 7, 70, 70], "sprite": "art/items/item008_icon.svg"},
        "Up/UpItem2": {"rect": [tx + 126, ty + 2, 52, 52], "sprite": "art/items/item019_icon.svg"},
        "Down": {"rect": [bx - 6, by - 6, 212, 120], "sprite": down},
        "Down/DownItem": {"rect": [bx + 68, by - 4, 64, 64], "sprite": "art/items/item011_icon.svg"},
    })


def open_drawer(w, h, with_handle=False):
    """A drawer pulled out, in its own slot: the inside above, the front below, a little larger."""
    o = [rect(6, 4, w - 12, h * 0.55, "url(#inside)", EDGE, 3)]
    o.append(path(f"M6 4 L18 {f(h * 0.16)} H{f(w - 18)} L{f(w - 6)} 4", stroke="#000000", sw=4, op=0.25))
    o.append(rect(18, h * 0.16, w - 36, h * 0.38, "url(#felt)"))
    o.append(rect(0, h * 0.52, w, h * 0.46, "url(#wood)", EDGE, 3, rx=4))
    o.append(rect(4, h * 0.52 + 2, w - 8, 4, "#FFFFFF", op=0.15))
    if with_handle:
        o.append(group(handle(100, 50), w / 2 - 50, h * 0.64))
    else:
        o.append(rect(w / 2 - 32, h * 0.62, 64, 11, "url(#brass)", BRASS_DARK, 2, rx=5))
    o.append(rect(0, h * 0.96, w, h * 0.04, "#000000", op=0.3))
    return "".join(o)



# The chest, at the scale of view 17.
CHEST_TOP = (62, 90, 416, 110)
CHEST_LEFT = (62, 214, 204, 226)
CHEST_RIGHT = (274, 214, 204, 226)
SOCKET = (324, 300, 104, 52)    # where the handle fits on the right drawer


def socket(x, y, w, h):
    """The right drawer's empty handle socket: a recessed plate with two holes."""
    return (rect(x, y, w, h, "#3A2616", EDGE, 2, rx=6) + rect(x + 4, y + 4, w - 8, 6, "#000000", op=0.3) +
            circle(x + w * 0.16, y + h / 2, h * 0.13, "#120A05") + circle(x + w * 0.84, y + h / 2, h * 0.13, "#120A05"))


def handle(w, h):
    """The brass handle from the storeroom (the item's shape), seen from the front."""
    return (rect(w * 0.02, h * 0.25, w * 0.2, h * 0.7, "url(#brassV)", BRASS_DARK, 3, rx=6) +
            rect(w * 0.78, h * 0.25, w * 0.2, h * 0.7, "url(#brassV)", BRASS_DARK, 3, rx=6) +
            path(f"M{f(w * 0.12)} {f(h * 0.4)} Q{f(w * 0.12)} {f(h * 0.06)} {f(w * 0.5)} {f(h * 0.06)} Q{f(w * 0.88)} {f(h * 0.06)} {f(w * 0.88)} {f(h * 0.4)}",
                 stroke=BRASS_DARK, sw=h * 0.26) +
            path(f"M{f(w * 0.12)} {f(h * 0.4)} Q{f(w * 0.12)} {f(h * 0.06)} {f(w * 0.5)} {f(h * 0.06)} Q{f(w * 0.88)} {f(h * 0.06)} {f(w * 0.88)} {f(h * 0.4)}",
                 stroke="url(#brassV)", sw=h * 0.16) +
            circle(w * 0.12, h * 0.7, h * 0.08, BRASS_DARK) + circle(w * 0.88, h * 0.7, h * 0.08, BRASS_DARK))


def handle_rect(x, y, w, h):
    """Where the handle sits on a socket: its legs in the socket's holes."""
    left, right = x + w * 0.16, x + w * 0.84
    hw = (right - left) / 0.76
    hh = hw / 2
    return [round(left - 0.12 * hw, 1), round(y + h / 2 - 0.6 * hh, 1), round(hw, 1), round(hh, 1)]


def mini_tiles(x, y, size, turns=(0, 0, 0, 0)):
    """The tile lock as seen on the left drawer."""
    o = [rect(x - 6, y - 6, size * 4 + 6 * 3 + 12, size + 12, "url(#brass)", BRASS_DARK, 2, rx=4)]
    for i, t in enumerate(turns):
        o.append(group(arrow_tile(size, t), x + i * (size + 6), y))
    return "".join(o)


def chest():
    o = [shadow(270, 472, 240, 12)]
    o.append(rect(40, 70, 460, 380, "url(#wood)", EDGE, 4, rx=4))
    o.append(rect(28, 56, 484, 22, "url(#woodDark)", EDGE, 3, rx=4))
    o.append(rect(32, 58, 476, 5, "#FFFFFF", op=0.15))
    o.append(rect(36, 448, 468, 18, "url(#woodDark)", EDGE, 3))
    for fx in (46, 464):
        o.append(path(f"M{fx} 466 H{fx + 30} L{fx + 24} 484 H{fx + 6} Z", WOOD_DARK, EDGE, 2.5))
    o.append(drawer_front(*CHEST_TOP))
    o.append(drawer_front(*CHEST_LEFT, handle=False))
    o.append(drawer_front(*CHEST_RIGHT, handle=False))
    lx, ly, lw, lh = CHEST_LEFT
    o.append(rect(lx + lw / 2 - 30, ly + 26, 60, 11, "url(#brass)", BRASS_DARK, 2, rx=5))
    o.append(mini_tiles(lx + 30, ly + 120, 30))
    o.append(socket(*SOCKET))
    return "".join(o)


def view017():
    b = [desk_wall(), chest()]
    put("view017.svg", W, H, "".join(b))
    tx, ty, tw, th = CHEST_TOP
    lx, ly, lw, lh = CHEST_LEFT
    rx_, ry, rw, rh = CHEST_RIGHT
    up = put(sub(17, "Up"), tw + 12, th + 12, open_drawer(tw + 12, th + 12))
    left = put(sub(17, "Left"), lw + 12, lh + 12, open_drawer(lw + 12, lh + 12))
    right = put(sub(17, "Right"), rw + 12, rh + 12, open_drawer(rw + 12, rh + 12, with_handle=True))
    totte = put(sub(15, "Totte"), 200, 100, handle(200, 100))
    sx, sy, sw_, sh = SOCKET
    layout(17, hotspots={
        "Hotspot0": {"rect": list(CHEST_TOP)},
        "Hotspot1": {"rect": list(CHEST_LEFT)},
        "Hotspot2": {"rect": list(CHEST_RIGHT)},
    }, objects={
        "Totte": {"rect": handle_rect(*SOCKET), "sprite": totte},
        "Left": {"rect": [lx - 6, ly - 6, lw + 12, lh + 12], "sprite": left},
        "Left/LeftItem": {"rect": [lx + 44, ly + 4, 116, 116], "sprite": "art/items/item006_icon.svg"},
        "Right": {"rect": [rx_ - 6, ry - 6, rw + 12, rh + 12], "sprite": right},
        "Right/RightItem": {"rect": [rx_ + 44, ry + 4, 116, 116], "sprite": "art/items/item013_icon.svg"},
        "Up": {"rect": [tx - 6, ty - 6, tw + 12, th + 12], "sprite": up},
        "Up/UpItem": {"rect": [tx + tw / 2 - 28, ty, 56, 56], "sprite": "art/items/item019_icon.svg"},
    })


def view015():
    # The right drawer up close: the chest itself, enlarged about the drawer's socket.
    k = 1.9
    rx_, ry, rw, rh = CHEST_RIGHT
    tx, ty = W / 2 - (rx_ + rw / 2) * k, H / 2 - (ry + rh / 2) * k
    b = [desk_wall(), group(chest(), tx, ty, k)]
    put("view015.svg", W, H, "".join(b))
    sx, sy, sw_, sh = SOCKET
    sock = [tx + sx * k, ty + sy * k, sw_ * k, sh * k]
    layout(15, hotspots={"Hotspot": {"rect": [round(sock[0] - 40), round(sock[1] - 50), round(sock[2] + 80), round(sock[3] + 100)]}},
           objects={"Totte": {"rect": handle_rect(*sock), "sprite": f"{ART}/{sub(15, 'Totte')}"}})


def view016():
    b = [rect(0, 0, W, H, "url(#woodH)")]
    b.append(rect(20, 60, 500, 420, "url(#wood)", EDGE, 4, rx=8))
    b.append(rect(44, 84, 452, 372, "none", EDGE, 2.5, rx=6, op=0.5))
    b.append(rect(230, 110, 80, 16, "url(#brass)", BRASS_DARK, 2, rx=8))
    b.append(rect(30, 186, 480, 168, "url(#brass)", BRASS_DARK, 4, rx=12))
    b.append(rect(40, 196, 460, 148, "none", "#FFF2C4", 2, rx=8, op=0.5))
    for cx, cy in ((44, 200), (496, 200), (44, 340), (496, 340)):
        b.append(circle(cx, cy, 6, BRASS_DARK))
    for i in range(4):
        b.append(rect(48 + i * 112, 216, 108, 108, "#3A2616", rx=8))
    put("view016.svg", W, H, "".join(b))
    tile = put(sub(16, "Tile"), 100, 100, arrow_tile(100, 0))
    layout(16, hotspots={f"Hotspot{i}": {"rect": [52 + i * 112, 220, 100, 100], "sprite": tile} for i in range(4)})


def view010():
    b = [room_wall(floor_y=452, rail_y=330)]
    b.append(group(desk(), 20, 452 - 504 * 0.62, 0.62))
    b.append(group(chest(), 352, 452 - 484 * 0.34, 0.34))
    # A wall clock over the chest.
    b.append(circle(440, 150, 44, "url(#woodDark)", EDGE, 3))
    b.append(circle(440, 150, 36, "url(#paper)", "#8A7350", 2))
    for a in range(0, 360, 30):
        x1, y1 = 440 + 30 * math.cos(math.radians(a)), 150 + 30 * math.sin(math.radians(a))
        x2, y2 = 440 + 34 * math.cos(math.radians(a)), 150 + 34 * math.sin(math.radians(a))
        b.append(path(f"M{f(round(x1, 1))} {f(round(y1, 1))} L{f(round(x2, 1))} {f(round(y2, 1))}", stroke=INK, sw=2))
    b.append(path("M440 150 L440 126 M440 150 L456 158", stroke=INK, sw=3))
    put("view010.svg", W, H, "".join(b))
    layout(10, hotspots={"Hotspot0": {"rect": [26, 160, 326, 296]}, "Hotspot1": {"rect": [356, 300, 170, 152]}})



CIRCLED_DAYS = {1: "#2F64C0", 3: "#D0443A", 5: "#E2B21E", 7: "#3A9447"}   # blue, red, yellow, green


def view012():
    b = [wallpaper(), rect(0, 452, W, 88, "url(#wood)"), rect(0, 446, W, 14, "url(#woodDark)", EDGE, 2)]
    b.append(shadow(270, 452, 230, 10))
    # The tent calendar: its stand behind, the page, the rings at the top.
    b.append(path("M70 452 L96 30 H444 L470 452 Z", "#5A3A22", EDGE, 3))
    b.append(rect(84, 44, 372, 402, "url(#paper)", "#8A7350", 3, rx=4))
    b.append(rect(84, 44, 372, 100, "#B0413A", "#6E2420", 2))
    # The month's picture: hills under a sun.
    b.append(rect(104, 62, 120, 68, "#9CCBE6", "#6E2420", 2))
    b.append(path("M104 130 Q134 96 164 118 Q190 94 224 124 V130 Z", "#6B9A5A"))
    b.append(circle(198, 82, 10, "#F2B33D"))
    for k in range(6):
        b.append(rect(250, 70 + k * 10, 180 - (k % 2) * 40, 4, "#F3EBD9", rx=2, op=0.6))
    for rx_ in (140, 210, 270, 330, 400):
        b.append(rect(rx_ - 5, 30, 10, 26, "url(#steel)", "#4C5866", 1.5, rx=5))
    # Weekday heads, weekend columns in red.
    x0, y0, cw, ch = 100, 158, 50, 54
    for c in range(7):
        b.append(rect(x0 + c * cw + 10, y0, cw - 20, 8, "#B0413A" if c >= 5 else "#8A7350", rx=4, op=0.8))
    for day in range(1, 31):
        r, c = divmod(day - 1, 7)
        cx, cy = x0 + c * cw + cw / 2, y0 + 44 + r * ch
        ink = "#B0413A" if c >= 5 else INK
        b.append(number_centered(str(day), cx, cy, 22, ink, 2.2))
        if day in CIRCLED_DAYS:
            b.append(ellipse(cx, cy, 21, 20, "none", CIRCLED_DAYS[day], 4.5))
    for r in range(5):
        b.append(rect(x0, y0 + 20 + r * ch, 7 * cw, 1.5, "#8A7350", op=0.3))
    put("view012.svg", W, H, "".join(b))
    layout(12, hotspots={"Hotspot": {"rect": [76, 26, 388, 420]}})


def view011():
    # Behind the calendar: the wall, the calendar's back propped aside, a card against the wall.
    b = [wallpaper(dim=True), rect(0, 452, W, 88, "url(#wood)"), rect(0, 446, W, 14, "url(#woodDark)", EDGE, 2)]
    b.append(path("M20 452 L60 110 H200 L170 452 Z", "#8A6A48", "#4E3220", 3))
    b.append(path("M60 110 H200 L196 140 H56 Z", "#6E5236"))
    for k in range(5):
        b.append(path(f"M{40 + k * 8} {180 + k * 60} L{180 - k * 3} {180 + k * 60}", stroke="#4E3220", sw=2, op=0.25))
    b.append(shadow(290, 450, 90, 8))
    put("view011.svg", W, H, "".join(b))
    layout(11, hotspots={"Hotspot": {"rect": [200, 250, 180, 200]}},
           objects={"Item": {"rect": [224, 296, 132, 154], "sprite": f"{ART}/{sub(11, 'Card')}"}})
    card = [rect(8, 8, 116, 138, "url(#card)", "url(#brass)", 5, rx=12)]
    card.append(rect(18, 18, 96, 118, "none", "#C99A4A", 2, rx=6, op=0.7))
    card.append(path("M66 40 L88 77 L66 114 L44 77 Z", "url(#brass)", "#7A5523", 3))
    card.append(path("M66 56 L77 77 L66 98 L55 77 Z", "#1A2433"))
    card.append(rect(0, 140, 132, 14, "#000000", rx=7, op=0.2))
    put(sub(11, "Card"), 132, 154, "".join(card))


def view013():
    b = [wallpaper()]
    b.append(path("M380 540 L384 470", stroke=BRASS_DARK, sw=8))
    shade = "M110 540 Q118 420 270 412 Q422 420 430 540 Z"
    b.append(path(shade, "url(#lamp)", "#2E3E2C", 4))
    b.append(path("M150 470 Q200 428 290 426", stroke="#FFFFFF", sw=5, op=0.3))
    b.append(circle(270, 410, 10, "url(#brass)", BRASS_DARK, 2))
    put("view013.svg", W, H, "".join(b))
    light = [ellipse(270, 360, 300, 260, "url(#glow)")]
    light.append(path(shade, "url(#lampOn)", "#6E6030", 4))
    light.append(path("M150 470 Q200 428 290 426", stroke="#FFFFFF", sw=5, op=0.5))
    light.append(circle(270, 410, 10, "url(#brass)", BRASS_DARK, 2))
    for dots, kind, cx in ((1, "sun", 160), (2, "heart", 380)):
        light.append(glow_mark(dots, kind, cx, 200, 60))
    sprite = put(sub(13, "Light"), W, H, "".join(light))
    layout(13, objects={"Light": {"rect": [0, 0, W, H], "sprite": sprite}})


def digit_symbol(d, size):
    """One digit of the bottom drawer's dials, drawn to sit on the dial's ivory face."""
    return number_centered(str(d), size / 2, size / 2, size * 0.46, INK, size * 0.045)


def round_dial(size):
    c = size / 2
    return (circle(c, c + 3, c - 2, "#000000", op=0.3) + circle(c, c, c - 3, "url(#knob)", "#3E4650", 3) +
            "".join(path(f"M{f(round(c + (c - 8) * math.cos(math.radians(a)), 1))} {f(round(c + (c - 8) * math.sin(math.radians(a)), 1))} "
                         f"L{f(round(c + (c - 14) * math.cos(math.radians(a)), 1))} {f(round(c + (c - 14) * math.sin(math.radians(a)), 1))}",
                         stroke="#4C5866", sw=2) for a in range(0, 360, 36)) +
            circle(c, c, c * 0.62, "url(#paper)", "#4C5866", 2.5))


def lock_plate_bg():
    b = [rect(0, 0, W, H, "url(#woodH)")]
    b.append(rect(16, 40, 508, 460, "url(#wood)", EDGE, 4, rx=8))
    b.append(rect(40, 64, 460, 412, "none", EDGE, 2.5, rx=6, op=0.5))
    return b


def view065():
    b = lock_plate_bg()
    b.append(rect(24, 176, 492, 196, "url(#brass)", BRASS_DARK, 4, rx=98))
    b.append(rect(36, 188, 468, 172, "none", "#FFF2C4", 2, rx=86, op=0.5))
    for i in range(4):
        cx = 44 + i * 118 + 55
        b.append(path(f"M{cx - 8} 188 L{cx + 8} 188 L{cx} 200 Z", INK))
    put("view065.svg", W, H, "".join(b))
    size = 110
    face = put(sub(65, "Dial"), size, size, round_dial(size))
    digits = [put(sub(65, f"Digit{d}"), size, size, digit_symbol(d, size)) for d in range(10)]
    layout(65, hotspots={f"Hotspot{i}": {"rect": [44 + i * 118, 219, size, size], "sprite": face, "symbols": digits} for i in range(4)})


WHEEL_ICONS = ("lighthouse", "boat", "gull", "fish")   # what each wheel counts, left to right


def wheel_icon(kind, cx, cy, s):
    col = "#5A4020"
    if kind == "lighthouse":
        return (path(f"M{f(cx - 9 * s)} {f(cy + 16 * s)} L{f(cx - 5 * s)} {f(cy - 8 * s)} H{f(cx + 5 * s)} L{f(cx + 9 * s)} {f(cy + 16 * s)} Z", "none", col, 2.5 * s) +
                path(f"M{f(cx - 7 * s)} {f(cy - 8 * s)} H{f(cx + 7 * s)} L{f(cx)} {f(cy - 16 * s)} Z", col) +
                path(f"M{f(cx + 9 * s)} {f(cy - 10 * s)} L{f(cx + 20 * s)} {f(cy - 14 * s)} M{f(cx - 9 * s)} {f(cy - 10 * s)} L{f(cx - 20 * s)} {f(cy - 14 * s)}",
                     stroke=col, sw=2 * s))
    if kind == "boat":
        return group(boat(0, 0, 0.42, "none"), cx, cy + 8 * s, s / 1.0 if False else 1) if False else \
            (path(f"M{f(cx - 16 * s)} {f(cy + 8 * s)} H{f(cx + 16 * s)} L{f(cx + 10 * s)} {f(cy + 16 * s)} H{f(cx - 10 * s)} Z", col) +
             path(f"M{f(cx)} {f(cy + 6 * s)} V{f(cy - 18 * s)} L{f(cx + 13 * s)} {f(cy + 4 * s)} H{f(cx)}", "none", col, 2.5 * s))
    if kind == "gull":
        return gull(cx, cy, 1.3 * s).replace("#2A2A30", col)
    if kind == "fish":
        return fish(cx, cy, 0.75 * s, "none").replace("#7A3A14", col).replace("#1E1E1E", col)
    raise ValueError(kind)


def view066():
    b = lock_plate_bg()
    b.append(rect(34, 130, 472, 280, "url(#brass)", BRASS_DARK, 4, rx=14))
    b.append(rect(44, 140, 452, 260, "none", "#FFF2C4", 2, rx=10, op=0.5))
    for i, kind in enumerate(WHEEL_ICONS):
        x = 58 + i * 112
        b.append(circle(x + 46, 176, 24, "#F0D890", BRASS_DARK, 2))
        b.append(wheel_icon(kind, x + 46, 176, 1.0))
        b.append(rect(x - 4, 206, 100, 176, "#3A2616", rx=8))
        b.append(rect(x + 2, 212, 88, 164, "url(#wheel)", "#5A4020", 2, rx=4))
        b.append(path(f"M{x + 2} 244 H{x + 90} M{x + 2} 344 H{x + 90}", stroke="#5A4020", sw=1.5, op=0.4))
    for cx, cy in ((48, 144), (492, 144), (48, 396), (492, 396)):
        b.append(circle(cx, cy, 6, BRASS_DARK))
    put("view066.svg", W, H, "".join(b))
    layout(66, hotspots={f"Hotspot{i}": {"rect": [60 + i * 112, 214, 84, 160], "label": {"size": 76, "color": "#2A2118"}}
                         for i in range(4)})



# ---------------------------------------------------------------------------------------------
# The south wall (18): the bookcase with its two locked glass shelves (19, 20) and its top (21,
# 22), and the computer (67).

CASE = (40, 88, 260, 338)             # the bookcase's body
SHELF_LEFT = (54, 262, 114, 152)      # the glass doors of the lower shelves
SHELF_RIGHT = (172, 262, 114, 152)
MONITOR = (334, 150, 152, 116)
BOOK_SYMBOLS = ("triangle", "square", "circle", "star")   # the right shelf's code: 1, 2, 0, 3
SHELF_SYMBOLS_19 = ("circle", "triangle", "square", "star")
SHELF_SYMBOLS_20 = ("moon", "sun", "cloud", "raindrop")
BOOK_COLOURS = ("#8E3B32", "#3E5A7A", "#5B6E3A", "#C9A46C", "#6E4A7A", "#B86B3C", "#2E4B5A", "#A0463A")


def book_spines(x0, y0, x1, height, seed=0, lean=True):
    """A row of books standing on a shelf whose top is y0 (the books stand on it)."""
    o = []
    x = x0
    k = seed
    while x < x1 - 12:
        w = 12 + (k * 7) % 11
        h = height - (k * 13) % 22
        if x + w > x1:
            break
        col = BOOK_COLOURS[k % len(BOOK_COLOURS)]
        o.append(rect(x, y0 - h, w, h, col, "#2A1A10", 1.5, rx=1.5))
        o.append(rect(x + 2, y0 - h + 8, w - 4, 3, "#F3EBD9", op=0.5))
        o.append(rect(x + 2, y0 - 14, w - 4, 3, "#F3EBD9", op=0.35))
        x += w + 1
        k += 1
    if lean and x < x1 - 30:
        o.append(f'<g transform="rotate(-18 {f(x + 4)} {f(y0)})">' + rect(x + 4, y0 - height + 6, 16, height - 6, "#5B6E3A", "#2A1A10", 1.5, rx=1.5) + "</g>")
    return "".join(o)


def pot(cx, base, s=1.0, lid=True):
    """The lidded pot on the bookcase: blue glaze, a brass knob on the lid."""
    o = [shadow(cx, base, 46 * s, 7 * s)]
    body = (f"M{f(cx - 30 * s)} {f(base - 62 * s)} Q{f(cx - 52 * s)} {f(base - 40 * s)} {f(cx - 38 * s)} {f(base - 6 * s)} "
            f"Q{f(cx)} {f(base + 2 * s)} {f(cx + 38 * s)} {f(base - 6 * s)} Q{f(cx + 52 * s)} {f(base - 40 * s)} {f(cx + 30 * s)} {f(base - 62 * s)} Z")
    o.append(path(body, "url(#ceramic)", "#16303F", 3 * s))
    o.append(path(f"M{f(cx - 40 * s)} {f(base - 36 * s)} Q{f(cx)} {f(base - 28 * s)} {f(cx + 40 * s)} {f(base - 36 * s)}", stroke="#E8C872", sw=3 * s))
    o.append(path(f"M{f(cx - 26 * s)} {f(base - 52 * s)} Q{f(cx - 36 * s)} {f(base - 34 * s)} {f(cx - 28 * s)} {f(base - 14 * s)}", stroke="#FFFFFF", sw=3 * s, op=0.35))
    o.append(ellipse(cx, base - 62 * s, 31 * s, 6 * s, "#24475E", "#16303F", 2 * s))
    if lid:
        o.append(path(f"M{f(cx - 33 * s)} {f(base - 62 * s)} Q{f(cx - 30 * s)} {f(base - 84 * s)} {f(cx)} {f(base - 86 * s)} "
                      f"Q{f(cx + 30 * s)} {f(base - 84 * s)} {f(cx + 33 * s)} {f(base - 62 * s)} Z", "url(#ceramic)", "#16303F", 3 * s))
        o.append(circle(cx, base - 90 * s, 7 * s, "url(#brass)", BRASS_DARK, 2 * s))
    return "".join(o)


def book_stand(cx, base, s=1.0):
    """A slanted wooden book stand: a reading board on a foot, with a lip that holds the book."""
    o = [shadow(cx, base, 74 * s, 8 * s)]
    o.append(path(f"M{f(cx - 56 * s)} {f(base)} L{f(cx - 46 * s)} {f(base - 14 * s)} H{f(cx + 46 * s)} L{f(cx + 56 * s)} {f(base)} Z",
                  "url(#woodDark)", EDGE, 3 * s))
    o.append(rect(cx - 10 * s, base - 44 * s, 20 * s, 32 * s, "url(#woodDark)", EDGE, 2.5 * s))
    o.append(path(f"M{f(cx - 70 * s)} {f(base - 40 * s)} L{f(cx - 60 * s)} {f(base - 104 * s)} H{f(cx + 60 * s)} L{f(cx + 70 * s)} {f(base - 40 * s)} Z",
                  "url(#wood)", EDGE, 3 * s))
    for k in (0.3, 0.55, 0.8):
        y = base - 40 * s - 64 * s * k
        o.append(path(f"M{f(cx - 64 * s + 8 * s * k)} {f(y)} Q{f(cx)} {f(y - 4 * s)} {f(cx + 64 * s - 8 * s * k)} {f(y + 2 * s)}", stroke=EDGE, sw=1.5 * s, op=0.3))
    o.append(rect(cx - 76 * s, base - 46 * s, 152 * s, 12 * s, "url(#woodDark)", EDGE, 2.5 * s, rx=3 * s))
    o.append(rect(cx - 72 * s, base - 45 * s, 144 * s, 3 * s, "#FFFFFF", op=0.15))
    return "".join(o)


def open_book(w, h, symbols, cover=True):
    """The book lying open: leather cover, two pages, two symbols on each page."""
    o = []
    if cover:
        o.append(path(f"M0 {f(h * 0.12)} Q{f(w * 0.25)} 0 {f(w * 0.5)} {f(h * 0.1)} Q{f(w * 0.75)} 0 {f(w)} {f(h * 0.12)} V{f(h)} "
                      f"Q{f(w * 0.75)} {f(h * 0.88)} {f(w * 0.5)} {f(h * 0.98)} Q{f(w * 0.25)} {f(h * 0.88)} 0 {f(h)} Z", "url(#leather)", "#3A150F", w * 0.01))
    px, py, pw, ph = w * 0.04, h * 0.1, w * 0.92, h * 0.82
    for side in (0, 1):
        x0 = px + side * pw / 2
        x1 = x0 + pw / 2
        top = py + h * 0.04
        d = (f"M{f(x0)} {f(top)} Q{f((x0 + x1) / 2)} {f(top - h * 0.08)} {f(x1)} {f(top + (h * 0.02 if side == 0 else -h * 0.0))} "
             f"V{f(py + ph)} Q{f((x0 + x1) / 2)} {f(py + ph - h * 0.08)} {f(x0)} {f(py + ph)} Z")
        o.append(path(d, "url(#paper)", "#8A7350", w * 0.006))
    o.append(path(f"M{f(w / 2)} {f(py)} V{f(py + ph)}", stroke="#8A7350", sw=w * 0.008))
    o.append(rect(w / 2 - w * 0.02, py, w * 0.04, ph, "#000000", op=0.08))
    r = min(w * 0.085, h * 0.19)
    for i, kind in enumerate(symbols):
        sx = px + pw * (0.13 + i * 0.245)
        o.append(symbol(kind, sx, py + ph * 0.5, r, line="#3C2414", sw=w * 0.007))
    o.append(path(f"M{f(w * 0.58)} {f(py)} V{f(h * 1.02)} L{f(w * 0.6)} {f(h * 0.97)} L{f(w * 0.62)} {f(h * 1.02)} V{f(py)}", "#B0413A", op=0.9))
    return "".join(o)


def glass_door(x, y, w, h, dial_kind):
    """A glazed shelf door with its small lock of four dials."""
    o = [rect(x, y, w, h, "url(#wood)", EDGE, 3, rx=3)]
    o.append(rect(x + 10, y + 10, w - 20, h - 20, "#3A2616", EDGE, 2))
    o.append(rect(x + 10, y + 10 + (h - 20) * 0.55, w - 20, 4, "#6B4429"))
    o.append(rect(x + 10, y + 10, w - 20, h - 20, "url(#glass)"))
    o.append(path(f"M{x + 18} {y + 40} L{x + 44} {y + 16} M{x + 18} {y + 64} L{x + 64} {y + 18}", stroke="#FFFFFF", sw=3, op=0.3))
    py = y + h * 0.42
    o.append(rect(x + w / 2 - 36, py, 72, 22, "url(#brass)", BRASS_DARK, 2, rx=4))
    for i in range(4):
        o.append(circle(x + w / 2 - 27 + i * 18, py + 11, 6.5, "#F4EBD6", "#5A4020", 1.2))
    return "".join(o)


def bookcase():
    x, y, w, h = CASE
    o = [shadow(x + w / 2, y + h, w * 0.55, 10)]
    o.append(rect(x, y, w, h, "url(#wood)", EDGE, 4))
    o.append(rect(x - 8, y - 10, w + 16, 16, "url(#woodDark)", EDGE, 3, rx=3))
    o.append(rect(x + 12, y + 12, w - 24, 158, "#3A2616"))
    o.append(rect(x + 12, y + 12, w - 24, 10, "#000000", op=0.3))
    o.append(book_spines(x + 16, y + 92, x + w - 16, 70, 0))
    o.append(rect(x + 8, y + 92, w - 16, 8, "url(#woodDark)", EDGE, 2))
    o.append(book_spines(x + 16, y + 168, x + w - 40, 64, 3))
    o.append(rect(x + 8, y + 168, w - 16, 8, "url(#woodDark)", EDGE, 2))
    o.append(glass_door(*SHELF_LEFT, "moon"))
    o.append(glass_door(*SHELF_RIGHT, "circle"))
    o.append(rect(x - 4, y + h - 12, w + 8, 14, "url(#woodDark)", EDGE, 3))
    # On top: the book stand and the lidded pot.
    o.append(book_stand(x + 70, y - 10, 0.5))
    o.append(pot(x + 190, y - 10, 0.62))
    return "".join(o)


def monitor(x, y, w, h, screen="url(#screen)"):
    o = [rect(x + w / 2 - 14, y + h, 28, 30, "url(#plastic)", "#12161C", 2)]
    o.append(path(f"M{f(x + w / 2 - 44)} {f(y + h + 36)} Q{f(x + w / 2)} {f(y + h + 22)} {f(x + w / 2 + 44)} {f(y + h + 36)} Z", "url(#plastic)", "#12161C", 2))
    o.append(rect(x, y, w, h, "url(#plastic)", "#12161C", 3, rx=8))
    o.append(rect(x + 9, y + 9, w - 18, h - 18, screen, "#0A0E12", 2, rx=3))
    o.append(path(f"M{f(x + 16)} {f(y + 40)} L{f(x + 48)} {f(y + 14)}", stroke="#FFFFFF", sw=4, op=0.12))
    o.append(circle(x + w - 16, y + h - 5, 2.5, "#7FE08A"))
    return "".join(o)


def view018():
    b = [room_wall()]
    b.append(bookcase())
    # The computer table.
    b.append(shadow(408, 428, 100, 8))
    b.append(rect(326, 312, 12, 114, "url(#woodDark)", EDGE, 2))
    b.append(rect(478, 312, 12, 114, "url(#woodDark)", EDGE, 2))
    b.append(rect(424, 330, 46, 94, "url(#plastic)", "#12161C", 2.5, rx=4))
    b.append(circle(447, 346, 4, "#7FE08A"))
    b.append(rect(430, 360, 34, 3, "#12161C", op=0.6))
    b.append(rect(316, 300, 184, 14, "url(#wood)", EDGE, 3, rx=3))
    b.append(monitor(*MONITOR))
    b.append(path("M470 266 Q486 290 470 300", stroke="#12161C", sw=3))
    # A wall shelf with a plant and a globe above the computer.
    b.append(rect(340, 96, 140, 10, "url(#woodDark)", EDGE, 2, rx=2))
    b.append(path("M352 106 L360 124 M468 106 L460 124", stroke=EDGE, sw=4))
    b.append(path("M364 96 L368 70 H392 L396 96 Z", "#B86B3C", "#5A2E1E", 2))
    for d in ("M380 70 Q364 46 352 52", "M380 70 Q380 40 392 34", "M380 70 Q398 50 410 58", "M380 70 Q370 56 360 66"):
        b.append(path(d, stroke="#3E7A44", sw=5))
    b.append(circle(444, 66, 22, "#5A93B0", "#1C3444", 2.5))
    b.append(path("M430 56 Q444 50 452 60 Q446 72 436 74 Z M448 76 Q456 70 462 74", "#6B9A5A"))
    b.append(path("M444 88 V96 M430 96 H458", stroke=BRASS_DARK, sw=4))
    put("view018.svg", W, H, "".join(b))
    kb = put(sub(18, "Keyboard"), 140, 34, keyboard_flat(140, 34))
    left = put(sub(18, "Left"), SHELF_LEFT[2] + 16, SHELF_LEFT[3] + 8, open_shelf(SHELF_LEFT[2] + 16, SHELF_LEFT[3] + 8, hinge="left"))
    right = put(sub(18, "Right"), SHELF_RIGHT[2] + 16, SHELF_RIGHT[3] + 8, open_shelf(SHELF_RIGHT[2] + 16, SHELF_RIGHT[3] + 8, hinge="right"))
    lx, ly, lw, lh = SHELF_LEFT
    rx_, ry, rw, rh = SHELF_RIGHT
    mx, my, mw, mh = MONITOR
    layout(18, hotspots={
        "Hotspot0": {"rect": [CASE[0] - 6, 10, CASE[2] + 12, CASE[1] - 4]},
        "Hotspot1": {"rect": [mx - 8, my - 10, 490 - (mx - 8), 172]},
        "Hotspot2": {"rect": list(SHELF_LEFT)},
        "Hotspot3": {"rect": list(SHELF_RIGHT)},
    }, objects={
        "Keyboard": {"rect": [mx + mw / 2 - 70, 284, 140, 34], "sprite": kb},
        "Right": {"rect": [rx_ - 8, ry - 4, rw + 16, rh + 8], "sprite": right},
        "Right/RightItem": {"rect": [rx_ + 14, ry + 10, 86, 86], "sprite": "art/items/item005_icon.svg"},
        "Left": {"rect": [lx - 8, ly - 4, lw + 16, lh + 8], "sprite": left},
        "Left/LeftItem": {"rect": [lx + 14, ly + 10, 86, 86], "sprite": "art/items/item001_icon.svg"},
    })


def keyboard_flat(w, h):
    """The keyboard lying on the table in front of the monitor."""
    o = [path(f"M{f(w * 0.06)} 2 H{f(w * 0.94)} L{f(w - 2)} {f(h - 6)} H2 Z", "url(#plastic)", "#12161C", 2.5)]
    for r in range(3):
        y = 6 + r * (h - 14) / 3
        n = 12 - r
        x0 = w * 0.08 + r * 4
        kw = (w * 0.84 - r * 8) / n
        for c in range(n):
            o.append(rect(x0 + c * kw + 1, y, kw - 2, (h - 14) / 3 - 2, "#DFE6EE", rx=1))
    o.append(rect(2, h - 6, w - 4, 5, "#12161C", rx=2))
    return "".join(o)


def open_shelf(w, h, hinge):
    """A shelf with its glass door swung open: the lit inside and the edge of the door."""
    o = [rect(8, 4, w - 16, h - 8, "#5A3C24", EDGE, 3)]
    o.append(rect(8, 4, w - 16, 12, "#000000", op=0.3))
    o.append(rect(12, h * 0.62, w - 24, 6, "url(#woodDark)"))
    o.append(rect(12, 16, w - 24, h * 0.62 - 16, "url(#felt)", op=0.55))
    if hinge == "left":
        o.append(path(f"M0 0 L14 10 V{f(h - 10)} L0 {f(h)} Z", "url(#wood)", EDGE, 2.5))
        o.append(path(f"M4 14 L10 18 V{f(h - 18)} L4 {f(h - 14)}", stroke="#BFE3EC", sw=2, op=0.7))
    else:
        o.append(path(f"M{w} 0 L{w - 14} 10 V{f(h - 10)} L{w} {f(h)} Z", "url(#wood)", EDGE, 2.5))
        o.append(path(f"M{w - 4} 14 L{w - 10} 18 V{f(h - 18)} L{w - 4} {f(h - 14)}", stroke="#BFE3EC", sw=2, op=0.7))
    return "".join(o)


def dial_window(w, h):
    """A symbol dial of the shelf locks: an ivory face in a brass bezel."""
    return (rect(2, 4, w - 4, h - 4, "#000000", rx=16, op=0.3) + rect(2, 2, w - 4, h - 6, "url(#brassV)", BRASS_DARK, 3, rx=16) +
            rect(10, 10, w - 20, h - 22, "url(#wheel)", "#5A4020", 2, rx=10))


def shelf_lock_view(no, symbols, plate):
    b = [rect(0, 0, W, H, "url(#wood)")]
    b.append(rect(24, 24, 492, 492, "#3A2616", EDGE, 4))
    b.append(rect(24, 24, 492, 492, "url(#glass)"))
    b.append(rect(24, 300, 492, 18, "#6B4429", EDGE, 2))
    b.append(book_spines(40, 300, 500, 120, no, lean=False))
    b.append(rect(24, 24, 492, 492, "url(#glass)"))
    b.append(path("M60 150 L170 40 M60 230 L250 40", stroke="#FFFFFF", sw=6, op=0.18))
    b.append(rect(30, 176, 480, 176, plate, BRASS_DARK, 4, rx=16))
    b.append(rect(40, 186, 460, 156, "none", "#FFF2C4", 2, rx=10, op=0.5))
    for cx, cy in ((44, 190), (496, 190), (44, 338), (496, 338)):
        b.append(circle(cx, cy, 6, BRASS_DARK))
    put(f"view{no:03d}.svg", W, H, "".join(b))
    dw, dh = 100, 124
    face = put(sub(no, "Dial"), dw, dh, dial_window(dw, dh))
    syms = [put(sub(no, f"Symbol_{k}"), dw, dh, symbol(k, dw / 2, dh / 2 - 3, 34, line="#3C2414", sw=3.5)) for k in symbols]
    layout(no, hotspots={f"Hotspot{i}": {"rect": [52 + i * 112, 202, dw, dh], "sprite": face, "symbols": syms} for i in range(4)})


def view021():
    b = [wallpaper(), rect(0, 430, W, 110, "url(#wood)"), rect(0, 420, W, 18, "url(#woodDark)", EDGE, 3)]
    b.append(book_stand(270, 432, 2.4))
    put("view021.svg", W, H, "".join(b))
    bk = put(sub(21, "Book"), 380, 220, open_book(380, 220, BOOK_SYMBOLS))
    layout(21, hotspots={"Hotspot": {"rect": [90, 150, 360, 290]}},
           objects={"Book": {"rect": [80, 146, 380, 220], "sprite": bk}})


POT_22 = (392, 420)   # centre and base of the pot in view 22


def view022():
    b = [wallpaper(), rect(0, 430, W, 110, "url(#wood)"), rect(0, 420, W, 18, "url(#woodDark)", EDGE, 3)]
    b.append(book_spines(486, 424, 540, 150, 2, lean=False))
    b.append(shadow(34, 424, 26, 5))
    b.append(ellipse(34, 418, 22, 6, "url(#brass)", BRASS_DARK, 2))
    b.append(rect(28, 330, 12, 88, "#F3EBD9", "#8A7350", 2, rx=3))
    b.append(path("M34 330 V318", stroke=INK, sw=2))
    b.append(book_stand(150, 432, 1.3))
    b.append(pot(POT_22[0], POT_22[1], 1.7))
    put("view022.svg", W, H, "".join(b))
    bk = put(sub(22, "Book"), 200, 116, open_book(200, 116, BOOK_SYMBOLS))
    cx, base = POT_22
    s = 1.7
    pw, ph = 140, 170
    px, py = cx - pw / 2, base - 62 * s - 110
    lid = [ellipse(pw / 2, 64, 58, 56, "url(#ceramic)", "#16303F", 5)]
    lid.append(ellipse(pw / 2, 64, 44, 42, "#24475E", op=0.6))
    lid.append(circle(pw / 2, 64, 9, "url(#brass)", BRASS_DARK, 2.5))
    lid.append(rect(pw / 2 - 10, 112, 20, 14, "url(#brass)", BRASS_DARK, 2, rx=3))
    lid.append(ellipse(pw / 2, 110 + 0, 53, 11, "#0E1A22", "#16303F", 3))
    potopen = put(sub(22, "Pot"), pw, ph - 40, "".join(lid))
    layout(22, hotspots={"Hotspot0": {"rect": [60, 190, 190, 250]}, "Hotspot1": {"rect": [300, 190, 184, 240]}},
           objects={"Book": {"rect": [50, 222, 200, 116], "sprite": bk},
                    "Pot": {"rect": [px, py, pw, ph - 40], "sprite": potopen},
                    "Pot/Card": {"rect": [cx - 24, py + 44, 48, 56], "sprite": f"{ART}/{sub(11, 'Card')}"}})



# ---------------------------------------------------------------------------------------------
# The west wall (23): the tall cupboard (29), the still life (32) over the two-drawer chest with
# its lamp (31), and the desk corner (10).

CUPBOARD = (40, 60, 118, 366)
STILL_LIFE = (182, 70, 130, 104)
SMALL_CHEST = (180, 330, 132, 96)


def table_lamp(cx, base, s=1.0):
    o = [shadow(cx, base, 34 * s, 6 * s)]
    o.append(ellipse(cx, base - 5 * s, 26 * s, 7 * s, "url(#brass)", BRASS_DARK, 2 * s))
    o.append(path(f"M{f(cx - 10 * s)} {f(base - 8 * s)} Q{f(cx - 26 * s)} {f(base - 40 * s)} {f(cx)} {f(base - 60 * s)} "
                  f"Q{f(cx + 26 * s)} {f(base - 40 * s)} {f(cx + 10 * s)} {f(base - 8 * s)} Z", "url(#ceramic)", "#16303F", 2.5 * s))
    o.append(path(f"M{f(cx - 44 * s)} {f(base - 64 * s)} L{f(cx - 26 * s)} {f(base - 124 * s)} H{f(cx + 26 * s)} L{f(cx + 44 * s)} {f(base - 64 * s)} Z",
                  "url(#paper)", "#8A7350", 2.5 * s))
    o.append(path(f"M{f(cx - 40 * s)} {f(base - 72 * s)} H{f(cx + 40 * s)}", stroke="#C9A46C", sw=3 * s))
    return "".join(o)


def view023():
    b = [room_wall()]
    # The tall cupboard.
    x, y, w, h = CUPBOARD
    b.append(shadow(x + w / 2, y + h, w * 0.6, 8))
    b.append(rect(x, y, w, h, "url(#wood)", EDGE, 4, rx=3))
    b.append(path(f"M{x - 8} {y + 2} H{x + w + 8} L{x + w} {y - 14} H{x} Z", "url(#woodDark)", EDGE, 3))
    b.append(rect(x + 12, y + 14, w - 24, h - 60, "url(#woodH)", EDGE, 2.5, rx=3))
    b.append(rect(x + 24, y + 28, w - 48, h * 0.36, "none", EDGE, 2, rx=3, op=0.5))
    b.append(rect(x + 24, y + 40 + h * 0.36, w - 48, h * 0.36, "none", EDGE, 2, rx=3, op=0.5))
    b.append(knob(x + w - 26, y + h * 0.5, 7))
    b.append(rect(x + 4, y + h - 40, w - 8, 32, "url(#woodDark)", EDGE, 2))
    # The still life over the small chest.
    fr, (ix, iy, iw, ih) = frame(*STILL_LIFE, 10)
    b.append(fr)
    b.append(rect(ix, iy, iw, ih, "#3A3F4A"))
    b.append(rect(ix, iy + ih * 0.62, iw, ih * 0.38, "#6B4A2E"))
    for k, col in enumerate(("#5B8A4A", "#7A5A3A", "#D26A8A")):
        px = ix + iw * (0.2 + k * 0.3)
        b.append(ellipse(px, iy + ih * 0.64, iw * 0.13, ih * 0.1, "#F4EFE4", "#8A8A80", 1.5))
        b.append(circle(px, iy + ih * 0.64, 3, col))
    b.append(path(f"M{f(ix + iw * 0.4)} {f(iy + ih * 0.4)} Q{f(ix + iw * 0.5)} {f(iy + ih * 0.1)} {f(ix + iw * 0.6)} {f(iy + ih * 0.4)} Z", "#5B8A4A"))
    x, y, w, h = SMALL_CHEST
    b.append(shadow(x + w / 2, y + h, w * 0.6, 7))
    b.append(rect(x, y, w, h, "url(#wood)", EDGE, 3, rx=3))
    b.append(rect(x - 6, y - 8, w + 12, 12, "url(#woodDark)", EDGE, 2.5, rx=3))
    b.append(drawer_front(x + 8, y + 12, w / 2 - 12, h - 30, handle=False))
    b.append(drawer_front(x + w / 2 + 4, y + 12, w / 2 - 12, h - 30, handle=False))
    b.append(knob(x + w / 4, y + 40, 4))
    for i in range(6):
        b.append(circle(x + w / 2 + 12 + i * 8.5, y + 40, 3, "#F4EBD6", "#5A4020", 1))
    b.append(table_lamp(x + w / 2, y - 4, 0.7))
    # The desk corner.
    b.append(group(chest(), 470, 430 - 484 * 0.15, 0.15))
    b.append(group(desk(), 312, 430 - 504 * 0.34, 0.34))
    put("view023.svg", W, H, "".join(b))
    layout(23, hotspots={
        "Hotspot0": {"rect": grow(STILL_LIFE, 6)},
        "Hotspot1": {"rect": [316, 220, 174, 210]},
        "Hotspot2": {"rect": [176, 236, 140, 192]},
        "Hotspot3": {"rect": [50, 46, CUPBOARD[2] - 2, CUPBOARD[3] + 14]},
    })


# ---------------------------------------------------------------------------------------------
# The computer (67): no keyboard, then the password screen, then the bath panel's order.

SCREEN = (58, 52, 424, 306)
PANEL_PRESSES = (2, 1, 1, 2, 1)   # the bath panel before the clear: right, middle, middle, right, middle


def panel_diagram(cx, cy, lit, s=1.0):
    """The bath panel in small: three buttons, one lit."""
    o = [rect(cx - 34 * s, cy - 14 * s, 68 * s, 28 * s, "#1C2E3A", "#8FB8CC", 2 * s, rx=6 * s)]
    for b in range(3):
        bx = cx + (b - 1) * 21 * s
        if b == lit:
            o.append(circle(bx, cy, 11 * s, "#FFE28A", op=0.4))
            o.append(circle(bx, cy, 7.5 * s, "#FFD54A", "#FFF3C4", 1.5 * s))
        else:
            o.append(circle(bx, cy, 7.5 * s, "#3E5666", "#8FB8CC", 1.5 * s))
    return "".join(o)


def view067():
    b = [wallpaper(), rect(0, 470, W, 70, "url(#wood)"), rect(0, 462, W, 14, "url(#woodDark)", EDGE, 2)]
    b.append(rect(238, 392, 64, 52, "url(#plastic)", "#12161C", 3))
    b.append(path("M170 470 Q270 430 370 470 Z", "url(#plastic)", "#12161C", 3))
    b.append(rect(30, 26, 480, 362, "url(#plastic)", "#12161C", 4, rx=16))
    b.append(rect(40, 34, 460, 8, "#FFFFFF", rx=4, op=0.08))
    b.append(rect(*SCREEN, "url(#screen)", "#0A0E12", 3, rx=4))
    b.append(circle(486, 374, 4, "#7FE08A"))
    b.append(path("M80 120 L160 60", stroke="#FFFFFF", sw=8, op=0.06))
    put("view067.svg", W, H, "".join(b))
    sx, sy, sw_, sh = SCREEN
    # First: no keyboard. A keyboard outline, crossed out, and a blinking cursor.
    first = [rect(0, 0, sw_, sh, "url(#screenOn)", rx=4)]
    kx, ky = sw_ / 2 - 110, sh / 2 - 60
    first.append(rect(kx, ky, 220, 90, "none", "#BFE3F4", 5, rx=10))
    for r in range(3):
        for c in range(8 - (r == 2) * 2):
            first.append(rect(kx + 16 + c * 24 + r * 8, ky + 14 + r * 22, 18, 14, "#BFE3F4", rx=2, op=0.8))
    first.append(path(f"M{f(kx + 180)} {f(ky - 10)} L{f(kx + 250)} {f(ky + 60)} M{f(kx + 250)} {f(ky - 10)} L{f(kx + 180)} {f(ky + 60)}",
                      stroke="#FF6A5A", sw=10))
    first.append(path(f"M{f(kx + 110)} {f(ky + 90)} V{f(ky + 130)} Q{f(kx + 110)} {f(ky + 150)} {f(kx + 140)} {f(ky + 150)} H{f(kx + 200)}",
                      stroke="#BFE3F4", sw=5))
    first.append(rect(kx + 206, ky + 140, 26, 20, "none", "#BFE3F4", 4, rx=3))
    first.append(rect(30, sh - 44, 16, 26, "#BFE3F4"))
    first_s = put(sub(67, "First"), sw_, sh, "".join(first))
    # Second: the password, four letters; the numbers under the boxes are their places.
    second = [rect(0, 0, sw_, sh, "url(#screenOn)", rx=4)]
    lx = sw_ / 2
    second.append(rect(lx - 20, 30, 40, 34, "#E8F4FF", rx=5))
    second.append(path(f"M{f(lx - 12)} 32 V22 Q{f(lx - 12)} 8 {f(lx)} 8 Q{f(lx + 12)} 8 {f(lx + 12)} 22 V32", stroke="#E8F4FF", sw=5))
    second.append(circle(lx, 45, 4, "#173E56"))
    boxes = []
    for i in range(4):
        bx = 44 + i * 90
        second.append(rect(bx, 96, 76, 104, "#0E2A3A", "#8FC8E4", 3, rx=8))
        second.append(number_centered(str(i + 1), bx + 38, 226, 22, "#8FC8E4", 2.5))
        boxes.append([sx + bx - 2, sy + 94, 80, 108])
    second.append(rect(60, 262, sw_ - 120, 10, "#8FC8E4", rx=5, op=0.3))
    second_s = put(sub(67, "Second"), sw_, sh, "".join(second))
    # Third: unlocked. The bath panel's five presses in order, the lit button of each.
    third = [rect(0, 0, sw_, sh, "url(#screenOk)", rx=4)]
    third.append(circle(sw_ / 2, 56, 30, "#E8FFF0", op=0.15))
    third.append(path(f"M{f(sw_ / 2 - 16)} 56 L{f(sw_ / 2 - 4)} 70 L{f(sw_ / 2 + 18)} 42", stroke="#E8FFF0", sw=8))
    # A tub, so the player knows whose buttons these are.
    tx = sw_ / 2
    third.append(path(f"M{f(tx - 70)} 112 H{f(tx + 70)} Q{f(tx + 66)} 150 {f(tx + 40)} 152 H{f(tx - 40)} Q{f(tx - 66)} 150 {f(tx - 70)} 112 Z",
                      "#E8FFF0", op=0.85))
    third.append(path(f"M{f(tx - 50)} 152 L{f(tx - 56)} 162 M{f(tx + 50)} 152 L{f(tx + 56)} 162 M{f(tx + 58)} 112 V92 H{f(tx + 44)}",
                      stroke="#E8FFF0", sw=5, op=0.85))
    for k, lit in enumerate(PANEL_PRESSES):
        cx = 50 + k * 81
        third.append(number_centered(str(k + 1), cx, 196, 18, "#E8FFF0", 2.5))
        third.append(panel_diagram(cx, 236, lit, 1.0))
        if k < 4:
            third.append(path(f"M{f(cx + 38)} 236 L{f(cx + 44)} 236", stroke="#E8FFF0", sw=3, op=0.6))
    third_s = put(sub(67, "Third"), sw_, sh, "".join(third))
    flash = put(sub(67, "Flash"), sw_, sh, rect(0, 0, sw_, sh, "#F4FFF8", rx=4))
    layout(67, hotspots={f"Hotspot{i}": {"rect": boxes[i], "label": {"size": 64, "color": "#E8F4FF"}} for i in range(4)},
           objects={"First": {"rect": list(SCREEN), "sprite": first_s}, "Second": {"rect": list(SCREEN), "sprite": second_s},
                    "Third": {"rect": list(SCREEN), "sprite": third_s}, "Flash": {"rect": list(SCREEN), "sprite": flash}})


# ---------------------------------------------------------------------------------------------
# Writing the pictures and the layout.

SPOT_KEYS = ("rect", "sprite", "symbols", "label", "order", "rotation")
OBJECT_KEYS = ("rect", "sprite", "color", "rotation", "text")


def find(entries, path):
    head, _, rest = path.partition("/")
    for e in entries:
        if e["name"] == head:
            return e if not rest else find(e.get("children", []), rest)
    return None


def drop(entries, names):
    entries[:] = [e for e in entries if e["name"] not in names]
    for e in entries:
        if "children" in e:
            drop(e["children"], names)
            if not e["children"]:
                del e["children"]


def apply(view, plan, decor_names):
    where = f"view {view['view']}"
    view.pop("art", None)
    spots = {s["name"]: s for s in view.get("hotspots", [])}
    for name, values in plan["hotspots"].items():
        if name not in spots:
            raise SystemExit(f"{where}: no hotspot {name}")
        for k in SPOT_KEYS:
            spots[name].pop(k, None)
        spots[name].update(values)
    missing = [n for n in spots if n not in plan["hotspots"]]
    if missing:
        raise SystemExit(f"{where}: no rectangle for {', '.join(missing)}")
    objects = view.setdefault("objects", [])
    drop(objects, decor_names)
    for p, values in plan["objects"].items():
        e = find(objects, p)
        if e is None:
            raise SystemExit(f"{where}: no object {p}")
        for k in OBJECT_KEYS:
            e.pop(k, None)
        e.update(values)
    for d in plan["decor"]:
        entry = dict(d["entry"])
        parent = find(objects, d["parent"]) if d.get("parent") else None
        siblings = parent.setdefault("children", []) if parent is not None else objects
        if d.get("at") == "back":
            siblings.insert(0, entry)
        else:
            siblings.append(entry)
    if not objects:
        del view["objects"]
    for t in plan["anim"] or []:
        clip = view["anim"]["clips"][t["clip"]]
        clip["tracks"] = [k for k in clip["tracks"] if (k["path"], k["property"]) != (t["path"], t["property"])]
        clip["tracks"].append({"path": t["path"], "property": t["property"], "keys": t["keys"]})


# The game screen's buttons that lie over the view picture, in its coordinates: a hotspot under
# one of them could not be tapped.
BACK_BUTTON = (195, 492, 150, 46)
LEFT_BUTTON = (4, 210, 44, 120)
RIGHT_BUTTON = (492, 210, 44, 120)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def check_taps(house):
    """Everything a finger taps is at least 60 x 60 and clear of the navigation buttons."""
    views = {v["view"]: v for v in house["views"]}
    for no, plan in LAYOUT.items():
        v = views[no]
        buttons = [b for b, n in ((BACK_BUTTON, v["back"]), (LEFT_BUTTON, v["left"]), (RIGHT_BUTTON, v["right"])) if n > 0]
        for name, values in plan["hotspots"].items():
            r = values["rect"]
            if r[2] < 60 or r[3] < 60:
                raise SystemExit(f"view {no}: {name} is {r[2]} x {r[3]}, under 60 x 60")
            if any(overlaps(r, b) for b in buttons):
                raise SystemExit(f"view {no}: {name} {r} lies under a navigation button")


DIAL_SYMBOLS_68 = ("moon", "star", "sun", "heart")   # the storeroom's right lock (view 68)


def check_clues(house):
    """Each clue drawn here still spells its lock's solution in the map."""
    sol = {v["view"]: v.get("values", {}) for v in house["views"]}
    counts = {"lighthouse": LIGHTHOUSES, "boat": len(BOATS), "gull": len(GULLS), "fish": len(FISH)}
    marks = {dots: DIAL_SYMBOLS_68.index(kind) for dots, kind in MARKS_13}
    clues = [
        (16, list(TILE_CLUE), sol[16]["solution"]),
        (19, [SHELF_SYMBOLS_19.index(k) for k in BOOK_SYMBOLS], sol[19]["solution"]),
        (20, [SHELF_SYMBOLS_20.index(k) for k in BALLOON_PRINT], sol[20]["solution"]),
        (25, sorted(CIRCLED_DAYS), sol[25]["solution"]),
        (61, list(reversed(PANEL_PRESSES)), sol[61]["solution"]),   # the lock keeps the newest press first
        (65, [int(d) for _, _, d in MAP_STOPS], sol[65]["solution"]),
        (66, [counts[k] for k in WHEEL_ICONS], sol[66]["solution"]),
        (68, [marks[d] for d in sorted(marks)], sol[68]["solution"][:len(marks)]),
    ]
    bad = [f"view {no}'s clue says {drawn}, its lock wants {want}" for no, drawn, want in clues if drawn != want]
    if bad:
        raise SystemExit("\n".join(bad))


def main(argv):
    check_only = argv == ["--check"]
    for fn in DRAW:
        fn()
    house_path = os.path.join(ROOT, "assets/game/house.json")
    house = json.load(open(house_path))
    check_taps(house)
    check_clues(house)
    decor_names = {d["entry"]["name"] for plan in LAYOUT.values() for d in plan["decor"]}
    for view in house["views"]:
        if view["view"] in LAYOUT:
            apply(view, LAYOUT[view["view"]], decor_names)
    outputs = {os.path.join(ROOT, "assets", ART, name): text for name, text in FILES.items()}
    outputs[house_path] = compactjson.dumps(house)
    # State-object pictures of these views that nothing draws any more.
    leftovers = []
    for no in LAYOUT:
        d = os.path.join(ROOT, "assets", ART, f"view{no:03d}")
        if os.path.isdir(d):
            leftovers += [os.path.join(d, n) for n in os.listdir(d) if os.path.join(d, n) not in outputs]
    if check_only:
        stale = [os.path.relpath(p, ROOT) for p, text in outputs.items()
                 if not os.path.exists(p) or open(p).read() != text]
        stale += [os.path.relpath(p, ROOT) + " (drawn by nothing)" for p in leftovers]
        if stale:
            print("out of date (run tools/study_art.py):\n  " + "\n  ".join(stale))
            return 1
        print(f"study art up to date: {len(FILES)} pictures, {len(LAYOUT)} views; clues match their locks")
        return 0
    for p, text in outputs.items():
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as fh:
            fh.write(text)
    for p in leftovers:
        os.remove(p)
    print(f"{len(FILES)} pictures, {len(LAYOUT)} views laid out")
    return 0


DRAW = [view001, view002, view003, view004, view005, view006,
        lambda: small_picture_view(7, lighthouse_picture), lambda: small_picture_view(8, boats_picture),
        lambda: small_picture_view(9, fishbowl_picture), view010, view011, view012, view013, view014, view015,
        view016, view017, view018, lambda: shelf_lock_view(19, SHELF_SYMBOLS_19, "url(#brass)"),
        lambda: shelf_lock_view(20, SHELF_SYMBOLS_20, "url(#steel)"), view021, view022, view023, view065, view066, view067]

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
