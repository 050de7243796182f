#!/usr/bin/env python3
"""The study's art generator refuses a layout a finger cannot use and a clue that no longer spells
its lock's solution; its pictures and layout in the tree are the ones it draws."""
import copy
import json
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import study_art  # noqa: E402


def drawn():
    for fn in study_art.DRAW:
        fn()
    return json.load(open(os.path.join(ROOT, "assets/game/house.json")))


class StudyArt(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.house = drawn()

    def view(self, house, no):
        return next(v for v in house["views"] if v["view"] == no)

    def test_tree_is_up_to_date(self):
        r = subprocess.run([sys.executable, os.path.join(ROOT, "tools/study_art.py"), "--check"], capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_a_changed_solution_is_named(self):
        for no, solution in ((65, [4, 2, 5, 1]), (16, [0, 1, 2, 1]), (61, [2, 1, 1, 2, 1]), (66, [1, 5, 3, 3]), (68, [3, 2, 0, 1])):
            house = copy.deepcopy(self.house)
            self.view(house, no)["values"]["solution"] = solution
            with self.subTest(view=no), self.assertRaises(SystemExit) as e:
                study_art.check_clues(house)
            self.assertIn(f"view {no}'s clue", str(e.exception))

    def test_small_or_covered_hotspots_are_refused(self):
        spot = study_art.LAYOUT[14]["hotspots"]["Hotspot2"]
        for rect, words in (([300, 262, 59, 108], "under 60 x 60"), ([200, 470, 100, 60], "navigation button")):
            old = spot["rect"]
            spot["rect"] = rect
            try:
                with self.subTest(rect=rect), self.assertRaises(SystemExit) as e:
                    study_art.check_taps(self.house)
                self.assertIn(words, str(e.exception))
            finally:
                spot["rect"] = old


if __name__ == "__main__":
    unittest.main()
