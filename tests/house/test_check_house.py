#!/usr/bin/env python3
"""The house-map checker must name every faulty view and why, and must pass a sound map."""
import copy
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CHECKER = os.path.join(ROOT, "tools", "check_house.py")
sys.path.insert(0, os.path.dirname(CHECKER))
import check_house  # noqa: E402


def view(no, room, kind, left=0, right=0, back=0, hotspots=()):
    return {"view": no, "room": room, "kind": kind, "left": left, "right": right, "back": back,
            "description": f"view {no}", "hotspots": list(hotspots)}


def tap(to, **extra):
    return dict({"name": "Hotspot0", "to": to, "how": "tap"}, **extra)


# A sound little house: a close-up start (1, the door's lock) on a two-wall hall (2, 3), a drawer (4)
# on wall 3, and a three-wall room (5, 6, 7) behind the door of wall 2 whose wall 5 leads back out.
SOUND = {"start": 1, "views": [
    view(1, "Hall", "closeup", back=2),
    view(2, "Hall", "wall", 3, 3, hotspots=[{"name": "Door", "to": 1, "how": "door", "openTo": 5, "openFlag": "FLAG_ID_BG001_OPEN"}]),
    view(3, "Hall", "wall", 2, 2, hotspots=[tap(4)]),
    view(4, "Hall", "closeup", back=3),
    view(5, "Room", "wall", 7, 6, back=2),
    view(6, "Room", "wall", 5, 7),
    view(7, "Room", "wall", 6, 5),
]}


def errors_of(house, count=None):
    report, _ = check_house.run(house, count or len(house["views"]))
    return report.errors


class SoundMaps(unittest.TestCase):
    def test_sound_little_house_passes(self):
        self.assertEqual(errors_of(SOUND), [])

    def test_game_house_passes_with_all_views_reached(self):
        out = subprocess.run([sys.executable, CHECKER, "--views", "70",
                              os.path.join(ROOT, "assets", "game", "house.json")],
                             capture_output=True, text=True)
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
        self.assertIn("reached from view 1: 70, leading back: 70", out.stdout)


class OneFaultEach(unittest.TestCase):
    """Each case breaks the sound house in one way; the checker must name that view and fault."""

    CASES = [
        # (what, change(views by number), expected (view, part of the reason))
        ("unreachable close-up", lambda v: v[3]["hotspots"].clear(), (4, "unreachable")),
        ("close-up without back", lambda v: v[4].update(back=0), (4, "close-up without back")),
        ("dead end", lambda v: v[5].update(back=0), (5, "dead end")),
        ("neighbour above the range", lambda v: v[6].update(left=71), (6, "outside 0..7")),
        ("negative neighbour", lambda v: v[3].update(back=-1), (3, "outside 0..7")),
        ("hotspot to no view", lambda v: v[3]["hotspots"].append(tap(0, name="Hotspot1")), (3, "outside 1..7")),
        ("left of right is not itself", lambda v: v[7].update(left=5), (6, "right is 7, but the left of 7 is 5")),
        ("ring that does not close", lambda v: (v[7].update(right=0), v[5].update(left=0)),
         (5, "do not close into a ring")),
        ("wall whose neighbour is a close-up", lambda v: (v[2].update(left=4), v[4].update(right=2)),
         (2, "is not a wall")),
        ("wall only behind a hotspot that closes",
         lambda v: v[2]["hotspots"][0].pop("openTo") and v[2]["hotspots"].append(
             {"name": "Hotspot0", "how": "tap", "to": 5, "blocked": ["FLAG_ID_CLEAR"]}), (5, "only through hotspots that close")),
        ("flag that does not exist", lambda v: v[3]["hotspots"][0].update(blocked=["FLAG_ID_BG999"]), (3, "FLAG_ID_BG999")),
        ("hotspot too small for a finger", lambda v: v[3]["hotspots"][0].update(rect=[0, 0, 59, 80]), (3, "smaller than 60")),
        ("hotspot twice", lambda v: v[3]["hotspots"].append(tap(4)), (3, "described twice")),
        ("hotspot inside no object", lambda v: v[3]["hotspots"][0].update(parent="Lid"), (3, "which is no object")),
        ("compartment naming no field", lambda v: v[4].update(values={"compartments": [{"open": "lid", "itemObject": "x"}]}),
         (4, "is no field")),
        ("unknown kind", lambda v: v[4].update(kind="corridor"), (4, "kind")),
        ("missing room", lambda v: v[4].update(room=""), (4, "has no room")),
    ]

    def test_each_fault_is_named(self):
        for what, change, (no, reason) in self.CASES:
            with self.subTest(what):
                house = copy.deepcopy(SOUND)
                change({v["view"]: v for v in house["views"]})
                errors = errors_of(house)
                self.assertTrue(any(view == no and reason in why for view, why in errors),
                                f"{what}: expected view {no} '{reason}', got {errors}")

    def test_missing_and_duplicate_views(self):
        house = copy.deepcopy(SOUND)
        house["views"].append(copy.deepcopy(house["views"][3]))
        errors = errors_of(house, count=8)
        self.assertIn((4, "described twice"), errors)
        self.assertIn((8, "not described"), errors)


class BrokenFixture(unittest.TestCase):
    def test_fixture_fails_and_names_every_fault(self):
        out = subprocess.run([sys.executable, CHECKER, os.path.join(HERE, "broken_house.json")],
                             capture_output=True, text=True)
        self.assertEqual(out.returncode, 1, out.stdout + out.stderr)
        for expected in ["view 6: unreachable from view 1",
                         "view 7: dead end", "view 8: dead end",
                         "view 9: close-up without back",
                         "view 10: left neighbour 99 is outside 0..13",
                         "view 12: right is 13, but the left of 13 is 11, not 12",
                         "view 13: left is 11, but the right of 11 is 12, not 13",
                         "view 3: names FLAG_ID_NO_SUCH",
                         "view 3: Hotspot4 is 40 x 90, smaller than 60 x 60",
                         "view 3: hotspot Hotspot4 described twice"]:
            self.assertIn(expected, out.stdout)
        self.assertIn("FAILED", out.stdout)

    def test_unreadable_file_fails_cleanly(self):
        out = subprocess.run([sys.executable, CHECKER, os.path.join(HERE, "no_such_house.json")],
                             capture_output=True, text=True)
        self.assertEqual(out.returncode, 1)
        self.assertIn("cannot read the house map", out.stdout)
        self.assertNotIn("Traceback", out.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
