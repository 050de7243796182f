#!/usr/bin/env python3
"""Draws the views of the small rooms (kitchen 43, 47-49; storeroom 44-46, 68, 69; entrance hall
50-58, 64; bathroom 61-63) and lays them out in the house map.

For each view it writes the background picture assets/art/rooms/viewNNN.svg and the pictures of
its state objects and dials (assets/art/rooms/viewNNN/*.svg), and sets in assets/game/house.json
the picture side of the view: the rectangle of every hotspot and object, their sprites, dial
symbols, texts and the decorative objects. The logic side of the map (classes, targets, flags,
values, animator structure) is left as it is. Rectangles are in the pixels of the 540 x 540 view
picture, origin top-left, y down, the same numbers the drawings use.

Run from anywhere: python3 tools/small_rooms_art.py, then python3 tools/make_game_scene.py.
"""
import json
import os
import sys

import compactjson
from svgdraw import C, E, G, P, R, dark, hlin, light, lin, line, mix, pen_digit, poly, rad, shade, soft_shadow, svg

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HOUSE = os.path.join(ROOT, "assets/game/house.json")
W = H = 540
MIN_TAP = 60

# Wall, wall shade, floor, furniture, outline, accent of each room.
KITCHEN = dict(wall="#EFE3B8", shade="#DCCB96", floor="#8C8C84", furn="#D9D4C7", edge="#7A7468", accent="#6FA8C9")
STORE = dict(wall="#A9A49B", shade="#908A80", floor="#55504A", furn="#7D6A55", edge="#403528", accent="#C9B27A")
HALL = dict(wall="#A8B4C8", shade="#8E9BB2", floor="#4C4A55", furn="#6E6A7E", edge="#38364A", accent="#E6C07B")
BATH = dict(wall="#CFE8EC", shade="#B3D5DB", floor="#9AB0B4", furn="#F4F7F7", edge="#7F9CA2", accent="#5BA3B5")
LIVING_FRAME = "#5C4636"  # the living room's door frames, seen around a doorway

INK = "#2A2118"
STEEL = ("#F2F5F7", "#BFC8D0", "#8C98A4")
BRASS = ("#F4D992", "#C99A4A", "#7A5523")
CHROME = ("#FFFFFF", "#C9D2DA", "#7D8A96")
MAGNET = {"red": "#D04A3A", "green": "#4E9A4A", "blue": "#3A6FC0"}
CARD = "art/items/item019_icon.svg"


class View:
    """One view's pictures and layout."""

    def __init__(self, no):
        self.no = no
        self.art = None
        self.sprites = {}   # file name (without .svg) -> svg text
        self.spots = {}     # hotspot name -> art fields
        self.objects = {}   # object path -> art fields (a new path adds a decorative object)
        self.new_objects = []  # (parent path or "", name, index or None): where decorative objects go

    def sprite(self, name, text):
        self.sprites[name] = text
        return f"art/rooms/view{self.no:03d}/{name}.svg"

    def spot(self, name, rect, **fields):
        self.spots[name] = dict(rect=list(rect), **fields)

    def obj(self, path, rect, **fields):
        self.objects[path] = dict(rect=list(rect), **fields)

    def deco(self, path, rect, index=None, **fields):
        """A decorative object of the view's own (a text, a glow): path is parent/…/name."""
        self.obj(path, rect, **fields)
        parent, _, name = path.rpartition("/")
        self.new_objects.append((parent, name, index))


VIEWS = {}


def view(no):
    def wrap(fn):
        VIEWS[no] = fn
        return fn
    return wrap


# ---------------------------------------------------------------------------------------------
# Pieces shared by several pictures.

def wall(pal, y0=0, y1=H):
    return R(0, y0, W, y1 - y0, lin(light(pal["wall"], 0.15), pal["wall"], pal["shade"]))


def tiles(x0, y0, x1, y1, size, base, grout, opacity=0.5):
    """A tiled surface: the base colour with grout lines and a light top edge on each row."""
    out = [R(x0, y0, x1 - x0, y1 - y0, base)]
    d = []
    y = y0 + size
    while y < y1:
        d.append(f"M{x0} {y} H{x1}")
        y += size
    x = x0 + size
    while x < x1:
        d.append(f"M{x} {y0} V{y1}")
        x += size
    out.append(line(" ".join(d), grout, 2, opacity, cap="butt"))
    return "".join(out)


def checker_floor(y0, a, b, size=54, y1=H):
    out = [R(0, y0, W, y1 - y0, a)]
    rows = int((y1 - y0) / size) + 1
    for r in range(rows):
        for c in range(W // size + 1):
            if (r + c) % 2:
                out.append(R(c * size, y0 + r * size, size, size, b))
    out.append(shade(0, y0, W, 14, 0.18))
    return "".join(out)


def board_floor(y0, base, edge, step=90):
    out = [R(0, y0, W, H - y0, lin(light(base, 0.08), dark(base, 0.2)))]
    d = " ".join(f"M{x} {y0} V{H}" for x in range(step // 2, W, step))
    out.append(line(d, edge, 2, 0.35, cap="butt"))
    out.append(shade(0, y0, W, 12, 0.22))
    return "".join(out)


def doorway(frame=LIVING_FRAME, side=18, top=16):
    """The frame of the doorway the room is seen through."""
    return "".join([
        R(0, 0, side, H, lin(light(frame, 0.1), frame, x1=0, y1=0, x2=1, y2=0)),
        R(W - side, 0, side, H, hlin(frame, light(frame, 0.1))),
        R(0, 0, W, top, lin(light(frame, 0.12), frame)),
        line(f"M{side} {top} H{W - side} M{side} {top} V{H} M{W - side} {top} V{H}", dark(frame, 0.4), 3),
    ])


def metal(colors, vertical=False):
    a, b, c = colors
    return lin(a, b, c) if vertical else lin(a, b, c, x1=0, y1=0, x2=1, y2=1)


def knob(cx, cy, r, colors=BRASS):
    return C(cx, cy, r, metal(colors), dark(colors[2], 0.3), 2) + C(cx - r * 0.3, cy - r * 0.3, r * 0.3, "#FFFFFF", opacity=0.5)


def bar_handle(x, y, w, h, colors=CHROME):
    return R(x, y, w, h, metal(colors, vertical=w > h), dark(colors[2], 0.35), 2, rx=min(w, h) / 2)


def keyhole(cx, cy, s, color="#14110E"):
    """A keyhole: a round head over a widening slot."""
    return P(f"M{cx} {cy - s} a{s} {s} 0 1 1 -0.01 0 Z M{cx - s * 0.45} {cy + s * 0.5} L{cx - s * 0.8} {cy + s * 2.6} "
             f"H{cx + s * 0.8} L{cx + s * 0.45} {cy + s * 0.5} Z", color)


def drop(cx, cy, s, fill="#8FD0EC", stroke="#3F86A8"):
    return P(f"M{cx} {cy - s * 1.6} C{cx + s * 0.2} {cy - s * 0.8} {cx + s} {cy - s * 0.2} {cx + s} {cy + s * 0.35} "
             f"A{s} {s} 0 0 1 {cx - s} {cy + s * 0.35} C{cx - s} {cy - s * 0.2} {cx - s * 0.2} {cy - s * 0.8} {cx} {cy - s * 1.6} Z",
             fill, stroke, max(1.5, s * 0.18))


def door_face(points, base, edge, panel=True):
    """The inner face of a door swung open towards the viewer, as a trapezoid."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
    out = [poly(points, lin(light(base, 0.1), dark(base, 0.12), x1=0, y1=0, x2=1, y2=0), edge, 3)]
    if panel:
        k = 0.18
        inner = [(x0 + (x1 - x0) * k, y0 + (y3 - y0) * 0.08 + (y1 - y0) * k), (x1 - (x1 - x0) * k, y1 + (y2 - y1) * 0.08 - (y1 - y0) * k),
                 (x2 - (x2 - x3) * k, y2 - (y2 - y1) * 0.08 + (y3 - y2) * k), (x3 + (x2 - x3) * k, y3 - (y3 - y0) * 0.08 - (y3 - y2) * k)]
        out.append(poly(inner, None, dark(base, 0.25), 2))
    return "".join(out)


def label_text(value, size, color=INK):
    return {"value": value, "size": size, "color": color}


# ---------------------------------------------------------------------------------------------
# Kitchen

def fridge_closed(x0, y0, x1, ysplit, y1, pal, handles=True):
    body = "#F4F2EC"
    out = [soft_shadow((x0 + x1) / 2, y1 + 4, (x1 - x0) / 2 + 10, 10, 0.4),
           R(x0, y0, x1 - x0, y1 - y0, lin(body, "#E2DFD6"), pal["edge"], 4, rx=16),
           R(x0 + 6, y0 + 6, x1 - x0 - 12, ysplit - y0 - 9, lin("#FBFAF6", "#ECE9E1"), dark(body, 0.25), 2.5, rx=11),
           R(x0 + 6, ysplit + 3, x1 - x0 - 12, y1 - ysplit - 9, lin("#FBFAF6", "#E6E3DA"), dark(body, 0.25), 2.5, rx=11),
           shade(x0 + 10, y0 + 12, 14, y1 - y0 - 24, 0.06, rx=6, color="#FFFFFF"),
           shade(x1 - 34, y0 + 10, 24, y1 - y0 - 20, 0.05, rx=8)]
    if handles:
        hx = x1 - 30
        out.append(bar_handle(hx, ysplit - 90, 10, 70, STEEL))
        out.append(bar_handle(hx, ysplit + 22, 10, 90, STEEL))
    out.append(R(x0 + 16, y1 - 14, 40, 6, dark(body, 0.3), rx=3))
    return "".join(out)


@view(43)
def kitchen(v):
    pal = KITCHEN
    parts = [wall(pal)]
    # Window over the sink.
    parts += [R(84, 36, 172, 132, "#FFFFFF", pal["edge"], 4, rx=6),
              R(94, 46, 152, 112, lin("#BFE3F4", "#E9F6FB")),
              E(214, 70, 30, 12, "#FFFFFF", opacity=0.8), E(134, 96, 24, 9, "#FFFFFF", opacity=0.7),
              P("M94 158 C130 132 160 150 190 128 C210 116 232 130 246 122 V158 Z", "#9CC28A"),
              line("M170 46 V158 M94 102 H246", "#FFFFFF", 6, cap="butt"),
              line("M170 46 V158 M94 102 H246", pal["edge"], 1.5, 0.6, cap="butt"),
              R(76, 164, 188, 12, light(pal["furn"], 0.3), pal["edge"], 3, rx=3),
              P("M84 36 H132 C124 70 112 110 98 150 H84 Z", "#E9B5A0", dark("#E9B5A0", 0.3), 2.5),
              P("M256 36 H208 C216 70 228 110 242 150 H256 Z", "#E9B5A0", dark("#E9B5A0", 0.3), 2.5)]
    # Tiles behind the worktop.
    parts.append(tiles(0, 186, 342, 296, 22, "#F7F1DD", "#CDBF95", 0.8))
    # Shelf with cups on the left.
    parts += [R(0, 120, 64, 8, dark(pal["furn"], 0.2), pal["edge"], 2),
              P("M8 96 H30 L27 120 H11 Z", "#C9654E", dark("#C9654E", 0.35), 2),
              P("M36 100 H56 L54 120 H38 Z", pal["accent"], dark(pal["accent"], 0.35), 2)]
    # Worktop and the cupboards under it.
    top = "#BFB49E"
    parts += [R(0, 292, 346, 22, lin(light(top, 0.25), top), pal["edge"], 3),
              R(0, 314, 340, 154, lin(pal["furn"], dark(pal["furn"], 0.12)), pal["edge"], 3),
              R(10, 324, 100, 136, light(pal["furn"], 0.15), pal["edge"], 2.5, rx=4),
              R(118, 324, 104, 136, light(pal["furn"], 0.15), pal["edge"], 2.5, rx=4),
              R(230, 324, 100, 62, light(pal["furn"], 0.15), pal["edge"], 2.5, rx=4),
              R(230, 394, 100, 66, light(pal["furn"], 0.15), pal["edge"], 2.5, rx=4),
              bar_handle(92, 350, 8, 40), bar_handle(126, 350, 8, 40), bar_handle(262, 348, 36, 8), bar_handle(262, 418, 36, 8)]
    # The sink in the worktop and its tap, dripping.
    parts += [R(104, 294, 132, 10, lin("#6F7A84", "#AEB8C0"), dark("#6F7A84", 0.3), 2, rx=4),
              R(158, 282, 28, 12, metal(CHROME), dark(CHROME[2], 0.3), 2, rx=3),
              line("M172 284 V230 C172 206 206 206 206 230 V240", dark(CHROME[2], 0.3), 11),
              line("M172 284 V230 C172 206 206 206 206 230 V240", metal(CHROME, True), 7),
              line("M186 284 L204 270", dark(CHROME[2], 0.3), 6), drop(206, 258, 5)]
    # The fridge.
    parts.append(fridge_closed(352, 66, 508, 222, 472, pal))
    parts.append(R(374, 96, 40, 30, "#FFFFFF", dark(pal["edge"], 0.1), 1.5, rx=2))
    parts.append(line("M380 106 H406 M380 114 H400", "#9A9080", 2))
    parts.append(C(394, 92, 5, MAGNET["red"]))
    parts.append(checker_floor(468, "#A3A39B", "#8C8C84"))
    parts.append(doorway())
    v.art = svg(W, H, *parts)
    v.spot("Hotspot0", [84, 200, 172, 124])
    v.spot("Hotspot1", [348, 62, 164, 414])


def fridge_inside(x0, y0, x1, y1, shelves, lit=True):
    """The lit inside of a fridge compartment."""
    out = [R(x0, y0, x1 - x0, y1 - y0, lin("#FFFFFF", "#DCE8EC") if lit else "#D6E0E4", "#9AA9B0", 3, rx=8),
           P(f"M{x0} {y0} L{x0 + 18} {y0 + 16} V{y1 - 16} L{x0} {y1} Z", "#000000", opacity=0.06),
           P(f"M{x1} {y0} L{x1 - 18} {y0 + 16} V{y1 - 16} L{x1} {y1} Z", "#000000", opacity=0.08),
           R(x0 + 18, y0 + 16, x1 - x0 - 36, y1 - y0 - 32, None, "#FFFFFF", 2, opacity=0.6)]
    for sy in shelves:
        out.append(R(x0 + 8, sy, x1 - x0 - 16, 7, "#CFE6EE", "#8FB2BE", 2, rx=2, opacity=0.95))
    return "".join(out)


def bottle(x, y, w, h, fill, cap):
    return (P(f"M{x} {y + h} V{y + h * 0.4} C{x} {y + h * 0.3} {x + w * 0.3} {y + h * 0.25} {x + w * 0.3} {y + h * 0.12} V{y} "
              f"H{x + w * 0.7} V{y + h * 0.12} C{x + w * 0.7} {y + h * 0.25} {x + w} {y + h * 0.3} {x + w} {y + h * 0.4} V{y + h} Z",
              fill, dark(fill, 0.4), 2) + R(x + w * 0.28, y - 4, w * 0.44, 8, cap, dark(cap, 0.4), 1.5, rx=2)
            + R(x + w * 0.15, y + h * 0.45, w * 0.16, h * 0.45, "#FFFFFF", opacity=0.35, rx=2))


def jar(x, y, w, h, fill, lid):
    return (R(x, y + 8, w, h - 8, fill, dark(fill, 0.4), 2, rx=w * 0.2) + R(x - 2, y, w + 4, 12, lid, dark(lid, 0.4), 2, rx=3)
            + R(x + 4, y + 16, w * 0.18, h - 30, "#FFFFFF", opacity=0.35, rx=2))


@view(47)
def fridge(v):
    pal = KITCHEN
    x0, x1, y0, ys, y1 = 232, 518, 18, 252, 526
    parts = [wall(pal), tiles(0, 330, 232, 400, 22, "#F7F1DD", "#CDBF95", 0.8)]
    # Beside the fridge: a towel on a hook, a fruit bowl on the worktop.
    parts += [C(120, 130, 6, metal(STEEL), dark(STEEL[2], 0.3), 2),
              P("M88 136 H152 L160 260 C130 268 104 262 80 258 Z", "#E8A05A", dark("#E8A05A", 0.35), 3),
              line("M86 180 H156 M84 196 H158", "#FFFFFF", 5, 0.8, cap="butt"),
              R(0, 396, 232, 22, lin(light("#BFB49E", 0.25), "#BFB49E"), pal["edge"], 3),
              R(0, 418, 226, 108, lin(pal["furn"], dark(pal["furn"], 0.12)), pal["edge"], 3),
              R(12, 428, 200, 90, light(pal["furn"], 0.15), pal["edge"], 2.5, rx=4), bar_handle(96, 440, 40, 8),
              C(70, 370, 22, "#D94A3A", dark("#D94A3A", 0.4), 2.5), C(108, 366, 20, "#E9B23A", dark("#E9B23A", 0.4), 2.5),
              C(142, 372, 20, "#7CB342", dark("#7CB342", 0.4), 2.5),
              P("M40 376 H180 C176 400 150 404 110 404 C70 404 44 400 40 376 Z", "#5B8FB0", dark("#5B8FB0", 0.4), 3)]
    parts.append(fridge_closed(x0, y0, x1, ys, y1, pal))
    parts.append(R(258, 300, 90, 70, "#FFFFFF", dark(pal["edge"], 0.1), 2, rx=2, extra='transform="rotate(-3 303 335)"'))
    parts.append(G(line("M270 318 H332 M270 332 H322 M270 346 H328", "#9A9080", 3), transform="rotate(-3 303 335)"))
    parts.append(C(303, 302, 8, "#E6B53A", dark("#E6B53A", 0.4), 2))
    parts.append(board_floor(526, "#A3A39B", "#7A7468"))
    v.art = svg(W, H, *parts)

    # Upper door open: the lit inside, and the door's inner face with the six magnets in a row.
    up_rect = [8, 14, 514, 244]
    ox, oy = up_rect[0], up_rect[1]
    t = lambda x, y: (x - ox, y - oy)
    face = [t(228, 22), t(14, 40), t(14, 236), t(228, 254)]
    up = [fridge_inside(*t(x0 + 6, y0 + 6), *t(x1 - 6, ys - 3), [t(0, 150)[1]]),
          bottle(*t(270, 74), 30, 76, "#F6F6F0", "#3A6FC0"), jar(*t(318, 104), 40, 46, "#E9C46A", "#B0413A"),
          jar(*t(372, 96), 34, 54, "#C8553D", "#6B8A5A"), R(*t(420, 122), 70, 28, "#F4E6C8", "#9A8060", 2, rx=6),
          E(*t(320, 204), 36, 14, "#F6F0E6", "#B6A88A", 2), E(*t(320, 198), 26, 9, "#F3D36B"),
          R(*t(380, 176), 100, 44, lin("#8FC06A", "#5E9A45"), dark("#5E9A45", 0.4), 2, rx=8),
          E(*t(375, 34), 60, 8, "#FFFFFF", opacity=0.7),
          door_face(face, "#F1EFE8", pal["edge"], panel=False),
          poly([t(218, 34), t(24, 50), t(24, 226), t(218, 242)], None, "#B9C2C6", 5),
          # The bins of the door with a bottle and a carton.
          P("M{} {} L{} {} V{} L{} {} Z".format(*t(214, 196), *t(28, 200), t(0, 226)[1], *t(214, 238)), "#D8EEF4", "#8FB2BE", 2.5, opacity=0.95),
          bottle(*t(150, 150), 26, 70, "#7FB8D8", "#F6F6F0"), R(*t(70, 160), 40, 56, "#F6F6F0", "#9AA9B0", 2, rx=3),
          R(*t(72, 176), 36, 16, MAGNET["blue"], opacity=0.7),
          # The strip of paper held by six magnets.
          G(R(*t(28, 72), 188, 38, "#FFFDF5", "#B8AC90", 2, rx=2),
            line(" ".join(f"M{t(40 + k * 30, 104)[0]} {t(0, 104)[1]} h14" for k in range(6)), "#C8BEA5", 2), transform=None)]
    for k, color in enumerate(["green", "blue", "blue", "red", "green", "blue"]):
        cx, cy = t(42 + k * 32, 90)
        up.append(C(cx, cy + 2, 14, "#000000", opacity=0.2))
        up.append(C(cx, cy, 14, rad(light(MAGNET[color], 0.35), MAGNET[color], cx=0.4, cy=0.35, r=0.6), dark(MAGNET[color], 0.45), 2.5))
        up.append(C(cx - 4, cy - 5, 4, "#FFFFFF", opacity=0.55))
    v.obj("Up", up_rect, sprite=v.sprite("Up", svg(up_rect[2], up_rect[3], *up)))

    down_rect = [8, 248, 514, 284]
    ox, oy = down_rect[0], down_rect[1]
    face = [t(228, 254), t(14, 268), t(14, 514), t(228, 530)]
    down = [fridge_inside(*t(x0 + 6, ys + 3), *t(x1 - 6, y1 - 6), [t(0, 348)[1], t(0, 432)[1]]),
            R(*t(258, 440), 236, 70, lin("#E4F1F4", "#C6DDE4"), "#8FB2BE", 2.5, rx=6),
            E(*t(300, 470), 22, 18, "#8BC34A", dark("#8BC34A", 0.4), 2), E(*t(340, 474), 20, 16, "#E57373", dark("#E57373", 0.4), 2),
            P("M{} {} l50 -6 l4 14 l-50 6 Z".format(*t(380, 478)), "#F08A3C", dark("#F08A3C", 0.4), 2),
            jar(*t(270, 296), 40, 50, "#F3E9D2", "#3A6FC0"), bottle(*t(440, 262), 30, 84, "#9CCC65", "#F6F6F0"),
            R(*t(420, 392), 60, 38, "#F6F0E6", "#B6A88A", 2, rx=4),
            door_face(face, "#F1EFE8", pal["edge"], panel=False),
            poly([t(218, 266), t(24, 280), t(24, 504), t(218, 518)], None, "#B9C2C6", 5),
            P("M{} {} L{} {} V{} L{} {} Z".format(*t(214, 330), *t(28, 336), t(0, 366)[1], *t(214, 372)), "#D8EEF4", "#8FB2BE", 2.5, opacity=0.95),
            P("M{} {} L{} {} V{} L{} {} Z".format(*t(214, 440), *t(28, 444), t(0, 474)[1], *t(214, 482)), "#D8EEF4", "#8FB2BE", 2.5, opacity=0.95),
            bottle(*t(70, 272), 28, 70, "#F6F6F0", "#D04A3A"), bottle(*t(130, 386), 28, 66, "#C58B4A", "#2A2118")]
    v.obj("Down", down_rect, sprite=v.sprite("Down", svg(down_rect[2], down_rect[3], *down)))
    v.obj("Down/DownItem", [322, 362, 96, 96], sprite=CARD)
    v.spot("Hotspot0", [236, 22, 278, 226])
    v.spot("Hotspot1", [236, 256, 278, 266])


@view(48)
def sink(v):
    pal = KITCHEN
    parts = [wall(pal), tiles(0, 0, W, 262, 45, "#F7F1DD", "#CDBF95", 0.8)]
    top = "#BFB49E"
    # Soap and a sponge on a little shelf.
    parts += [R(404, 170, 120, 10, dark(pal["furn"], 0.15), pal["edge"], 2.5),
              bottle(420, 100, 34, 70, "#7FB8D8", "#F6F6F0"), R(466, 146, 44, 24, "#F3D36B", dark("#F3D36B", 0.4), 2, rx=6),
              R(466, 146, 44, 8, "#6BAF5A", dark("#6BAF5A", 0.4), 2, rx=3)]
    # The worktop seen from above, with the basin.
    parts += [P("M0 250 H540 V404 H0 Z", lin(light(top, 0.2), top, dark(top, 0.08))),
              line("M0 250 H540", pal["edge"], 3),
              R(96, 266, 348, 128, lin("#A9B4BC", "#D7DEE3"), "#6C7780", 4, rx=22),
              R(112, 278, 316, 104, lin("#5F6A73", "#9AA6AF", "#C5CDD3"), "#6C7780", 2.5, rx=16),
              E(270, 352, 22, 8, "#3C444B", "#2A3036", 2), E(270, 351, 12, 4, "#1E2226"),
              R(0, 404, W, 20, lin(light(top, 0.1), dark(top, 0.15)), pal["edge"], 3)]
    # The cupboard under the sink: two doors that lead to the valve.
    parts += [R(0, 424, W, 116, lin(pal["furn"], dark(pal["furn"], 0.15))),
              R(60, 432, 206, 108, light(pal["furn"], 0.15), pal["edge"], 3, rx=5),
              R(274, 432, 206, 108, light(pal["furn"], 0.15), pal["edge"], 3, rx=5),
              R(78, 448, 170, 92, None, dark(pal["furn"], 0.2), 2, rx=3), R(292, 448, 170, 92, None, dark(pal["furn"], 0.2), 2, rx=3),
              bar_handle(240, 460, 10, 48), bar_handle(290, 460, 10, 48)]
    # The tap: a swan neck over the basin, dripping.
    tap = metal(CHROME, True)
    parts += [soft_shadow(270, 264, 40, 8, 0.3), R(246, 230, 48, 34, metal(CHROME), dark(CHROME[2], 0.3), 3, rx=8),
              line("M270 236 V120 C270 76 350 76 350 120 V170", dark(CHROME[2], 0.35), 22),
              line("M270 236 V120 C270 76 350 76 350 120 V170", tap, 16),
              line("M266 226 V122", "#FFFFFF", 4, 0.6), R(338, 166, 24, 16, metal(CHROME), dark(CHROME[2], 0.35), 2.5, rx=4),
              line("M292 238 L334 220", dark(CHROME[2], 0.35), 14), line("M292 238 L334 220", tap, 9),
              C(336, 219, 9, metal(CHROME), dark(CHROME[2], 0.35), 2.5),
              drop(350, 204, 6), E(350, 340, 12, 4, None, "#9FD3EA", 2)]
    v.art = svg(W, H, *parts)

    water = [R(10, 0, 24, 166, lin((0, "#CFEFFF", 0.95), (1, "#8FD0EC", 0.85)), rx=10),
             line("M16 6 V156", "#FFFFFF", 3, 0.7), line("M27 20 V164", "#5FB0D6", 2, 0.6),
             E(22, 168, 20, 7, "#BDE6F7", "#6FB8DA", 2, opacity=0.9)]
    v.obj("Water", [328, 178, 44, 180], sprite=v.sprite("Water", svg(44, 180, *water)))
    # The dirty plate under the stream: the splash where the water lands on it.
    dish = [E(80, 50, 74, 38, "#000000", opacity=0.15), E(80, 44, 74, 38, lin("#FFFFFF", "#DCE4EC"), "#6D7A8A", 3),
            E(80, 44, 50, 24, None, "#9AA7B8", 2.5),
            E(52, 40, 16, 7, "#8D7350", opacity=0.85), E(108, 52, 18, 8, "#7A6244", opacity=0.85), E(92, 30, 8, 4, "#8D7350", opacity=0.85),
            E(80, 36, 20, 8, "#BDE6F7", "#6FB8DA", 2, opacity=0.9),
            line("M60 30 q-8 -10 -4 -20 M100 30 q8 -10 4 -20 M80 26 V12", "#9FD3EA", 3)]
    v.obj("Dish", [270, 312, 160, 90], sprite=v.sprite("Dish", svg(160, 90, *dish)))
    v.spot("Hotspot0", [240, 70, 140, 200])
    v.spot("Hotspot1", [60, 430, 420, 62])


@view(49)
def valve(v):
    pal = KITCHEN
    inside = "#5E5446"
    parts = [R(0, 0, W, H, lin(dark(inside, 0.25), inside, dark(inside, 0.1))),
             # The back wall's boards and the cupboard floor.
             line(" ".join(f"M{x} 0 V430" for x in range(60, W, 100)), dark(inside, 0.35), 3, cap="butt"),
             P("M0 430 H540 V540 H0 Z", lin("#7A6C58", "#5A4F40")), line("M0 430 H540", dark(inside, 0.4), 3),
             # The open doors at the sides.
             poly([(0, 0), (40, 18), (40, 540), (0, 540)], lin(light(pal["furn"], 0.1), pal["furn"]), pal["edge"], 3),
             poly([(540, 0), (500, 18), (500, 540), (540, 540)], lin(light(pal["furn"], 0.1), pal["furn"]), pal["edge"], 3),
             # The drain: down from the basin into a bend and into the wall.
             line("M400 0 V250 C400 320 470 320 470 250 V200 H540", "#2E2A26", 40, cap="butt"),
             line("M400 0 V250 C400 320 470 320 470 250 V200 H540", lin("#E6E8EA", "#A8ADB2"), 32, cap="butt"),
             line("M392 0 V248", "#FFFFFF", 5, 0.5, cap="butt"),
             R(384, 150, 32, 16, "#C9CCD0", "#2E2A26", 2.5, rx=3),
             # The water pipe: copper, from the wall up to the tap, through the loose valve.
             line("M40 300 H230 M310 300 H330 C350 300 350 280 350 260 V0", "#3A2410", 26, cap="butt"),
             line("M40 300 H230 M310 300 H330 C350 300 350 280 350 260 V0", lin("#F2B38A", "#B86B3C", "#7A4220"), 18, cap="butt"),
             line("M44 294 H226", "#FFFFFF", 3, 0.35, cap="butt"),
             R(200, 280, 140, 40, metal(BRASS, True), "#3D2B10", 3, rx=8),
             line("M220 282 V318 M320 282 V318", "#7A5523", 2.5),
             # The loose nut, out of square, and the water it lets out.
             G(poly([(270 + 34 * c, 300 + 34 * s) for c, s in ((1, 0), (0.5, 0.866), (-0.5, 0.866), (-1, 0), (-0.5, -0.866), (0.5, -0.866))],
                    metal(BRASS), "#3D2B10", 3.5), C(270, 300, 13, "#7A5523", "#3D2B10", 2), transform="rotate(17 270 300)"),
             line("M248 280 L258 290", "#FFFFFF", 3, 0.6),
             drop(262, 352, 7), drop(276, 392, 5), E(270, 470, 70, 14, "#8FD0EC", "#5FA8C8", 2, opacity=0.8),
             E(250, 466, 20, 4, "#FFFFFF", opacity=0.5),
             # A bucket and a sponge on the cupboard floor.
             P("M80 400 H178 L168 500 H90 Z", lin("#E8704A", "#B84A2E"), "#6B2A18", 3), E(129, 400, 49, 10, "#8A3A22", "#6B2A18", 3),
             line("M84 402 C84 350 174 350 174 402", "#6B2A18", 4),
             R(420, 470, 60, 30, "#F3D36B", dark("#F3D36B", 0.4), 2.5, rx=6), R(420, 470, 60, 10, "#6BAF5A", dark("#6BAF5A", 0.4), 2, rx=4)]
    v.art = svg(W, H, *parts)
    # The spanner round the nut: its jaw at the picture's centre, so that it turns about the nut.
    s = 300
    jaw = (f"M150 112 A40 40 0 0 1 188 136 L230 132 L300 124 L300 176 L230 168 L188 164 A40 40 0 0 1 150 188 "
           f"L160 168 A20 20 0 0 0 160 132 Z")
    spanner = [G(P(jaw, "#000000", opacity=0.25), transform="translate(4 6)"),
               P(jaw, lin("#EEF2F6", "#A9B4C0", "#5D6875", x1=0, y1=0, x2=0, y2=1), "#2E3540", 4),
               line("M196 142 L292 134", "#FFFFFF", 4, 0.5), C(280, 150, 8, "#2E3540")]
    v.obj("Spana", [120, 150, s, s], sprite=v.sprite("Spana", svg(s, s, G(*spanner, transform="rotate(0 150 150)"))))
    v.spot("Hotspot", [190, 220, 160, 160])


# ---------------------------------------------------------------------------------------------
# Storeroom

WOOD = "#8A6A4A"


def wood_panel(x, y, w, h, base=WOOD, edge=None, rx=6, grain=True):
    edge = edge or dark(base, 0.5)
    out = [R(x, y, w, h, lin(light(base, 0.08), base, dark(base, 0.1), x1=0, y1=0, x2=1, y2=0.3), edge, 3, rx=rx)]
    if grain:
        d = " ".join(f"M{x + w * k:.0f} {y + 10} C{x + w * k + 6:.0f} {y + h * 0.4:.0f} {x + w * k - 6:.0f} {y + h * 0.6:.0f} {x + w * k:.0f} {y + h - 10}"
                     for k in (0.22, 0.47, 0.71))
        out.append(line(d, dark(base, 0.25), 2, 0.35))
    return "".join(out)


def symbol(kind, cx, cy, s, glow=False):
    """The symbols of the storeroom's dial lock: moon, star, sun, heart."""
    if kind == "moon":
        col = "#E8D27A"
        # Outer arc round the left, inner arc of the same radius back: a crescent opening right.
        x, y0, y1 = cx + s * 0.5, cy - s * 0.866, cy + s * 0.866
        return P(f"M{x:.1f} {y0:.1f} A{s} {s} 0 1 0 {x:.1f} {y1:.1f} A{s} {s} 0 0 1 {x:.1f} {y0:.1f} Z",
                 col, dark(col, 0.45), max(2, s * 0.08))
    if kind == "star":
        import math
        pts = []
        for k in range(10):
            r = s if k % 2 == 0 else s * 0.45
            a = -math.pi / 2 + k * math.pi / 5
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        col = "#E6B53A"
        return poly([(round(x, 1), round(y, 1)) for x, y in pts], col, dark(col, 0.45), max(2, s * 0.08))
    if kind == "sun":
        import math
        col = "#E98A2E"
        rays = " ".join(f"M{cx + s * 0.62 * math.cos(a):.1f} {cy + s * 0.62 * math.sin(a):.1f} L{cx + s * math.cos(a):.1f} {cy + s * math.sin(a):.1f}"
                        for a in [k * math.pi / 4 for k in range(8)])
        return line(rays, dark(col, 0.2), max(3, s * 0.16)) + C(cx, cy, s * 0.48, col, dark(col, 0.45), max(2, s * 0.08))
    col = "#D0483C"
    return P(f"M{cx} {cy + s * 0.85} C{cx - s * 0.3} {cy + s * 0.55} {cx - s} {cy + s * 0.1} {cx - s} {cy - s * 0.35} "
             f"C{cx - s} {cy - s * 0.85} {cx - s * 0.3} {cy - s * 0.95} {cx} {cy - s * 0.45} "
             f"C{cx + s * 0.3} {cy - s * 0.95} {cx + s} {cy - s * 0.85} {cx + s} {cy - s * 0.35} "
             f"C{cx + s} {cy + s * 0.1} {cx + s * 0.3} {cy + s * 0.55} {cx} {cy + s * 0.85} Z", col, dark(col, 0.45), max(2, s * 0.08))


SLATE = "#2E3A44"     # the button locks' plates, as the clue pictures (34, 67) show them
BUTTON = "#5E6B76"    # their unlit buttons


def lamp_button(cx, cy, r):
    """A round push button of a button lock: a grey dome in a steel ring (the clues show the one to
    press lit)."""
    return (C(cx, cy + 3, r + 6, "#000000", opacity=0.3) + C(cx, cy, r + 6, metal(STEEL), "#2A3036", 3)
            + C(cx, cy, r, rad(light(BUTTON, 0.35), BUTTON, dark(BUTTON, 0.3), cx=0.4, cy=0.35, r=0.7), "#20272D", 2.5)
            + E(cx - r * 0.3, cy - r * 0.38, r * 0.32, r * 0.2, "#FFFFFF", opacity=0.45))


def dial_window(x, y, w, h):
    """A drum seen through the window of a dial lock."""
    return (R(x - 4, y - 4, w + 8, h + 8, "#2A2118", rx=8)
            + R(x, y, w, h, lin("#8C8270", "#F6F0E0", "#FFFDF6", "#F6F0E0", "#8C8270"), None, rx=5)
            + line(f"M{x} {y + h * 0.2} H{x + w} M{x} {y + h * 0.8} H{x + w}", "#8C8270", 1.5, 0.5, cap="butt"))


def cupboard_locks(lx, rx_, y, k=1.0):
    """The two locks on the storeroom cupboard's doors: three buttons (left), four dials (right)."""
    out = [R(lx, y, 104 * k, 44 * k, metal(BRASS), "#3D2B10", 2.5, rx=8 * k), R(lx + 5 * k, y + 5 * k, 94 * k, 34 * k, SLATE, rx=5 * k)]
    for i in range(3):
        out.append(C(lx + (22 + 30 * i) * k, y + 22 * k, 10 * k, rad(light(BUTTON, 0.35), BUTTON, cx=0.4, cy=0.35, r=0.7), "#20272D", 2))
    out.append(R(rx_, y, 112 * k, 44 * k, metal(BRASS), "#3D2B10", 2.5, rx=8 * k))
    for i in range(4):
        out.append(dial_window(rx_ + (10 + 25 * i) * k, y + 9 * k, 17 * k, 26 * k))
    return "".join(out)


def cupboard(x0, y0, x1, y1, k=1.0, locks=True):
    """The storeroom's tall cupboard, closed: a cornice, two doors with their locks, feet."""
    mid = (x0 + x1) / 2
    top = 30 * k
    out = [soft_shadow(mid, y1 + 2, (x1 - x0) / 2 + 12, 10 * k, 0.45),
           R(x0 + 10 * k, y1 - 4, 24 * k, 14 * k, dark(WOOD, 0.4)), R(x1 - 34 * k, y1 - 4, 24 * k, 14 * k, dark(WOOD, 0.4)),
           R(x0, y0 + top, x1 - x0, y1 - y0 - top, dark(WOOD, 0.2), dark(WOOD, 0.55), 3),
           R(x0 - 8 * k, y0, x1 - x0 + 16 * k, top, lin(light(WOOD, 0.15), dark(WOOD, 0.1)), dark(WOOD, 0.55), 3, rx=4),
           line(f"M{x0 - 8 * k} {y0 + top * 0.6} H{x1 + 8 * k}", dark(WOOD, 0.4), 2, 0.6)]
    dx = 8 * k
    out.append(wood_panel(x0 + dx, y0 + top + dx, mid - x0 - dx * 1.5, y1 - y0 - top - dx * 2))
    out.append(wood_panel(mid + dx / 2, y0 + top + dx, x1 - mid - dx * 1.5, y1 - y0 - top - dx * 2))
    for px in (x0 + dx * 3, mid + dx * 2.5):
        w = mid - x0 - dx * 5.5
        out.append(R(px, y0 + top + dx * 4, w, (y1 - y0) * 0.32, None, dark(WOOD, 0.35), 2, rx=4))
        out.append(R(px, y0 + top + (y1 - y0) * 0.52, w, (y1 - y0) * 0.3, None, dark(WOOD, 0.35), 2, rx=4))
    if locks:
        ly = y0 + top + (y1 - y0) * 0.4
        out.append(cupboard_locks(mid - 112 * k, mid + 8 * k, ly, k))
        out.append(knob(mid - 14 * k, ly + 70 * k, 8 * k) + knob(mid + 14 * k, ly + 70 * k, 8 * k))
    return "".join(out)


def shelf_unit(x0, y0, x1, y1, shelves, k=1.0):
    board = light(WOOD, 0.1)
    out = [soft_shadow((x0 + x1) / 2, y1 + 2, (x1 - x0) / 2 + 10, 9 * k, 0.45),
           R(x0, y0, x1 - x0, y1 - y0, dark(WOOD, 0.45), dark(WOOD, 0.6), 3),
           R(x0, y0, 14 * k, y1 - y0, hlin(board, dark(board, 0.15)), dark(WOOD, 0.6), 2.5),
           R(x1 - 14 * k, y0, 14 * k, y1 - y0, hlin(dark(board, 0.15), board), dark(WOOD, 0.6), 2.5),
           R(x0 - 4 * k, y0 - 10 * k, x1 - x0 + 8 * k, 14 * k, board, dark(WOOD, 0.6), 2.5)]
    for sy in shelves:
        out.append(R(x0 + 10 * k, sy, x1 - x0 - 20 * k, 12 * k, lin(light(board, 0.15), board), dark(WOOD, 0.6), 2.5))
        out.append(shade(x0 + 14 * k, sy + 12 * k, x1 - x0 - 28 * k, 10 * k, 0.25))
    return "".join(out)


def tin(x, y, w, h, body, band):
    return (R(x, y, w, h, hlin(dark(body, 0.15), light(body, 0.2), dark(body, 0.25)), dark(body, 0.5), 2, rx=3)
            + R(x, y + h * 0.35, w, h * 0.3, band, dark(band, 0.4), 1.5) + E(x + w / 2, y, w / 2, w * 0.12, light(body, 0.3), dark(body, 0.5), 1.5))


def bulb(cx, cord_top, cy, lit=False):
    glow = (C(cx, cy, 60, "#FFF2B0", opacity=0.18) + C(cx, cy, 34, "#FFF2B0", opacity=0.3)) if lit else ""
    return (line(f"M{cx} {cord_top} V{cy - 22}", "#2A2118", 3) + R(cx - 8, cy - 26, 16, 12, "#4A4038", rx=2) + glow
            + C(cx, cy, 15, "#FFF6D0" if lit else "#E6E0CC", "#8A8070", 2) + E(cx - 5, cy - 5, 4, 6, "#FFFFFF", opacity=0.7))


@view(46)
def storeroom(v):
    pal = STORE
    parts = [wall(pal), board_floor(448, "#6A645C", pal["edge"], 120), bulb(300, 0, 60)]
    # A high little window letting in grey light.
    parts += [R(340, 22, 96, 54, "#E6EEF2", dark(pal["wall"], 0.45), 4, rx=3), line("M388 22 V76", dark(pal["wall"], 0.45), 3)]
    parts.append(cupboard(44, 92, 268, 456, 1.0))
    parts.append(shelf_unit(302, 110, 508, 456, [200, 290, 372]))
    # The shelf's load: jars on top, tins, boxes; the sliding door at the bottom.
    parts += [jar(324, 150, 40, 50, "#E9C46A", "#B0413A"), jar(378, 132, 58, 68, "#D9B27A", "#6B8A5A"),
              R(388, 156, 38, 22, "#F6F0E0", "#6D6150", 1.5, rx=2), jar(448, 156, 36, 44, "#C8553D", "#3A6FC0"),
              tin(322, 244, 36, 46, "#9AA6AF", "#C9654E"), tin(364, 250, 34, 40, "#9AA6AF", "#6FA8C9"),
              R(410, 226, 80, 64, "#C9A877", "#7A5A32", 2.5, rx=2), line("M410 246 H490", "#7A5A32", 2),
              R(324, 330, 66, 42, "#B08E60", "#6B4A2E", 2.5, rx=2), P("M400 372 C400 340 470 340 470 372 Z", "#6B8A5A", "#3E5434", 2.5),
              R(318, 384, 174, 66, lin(light(WOOD, 0.05), dark(WOOD, 0.1)), dark(WOOD, 0.55), 2.5, rx=2),
              R(318, 384, 90, 66, None, dark(WOOD, 0.55), 2.5), bar_handle(392, 408, 6, 20, BRASS), bar_handle(412, 408, 6, 20, BRASS)]
    # A broom in the corner and a cardboard box on the floor.
    parts += [line("M282 130 L276 440", "#B08E60", 7), P("M262 440 L290 440 L300 470 L252 470 Z", "#D9B26A", "#7A5A32", 2.5),
]
    parts.append(doorway(dark(pal["furn"], 0.1)))
    v.art = svg(W, H, *parts)
    v.spot("Hotspot0", [40, 88, 232, 376])
    v.spot("Hotspot1", [298, 100, 214, 364])


def cupboard_inside(x0, y0, x1, y1, shelf_y):
    inner = dark(WOOD, 0.45)
    return (R(x0, y0, x1 - x0, y1 - y0, lin(dark(inner, 0.3), inner), dark(WOOD, 0.6), 3)
            + P(f"M{x0} {y0} L{x0 + 14} {y0 + 14} V{y1 - 14} L{x0} {y1} Z", "#000000", opacity=0.18)
            + P(f"M{x0} {y0} L{x0 + 14} {y0 + 14} H{x1 - 14} L{x1} {y0} Z", "#000000", opacity=0.25)
            + R(x0 + 4, shelf_y, x1 - x0 - 8, 14, lin(light(WOOD, 0.15), WOOD), dark(WOOD, 0.6), 2.5)
            + shade(x0 + 6, shelf_y + 14, x1 - x0 - 12, 16, 0.3))


@view(44)
def cupboard_view(v):
    pal = STORE
    x0, y0, x1, y1 = 48, 24, 492, 516
    parts = [wall(pal), board_floor(500, "#6A645C", pal["edge"], 120), cupboard(x0, y0, x1, y1 - 10, 1.0, locks=False)]
    mid = (x0 + x1) / 2
    ly = 252
    parts.append(cupboard_locks(mid - 128, mid + 10, ly, 1.1))
    parts.append(knob(mid - 16, ly + 78, 9) + knob(mid + 16, ly + 78, 9))
    v.art = svg(W, H, *parts)

    top = 30
    door_y0, door_y1 = y0 + top + 8, y1 - 18
    # Left door open: its inside and the white tower on the shelf; the door swung to the left.
    lrect = [4, door_y0 - 14, mid - 2, door_y1 - door_y0 + 28]
    ox, oy = lrect[0], lrect[1]
    t = lambda x, y: (x - ox, y - oy)
    left = [cupboard_inside(*t(x0 + 8, door_y0), t(mid - 4, 0)[0], t(0, door_y1)[1], t(0, 300)[1]),
            # Folded cloths and a basket below the shelf.
            R(*t(80, 420), 110, 22, "#C9654E", dark("#C9654E", 0.4), 2, rx=6), R(*t(86, 398), 100, 22, "#E6D2A8", dark("#E6D2A8", 0.4), 2, rx=6),
            R(*t(92, 376), 90, 22, "#6FA8C9", dark("#6FA8C9", 0.4), 2, rx=6),
            P("M{} {} H{} L{} {} H{} Z".format(*t(166, 440), t(250, 0)[0], *t(242, 486), t(174, 0)[0]), "#C9A877", "#7A5A32", 2.5),
            door_face([t(x0 + 8, door_y0), t(6, door_y0 - 12), t(6, door_y1 + 12), t(x0 + 8, door_y1)], WOOD, dark(WOOD, 0.55))]
    v.obj("Left", lrect, sprite=v.sprite("Left", svg(lrect[2], lrect[3], *left)))
    v.obj("Left/LeftItem", [82, 180, 136, 136], sprite="art/items/item010_icon.svg")
    rrect = [mid + 2, door_y0 - 14, W - 4 - mid - 2, door_y1 - door_y0 + 28]
    ox, oy = rrect[0], rrect[1]
    right = [cupboard_inside(*t(mid + 4, door_y0), t(x1 - 8, 0)[0], t(0, door_y1)[1], t(0, 300)[1]),
             # A tin of nails and a coil of string below the shelf.
             tin(*t(300, 420), 50, 64, "#9AA6AF", "#6B8A5A"), C(*t(410, 462), 24, "#D9C39A", "#7A5A32", 2.5), C(*t(410, 462), 10, "#7D6A55"),
             door_face([t(x1 - 8, door_y0), t(W - 6, door_y0 - 12), t(W - 6, door_y1 + 12), t(x1 - 8, door_y1)], WOOD, dark(WOOD, 0.55))]
    v.obj("Right", rrect, sprite=v.sprite("Right", svg(rrect[2], rrect[3], *right)))
    v.obj("Right/RightItem", [312, 196, 136, 136], sprite="art/items/item014_icon.svg")
    v.spot("Hotspot0", [x0 + 8, door_y0, mid - x0 - 10, door_y1 - door_y0])
    v.spot("Hotspot1", [mid + 2, door_y0, x1 - mid - 10, door_y1 - door_y0])


@view(45)
def shelf(v):
    pal = STORE
    x0, y0, x1, y1 = 30, 26, 510, 520
    parts = [wall(pal), board_floor(506, "#6A645C", pal["edge"], 120), shelf_unit(x0, y0, x1, y1, [172, 330])]
    # Top shelf: the jar with the label, between two smaller ones.
    parts += [jar(58, 96, 64, 76, "#E9C46A", "#B0413A"), jar(136, 118, 48, 54, "#C8553D", "#3A6FC0"),
              soft_shadow(270, 170, 86, 6, 0.4),
              R(196, 54, 148, 118, lin("#E8D8B0", "#C9A870"), "#6D5A3A", 3, rx=22),
              R(190, 40, 160, 22, lin("#8A9A6A", "#5E7046"), "#3E4A2E", 3, rx=5),
              E(228, 150, 12, 6, "#A87A4A", opacity=0.7), E(300, 156, 14, 6, "#A87A4A", opacity=0.7), E(262, 74, 10, 5, "#A87A4A", opacity=0.6),
              R(206, 70, 14, 90, "#FFFFFF", opacity=0.3, rx=5),
              R(212, 88, 116, 58, "#FBF5E4", "#8A7450", 2.5, rx=4), R(212, 88, 116, 10, "#B0413A", opacity=0.8, rx=3),
              jar(370, 110, 54, 62, "#F3E9D2", "#6B8A5A"), jar(438, 128, 40, 44, "#9CCC65", "#B0413A")]
    # Middle shelf: tins, a coil of rope, a paint pot, boxes.
    parts += [tin(60, 262, 50, 68, "#9AA6AF", "#C9654E"), tin(118, 276, 44, 54, "#9AA6AF", "#6FA8C9"),
              C(222, 296, 34, "#C9A877", "#7A5A32", 3), C(222, 296, 18, "#7D6A55", "#7A5A32", 2.5),
              line("M196 282 C210 270 236 270 248 284 M192 304 C206 318 238 318 252 304", "#7A5A32", 2.5),
              tin(284, 254, 64, 76, "#D9D4C7", "#3A6FC0"), line("M288 254 C296 232 336 232 344 254", "#5A5048", 3),
              R(368, 226, 114, 104, "#C9A877", "#7A5A32", 3, rx=2), line("M368 256 H482 M425 226 V256", "#7A5A32", 2.5),
              R(388, 276, 74, 30, "#F6F0E0", "#8A7450", 2, rx=2)]
    # Bottom: a cupboard with a sliding door (right half) over a fixed panel (left half).
    parts += [R(44, 342, 452, 164, dark(WOOD, 0.35), dark(WOOD, 0.6), 3),
              wood_panel(48, 346, 222, 156, light(WOOD, 0.02), grain=False),
              wood_panel(270, 346, 222, 156, WOOD, grain=False),
              R(290, 364, 182, 120, None, dark(WOOD, 0.3), 2, rx=3), R(68, 364, 182, 120, None, dark(WOOD, 0.3), 2, rx=3),
              R(286, 406, 12, 36, "#2A2118", rx=5), line("M48 502 H492", dark(WOOD, 0.6), 3)]
    v.art = svg(W, H, *parts)
    v.deco("JarLabel", [212, 96, 116, 50], text=label_text("4563", 40, "#3A2A12"))
    brect = [44, 342, 452, 164]
    ox, oy = brect[0], brect[1]
    t = lambda x, y: (x - ox, y - oy)
    block = [R(*t(48, 346), 222, 156, lin(dark(WOOD, 0.65), dark(WOOD, 0.45)), dark(WOOD, 0.6), 3),
             P("M{} {} l14 12 v132 l-14 12 Z".format(*t(48, 346)), "#000000", opacity=0.25),
             line("M{} {} H{}".format(*t(52, 480), t(266, 0)[0]), dark(WOOD, 0.3), 3),
             wood_panel(*t(270, 346), 222, 156, WOOD, grain=False), wood_panel(*t(248, 350), 222, 150, light(WOOD, 0.04), grain=False),
             R(*t(268, 368), 182, 116, None, dark(WOOD, 0.3), 2, rx=3), R(*t(264, 406), 12, 36, "#2A2118", rx=5)]
    v.obj("Block", brect, sprite=v.sprite("Block", svg(brect[2], brect[3], *block)))
    v.obj("Block/Item", [100, 374, 110, 110], sprite=CARD)
    v.spot("Hotspot", [48, 346, 444, 146])


@view(68)
def dial_lock(v):
    pal = STORE
    parts = [wood_panel(-10, -10, W + 20, H + 20, WOOD, rx=0)]
    parts += [R(60, 40, 420, 460, None, dark(WOOD, 0.35), 3, rx=6), shade(60, 40, 420, 460, 0.06, rx=6, color="#FFFFFF")]
    px0, py0, pw, ph = 34, 130, 472, 270
    parts += [R(px0 + 4, py0 + 8, pw, ph, "#000000", rx=22, opacity=0.3),
              R(px0, py0, pw, ph, metal(BRASS), "#3D2B10", 4, rx=22),
              R(px0 + 12, py0 + 12, pw - 24, ph - 24, None, "#7A5523", 2, rx=14, opacity=0.8)]
    for sx, sy in ((px0 + 24, py0 + 24), (px0 + pw - 24, py0 + 24), (px0 + 24, py0 + ph - 24), (px0 + pw - 24, py0 + ph - 24)):
        parts.append(C(sx, sy, 7, metal(BRASS), "#3D2B10", 2) + line(f"M{sx - 4} {sy} H{sx + 4}", "#3D2B10", 2))
    dw, dh, gap = 86, 140, 22
    x_first = 270 - (4 * dw + 3 * gap) / 2
    dy = 212
    for i in range(4):
        dx = x_first + i * (dw + gap)
        parts.append(R(dx - 8, dy - 8, dw + 16, dh + 16, "#2A2118", rx=12))
        # The position marks engraved over each dial: one to four dots.
        for k in range(i + 1):
            parts.append(C(dx + dw / 2 + (k - i / 2) * 16, dy - 28, 5.5, "#3D2B10"))
    v.art = svg(W, H, *parts)
    face = svg(dw, dh, R(0, 0, dw, dh, lin("#7A705E", "#EDE6D4", "#FFFDF6", "#EDE6D4", "#7A705E"), rx=8),
               line(f"M0 {dh * 0.16} H{dw} M0 {dh * 0.84} H{dw}", "#8C8270", 2, 0.5, cap="butt"),
               R(0, 0, dw, dh, None, "#3D2B10", 3, rx=8))
    face_sprite = v.sprite("Dial", face)
    syms = [v.sprite(k.capitalize(), svg(dw, dh, symbol(k, dw / 2, dh / 2, 30))) for k in ("moon", "star", "sun", "heart")]
    for i in range(4):
        v.spot(f"Hotspot{i}", [x_first + i * (dw + gap), dy, dw, dh], sprite=face_sprite, symbols=syms)


@view(69)
def button_lock(v):
    parts = [wood_panel(-10, -10, W + 20, H + 20, WOOD, rx=0)]
    parts += [R(60, 40, 420, 460, None, dark(WOOD, 0.35), 3, rx=6), shade(60, 40, 420, 460, 0.06, rx=6, color="#FFFFFF")]
    px0, py0, pw, ph = 40, 150, 460, 250
    parts += [R(px0 + 4, py0 + 8, pw, ph, "#000000", rx=30, opacity=0.3),
              R(px0, py0, pw, ph, metal(BRASS), "#3D2B10", 4, rx=30),
              R(px0 + 44, py0 + 70, pw - 88, ph - 110, lin(light(SLATE, 0.12), SLATE), "#1A2228", 3, rx=18)]
    for sx, sy in ((px0 + 26, py0 + 26), (px0 + pw - 26, py0 + 26), (px0 + 26, py0 + ph - 26), (px0 + pw - 26, py0 + ph - 26)):
        parts.append(C(sx, sy, 7, metal(BRASS), "#3D2B10", 2) + line(f"M{sx - 4} {sy} H{sx + 4}", "#3D2B10", 2))
    # Five small dots over the buttons: the lock listens to five presses.
    for k in range(5):
        parts.append(C(270 + (k - 2) * 24, py0 + 40, 6, "#3D2B10"))
    cy = py0 + 142
    for i, cx in enumerate((150, 270, 390)):
        parts.append(lamp_button(cx, cy, 44))
    v.art = svg(W, H, *parts)
    for i, cx in enumerate((150, 270, 390)):
        v.spot(f"Hotspot{i}", [cx - 54, cy - 54, 108, 108])


# ---------------------------------------------------------------------------------------------
# Entrance hall

FRONT = "#7A4E32"      # the front door's oak
WHITE_DOOR = "#E9ECEF"  # the bathroom door
CABINET = "#9A7048"    # the shoe cabinet's honey oak (the TV's channel 5 shows it so)
SILVER = ("#EEF2F6", "#A9B4C0", "#5D6875")
COPPER = ("#F2B38A", "#B86B3C", "#6B3518")
IRON = ("#8A96A6", "#4C5868", "#262E3A")


def key_in_lock(kind):
    """A key turned in a keyhole, seen from the front: the keyhole at the picture's centre (so the
    key turns about it), the bow standing up from it. kind: 2 silver clover, 3 copper, 4 iron."""
    colors = {2: SILVER, 3: COPPER, 4: IRON}[kind]
    edge = dark(colors[2], 0.45)
    m = metal(colors)
    out = [E(102, 104, 20, 10, "#000000", opacity=0.3),
           R(91, 56, 18, 46, metal(colors, vertical=True), edge, 3, rx=3),
           E(100, 96, 17, 8, m, edge, 3)]
    if kind == 2:
        out += [C(100, 18, 16, m, edge, 3.5), C(80, 40, 16, m, edge, 3.5), C(120, 40, 16, m, edge, 3.5), C(100, 44, 18, m, edge, 3.5),
                C(100, 38, 7, "#1A2331", edge, 2)]
    elif kind == 3:
        out += [R(68, 8, 64, 52, m, edge, 4, rx=18), R(88, 26, 24, 16, "#1A2331", rx=5), line("M78 18 H118", "#FFFFFF", 4, 0.35)]
    else:
        out += [P("M100 58 C70 64 56 40 70 22 C80 8 96 14 100 26 C104 14 120 8 130 22 C144 40 130 64 100 58 Z", m, edge, 4),
                C(84, 34, 8, "#1A2331", edge, 2), C(116, 34, 8, "#1A2331", edge, 2),
                R(88, 58, 24, 12, metal(BRASS), "#3D2B10", 2.5, rx=3)]
    out.append(line("M95 62 V94", "#FFFFFF", 3, 0.35))
    return svg(200, 200, *out)


def panel_door(x0, y0, x1, y1, base, frame, glass=None, knob_side="right", lock=True, handle=CHROME, sign=None):
    """A door in its frame: two panels (or a glass pane over one panel), a lever and a keyhole."""
    fw = 14
    w, h = x1 - x0, y1 - y0
    out = [R(x0 - fw, y0 - fw, w + 2 * fw, h + fw, lin(light(frame, 0.12), frame), dark(frame, 0.4), 3),
           R(x0, y0, w, h, lin(light(base, 0.08), base, dark(base, 0.08), x1=0, y1=0, x2=1, y2=0), dark(base, 0.45), 3)]
    m = w * 0.14
    if glass:
        gy1 = y0 + h * 0.38
        out.append(R(x0 + m, y0 + m, w - 2 * m, gy1 - y0 - m, dark(base, 0.3), dark(base, 0.5), 2.5, rx=w * 0.1))
        out.append(R(x0 + m + 6, y0 + m + 6, w - 2 * m - 12, gy1 - y0 - m - 12, lin(*glass), None, rx=w * 0.08))
        out.append(line(f"M{x0 + w / 2} {y0 + m + 6} V{gy1 - 6}", dark(base, 0.3), 4, cap="butt"))
        out.append(P(f"M{x0 + m + 14} {gy1 - 24} L{x0 + m + 40} {y0 + m + 14}", None, "#FFFFFF", 5, opacity=0.45))
        out.append(R(x0 + m, gy1 + m * 0.6, w - 2 * m, y1 - gy1 - m * 1.6, None, dark(base, 0.35), 2.5, rx=4))
        out.append(shade(x0 + m + 3, gy1 + m * 0.6 + 3, w - 2 * m - 6, 8, 0.12, color="#FFFFFF"))
    else:
        ymid = y0 + h * 0.45
        out.append(R(x0 + m, y0 + m, w - 2 * m, ymid - y0 - m * 1.3, None, dark(base, 0.3), 2.5, rx=4))
        out.append(R(x0 + m, ymid + m * 0.3, w - 2 * m, y1 - ymid - m * 1.3, None, dark(base, 0.3), 2.5, rx=4))
        out.append(shade(x0 + m + 3, y0 + m + 3, w - 2 * m - 6, 6, 0.25, color="#FFFFFF"))
        out.append(shade(x0 + m + 3, ymid + m * 0.3 + 3, w - 2 * m - 6, 6, 0.25, color="#FFFFFF"))
    hx = x1 - w * 0.11 if knob_side == "right" else x0 + w * 0.11
    hy = y0 + h * 0.52
    s = w / 300
    out.append(R(hx - 9 * s, hy - 22 * s, 18 * s, 80 * s, metal(handle), dark(handle[2], 0.35), 2, rx=9 * s))
    out.append(line(f"M{hx} {hy} H{hx - 56 * s if knob_side == 'right' else hx + 56 * s}", dark(handle[2], 0.35), 14 * s))
    out.append(line(f"M{hx} {hy} H{hx - 56 * s if knob_side == 'right' else hx + 56 * s}", metal(handle, True), 9 * s))
    out.append(C(hx, hy, 10 * s, metal(handle), dark(handle[2], 0.35), 2))
    if lock:
        out.append(keyhole(hx, hy + 34 * s, 5 * s))
    if sign:
        out.append(sign)
    return "".join(out)


def tub_sign(cx, cy, s):
    """The bathroom door's plate: a bathtub with a wave over it."""
    return (R(cx - 34 * s, cy - 24 * s, 68 * s, 48 * s, "#FFFFFF", "#7F9CA2", 2.5, rx=8 * s)
            + P(f"M{cx - 24 * s} {cy + 2 * s} H{cx + 24 * s} C{cx + 22 * s} {cy + 14 * s} {cx + 14 * s} {cy + 16 * s} {cx} {cy + 16 * s} "
                f"C{cx - 14 * s} {cy + 16 * s} {cx - 22 * s} {cy + 14 * s} {cx - 24 * s} {cy + 2 * s} Z", BATH["accent"])
            + line(f"M{cx - 18 * s} {cy - 8 * s} q6 -6 12 0 t12 0 t12 0", BATH["accent"], 3 * s)
            + line(f"M{cx - 14 * s} {cy + 16 * s} l-4 5 M{cx + 14 * s} {cy + 16 * s} l4 5", BATH["accent"], 3 * s))


def hall_wall(floor_y, wains=True):
    pal = HALL
    out = [wall(pal, 0, floor_y)]
    if wains:
        wy = floor_y - 120
        out += [R(0, wy, W, 120, lin(dark(pal["wall"], 0.12), dark(pal["wall"], 0.2))),
                R(0, wy - 8, W, 10, light(pal["wall"], 0.3), dark(pal["wall"], 0.35), 2),
                line(" ".join(f"M{x} {wy + 18} V{floor_y - 18}" for x in range(30, W, 60)), dark(pal["wall"], 0.3), 2, 0.5)]
    out.append(R(0, floor_y - 14, W, 14, dark(pal["furn"], 0.2)))
    out.append(checker_floor(floor_y, "#5A5864", "#46444F", 60))
    return "".join(out)


def shoe_cabinet(x0, y0, x1, y1, k=1.0, open_=False):
    """The hall's low shoe cabinet, closed: a top board, two doors meeting at the lock, feet."""
    mid = (x0 + x1) / 2
    out = [soft_shadow(mid, y1 + 4, (x1 - x0) / 2 + 8, 8 * k, 0.45),
           R(x0 + 8 * k, y1 - 4, 18 * k, 10 * k, dark(CABINET, 0.5)), R(x1 - 26 * k, y1 - 4, 18 * k, 10 * k, dark(CABINET, 0.5)),
           R(x0, y0 + 12 * k, x1 - x0, y1 - y0 - 12 * k, dark(CABINET, 0.15), dark(CABINET, 0.55), 3),
           R(x0 - 8 * k, y0, x1 - x0 + 16 * k, 16 * k, lin(light(FRONT, 0.2), FRONT), dark(FRONT, 0.45), 3, rx=4)]
    dx = 8 * k
    for a, b in ((x0 + dx, mid - 2 * k), (mid + 2 * k, x1 - dx)):
        out.append(R(a, y0 + 22 * k, b - a, y1 - y0 - 32 * k, lin(light(CABINET, 0.1), CABINET, x1=0, y1=0, x2=1, y2=0.2), dark(CABINET, 0.55), 2.5, rx=4))
        # Slats: a shoe cabinet breathes.
        out.append(line(" ".join(f"M{a + 14 * k} {y} H{b - 14 * k}" for y in [y0 + (40 + 16 * i) * k for i in range(int((y1 - y0 - 70 * k) / (16 * k)))]),
                        dark(CABINET, 0.35), 3 * k, 0.7, cap="butt"))
    out.append(R(mid - 14 * k, y0 + 50 * k, 28 * k, 44 * k, metal(BRASS), "#3D2B10", 2, rx=6 * k))
    out.append(keyhole(mid, y0 + 66 * k, 4.5 * k))
    out.append(knob(mid - 26 * k, y0 + 72 * k, 6 * k) + knob(mid + 26 * k, y0 + 72 * k, 6 * k))
    return "".join(out)


def vase(cx, by, k=1.0):
    return (P(f"M{cx - 16 * k} {by} C{cx - 26 * k} {by - 30 * k} {cx - 10 * k} {by - 44 * k} {cx - 8 * k} {by - 56 * k} H{cx + 8 * k} "
              f"C{cx + 10 * k} {by - 44 * k} {cx + 26 * k} {by - 30 * k} {cx + 16 * k} {by} Z", lin("#6FA8C9", "#3F7896"), "#2C556B", 2.5)
            + line(f"M{cx} {by - 56 * k} C{cx - 4 * k} {by - 80 * k} {cx - 24 * k} {by - 96 * k} {cx - 30 * k} {by - 104 * k} "
                   f"M{cx} {by - 56 * k} C{cx + 2 * k} {by - 84 * k} {cx + 10 * k} {by - 100 * k} {cx + 16 * k} {by - 112 * k} "
                   f"M{cx} {by - 56 * k} C{cx + 10 * k} {by - 70 * k} {cx + 28 * k} {by - 80 * k} {cx + 36 * k} {by - 84 * k}", "#5E8A4A", 3 * k)
            + C(cx - 30 * k, by - 106 * k, 9 * k, "#E98A9A", dark("#E98A9A", 0.35), 2) + C(cx + 16 * k, by - 114 * k, 10 * k, "#E6C07B", dark("#E6C07B", 0.35), 2)
            + C(cx + 38 * k, by - 86 * k, 8 * k, "#F4F0E6", dark("#F4F0E6", 0.35), 2))


SKY = ("#9FD3F0", "#E8F6FC")


@view(50)
def hall(v):
    pal = HALL
    fy = 456
    parts = [hall_wall(fy)]
    # Pendant lamp and a mirror over the cabinet.
    parts += [line("M270 0 V40", "#2A2118", 3), P("M240 64 C240 44 300 44 300 64 Z", lin("#E6C07B", "#B8873B"), "#6B4A1A", 2.5),
              E(270, 66, 14, 5, "#FFF6D0")]
    parts += [R(388, 150, 112, 124, lin("#C8D6E0", "#EEF5F8"), "#6B4A1A", 7, rx=54),
              P("M412 184 L440 168 M408 210 L452 184", None, "#FFFFFF", 5, opacity=0.6)]
    # Bathroom door (left), front door (middle), shoe cabinet (right).
    parts.append(panel_door(38, 118, 168, fy, WHITE_DOOR, dark(pal["furn"], 0.1), knob_side="right",
                            sign=tub_sign(103, 170, 0.7)))
    parts.append(panel_door(206, 86, 334, fy, FRONT, dark(FRONT, 0.35), glass=SKY, knob_side="right", handle=BRASS))
    parts.append(R(210, fy + 6, 120, 20, "#9A7A52", "#5E4630", 2.5, rx=4))
    parts.append(shoe_cabinet(372, 318, 516, fy - 2, 0.62))
    parts.append(vase(412, 318, 0.55))
    parts.append(R(450, 304, 40, 14, "#D9D4C7", "#7A7468", 2, rx=6))
    parts.append(doorway())
    v.art = svg(W, H, *parts)
    v.spot("Hotspot0", [24, 104, 158, 352])
    v.spot("Hotspot1", [192, 72, 156, 384])
    v.spot("Hotspot2", [362, 292, 164, 168])


def outdoors(x0, y0, x1, y1):
    """The garden outside the front door: sky, a hedge, the path away from the house."""
    mid = (x0 + x1) / 2
    return "".join([R(x0, y0, x1 - x0, y1 - y0, lin("#7EC3EA", "#D8F0FA")),
                    E(x0 + (x1 - x0) * 0.3, y0 + 60, 40, 14, "#FFFFFF", opacity=0.9), E(x0 + (x1 - x0) * 0.7, y0 + 110, 50, 16, "#FFFFFF", opacity=0.8),
                    P(f"M{x0} {y1 - 190} C{x0 + 60} {y1 - 230} {x0 + 120} {y1 - 200} {mid} {y1 - 220} C{x1 - 100} {y1 - 240} {x1 - 40} {y1 - 200} {x1} {y1 - 215} V{y1} H{x0} Z",
                      "#7FB069"),
                    R(x0, y1 - 170, x1 - x0, 170, lin("#9CCB7A", "#6FA354")),
                    P(f"M{mid - 30} {y1 - 170} H{mid + 30} L{mid + 120} {y1} H{mid - 120} Z", lin("#E6D2A8", "#C9AE7A")),
                    line(f"M{mid - 60} {y1 - 110} H{mid + 60} M{mid - 90} {y1 - 50} H{mid + 90}", "#A88E5E", 2, 0.6),
                    C(x0 + 40, y1 - 200, 30, "#5E9A4A"), C(x1 - 50, y1 - 210, 36, "#5E9A4A"), C(x1 - 90, y1 - 196, 24, "#6BAF5A")])


@view(51)
def front_door(v):
    # The floor line sits high enough that the doormat's word stays clear of the back button.
    fy = 410
    parts = [hall_wall(fy)]
    x0, y0, x1, y1 = 120, 16, 420, fy
    parts.append(panel_door(x0, y0, x1, y1, FRONT, dark(FRONT, 0.35), glass=SKY, knob_side="right", lock=False, handle=BRASS))
    # The lock plate: a heavy keyhole under the lever (its close-up is 52).
    hx, hy = x1 - (x1 - x0) * 0.11, y0 + (y1 - y0) * 0.52
    parts += [R(hx - 20, hy + 16, 40, 80, metal(IRON), "#1A1E24", 2.5, rx=8), keyhole(hx, hy + 44, 7)]
    # The doormat: its word is written by the scene (MatText).
    parts += [soft_shadow(270, 446, 130, 10, 0.4), R(146, 418, 248, 58, lin("#B08A58", "#8E6A40"), "#5E4630", 3, rx=8),
              R(156, 426, 228, 42, None, "#6B4A2E", 2.5, rx=5)]
    parts.append(R(20, 250, 70, 10, dark(HALL["furn"], 0.1), HALL["edge"], 2))
    parts.append(R(30, 212, 18, 38, "#C9654E", dark("#C9654E", 0.4), 2, rx=4))
    parts.append(R(56, 226, 24, 24, "#E6C07B", dark("#E6C07B", 0.4), 2, rx=4))
    v.art = svg(W, H, *parts)
    v.deco("MatText", [156, 423, 228, 48], index=0, text=label_text("AWAY", 38, "#4A2F1A"))
    # Open: the door swung in on its hinge (left), the garden beyond; the light of leaving.
    orect = [40, 4, 386, 420]
    ox, oy = orect[0], orect[1]
    t = lambda x, y: (x - ox, y - oy)
    opened = [R(*t(x0, y0), x1 - x0, y1 - y0, "#000000"), outdoors(*t(x0 + 3, y0 + 3), *t(x1 - 3, y1)),
              R(*t(x0, y1 - 12), x1 - x0, 12, lin("#B9B4A8", "#8A857A")),
              door_face([t(x0, y0), t(44, 4), t(44, 422), t(x0, y1)], FRONT, dark(FRONT, 0.5)),
              line("M{} {} L{} {}".format(*t(86, 232), *t(104, 234)), "#C99A4A", 7)]
    v.obj("OpenDoor", orect, sprite=v.sprite("OpenDoor", svg(orect[2], orect[3], *opened)))
    light_ = svg(540, 540, R(0, 0, 540, 540, rad((0, "#FFFFFF", 1), (0.5, "#FFF6D8", 0.95), (1, "#FFE9B0", 0.75), cx=0.5, cy=0.4, r=0.75)))
    v.obj("Light", [0, 0, 540, 540], sprite=v.sprite("Light", light_))
    v.spot("Door", [x0, y0, x1 - x0, y1 - y0])


@view(52)
def front_lock(v):
    parts = [R(0, 0, W, H, lin(light(FRONT, 0.06), FRONT, dark(FRONT, 0.12), x1=0, y1=0, x2=1, y2=0))]
    parts.append(line(" ".join(f"M{x} 0 C{x + 8} 180 {x - 8} 360 {x} 540" for x in (40, 130, 430, 500)), dark(FRONT, 0.3), 2.5, 0.5))
    parts.append(R(-10, 60, 80, 420, None, dark(FRONT, 0.4), 4, rx=6))
    parts.append(R(470, 60, 80, 420, None, dark(FRONT, 0.4), 4, rx=6))
    # The iron lock plate with its rivets, the lever above the keyhole.
    parts += [R(186, 54, 176, 440, "#000000", rx=30, opacity=0.3), R(180, 46, 176, 440, metal(IRON), "#12161C", 4, rx=30),
              R(192, 58, 152, 416, None, "#8A96A6", 2, rx=22, opacity=0.6)]
    for y in (76, 456):
        for x in (206, 330):
            parts.append(C(x, y, 8, metal(IRON), "#12161C", 2) + C(x - 2, y - 2, 3, "#FFFFFF", opacity=0.4))
    parts += [C(268, 150, 40, metal(BRASS), "#3D2B10", 4), C(268, 150, 16, metal(BRASS), "#3D2B10", 3),
              line("M268 150 H120", "#3D2B10", 30), line("M268 150 H124", metal(BRASS, True), 22),
              C(268, 340, 42, "#262E3A", "#12161C", 3), keyhole(268, 330, 16, "#050608")]
    v.art = svg(W, H, *parts)
    v.obj("Key", [138, 200, 260, 260], sprite=v.sprite("Key", key_in_lock(4)))
    v.spot("Hotspot", [188, 240, 160, 180])


@view(53)
def slip(v):
    # Inside the shoe cabinet: a slip of paper, pencil on it: a circled calendar day, an arrow, a dial
    # that shows the same number, the dial's colour tab the same as the circle: circled day = dial number.
    ink, purple = "#2F3B5C", "#7A4FA0"
    parts = [R(0, 0, W, H, "#6E6A7E"), R(40, 40, 460, 460, "#000000", rx=10, opacity=0.12)]
    paper = [R(104, 96, 332, 350, "#F4F0E2", "#B9AE94", 2), R(104, 96, 332, 40, "#000000", opacity=0.05)]
    # The calendar fragment: a page with rings and a grid of days, one of them circled.
    cx0, cy0 = 138, 156
    paper += [R(cx0, cy0, 168, 128, None, ink, 3, rx=4), line(f"M{cx0} {cy0 + 26} H{cx0 + 168}", ink, 3),
              C(cx0 + 40, cy0, 6, None, ink, 3), C(cx0 + 128, cy0, 6, None, ink, 3)]
    for r in range(3):
        for c in range(5):
            x, y = cx0 + 18 + c * 33, cy0 + 46 + r * 30
            if (r, c) == (1, 1):
                paper.append(pen_digit("2", x - 5, y - 9, 1.15, ink, 2.6))
            else:
                paper.append(line(f"M{x - 5} {y} h10", ink, 2.5, 0.55))
    paper.append(E(cx0 + 51, cy0 + 76, 19, 16, None, purple, 4))
    # The arrow from the circled day to the dial.
    paper.append(line(f"M{cx0 + 72} {cy0 + 86} C{cx0 + 150} {cy0 + 110} {cx0 + 190} {cy0 + 150} {cx0 + 200} {cy0 + 196}", ink, 3.5))
    paper.append(line(f"M{cx0 + 186} {cy0 + 182} L{cx0 + 200} {cy0 + 198} L{cx0 + 210} {cy0 + 178}", ink, 3.5))
    # The dial: a wheel in its window, its colour tab on top.
    dx0, dy0 = 318, 360
    paper += [R(dx0, dy0, 56, 70, None, ink, 3.5, rx=6), line(f"M{dx0} {dy0 + 14} H{dx0 + 56} M{dx0} {dy0 + 56} H{dx0 + 56}", ink, 2.5, 0.6),
              pen_digit("2", dx0 + 19, dy0 + 24, 1.4, ink, 3), R(dx0 + 14, dy0 - 22, 28, 14, purple, rx=2)]
    parts.append(G(*paper, transform="rotate(-4 270 270)"))
    parts.append(C(268, 104, 12, "#E6C07B", "#333333", 2))
    v.art = svg(W, H, *parts)


CASE = "#3E6A58"  # the tool case's green enamel


def rivets(points, r=6, colors=BRASS):
    return "".join(C(x, y, r, metal(colors), dark(colors[2], 0.4), 1.5) + C(x - r * 0.3, y - r * 0.3, r * 0.3, "#FFFFFF", opacity=0.5) for x, y in points)


@view(54)
def case_lock(v):
    parts = [R(0, 0, W, H, lin(light(CASE, 0.12), CASE, dark(CASE, 0.2)))]
    parts += [line("M0 96 H540 M0 460 H540", dark(CASE, 0.4), 4, cap="butt"), shade(0, 100, W, 20, 0.12, color="#FFFFFF"),
              P("M0 0 H90 L0 90 Z", metal(BRASS), "#3D2B10", 3), P("M540 0 H450 L540 90 Z", metal(BRASS), "#3D2B10", 3),
              P("M0 540 H90 L0 450 Z", metal(BRASS), "#3D2B10", 3), P("M540 540 H450 L540 450 Z", metal(BRASS), "#3D2B10", 3)]
    px0, py0, pw, ph = 46, 146, 448, 250
    parts += [R(px0 + 4, py0 + 8, pw, ph, "#000000", rx=20, opacity=0.3), R(px0, py0, pw, ph, metal(BRASS), "#3D2B10", 4, rx=20),
              R(px0 + 12, py0 + 12, pw - 24, ph - 24, None, "#7A5523", 2, rx=12, opacity=0.8),
              rivets([(px0 + 24, py0 + 24), (px0 + pw - 24, py0 + 24), (px0 + 24, py0 + ph - 24), (px0 + pw - 24, py0 + ph - 24)])]
    dw, dh, gap = 82, 140, 22
    x_first = 270 - (4 * dw + 3 * gap) / 2
    dy = py0 + (ph - dh) / 2
    for i in range(4):
        parts.append(R(x_first + i * (dw + gap) - 7, dy - 7, dw + 14, dh + 14, "#2A2118", rx=10))
    # The reading line: a small brass pointer at each side of the wheels.
    parts += [P(f"M{x_first - 22} {dy + dh / 2 - 9} L{x_first - 10} {dy + dh / 2} L{x_first - 22} {dy + dh / 2 + 9} Z", "#3D2B10"),
              P(f"M{x_first + 4 * dw + 3 * gap + 22} {dy + dh / 2 - 9} L{x_first + 4 * dw + 3 * gap + 10} {dy + dh / 2} "
                f"L{x_first + 4 * dw + 3 * gap + 22} {dy + dh / 2 + 9} Z", "#3D2B10")]
    # The handle and the latches of the case above and below the lock.
    parts += [R(190, 20, 160, 40, None, "#1E2A24", 18, rx=20), R(190, 20, 160, 40, None, lin("#4A4A4A", "#1E1E1E"), 12, rx=20),
              R(60, 440, 70, 40, metal(STEEL), "#3A4350", 2.5, rx=6), R(410, 440, 70, 40, metal(STEEL), "#3A4350", 2.5, rx=6)]
    v.art = svg(W, H, *parts)
    drum = svg(dw, dh, R(0, 0, dw, dh, lin("#6E6658", "#E8E0CC", "#FFFDF6", "#E8E0CC", "#6E6658"), rx=7),
               line(f"M0 {dh * 0.14} H{dw} M0 {dh * 0.86} H{dw}", "#8C8270", 2, 0.6, cap="butt"),
               R(0, 0, dw, dh, None, "#3D2B10", 3, rx=7))
    d = v.sprite("Wheel", drum)
    for i in range(4):
        v.spot(f"Hotspot{i}", [x_first + i * (dw + gap), dy, dw, dh], sprite=d, label={"size": 72, "color": "#2A2118"})


def tool_case(x0, y0, x1, y1, lid_y, k=1.0):
    """The green tool case, closed: lid over body, a handle, brass corners, a small four-wheel lock."""
    mid = (x0 + x1) / 2
    out = [soft_shadow(mid, y1 + 2, (x1 - x0) / 2 + 6, 8 * k, 0.5),
           R(mid - 60 * k, y0 - 34 * k, 120 * k, 44 * k, None, "#1E1E1E", 16 * k, rx=18 * k),
           R(mid - 60 * k, y0 - 34 * k, 120 * k, 44 * k, None, "#4A4A4A", 9 * k, rx=18 * k),
           R(x0, y0, x1 - x0, y1 - y0, lin(light(CASE, 0.15), CASE, dark(CASE, 0.2)), dark(CASE, 0.55), 3.5, rx=12 * k),
           line(f"M{x0} {lid_y} H{x1}", dark(CASE, 0.55), 3), shade(x0 + 6, lid_y + 3, x1 - x0 - 12, 6 * k, 0.12, color="#FFFFFF")]
    for cx, cy, sx, sy in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
        out.append(P(f"M{cx} {cy + sy * 30 * k} V{cy + sy * 8 * k} Q{cx} {cy} {cx + sx * 8 * k} {cy} H{cx + sx * 30 * k} Z", metal(BRASS), "#3D2B10", 2))
    lw = 96 * k
    out.append(R(mid - lw / 2, lid_y - 22 * k, lw, 44 * k, metal(BRASS), "#3D2B10", 2.5, rx=6 * k))
    for i in range(4):
        out.append(dial_window(mid - lw / 2 + (10 + 20 * i) * k, lid_y - 13 * k, 16 * k, 26 * k))
    return "".join(out)


@view(55)
def case(v):
    inside = dark(CABINET, 0.45)
    parts = [R(0, 0, W, H, lin(dark(inside, 0.3), inside)), line(" ".join(f"M{x} 0 V470" for x in range(70, W, 100)), dark(inside, 0.3), 2.5, cap="butt"),
             R(0, 470, W, 70, lin(light(CABINET, 0.05), dark(CABINET, 0.2)), dark(CABINET, 0.55), 3),
             P("M20 470 C30 410 90 400 110 430 L130 470 Z", "#3A2A20", "#1E1510", 2.5),
             P("M440 470 L450 380 H500 L510 470 Z", "#8A6A4A", "#4A3520", 2.5)]
    x0, y0, x1, y1, lid = 90, 176, 450, 450, 262
    parts.append(tool_case(x0, y0, x1, y1, lid))
    v.art = svg(W, H, *parts)
    # Open: the lid stands up behind, lined in felt; the tray below holds the spanner in its foam.
    crect = [80, 30, 380, 296]
    ox, oy = crect[0], crect[1]
    t = lambda x, y: (x - ox, y - oy)
    felt = "#8A2F2A"
    opened = [R(*t(x0 + 4, 40), x1 - x0 - 8, 200, lin(light(CASE, 0.1), CASE), dark(CASE, 0.55), 3.5, rx=12),
              R(*t(x0 + 18, 54), x1 - x0 - 36, 172, lin(light(felt, 0.1), felt), dark(felt, 0.4), 2.5, rx=8),
              line("M{} {} H{}".format(*t(x0 + 30, 90), t(x1 - 30, 0)[0]), dark(felt, 0.3), 2, 0.6),
              R(*t(x0, 236), x1 - x0, 86, lin(dark(CASE, 0.1), dark(CASE, 0.25)), dark(CASE, 0.55), 3.5, rx=8),
              R(*t(x0 + 14, 246), x1 - x0 - 28, 66, lin("#3A3A3A", "#555555"), "#1E1E1E", 2.5, rx=6),
              R(*t(x0 + 50, 258), x1 - x0 - 100, 44, "#1E1E1E", rx=18),
              R(*t(x0 + 4, 232), x1 - x0 - 8, 8, dark(CASE, 0.4), rx=3)]
    v.obj("Cover", crect, sprite=v.sprite("Cover", svg(crect[2], crect[3], *opened)))
    spanner = [P("M8 35 C8 16 28 10 40 18 L34 28 L44 40 L58 34 L64 22 C72 34 66 56 44 57 C26 58 8 52 8 35 Z", metal(SILVER), "#2E3540", 3),
               R(58, 26, 130, 18, metal(SILVER, vertical=True), "#2E3540", 3, rx=7), C(204, 35, 22, metal(SILVER), "#2E3540", 3),
               poly([(196, 27), (204, 22), (213, 27), (213, 43), (204, 48), (196, 43)], "#1A2331", "#2E3540", 1.5),
               line("M70 31 H180", "#FFFFFF", 3, 0.5)]
    v.obj("Cover/Item", [150, 254, 230, 70], sprite=v.sprite("Spanner", svg(230, 70, *spanner)))
    v.spot("Hotspot", [84, 140, 372, 316])


def keyhole_closeup(v, base_parts, kind, centre, plate):
    cx, cy = centre
    v.art = svg(W, H, *base_parts, plate, keyhole(cx, cy, 13, "#050608"))
    v.obj("Key", [cx - 130, cy - 130, 260, 260], sprite=v.sprite("Key", key_in_lock(kind)))
    v.spot("Hotspot", [cx - 80, cy - 90, 160, 180])


@view(56)
def cabinet_lock(v):
    parts = [R(0, 0, W, H, lin(light(CABINET, 0.1), CABINET, dark(CABINET, 0.15), x1=0, y1=0, x2=1, y2=0))]
    parts += [line("M268 0 V540", dark(CABINET, 0.5), 6, cap="butt"), line("M272 0 V540", light(CABINET, 0.2), 2, cap="butt"),
              line(" ".join(f"M30 {y} H238 M302 {y} H510" for y in range(40, 540, 44)), dark(CABINET, 0.35), 8, 0.7, cap="butt"),
              line(" ".join(f"M30 {y + 6} H238 M302 {y + 6} H510" for y in range(40, 540, 44)), light(CABINET, 0.2), 2, 0.7, cap="butt"),
              knob(150, 300, 22), knob(390, 300, 22)]
    plate = R(214, 196, 112, 220, "#000000", rx=40, opacity=0.3) + R(208, 188, 112, 220, metal(BRASS), "#3D2B10", 4, rx=40) + \
        rivets([(264, 210), (264, 386)], 6) + C(264, 298, 30, "#3A2A12", opacity=0.25)
    keyhole_closeup(v, parts, 3, (264, 290), plate)


@view(58)
def bath_lock(v):
    parts = [R(0, 0, W, H, lin(light(WHITE_DOOR, 0.3), WHITE_DOOR, dark(WHITE_DOOR, 0.08), x1=0, y1=0, x2=1, y2=0))]
    parts += [R(40, -10, 460, 560, None, dark(WHITE_DOOR, 0.2), 4, rx=8), R(60, 10, 420, 520, None, dark(WHITE_DOOR, 0.12), 2.5, rx=6),
              # The rose and lever above the lock.
              C(270, 130, 48, metal(CHROME), dark(CHROME[2], 0.35), 3), line("M270 130 H110", dark(CHROME[2], 0.35), 30),
              line("M270 130 H114", metal(CHROME, True), 22), C(270, 130, 22, metal(CHROME), dark(CHROME[2], 0.35), 2.5)]
    plate = C(274, 338, 62, "#000000", opacity=0.25) + C(270, 330, 62, metal(CHROME), dark(CHROME[2], 0.4), 4) + C(270, 330, 50, None, "#FFFFFF", 2, opacity=0.7)
    keyhole_closeup(v, parts, 2, (270, 318), plate)


def remote_upright(w, h):
    """The TV remote standing in its slot."""
    return svg(w, h, R(4, 2, w - 8, h - 4, lin("#5B6476", "#3B4250", "#2A303B", x1=0, y1=0, x2=1, y2=0), "#12161C", 3, rx=(w - 8) / 2.4),
               C(w / 2, 16, 5, "#D04A3A", "#12161C", 1.5), R(w / 2 - 11, 28, 22, 14, "#253040", "#12161C", 1.5, rx=3),
               *[C(w / 2 + dx, 54 + dy, 4, "#8F9BAD", "#12161C", 1) for dy in (0, 14, 28) for dx in (-10, 0, 10)],
               R(10, 8, 4, h - 20, "#FFFFFF", rx=2, opacity=0.2))


@view(57)
def shoe_cabinet_view(v):
    fy = 484
    parts = [hall_wall(fy)]
    x0, y0, x1, y1 = 50, 136, 490, fy - 2
    parts.append(shoe_cabinet(x0, y0, x1, y1, 1.0))
    parts.append(vase(124, y0, 1.0))
    parts += [R(330, y0 - 18, 110, 18, "#D9D4C7", "#7A7468", 2.5, rx=8), C(360, y0 - 22, 7, "#C99A4A", "#7A5523", 2),
              line("M474 20 V40", "#2A2118", 2.5), C(474, 44, 5, metal(BRASS), "#3D2B10", 1.5),
              P("M468 48 L462 120 C460 132 486 132 484 120 L480 48 Z", lin("#C9654E", "#8A3A22"), "#5E2A18", 2)]
    v.art = svg(W, H, *parts)
    inside = dark(CABINET, 0.45)
    orect = [4, y0 + 10, 532, y1 - y0 - 6]
    ox, oy = orect[0], orect[1]
    t = lambda x, y: (x - ox, y - oy)
    ix0, iy0, ix1, iy1 = x0 + 8, y0 + 22, x1 - 8, y1 - 10
    shelf_y = 318
    opened = [R(*t(ix0, iy0), ix1 - ix0, iy1 - iy0, lin(dark(inside, 0.35), inside), dark(CABINET, 0.6), 3),
              P("M{} {} l16 14 v{} l-16 14 Z".format(*t(ix0, iy0), iy1 - iy0 - 28), "#000000", opacity=0.2),
              R(*t(ix0, shelf_y), ix1 - ix0, 12, lin(light(CABINET, 0.1), dark(CABINET, 0.1)), dark(CABINET, 0.6), 2.5),
              shade(*t(ix0 + 4, shelf_y + 12), ix1 - ix0 - 8, 14, 0.3),
              # The remote's slot: a block on the back wall with a remote-shaped hollow.
              R(*t(362, 176), 84, 128, lin(light(FRONT, 0.15), FRONT), dark(FRONT, 0.5), 3, rx=8),
              R(*t(380, 184), 48, 108, "#1A1410", dark(FRONT, 0.6), 2, rx=20), R(*t(384, 188), 40, 10, "#000000", opacity=0.35, rx=5),
              # Shoe polish and a brush.
              tin(*t(230, 280), 50, 26, "#2A2118", "#C9654E"), R(*t(290, 288), 58, 18, "#B08E60", "#6B4A2E", 2, rx=4),
              line(" ".join(f"M{t(294 + k * 7, 306)[0]} {t(0, 306)[1]} v8" for k in range(8)), "#2A2118", 2.5, cap="butt"),
              # The slip of paper pinned to the back wall.
              G(R(*t(98, 182), 104, 114, "#F4F0E2", "#B9AE94", 2),
                line(" ".join(f"M{t(110, 0)[0]} {t(0, 206 + k * 16)[1]} q10 -4 20 0 t20 0 t20 0 t20 0" for k in range(3)), "#2F3B5C", 2),
                R(*t(112, 256), 34, 26, None, "#2F3B5C", 2, rx=2), E(*t(172, 266), 12, 10, None, "#7A4FA0", 2.5),
                transform="rotate(-4 {} {})".format(*t(150, 240))),
              C(*t(148, 186), 6, "#E6C07B", "#333333", 1.5),
              # Below the shelf: a pair of boots, and the tool case.
              P("M{} {} v-84 h34 v58 c20 0 34 10 34 26 Z".format(*t(86, 466)), "#6B4A2E", "#3A2416", 2.5),
              P("M{} {} v-84 h34 v58 c20 0 34 10 34 26 Z".format(*t(150, 466)), "#7A553A", "#3A2416", 2.5),
              tool_case(*t(270, 392), *t(452, 466), t(0, 418)[1], 0.55),
              door_face([t(x0 + 8, iy0), t(8, iy0 - 12), t(8, iy1 + 8), t(x0 + 8, iy1)], CABINET, dark(CABINET, 0.55)),
              door_face([t(x1 - 8, iy0), t(W - 8, iy0 - 12), t(W - 8, iy1 + 8), t(x1 - 8, iy1)], CABINET, dark(CABINET, 0.55))]
    v.obj("OpenDoor", orect, sprite=v.sprite("OpenDoor", svg(orect[2], orect[3], *opened)))
    v.obj("OpenDoor/Item", [380, 184, 48, 108], sprite=v.sprite("Remote", remote_upright(48, 108)))
    v.spot("Hotspot0", [x0 + 8, y0 + 22, x1 - x0 - 16, y1 - y0 - 32], order="back")
    v.spot("Hotspot1", [358, 172, 92, 136])
    v.spot("Hotspot2", [88, 172, 124, 132])
    v.spot("Hotspot3", [258, 340, 206, 138])


def bathroom_beyond(x0, y0, x1, y1):
    """The bathroom seen through its door: tiles, the end of the tub under its panel, a towel, a mat."""
    w = x1 - x0
    tx0 = x0 + w * 0.34
    out = [tiles(x0, y0, x1, y1, 36, BATH["wall"], BATH["edge"], 0.55),
           R(x0, y1 - 86, w, 86, lin(BATH["floor"], dark(BATH["floor"], 0.15))), line(f"M{x0} {y1 - 86} H{x1}", BATH["edge"], 2),
           # A towel on its rail by the door, the tub's end against the far wall, its panel above.
           line(f"M{x0 + 50} {y0 + 150} H{x0 + 100}", metal(CHROME, True), 6),
           P(f"M{x0 + 54} {y0 + 152} H{x0 + 96} V{y0 + 230} C{x0 + 80} {y0 + 236} {x0 + 70} {y0 + 236} {x0 + 54} {y0 + 230} Z", "#F2D28B", dark("#F2D28B", 0.3), 2.5),
           soft_shadow((tx0 + x1) / 2, y1 - 88, (x1 - tx0) / 2 + 6, 6, 0.3),
           R(tx0, y1 - 200, x1 - tx0 + 20, 30, lin("#FFFFFF", "#E8F0F2"), BATH["edge"], 3, rx=14),
           R(tx0 + 10, y1 - 194, x1 - tx0, 14, lin("#A9C0C8", "#DCE8EC"), None, rx=7),
           R(tx0 + 4, y1 - 172, x1 - tx0 + 16, 84, lin("#FFFFFF", "#DDE9EC"), BATH["edge"], 3, rx=6),
           R(x1 - 90, y1 - 290, 62, 46, lin("#FFFFFF", "#E4EEF0"), BATH["edge"], 2.5, rx=8), R(x1 - 84, y1 - 284, 50, 12, "#2E5A78", rx=3),
           R(x1 - 82, y1 - 268, 46, 16, SLATE, rx=5),
           line(f"M{x1 - 24} {y1 - 200} V{y1 - 236} H{x1 - 50}", "#A9B4C0", 7),
           R(x0 + 40, y1 - 56, 110, 26, "#5BA3B5", dark("#5BA3B5", 0.35), 2, rx=8),
           line(f"M{x0 + 50} {y1 - 48} H{x0 + 140} M{x0 + 50} {y1 - 40} H{x0 + 140}", "#FFFFFF", 2, 0.4)]
    return "".join(out)


@view(64)
def bath_door(v):
    fy = 478
    x0, y0, x1, y1 = 140, 40, 400, fy
    parts = [hall_wall(fy), panel_door(x0, y0, x1, y1, WHITE_DOOR, dark(HALL["furn"], 0.1), knob_side="right", sign=tub_sign(270, 104, 1.1))]
    parts += [R(40, 150, 60, 90, lin("#F4F0E6", "#D8CFB8"), "#6B4A1A", 4, rx=6), line("M52 176 H88 M52 192 H80 M52 208 H86", "#9A9080", 2.5)]
    v.art = svg(W, H, *parts)
    orect = [x0, y0, x1 - x0, y1 - y0]
    ox, oy = x0, y0
    t = lambda x, y: (x - ox, y - oy)
    opened = [bathroom_beyond(0, 0, x1 - x0, y1 - y0),
              poly([t(x0, y0), t(x0 + 40, y0 + 22), t(x0 + 40, y1 - 18), t(x0, y1)], lin(WHITE_DOOR, dark(WHITE_DOOR, 0.2), x1=0, y1=0, x2=1, y2=0),
                   dark(WHITE_DOOR, 0.45), 3),
              R(0, 0, x1 - x0, y1 - y0, None, dark(HALL["furn"], 0.4), 3)]
    v.obj("OpenDoor", orect, sprite=v.sprite("OpenDoor", svg(orect[2], orect[3], *opened)))
    v.spot("Door", orect)


# ---------------------------------------------------------------------------------------------
# Bathroom

WATER = "#7CC4DA"   # the tub's water, flat where the key floats (view 62's patch matches it)
FILL_BUTTONS = ("#5E6B76",) * 3  # the fill panel's three alike buttons; the computer's clue (67) lights the one to press


def bath_buttons(cx_list, cy, r, colors):
    out = []
    for cx, col in zip(cx_list, colors):
        out += [C(cx, cy + 4, r + 8, "#000000", opacity=0.2), C(cx, cy, r + 8, metal(CHROME), dark(CHROME[2], 0.35), 3),
                C(cx, cy, r, rad(light(col, 0.4), col, dark(col, 0.2), cx=0.4, cy=0.35, r=0.7), dark(col, 0.45), 3),
                E(cx - r * 0.3, cy - r * 0.4, r * 0.32, r * 0.2, "#FFFFFF", opacity=0.6)]
    return "".join(out)


def tub_icon(cx, cy, s, color, arrow_up):
    a = -1 if arrow_up else 1
    return (P(f"M{cx - 30 * s} {cy} H{cx + 30 * s} C{cx + 28 * s} {cy + 18 * s} {cx + 16 * s} {cy + 22 * s} {cx} {cy + 22 * s} "
              f"C{cx - 16 * s} {cy + 22 * s} {cx - 28 * s} {cy + 18 * s} {cx - 30 * s} {cy} Z", color)
            + line(f"M{cx - 24 * s} {cy - 8 * s} q6 -6 12 0 t12 0 t12 0 t12 0", color, 3.5 * s)
            + line(f"M{cx + 46 * s} {cy + 4 * s - a * 18 * s} V{cy + 4 * s + a * 18 * s} M{cx + 38 * s} {cy + 4 * s + a * 8 * s} "
                   f"L{cx + 46 * s} {cy + 4 * s + a * 18 * s} L{cx + 54 * s} {cy + 4 * s + a * 8 * s}", color, 4 * s))


@view(61)
def bath_panel(v):
    parts = [tiles(0, 0, W, 440, 90, BATH["wall"], BATH["edge"], 0.6), shade(0, 0, W, 440, 0.05, color="#FFFFFF"),
             R(0, 430, W, 110, lin("#FFFFFF", "#DDE9EC"), BATH["edge"], 3), R(0, 430, W, 22, "#FFFFFF", BATH["edge"], 3, rx=8),
             R(60, 100, 420, 320, "#000000", rx=34, opacity=0.12)]
    v.art = svg(W, H, *parts)
    prect = [80, 110, 380, 300]
    ox, oy = prect[0], prect[1]
    t = lambda x, y: (x - ox, y - oy)
    centres = [t(170, 0)[0], t(270, 0)[0], t(370, 0)[0]]
    by = t(0, 300)[1]
    fill = [R(0, 0, 380, 300, lin("#FFFFFF", "#E4EEF0"), BATH["edge"], 4, rx=28),
            R(24, 22, 332, 76, lin("#2E5A78", "#244A64"), "#1A3448", 3, rx=12),
            tub_icon(160, 54, 1.0, "#9FE0F4", True),
            R(24, 120, 332, 2, BATH["edge"], opacity=0.4),
            R(40, by - 62, 300, 124, lin(light(SLATE, 0.12), SLATE), "#1A2228", 3, rx=20),
            bath_buttons(centres, by, 38, FILL_BUTTONS)]
    v.obj("Right", prect, sprite=v.sprite("Right", svg(380, 300, *fill)))
    drain = [R(0, 0, 380, 300, lin("#C9D2DA", "#9AA6AF"), "#5D6875", 4, rx=28),
             R(24, 22, 332, 76, lin("#3A3F46", "#2A2E33"), "#1A1D21", 3, rx=12),
             tub_icon(160, 54, 1.0, "#F2C46B", False),
             bath_buttons(centres, by, 38, ("#E8ECEF", "#E8ECEF", "#E8ECEF"))]
    # The stickers someone put on the drain buttons, numbered in the order to press them.
    stickers = {1: (346, 276), 2: (394, 276), 3: (270, 300), 4: (346, 324), 5: (394, 324)}
    for n, (x, y) in stickers.items():
        drain.append(C(*t(x, y), 17, "#FFF3A8", "#B8A040", 2))
    v.obj("Left", prect, sprite=v.sprite("Left", svg(380, 300, *drain)))
    for n, (x, y) in stickers.items():
        v.deco(f"Left/Sticker{n}", [x - 17, y - 17, 34, 34], text=label_text(str(n), 24, INK))
    for i, cx in enumerate((170, 270, 370)):
        v.spot(f"Hotspot{i}", [cx - 50, 250, 100, 100])


def duck(cx, cy, s, key=True):
    out = [E(cx, cy + 26 * s, 50 * s, 10 * s, "#000000", opacity=0.12),
           P(f"M{cx - 44 * s} {cy} C{cx - 44 * s} {cy + 30 * s} {cx + 40 * s} {cy + 34 * s} {cx + 44 * s} {cy + 4 * s} "
             f"C{cx + 20 * s} {cy + 8 * s} {cx + 10 * s} {cy - 6 * s} {cx - 10 * s} {cy - 4 * s} C{cx - 26 * s} {cy - 2 * s} {cx - 40 * s} {cy - 16 * s} {cx - 44 * s} {cy} Z",
             lin("#FFE27A", "#F2B630"), "#B07A10", 3 * s),
           C(cx + 20 * s, cy - 22 * s, 20 * s, lin("#FFE27A", "#F2B630"), "#B07A10", 3 * s),
           P(f"M{cx + 36 * s} {cy - 24 * s} L{cx + 56 * s} {cy - 18 * s} L{cx + 36 * s} {cy - 12 * s} Z", "#F08A3C", "#A05010", 2 * s),
           C(cx + 26 * s, cy - 28 * s, 3.5 * s, "#2A2118"),
           P(f"M{cx - 20 * s} {cy + 4 * s} C{cx - 10 * s} {cy + 14 * s} {cx + 10 * s} {cy + 12 * s} {cx + 16 * s} {cy + 6 * s}", None, "#B07A10", 2.5 * s)]
    if key:
        # Key 3 tied to the duck's neck with a red ribbon, lying on the water beside it.
        out += [line(f"M{cx + 8 * s} {cy - 8 * s} C{cx - 10 * s} {cy + 26 * s} {cx - 30 * s} {cy + 42 * s} {cx - 50 * s} {cy + 40 * s}", "#C0392B", 4 * s),
                G(R(-26, -18, 36, 36, metal(COPPER), dark(COPPER[2], 0.4), 3, rx=10), R(-14, -6, 12, 12, "#1A2331", rx=3),
                  R(8, -6, 54, 12, metal(COPPER, vertical=True), dark(COPPER[2], 0.4), 3, rx=3),
                  R(40, 4, 8, 12, metal(COPPER), dark(COPPER[2], 0.4), 2), R(52, 4, 8, 9, metal(COPPER), dark(COPPER[2], 0.4), 2),
                  transform=f"translate({cx - 62 * s} {cy + 44 * s}) rotate(-12) scale({s})")]
    else:
        out.append(line(f"M{cx + 8 * s} {cy - 8 * s} C{cx - 4 * s} {cy + 14 * s} {cx - 16 * s} {cy + 26 * s} {cx - 26 * s} {cy + 30 * s}", "#C0392B", 4 * s))
    return "".join(out)


def ripples(cx, cy, rx, ry, n=2, opacity=0.5):
    return "".join(E(cx, cy, rx * (1 + 0.35 * k), ry * (1 + 0.35 * k), None, "#FFFFFF", 2, opacity=opacity * (1 - 0.3 * k)) for k in range(n))


@view(62)
def tub_closeup(v):
    parts = [tiles(0, 0, W, H, 40, BATH["wall"], BATH["edge"], 0.6), R(0, 300, W, 240, lin(BATH["floor"], dark(BATH["floor"], 0.15))),
             R(10, 36, 520, 498, lin("#FFFFFF", "#E6EEF0"), BATH["edge"], 4, rx=70),
             R(46, 72, 448, 422, rad("#F6FAFB", "#DCE8EC", "#A9C0C8", cx=0.5, cy=0.5, r=0.7), BATH["edge"], 3, rx=56),
             # Drain and plug on its chain; the tap over the tub.
             C(116, 432, 18, metal(CHROME), dark(CHROME[2], 0.35), 3), C(116, 432, 8, "#4A555E"),
             line("M134 432 C170 440 190 460 220 452", "#8C98A4", 3), E(228, 452, 16, 9, "#2A2118", "#12161C", 2),
             R(230, 20, 80, 30, metal(CHROME), dark(CHROME[2], 0.35), 3, rx=10),
             R(258, 44, 24, 46, metal(CHROME, vertical=True), dark(CHROME[2], 0.35), 3, rx=6)]
    v.art = svg(W, H, *parts)
    wr = [46, 72, 448, 422]
    wcx, wcy = 286, 300  # where the duck floats with the key
    water = [R(0, 0, 448, 422, WATER, rx=56), R(4, 4, 440, 414, None, "#BDE6F0", 6, rx=52),
             R(10, 10, 428, 402, None, "#FFFFFF", 2, rx=48, opacity=0.6),
             E(70, 60, 30, 8, "#FFFFFF", opacity=0.5), E(380, 350, 36, 8, "#FFFFFF", opacity=0.45), E(90, 330, 24, 6, "#FFFFFF", opacity=0.4),
             ripples(wcx - 46, wcy - 72, 60, 24), duck(wcx - 46, wcy - 72, 1.0)]
    v.obj("Water", wr, sprite=v.sprite("Water", svg(wr[2], wr[3], *water)))
    # Once the key is taken: the duck alone, on a patch of the same flat water.
    dx, dy = wcx - 46, wcy - 72
    pr = [dx - 130, dy - 70, 220, 160]
    lx, ly = dx - pr[0], dy - pr[1]
    patch = [E(110, 80, 110, 80, WATER), ripples(lx, ly, 60, 24), duck(lx, ly, 1.0, key=False)]
    v.obj("Item", [pr[0] + wr[0], pr[1] + wr[1], pr[2], pr[3]], sprite=v.sprite("Item", svg(pr[2], pr[3], *patch)))
    v.spot("Hotspot", wr)


@view(63)
def bathroom(v):
    fy = 470
    parts = [tiles(0, 0, W, fy, 44, BATH["wall"], BATH["edge"], 0.55), R(0, 0, W, 120, BATH["wall"]),
             line("M0 120 H540", BATH["edge"], 3), R(0, 112, W, 10, "#FFFFFF", BATH["edge"], 2),
             checker_floor(fy, "#B9CBD0", BATH["floor"], 45)]
    # High window, towel rail, a shelf of bottles.
    parts += [R(222, 20, 96, 70, lin("#E8F6FA", "#C8E4EC"), BATH["edge"], 4, rx=6), line("M270 20 V90 M222 55 H318", BATH["edge"], 3),
              R(40, 60, 120, 8, "#FFFFFF", BATH["edge"], 2), bottle(52, 18, 24, 42, "#F08A9A", "#FFFFFF"), bottle(84, 24, 22, 36, "#6FB8DA", "#FFFFFF"),
              bottle(116, 14, 26, 46, "#9CCC65", "#FFFFFF"),
              line("M372 60 H470", metal(CHROME, True), 6), P("M386 62 H456 V170 C430 176 410 176 386 170 Z", "#F2D28B", dark("#F2D28B", 0.3), 3),
              line("M386 150 H456", "#FFFFFF", 5, 0.7, cap="butt")]
    # The control panel on the wall over the tub (its close-up is 61).
    parts += [R(92, 184, 116, 82, lin("#FFFFFF", "#E4EEF0"), BATH["edge"], 3, rx=12), R(102, 192, 96, 22, "#2E5A78", rx=5),
              tub_icon(132, 201, 0.3, "#9FE0F4", True)]
    parts.append(R(104, 226, 92, 28, SLATE, rx=8))
    for cx, col in zip((122, 150, 178), FILL_BUTTONS):
        parts.append(C(cx, 240, 10, col, "#C9D2DA", 2))
    # Shower and tap at the tub's right end.
    parts += [line("M470 150 V250", metal(CHROME, True), 6), P("M452 134 H490 L484 152 H458 Z", metal(CHROME), dark(CHROME[2], 0.35), 2.5),
              line("M470 250 C470 280 430 280 430 262", "#8C98A4", 5),
              R(400, 252, 60, 18, metal(CHROME), dark(CHROME[2], 0.35), 2.5, rx=6), R(412, 266, 14, 22, metal(CHROME, True), dark(CHROME[2], 0.35), 2, rx=3)]
    # The tub: a rim, the inside seen from above, the front panel.
    parts += [soft_shadow(270, fy, 240, 10, 0.35),
              R(40, 282, 460, 104, lin("#FFFFFF", "#E8F0F2"), BATH["edge"], 4, rx=40),
              R(62, 296, 416, 74, lin("#A9C0C8", "#DCE8EC", "#F2F7F8"), BATH["edge"], 3, rx=32),
              C(100, 352, 7, metal(CHROME), dark(CHROME[2], 0.35), 2),
              R(46, 380, 448, 92, lin("#FFFFFF", "#DDE9EC"), BATH["edge"], 4, rx=10),
              shade(56, 388, 428, 10, 0.5, color="#FFFFFF"),
              R(300, 478, 140, 34, "#5BA3B5", dark("#5BA3B5", 0.35), 3, rx=10),
              line("M314 486 H426 M314 495 H426 M314 504 H426", "#FFFFFF", 2, 0.4)]
    v.art = svg(W, H, *parts)
    wr = [62, 296, 416, 74]
    water = [R(0, 0, 416, 74, lin("#9FD8EA", WATER), rx=32), R(4, 3, 408, 68, None, "#FFFFFF", 2.5, rx=30, opacity=0.6),
             E(120, 26, 40, 6, "#FFFFFF", opacity=0.6), E(300, 46, 50, 6, "#FFFFFF", opacity=0.45), duck(230, 34, 0.38, key=False)]
    v.obj("Water", wr, sprite=v.sprite("Water", svg(416, 74, *water)))
    v.obj("Item", [296, 300, 64, 64], sprite=CARD)
    v.spot("Hotspot0", [84, 176, 132, 98])
    v.spot("Hotspot1", [40, 282, 460, 190])


# ---------------------------------------------------------------------------------------------
# Writing the files and the map.

ART_FIELDS_SPOT = ("rect", "sprite", "symbols", "label", "order", "rotation")
ART_FIELDS_OBJ = ("rect", "sprite", "color", "rotation", "text")


class LayoutError(Exception):
    pass


def check_rect(no, name, rect, tap):
    x, y, w, h = rect
    if tap and (w < MIN_TAP or h < MIN_TAP):
        raise LayoutError(f"view {no}: {name} is {w} x {h}, smaller than a finger ({MIN_TAP} x {MIN_TAP})")
    if tap and (x < 0 or y < 0 or x + w > W or y + h > H):
        raise LayoutError(f"view {no}: {name} {rect} reaches outside the view")


def apply(entry, v):
    no = v.no
    spots = {s["name"]: s for s in entry.get("hotspots", [])}
    for name in spots:
        if name not in v.spots:
            raise LayoutError(f"view {no}: hotspot {name} has no place in the picture")
    for name, fields in v.spots.items():
        if name not in spots:
            raise LayoutError(f"view {no}: the map has no hotspot {name}")
        check_rect(no, name, fields["rect"], True)
        s = spots[name]
        for k in ART_FIELDS_SPOT:
            s.pop(k, None)
        s.update(fields)

    entry.setdefault("objects", [])

    def find(path):
        items, node = entry["objects"], None
        for part in path.split("/"):
            node = next((o for o in items if o["name"] == part), None)
            if node is None:
                return None
            items = node.setdefault("children", [])
        return node

    def children_of(parent):
        if not parent:
            return entry["objects"]
        node = find(parent)
        if node is None:
            raise LayoutError(f"view {no}: no object {parent} to hold a decorative object")
        return node.setdefault("children", [])

    for parent, name, index in v.new_objects:
        if find(f"{parent}/{name}" if parent else name) is None:
            kids = children_of(parent)
            kids.insert(len(kids) if index is None else index, {"name": name})
    for path, fields in v.objects.items():
        node = find(path)
        if node is None:
            raise LayoutError(f"view {no}: the map has no object {path}")
        for k in ART_FIELDS_OBJ:
            node.pop(k, None)
        node.update(fields)

    def tidy(items):
        # Name and state first, then the picture, the children last: the order people read.
        for i, o in enumerate(items):
            kids = o.pop("children", [])
            if kids:
                tidy(kids)
                o["children"] = kids
            front = {k: o[k] for k in ("name", "active") + ART_FIELDS_OBJ if k in o}
            items[i] = {**front, **{k: val for k, val in o.items() if k not in front}}
    tidy(entry["objects"])
    if not entry["objects"]:
        del entry["objects"]
    for o in _walk(entry.get("objects", [])):
        if "rect" not in o:
            raise LayoutError(f"view {no}: object {o['name']} has no place in the picture")


def _walk(items):
    for o in items:
        yield o
        yield from _walk(o.get("children", []))


def main(argv):
    only = {int(a) for a in argv} or set(VIEWS)
    house = json.load(open(HOUSE))
    entries = {e["view"]: e for e in house["views"]}
    try:
        for no in sorted(only):
            if no not in VIEWS:
                raise LayoutError(f"view {no} is not drawn here")
            v = View(no)
            VIEWS[no](v)
            apply(entries[no], v)
            with open(os.path.join(ROOT, f"assets/art/rooms/view{no:03d}.svg"), "w") as f:
                f.write(v.art)
            folder = os.path.join(ROOT, f"assets/art/rooms/view{no:03d}")
            if os.path.isdir(folder):
                for old in os.listdir(folder):
                    if old[:-4] not in v.sprites:
                        os.remove(os.path.join(folder, old))
            if v.sprites:
                os.makedirs(folder, exist_ok=True)
                for name, text in v.sprites.items():
                    with open(os.path.join(folder, name + ".svg"), "w") as f:
                        f.write(text)
    except LayoutError as e:
        print(f"small_rooms_art: {e}")
        return 1
    with open(HOUSE, "w") as f:
        f.write(compactjson.dumps(house))
    print(f"drew views {', '.join(str(n) for n in sorted(only))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
