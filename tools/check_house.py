#!/usr/bin/env python3
"""Checks the house map (assets/game/house.json): every view can be reached from the start view,
every view leads back to it, neighbour numbers are in range, close-ups have a way back, and the
walls of each room form a symmetric ring; every hotspot the rooms' code answers exists, is big enough
for a finger, and every flag, item and sound named is a real one. Prints each failing view and why.

Usage: check_house.py [--views N] FILE
  --views N  the number of views the file must describe (the game has 70)
Exit status: 0 when the map holds, 1 when it does not (or the file cannot be read).
"""
import argparse
import json
import os
import re
import sys
from collections import deque

KINDS = ("wall", "closeup")
# tap: a link; door: DoorClick (to its lock, openTo once open); locked: a compartment that leads to
# its lock; dial: a lock's dial (to the view it opens, once solved); placed: an item placement that
# moves on; action: a tap that changes the view itself (a drawer, a switch) and leads nowhere.
HOWS = ("tap", "door", "locked", "dial", "placed", "action")
RING_SIZES = (2, 3, 4)
MIN_TAP = 60  # design units: what a finger hits
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The hotspots the rooms' code answers, per view (names as docs/engine.md gives them).
def _h(*nos):
    return [f"Hotspot{k}" for k in nos]
REQUIRED_HOTSPOTS = {
    1: ["Hotspot"], 2: ["Door"], 3: _h(0, 1, 2, 3, 4, 5), 4: ["Hotspot"], 6: ["Hotspot"], 10: _h(0, 1),
    11: ["Hotspot"], 12: ["Hotspot"], 14: _h(0, 1, 2, 3), 15: ["Hotspot"], 16: _h(0, 1, 2, 3), 17: _h(0, 1, 2),
    18: _h(0, 1, 2, 3), 19: _h(0, 1, 2, 3), 20: _h(0, 1, 2), 21: ["Hotspot"], 22: _h(0, 1), 23: _h(0, 1, 2, 3),
    25: _h(0, 1, 2, 3), 26: ["Hotspot"], 27: _h(0, 1, 2), 28: ["Hotspot"], 29: _h(0, 1, 2, 3), 30: _h(0, 1, 2, 3, 4, 5),
    31: _h(0, 1), 33: _h(0, 1, 2, 3), 34: ["Hotspot"], 35: _h(0, 1, 2, 3), 36: ["Hotspot"], 37: _h(0, 1),
    38: ["Hotspot"], 39: ["Hotspot"], 40: _h(*range(16)), 41: _h(0, 1, 2), 42: _h(0, 1), 43: _h(0, 1), 44: _h(0, 1),
    45: ["Hotspot"], 46: _h(0, 1), 47: _h(0, 1), 48: _h(0, 1), 49: ["Hotspot"], 50: _h(0, 1, 2), 51: ["Door"],
    52: ["Hotspot"], 54: _h(0, 1, 2, 3), 55: ["Hotspot"], 56: ["Hotspot"], 57: _h(0, 1, 2, 3), 58: ["Hotspot"],
    59: ["Hotspot"], 60: _h(0, 1), 61: _h(0, 1, 2), 62: ["Hotspot"], 63: _h(0, 1), 64: ["Door"], 65: _h(0, 1, 2, 3),
    66: _h(0, 1, 2, 3), 67: _h(0, 1, 2, 3), 68: _h(0, 1, 2, 3), 69: _h(0, 1, 2), 70: _h(0, 1, 2),
}


def read_names():
    """The real FLAG_ID_*, ITEM_ID_* and GLOBAL_SE_* names, from the headers that define them."""
    names = set()
    for path in ("src/state/GlobalData.h", "src/game/ItemListHost.h", "src/shell/GlobalDataDefine.h"):
        try:
            with open(os.path.join(ROOT, path)) as f:
                names.update(re.findall(r"\b((?:FLAG_ID|ITEM_ID|GLOBAL_SE)_[A-Z0-9_]+)\s*=", f.read()))
        except OSError:
            pass
    return names


class Report:
    def __init__(self):
        self.errors = []
        self.passed = []

    def fail(self, view, why):
        self.errors.append((view, why))

    def check(self, name, before):
        """Records `name` as passed when no error was added since `before`."""
        if len(self.errors) == before:
            self.passed.append(name)


def _int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def read_views(house, count, report):
    """Returns {number: view} for the well-formed views; reports malformed ones."""
    views = {}
    raw = house.get("views") if isinstance(house, dict) else None
    if not isinstance(raw, list):
        report.fail(0, 'the file has no "views" list')
        return views
    for index, view in enumerate(raw):
        if not isinstance(view, dict) or not _int(view.get("view")):
            report.fail(0, f"entry {index} of views has no view number")
            continue
        no = view["view"]
        if not 1 <= no <= count:
            report.fail(no, f"view number outside 1..{count}")
            continue
        if no in views:
            report.fail(no, "described twice")
            continue
        views[no] = view
    for no in range(1, count + 1):
        if no not in views:
            report.fail(no, "not described")
    return views


def check_fields(views, count, report):
    before = len(report.errors)
    for no, view in sorted(views.items()):
        if view.get("kind") not in KINDS:
            report.fail(no, f"kind {view.get('kind')!r} is not one of {', '.join(KINDS)}")
        if not isinstance(view.get("room"), str) or not view["room"].strip():
            report.fail(no, "has no room")
        if not isinstance(view.get("description"), str) or not view["description"].strip():
            report.fail(no, "has no description")
    report.check(f"views 1..{count} described once each, with room, kind and description", before)

    before = len(report.errors)
    for no, view in sorted(views.items()):
        for side in ("left", "right", "back"):
            value = view.get(side)
            if not _int(value) or not 0 <= value <= count:
                report.fail(no, f"{side} neighbour {value!r} is outside 0..{count}")
        hotspots = view.get("hotspots")
        if not isinstance(hotspots, list):
            report.fail(no, "has no hotspots list")
            continue
        for k, spot in enumerate(hotspots):
            if not isinstance(spot, dict):
                report.fail(no, f"hotspot entry {k} is not an object")
                continue
            where = f"hotspot {spot.get('name', k)!s}"
            if not isinstance(spot.get("name"), str) or not re.fullmatch(r"Hotspot\d*|Door", spot["name"]):
                report.fail(no, f"hotspot entry {k} has no name Hotspot, Hotspot<k> or Door")
            if spot.get("how") not in HOWS:
                report.fail(no, f"{where}: how {spot.get('how')!r} is not one of {', '.join(HOWS)}")
            targets = [spot[t] for t in ("to", "openTo") if t in spot]
            if spot.get("how") in ("tap", "door", "locked", "placed") and "to" not in spot:
                report.fail(no, f"{where} leads nowhere (no 'to')")
            for t in targets:
                if not _int(t) or not 1 <= t <= count:
                    report.fail(no, f"{where} leads to {t!r}, outside 1..{count}")
            if "blocked" in spot and not _blocking(spot["blocked"]):
                report.fail(no, f"{where}: blocked is not a list of flags or {{before, after}} lists")
    report.check(f"neighbour numbers in 0..{count}, hotspot targets in 1..{count}", before)


def _blocking(b):
    if isinstance(b, list):
        return all(isinstance(f, str) for f in b)
    return isinstance(b, dict) and set(b) <= {"before", "after"} and all(
        isinstance(v, list) and all(isinstance(f, str) for f in v) for v in b.values())


def _names_in(value):
    """Every FLAG_ID_/ITEM_ID_/GLOBAL_SE_ name in a value, at any depth."""
    if isinstance(value, str):
        return [value] if re.fullmatch(r"(FLAG_ID|ITEM_ID|GLOBAL_SE)_\w+", value) else []
    if isinstance(value, list):
        return [n for v in value for n in _names_in(v)]
    if isinstance(value, dict):
        return [n for v in value.values() for n in _names_in(v)]
    return []


def _objects(entries, prefix=""):
    out = {}
    for e in entries if isinstance(entries, list) else []:
        if isinstance(e, dict) and isinstance(e.get("name"), str):
            out[prefix + e["name"]] = e
            out.update(_objects(e.get("children", []), prefix + e["name"] + "/"))
    return out


def check_rooms(views, report, known_names):
    """The rooms' code needs its hotspots, real flags, items and sounds, and objects that exist."""
    before = len(report.errors)
    for no, view in sorted(views.items()):
        names = [s.get("name") for s in view.get("hotspots") or [] if isinstance(s, dict)]
        for dup in sorted({n for n in names if names.count(n) > 1}):
            report.fail(no, f"hotspot {dup} described twice")
        for req in REQUIRED_HOTSPOTS.get(no, []) if len(views) == 70 else []:
            if req not in names:
                report.fail(no, f"hotspot {req} is missing (the view's code answers it)")
    report.check("every hotspot the rooms' code answers exists, once", before)

    before = len(report.errors)
    if known_names:
        for no, view in sorted(views.items()):
            for name in sorted(set(_names_in(view.get("hotspots")) + _names_in(view.get("values")))):
                if name not in known_names:
                    report.fail(no, f"names {name}, which is no flag, item or sound of the game")
    report.check("every flag, item and sound named is a real one", before)

    before = len(report.errors)
    for no, view in sorted(views.items()):
        for s in (view.get("hotspots") or []) + list(_objects(view.get("objects")).values()):
            r = s.get("rect") if isinstance(s, dict) else None
            if r is None:
                continue
            if not (isinstance(r, list) and len(r) == 4 and all(isinstance(x, (int, float)) for x in r)):
                report.fail(no, f"{s.get('name')}: rect is not [x, y, w, h]")
            elif s in (view.get("hotspots") or []) and (r[2] < MIN_TAP or r[3] < MIN_TAP):
                report.fail(no, f"{s.get('name')} is {r[2]:g} x {r[3]:g}, smaller than {MIN_TAP} x {MIN_TAP}")
    report.check(f"hotspots are at least {MIN_TAP} x {MIN_TAP}", before)

    before = len(report.errors)
    for no, view in sorted(views.items()):
        objs = _objects(view.get("objects"))
        for s in view.get("hotspots") or []:
            if isinstance(s, dict) and s.get("parent") and s["parent"] not in objs:
                report.fail(no, f"{s.get('name')} lies inside {s['parent']!r}, which is no object of the view")
        values = view.get("values") or {}
        fields = {k for k, v in values.items() if isinstance(v, str)}
        for k, v in values.items():
            if isinstance(v, str) and not v.startswith("/") and not re.fullmatch(r"(FLAG_ID|ITEM_ID|GLOBAL_SE)_\w+", v) \
                    and v not in objs:
                report.fail(no, f"value {k} names {v!r}, which is no object of the view")
        for group, keys in (("compartments", ("open", "itemObject")), ("shows", ("object",))):
            for entry in values.get(group, []):
                for key in keys:
                    if entry.get(key) not in fields:
                        report.fail(no, f"{group}: {key} {entry.get(key)!r} is no field of the view's values")
    report.check("the objects that hotspots and values name exist", before)


def neighbour(views, no, side):
    """The neighbour number on `side`, or 0 when absent or unusable."""
    value = views.get(no, {}).get(side)
    return value if _int(value) and value in views else 0


def edges(views, no, passable=lambda spot: True):
    """Views reached from `no`. passable(spot) says whether a hotspot's change is kept; a door's way
    to its lock closes once it is open, its way through (openTo) stays."""
    out = [neighbour(views, no, side) for side in ("left", "right", "back")]
    for spot in views[no].get("hotspots") or []:
        if not isinstance(spot, dict):
            continue
        if _int(spot.get("to")) and spot["to"] in views:
            closing = dict(spot, blocked=spot.get("openFlag")) if "openTo" in spot else spot
            if passable(closing):
                out.append(spot["to"])
        if _int(spot.get("openTo")) and spot["openTo"] in views and passable({k: v for k, v in spot.items() if k != "blocked"}):
            out.append(spot["openTo"])
    return [n for n in out if n]


def reach(start, step):
    seen, todo = {start}, deque([start])
    while todo:
        for nxt in step(todo.popleft()):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def check_neighbours(views, report):
    before = len(report.errors)
    for no, view in sorted(views.items()):
        if view.get("kind") == "closeup" and neighbour(views, no, "back") == 0:
            report.fail(no, "close-up without back")
    report.check("every close-up has a back", before)

    before = len(report.errors)
    for no, view in sorted(views.items()):
        kind = view.get("kind")
        for side, other_side in (("left", "right"), ("right", "left")):
            other = neighbour(views, no, side)
            if other and neighbour(views, other, other_side) != no:
                report.fail(no, f"{side} is {other}, but the {other_side} of {other} is "
                                f"{views[other].get(other_side)}, not {no}")
            if other and (views[other].get("kind") != kind or views[other].get("room") != view.get("room")):
                report.fail(no, f"{side} neighbour {other} is not a {kind} of {view.get('room')}")
    report.check("left and right neighbours are symmetric and stay in their room", before)

    before = len(report.errors)
    rings = 0
    done = set()
    for no, view in sorted(views.items()):
        if view.get("kind") != "wall" or no in done:
            continue
        ring, cur = [no], neighbour(views, no, "right")
        while cur and cur != no and cur not in ring and len(ring) <= max(RING_SIZES):
            ring.append(cur)
            cur = neighbour(views, cur, "right")
        done.update(ring)
        if cur != no:
            report.fail(no, "its walls do not close into a ring to the right: " + " -> ".join(map(str, ring)))
        elif len(ring) not in RING_SIZES:
            report.fail(no, f"its room's ring has {len(ring)} walls, not 2 to 4: " + " -> ".join(map(str, ring)))
        else:
            rings += 1
    report.check("walls form rings of 2 to 4", before)
    return rings


def check_graph(views, start, report):
    if start not in views:
        report.fail(start, "the start view is not described")
        return set(), set()
    before = len(report.errors)
    reached = reach(start, lambda n: edges(views, n))
    for no in sorted(set(views) - reached):
        report.fail(no, f"unreachable from view {start}")
    report.check(f"every view is reachable from view {start}", before)

    before = len(report.errors)
    incoming = {n: [] for n in views}
    for n in views:
        for m in edges(views, n):
            incoming[m].append(n)
    back_home = reach(start, lambda n: incoming[n])
    for no in sorted(set(views) - back_home):
        report.fail(no, f"dead end: view {start} cannot be reached from it")
    report.check(f"every view leads back to view {start}", before)

    # Hotspots that close once their job is done may only cut off close-ups: every wall must stay
    # reachable, or a player could shut himself out of a room.
    before = len(report.errors)
    lasting = reach(start, lambda n: edges(views, n, lambda spot: "blocked" not in spot))
    for no in sorted(n for n in views if views[n].get("kind") == "wall" and n in reached - lasting):
        report.fail(no, "wall reachable only through hotspots that close (blocked)")
    report.check("every wall stays reachable when closing hotspots have closed", before)
    return reached, back_home


def run(house, count):
    report = Report()
    views = read_views(house, count, report)
    check_fields(views, count, report)
    start = house.get("start", 1) if isinstance(house, dict) else 1
    if not _int(start):
        report.fail(0, f"start {start!r} is not a view number")
        start = 1
    rings = check_neighbours(views, report)
    check_rooms(views, report, read_names())
    reached, back_home = check_graph(views, start, report)
    stats = {
        "views": len(views),
        "walls": sum(1 for v in views.values() if v.get("kind") == "wall"),
        "closeups": sum(1 for v in views.values() if v.get("kind") == "closeup"),
        "rooms": len({v.get("room") for v in views.values()}),
        "rings": rings,
        "hotspots": sum(len(v.get("hotspots") or []) for v in views.values()),
        "reached": len(reached),
        "back_home": len(back_home),
        "start": start,
    }
    return report, stats


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--views", type=int, default=None)
    parser.add_argument("file")
    args = parser.parse_args(argv)
    try:
        with open(args.file, encoding="utf-8") as f:
            house = json.load(f)
    except (OSError, ValueError) as e:
        print(f"{args.file}: cannot read the house map: {e}")
        return 1
    count = args.views
    if count is None:
        views = house.get("views") if isinstance(house, dict) else None
        count = len(views) if isinstance(views, list) else 0
    report, s = run(house, count)
    for view, why in report.errors:
        print(f"{args.file}: view {view}: {why}" if view else f"{args.file}: {why}")
    print(f"{s['views']} views in {s['rooms']} rooms ({s['walls']} walls in {s['rings']} rings, "
          f"{s['closeups']} close-ups), {s['hotspots']} hotspot view changes; "
          f"reached from view {s['start']}: {s['reached']}, leading back: {s['back_home']}")
    for name in report.passed:
        print(f"  ok: {name}")
    if report.errors:
        print(f"FAILED: {len(report.errors)} problem(s)")
        return 1
    print(f"house map holds: {len(report.passed)} checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
