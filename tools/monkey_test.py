#!/usr/bin/env python3
"""Monkey test: random taps, drags and waits from the title on, as an impatient player gives them,
through whatever screens they reach, under the sanitizer build. A seed makes a run repeatable.

Usage: monkey_test.py [--game PATH] [--events N] [--seed S ...] [--data DIR]
  --game    the game binary (default: build-asan/lockbox of this checkout, else build/lockbox)
  --events  events a seed (default 1500; hand runs take tens of thousands)
  --seed    a seed, or "clock" for one from the clock (printed); may be given more than once
            (default: 1 and clock)
  --data    keep the data folder of each seed below DIR (default: fresh temporary folders)

Each seed plays from a fresh data folder, so saves build up as the monkey plays. When the game
quits (the title's quit button), it starts again and the monkey goes on with the events left.
Prints, per seed and in total: events / crashes / sanitizer reports, the scenes reached and the
worst frame. Exit status 0 when nothing crashed and no sanitizer spoke; 1 otherwise.
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WIDTH, HEIGHT = 540, 960
MARK_EVERY = 50  # events between progress marks
SANITIZER = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|UndefinedBehaviorSanitizer")
MARK = re.compile(r"^m(\d+): frames: \d+, median frame CPU time [\d.]+ ms, worst ([\d.]+) ms", re.M)
SCENE = re.compile(r"^scene: (\w+)", re.M)


def event(rng):
    """One line of the automation language."""
    r = rng.random()
    x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
    if r < 0.55:
        return "tapxy %.0f %.0f" % (x, y)
    if r < 0.75:
        # Mostly short strokes (scrolling, drawing), sometimes across the screen.
        reach = 120 if rng.random() < 0.7 else 900
        x2 = min(WIDTH, max(0, x + rng.uniform(-reach, reach)))
        y2 = min(HEIGHT, max(0, y + rng.uniform(-reach, reach)))
        return "drag %.0f %.0f %.0f %.0f %.2f" % (x, y, x2, y2, rng.uniform(0.03, 0.3))
    w = rng.random()
    if w < 0.75:
        return "frames %d" % rng.randint(1, 6)
    if w < 0.97:
        return "wait %.2f" % rng.uniform(0.2, 1.0)
    return "wait %.1f" % rng.uniform(1.5, 3.0)  # long enough for a scene to load or a story page to type


def script(events, first):
    lines = []
    for i, e in enumerate(events):
        lines.append(e)
        if (first + i + 1) % MARK_EVERY == 0:
            lines.append("frametimes m%d" % (first + i + 1))
    lines.append("frametimes m%d" % (first + len(events)))
    return "\n".join(lines) + "\n"


def progress(data):
    """What the saves tell of how far the monkey got: 'view N, F flags', or 'no save'."""
    try:
        with open(os.path.join(data, "save.bin"), "rb") as f:
            b = f.read()
    except OSError:
        return "no save"
    if len(b) < 33:
        return "a damaged save"
    flags = bin(int.from_bytes(b[13:33], "little")).count("1")
    return "view %d, %d flags" % (int.from_bytes(b[0:4], "little", signed=True), flags)


def play(game, seed, count, data, work):
    """Plays one seed; returns a dict of its figures."""
    rng = random.Random(seed)
    events = [event(rng) for _ in range(count)]
    done, crashes, reports, starts, worst = 0, 0, 0, 0, 0.0
    scenes = set()
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")
    while done < count:
        starts += 1
        path = os.path.join(work, "monkey-%d-%d.run" % (seed, starts))
        with open(path, "w") as f:
            f.write(script(events[done:], done))
        r = subprocess.run([game, "--headless", "--data-dir", data, "--run", path], stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, env=env)
        out = r.stdout.decode(errors="replace")
        marks = [(int(m.group(1)), float(m.group(2))) for m in MARK.finditer(out)]
        worst = max([worst] + [w for _, w in marks])
        scenes.update(SCENE.findall(out))
        reached = max([done] + [n for n, _ in marks])
        sanitizer = SANITIZER.search(out) is not None
        crashed = r.returncode < 0 or (r.returncode not in (0, 1) and not sanitizer)
        if sanitizer or crashed:
            reports += sanitizer
            crashes += crashed
            log = os.path.join(work, "monkey-%d-%d.log" % (seed, starts))
            with open(log, "w") as f:
                f.write(out)
            print("seed %d: %s near event %d (exit %d); script %s, output %s"
                  % (seed, "sanitizer report" if sanitizer else "crash", reached, r.returncode, path, log))
            print("\n".join(out.splitlines()[-40:]))
            # Past the events that led to it, so one fault is counted once and the rest still run.
            done = min(count, reached + MARK_EVERY)
        elif reached <= done:
            done = min(count, done + MARK_EVERY)  # a quit before the first mark: skip those events
        else:
            done = min(count, reached)
    return {"events": count, "crashes": crashes, "reports": reports, "starts": starts, "worst": worst,
            "scenes": scenes, "progress": progress(data)}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    asan = os.path.join(ROOT, "build-asan", "lockbox")
    ap.add_argument("--game", default=asan if os.path.exists(asan) else os.path.join(ROOT, "build", "lockbox"))
    ap.add_argument("--events", type=int, default=1500)
    ap.add_argument("--seed", action="append")
    ap.add_argument("--data", default=None)
    a = ap.parse_args()
    seeds = []
    clock = int(time.time() * 1000) % 1000000007
    for i, s in enumerate(a.seed or ["1", "clock"]):
        seeds.append(clock + i if s == "clock" else int(s))
    work = tempfile.mkdtemp(prefix="lockbox-monkey-")
    total = {"events": 0, "crashes": 0, "reports": 0}
    failed = False
    for seed in seeds:
        data = os.path.join(a.data or work, "data-%d" % seed)
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        t0 = time.monotonic()
        r = play(a.game, seed, a.events, data, work)
        print("monkey seed %d: events %d / crashes %d / sanitizer reports %d; %d starts, scenes %s, saved %s, "
              "worst frame %.1f ms, %.0f s" % (seed, r["events"], r["crashes"], r["reports"], r["starts"],
                                               ", ".join(sorted(r["scenes"])) or "none", r["progress"], r["worst"],
                                               time.monotonic() - t0))
        for k in total:
            total[k] += r[k]
        failed |= r["crashes"] > 0 or r["reports"] > 0
    print("monkey: events %d / crashes %d / sanitizer reports %d (seeds %s, game %s)"
          % (total["events"], total["crashes"], total["reports"], " ".join(map(str, seeds)), a.game))
    if not failed:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print("scripts and logs kept in " + work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
