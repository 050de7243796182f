#!/usr/bin/env python3
"""Checks the house map (assets/game/house.json): every view can be reached from the start view,
every view leads back to it, neighbour numbers are in range, close-ups have a way back, and the
walls of each room form a symmetric ring. Prints each failing view and why.

Usage: check_house.py [--views N] FILE
  --views N  the number of views the file must describe (the game has 70)
Exit status: 0 when the map holds, 1 when it does not (or the file cannot be read).
"""
import argparse
import json
import sys
from collections import deque

KINDS = ("wall", "closeup")
HOWS = ("tap", "door", "locked", "solved", "placed")
RING_SIZES = (2, 3, 4)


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
            where = f"hotspot {spot.get('via', k)!s}"
            if not isinstance(spot.get("via"), str) or not spot["via"]:
                report.fail(no, f"hotspot entry {k} does not name its hotspot (via)")
            if not _int(spot.get("to")) or not 1 <= spot["to"] <= count:
                report.fail(no, f"{where} leads to {spot.get('to')!r}, outside 1..{count}")
            if spot.get("how") not in HOWS:
                report.fail(no, f"{where}: how {spot.get('how')!r} is not one of {', '.join(HOWS)}")
            for cond in ("requires", "blocked"):
                if cond in spot and (not isinstance(spot[cond], str) or not spot[cond].strip()):
                    report.fail(no, f"{where}: {cond} is not a text")
    report.check(f"neighbour numbers in 0..{count}, hotspot targets in 1..{count}", before)


def neighbour(views, no, side):
    """The neighbour number on `side`, or 0 when absent or unusable."""
    value = views.get(no, {}).get(side)
    return value if _int(value) and value in views else 0


def edges(views, no, passable=lambda spot: True):
    out = [neighbour(views, no, side) for side in ("left", "right", "back")]
    for spot in views[no].get("hotspots") or []:
        if isinstance(spot, dict) and _int(spot.get("to")) and spot["to"] in views and passable(spot):
            out.append(spot["to"])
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
