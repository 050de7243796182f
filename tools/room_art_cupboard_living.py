#!/usr/bin/env python3
"""Draws the study's cupboard, small drawers and still life (views 24-32) and the living room
(views 33-42, 59, 60, 70), and lays them out in the house map.

One place holds each view's geometry: the same numbers draw the picture and set the rectangles of
its hotspots and state objects, so a hotspot always sits on what it stands for. Writes
  assets/art/rooms/viewNNN.svg        the background of each view (closed states drawn in)
  assets/art/rooms/viewNNN/*.svg      its state objects and dial symbols
  assets/game/house.json              the layout fields of these views only (art, rects, sprites,
                                      symbols, labels, texts); the logic fields are left as they are
Then run tools/make_game_scene.py. Run from anywhere: python3 tools/room_art_cupboard_living.py [VIEW ...]
With --check it writes nothing and fails, naming the file, when the committed pictures or map differ.

The game's SVG rasteriser draws no text, clip paths, masks or filters: letters come from text
objects in the map, shadows are translucent shapes, and a symbol drawn past the edge of its canvas
is simply cut off there (the dial wheels use that for the neighbouring digits).
"""
import json
import math
import os
import sys

import compactjson

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOMS = "art/rooms"
ITEMS = "art/items"
HOUSE = os.path.join(ROOT, "assets/game/house.json")
VIEWS = list(range(24, 43)) + [59, 60, 70]

# Room palettes: wall, wall shade, floor, furniture, outline, accent.
STUDY = dict(wall="#C9A97A", shade="#B08E60", floor="#6B4A2E", furn="#8A5A36", edge="#4E3220", accent="#E8C872")
LIVING = dict(wall="#9FC3B5", shade="#84AC9D", floor="#5C4636", furn="#6F8F84", edge="#33504A", accent="#F2D28B")
INK = "#2A1C10"        # outlines of wooden things
BRASS = ("#F4D992", "#C99A4A", "#7A5523")
# The four colours of the dish box's dials, left to right (the note 24 and the calendar 12 use them).
DIAL_COLOURS = ["#3A6FC4", "#C8423A", "#E3B93A", "#4A9A50"]
GLOW = "#EAFFB8"       # the luminous paint of the marks that show with the house lights on


# ---------------------------------------------------------------------------------------------
# SVG building blocks

def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(fill=None, stroke=None, sw=None, op=None, extra=""):
    a = f' fill="{fill}"' if fill else ' fill="none"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw if sw is not None else 3)}" stroke-linejoin="round" stroke-linecap="round"'
    if op is not None:
        a += f' opacity="{f(op)}"'
    return a + (" " + extra if extra else "")


def rect(x, y, w, h, fill=None, stroke=None, sw=None, rx=0, op=None, extra=""):
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r}{attrs(fill, stroke, sw, op, extra)}/>'


def circle(cx, cy, r, fill=None, stroke=None, sw=None, op=None, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{attrs(fill, stroke, sw, op, extra)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, op=None, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"{attrs(fill, stroke, sw, op, extra)}/>'


def path(d, fill=None, stroke=None, sw=None, op=None, extra=""):
    return f'<path d="{d}"{attrs(fill, stroke, sw, op, extra)}/>'


def poly(points, fill=None, stroke=None, sw=None, op=None):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}"{attrs(fill, stroke, sw, op)}/>'


def group(body, transform=None, op=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{f(op)}"' if op is not None else ""
    return f"<g{t}{o}>{''.join(body) if isinstance(body, list) else body}</g>"


# Gradient geometry in percentages: the rasteriser reads a bare "1" as one pixel, not as the
# whole box.
def pct(v):
    return f"{f(v * 100.0)}%"


def lin(id, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id}" x1="0%" y1="0%" x2="{pct(x2)}" y2="{pct(y2)}">{s}</linearGradient>'


def rad(id, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    return f'<radialGradient id="{id}" cx="{pct(cx)}" cy="{pct(cy)}" r="{pct(r)}">{s}</radialGradient>'


def svg(w, h, body, defs=()):
    d = f"<defs>{''.join(defs)}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{d}{''.join(body) if isinstance(body, list) else body}\n</svg>\n")


def mix(a, b, t):
    """Colour a blended towards b by t (0..1)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def dark(c, t=0.35):
    return mix(c, "#000000", t)


def light(c, t=0.35):
    return mix(c, "#FFFFFF", t)


BRASS_DEFS = [lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])], 1, 1),
              rad("soft", [(0, "#000000", 0.45), (1, "#000000", 0)])]


def shadow(cx, cy, rx, ry, op=1.0):
    """A soft contact shadow (needs BRASS_DEFS for the gradient)."""
    return ellipse(cx, cy, rx, ry, "url(#soft)", op=op)


def shade_bands(x, y, w, h, rx=0):
    """The style's soft shading: a light band along the top, a dark one along the bottom and right."""
    return (rect(x + 4, y + 4, w - 8, min(14, h / 5), "#FFFFFF", rx=rx, op=0.16)
            + rect(x, y + h * 0.78, w, h * 0.22, "#000000", rx=rx, op=0.12)
            + rect(x + w * 0.9, y, w * 0.1, h, "#000000", rx=rx, op=0.08))


def knob(cx, cy, r=9):
    return (circle(cx, cy + 2, r, "#000000", op=0.25) + circle(cx, cy, r, "url(#brass)", INK, 2)
            + circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, "#FFFFFF", op=0.5))


def grain(x, y, w, h, color, n=5, op=0.18, seed=0):
    """Wood grain: gentle wavy lines across a board."""
    out = []
    for i in range(n):
        yy = y + h * (i + 0.5) / n
        amp = 2 + (i * 7 + seed) % 4
        d = f"M{f(x + 6)} {f(yy)} C{f(x + w * 0.3)} {f(yy - amp)} {f(x + w * 0.6)} {f(yy + amp)} {f(x + w - 6)} {f(yy)}"
        out.append(path(d, None, color, 1.6, op))
    return "".join(out)


def inset_panel(x, y, w, h, base):
    """A raised panel of a door: a darker frame line and a light edge."""
    return (rect(x, y, w, h, dark(base, 0.08), dark(base, 0.45), 2.5, 4)
            + path(f"M{f(x + 3)} {f(y + h - 3)} V{f(y + 3)} H{f(x + w - 3)}", None, light(base, 0.4), 2, 0.6))


def wall_bg(pal, floor_y=440, cornice=True):
    """A wall seen straight on: gradient wall, cornice, skirting, floor boards."""
    out = [rect(0, 0, 540, 540, "url(#wall)")]
    if cornice:
        out += [rect(0, 0, 540, 26, light(pal["wall"], 0.25)), rect(0, 26, 540, 6, dark(pal["wall"], 0.25)),
                rect(0, 32, 540, 3, "#000000", op=0.08)]
    out += [rect(0, floor_y, 540, 540 - floor_y, "url(#floor)"),
            rect(0, floor_y - 16, 540, 16, light(pal["wall"], 0.3), pal["edge"], 2),
            rect(0, floor_y - 1, 540, 3, "#000000", op=0.25)]
    for i, x in enumerate(range(-40, 560, 96)):
        out.append(path(f"M{x + (i % 2) * 20} {floor_y + 2} L{x - 30 + (i % 2) * 20} 540", None, dark(pal["floor"], 0.35), 2, 0.6))
    out += [path(f"M0 {floor_y + 40} H540", None, dark(pal["floor"], 0.3), 1.5, 0.4),
            path(f"M0 {floor_y + 75} H540", None, dark(pal["floor"], 0.3), 1.5, 0.35)]
    return out


def wall_defs(pal):
    return BRASS_DEFS + [lin("wall", [(0, light(pal["wall"], 0.08)), (1, pal["shade"])]),
                         lin("floor", [(0, dark(pal["floor"], 0.15)), (1, light(pal["floor"], 0.12))])]


def pin(cx, cy, color="#B0413E"):
    return (circle(cx + 2, cy + 3, 9, "#000000", op=0.25) + circle(cx, cy, 9, color, "#3A1A14", 2)
            + circle(cx - 3, cy - 3, 3, "#FFFFFF", op=0.6))


# ---------------------------------------------------------------------------------------------
# Symbols shared by locks and clues (drawn in a 100 x 100 box)

def leaf(color="#5E9A3A"):
    return (path("M18 82 C18 40 46 14 86 14 C86 56 60 82 18 82 Z", color, dark(color, 0.45), 5)
            + path("M22 78 C40 60 58 42 78 22", None, dark(color, 0.45), 4)
            + path("M44 56 L40 36 M56 44 L66 40 M34 66 L54 68", None, dark(color, 0.45), 3)
            + path("M30 62 C34 44 46 30 64 24", None, "#FFFFFF", 3, 0.35))


def fish(color="#3E7FB8"):
    return (path("M12 50 C30 24 64 22 80 44 L94 28 L94 72 L80 56 C64 78 30 76 12 50 Z", color, dark(color, 0.45), 5)
            + circle(30, 46, 5, "#FFFFFF", dark(color, 0.6), 2) + circle(31, 46, 2.2, "#1A1A1A")
            + path("M46 36 C52 44 52 56 46 64 M58 38 C63 45 63 55 58 62", None, dark(color, 0.45), 3)
            + path("M24 38 C34 30 48 28 60 32", None, "#FFFFFF", 3, 0.35))


def bird(color="#B0563A"):
    return (path("M16 66 C16 44 34 34 52 38 C56 24 70 18 82 24 L94 28 L82 34 C86 56 70 76 44 78 L28 90 L30 76 C22 74 16 70 16 66 Z",
                 color, dark(color, 0.45), 5)
            + path("M30 58 C42 50 58 50 66 60 C56 64 42 66 30 58 Z", light(color, 0.3), dark(color, 0.45), 3)
            + circle(76, 30, 3.5, "#1A1A1A") + path("M94 28 L100 30 L94 32", "#E8B040", dark("#E8B040", 0.5), 2))


def flower(color="#D25A8C"):
    petals = "".join(ellipse(50, 26, 13, 20, color, dark(color, 0.45), 4, extra=f'transform="rotate({a} 50 50)"')
                     for a in range(0, 360, 60))
    return (path("M50 60 C50 76 46 88 40 96", None, "#4E8A36", 5) + petals
            + circle(50, 50, 13, "#F2C53A", dark("#F2C53A", 0.45), 4) + circle(46, 46, 4, "#FFFFFF", op=0.5))


def moon(color=GLOW):
    return path("M62 12 C38 16 22 36 24 58 C26 80 46 94 68 90 C50 84 40 68 42 50 C44 32 54 18 62 12 Z", color)


def star(color=GLOW):
    pts = []
    for i in range(10):
        r = 44 if i % 2 == 0 else 18
        a = math.radians(-90 + i * 36)
        pts.append((50 + r * math.cos(a), 52 + r * math.sin(a)))
    return poly(pts, color)


def at(body, x, y, size):
    """A 100 x 100 symbol drawn into the box (x, y, size)."""
    return group(body, f"translate({f(x)} {f(y)}) scale({f(size / 100)})")


# Digits as strokes in a 10 x 16 box (the rasteriser draws no text).
DIGITS = {
    "0": "M5 1 C1.6 1 1 4.5 1 8 C1 11.5 1.6 15 5 15 C8.4 15 9 11.5 9 8 C9 4.5 8.4 1 5 1 Z",
    "1": "M2.8 4 L6 1 V15 M2.8 15 H9",
    "2": "M1.4 4.6 C1.4 2.2 3 1 5 1 C7.4 1 8.8 2.4 8.8 4.6 C8.8 8 4.4 11 1.2 15 H9",
    "3": "M1.4 3 C2.4 1.6 3.6 1 5 1 C7.4 1 8.7 2.4 8.7 4.3 C8.7 6.3 7 7.6 4.4 7.6 C7.3 7.6 9 9.2 9 11.4 "
         "C9 13.6 7.3 15 5 15 C3.2 15 2 14.3 1.1 12.8",
    "4": "M7 15 V1 L1 10.8 H9.6",
    "5": "M8.6 1 H2.4 L1.7 7.2 C2.6 6.5 3.8 6.2 5 6.2 C7.5 6.2 9 8 9 10.6 C9 13.2 7.3 15 4.8 15 C3.2 15 2 14.3 1.1 13",
    "6": "M8.2 2.2 C7.4 1.4 6.4 1 5.3 1 C2.6 1 1 3.6 1 8.5 C1 12.8 2.6 15 5 15 C7.4 15 9 13.3 9 10.7 "
         "C9 8.2 7.4 6.6 5.1 6.6 C3.3 6.6 1.8 7.6 1.1 9.2",
    "7": "M1 1 H9 C6.5 4.5 4.8 9 4.3 15",
    "8": "M5 7.6 C2.8 7.6 1.6 6.3 1.6 4.3 C1.6 2.3 3 1 5 1 C7 1 8.4 2.3 8.4 4.3 C8.4 6.3 7.2 7.6 5 7.6 "
         "C2.6 7.6 1 9 1 11.3 C1 13.6 2.7 15 5 15 C7.3 15 9 13.6 9 11.3 C9 9 7.4 7.6 5 7.6 Z",
    "9": "M8.9 6.8 C8.2 8.4 6.7 9.4 4.9 9.4 C2.6 9.4 1 7.8 1 5.3 C1 2.7 2.6 1 5 1 C7.4 1 9 3.2 9 7.5 "
         "C9 12.4 7.4 15 4.8 15 C3.8 15 2.8 14.7 2 14",
}


def digit(ch, x, y, s, color, w):
    return (f'<path d="{DIGITS[ch]}" transform="translate({f(x)} {f(y)}) scale({f(s)})" fill="none" '
            f'stroke="{color}" stroke-width="{f(w / s)}" stroke-linecap="round" stroke-linejoin="round"/>')


# ---------------------------------------------------------------------------------------------
# Layout records: what goes into the house map

def R(x, y, w, h):
    return [round(x, 1), round(y, 1), round(w, 1), round(h, 1)]


def spot(rect_, **extra):
    return dict(rect=rect_, **extra)


def thing(name, rect_=None, sprite=None, children=(), **extra):
    o = {"name": name}
    if rect_ is not None:
        o["rect"] = rect_
    if sprite:
        o["sprite"] = sprite
    o.update(extra)
    if children:
        o["children"] = list(children)
    return o


def label(name, rect_, value, size, color, **extra):
    return thing(name, rect_, text={"value": value, "size": size, "color": color}, **extra)


class View:
    """One view's pictures and layout, collected while it is drawn."""

    def __init__(self, no):
        self.no = no
        self.files = {}
        self.hotspots = {}
        self.objects = []

    def sprite(self, name, w, h, body, defs=()):
        rel = f"{ROOMS}/view{self.no:03d}/{name}.svg"
        self.files[rel] = svg(w, h, body, defs)
        return rel

    def background(self, body, defs=()):
        self.files[f"{ROOMS}/view{self.no:03d}.svg"] = svg(540, 540, body, defs)


DRAW = {}


def draws(no):
    def wrap(fn):
        DRAW[no] = fn
        return fn
    return wrap


# ---------------------------------------------------------------------------------------------
# The study's cupboard (24-29)

CUP_WOOD = "#8A5A36"
CUP_INNER = "#5A3A22"


def note_paper(x, y, w, rot=-3):
    """The note pinned inside the cupboard door: a sketch of the dish box's lock with its four
    coloured dials, in order, and a tick under them."""
    s = w / 300
    body = [rect(6, 8, 300, 330, "#000000", op=0.18, rx=4),
            rect(0, 0, 300, 330, "#FBF6E6", "#B9AE94", 2),
            rect(0, 0, 300, 36, "#000000", op=0.05),
            # the sketch of the box front, hand-drawn in blue ink
            path("M40 92 L262 88 L266 222 L38 226 Z", None, "#2F3B5C", 3.5),
            path("M38 226 L30 246 M266 222 L274 242", None, "#2F3B5C", 3),
            path("M70 104 L232 102", None, "#2F3B5C", 2.5, 0.6)]
    for k, c in enumerate(DIAL_COLOURS):
        bx = 56 + k * 52
        body.append(rect(bx, 128, 40, 62, c, "#2F3B5C", 3, 3))
        body.append(rect(bx + 6, 134, 10, 50, "#FFFFFF", op=0.25))
    body += [path("M60 268 q 40 -18 80 0 t 80 0", None, "#2F3B5C", 3),
             path("M92 292 q 30 -12 60 0", None, "#2F3B5C", 3, 0.7)]
    return group(body, f"translate({f(x)} {f(y)}) rotate({rot}) scale({f(s)})")


@draws(24)
def view24(v):
    """Inside the cupboard door, close: the note with the dial colours in order."""
    defs = BRASS_DEFS + [lin("door", [(0, light(CUP_WOOD, 0.08)), (1, dark(CUP_WOOD, 0.12))], 1, 0)]
    body = [rect(0, 0, 540, 540, "url(#door)"),
            grain(0, 0, 540, 540, dark(CUP_WOOD, 0.4), 12, 0.16),
            rect(34, 34, 472, 472, None, dark(CUP_WOOD, 0.45), 4, 10),
            path("M38 502 V38 H502", None, light(CUP_WOOD, 0.3), 3, 0.5),
            rect(40, 40, 460, 460, "#000000", op=0.1, rx=8),
            note_paper(120, 92, 300, -4), pin(262, 104)]
    v.background(body, defs)


def cupboard_body(x, y, w, h):
    """The tall cupboard's carcass: top moulding, sides, plinth and feet."""
    return [shadow(x + w / 2, y + h + 8, w * 0.62, 18),
            rect(x + 14, y + h - 4, 26, 16, dark(CUP_WOOD, 0.3), INK, 3, 3),
            rect(x + w - 40, y + h - 4, 26, 16, dark(CUP_WOOD, 0.3), INK, 3, 3),
            rect(x, y + 10, w, h - 10, CUP_WOOD, INK, 4, 6),
            rect(x - 10, y - 6, w + 20, 24, light(CUP_WOOD, 0.12), INK, 4, 5),
            rect(x - 10, y + 14, w + 20, 4, "#000000", op=0.2),
            rect(x + 4, y + h - 30, w - 8, 26, dark(CUP_WOOD, 0.18), INK, 3, 3)]


def box_front(x, y, w, h, wood, top=34):
    """A wooden box seen from the front and a little above: the top face, then the front."""
    return [shadow(x + w / 2, y + h + 6, w * 0.58, 14, 0.8),
            poly([(x + 12, y), (x + w - 12, y), (x + w, y + top), (x, y + top)], light(wood, 0.18), INK, 3.5),
            path(f"M{f(x + 26)} {f(y + top * 0.45)} H{f(x + w - 26)}", None, dark(wood, 0.3), 2, 0.6),
            rect(x, y + top, w, h - top, wood, INK, 3.5, 4),
            grain(x, y + top, w, h - top, dark(wood, 0.4), 3, seed=3),
            shade_bands(x, y + top, w, h - top, 4)]


def open_box(x, y, w, h, wood, lid, top=34):
    """The same box with its lid raised: the inside of the lid behind, the dark well on top."""
    lid_h = h * 0.62
    return [poly([(x + 8, y + top - lid_h), (x + w - 8, y + top - lid_h), (x + w - 12, y + 2), (x + 12, y + 2)],
                 dark(lid, 0.1), INK, 3.5),
            rect(x + 22, y + top - lid_h + 14, w - 44, lid_h - 34, dark(lid, 0.28), dark(lid, 0.5), 2, 4),
            shadow(x + w / 2, y + h + 6, w * 0.58, 14, 0.8),
            poly([(x + 12, y), (x + w - 12, y), (x + w, y + top), (x, y + top)], "#2A1A10", INK, 3.5),
            poly([(x + 20, y + 6), (x + w - 20, y + 6), (x + w - 10, y + top - 4), (x + 10, y + top - 4)], "#3E2816"),
            rect(x, y + top, w, h - top, wood, INK, 3.5, 4),
            grain(x, y + top, w, h - top, dark(wood, 0.4), 3, seed=3),
            shade_bands(x, y + top, w, h - top, 4)]


def dish_lock_plate(cx, cy, s=1.0):
    """The dish box's lock plate: brass, four dial windows framed blue, red, yellow, green."""
    w, h = 220 * s, 86 * s
    x, y = cx - w / 2, cy - h / 2
    out = [rect(x, y, w, h, "url(#brass)", INK, 3, 8 * s)]
    for k, c in enumerate(DIAL_COLOURS):
        wx = x + 18 * s + k * 48 * s
        out += [rect(wx, y + 14 * s, 40 * s, 58 * s, c, INK, 2.5, 4 * s),
                rect(wx + 7 * s, y + 22 * s, 26 * s, 42 * s, "#F3EBD6", INK, 2, 2 * s)]
    return out


def map_lock_plate(cx, cy, s=1.0):
    """The map box's lock plate: iron, with the four symbol tiles in their first position."""
    w, h = 230 * s, 86 * s
    x, y = cx - w / 2, cy - h / 2
    out = [rect(x, y, w, h, "#5C6470", "#1E2228", 3, 8 * s),
           rect(x + 4 * s, y + 4 * s, w - 8 * s, 10 * s, "#FFFFFF", op=0.15, rx=4 * s)]
    syms = [leaf, fish, bird, flower]
    for k in range(4):
        tx = x + 16 * s + k * 52 * s
        out += [rect(tx, y + 16 * s, 44 * s, 54 * s, "#EFE6CF", "#1E2228", 2.5, 4 * s),
                at(syms[k](), tx + 4 * s, y + 23 * s, 36 * s)]
    return out


@draws(25)
def view25(v):
    """The dish box's lock: four number wheels in windows framed blue, red, yellow and green."""
    wood = "#7A4E2E"
    defs = BRASS_DEFS + [lin("front", [(0, light(wood, 0.06)), (1, dark(wood, 0.2))]),
                         lin("plate", [(0, BRASS[0]), (0.45, BRASS[1]), (1, dark(BRASS[1], 0.3))], 0, 1)]
    body = [rect(0, 0, 540, 540, "url(#front)"), grain(0, 0, 540, 540, dark(wood, 0.4), 10, 0.18),
            # the lid's edge across the top, the box's foot along the bottom
            rect(0, 0, 540, 64, light(wood, 0.1), INK, 4), rect(0, 60, 540, 8, "#000000", op=0.25),
            rect(0, 470, 540, 70, dark(wood, 0.15), INK, 4),
            shadow(270, 412, 250, 30, 0.7),
            rect(40, 120, 460, 300, "url(#plate)", INK, 5, 24),
            rect(56, 136, 428, 268, None, dark(BRASS[1], 0.35), 2.5, 16),
            circle(70, 150, 7, dark(BRASS[1], 0.3)), circle(470, 150, 7, dark(BRASS[1], 0.3)),
            circle(70, 390, 7, dark(BRASS[1], 0.3)), circle(470, 390, 7, dark(BRASS[1], 0.3))]
    for k, c in enumerate(DIAL_COLOURS):
        x = 74 + k * 102
        body += [rect(x - 14, 178, 108, 166, c, INK, 4, 12),
                 rect(x - 8, 184, 96, 12, "#FFFFFF", op=0.22, rx=6),
                 rect(x - 3, 189, 86, 144, "#1E140C", rx=4),
                 path(f"M{x + 40} 362 l-10 12 h20 z", dark(BRASS[1], 0.4))]
        v.hotspots[f"Hotspot{k}"] = spot(R(x, 192, 80, 138), symbols=[f"{ROOMS}/view025/Digit{d}.svg" for d in range(10)])
    v.background(body, defs)
    wheel_defs = [lin("wheel", [(0, "#6E6552"), (0.18, "#E9E0C8"), (0.5, "#FFFBEF"), (0.82, "#E9E0C8"), (1, "#6E6552")])]
    for d in range(10):
        up, down = str((d + 1) % 10), str((d + 9) % 10)
        w = [rect(0, 0, 80, 138, "url(#wheel)"),
             digit(str(d), 20, 33, 4.0, "#2A1C10", 7),
             digit(up, 25, -30, 3.0, "#2A1C10", 5), digit(down, 25, 120, 3.0, "#2A1C10", 5),
             rect(0, 0, 80, 22, "#000000", op=0.35), rect(0, 116, 80, 22, "#000000", op=0.35),
             rect(0, 0, 80, 138, None, "#000000", 3, op=0.5)]
        v.sprite(f"Digit{d}", 80, 138, w, wheel_defs)


def cupboard_interior(x, y, w, h):
    """The open cupboard's inside: the dark back and sides, two shelves."""
    out = [rect(x, y, w, h, CUP_INNER, INK, 3),
           rect(x, y, w, 18, "#000000", op=0.35), rect(x, y, 16, h, "#000000", op=0.3),
           rect(x + w - 16, y, 16, h, "#000000", op=0.2)]
    for sy in (y + h * 0.47, y + h - 18):
        out += [rect(x, sy, w, 16, light(CUP_WOOD, 0.1), INK, 3), rect(x, sy + 16, w, 10, "#000000", op=0.3)]
    return out


@draws(29)
def view29(v):
    """The tall cupboard: a single door hinged on the left; open, its inside shows the note."""
    pal = STUDY
    defs = wall_defs(pal)
    X, Y, W, H = 160, 48, 280, 436          # the carcass
    DX, DY, DW, DH = 172, 72, 256, 376      # the door (and the opening behind it)
    body = wall_bg(pal, 470) + cupboard_body(X, Y, W, H)
    body += [rect(DX, DY, DW, DH, CUP_WOOD, INK, 3.5, 4), grain(DX, DY, DW, DH, dark(CUP_WOOD, 0.4), 8),
             inset_panel(DX + 22, DY + 22, DW - 44, DH * 0.42, CUP_WOOD),
             inset_panel(DX + 22, DY + DH * 0.5, DW - 44, DH * 0.42, CUP_WOOD),
             shade_bands(DX, DY, DW, DH, 4), knob(DX + DW - 24, DY + DH / 2, 10),
             rect(DX - 4, DY + 40, 8, 30, "#3A3A3A", op=0.8, rx=2), rect(DX - 4, DY + DH - 70, 8, 30, "#3A3A3A", op=0.8, rx=2)]
    v.background(body, defs)

    # The open state: the inside of the carcass and the door swung out to the left.
    ox, oy, ow, oh = 40, 60, DX + DW - 40, DH + 24
    lx = lambda x: x - ox
    ly = lambda y: y - oy
    inner = cupboard_interior(lx(DX), ly(DY), DW, DH)
    # map box on the upper shelf, dish box on the lower one (as in 28 and 26)
    ub = (DX + 40, DY + 72, 176, 104)
    lb = (DX + 40, DY + 254, 176, 104)
    inner += box_front(lx(ub[0]), ly(ub[1]), ub[2], ub[3], "#6A5A48", 26)
    inner += map_lock_plate(lx(ub[0] + ub[2] / 2), ly(ub[1] + 26 + (ub[3] - 26) / 2), 0.62)
    inner += box_front(lx(lb[0]), ly(lb[1]), lb[2], lb[3], "#7A4E2E", 26)
    inner += dish_lock_plate(lx(lb[0] + lb[2] / 2), ly(lb[1] + 26 + (lb[3] - 26) / 2), 0.62)
    # the door's inside face, foreshortened, hinged at the carcass's left edge
    hx = lx(DX)
    door = [poly([(hx, ly(DY) - 4), (hx - 124, ly(DY) - 26), (hx - 124, ly(DY + DH) + 26), (hx, ly(DY + DH) + 4)],
                 dark(CUP_WOOD, 0.08), INK, 3.5),
            poly([(hx - 8, ly(DY) + 14), (hx - 112, ly(DY) - 2), (hx - 112, ly(DY + DH) + 2), (hx - 8, ly(DY + DH) - 14)],
                 None, dark(CUP_WOOD, 0.45), 2.5),
            poly([(hx, ly(DY) - 4), (hx - 124, ly(DY) - 26), (hx - 124, ly(DY + DH) + 26), (hx, ly(DY + DH) + 4)],
                 "#000000", op=0.12),
            note_paper(hx - 108, ly(DY) + 90, 88, 3), pin(hx - 62, ly(DY) + 98)]
    v.objects.append(thing("OpenDoor", R(ox, oy, ow, oh), v.sprite("OpenDoor", ow, oh, inner + door, BRASS_DEFS)))
    v.hotspots["Hotspot0"] = spot(R(44, DY - 10, DX + DW - 44, DH + 20), order="back")
    v.hotspots["Hotspot1"] = spot(R(ub[0] - 6, ub[1] - 6, ub[2] + 12, ub[3] + 12))
    v.hotspots["Hotspot2"] = spot(R(lb[0] - 6, lb[1] - 6, lb[2] + 12, lb[3] + 12))
    v.hotspots["Hotspot3"] = spot(R(DX - 116, DY + 80, 104, 128))


def shelf_closeup_bg(board_y=430):
    """Inside the cupboard, close: the dark back boards and the shelf the box stands on."""
    out = [rect(0, 0, 540, 540, CUP_INNER)]
    for x in range(0, 540, 90):
        out += [rect(x, 0, 90, board_y, mix(CUP_INNER, "#000000", 0.06 * ((x // 90) % 2))),
                path(f"M{x} 0 V{board_y}", None, "#000000", 2, 0.35)]
    out += [rect(0, 0, 540, 40, "#000000", op=0.3), rect(0, 0, 30, 540, "#000000", op=0.25), rect(510, 0, 30, 540, "#000000", op=0.2),
            rect(0, board_y, 540, 36, light(CUP_WOOD, 0.12), INK, 3), rect(0, board_y + 36, 540, 540 - board_y - 36, dark(CUP_WOOD, 0.35)),
            rect(0, board_y + 36, 540, 14, "#000000", op=0.35)]
    return out


def box_closeup(v, wood, lid, plate, item_sprite, item_rect, bg=None, defs=()):
    """Views 26, 28 and 36: a lidded box where it stands; the Cover object is the box opened."""
    X, Y, W, H = 90, 150, 360, 280
    TOP = 70
    body = (bg if bg is not None else shelf_closeup_bg()) + box_front(X, Y, W, H, wood, TOP)
    body += [path(f"M{X + 30} {Y + 12} H{X + W - 30}", None, dark(lid, 0.3), 3, 0.5),
             rect(X - 2, Y + TOP - 4, W + 4, 12, lid, INK, 3, 3)]
    body += plate(X + W / 2, Y + TOP + (H - TOP) / 2, 1.1)
    v.background(body, list(defs) or BRASS_DEFS)
    cx, cy, cw, ch = X - 10, 20, W + 20, Y + H + 30 - 20
    lx = lambda x: x - cx
    ly = lambda y: y - cy
    opened = open_box(lx(X), ly(Y), W, H, wood, lid, TOP)
    opened += [rect(lx(X) - 2, ly(Y) + TOP - 4, W + 4, 12, lid, INK, 3, 3)]
    opened += [group(plate(lx(X + W / 2), ly(Y + TOP + (H - TOP) / 2), 1.1))]
    cover = thing("Cover", R(cx, cy, cw, ch), v.sprite("Cover", cw, ch, opened, BRASS_DEFS),
                  [thing("Item", item_rect, item_sprite)])
    v.objects.append(cover)
    v.hotspots["Hotspot"] = spot(R(X - 10, Y - 100, W + 20, H + 110))


@draws(26)
def view26(v):
    box_closeup(v, "#7A4E2E", "#8A5A36", dish_lock_plate, f"{ITEMS}/item016_icon.svg", R(195, 84, 150, 150))


@draws(27)
def view27(v):
    """The map box's lock: four tiles that turn through leaf, fish, bird, flower."""
    iron = "#5C6470"
    defs = BRASS_DEFS + [lin("tin", [(0, "#7C8490"), (1, "#4A525E")])]
    body = [rect(0, 0, 540, 540, "#6A5A48"), grain(0, 0, 540, 540, dark("#6A5A48", 0.4), 10, 0.16),
            rect(0, 0, 540, 64, light("#6A5A48", 0.1), INK, 4), rect(0, 60, 540, 8, "#000000", op=0.25),
            rect(0, 470, 540, 70, dark("#6A5A48", 0.15), INK, 4),
            shadow(270, 410, 250, 30, 0.7),
            rect(30, 122, 480, 296, "url(#tin)", "#1E2228", 5, 22),
            rect(44, 136, 452, 268, None, "#2E343C", 2.5, 14),
            rect(40, 128, 460, 16, "#FFFFFF", op=0.14, rx=8)]
    for cx_, cy_ in ((56, 150), (484, 150), (56, 390), (484, 390)):
        body += [circle(cx_, cy_, 8, "#3A4048", "#1E2228", 2), path(f"M{cx_ - 5} {cy_} H{cx_ + 5}", None, "#1E2228", 2)]
    for k in range(4):
        x = 66 + k * 106
        body += [rect(x - 10, 180, 108, 180, "#2E343C", "#1E2228", 3, 12),
                 rect(x - 4, 186, 96, 168, "#16191E", rx=8),
                 path(f"M{x + 44} 372 l-10 12 h20 z", "#2E343C")]
        v.hotspots[f"Hotspot{k}"] = spot(R(x, 190, 88, 160), symbols=[f"{ROOMS}/view027/{n}.svg" for n in ("Leaf", "Fish", "Bird", "Flower")])
    v.background(body, defs)
    tile_defs = [lin("tile", [(0, "#FFFBEF"), (0.7, "#EFE6CF"), (1, "#C9BC9A")])]
    for name, sym in (("Leaf", leaf), ("Fish", fish), ("Bird", bird), ("Flower", flower)):
        v.sprite(name, 88, 160, [rect(0, 0, 88, 160, "url(#tile)"), rect(0, 0, 88, 160, None, "#1E2228", 3),
                                 rect(4, 4, 80, 12, "#FFFFFF", op=0.4), at(sym(), 6, 42, 76),
                                 rect(0, 138, 88, 22, "#000000", op=0.12)], tile_defs)


@draws(28)
def view28(v):
    box_closeup(v, "#6A5A48", "#7A6A58", map_lock_plate, f"{ITEMS}/item018_icon.svg", R(195, 84, 150, 150))


# ---------------------------------------------------------------------------------------------
# The small drawers (30, 31) and the still life (32)

CHEST_WOOD = "#9A6A40"


def magnet_disc(c):
    return [circle(50, 54, 40, "#000000", op=0.3), circle(50, 50, 40, c, dark(c, 0.5), 5),
            ellipse(38, 36, 16, 10, "#FFFFFF", op=0.4, extra='transform="rotate(-30 38 36)"'),
            circle(50, 50, 40, None, "#000000", 2, 0.2)]


DISC_COLOURS = [("Red", "#C8423A"), ("Green", "#4A9A50"), ("Blue", "#3A6FC4")]


@draws(30)
def view30(v):
    """The right drawer's lock: six round dials in a row that show red, green or blue."""
    wood = CHEST_WOOD
    defs = BRASS_DEFS + [lin("front", [(0, light(wood, 0.06)), (1, dark(wood, 0.2))]),
                         rad("well", [(0, "#1A120A", 1), (0.8, "#2A1C10", 1), (1, "#4A3420", 1)])]
    body = [rect(0, 0, 540, 540, "url(#front)"), grain(0, 0, 540, 540, dark(wood, 0.4), 10, 0.16),
            rect(18, 60, 504, 420, None, INK, 4, 10), path("M22 476 V64 H518", None, light(wood, 0.3), 3, 0.5),
            rect(18, 60, 504, 420, "#000000", op=0.06, rx=10),
            # the brass strip that carries the dials
            rect(24, 180, 492, 170, "url(#brass)", INK, 4, 18),
            rect(34, 190, 472, 14, "#FFFFFF", op=0.2, rx=7),
            # the drawer's pull below
            rect(200, 400, 140, 30, "url(#brass)", INK, 3, 15), rect(214, 406, 112, 8, "#FFFFFF", op=0.25, rx=4)]
    for k in range(6):
        x = 36 + k * 80
        body += [circle(x + 34, 266, 40, "url(#well)", INK, 3),
                 path(f"M{x + 34} 318 l-8 10 h16 z", dark(BRASS[1], 0.45))]
        v.hotspots[f"Hotspot{k}"] = spot(R(x, 232, 68, 68), symbols=[f"{ROOMS}/view030/{n}.svg" for n, _ in DISC_COLOURS])
    v.background(body, defs)
    for name, c in DISC_COLOURS:
        v.sprite(name, 100, 100, magnet_disc(c))


def lamp(cx, base_y, lit=False):
    """The table lamp on the chest: a drum shade on a turned brass stem."""
    out = [shadow(cx, base_y + 4, 70, 10, 0.8),
           ellipse(cx, base_y - 6, 48, 12, "url(#brass)", INK, 3),
           path(f"M{cx - 10} {base_y - 10} C{cx - 18} {base_y - 60} {cx - 6} {base_y - 90} {cx - 8} {base_y - 120} H{cx + 8} "
                f"C{cx + 6} {base_y - 90} {cx + 18} {base_y - 60} {cx + 10} {base_y - 10} Z", "url(#brass)", INK, 3),
           ellipse(cx, base_y - 66, 20, 10, "url(#brass)", INK, 2.5)]
    shade = "#F6E7B8" if lit else "#D8C8A0"
    out += [path(f"M{cx - 78} {base_y - 120} L{cx - 56} {base_y - 214} H{cx + 56} L{cx + 78} {base_y - 120} Z", shade, INK, 3.5),
            path(f"M{cx - 64} {base_y - 150} L{cx + 64} {base_y - 150}", None, dark(shade, 0.25), 2, 0.6),
            path(f"M{cx - 48} {base_y - 200} L{cx - 64} {base_y - 126}", None, "#FFFFFF", 4, 0.35)]
    return out


def glow_mark(cx, cy, dots, sym, size=80):
    """A mark in luminous paint: a row of dots over a symbol, with a faint halo."""
    out = [ellipse(cx, cy, size * 0.9, size * 0.8, "url(#halo)")]
    dw = 18
    x0 = cx - (dots - 1) * dw / 2
    for i in range(dots):
        out.append(circle(x0 + i * dw, cy - size * 0.42, 6, GLOW))
    out.append(at(sym(), cx - size * 0.32, cy - size * 0.22, size * 0.64))
    return out


HALO = rad("halo", [(0, "#F6FFD8", 0.55), (1, "#F6FFD8", 0)])
LIGHT_CONE = rad("pool", [(0, "#FFF2C0", 0.6), (0.6, "#FFE9A0", 0.25), (1, "#FFE9A0", 0)])


@draws(31)
def view31(v):
    """Two small drawers in a low chest under a lamp; the right one carries the six-dial lock."""
    pal = STUDY
    defs = wall_defs(pal)
    X, Y, W, H = 60, 300, 420, 170
    body = wall_bg(pal, 470)
    body += lamp(270, Y)
    body += [shadow(270, Y + H + 8, 250, 16),
             rect(X - 12, Y - 14, W + 24, 22, light(CHEST_WOOD, 0.1), INK, 3.5, 5),
             rect(X, Y + 8, W, H - 8, CHEST_WOOD, INK, 4, 4), grain(X, Y + 8, W, H - 8, dark(CHEST_WOOD, 0.4), 4),
             rect(X + 10, Y + H - 4, 24, 16, dark(CHEST_WOOD, 0.3), INK, 3, 3), rect(X + W - 34, Y + H - 4, 24, 16, dark(CHEST_WOOD, 0.3), INK, 3, 3)]
    drawers = {"Left": (X + 16, Y + 28, 186, 124), "Right": (X + W - 202, Y + 28, 186, 124)}
    for name, (dx, dy, dw, dh) in drawers.items():
        body += [rect(dx, dy, dw, dh, light(CHEST_WOOD, 0.06), INK, 3, 4), shade_bands(dx, dy, dw, dh, 4),
                 rect(dx + dw / 2 - 30, dy + dh - 38, 60, 16, "url(#brass)", INK, 2.5, 8)]
    # the six small dials on the right drawer
    rx_, ry_, rw_, rh_ = drawers["Right"]
    body.append(rect(rx_ + 14, ry_ + 22, rw_ - 28, 40, "url(#brass)", INK, 2.5, 10))
    for k in range(6):
        body.append(circle(rx_ + 30 + k * 25, ry_ + 42, 9, "#2A1C10", INK, 1.5))
    lxd, lyd, lwd, lhd = drawers["Left"]
    body.append(rect(lxd + 60, lyd + 30, 66, 26, None, dark(CHEST_WOOD, 0.4), 2, 3))
    v.background(body, defs)

    # the lamp lit and the mark it shows on the wall: three dots over a moon
    light_ = [path("M192 96 L348 96 L470 470 L70 470 Z", "url(#pool)"),
              path("M214 86 L326 86 L348 180 L192 180 Z", "#FFF6D0", op=0.55),
              ellipse(270, 182, 70, 10, "#FFFBE0", op=0.7)]
    light_ += glow_mark(430, 130, 3, moon, 90)
    v.objects.append(thing("Light", R(0, 0, 540, 540), v.sprite("Light", 540, 540, light_, [HALO, LIGHT_CONE])))
    for name in ("Right", "Left"):
        dx, dy, dw, dh = drawers[name]
        item = "RightItem" if name == "Right" else "LeftItem"
        sprite_item = f"{ITEMS}/item012_icon.svg" if name == "Right" else f"{ITEMS}/item019_icon.svg"
        ow, oh = dw + 24, dh + 70
        ox, oy = dx - 12, dy + dh - oh + 30
        # pulled out: the drawer's well above its front, which sits lower and larger (nearer)
        d = [rect(8, 0, ow - 16, oh - dh - 4, "#3E2816", INK, 3, 3),
             rect(14, 6, ow - 28, 16, "#000000", op=0.35),
             rect(0, oh - dh - 10, ow, dh + 10, light(CHEST_WOOD, 0.1), INK, 3.5, 4),
             shade_bands(0, oh - dh - 10, ow, dh + 10, 4),
             rect(ow / 2 - 32, oh - 44, 64, 16, "url(#brass)", INK, 2.5, 8)]
        if name == "Right":
            d.append(rect(26, oh - dh + 12, ow - 52, 40, "url(#brass)", INK, 2.5, 10))
            for k in range(6):
                d.append(circle(42 + k * 25 + (ow - 24 - dw) / 2, oh - dh + 32, 9, "#2A1C10", INK, 1.5))
        ir = R(ox + ow / 2 - 50, oy - 40, 100, 100)
        v.objects.append(thing(name, R(ox, oy, ow, oh), v.sprite(name, ow, oh, d, BRASS_DEFS), [thing(item, ir, sprite_item)]))
    rx_, ry_, rw_, rh_ = drawers["Right"]
    v.hotspots["Hotspot1"] = spot(R(rx_ - 4, ry_ - 40, rw_ + 8, rh_ + 44))
    v.hotspots["Hotspot0"] = spot(R(lxd - 4, lyd - 40, lwd + 8, lhd + 44))


def rim_plate(cx, cy, r, sym):
    """A plate of the still life: the brass-diamond rim of the washed plate, a symbol in the middle."""
    out = [ellipse(cx + 4, cy + 6, r, r, "#000000", op=0.3),
           circle(cx, cy, r, "url(#porcelain)", "#6D7A8A", 3), circle(cx, cy, r * 0.66, None, "#9AA7B8", 2.5)]
    for i in range(12):
        out.append(rect(cx - 4, cy - r * 0.84 - 4, 8, 8, "url(#brass)", "#7A5523", 1,
                        extra=f'transform="rotate({i * 30} {f(cx)} {f(cy)}) rotate(45 {f(cx)} {f(cy - r * 0.84)})"'))
    out.append(at(sym(), cx - r * 0.5, cy - r * 0.5, r))
    return out


@draws(32)
def view32(v):
    """The still life: three plates on a rack, painted with a leaf, a bird and a flower."""
    pal = STUDY
    defs = wall_defs(pal) + [lin("porcelain", [(0, "#FFFFFF"), (0.7, "#DFE6EE"), (1, "#A9B6C6")], 1, 1),
                             lin("canvas", [(0, "#3C4658"), (1, "#262C38")]),
                             rad("spot", [(0, "#FFF2C0", 0.28), (1, "#FFF2C0", 0)]), GILT]
    body = [rect(0, 0, 540, 540, "url(#wall)"),
            shadow(276, 288, 260, 210, 0.6),
            rect(36, 66, 468, 408, "url(#gilt)", "#5A3E16", 4, 6),
            rect(52, 82, 436, 376, None, "#8A6226", 3, 3),
            rect(62, 92, 416, 356, "url(#canvas)", "#3A2A12", 3),
            ellipse(270, 250, 200, 150, "url(#spot)"),
            # the table with a cloth over its edge, a pear and grapes in front of the rack
            rect(62, 352, 416, 96, "#6E4A2C"), rect(62, 352, 416, 10, "#8A6040"),
            path("M62 362 H478 V396 C420 414 360 386 300 402 C240 418 160 390 62 410 Z", "#D9CDB0", op=0.9),
            # the plate rack
            rect(92, 318, 356, 14, "#8A6040", "#3A2A12", 2), rect(92, 340, 356, 12, "#6E4A2C", "#3A2A12", 2),
            rect(98, 332, 10, 20, "#6E4A2C"), rect(432, 332, 10, 20, "#6E4A2C")]
    for k, sym in enumerate((leaf, bird, flower)):
        body += rim_plate(152 + k * 118, 252, 58, sym)
    body += [path("M112 396 C92 396 86 426 94 440 H134 C142 426 134 396 114 396 Z", "#B8B040", "#3A2A12", 2),
             path("M114 396 L118 382", None, "#4E3A1A", 3), ellipse(104, 414, 6, 10, "#FFFFFF", op=0.3)]
    for gx, gy in ((400, 404), (416, 404), (432, 404), (408, 418), (424, 418), (416, 432)):
        body.append(circle(gx, gy, 9, "#6A3A6E", "#2A1430", 2))
    body += [path("M416 396 L420 384", None, "#4E3A1A", 3)]
    body += [rect(62, 92, 416, 40, "#FFFFFF", op=0.04), path("M40 70 L500 70", None, "#FFF2C0", 2, 0.5)]
    v.background(body, defs)


# ---------------------------------------------------------------------------------------------
# The living room: shared pieces

SIDEBOARD = "#7A5236"
HALL = dict(wall="#A8B4C8", floor="#6E6A7E")
KITCHEN = dict(wall="#EFE3B8", tile="#F6F0DC")
STORE_DOOR = "#8C8A78"


def living_wall(floor_y=440):
    """The living room's wall: sage paint above a dado rail, a panelled wainscot below it."""
    pal = LIVING
    out = wall_bg(pal, floor_y)
    wy = 300
    out += [rect(0, wy, 540, floor_y - 16 - wy, mix(pal["furn"], pal["wall"], 0.35)),
            rect(0, wy - 8, 540, 12, light(pal["wall"], 0.25), pal["edge"], 2),
            rect(0, wy + 4, 540, 4, "#000000", op=0.12)]
    for x in range(14, 540, 110):
        out.append(rect(x, wy + 20, 90, floor_y - 16 - wy - 34, None, dark(pal["furn"], 0.2), 2, 3, op=0.7))
    return out


def doorway_frame(x, y, w, h, trim="#E9E1CC"):
    """The painted architrave around an opening or a door."""
    return [rect(x - 12, y - 12, w + 24, h + 12, trim, LIVING["edge"], 3, 3),
            rect(x - 12, y - 12, w + 24, 6, "#FFFFFF", op=0.35),
            rect(x, y, w, h, "#000000")]


def hall_beyond(x, y, w, h):
    """The entrance hall seen through its doorway: its blue-grey wall, a coat hook, tiled floor."""
    fy = y + h * 0.78
    out = [rect(x, y, w, h, HALL["wall"]),
           rect(x, y, w, 10, "#000000", op=0.25),
           rect(x, fy, w, y + h - fy, HALL["floor"]),
           rect(x, fy - 8, w, 8, light(HALL["wall"], 0.2))]
    for k in range(4):
        out.append(path(f"M{f(x + w * k / 3)} {f(fy)} L{f(x + w * k / 3 - 14)} {f(y + h)}", None, dark(HALL["floor"], 0.3), 2))
    out += [rect(x + w * 0.22, y + h * 0.22, w * 0.56, 8, "#5A4636", INK, 1.5, 2),
            circle(x + w * 0.34, y + h * 0.22 + 14, 4, "url(#brass)"), circle(x + w * 0.66, y + h * 0.22 + 14, 4, "url(#brass)"),
            path(f"M{f(x + w * 0.34)} {f(y + h * 0.26)} C{f(x + w * 0.2)} {f(y + h * 0.4)} {f(x + w * 0.24)} {f(y + h * 0.6)} "
                 f"{f(x + w * 0.3)} {f(y + h * 0.62)} H{f(x + w * 0.44)} C{f(x + w * 0.46)} {f(y + h * 0.5)} {f(x + w * 0.4)} {f(y + h * 0.32)} Z",
                 "#8A3A34", "#3A1A14", 2),
            rect(x, y, w, h, "#000000", op=0.12),
            rect(x, y, 10, h, "#000000", op=0.25)]
    return out


def kitchen_beyond(x, y, w, h):
    """The kitchen seen through its archway: tiles, the counter, a hanging pan."""
    cy = y + h * 0.6
    out = [rect(x, y, w, h, KITCHEN["wall"]), rect(x, y, w, 10, "#000000", op=0.2)]
    for ty in range(int(y + 40), int(cy), 22):
        out.append(path(f"M{f(x)} {ty} H{f(x + w)}", None, "#D8CCA0", 1.5))
    for tx in range(int(x + 10), int(x + w), 22):
        out.append(path(f"M{tx} {f(y + 40)} V{f(cy)}", None, "#D8CCA0", 1.5))
    out += [rect(x, cy, w, 14, "#8C8C84", "#4A4A44", 2), rect(x, cy + 14, w, y + h - cy - 14, "#D9D4C7", "#7A7468", 2)]
    for k in range(2):
        dx = x + 6 + k * w / 2
        out += [rect(dx, cy + 26, w / 2 - 12, y + h - cy - 40, light("#D9D4C7", 0.2), "#7A7468", 2, 3),
                rect(dx + w / 4 - 14, cy + 36, 28, 6, "#7A7468", rx=3)]
    out += [path(f"M{f(x + w * 0.6)} {f(y + 20)} V{f(y + 56)}", None, "#4A4A44", 2),
            circle(x + w * 0.6, y + 74, 18, "#3A3A3A", "#1A1A1A", 2), rect(x + w * 0.6 - 3, y + 52, 6, 10, "#1A1A1A"),
            rect(x, y, w, h, "#000000", op=0.08)]
    return out


def sideboard(x, y, w, h):
    """The long sideboard of the east wall: three doors over a plinth on short legs."""
    out = [shadow(x + w / 2, y + h + 6, w * 0.56, 14),
           rect(x + 16, y + h - 6, 18, 16, dark(SIDEBOARD, 0.3), INK, 3, 3),
           rect(x + w - 34, y + h - 6, 18, 16, dark(SIDEBOARD, 0.3), INK, 3, 3),
           rect(x, y + 10, w, h - 14, SIDEBOARD, INK, 4, 4),
           rect(x - 10, y, w + 20, 16, light(SIDEBOARD, 0.12), INK, 3.5, 4),
           rect(x - 10, y + 16, w + 20, 4, "#000000", op=0.2)]
    dw = (w - 16 * 4) / 3
    for k in range(3):
        dx = x + 16 + k * (dw + 16)
        out += [rect(dx, y + 30, dw, h - 56, light(SIDEBOARD, 0.05), INK, 2.5, 3),
                inset_panel(dx + 10, y + 40, dw - 20, h - 76, SIDEBOARD),
                knob(dx + (dw - 14 if k < 2 else 14), y + 30 + (h - 56) / 2, 6)]
    out.append(shade_bands(x, y + 10, w, h - 14, 4))
    return out


def chess_silhouette(kind):
    """Piece shapes in a 200 x 200 box (the item pictures' outlines)."""
    if kind == "horse":
        return ("M64 170 L76 132 C56 118 60 84 72 66 C84 46 106 30 126 36 L134 24 L142 42 C160 60 158 84 150 98 "
                "L138 92 C128 90 118 98 112 110 L126 132 L136 170 Z M52 170 H148 V182 H52 Z")
    if kind == "tower":
        return ("M62 40 H80 V56 H92 V40 H108 V56 H120 V40 H138 V74 L126 86 V140 L142 156 V172 H58 V156 L74 140 V86 L62 74 Z "
                "M52 170 H148 V182 H52 Z")
    return ("M100 40 C84 40 76 52 76 64 C76 74 82 82 88 86 C78 90 72 98 72 106 H128 C128 98 122 90 112 86 "
            "C118 82 124 74 124 64 C124 52 116 40 100 40 Z M84 106 L76 150 L60 164 V176 H140 V164 L124 150 L116 106 Z")


def piece_at(kind, cx, cy, size, fill, line, sw=4, op=None):
    s = size / 200
    return (f'<path d="{chess_silhouette(kind)}" transform="translate({f(cx - size / 2)} {f(cy - size / 2)}) scale({f(s)})" '
            f'{attrs(fill, line, sw / s, op)[1:]}/>')


# Where the board's pieces belong: (row, column) -> piece and how it is marked.
BOARD_MARKS = [((2, 3), "horse", "ivory"), ((1, 1), "tower", "ivory"), ((2, 1), "tower", "ebony")]
FIXED_PAWN = (3, 2)
IVORY, EBONY, PAWN = "#FFF6E0", "#1A120A", "#8E9196"


def chess_diagram(x, y, cell):
    """The chess problem on the wall of 42: the board with the three pieces where they belong."""
    out = [rect(x - 10, y - 10, cell * 4 + 20, cell * 4 + 20, "#F4EEDC", "#3A2A12", 2.5)]
    for r in range(4):
        for c in range(4):
            out.append(rect(x + c * cell, y + r * cell, cell, cell, "#C9B48A" if (r + c) % 2 else "#F4EEDC"))
    out.append(rect(x, y, cell * 4, cell * 4, None, "#3A2A12", 2.5))
    for (r, c), kind, tone in BOARD_MARKS:
        fill, line = (IVORY, "#3A2A12") if tone == "ivory" else (EBONY, "#000000")
        out.append(piece_at(kind, x + c * cell + cell / 2, y + r * cell + cell / 2, cell * 0.92, fill, line, 2.2))
    r, c = FIXED_PAWN
    out.append(piece_at("pawn", x + c * cell + cell / 2, y + r * cell + cell / 2, cell * 0.9, PAWN, "#3A3A3A", 2.2))
    return out


def chess_table(x, y, w, h, board=True):
    """The chess table seen from the front: a board on its top, two drawers, turned legs."""
    out = [shadow(x + w / 2, y + h + 4, w * 0.55, 12)]
    top = y + h * 0.22
    if board:
        # the board seen from a little above: a trapezoid of 4 x 4 squares, the far row narrower
        bw = w * 0.78
        bx = x + (w - bw) / 2
        far, near = (bx + 16, bx + bw - 16), (bx, bx + bw)
        def corner(r, c):
            t = r / 4
            left, right = far[0] + (near[0] - far[0]) * t, far[1] + (near[1] - far[1]) * t
            return left + (right - left) * c / 4, y + (top - 4 - y) * t
        for r in range(4):
            for c in range(4):
                out.append(poly([corner(r, c), corner(r, c + 1), corner(r + 1, c + 1), corner(r + 1, c)],
                                "#9A6A40" if (r + c) % 2 else "#D9B27A"))
        out.append(poly([corner(0, 0), corner(0, 4), corner(4, 4), corner(4, 0)], None, INK, 2.5))
    out += [rect(x - 8, top - 6, w + 16, 14, light(SIDEBOARD, 0.15), INK, 3, 3),
            rect(x, top + 8, w, h * 0.3, SIDEBOARD, INK, 3, 3)]
    dw = (w - 36) / 2
    for k, tone in enumerate((EBONY, IVORY)):
        dx = x + 12 + k * (dw + 12)
        out += [rect(dx, top + 14, dw, h * 0.3 - 12, light(SIDEBOARD, 0.08), INK, 2, 2),
                circle(dx + dw / 2, top + 8 + h * 0.15, max(3, h * 0.03), tone, INK, 1.5)]
    leg_top = top + 8 + h * 0.3
    for lx_ in (x + 6, x + w - 22):
        out.append(path(f"M{f(lx_)} {f(leg_top)} H{f(lx_ + 16)} L{f(lx_ + 12)} {f(y + h)} H{f(lx_ + 4)} Z", dark(SIDEBOARD, 0.15), INK, 2.5))
    return out


def tv_set(x, y, w, h):
    """The wooden television: a rounded screen, a control column with two knobs and a grille."""
    sw_ = w * 0.72
    out = [shadow(x + w / 2, y + h + 4, w * 0.55, 10),
           rect(x, y, w, h, "#6A4428", INK, 4, 14),
           rect(x + 6, y + 6, w - 12, 12, "#FFFFFF", op=0.12, rx=6),
           rect(x + w * 0.06, y + h * 0.1, sw_, h * 0.8, "#1E2A26", INK, 3, 18),
           rect(x + w * 0.06 + 8, y + h * 0.1 + 8, sw_ * 0.4, h * 0.22, "#FFFFFF", op=0.12, rx=10)]
    cx = x + w * 0.06 + sw_ + (w - w * 0.06 - sw_) / 2
    for k in range(2):
        out += [circle(cx, y + h * (0.24 + k * 0.2), w * 0.055, "#D9C8A0", INK, 2.5),
                path(f"M{f(cx)} {f(y + h * (0.24 + k * 0.2) - w * 0.045)} V{f(y + h * (0.24 + k * 0.2))}", None, INK, 2.5)]
    for k in range(4):
        out.append(path(f"M{f(cx - w * 0.05)} {f(y + h * (0.66 + k * 0.06))} H{f(cx + w * 0.05)}", None, "#3A2414", 2.5))
    return out


def floor_lamp(cx, floor_y, top_y, lit=False):
    shade = "#F6E7B8" if lit else "#E0D2AE"
    return [shadow(cx, floor_y + 2, 46, 8),
            ellipse(cx, floor_y - 4, 34, 9, "url(#brass)", INK, 2.5),
            rect(cx - 4, top_y + 60, 8, floor_y - top_y - 64, "url(#brass)", INK, 2),
            path(f"M{cx - 36} {top_y} H{cx + 36} L{cx + 56} {top_y + 70} H{cx - 56} Z", shade, INK, 3.5),
            path(f"M{cx - 28} {top_y + 8} L{cx - 44} {top_y + 64}", None, "#FFFFFF", 4, 0.35)]


def picture_frame(x, y, w, h, inner):
    return [shadow(x + w / 2 + 6, y + h + 4, w * 0.5, 8, 0.6),
            rect(x, y, w, h, "url(#gilt)", "#5A3E16", 3, 3),
            rect(x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.8, "#F4EEDC", "#8A6226", 1.5)] + inner


GILT = lin("gilt", [(0, "#F2D68A"), (0.5, "#C9963E"), (1, "#8A6226")], 1, 1)


def lit_button_row(x, y, w, lit):
    """Three round buttons in a row, one of them lit: a panel of the picture in 34."""
    out = []
    for k in range(3):
        bx = x + w * (k + 0.5) / 3
        if k == lit:
            out += [circle(bx, y, w * 0.17, "#FFE27A", op=0.45), circle(bx, y, w * 0.11, "#FFD23A", "#7A5A10", 2),
                    circle(bx - w * 0.03, y - w * 0.03, w * 0.035, "#FFFFFF", op=0.8)]
        else:
            out += [circle(bx, y, w * 0.11, "#5A5E66", "#22252A", 2)]
    return out


BUTTON_ORDER_69 = [2, 1, 1, 2, 2]   # right, middle, middle, right, right


# ---------------------------------------------------------------------------------------------
# The living room walls (33, 37, 60, 70)

def living_defs():
    return wall_defs(LIVING) + [GILT]


@draws(33)
def view33(v):
    """North wall: the kitchen archway (left corner), the TV, the chess corner, the sideboard's end."""
    body = living_wall()
    # kitchen archway in the left corner
    ax, ay, aw, ah = 56, 104, 100, 320
    body += [group(kitchen_beyond(ax, ay, aw, ah))]
    body += [path(f"M{ax - 12} {ay + ah} V{ay + 40} C{ax - 12} {ay - 16} {ax + aw + 12} {ay - 16} {ax + aw + 12} {ay + 40} V{ay + ah} "
                  f"H{ax + aw} V{ay + 44} C{ax + aw} {ay + 10} {ax} {ay + 10} {ax} {ay + 44} V{ay + ah} Z", "#E9E1CC", LIVING["edge"], 3),
             path(f"M{ax - 12} {ay - 12} H{ax + aw + 12} V{ay + 40} C{ax + aw + 12} {ay - 16} {ax - 12} {ay - 16} {ax - 12} {ay + 40} Z",
                  LIVING["wall"])]
    # a rug in front of the TV
    body += [ellipse(292, 492, 196, 34, "#8A3E3A", INK, 3), ellipse(292, 492, 170, 24, None, "#E8C872", 3),
             ellipse(292, 492, 120, 14, "#A0504A", "#E8C872", 2)]
    # a clock above the TV
    body += [circle(244, 110, 30, "#F4EEDC", "#3A2A12", 4), path("M244 110 V88 M244 110 L258 118", None, "#3A2A12", 3),
             circle(244, 110, 3, "#3A2A12")]
    # TV on its low cabinet
    body += [rect(168, 350, 152, 76, "#5C3C24", INK, 3.5, 4), rect(178, 362, 62, 52, light("#5C3C24", 0.08), INK, 2, 2),
             rect(248, 362, 62, 52, light("#5C3C24", 0.08), INK, 2, 2), knob(232, 388, 4), knob(256, 388, 4)]
    body += tv_set(178, 196, 132, 150)
    # chess corner: the poster, the diagram, the table
    body += picture_frame(344, 150, 58, 82, [rect(352, 160, 42, 62, "#2E5A4A")] +
                          [rect(355 + k * 10, 176, 9, 14, "#FBF6E6", "#3A2A12", 1) for k in range(4)])
    body += [rect(410, 160, 38, 38, "#F4EEDC", "#3A2A12", 2)] + chess_diagram(413, 163, 8)[1:]
    body += chess_table(344, 330, 100, 110)
    # the end of the sideboard, against the east wall
    body += [shadow(500, 444, 50, 10), rect(462, 312, 90, 16, light(SIDEBOARD, 0.12), INK, 3.5, 4),
             rect(470, 326, 80, 112, dark(SIDEBOARD, 0.1), INK, 3.5, 3), rect(470, 326, 80, 112, "#000000", op=0.15),
             rect(478, 270, 44, 42, "#8A5A36", INK, 2.5, 3), rect(482, 260, 36, 14, light("#8A5A36", 0.15), INK, 2, 2)]
    v.background(body, living_defs())
    v.hotspots["Hotspot3"] = spot(R(ax - 4, ay + 20, aw + 8, ah - 20))
    v.hotspots["Hotspot2"] = spot(R(166, 190, 156, 238))
    v.hotspots["Hotspot1"] = spot(R(336, 144, 116, 298))
    v.hotspots["Hotspot0"] = spot(R(460, 336, 80, 106))


@draws(37)
def view37(v):
    """East wall: the sideboard with the wooden box and the framed picture, the floor lamp."""
    body = living_wall()
    body += sideboard(60, 304, 330, 136)
    # the wooden box (36) and the picture (34) on the sideboard
    body += box_front(86, 240, 120, 64, "#8A5A36", 20)
    body += [rect(116, 270, 60, 22, "url(#brass)", INK, 2, 4)] + [rect(121 + k * 13, 274, 10, 14, "#F3EBD6", INK, 1) for k in range(4)]
    body += picture_frame(236, 166, 150, 136, [])
    for k, lit in enumerate(BUTTON_ORDER_69):
        px = 254 + k * 23.5
        body += [rect(px, 196, 20, 70, "#3E4450", "#22252A", 1.2, 2)]
        for b in range(3):
            body.append(circle(px + 4 + b * 6, 228, 2.6, "#FFD23A" if b == lit else "#5A5E66"))
    # a window over the sideboard, curtains drawn back
    body += [rect(60, 60, 150, 150, "#E9E1CC", LIVING["edge"], 3, 3), rect(72, 72, 126, 126, "#BFD8E8"),
             path("M72 170 C100 150 130 160 198 140 V198 H72 Z", "#8AB07A"), path("M135 72 V198 M72 135 H198", None, "#E9E1CC", 6),
             rect(72, 72, 126, 126, None, dark(LIVING["edge"], 0.1), 2),
             path("M48 56 C66 100 60 170 44 214 H78 C70 170 72 100 66 56 Z", "#B05A52", INK, 2.5),
             path("M222 56 C204 100 210 170 226 214 H192 C200 170 198 100 204 56 Z", "#B05A52", INK, 2.5),
             rect(40, 50, 190, 10, "url(#brass)", INK, 2, 4)]
    body += floor_lamp(462, 440, 96)
    v.background(body, living_defs())
    light_ = [path("M426 96 H498 L540 440 H300 Z", "url(#pool)"),
              path("M426 96 H498 L518 166 H406 Z", "#FFF6D0", op=0.55),
              ellipse(462, 168, 58, 8, "#FFFBE0", op=0.7)]
    light_ += glow_mark(340, 110, 4, star, 96)
    v.objects.append(thing("Light", R(0, 0, 540, 540), v.sprite("Light", 540, 540, light_, [HALO, LIGHT_CONE])))
    v.hotspots["Hotspot0"] = spot(R(230, 160, 162, 146))
    v.hotspots["Hotspot1"] = spot(R(78, 216, 140, 96))


@draws(60)
def view60(v):
    """South wall: the study door, the ceiling lamp, the doorway to the hall with the switch beside it."""
    body = living_wall()
    # the study door
    dx, dy, dw, dh = 124, 118, 152, 306
    body += doorway_frame(dx, dy, dw, dh)
    body += [rect(dx, dy, dw, dh, STUDY["furn"], INK, 3), grain(dx, dy, dw, dh, dark(STUDY["furn"], 0.4), 7),
             inset_panel(dx + 18, dy + 18, dw - 36, dh * 0.4, STUDY["furn"]),
             inset_panel(dx + 18, dy + dh * 0.5, dw - 36, dh * 0.42, STUDY["furn"]),
             shade_bands(dx, dy, dw, dh), knob(dx + dw - 22, dy + dh * 0.52, 8),
             rect(dx + dw - 30, dy + dh * 0.52 + 12, 16, 20, "url(#brass)", INK, 1.5, 3)]
    # the ceiling lamp, unlit
    body += [path("M270 0 V40", None, "#3A3A3A", 3), ellipse(270, 44, 14, 6, "url(#brass)", INK, 2),
             path("M236 84 C236 60 252 46 270 46 C288 46 304 60 304 84 Z", "#E0D2AE", INK, 3),
             ellipse(270, 84, 34, 6, dark("#E0D2AE", 0.2), INK, 2)]
    # the doorway to the entrance hall, in the right corner
    hx, hy, hw, hh = 400, 118, 86, 306
    body += doorway_frame(hx, hy, hw, hh) + hall_beyond(hx, hy, hw, hh)
    # the light switch beside it
    body += [rect(334, 246, 32, 48, "#F4EEDC", "#6A6A60", 2, 4), rect(344, 256, 12, 18, "#FFFFFF", "#6A6A60", 1.5, 2),
             rect(344, 256, 12, 8, "#000000", op=0.1)]
    # an armchair on the left
    body += [shadow(72, 444, 70, 10), rect(22, 330, 100, 100, "#A0504A", INK, 3.5, 18), rect(12, 360, 24, 76, "#8A3E3A", INK, 3, 10),
             rect(108, 360, 24, 76, "#8A3E3A", INK, 3, 10), rect(34, 386, 76, 40, "#B05A52", INK, 3, 8),
             rect(30, 338, 84, 14, "#FFFFFF", op=0.12, rx=7)]
    v.background(body, living_defs())
    light_ = [path("M240 84 H300 L420 440 H120 Z", "url(#pool)"),
              ellipse(270, 30, 120, 60, "url(#halo)"),
              path("M236 84 C236 60 252 46 270 46 C288 46 304 60 304 84 Z", "#FFF2C0", "#8A6A2A", 3),
              ellipse(270, 86, 30, 8, "#FFFBE0")]
    v.objects.append(thing("Light", R(0, 0, 540, 540), v.sprite("Light", 540, 540, light_, [HALO, LIGHT_CONE])))
    v.hotspots["Hotspot0"] = spot(R(hx - 2, hy, hw + 4, hh))
    v.hotspots["Hotspot1"] = spot(R(318, 234, 64, 72))


@draws(70)
def view70(v):
    """West wall: the hall doorway (left corner), the storeroom door, the kitchen archway (right corner)."""
    body = living_wall()
    hx, hy, hw, hh = 56, 118, 90, 306
    body += doorway_frame(hx, hy, hw, hh) + hall_beyond(hx, hy, hw, hh)
    sx, sy, sw_, sh = 206, 118, 130, 306
    body += doorway_frame(sx, sy, sw_, sh)
    body += [rect(sx, sy, sw_, sh, STORE_DOOR, INK, 3), inset_panel(sx + 16, sy + 16, sw_ - 32, sh * 0.42, STORE_DOOR),
             inset_panel(sx + 16, sy + sh * 0.5, sw_ - 32, sh * 0.42, STORE_DOOR), shade_bands(sx, sy, sw_, sh),
             knob(sx + sw_ - 20, sy + sh * 0.52, 8),
             # a small enamel sign: a shelf of jars, the storeroom
             rect(sx + 36, sy + 40, 58, 40, "#F4EEDC", "#3A3A3A", 2, 4), rect(sx + 42, sy + 66, 46, 4, "#6A6A60"),
             rect(sx + 46, sy + 50, 10, 16, "#B0413E", "#3A1A14", 1.5, 2), rect(sx + 60, sy + 46, 10, 20, "#4A7A9A", "#1A2A3A", 1.5, 2),
             rect(sx + 74, sy + 52, 10, 14, "#C9A24A", "#3A2A12", 1.5, 2)]
    ax, ay, aw, ah = 394, 104, 92, 320
    body += [group(kitchen_beyond(ax, ay, aw, ah)),
             path(f"M{ax - 12} {ay + ah} V{ay + 40} C{ax - 12} {ay - 16} {ax + aw + 12} {ay - 16} {ax + aw + 12} {ay + 40} V{ay + ah} "
                  f"H{ax + aw} V{ay + 44} C{ax + aw} {ay + 10} {ax} {ay + 10} {ax} {ay + 44} V{ay + ah} Z", "#E9E1CC", LIVING["edge"], 3),
             path(f"M{ax - 12} {ay - 12} H{ax + aw + 12} V{ay + 40} C{ax + aw + 12} {ay - 16} {ax - 12} {ay - 16} {ax - 12} {ay + 40} Z",
                  LIVING["wall"])]
    # a potted plant between the doors
    body += [shadow(178, 442, 26, 6), path("M162 404 H194 L190 440 H166 Z", "#B8643A", INK, 2.5)]
    for a, l in ((-40, 60), (-15, 74), (10, 70), (35, 58), (-60, 44), (55, 46)):
        rad_ = math.radians(a - 90)
        ex, ey = 178 + l * math.cos(rad_), 404 + l * math.sin(rad_)
        body.append(path(f"M178 404 Q{f(178 + (ex - 178) * 0.3 - 10)} {f(404 + (ey - 404) * 0.6)} {f(ex)} {f(ey)} "
                         f"Q{f(178 + (ex - 178) * 0.7 + 10)} {f(404 + (ey - 404) * 0.4)} 178 404 Z", "#4E8A46", "#23401E", 2))
    v.background(body, living_defs())
    v.hotspots["Hotspot2"] = spot(R(hx - 4, hy, hw + 8, hh))
    v.hotspots["Hotspot1"] = spot(R(sx, sy, sw_, sh))
    v.hotspots["Hotspot0"] = spot(R(ax - 4, ay + 20, aw + 8, ah - 20))


# ---------------------------------------------------------------------------------------------
# The sideboard's close-ups (34, 35, 36)

@draws(34)
def view34(v):
    """The framed picture: five panels of three buttons, one lit in each, numbered 1 to 5."""
    defs = living_defs() + [lin("mat", [(0, "#FBF6E6"), (1, "#E8DFC6")])]
    body = living_wall(470)
    body += [rect(0, 430, 540, 40, light(SIDEBOARD, 0.12), INK, 3), rect(0, 470, 540, 70, SIDEBOARD, INK, 3),
             rect(0, 470, 540, 10, "#000000", op=0.25),
             shadow(276, 432, 250, 16),
             rect(26, 84, 488, 350, "url(#gilt)", "#5A3E16", 4, 6), rect(40, 98, 460, 322, None, "#8A6226", 2.5, 3),
             rect(50, 108, 440, 302, "url(#mat)", "#8A6226", 2)]
    for k, lit in enumerate(BUTTON_ORDER_69):
        px = 66 + k * 84
        body += [rect(px, 150, 76, 150, "#3E4450", "#22252A", 2.5, 8), rect(px + 4, 154, 68, 10, "#FFFFFF", op=0.12, rx=5),
                 rect(px + 8, 204, 60, 44, "#2A2E36", "#1A1C20", 1.5, 6)]
        body += lit_button_row(px + 6, 226, 64, lit)
        v.objects.append(label(f"Step{k + 1}", R(px, 318, 76, 56), str(k + 1), 40, "#5A3E16"))
    v.background(body, defs)
    v.objects.insert(0, thing("Card", R(404, 66, 104, 104), f"{ITEMS}/item019_icon.svg", rotation=-12))
    v.hotspots["Hotspot"] = spot(R(26, 66, 488, 368))


WHEEL = [lin("wheel", [(0, "#6E6552"), (0.18, "#E9E0C8"), (0.5, "#FFFBEF"), (0.82, "#E9E0C8"), (1, "#6E6552")])]


@draws(35)
def view35(v):
    """The box's letter lock: four wheels on a brass plate; the letters are the engine's text."""
    wood = "#8A5A36"
    defs = BRASS_DEFS + [lin("front", [(0, light(wood, 0.06)), (1, dark(wood, 0.2))]),
                         lin("plate", [(0, BRASS[0]), (0.45, BRASS[1]), (1, dark(BRASS[1], 0.3))])]
    body = [rect(0, 0, 540, 540, "url(#front)"), grain(0, 0, 540, 540, dark(wood, 0.4), 10, 0.18),
            rect(0, 0, 540, 64, light(wood, 0.1), INK, 4), rect(0, 60, 540, 8, "#000000", op=0.25),
            rect(0, 470, 540, 70, dark(wood, 0.15), INK, 4), shadow(270, 412, 250, 30, 0.7),
            rect(40, 130, 460, 280, "url(#plate)", INK, 5, 24), rect(56, 146, 428, 248, None, dark(BRASS[1], 0.35), 2.5, 16)]
    # a spade, a heart, a diamond and a club engraved along the top: the lock is about cards
    for k, sym in enumerate(("spade", "heart", "diamond", "club")):
        body.append(suit(sym, 120 + k * 100, 168, 22, dark(BRASS[1], 0.45)))
    wheel = v.sprite("Wheel", 90, 150, [rect(0, 0, 90, 150, "url(#wheel)"), rect(0, 0, 90, 24, "#000000", op=0.3),
                                        rect(0, 126, 90, 24, "#000000", op=0.3), rect(0, 0, 90, 150, None, "#000000", 3, op=0.5)], WHEEL)
    for k in range(4):
        x = 66 + k * 108
        body += [rect(x - 8, 192, 106, 186, "#2A1C10", INK, 3, 10)]
        v.hotspots[f"Hotspot{k}"] = spot(R(x, 202, 90, 150), sprite=wheel, label={"size": 72, "color": "#2A1C10"})
    v.background(body, defs)


def suit(kind, cx, cy, size, color):
    s = size / 100
    d = {"spade": "M50 6 C30 30 6 44 6 62 C6 78 24 86 40 74 C38 84 34 90 28 94 H72 C66 90 62 84 60 74 C76 86 94 78 94 62 C94 44 70 30 50 6 Z",
         "heart": "M50 92 C30 74 6 58 6 36 C6 18 20 8 32 8 C42 8 48 14 50 22 C52 14 58 8 68 8 C80 8 94 18 94 36 C94 58 70 74 50 92 Z",
         "diamond": "M50 4 L88 50 L50 96 L12 50 Z",
         "club": "M50 8 C38 8 30 18 30 28 C30 34 32 38 36 42 C22 38 8 46 8 60 C8 72 18 80 30 80 C38 80 44 76 46 72 C46 82 42 90 34 94 "
                 "H66 C58 90 54 82 54 72 C56 76 62 80 70 80 C82 80 92 72 92 60 C92 46 78 38 64 42 C68 38 70 34 70 28 C70 18 62 8 50 8 Z"}[kind]
    return f'<path d="{d}" transform="translate({f(cx - size / 2)} {f(cy - size / 2)}) scale({f(s)})" fill="{color}"/>'


@draws(36)
def view36(v):
    """The wooden box on the sideboard; its lid opens on the white horse."""
    bg = [rect(0, 0, 540, 540, "url(#wall)"), rect(0, 300, 540, 130, mix(LIVING["furn"], LIVING["wall"], 0.35)),
                                 rect(0, 292, 540, 12, light(LIVING["wall"], 0.25), LIVING["edge"], 2),
                                 rect(0, 420, 540, 120, light(SIDEBOARD, 0.1), INK, 3), rect(0, 420, 540, 16, "#FFFFFF", op=0.1),
                                 grain(0, 436, 540, 104, dark(SIDEBOARD, 0.4), 4)]

    def plate(cx, cy, s):
        w, h = 200 * s, 60 * s
        out = [rect(cx - w / 2, cy - h / 2, w, h, "url(#brass)", INK, 3, 6 * s)]
        for k in range(4):
            out.append(rect(cx - w / 2 + 14 * s + k * 45 * s, cy - h / 2 + 10 * s, 38 * s, 40 * s, "#F3EBD6", INK, 2, 3 * s))
        out.append(suit("spade", cx + w / 2 + 20 * s, cy, 20 * s, dark(BRASS[1], 0.3)))
        return out

    box_closeup(v, "#8A5A36", "#9A6A40", plate, f"{ITEMS}/item009_icon.svg", R(200, 70, 140, 140), bg, living_defs())


# ---------------------------------------------------------------------------------------------
# The TV (38)

CHANNELS = [  # (sky, ground, letter) for channels 1 to 4: the password's letters in order
    ("#6FA8D8", "#4A8A4E", "N"), ("#E8A060", "#8A5A3A", "M"), ("#7AC0B0", "#3A6A8A", "M"), ("#6A5A9A", "#2A2A4A", "W")]


@draws(38)
def view38(v):
    """The TV: each channel shows a letter on a card and four boxes, the lit box its place."""
    defs = living_defs()
    body = [rect(0, 0, 540, 540, "url(#wall)"), rect(0, 470, 540, 70, "#5C3C24", INK, 3), rect(0, 466, 540, 8, "#000000", op=0.2)]
    X, Y, W, H = 30, 60, 480, 404
    body += tv_set(X, Y, W, H)
    sx, sy, sw_, sh = X + W * 0.06, Y + H * 0.1, W * 0.72, H * 0.8
    v.background(body, defs)
    scr = R(sx + 6, sy + 6, sw_ - 12, sh - 12)
    w, h = scr[2], scr[3]
    for k, (sky, ground, letter) in enumerate(CHANNELS):
        pic = [rect(0, 0, w, h, sky, rx=14), rect(0, h * 0.62, w, h * 0.38, ground, rx=0),
               circle(w * 0.82, h * 0.2, 26, "#FFF2B0", op=0.9),
               rect(w / 2 - 70, 40, 140, 150, "#FBF6E6", "#2A2A2A", 4, 10)]
        for b in range(4):
            bx = w / 2 - 98 + b * 52
            pic.append(rect(bx, h - 66, 40, 40, "#FFD23A" if b == k else "#FBF6E6", "#2A2A2A", 3, 6))
        pic += [rect(0, 0, w, h, None, "#000000", 6, rx=14, op=0.3), rect(10, 10, w * 0.4, 30, "#FFFFFF", op=0.12, rx=10)]
        sp = v.sprite(f"Channel{k + 1}", w, h, pic)
        v.objects.append(thing(f"Channel{k + 1}", scr, sp, [
            label(f"Channel{k + 1}Letter", R(scr[0] + w / 2 - 70, scr[1] + 40, 140, 150), f"<b>{letter}</b>", 110, "#2A2A2A"),
            label(f"Channel{k + 1}No", R(scr[0] + 12, scr[1] + 10, 70, 50), f"<b>{k + 1}</b>", 40, "#FFFFFF"),
            label(f"Channel{k + 1}Place", R(scr[0] + w / 2 - 98 + k * 52, scr[1] + h - 66, 40, 40), str(k + 1), 26, "#2A2A2A")]))
    # channel 5, after the clear: the shoe cabinet, and on it the outline of the remote
    pic = [rect(0, 0, w, h, "#A8B4C8", rx=14), rect(0, h * 0.78, w, h * 0.22, "#6E6A7E"),
           rect(w * 0.18, h * 0.3, w * 0.64, h * 0.52, "#8A6A4A", "#2A1C10", 4, 6),
           rect(w * 0.16, h * 0.26, w * 0.68, h * 0.07, "#A0805A", "#2A1C10", 4, 4),
           rect(w * 0.22, h * 0.38, w * 0.27, h * 0.4, "#9A7A56", "#2A1C10", 3, 4),
           rect(w * 0.51, h * 0.38, w * 0.27, h * 0.4, "#9A7A56", "#2A1C10", 3, 4),
           rect(w * 0.56, h * 0.44, w * 0.16, h * 0.28, "#2A2A2A", "#FFD23A", 4, 10),
           circle(w * 0.64, h * 0.5, 5, "#FFD23A"),
           path(f"M{f(w * 0.9)} {f(h * 0.2)} L{f(w * 0.76)} {f(h * 0.44)}", None, "#FFD23A", 6),
           path(f"M{f(w * 0.76)} {f(h * 0.44)} l2 -22 m-2 22 l20 -8", None, "#FFD23A", 6),
           rect(0, 0, w, h, None, "#000000", 6, rx=14, op=0.3)]
    v.objects.append(thing("Channel5", scr, v.sprite("Channel5", w, h, pic),
                           [label("Channel5No", R(scr[0] + 12, scr[1] + 10, 70, 50), "<b>5</b>", 40, "#FFFFFF")]))
    v.hotspots["Hotspot"] = spot(R(X, Y, W, H))


# ---------------------------------------------------------------------------------------------
# The chess corner (39-42)

POSTER_CARDS = [("J", "spade"), ("A", "heart"), ("Q", "diamond"), ("K", "club")]


@draws(39)
def view39(v):
    """The card poster: four playing cards in a row, J, A, Q, K."""
    defs = living_defs() + [lin("poster", [(0, "#2E5A4A"), (1, "#1E3E34")])]
    body = [rect(0, 0, 540, 540, "url(#wall)"), shadow(278, 290, 250, 230, 0.5),
            rect(30, 60, 480, 420, "url(#poster)", "#102820", 4, 4),
            rect(44, 74, 452, 392, None, "#C9A24A", 2.5, 2),
            rect(30, 60, 480, 18, "#FFFFFF", op=0.08)]
    for k, (letter, kind) in enumerate(POSTER_CARDS):
        x = 52 + k * 112
        red = kind in ("heart", "diamond")
        col = "#B0302A" if red else "#1A1A1A"
        body += [rect(x + 4, 146, 100, 150, "#000000", op=0.3, rx=8), rect(x, 140, 100, 150, "#FBF6E6", "#3A3A3A", 2.5, 8),
                 rect(x + 6, 146, 88, 138, None, col, 1.5, 5, op=0.5),
                 suit(kind, x + 50, 252, 34, col), suit(kind, x + 18, 176, 14, col)]
        v.objects.append(label(f"Card{k + 1}", R(x, 150, 100, 84), f"<b>{letter}</b>", 60, col))
    body += [pin(62, 82, "#C9A24A"), pin(478, 82, "#C9A24A"), pin(62, 458, "#C9A24A"), pin(478, 458, "#C9A24A")]
    # a row of stars and a ribbon under the cards
    body += [path("M80 340 H460 L440 372 L460 404 H80 L100 372 Z", "#B0302A", "#5A1A14", 3)]
    for k in range(5):
        body.append(at(star("#F2D28B"), 150 + k * 60, 352, 40))
    v.background(body, defs)
    v.objects.append(thing("Item", R(392, 410, 100, 100), f"{ITEMS}/item019_icon.svg", rotation=8))
    v.hotspots["Hotspot"] = spot(R(30, 60, 480, 420))


@draws(40)
def view40(v):
    """The chessboard from above: faint outlines where the pieces go, a grey pawn bolted to its square."""
    defs = BRASS_DEFS + [lin("rim", [(0, "#7A4E2E"), (1, "#4E3220")], 1, 1)]
    X, Y, C = 70, 50, 100
    body = [rect(0, 0, 540, 540, "#5C3C24"), grain(0, 0, 540, 540, "#3A2414", 12, 0.3),
            shadow(276, 262, 260, 250, 0.8),
            rect(X - 26, Y - 26, C * 4 + 52, C * 4 + 52, "url(#rim)", INK, 4, 10),
            rect(X - 18, Y - 18, C * 4 + 36, 8, "#FFFFFF", op=0.12, rx=4)]
    for r in range(4):
        for c in range(4):
            col = "#9A6A40" if (r + c) % 2 else "#D9B27A"
            body += [rect(X + c * C, Y + r * C, C, C, col), grain(X + c * C, Y + r * C, C, C, dark(col, 0.25), 3, 0.25, r * 4 + c)]
    body.append(rect(X, Y, C * 4, C * 4, None, INK, 3))
    for (r, c), kind, tone in BOARD_MARKS:
        cx, cy = X + c * C + C / 2, Y + r * C + C / 2
        line = IVORY if tone == "ivory" else EBONY
        body += [piece_at(kind, cx + 1.5, cy + 1.5, 84, None, "#000000" if tone == "ivory" else "#FFFFFF", 3, 0.25),
                 piece_at(kind, cx, cy, 84, None, line, 3.5, 0.85)]
    r, c = FIXED_PAWN
    cx, cy = X + c * C + C / 2, Y + r * C + C / 2
    body += [ellipse(cx + 4, cy + 34, 34, 10, "#000000", op=0.35),
             piece_at("pawn", cx, cy, 86, PAWN, "#2E3036", 4),
             path(f"M{cx - 10} {cy - 22} C{cx - 6} {cy - 30} {cx + 2} {cy - 32} {cx + 6} {cy - 30}", None, "#FFFFFF", 4, 0.5),
             circle(cx, cy + 34, 5, "url(#brass)", INK, 1.5)]
    v.background(body, defs)
    cells = []
    for k in range(16):
        r, c = divmod(k, 4)
        cells.append(thing(f"Cell{k}", R(X + c * C, Y + r * C, C, C)))
        v.hotspots[f"Hotspot{k}"] = spot(R(X + c * C, Y + r * C, C, C))
    v.objects.append(thing("Pos", R(X, Y, C * 4, C * 4), children=cells))
    # A piece keeps its place relative to its parent when it moves onto a cell: centred on the
    # view, it stands in the middle of the cell's anchor.
    for name, item in (("WhiteHorse", 9), ("WhiteTower", 10), ("BlackTower", 11)):
        v.objects.append(thing(name, R(270 - 46, 270 - 46, 92, 92), f"{ITEMS}/item{item:03d}_icon.svg"))


@draws(41)
def view41(v):
    """The chess table's drawers: the right one (ivory knob) for the white pieces, the left (ebony) for the black."""
    defs = living_defs()
    body = living_wall(470)
    X, Y, W, H = 60, 60, 420, 400
    body += chess_table(X, Y, W, H)
    v.background(body, defs)
    top = Y + H * 0.22
    dw = (W - 36) / 2
    dh = H * 0.3 - 12
    for k, (name, item, tone) in enumerate((("Left", 4, EBONY), ("Right", 2, IVORY))):
        dx, dy = X + 12 + k * (dw + 12), top + 14
        ow, oh = dw + 24, dh + 90
        ox, oy = dx - 12, dy + dh - oh + 40
        d = [rect(8, 0, ow - 16, oh - dh - 10, "#3E2816", INK, 3, 3), rect(14, 6, ow - 28, 16, "#000000", op=0.35),
             rect(0, oh - dh - 16, ow, dh + 16, light(SIDEBOARD, 0.12), INK, 3.5, 3),
             shade_bands(0, oh - dh - 16, ow, dh + 16, 3),
             circle(ow / 2, oh - dh / 2 - 8, 9, tone, INK, 2)]
        sp = v.sprite(name, ow, oh, d)
        v.objects.append(thing(name, R(ox, oy, ow, oh), sp, [thing(f"{name}Item", R(ox + ow / 2 - 60, oy - 50, 120, 120),
                                                                  f"{ITEMS}/item{item:03d}_icon.svg")]))
        v.hotspots[f"Hotspot{1 + k}"] = spot(R(dx - 4, dy - 30, dw + 8, dh + 44))
    # the board on the table top (the drawers' hotspots start just below it)
    v.hotspots["Hotspot0"] = spot(R(X + 20, Y - 10, W - 40, top - Y - 34 + 10))


@draws(42)
def view42(v):
    """The chess corner: the problem diagram and the card poster on the wall, the table below."""
    defs = living_defs() + [lin("poster", [(0, "#2E5A4A"), (1, "#1E3E34")])]
    body = living_wall()
    # the diagram, framed
    body += [shadow(170, 300, 110, 14, 0.5), rect(60, 84, 200, 216, "url(#gilt)", "#5A3E16", 3, 3)]
    body += chess_diagram(82, 118, 39)
    body += [rect(82, 96, 156, 14, "#F4EEDC")]
    # the card poster (39)
    body += [rect(296, 70, 182, 230, "url(#poster)", "#102820", 3, 3), rect(304, 78, 166, 214, None, "#C9A24A", 2, 2)]
    for k, (letter, kind) in enumerate(POSTER_CARDS):
        x = 312 + k * 40
        col = "#B0302A" if kind in ("heart", "diamond") else "#1A1A1A"
        body += [rect(x, 130, 34, 52, "#FBF6E6", "#3A3A3A", 1.5, 3), suit(kind, x + 17, 166, 14, col)]
        v.objects.append(label(f"Card{k + 1}", R(x, 130, 34, 30), f"<b>{letter}</b>", 22, col))
    body += [path("M312 214 H462 L454 228 L462 242 H312 L320 228 Z", "#B0302A", "#5A1A14", 2)]
    body += chess_table(150, 318, 240, 128)
    # a chair pulled up to it
    body += [rect(408, 300, 16, 150, "#5C3C24", INK, 2.5, 3), rect(408, 372, 86, 16, "#6E4A2C", INK, 2.5, 3),
             rect(478, 372, 14, 78, "#5C3C24", INK, 2.5, 3), rect(412, 300, 70, 14, "#6E4A2C", INK, 2.5, 3)]
    v.background(body, defs)
    v.hotspots["Hotspot0"] = spot(R(290, 64, 194, 242))
    v.hotspots["Hotspot1"] = spot(R(142, 312, 256, 144))


# ---------------------------------------------------------------------------------------------
# The light switch (59)

@draws(59)
def view59(v):
    """The switch beside the hall doorway: a rocker on a porcelain plate."""
    defs = living_defs() + [lin("plate", [(0, "#FFFDF6"), (1, "#DCD4C0")]),
                            lin("rocker", [(0, "#F4EEDC"), (1, "#BDB49C")])]
    body = [rect(0, 0, 540, 540, "url(#wall)"),
            rect(0, 430, 540, 110, mix(LIVING["furn"], LIVING["wall"], 0.35)), rect(0, 422, 540, 12, light(LIVING["wall"], 0.25), LIVING["edge"], 2)]
    # the doorway's architrave at the right edge, the hall beyond it
    body += [group(hall_beyond(450, 0, 90, 540)), rect(420, 0, 30, 540, "#E9E1CC", LIVING["edge"], 3), rect(424, 0, 6, 540, "#FFFFFF", op=0.35)]
    body += [rect(176, 116, 188, 288, "#000000", op=0.15, rx=18),
             rect(170, 108, 188, 288, "url(#plate)", "#8A8470", 3, 18),
             circle(264, 136, 6, "#CFC6B0", "#8A8470", 1.5), circle(264, 368, 6, "#CFC6B0", "#8A8470", 1.5),
             path("M259 136 H269 M259 368 H269", None, "#8A8470", 1.5),
             rect(214, 170, 100, 164, "#CFC6B0", "#8A8470", 2.5, 10),
             # the rocker, pressed at the top: off
             rect(222, 178, 84, 148, "url(#rocker)", "#6A6450", 2.5, 8), rect(222, 178, 84, 60, "#000000", op=0.12, rx=8),
             path("M230 250 H298", None, "#6A6450", 2, 0.6), circle(264, 294, 7, "#6A6450", op=0.5)]
    v.background(body, defs)
    on = [rect(0, 0, 100, 164, "#CFC6B0", "#8A8470", 2.5, 10),
          rect(8, 8, 84, 148, "url(#rocker)", "#6A6450", 2.5, 8), rect(8, 96, 84, 60, "#000000", op=0.12, rx=8),
          path("M16 84 H84", None, "#6A6450", 2, 0.6), circle(50, 36, 12, "#FFD23A", op=0.4), circle(50, 36, 7, "#FFC21A", "#7A5A10", 1.5)]
    v.objects.append(thing("Switch", R(214, 170, 100, 164), v.sprite("Switch", 100, 164, on, [lin("rocker", [(0, "#F4EEDC"), (1, "#BDB49C")])])))
    v.hotspots["Hotspot"] = spot(R(170, 108, 188, 288))


# ---------------------------------------------------------------------------------------------
# Writing the pictures and the map

OBJECT_LAYOUT = ("rect", "sprite", "color", "rotation", "text", "children")
HOTSPOT_LAYOUT = ("rect", "sprite", "symbols", "label", "order", "rotation")


def merge_objects(existing, specs, where):
    """The view's objects in the drawn order: the map's own (state) objects keep their other keys
    and take the layout; the names the map lacks are decorations added here."""
    old = {o["name"]: o for o in existing}
    names = [s["name"] for s in specs]
    missing = [n for n in old if n not in names]
    if missing:
        raise SystemExit(f"{where}: no layout for object(s) {missing}")
    out = []
    for s in specs:
        prev = old.get(s["name"], {"name": s["name"]})
        o = {k: v for k, v in prev.items() if k not in OBJECT_LAYOUT}
        o.update({k: v for k, v in s.items() if k in OBJECT_LAYOUT and k != "children"})
        kids = merge_objects(prev.get("children", []), s.get("children", []), f"{where}/{s['name']}")
        if kids:
            o["children"] = kids
        out.append(o)
    return out


def apply(view, v):
    where = f"view {view['view']}"
    names = {h["name"] for h in view.get("hotspots", [])}
    extra = set(v.hotspots) - names
    if extra:
        raise SystemExit(f"{where}: layout for hotspot(s) the map does not have: {sorted(extra)}")
    for h in view.get("hotspots", []):
        if h["name"] not in v.hotspots:
            raise SystemExit(f"{where}: no layout for hotspot {h['name']}")
        lay = v.hotspots[h["name"]]
        x, y, w, hh = lay["rect"]
        if w < 60 or hh < 60:
            raise SystemExit(f"{where}: hotspot {h['name']} is {w} x {hh}, smaller than a finger (60 x 60)")
        for k in HOTSPOT_LAYOUT:
            h.pop(k, None)
        h.update(lay)
    objects = merge_objects(view.get("objects", []), v.objects, where)
    if objects:
        view["objects"] = objects
    else:
        view.pop("objects", None)
    view.pop("art", None)  # the default name, art/rooms/viewNNN.svg


def build(only, house):
    """Draws the views into {file: text} and applies their layout to the map (in place)."""
    files = {}
    by_no = {v["view"]: v for v in house["views"]}
    for no in only:
        if no not in DRAW:
            raise SystemExit(f"view {no} is not drawn here (views {VIEWS})")
        v = View(no)
        DRAW[no](v)
        apply(by_no[no], v)
        files.update(v.files)
    return files


def main(argv):
    check = "--check" in argv
    only = [int(a) for a in argv if a != "--check"] or VIEWS
    house = json.load(open(HOUSE))
    files = build(only, house)
    if check:
        # The committed pictures and map must be what this file draws: a hand edit to one of
        # them would be lost on the next run, and the checks in apply() would not have seen it.
        stale = [rel for rel, text in files.items()
                 if not os.path.exists(os.path.join(ROOT, "assets", rel)) or open(os.path.join(ROOT, "assets", rel)).read() != text]
        folders = {os.path.dirname(rel) for rel in files if rel.count("/") > 2}
        for folder in folders:
            for name in os.listdir(os.path.join(ROOT, "assets", folder)):
                if f"{folder}/{name}" not in files:
                    stale.append(f"{folder}/{name} (not drawn here)")
        if open(HOUSE).read() != compactjson.dumps(house):
            stale.append("game/house.json (the layout of these views)")
        for rel in stale:
            print(f"assets/{rel}: differs from what tools/room_art_cupboard_living.py draws; run it and commit")
        return 1 if stale else 0
    for no in only:
        folder = os.path.join(ROOT, "assets", ROOMS, f"view{no:03d}")
        if os.path.isdir(folder):
            for stale in os.listdir(folder):
                if f"{ROOMS}/view{no:03d}/{stale}" not in files:
                    os.remove(os.path.join(folder, stale))
    for rel, text in files.items():
        full = os.path.join(ROOT, "assets", rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as fh:
            fh.write(text)
    with open(HOUSE, "w") as fh:
        fh.write(compactjson.dumps(house))
    print(f"drew views {only}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
