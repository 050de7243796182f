#!/usr/bin/env python3
"""Kill test: the game saving in a loop (the save record and the memo pad's ten slots) is killed
with SIGKILL at random moments; after each kill every file of the data folder must be whole or
absent, and the next start must remove the temporary files and reach the title.

Usage: kill_test.py [--game PATH] [--kills N] [--seed S] [--data DIR] [--keep]
  --game   the game binary (default: build/lockbox of this checkout)
  --kills  how many kills (default 40; hand runs take hundreds)
  --seed   random seed of the kill moments (default: from the clock, printed)
  --data   the data folder to use (default: a fresh temporary folder)

Prints one line of counts: kills / torn / leftovers / failed restarts, and the temporary files
that kills left for the restart to remove. Exit status 0 when nothing was torn, no temporary file
survived a restart and every restart reached the title; 1 otherwise.
"""
import argparse
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAVE_BYTES = 37
MEMO_SLOTS = 10
VIEWS = 70
FLAGS = 88

# Reaches the game scene at once and then asks for saves: the record with a new view number every
# frame for a while, then the ten memo slots (a slot waits while the record is asked for). The kill
# ends it.
LOOP_HEAD = """until field MainSceneCamera MainSceneClass.m_nextScene TitleScene 60
nextscene GameMainScene
until scene GameMainScene 60
"""
TITLE = """until field MainSceneCamera MainSceneClass.m_nextScene TitleScene 60
until scene TitleScene 60
"""


def memo_slot_bytes():
    """Three bytes a pixel of the memo page, whose size fixes the slot files' length."""
    with open(os.path.join(ROOT, "assets", "art", "memo", "page.png"), "rb") as f:
        head = f.read(24)
    width, height = struct.unpack(">II", head[16:24])
    return width * height * 3


def loop_script(cycles=300):
    lines = [LOOP_HEAD]
    for c in range(cycles):
        for i in range(20):
            lines.append("call GameMainScene ChangeBG %d\ncall GameMainScene StartGameSave\nframes 1\n"
                         % ((c * 20 + i) % VIEWS + 1))
        lines.append("call GameMainScene StartMemoSave\nframes 150\n")
    return "".join(lines)


def save_problem(data):
    """Why a save.bin is not one whole record the loop could have written; None when it is."""
    if len(data) != SAVE_BYTES:
        return "%d bytes" % len(data)
    bg, reserved = struct.unpack("<iI", data[0:8])
    if not 1 <= bg <= VIEWS:
        return "view %d" % bg
    if reserved or data[8] > 1 or data[9] > 1 or data[11] & 0xF0:
        return "bytes 4 to 11 hold what no save writes"
    flags = int.from_bytes(data[13:33], "little")
    if flags >> FLAGS:
        return "flag bits beyond %d" % FLAGS
    lang = struct.unpack("<i", data[33:37])[0]
    if not -1 <= lang <= 41:
        return "language %d" % lang
    return None


def check_files(folder, slot_bytes):
    """(torn files as 'name: why', temporary files present)."""
    torn, temps = [], []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".tmp"):
            temps.append(name)
            continue
        if name == "save.bin":
            with open(path, "rb") as f:
                why = save_problem(f.read())
            if why:
                torn.append("save.bin: " + why)
        elif name.startswith("memo") and name.endswith(".bin"):
            size = os.path.getsize(path)
            if size != slot_bytes:
                torn.append("%s: %d bytes, not %d" % (name, size, slot_bytes))
    return torn, temps


def run(game, args, timeout):
    try:
        r = subprocess.run([game, "--headless"] + args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           timeout=timeout)
        return r.returncode, r.stdout.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return -1, "timed out"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "lockbox"))
    ap.add_argument("--kills", type=int, default=40)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--data", default=None)
    ap.add_argument("--keep", action="store_true", help="keep the data folder")
    a = ap.parse_args()
    seed = a.seed if a.seed is not None else int(time.time() * 1000) % 1000000007
    rng = random.Random(seed)
    print("kill test: seed %d, %d kills, game %s" % (seed, a.kills, a.game))
    work = tempfile.mkdtemp(prefix="lockbox-kill-")
    data = a.data or os.path.join(work, "data")
    os.makedirs(data, exist_ok=True)
    loop = os.path.join(work, "loop.run")
    title = os.path.join(work, "title.run")
    with open(loop, "w") as f:
        f.write(loop_script())
    with open(title, "w") as f:
        f.write(TITLE)
    slot_bytes = memo_slot_bytes()

    # How long a start takes to reach the saving: kills fall from the start of boot to some
    # seconds of saving after it.
    t0 = time.monotonic()
    code, out = run(a.game, ["--data-dir", data, "--run", title], 120)
    if code != 0:
        print("the game does not reach the title:\n" + out)
        return 1
    boot = time.monotonic() - t0

    torn_total = left_by_kills = leftovers = failed = 0
    for k in range(a.kills):
        p = subprocess.Popen([a.game, "--headless", "--data-dir", data, "--run", loop],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.0, boot + 2.0))
        p.send_signal(signal.SIGKILL)
        p.wait()
        torn, temps = check_files(data, slot_bytes)
        left_by_kills += len(temps)
        for t in torn:
            print("kill %d: torn %s" % (k + 1, t))
        torn_total += len(torn)
        code, out = run(a.game, ["--data-dir", data, "--run", title], 120)
        if code != 0:
            failed += 1
            print("kill %d: the restart did not reach the title (%d):\n%s" % (k + 1, code, out[-2000:]))
        torn, temps = check_files(data, slot_bytes)
        for t in torn:
            print("kill %d: torn after the restart: %s" % (k + 1, t))
        torn_total += len(torn)
        if temps:
            print("kill %d: temporary files survived the restart: %s" % (k + 1, " ".join(temps)))
        leftovers += len(temps)

    saves = os.path.exists(os.path.join(data, "save.bin"))
    slots = sum(os.path.exists(os.path.join(data, "memo%d.bin" % i)) for i in range(MEMO_SLOTS))
    print("kills %d / torn %d / leftovers %d / failed restarts %d (temporary files left by kills and removed"
          " at the next start: %d; at the end save.bin %s, %d memo slots)"
          % (a.kills, torn_total, leftovers, failed, left_by_kills, "present" if saves else "absent", slots))
    if not a.keep and not a.data:
        shutil.rmtree(work, ignore_errors=True)
    return 0 if torn_total == 0 and leftovers == 0 and failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
