#!/usr/bin/env python3
"""The room-art checker must name each view whose taps or pictures are wrong, and pass sound ones."""
import copy
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import check_room_art  # noqa: E402

GOOD_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="0%" y2="100%"><stop offset="0" stop-color="#fff"/>'
            '<stop offset="1" stop-color="#000"/></linearGradient></defs><rect width="{w}" height="{h}" fill="url(#g)"/></svg>')
BADGE = '<rect x="8" y="8" width="27" height="30" rx="5" fill="#000" opacity="0.35"/>'

# A sound view: its art, a dial lock of two dials with two symbols each, a drawer with an item.
SOUND = {"views": [{
    "view": 1,
    "hotspots": [
        {"name": "Hotspot0", "dial": "cycle", "rect": [100, 100, 80, 120], "symbols": ["a.svg", "b.svg"]},
        {"name": "Hotspot1", "dial": "cycle", "rect": [200, 100, 80, 120], "symbols": ["a.svg", "b.svg"]},
    ],
    "objects": [{"name": "Drawer", "rect": [0, 300, 540, 240], "sprite": "drawer.svg",
                 "children": [{"name": "Item", "rect": [200, 350, 100, 100], "sprite": "item.svg"}]}],
}]}
FILES = {"art/rooms/view001.svg": GOOD_SVG.format(w=540, h=540), "a.svg": GOOD_SVG.format(w=80, h=120),
         "b.svg": GOOD_SVG.format(w=80, h=120), "drawer.svg": GOOD_SVG.format(w=540, h=240),
         "item.svg": GOOD_SVG.format(w=120, h=120)}


def spot(house, k):
    return house["views"][0]["hotspots"][k]


class RoomArt(unittest.TestCase):
    def check(self, house=SOUND, files=None):
        with tempfile.TemporaryDirectory() as assets:
            for path, text in dict(FILES, **(files or {})).items():
                os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
                with open(os.path.join(assets, path), "w") as f:
                    f.write(text)
            return check_room_art.run(house, assets)

    def test_sound_view_passes(self):
        self.assertEqual(self.check(), ([], []))

    def test_each_fault_is_named(self):
        cases = [
            ("tap too small", lambda h: spot(h, 0).update(rect=[100, 100, 50, 120]), {}, "smaller than a finger"),
            ("tap past the edge", lambda h: spot(h, 1).update(rect=[500, 100, 80, 120]), {}, "reaches outside the view"),
            ("missing symbol", lambda h: spot(h, 1)["symbols"].__setitem__(1, "c.svg"), {}, "no picture c.svg"),
            ("uneven dials", lambda h: spot(h, 1)["symbols"].append("a.svg"), {}, "different numbers of symbols"),
            ("squashed picture", lambda h: None, {"item.svg": GOOD_SVG.format(w=200, h=100)}, "drawn into 100 x 100"),
            ("text in a picture", lambda h: None, {"drawer.svg": GOOD_SVG.format(w=540, h=240).replace("</svg>", "<text>4</text></svg>")},
             "<text> is not drawn"),
            ("fraction gradient", lambda h: None, {"a.svg": GOOD_SVG.format(w=80, h=120).replace('y2="100%"', 'y2="1"')},
             "y2 as bare fractions"),
        ]
        for what, change, files, reason in cases:
            with self.subTest(what):
                house = copy.deepcopy(SOUND)
                change(house)
                errors, _ = self.check(house, files)
                self.assertTrue(any(no == 1 and reason in why for no, why in errors), errors)

    def test_placeholder_art_is_listed_not_linted(self):
        placeholder = GOOD_SVG.format(w=540, h=540).replace('y2="100%"', 'y2="1"').replace("</svg>", BADGE + "</svg>")
        self.assertEqual(self.check(files={"art/rooms/view001.svg": placeholder}), ([], [1]))


if __name__ == "__main__":
    unittest.main()
