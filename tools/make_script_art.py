#!/usr/bin/env python3
"""Writes the story-script art into assets/art/script/: the two characters (a body picture and one
picture per face, all on the same canvas so the faces lie over the body), the script backgrounds
and the window parts. Dark blue-grey with warm brass, like the gallery art."""
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "script")
W, H = 280, 440  # character canvas

BRASS = "#e8c45a"
BRASS_DARK = "#9a7420"
INK = "#1d2430"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + (f"  <defs>{defs}</defs>\n" if defs else "") + body + "</svg>\n")


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


# ---------------------------------------------------------------- faces
# Both characters' faces are centred at (CX, CY); features are drawn from a small set of parts.
CX, CY = 140, 150


def brows(kind, y, color, gap=26, length=22, width=5):
    lx, rx = CX - gap, CX + gap
    tilt = {"flat": 0, "angry": 7, "sad": -7, "up": 0, "troubled": -5}[kind]
    lift = -8 if kind == "up" else 0
    out = []
    for sx, sgn in ((lx, 1), (rx, -1)):
        x0, x1 = sx - length / 2, sx + length / 2
        # Inner end (towards the nose) goes down for angry, up for sad.
        y_in = y + lift + tilt
        y_out = y + lift - tilt * 0.3
        if sgn == 1:
            out.append(f'<path d="M{x0:.1f} {y_out:.1f} Q{sx:.1f} {y + lift - 3:.1f} {x1:.1f} {y_in:.1f}"/>')
        else:
            out.append(f'<path d="M{x0:.1f} {y_in:.1f} Q{sx:.1f} {y + lift - 3:.1f} {x1:.1f} {y_out:.1f}"/>')
        if kind == "troubled":
            pass
    return f'<g fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round">{"".join(out)}</g>'


def eyes(kind, y, iris, gap=26):
    parts = []
    for sx in (CX - gap, CX + gap):
        if kind == "open":
            parts.append(f'<ellipse cx="{sx}" cy="{y}" rx="9" ry="11" fill="#fbf7ee"/>'
                         f'<circle cx="{sx}" cy="{y + 1}" r="6.5" fill="{iris}"/>'
                         f'<circle cx="{sx + 2}" cy="{y - 2}" r="2.2" fill="#ffffff"/>')
        elif kind == "wide":
            parts.append(f'<ellipse cx="{sx}" cy="{y - 1}" rx="11" ry="13" fill="#fbf7ee"/>'
                         f'<circle cx="{sx}" cy="{y}" r="4.5" fill="{iris}"/>'
                         f'<circle cx="{sx + 1.5}" cy="{y - 2}" r="1.6" fill="#ffffff"/>')
        elif kind == "happy":
            parts.append(f'<path d="M{sx - 9} {y + 3} Q{sx} {y - 9} {sx + 9} {y + 3}" fill="none" '
                         f'stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>')
        elif kind == "narrow":
            parts.append(f'<path d="M{sx - 10} {y} Q{sx} {y - 5} {sx + 10} {y} Q{sx} {y + 7} {sx - 10} {y}Z" fill="#fbf7ee"/>'
                         f'<circle cx="{sx}" cy="{y + 1}" r="4" fill="{iris}"/>'
                         f'<path d="M{sx - 11} {y - 1} L{sx + 11} {y - 3}" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
        elif kind == "sad":
            parts.append(f'<ellipse cx="{sx}" cy="{y + 1}" rx="8.5" ry="10" fill="#fbf7ee"/>'
                         f'<circle cx="{sx}" cy="{y + 3}" r="6" fill="{iris}"/>'
                         f'<circle cx="{sx + 2}" cy="{y}" r="2" fill="#ffffff"/>'
                         f'<path d="M{sx - 10} {y - 6} Q{sx} {y - 11} {sx + 10} {y - 6}" fill="none" stroke="{INK}" stroke-width="2.5"/>')
        elif kind == "gentle":
            parts.append(f'<path d="M{sx - 9} {y + 1} Q{sx} {y - 6} {sx + 9} {y + 1}" fill="none" '
                         f'stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
        elif kind == "wet":
            parts.append(f'<path d="M{sx - 9} {y + 1} Q{sx} {y - 6} {sx + 9} {y + 1}" fill="none" '
                         f'stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
                         f'<path d="M{sx + 6} {y + 6} q3 7 0 10 q-3 -3 0 -10Z" fill="#8fd0ff" opacity="0.9"/>')
    return "".join(parts)


def mouth(kind, y, lip="#7a2e2e"):
    if kind == "neutral":
        return f'<path d="M{CX - 10} {y} Q{CX} {y + 4} {CX + 10} {y}" fill="none" stroke="{lip}" stroke-width="4" stroke-linecap="round"/>'
    if kind == "smile":
        return (f'<path d="M{CX - 17} {y - 3} Q{CX} {y + 20} {CX + 17} {y - 3} Q{CX} {y + 4} {CX - 17} {y - 3}Z" fill="{lip}"/>'
                f'<path d="M{CX - 9} {y + 7} Q{CX} {y + 13} {CX + 9} {y + 7}" fill="#e77d7d"/>')
    if kind == "frown":
        return f'<path d="M{CX - 12} {y + 5} Q{CX} {y - 6} {CX + 12} {y + 5}" fill="none" stroke="{lip}" stroke-width="4" stroke-linecap="round"/>'
    if kind == "shout":
        return (f'<path d="M{CX - 13} {y - 4} L{CX + 13} {y - 4} Q{CX + 10} {y + 14} {CX} {y + 14} Q{CX - 10} {y + 14} {CX - 13} {y - 4}Z" fill="{lip}"/>'
                f'<rect x="{CX - 10}" y="{y - 4}" width="20" height="4" fill="#fbf7ee"/>')
    if kind == "o":
        return f'<ellipse cx="{CX}" cy="{y + 4}" rx="8" ry="10" fill="{lip}"/>'
    if kind == "flat":
        return f'<path d="M{CX - 11} {y + 1} L{CX + 11} {y - 1}" stroke="{lip}" stroke-width="4" stroke-linecap="round"/>'
    if kind == "wobble":
        return (f'<path d="M{CX - 14} {y + 2} q4 -5 7 0 t7 0 t7 0 t7 0" fill="none" stroke="{lip}" '
                f'stroke-width="3.5" stroke-linecap="round"/>')
    if kind == "soft":
        return f'<path d="M{CX - 13} {y} Q{CX} {y + 10} {CX + 13} {y}" fill="none" stroke="{lip}" stroke-width="4" stroke-linecap="round"/>'
    raise ValueError(kind)


def blush(y, color="#f29b8b", opacity=0.45):
    return (f'<ellipse cx="{CX - 44}" cy="{y}" rx="12" ry="6" fill="{color}" opacity="{opacity}"/>'
            f'<ellipse cx="{CX + 44}" cy="{y}" rx="12" ry="6" fill="{color}" opacity="{opacity}"/>')


def sweat(x, y):
    return (f'<path d="M{x} {y} q8 12 0 18 q-8 -6 0 -18Z" fill="#9fd8ff" stroke="#4b86b3" stroke-width="1.5"/>')


def anger_mark(x, y):
    return (f'<g stroke="#d9473b" stroke-width="3.5" stroke-linecap="round" fill="none">'
            f'<path d="M{x - 8} {y - 2} q6 0 6 -6 M{x + 2} {y - 8} q0 6 6 6 M{x + 8} {y + 2} q-6 0 -6 6 M{x - 2} {y + 8} q0 -6 -6 -6"/></g>')


# The seven shared expressions: (brows, eyes, mouth, extras).
FACES = {
    1: ("flat", "open", "neutral", ""),       # normal
    2: ("angry", "open", "shout", "anger"),   # angry
    3: ("sad", "sad", "frown", ""),           # sad
    4: ("up", "happy", "smile", "blush"),     # smile
    5: ("angry", "narrow", "flat", ""),       # glare
    6: ("up", "wide", "o", ""),               # surprised
    7: ("troubled", "open", "wobble", "sweat"),  # troubled
}


# ---------------------------------------------------------------- the boy (chara1)

def boy_body():
    defs = ('<linearGradient id="sweater" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#4e6a8c"/><stop offset="1" stop-color="#2f4560"/></linearGradient>'
            '<radialGradient id="skin" cx="0.45" cy="0.4" r="0.7">'
            '<stop offset="0" stop-color="#f7d9bd"/><stop offset="1" stop-color="#e4b48f"/></radialGradient>')
    b = []
    # Body: sweater with a collar and brass buttons.
    b.append(f'<path d="M40 440 C44 330 70 270 140 262 C210 270 236 330 240 440Z" fill="url(#sweater)" stroke="{INK}" stroke-width="4"/>')
    b.append('<path d="M104 266 L140 304 L176 266 L162 258 L140 280 L118 258Z" fill="#f2ede2" stroke="#1d2430" stroke-width="3"/>')
    b.append(f'<path d="M140 304 L140 440" stroke="#23344a" stroke-width="3"/>')
    for y in (330, 370, 410):
        b.append(f'<circle cx="150" cy="{y}" r="6" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="2"/>')
    # Neck and head.
    b.append('<rect x="122" y="222" width="36" height="46" rx="12" fill="#e4b48f"/>')
    b.append(f'<ellipse cx="{CX - 72}" cy="{CY + 8}" rx="12" ry="17" fill="#e9bc97" stroke="{INK}" stroke-width="3"/>')
    b.append(f'<ellipse cx="{CX + 72}" cy="{CY + 8}" rx="12" ry="17" fill="#e9bc97" stroke="{INK}" stroke-width="3"/>')
    b.append(f'<ellipse cx="{CX}" cy="{CY + 6}" rx="72" ry="80" fill="url(#skin)" stroke="{INK}" stroke-width="4"/>')
    # Hair: dark brown mop with a cowlick.
    b.append(f'<path d="M64 150 C56 80 100 52 142 54 C190 54 226 86 216 152 C206 118 186 104 170 100 '
             f'C160 120 130 124 104 112 C92 122 80 132 64 150Z" fill="#3a2a22" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    b.append('<path d="M140 56 C150 36 170 34 176 40 C164 42 156 48 150 58Z" fill="#3a2a22" stroke="#1d2430" stroke-width="3"/>')
    b.append('<path d="M96 80 C110 70 130 66 150 68" fill="none" stroke="#5a463a" stroke-width="4" stroke-linecap="round"/>')
    # Nose.
    b.append(f'<path d="M{CX - 2} {CY + 14} q5 8 -2 12" fill="none" stroke="#c88a66" stroke-width="3" stroke-linecap="round"/>')
    return svg(W, H, "".join(b), defs)


def boy_face(no):
    br, ey, mo, extra = FACES[no]
    parts = [brows(br, CY - 22, "#3a2a22"), eyes(ey, CY + 2, "#4a3424"), mouth(mo, CY + 44)]
    if extra == "blush" or no in (2,):
        parts.append(blush(CY + 28))
    if extra == "anger":
        parts.append(anger_mark(CX + 56, CY - 58))
    if extra == "sweat":
        parts.append(sweat(CX + 62, CY - 30))
    return svg(W, H, "".join(parts))


# ---------------------------------------------------------------- the caped figure (chara2)

def cape_body():
    defs = ('<linearGradient id="cape" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#26324a"/><stop offset="1" stop-color="#121826"/></linearGradient>'
            '<linearGradient id="lining" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#a3302e"/><stop offset="1" stop-color="#5e1618"/></linearGradient>'
            '<radialGradient id="skin2" cx="0.45" cy="0.4" r="0.7">'
            '<stop offset="0" stop-color="#f1d2b6"/><stop offset="1" stop-color="#d9a682"/></radialGradient>')
    b = []
    # Cape: wide, with the red lining showing at the front edges and a brass clasp.
    b.append(f'<path d="M8 440 C20 330 60 262 140 254 C220 262 260 330 272 440Z" fill="url(#cape)" stroke="{INK}" stroke-width="4"/>')
    b.append('<path d="M92 276 C76 330 70 390 74 440 L100 440 C100 380 110 320 124 270Z" fill="url(#lining)"/>')
    b.append('<path d="M188 276 C204 330 210 390 206 440 L180 440 C180 380 170 320 156 270Z" fill="url(#lining)"/>')
    b.append('<path d="M112 268 L140 440 L168 268Z" fill="#e9e4d8" stroke="#1d2430" stroke-width="3"/>')  # shirt
    b.append('<path d="M126 272 L140 300 L154 272 L140 282Z" fill="#7b1f1f"/>')  # cravat
    b.append(f'<path d="M86 262 C110 280 170 280 194 262" fill="none" stroke="{BRASS_DARK}" stroke-width="3"/>')
    b.append(f'<circle cx="140" cy="276" r="11" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="3"/>')
    b.append(f'<path d="M134 276 l6 -6 l6 6 l-6 6Z" fill="{BRASS_DARK}"/>')
    # Neck and head.
    b.append('<rect x="124" y="220" width="32" height="44" rx="12" fill="#d9a682"/>')
    b.append(f'<ellipse cx="{CX}" cy="{CY + 8}" rx="66" ry="78" fill="url(#skin2)" stroke="{INK}" stroke-width="4"/>')
    # Grey hair at the temples under the hat.
    b.append('<path d="M74 128 C70 150 72 170 80 184 L90 150Z M206 128 C210 150 208 170 200 184 L190 150Z" fill="#b9b6b0" stroke="#1d2430" stroke-width="2.5"/>')
    # Top hat with a brass band.
    b.append(f'<ellipse cx="{CX}" cy="86" rx="96" ry="16" fill="#141a26" stroke="{INK}" stroke-width="4"/>')
    b.append(f'<path d="M84 84 L92 4 L188 4 L196 84Z" fill="#1b2333" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    b.append(f'<path d="M88 62 L192 62 L194 80 L86 80Z" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="2"/>')
    b.append('<path d="M100 14 L104 56" stroke="#2d3a52" stroke-width="5" stroke-linecap="round"/>')
    # Moustache (a grand white one) and nose.
    b.append(f'<path d="M{CX - 4} {CY + 14} q6 10 -1 16" fill="none" stroke="#b57e5c" stroke-width="3" stroke-linecap="round"/>')
    b.append(f'<path d="M{CX} {CY + 34} C{CX - 16} {CY + 24} {CX - 36} {CY + 30} {CX - 44} {CY + 22} C{CX - 36} {CY + 42} {CX - 14} {CY + 42} {CX} {CY + 36} '
             f'C{CX + 14} {CY + 42} {CX + 36} {CY + 42} {CX + 44} {CY + 22} C{CX + 36} {CY + 30} {CX + 16} {CY + 24} {CX} {CY + 34}Z" '
             f'fill="#eeeae2" stroke="#8d8a84" stroke-width="2.5"/>')
    return svg(W, H, "".join(b), defs)


def domino_mask():
    # The thief's mask: dark with a brass rim and two eye holes (the eyes are drawn inside them).
    return (f'<path d="M{CX - 66} {CY - 6} C{CX - 62} {CY - 34} {CX - 20} {CY - 30} {CX} {CY - 16} '
            f'C{CX + 20} {CY - 30} {CX + 62} {CY - 34} {CX + 66} {CY - 6} C{CX + 62} {CY + 22} {CX + 24} {CY + 24} {CX} {CY + 10} '
            f'C{CX - 24} {CY + 24} {CX - 62} {CY + 22} {CX - 66} {CY - 6}Z" fill="#2a1e3a" stroke="{BRASS}" stroke-width="3"/>'
            f'<ellipse cx="{CX - 30}" cy="{CY - 2}" rx="17" ry="14" fill="#12101a"/>'
            f'<ellipse cx="{CX + 30}" cy="{CY - 2}" rx="17" ry="14" fill="#12101a"/>')


def cape_face(no):
    if no <= 7:
        br, ey, mo, extra = FACES[no]
        moustache_y = CY + 44
        parts = [domino_mask(), eyes(ey, CY - 2, "#e8c45a", gap=30), brows(br, CY - 34, "#d9d5cc", gap=30, width=6)]
        # The moustache covers the upper lip: the mouth sits just below it.
        parts.append(mouth(mo, moustache_y, lip="#6a2424"))
        if extra == "anger":
            parts.append(anger_mark(CX + 58, CY - 50))
        if extra == "sweat":
            parts.append(sweat(CX + 66, CY - 20))
        if extra == "blush":
            parts.append(blush(CY + 22, opacity=0.35))
        return svg(W, H, "".join(parts))
    # Unmasked: Grandpa Gen, round spectacles, kind eyes and laugh lines.
    ey, mo, extra = {8: ("gentle", "soft", "blush"), 9: ("open", "wobble", "sweat"), 10: ("wet", "soft", "blush")}[no]
    br = "troubled" if no == 9 else "sad" if no == 10 else "flat"
    parts = [brows(br, CY - 30, "#d9d5cc", gap=30, width=6), eyes(ey, CY - 2, "#5a4030", gap=30)]
    parts.append(f'<g fill="none" stroke="{BRASS_DARK}" stroke-width="3"><circle cx="{CX - 30}" cy="{CY - 2}" r="17"/>'
                 f'<circle cx="{CX + 30}" cy="{CY - 2}" r="17"/><path d="M{CX - 13} {CY - 4} Q{CX} {CY - 10} {CX + 13} {CY - 4}"/></g>')
    parts.append(f'<g fill="none" stroke="#b57e5c" stroke-width="2" stroke-linecap="round">'
                 f'<path d="M{CX - 54} {CY + 2} q-4 6 0 12 M{CX + 54} {CY + 2} q4 6 0 12"/></g>')
    parts.append(mouth(mo, CY + 44, lip="#6a2424"))
    if extra == "blush":
        parts.append(blush(CY + 22, opacity=0.4))
    if extra == "sweat":
        parts.append(sweat(CX + 66, CY - 20))
    return svg(W, H, "".join(parts))


def cape_mask_flying():
    return svg(W, H, domino_mask())


# ---------------------------------------------------------------- backgrounds

def study(night):
    """The study: bg100 at night by the desk lamp, bg102 on a summer afternoon."""
    if night:
        pal = dict(wall0="#233044", wall1="#121a26", floor="#1a1410", boards="#2a2018", wainscot="#2b2a33",
                   rail="#7a5a2a", frame="#5a4028", case="#1e1812", caseEdge="#3b2a1a", door="#3b2414",
                   doorEdge="#24160c", desk="#5e3a20", deskEdge="#2a190c", legs="#4a2c16", shade="#2f5a3a",
                   shadeEdge="#1a3322", paper="#e8e0cc", books=["#5a2f2a", "#2f4a5a", "#4a4a2a", "#3a2a4a",
                                                                "#5a4a2f", "#2a3f33"], bookOpacity="0.8")
    else:
        pal = dict(wall0="#6b5a44", wall1="#4a3c2c", floor="#5a4028", boards="#4a3220", wainscot="#7a6a58",
                   rail="#a07a3a", frame="#6a4a2a", case="#4a3320", caseEdge="#6b4a2a", door="#6b4426",
                   doorEdge="#4a2c16", desk="#8a5a30", deskEdge="#4a2c16", legs="#6a4222", shade="#4a8a5a",
                   shadeEdge="#2a5a3a", paper="#f4eedc", books=["#a0564a", "#4a7a9a", "#8a8a4a", "#6a4a8a",
                                                                "#a08a4f", "#4a7a5a"], bookOpacity="1")
    defs = (f'<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{pal["wall0"]}"/>'
            f'<stop offset="1" stop-color="{pal["wall1"]}"/></linearGradient>')
    if night:
        defs += ('<radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd98a" stop-opacity="0.55"/>'
                 '<stop offset="1" stop-color="#ffd98a" stop-opacity="0"/></radialGradient>'
                 '<linearGradient id="beam" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#c9dcf2" stop-opacity="0.35"/>'
                 '<stop offset="1" stop-color="#c9dcf2" stop-opacity="0"/></linearGradient>')
    else:
        defs += ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fb8e8"/>'
                 '<stop offset="1" stop-color="#cfe6f5"/></linearGradient>'
                 '<linearGradient id="beam" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff2c8" stop-opacity="0.45"/>'
                 '<stop offset="1" stop-color="#fff2c8" stop-opacity="0"/></linearGradient>')
    b = ['<rect width="540" height="960" fill="url(#wall)"/>']
    # Wainscot and floor boards.
    b.append(f'<rect y="640" width="540" height="320" fill="{pal["floor"]}"/>')
    b.append(f'<g stroke="{pal["boards"]}" stroke-width="3">' + "".join(f'<path d="M0 {y} H540"/>' for y in range(680, 960, 46)) + '</g>')
    b.append(f'<rect y="560" width="540" height="82" fill="{pal["wainscot"]}"/><rect y="556" width="540" height="8" fill="{pal["rail"]}"/>')
    # The window: moon and stars, or a summer sky with clouds.
    if night:
        b.append(f'<rect x="300" y="150" width="180" height="250" rx="4" fill="#0c1a33" stroke="{pal["frame"]}" stroke-width="12"/>')
        b.append('<circle cx="420" cy="210" r="30" fill="#eef3ff"/><circle cx="432" cy="202" r="28" fill="#0c1a33"/>')
    else:
        b.append(f'<rect x="300" y="150" width="180" height="250" rx="4" fill="url(#sky)" stroke="{pal["frame"]}" stroke-width="12"/>')
        b.append('<g fill="#ffffff" opacity="0.9"><ellipse cx="350" cy="210" rx="30" ry="12"/><ellipse cx="372" cy="202" rx="22" ry="12"/>'
                 '<ellipse cx="440" cy="300" rx="26" ry="10"/></g>')
    b.append(f'<path d="M390 150 V400 M300 275 H480" stroke="{pal["frame"]}" stroke-width="8"/>')
    if night:
        for x, y in ((330, 190), (352, 330), (455, 350), (380, 240)):
            b.append(f'<circle cx="{x}" cy="{y}" r="1.8" fill="#dfe8ff"/>')
    b.append('<path d="M300 400 L480 400 L380 820 L120 820Z" fill="url(#beam)"/>')
    # Bookcase.
    b.append(f'<rect x="20" y="120" width="210" height="440" fill="{pal["case"]}" stroke="{pal["caseEdge"]}" stroke-width="8"/>')
    colors = pal["books"]
    for shelf, sy in enumerate((150, 250, 350, 450)):
        b.append(f'<rect x="24" y="{sy + 80}" width="202" height="8" fill="{pal["caseEdge"]}"/>')
        x = 30
        i = shelf
        while x < 214:
            w = 14 + (i * 7) % 12
            h = 56 + (i * 13) % 22
            b.append(f'<rect x="{x}" y="{sy + 80 - h}" width="{w}" height="{h}" fill="{colors[i % 6]}" opacity="{pal["bookOpacity"]}"/>')
            x += w + 3
            i += 1
    # The study door (closed) at the far right edge.
    b.append(f'<rect x="486" y="250" width="54" height="390" fill="{pal["door"]}" stroke="{pal["doorEdge"]}" stroke-width="6"/>')
    b.append(f'<circle cx="498" cy="450" r="7" fill="{BRASS}"/>')
    # Desk with the lamp (lit at night); a glass of barley tea in the afternoon.
    if night:
        b.append('<ellipse cx="200" cy="560" rx="230" ry="150" fill="url(#lamp)"/>')
    b.append(f'<path d="M40 600 H380 L372 640 H48Z" fill="{pal["desk"]}" stroke="{pal["deskEdge"]}" stroke-width="5"/>')
    b.append(f'<rect x="60" y="640" width="24" height="200" fill="{pal["legs"]}"/><rect x="336" y="640" width="24" height="200" fill="{pal["legs"]}"/>')
    b.append(f'<path d="M250 598 L262 520 L274 598Z" fill="{BRASS_DARK}"/>')
    b.append(f'<path d="M226 524 L298 524 L284 480 L240 480Z" fill="{pal["shade"]}" stroke="{pal["shadeEdge"]}" stroke-width="3"/>')
    if night:
        b.append(f'<rect x="110" y="584" width="90" height="14" rx="2" fill="{pal["paper"]}" transform="rotate(-4 155 590)"/>')
        b.append('<rect x="0" y="0" width="540" height="960" fill="#000814" opacity="0.18"/>')
    else:
        b.append('<path d="M150 598 L146 560 H172 L168 598Z" fill="#c8882a" opacity="0.85" stroke="#f0e8d8" stroke-width="2"/>')
        b.append(f'<rect x="190" y="584" width="90" height="14" rx="2" fill="{pal["paper"]}" transform="rotate(-4 235 590)"/>')
    return svg(540, 960, "".join(b), defs)


def bg101():
    defs = ('<linearGradient id="hall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a3344"/>'
            '<stop offset="1" stop-color="#161c28"/></linearGradient>'
            '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a4f7a"/>'
            '<stop offset="0.6" stop-color="#e9a87a"/><stop offset="1" stop-color="#f6d49a"/></linearGradient>')
    b = ['<rect width="540" height="960" fill="url(#hall)"/>']
    b.append('<rect y="700" width="540" height="260" fill="#2a1e16"/>')
    b.append('<g stroke="#3a2a1e" stroke-width="3">' + "".join(f'<path d="M0 {y} H540"/>' for y in range(730, 960, 40)) + '</g>')
    # The doorway open onto the garden at dawn.
    b.append('<rect x="150" y="220" width="240" height="480" fill="url(#sky)"/>')
    b.append('<path d="M150 560 C210 530 300 540 390 520 V700 H150Z" fill="#3d5a3a"/>')
    b.append('<path d="M150 620 C230 600 320 610 390 600 V700 H150Z" fill="#2f4a30"/>')
    b.append('<circle cx="320" cy="520" r="26" fill="#ffe7a8"/>')
    b.append('<path d="M170 700 L370 700 L300 560 L240 560Z" fill="#8a7a5a" opacity="0.6"/>')  # path to the gate
    # Frame and the door leaf swung inward.
    b.append('<rect x="136" y="206" width="268" height="494" fill="none" stroke="#4a2e18" stroke-width="18"/>')
    b.append('<path d="M390 220 L470 190 L470 730 L390 700Z" fill="#5a361c" stroke="#2a190c" stroke-width="5"/>')
    b.append('<path d="M404 250 L458 232 L458 420 L404 432Z M404 470 L458 462 L458 680 L404 672Z" fill="none" stroke="#3b2414" stroke-width="5"/>')
    b.append(f'<circle cx="412" cy="460" r="8" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="2"/>')
    # Coat hooks and a shoe cabinet in the hall.
    b.append('<rect x="20" y="560" width="100" height="140" fill="#3b2a1a" stroke="#24160c" stroke-width="5"/>')
    b.append(f'<path d="M30 600 H110 M30 640 H110" stroke="#24160c" stroke-width="4"/><circle cx="70" cy="580" r="4" fill="{BRASS}"/>')
    for x in (40, 80):
        b.append(f'<path d="M{x} 330 v20 q0 10 10 10" fill="none" stroke="{BRASS}" stroke-width="5" stroke-linecap="round"/>')
    return svg(540, 960, "".join(b), defs)


def bg101_light():
    # The morning light that sweeps in through the doorway and across the floor.
    defs = ('<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff1c8" stop-opacity="0.0"/>'
            '<stop offset="0.35" stop-color="#fff1c8" stop-opacity="0.55"/><stop offset="1" stop-color="#ffd98a" stop-opacity="0.25"/></linearGradient>')
    b = ['<path d="M150 220 L390 220 L470 960 L40 960Z" fill="url(#beam)"/>',
         '<rect x="150" y="220" width="240" height="480" fill="#fff4d6" opacity="0.35"/>']
    for x, y in ((190, 640), (250, 610), (330, 650), (360, 620), (220, 670)):
        b.append(f'<path d="M{x} {y - 7} L{x + 2} {y - 2} L{x + 7} {y} L{x + 2} {y + 2} L{x} {y + 7} L{x - 2} {y + 2} L{x - 7} {y} L{x - 2} {y - 2}Z" fill="#ffffff"/>')
    return svg(540, 960, "".join(b), defs)


def bird():
    return svg(60, 30, '<path d="M2 18 Q16 2 30 16 Q44 2 58 18 Q44 10 30 22 Q16 10 2 18Z" fill="#2a2430"/>')


# ---------------------------------------------------------------- window parts

def window_panel():
    defs = ('<linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#26303f" stop-opacity="0.94"/>'
            '<stop offset="1" stop-color="#151b25" stop-opacity="0.96"/></linearGradient>')
    b = ('<rect x="4" y="4" width="512" height="242" rx="16" fill="url(#p)" stroke="#9a7420" stroke-width="4"/>'
         '<rect x="14" y="14" width="492" height="222" rx="10" fill="none" stroke="#e8c45a" stroke-opacity="0.35" stroke-width="2"/>'
         '<g fill="#e8c45a"><path d="M16 16 l14 0 l-14 14Z"/><path d="M504 16 l-14 0 l14 14Z"/>'
         '<path d="M16 234 l14 0 l-14 -14Z"/><path d="M504 234 l-14 0 l14 -14Z"/></g>')
    return svg(520, 250, b, defs)


def name_plate():
    return svg(200, 46, '<path d="M4 42 L4 14 Q4 4 14 4 L180 4 L196 23 L180 42Z" fill="#3a2c18" stroke="#e8c45a" stroke-width="3"/>')


def choice_button():
    defs = ('<linearGradient id="c" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#34425a"/>'
            '<stop offset="1" stop-color="#1d2636"/></linearGradient>')
    b = ('<rect x="4" y="4" width="392" height="68" rx="34" fill="url(#c)" stroke="#e8c45a" stroke-width="4"/>'
         '<rect x="22" y="10" width="356" height="18" rx="9" fill="#ffffff" opacity="0.08"/>'
         '<path d="M30 38 l10 -8 l10 8 l-10 8Z M350 38 l10 -8 l10 8 l-10 8Z" fill="#e8c45a"/>')
    return svg(400, 76, b, defs)


def skip_button():
    return svg(104, 40, '<rect x="2" y="2" width="100" height="36" rx="18" fill="#1d2636" stroke="#9a7420" stroke-width="3"/>'
                        '<path d="M24 12 l12 8 l-12 8Z M38 12 l12 8 l-12 8Z" fill="#8fa3c8"/>')


def skip_on():
    return svg(104, 40, '<rect x="2" y="2" width="100" height="36" rx="18" fill="#5a4418" stroke="#e8c45a" stroke-width="3"/>'
                        '<path d="M24 12 l12 8 l-12 8Z M38 12 l12 8 l-12 8Z" fill="#ffe08a"/>')


def mask_vignette():
    # A soft sepia memory: a light warm wash over the middle, where the characters stand, darkening
    # only towards the corners. The gradient is in the picture's own units (540 x 960), so its
    # size does not depend on how the rasteriser reads a bounding-box radius on a tall picture.
    defs = ('<radialGradient id="v" gradientUnits="userSpaceOnUse" cx="270" cy="440" r="620">'
            '<stop offset="0" stop-color="#e6c690" stop-opacity="0.14"/>'
            '<stop offset="0.5" stop-color="#c49864" stop-opacity="0.22"/>'
            '<stop offset="0.8" stop-color="#6e4c2a" stop-opacity="0.48"/>'
            '<stop offset="1" stop-color="#2e2012" stop-opacity="0.75"/></radialGradient>')
    return svg(540, 960, '<rect width="540" height="960" fill="url(#v)"/>', defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("chara1_body.svg", boy_body())
    for n in range(1, 8):
        write(f"chara1_face{n}.svg", boy_face(n))
    write("chara2_body.svg", cape_body())
    for n in range(1, 11):
        write(f"chara2_face{n}.svg", cape_face(n))
    write("chara2_mask.svg", cape_mask_flying())
    write("bg100.svg", study(night=True))
    write("bg102.svg", study(night=False))
    write("bg101.svg", bg101())
    write("bg101_light.svg", bg101_light())
    write("bird.svg", bird())
    write("window.svg", window_panel())
    write("nameplate.svg", name_plate())
    write("choice.svg", choice_button())
    write("skip.svg", skip_button())
    write("skip_on.svg", skip_on())
    write("mask.svg", mask_vignette())
    return 0


if __name__ == "__main__":
    sys.exit(main())
