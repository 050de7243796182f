"""Small SVG drawing kit for the room art: shapes as strings, gradients registered on use.

Only what the game's rasteriser draws: paths, rects, circles, ellipses, lines, polygons, linear and
radial gradients, fill and stroke with opacity, transforms. No text (letters come from the scene's
Text objects), no clip paths, masks, filters or patterns.
"""
import hashlib
import re

_GRADS = {}


def _digest(text):
    """A stable id, so that a rerun writes the same files."""
    return hashlib.md5(text.encode()).hexdigest()[:8]


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Colour a moved a fraction t towards colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ra, rb))


def dark(c, t=0.35):
    return mix(c, "#000000", t)


def light(c, t=0.3):
    return mix(c, "#FFFFFF", t)


def _pc(v):
    return f"{v * 100:g}%"


def lin(*stops, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient over the shape's box (top to bottom by default): stops are colours, or
    (offset, colour[, opacity])."""
    n = len(stops)
    st = []
    for i, s in enumerate(stops):
        if isinstance(s, str):
            s = (i / max(1, n - 1), s)
        off, col = s[0], s[1]
        op = f' stop-opacity="{s[2]}"' if len(s) > 2 else ""
        st.append(f'<stop offset="{off:g}" stop-color="{col}"{op}/>')
    # The rasteriser reads box fractions only as percentages ("1" would be one pixel).
    body = f'x1="{_pc(x1)}" y1="{_pc(y1)}" x2="{_pc(x2)}" y2="{_pc(y2)}">' + "".join(st)
    gid = "g" + _digest(body)
    _GRADS[gid] = f'<linearGradient id="{gid}" {body}</linearGradient>'
    return f"url(#{gid})"


def hlin(*stops):
    return lin(*stops, x1=0, y1=0, x2=1, y2=0)


def rad(*stops, cx=0.5, cy=0.5, r=0.5):
    n = len(stops)
    st = []
    for i, s in enumerate(stops):
        if isinstance(s, str):
            s = (i / max(1, n - 1), s)
        op = f' stop-opacity="{s[2]}"' if len(s) > 2 else ""
        st.append(f'<stop offset="{s[0]:g}" stop-color="{s[1]}"{op}/>')
    body = f'cx="{_pc(cx)}" cy="{_pc(cy)}" r="{_pc(r)}">' + "".join(st)
    gid = "r" + _digest(body)
    _GRADS[gid] = f'<radialGradient id="{gid}" {body}</radialGradient>'
    return f"url(#{gid})"


def _attrs(fill, stroke, sw, opacity, extra):
    a = f' fill="{fill}"' if fill is not None else ' fill="none"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round"'
    if opacity is not None:
        a += f' opacity="{opacity:g}"'
    return a + (" " + extra if extra else "")


def R(x, y, w, h, fill=None, stroke=None, sw=3, rx=0, opacity=None, extra=""):
    r = f' rx="{rx:g}"' if rx else ""
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"{r}{_attrs(fill, stroke, sw, opacity, extra)}/>'


def C(cx, cy, r, fill=None, stroke=None, sw=3, opacity=None, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"{_attrs(fill, stroke, sw, opacity, extra)}/>'


def E(cx, cy, rx, ry, fill=None, stroke=None, sw=3, opacity=None, extra=""):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"{_attrs(fill, stroke, sw, opacity, extra)}/>'


def P(d, fill=None, stroke=None, sw=3, opacity=None, extra=""):
    return f'<path d="{d}"{_attrs(fill, stroke, sw, opacity, extra)}/>'


def line(d, stroke, sw=3, opacity=None, cap="round"):
    """An open stroked path."""
    o = f' opacity="{opacity:g}"' if opacity is not None else ""
    return f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{sw:g}" stroke-linecap="{cap}" stroke-linejoin="round"{o}/>'


def G(*parts, transform=None, opacity=None):
    a = f' transform="{transform}"' if transform else ""
    a += f' opacity="{opacity:g}"' if opacity is not None else ""
    return f"<g{a}>" + "".join(parts) + "</g>"


def poly(points, fill=None, stroke=None, sw=3, opacity=None):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}"{_attrs(fill, stroke, sw, opacity, "")}/>'


def svg(w, h, *parts):
    """The picture, with the definitions of exactly the gradients it uses."""
    body = "\n".join(p for p in parts if p)
    used = sorted(set(re.findall(r"url\(#([a-z0-9]+)\)", body)))
    defs = "<defs>" + "".join(_GRADS[g] for g in used) + "</defs>\n" if used else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="0 0 {w:g} {h:g}">\n{defs}{body}\n</svg>\n'


def shade(x, y, w, h, opacity=0.12, rx=0, color="#000000"):
    """A soft shading band: a translucent shape over the picture."""
    return R(x, y, w, h, color, rx=rx, opacity=opacity)


def soft_shadow(cx, cy, rx, ry, opacity=0.35):
    """A shadow on the floor or a shelf: stacked translucent ellipses (no blur filter)."""
    return "".join(E(cx, cy, rx * k, ry * k, "#000000", opacity=opacity / 3) for k in (1.0, 0.8, 0.6))


# Seven-segment-free stroke digits for hand-written marks (pencil on paper), in a 10 x 16 box.
PEN_DIGITS = {
    "0": "M5 1 C0 1 0 15 5 15 C10 15 10 1 5 1 Z",
    "1": "M2.5 4 L6 1 V15",
    "2": "M1 4.5 C1 0 9 0 9 4.5 C9 8 1 12 1 15 H9.5",
    "3": "M1.5 2 C4 0 9 0.5 8.5 4 C8 7 5 7.5 4 7.5 C7 7.5 9.5 9 9 12 C8.5 16 2 16 1 13",
    "4": "M7 15 V1 L1 10.5 H9.5",
    "5": "M8.5 1 H2 L1.5 7 C4 5.5 9 6 9 10.5 C9 15.5 2.5 16 1 13",
    "6": "M8 1.5 C3 0 1 6 1 10 C1 16 9 16 9 11 C9 7 3 6.5 1.3 10",
    "7": "M1 1 H9 L4 15",
    "8": "M5 7.5 C0 6 1.5 1 5 1 C8.5 1 10 6 5 7.5 C-0.5 9 0.5 15 5 15 C9.5 15 10.5 9 5 7.5 Z",
    "9": "M8.7 6 C7 9 1 8.5 1 4.5 C1 0 9 0 9 5 C9 10 6 15 2 15",
}


def pen_digit(ch, x, y, s, color, w=2.5):
    return (f'<path d="{PEN_DIGITS[ch]}" transform="translate({x:g} {y:g}) scale({s:g})" fill="none" '
            f'stroke="{color}" stroke-width="{w / s:.2f}" stroke-linecap="round" stroke-linejoin="round"/>')
