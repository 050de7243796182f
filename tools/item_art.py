#!/usr/bin/env python3
"""Draws the inventory items and the item UI as SVG files.

Every item is one drawing on a 200 x 200 canvas; the icon (inventory slot) shows it alone, the
detail picture (detail window) shows it larger on a lit backdrop with a shadow. Run from the
repository root: python3 tools/item_art.py (writes assets/art/items/ and assets/art/ui/).
"""
import os

# Gradient coordinates are percentages: the game's rasteriser reads plain fractions as user units
# and paints the whole shape in the last stop's colour.
DEFS = """
<linearGradient id="brass" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#f4d992"/><stop offset="0.5" stop-color="#c99a4a"/><stop offset="1" stop-color="#7a5523"/></linearGradient>
<linearGradient id="silver" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#eef2f6"/><stop offset="0.5" stop-color="#a9b4c0"/><stop offset="1" stop-color="#5d6875"/></linearGradient>
<linearGradient id="copper" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#f2b38a"/><stop offset="0.5" stop-color="#b86b3c"/><stop offset="1" stop-color="#6b3518"/></linearGradient>
<linearGradient id="iron" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#8a96a6"/><stop offset="0.5" stop-color="#4c5868"/><stop offset="1" stop-color="#262e3a"/></linearGradient>
<linearGradient id="ivory" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#fffaf0"/><stop offset="0.6" stop-color="#e8dcc4"/><stop offset="1" stop-color="#b9a98a"/></linearGradient>
<linearGradient id="ebony" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#5a5f6b"/><stop offset="0.5" stop-color="#23262e"/><stop offset="1" stop-color="#0c0d11"/></linearGradient>
<linearGradient id="leather" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#a5503f"/><stop offset="1" stop-color="#5a2219"/></linearGradient>
<linearGradient id="paper" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#f6ecd4"/><stop offset="1" stop-color="#d8c7a0"/></linearGradient>
<linearGradient id="plastic" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#3b4250"/><stop offset="0.5" stop-color="#5b6476"/><stop offset="1" stop-color="#2a303b"/></linearGradient>
<linearGradient id="rubber" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#6d4a3a"/><stop offset="1" stop-color="#3a241b"/></linearGradient>
<linearGradient id="porcelain" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#ffffff"/><stop offset="0.7" stop-color="#dfe6ee"/><stop offset="1" stop-color="#a9b6c6"/></linearGradient>
<linearGradient id="mud" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#8d7350"/><stop offset="1" stop-color="#5a4430"/></linearGradient>
<linearGradient id="cardface" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#31425a"/><stop offset="1" stop-color="#1a2433"/></linearGradient>
<radialGradient id="glow" cx="50%" cy="42%" r="60%"><stop offset="0" stop-color="#4d6280"/><stop offset="1" stop-color="#1a2331"/></radialGradient>
<radialGradient id="shadow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#000000" stop-opacity="0.55"/><stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>
"""

# Digits as strokes (nanosvg draws no text), in a 10 x 16 box.
DIGITS = {
    "1": "M3 3 L6 1 V15 M3 15 H9",
    "2": "M1 4 Q1 1 5 1 Q9 1 9 5 Q9 8 1 15 H9",
    "3": "M1 2 H9 L5 7 Q9 7 9 11 Q9 15 5 15 Q1 15 1 12",
    "4": "M7 15 V1 L1 11 H9",
}


def digit(ch, x, y, s, color="#3a2a12", w=2.2):
    return (f'<path d="{DIGITS[ch]}" transform="translate({x} {y}) scale({s})" fill="none" '
            f'stroke="{color}" stroke-width="{w / s:.2f}" stroke-linecap="round" stroke-linejoin="round"/>')


def key(bow, metal, num, teeth):
    """A key lying diagonally: bow at the upper left, a numbered tag on its ring."""
    return f"""
<g transform="rotate(-35 100 100)">
  {bow}
  <rect x="92" y="92" width="92" height="16" rx="4" fill="url(#{metal})" stroke="#3d2b10" stroke-width="3"/>
  {teeth}
  <rect x="96" y="95" width="80" height="3" rx="1.5" fill="#ffffff" opacity="0.35"/>
</g>
<path d="M44 72 Q30 100 44 128" fill="none" stroke="#8a6a32" stroke-width="3"/>
<g transform="rotate(12 40 150)">
  <rect x="18" y="126" width="44" height="50" rx="6" fill="url(#paper)" stroke="#7a5523" stroke-width="2.5"/>
  <circle cx="40" cy="134" r="3" fill="#7a5523"/>
  {digit(num, 31, 141, 1.3)}
</g>"""


def round_bow(metal):
    return (f'<circle cx="62" cy="100" r="34" fill="url(#{metal})" stroke="#3d2b10" stroke-width="4"/>'
            f'<circle cx="62" cy="100" r="14" fill="#1a2331" stroke="#3d2b10" stroke-width="3"/>'
            f'<path d="M40 84 A26 26 0 0 1 70 72" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.35"/>')


def clover_bow(metal):
    return (f'<g fill="url(#{metal})" stroke="#3d2b10" stroke-width="4">'
            f'<circle cx="62" cy="74" r="18"/><circle cx="62" cy="126" r="18"/><circle cx="38" cy="100" r="18"/>'
            f'<circle cx="66" cy="100" r="22"/></g>'
            f'<circle cx="58" cy="100" r="9" fill="#1a2331" stroke="#3d2b10" stroke-width="3"/>')


def flat_bow(metal):
    return (f'<rect x="30" y="70" width="60" height="60" rx="18" fill="url(#{metal})" stroke="#3d2b10" stroke-width="4"/>'
            f'<rect x="50" y="92" width="20" height="16" rx="5" fill="#1a2331"/>'
            f'<path d="M38 80 H76" stroke="#ffffff" stroke-width="4" opacity="0.35" stroke-linecap="round"/>')


def teeth(metal, pattern):
    out = []
    x = 146
    for h in pattern:
        out.append(f'<rect x="{x}" y="106" width="11" height="{h}" fill="url(#{metal})" stroke="#3d2b10" stroke-width="3"/>')
        x += 13
    return "".join(out)


def pump_barrel():
    return """
<rect x="70" y="40" width="60" height="120" rx="10" fill="url(#copper)" stroke="#4a2410" stroke-width="4"/>
<rect x="66" y="150" width="68" height="16" rx="5" fill="url(#brass)" stroke="#4a2410" stroke-width="3"/>
<rect x="66" y="36" width="68" height="14" rx="5" fill="url(#brass)" stroke="#4a2410" stroke-width="3"/>
<rect x="96" y="14" width="8" height="26" fill="url(#silver)" stroke="#3a4350" stroke-width="2"/>
<rect x="62" y="6" width="76" height="14" rx="7" fill="url(#rubber)" stroke="#2a1a12" stroke-width="3"/>
<rect x="78" y="52" width="8" height="92" rx="4" fill="#ffffff" opacity="0.25"/>
<circle cx="100" cy="166" r="6" fill="url(#brass)" stroke="#4a2410" stroke-width="2"/>
<g stroke="#4a2410" stroke-width="2" opacity="0.6"><path d="M70 80 H130 M70 118 H130"/></g>"""


def pump_hose(dx=0, dy=0):
    return f"""
<g transform="translate({dx} {dy})">
<path d="M40 150 C10 110 40 60 90 70 C140 80 150 130 120 150" fill="none" stroke="#2a1a12" stroke-width="20" stroke-linecap="round"/>
<path d="M40 150 C10 110 40 60 90 70 C140 80 150 130 120 150" fill="none" stroke="url(#rubber)" stroke-width="14" stroke-linecap="round"/>
<path d="M30 118 C30 90 52 74 80 74" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.25"/>
<rect x="26" y="146" width="28" height="24" rx="4" fill="url(#brass)" stroke="#4a2410" stroke-width="3"/>
<path d="M112 142 L150 170 L160 160 L124 134 Z" fill="url(#silver)" stroke="#3a4350" stroke-width="3"/>
<circle cx="155" cy="165" r="5" fill="#1a2331"/>
</g>"""


def rook(fill, line):
    return f"""
<path d="M62 40 H80 V56 H92 V40 H108 V56 H120 V40 H138 V74 L126 86 V140 L142 156 V172 H58 V156 L74 140 V86 L62 74 Z"
      fill="url(#{fill})" stroke="{line}" stroke-width="4" stroke-linejoin="round"/>
<path d="M74 86 H126 M74 140 H126" stroke="{line}" stroke-width="3"/>
<rect x="84" y="94" width="8" height="42" rx="4" fill="#ffffff" opacity="0.3"/>
<rect x="52" y="170" width="96" height="12" rx="4" fill="url(#{fill})" stroke="{line}" stroke-width="4"/>"""


def plate(fill, rim, dirty):
    spots = ""
    if dirty:
        spots = """<g fill="url(#mud)" opacity="0.85"><ellipse cx="78" cy="88" rx="18" ry="10"/><ellipse cx="124" cy="116" rx="22" ry="12"/>
<ellipse cx="106" cy="78" rx="8" ry="5"/><ellipse cx="88" cy="126" rx="10" ry="6"/><ellipse cx="130" cy="86" rx="6" ry="4"/></g>
<path d="M60 70 Q70 60 84 64" stroke="#5a4430" stroke-width="3" fill="none" opacity="0.7"/>"""
    # The washed plate shows a rim pattern: a ring of small brass diamonds.
    rim_marks = ""
    if rim:
        for i in range(12):
            rim_marks += (f'<rect x="96" y="30" width="8" height="8" fill="url(#brass)" stroke="#7a5523" stroke-width="1" '
                          f'transform="rotate({i * 30} 100 100) rotate(45 100 34)"/>')
    shine = '<path d="M58 60 A60 60 0 0 1 110 40" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.8" stroke-linecap="round"/>' if rim else ""
    return f"""
<circle cx="100" cy="100" r="78" fill="url(#{fill})" stroke="#6d7a8a" stroke-width="4"/>
<circle cx="100" cy="100" r="52" fill="none" stroke="#9aa7b8" stroke-width="3"/>
{rim_marks}{spots}{shine}"""


ITEMS = {
    1: key(round_bow("brass"), "brass", "1", teeth("brass", [18, 12, 22])),
    2: key(clover_bow("silver"), "silver", "2", teeth("silver", [14, 22, 10, 18])),
    3: key(flat_bow("copper"), "copper", "3", teeth("copper", [20, 12])) +
       '<g fill="#9fd3ff" opacity="0.8"><circle cx="150" cy="44" r="5"/><circle cx="164" cy="60" r="3.5"/><circle cx="140" cy="62" r="2.5"/></g>',
    4: """
<g transform="rotate(-35 100 100)">
  <path d="M20 100 C20 64 66 56 74 84 C80 70 100 72 100 100 C100 128 80 130 74 116 C66 144 20 136 20 100 Z" fill="url(#iron)" stroke="#12161c" stroke-width="4"/>
  <circle cx="50" cy="100" r="12" fill="#1a2331" stroke="#12161c" stroke-width="3"/>
  <rect x="96" y="90" width="92" height="20" rx="5" fill="url(#iron)" stroke="#12161c" stroke-width="3.5"/>
  <rect x="100" y="86" width="12" height="28" rx="3" fill="url(#brass)" stroke="#3d2b10" stroke-width="2.5"/>
  <path d="M150 110 H162 V134 H174 V122 H188 V110" fill="url(#iron)" stroke="#12161c" stroke-width="3.5" stroke-linejoin="round"/>
  <rect x="118" y="94" width="64" height="3" rx="1.5" fill="#ffffff" opacity="0.3"/>
</g>
<path d="M52 66 Q30 96 40 126" fill="none" stroke="#8a6a32" stroke-width="3"/>
<g transform="rotate(10 40 150)">
  <rect x="18" y="126" width="44" height="50" rx="6" fill="url(#paper)" stroke="#7a5523" stroke-width="2.5"/>
  <circle cx="40" cy="134" r="3" fill="#7a5523"/>""" + digit("4", 31, 141, 1.3) + "</g>",
    5: pump_barrel(),
    6: pump_hose(),
    7: """<g transform="translate(-22 0)">""" + pump_barrel() + "</g>" + """
<path d="M100 160 C110 190 160 190 168 150 C176 110 150 90 170 60" fill="none" stroke="#2a1a12" stroke-width="18" stroke-linecap="round"/>
<path d="M100 160 C110 190 160 190 168 150 C176 110 150 90 170 60" fill="none" stroke="url(#rubber)" stroke-width="12" stroke-linecap="round"/>
<path d="M162 64 L176 30 L188 36 L176 68 Z" fill="url(#silver)" stroke="#3a4350" stroke-width="3"/>
<rect x="86" y="150" width="26" height="20" rx="4" fill="url(#brass)" stroke="#4a2410" stroke-width="3"/>
<g stroke="#cfe8ff" stroke-width="3" stroke-linecap="round" opacity="0.8" fill="none"><path d="M182 22 q6 -6 12 0"/><path d="M178 12 q8 -8 16 0"/></g>""",
    8: """
<path d="M40 40 L140 30 L160 160 L60 172 Z" fill="#efe4c8" stroke="#5a2219" stroke-width="3"/>
<path d="M34 44 L134 34 L154 164 L54 176 Z" fill="url(#leather)" stroke="#3a150f" stroke-width="4" stroke-linejoin="round"/>
<path d="M44 46 L56 174" stroke="#3a150f" stroke-width="4"/>
<path d="M66 62 L124 56 L128 84 L70 90 Z" fill="none" stroke="url(#brass)" stroke-width="3"/>
<g fill="url(#brass)"><circle cx="96" cy="120" r="12"/></g>
<path d="M90 120 L96 112 L102 120 L96 128 Z" fill="#3a150f"/>
<path d="M148 40 L150 30 L156 38 L156 150" stroke="#c99a4a" stroke-width="3" fill="none"/>
<path d="M150 150 L146 176 L154 170 L160 180 L158 152 Z" fill="#b8873b" stroke="#6b4b1a" stroke-width="2"/>""",
    9: """
<path d="M64 170 L76 132 C56 118 60 84 72 66 C84 46 106 30 126 36 L134 24 L142 42 C160 60 158 84 150 98 L138 92 C128 90 118 98 112 110 L126 132 L136 170 Z"
      fill="url(#ivory)" stroke="#6d6150" stroke-width="4" stroke-linejoin="round"/>
<circle cx="124" cy="58" r="5" fill="#3a2a12"/>
<path d="M90 56 C80 70 78 92 86 110" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.7" stroke-linecap="round"/>
<path d="M96 48 C104 60 100 76 92 90" fill="none" stroke="#b9a98a" stroke-width="3"/>
<rect x="52" y="168" width="96" height="14" rx="5" fill="url(#ivory)" stroke="#6d6150" stroke-width="4"/>""",
    10: rook("ivory", "#6d6150"),
    11: rook("ebony", "#000000") + '<path d="M66 44 H76" stroke="#8a96a6" stroke-width="2"/>',
    12: """
<g transform="rotate(-20 100 100)">
<rect x="70" y="16" width="60" height="168" rx="22" fill="url(#plastic)" stroke="#12161c" stroke-width="4"/>
<circle cx="100" cy="40" r="8" fill="#d04a3a" stroke="#12161c" stroke-width="2"/>
<rect x="82" y="58" width="36" height="22" rx="4" fill="#253040" stroke="#12161c" stroke-width="2"/>
<g fill="#8f9bad" stroke="#12161c" stroke-width="1.5">
  <circle cx="86" cy="96" r="6"/><circle cx="100" cy="96" r="6"/><circle cx="114" cy="96" r="6"/>
  <circle cx="86" cy="114" r="6"/><circle cx="100" cy="114" r="6"/><circle cx="114" cy="114" r="6"/>
  <circle cx="86" cy="132" r="6"/><circle cx="100" cy="132" r="6"/><circle cx="114" cy="132" r="6"/>
</g>
<path d="M100 146 L110 156 L100 166 L90 156 Z" fill="url(#brass)" stroke="#12161c" stroke-width="1.5"/>
<rect x="76" y="24" width="6" height="150" rx="3" fill="#ffffff" opacity="0.18"/>
</g>""",
    13: """
<path d="M14 70 L186 70 L196 150 L4 150 Z" fill="url(#plastic)" stroke="#12161c" stroke-width="4" stroke-linejoin="round"/>
<g fill="#dfe6ee" stroke="#12161c" stroke-width="1.5">""" + "".join(
        f'<rect x="{22 + c * 16 + r * 4}" y="{80 + r * 16}" width="13" height="12" rx="2"/>'
        for r in range(3) for c in range(10)) + """
<rect x="56" y="130" width="90" height="12" rx="2"/></g>
<path d="M100 70 C100 50 130 50 130 30 C130 14 150 12 160 20" fill="none" stroke="#2a303b" stroke-width="5" stroke-linecap="round"/>""",
    14: """
<path d="M30 120 C30 60 170 60 170 120" fill="none" stroke="#3d2b10" stroke-width="24" stroke-linecap="round"/>
<path d="M30 120 C30 60 170 60 170 120" fill="none" stroke="url(#brass)" stroke-width="16" stroke-linecap="round"/>
<path d="M50 92 C70 74 110 70 140 80" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.4" stroke-linecap="round"/>
<rect x="14" y="116" width="36" height="40" rx="8" fill="url(#brass)" stroke="#3d2b10" stroke-width="4"/>
<rect x="150" y="116" width="36" height="40" rx="8" fill="url(#brass)" stroke="#3d2b10" stroke-width="4"/>
<circle cx="32" cy="136" r="6" fill="#3d2b10"/><circle cx="168" cy="136" r="6" fill="#3d2b10"/>""",
    15: """
<g transform="rotate(-40 100 100)">
<path d="M6 100 C6 76 30 70 42 78 L34 92 L46 108 L62 100 L70 86 C78 100 72 124 48 126 C30 128 6 122 6 100 Z"
      fill="url(#silver)" stroke="#2e3540" stroke-width="4" stroke-linejoin="round" transform="translate(0 0)"/>
<rect x="60" y="90" width="100" height="20" rx="8" fill="url(#silver)" stroke="#2e3540" stroke-width="4"/>
<circle cx="172" cy="100" r="22" fill="url(#silver)" stroke="#2e3540" stroke-width="4"/>
<path d="M162 92 L172 86 L182 92 L182 108 L172 114 L162 108 Z" fill="#1a2331" stroke="#2e3540" stroke-width="2"/>
<rect x="74" y="94" width="72" height="4" rx="2" fill="#ffffff" opacity="0.5"/>
</g>""",
    16: plate("porcelain", False, True),
    17: plate("porcelain", True, False) + """
<g fill="#cfe8ff" opacity="0.9"><path d="M150 30 l4 10 l10 4 l-10 4 l-4 10 l-4 -10 l-10 -4 l10 -4 Z"/>
<path d="M44 150 l3 7 l7 3 l-7 3 l-3 7 l-3 -7 l-7 -3 l7 -3 Z"/></g>""",
    18: """
<path d="M20 40 L70 28 L130 44 L180 32 L180 160 L130 172 L70 156 L20 168 Z" fill="url(#paper)" stroke="#7a5523" stroke-width="4" stroke-linejoin="round"/>
<path d="M70 28 V156 M130 44 V172" stroke="#b59a6a" stroke-width="3"/>
<path d="M20 40 L70 28 V156 L20 168 Z" fill="#000000" opacity="0.06"/>
<path d="M130 44 L180 32 V160 L130 172 Z" fill="#000000" opacity="0.08"/>
<path d="M36 140 C60 120 50 90 84 86 C120 82 110 120 146 110 C166 104 160 70 168 60" fill="none" stroke="#b0413a" stroke-width="4" stroke-dasharray="8 6" stroke-linecap="round"/>
<g fill="#b0413a"><circle cx="36" cy="140" r="6"/><circle cx="84" cy="86" r="6"/><circle cx="146" cy="110" r="6"/><circle cx="168" cy="60" r="6"/></g>
<g fill="none" stroke="#6b8a5a" stroke-width="3"><path d="M40 60 q10 -10 20 0 q10 10 20 0"/><path d="M100 140 q10 -10 20 0"/></g>
<path d="M150 150 l8 -16 l8 16 Z" fill="#7a5523"/>""",
    19: """
<rect x="44" y="20" width="112" height="160" rx="12" fill="url(#cardface)" stroke="url(#brass)" stroke-width="5"/>
<rect x="56" y="32" width="88" height="136" rx="6" fill="none" stroke="#c99a4a" stroke-width="2" opacity="0.7"/>
<path d="M100 62 L124 100 L100 138 L76 100 Z" fill="url(#brass)" stroke="#7a5523" stroke-width="3"/>
<path d="M100 78 L112 100 L100 122 L88 100 Z" fill="#1a2433"/>
<g fill="url(#brass)"><circle cx="68" cy="44" r="4"/><circle cx="132" cy="44" r="4"/><circle cx="68" cy="156" r="4"/><circle cx="132" cy="156" r="4"/></g>
<path d="M52 26 L86 26" stroke="#ffffff" stroke-width="3" opacity="0.25" stroke-linecap="round"/>""",
}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{DEFS}</defs>\n{body}\n</svg>\n')


def icon(n):
    return svg(120, 120, f'<g transform="translate(6 6) scale(0.54)">{ITEMS[n]}</g>')


def detail(n):
    back = ('<rect x="0" y="0" width="400" height="400" rx="28" fill="url(#glow)"/>'
            '<rect x="10" y="10" width="380" height="380" rx="22" fill="none" stroke="#c99a4a" stroke-width="2" opacity="0.45"/>'
            '<ellipse cx="200" cy="338" rx="130" ry="22" fill="url(#shadow)"/>'
            '<g fill="#c99a4a" opacity="0.7"><circle cx="26" cy="26" r="4"/><circle cx="374" cy="26" r="4"/>'
            '<circle cx="26" cy="374" r="4"/><circle cx="374" cy="374" r="4"/></g>')
    return svg(400, 400, back + f'<g transform="translate(40 32) scale(1.6)">{ITEMS[n]}</g>')


UI = {
    # The inventory bar: a brass-rimmed tray across the bottom of the screen.
    "item_bar.svg": (540, 150, """
<rect x="2" y="2" width="536" height="146" rx="18" fill="url(#panel)" stroke="url(#brass)" stroke-width="4"/>
<rect x="12" y="12" width="516" height="126" rx="12" fill="none" stroke="#c99a4a" stroke-width="1.5" opacity="0.4"/>
<rect x="16" y="14" width="508" height="26" rx="10" fill="#ffffff" opacity="0.05"/>"""),
    "item_slot.svg": (104, 104, """
<rect x="3" y="3" width="98" height="98" rx="14" fill="#111821" stroke="#5d4a2a" stroke-width="3"/>
<rect x="9" y="9" width="86" height="86" rx="10" fill="none" stroke="#2c3a4c" stroke-width="2"/>"""),
    "item_select.svg": (112, 112, """
<rect x="4" y="4" width="104" height="104" rx="16" fill="none" stroke="#f4d992" stroke-width="6"/>
<g fill="#f4d992"><path d="M2 22 V2 H22 Z"/><path d="M110 22 V2 H90 Z"/><path d="M2 90 V110 H22 Z"/><path d="M110 90 V110 H90 Z"/></g>"""),
    "page_left.svg": (56, 104, """
<rect x="3" y="3" width="50" height="98" rx="12" fill="url(#face)" stroke="url(#brass)" stroke-width="3"/>
<path d="M36 30 L18 52 L36 74" fill="none" stroke="#f4d992" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>"""),
    "page_right.svg": (56, 104, """
<rect x="3" y="3" width="50" height="98" rx="12" fill="url(#face)" stroke="url(#brass)" stroke-width="3"/>
<path d="M20 30 L38 52 L20 74" fill="none" stroke="#f4d992" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>"""),
    # The detail window: a framed display case with a name plate below the picture.
    # The item's name is the game's information line below the room, not part of the panel.
    "detail_frame.svg": (496, 496, """
<rect x="4" y="4" width="488" height="488" rx="26" fill="url(#panel)" stroke="url(#brass)" stroke-width="6"/>
<rect x="18" y="18" width="460" height="460" rx="18" fill="none" stroke="#c99a4a" stroke-width="1.5" opacity="0.5"/>
<rect x="40" y="40" width="416" height="416" rx="26" fill="#0e141b" stroke="#5d4a2a" stroke-width="3"/>
<g fill="url(#brass)"><circle cx="32" cy="32" r="5"/><circle cx="464" cy="32" r="5"/><circle cx="32" cy="464" r="5"/><circle cx="464" cy="464" r="5"/></g>"""),
    "detail_close.svg": (64, 64, """
<circle cx="32" cy="32" r="28" fill="url(#face)" stroke="url(#brass)" stroke-width="4"/>
<path d="M21 21 L43 43 M43 21 L21 43" stroke="#f4d992" stroke-width="6" stroke-linecap="round"/>"""),
    # The answer pages: a parchment-lit panel with three tabs on top. Its rules are drawn by the
    # panel's RuledLines at the pitch of the page's text, not here.
    "answer_frame.svg": (500, 700, """
<rect x="4" y="4" width="492" height="692" rx="24" fill="url(#panel)" stroke="url(#brass)" stroke-width="5"/>
<rect x="24" y="24" width="452" height="652" rx="14" fill="#101720" stroke="#5d4a2a" stroke-width="2.5"/>
<g fill="url(#brass)"><circle cx="16" cy="16" r="4"/><circle cx="484" cy="16" r="4"/><circle cx="16" cy="684" r="4"/><circle cx="484" cy="684" r="4"/></g>"""),
    "answer_tab.svg": (150, 64, """
<path d="M4 62 V18 Q4 4 18 4 H132 Q146 4 146 18 V62 Z" fill="#1f2a38" stroke="#6b5530" stroke-width="3"/>"""),
    "answer_tab_on.svg": (150, 64, """
<path d="M4 62 V18 Q4 4 18 4 H132 Q146 4 146 18 V62 Z" fill="url(#face)" stroke="url(#brass)" stroke-width="4"/>
<rect x="14" y="10" width="122" height="14" rx="7" fill="#ffffff" opacity="0.12"/>"""),
    "hint_button.svg": (84, 84, """
<circle cx="42" cy="42" r="38" fill="url(#face)" stroke="url(#brass)" stroke-width="4"/>
<path d="M42 16 C28 16 20 26 20 38 C20 48 28 52 32 60 H52 C56 52 64 48 64 38 C64 26 56 16 42 16 Z" fill="#f4d992" opacity="0.95"/>
<rect x="32" y="62" width="20" height="6" rx="2" fill="#c99a4a"/><rect x="34" y="70" width="16" height="5" rx="2" fill="#c99a4a"/>
<path d="M34 30 Q38 24 46 24" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>"""),
}

UI_DEFS = """
<linearGradient id="panel" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#34445a"/><stop offset="1" stop-color="#1b2533"/></linearGradient>
<linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#4a5d76"/><stop offset="1" stop-color="#26334a"/></linearGradient>
<linearGradient id="brass" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#e9c77b"/><stop offset="0.5" stop-color="#b8873b"/><stop offset="1" stop-color="#7a5523"/></linearGradient>
"""


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")
    os.makedirs(os.path.join(root, "items"), exist_ok=True)
    os.makedirs(os.path.join(root, "ui"), exist_ok=True)
    for n in ITEMS:
        with open(os.path.join(root, "items", f"item{n:03d}_icon.svg"), "w") as f:
            f.write(icon(n))
        with open(os.path.join(root, "items", f"item{n:03d}_detail.svg"), "w") as f:
            f.write(detail(n))
    for name, (w, h, body) in UI.items():
        with open(os.path.join(root, "ui", name), "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                    f'<defs>{UI_DEFS}</defs>{body}\n</svg>\n')


if __name__ == "__main__":
    main()
