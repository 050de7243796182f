#!/usr/bin/env python3
"""Writes the walkthrough: the whole game played by taps, as a player who knows the solutions would,
from a new game to the ending and back to the title, then Continue and all eleven cards and the last
story scene. Moves between views are found on the house map (navigation buttons, link hotspots and
doors, with their blocking flags) from the flags the walk has set so far; every step waits for what
the player would see (the view, the opened drawer, the item in the bar).

Usage: make_walkthrough.py [--lang EN|JA]   (writes tests/scenes/walkthrough[_ja].run)
"""
import argparse
import json
import os
import re
import sys
from collections import deque

import make_game_scene as mgs

ROOT = mgs.ROOT


def first_words(script, lang):
    """The start of the script's first line of text in the language, as the window shows it: the
    player sees the story in their language, and a fast-forward pressed before the opening fades
    are over would not reach the button."""
    with open(os.path.join(ROOT, f"assets/scripts/src/adv{script}.txt"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r'\s*text\b.*?:\s*en "((?:[^"\\]|\\.)*)"\s*ja "((?:[^"\\]|\\.)*)"', line)
            if m:
                words = m.group(2 if lang == "JA" else 1)
                words = re.sub(r"\[([^|\]]*)\|[^\]]*\]", r"\1", words)  # rubies: their base
                words = re.sub(r"<[^>]*>", "", words).replace('\\"', '"')
                return words[:4].replace('"', '\\"')
    raise SystemExit(f"walkthrough: script {script} has no text")


class Walk:
    def __init__(self, house, lang):
        mgs.ENUMS = mgs.read_enums()
        self.views = {v["view"]: v for v in house["views"]}
        self.lang = lang
        self.flags = set()
        self.view = None
        self.toggled = set()  # views whose toggle door stands open
        self.lines = []

    # --- state ---
    def flag(self, name):
        return mgs.ENUMS[name if name.startswith("FLAG_ID_") else "FLAG_ID_" + name]

    def set(self, *names):
        for n in names:
            self.flags.add(self.flag(n))

    def has(self, name):
        return self.flag(name) in self.flags

    def clear(self):
        return self.has("CLEAR")

    def emit(self, *lines):
        self.lines.extend(lines)

    def note(self, text):
        self.emit("", "# " + text)

    # --- moves ---
    def _blocked(self, spot):
        b = spot.get("blocked", [])
        if isinstance(b, dict):
            b = b.get("after" if self.clear() else "before", [])
        return bool(b) and all(self.flag(f) in self.flags for f in b)

    def _parent_shown(self, no, spot):
        parent = spot.get("parent")
        if not parent:
            return True
        if no == 29:
            return 29 in self.toggled
        if no == 57:
            return self.has("BG056_OPEN")
        return False

    def _moves(self, no):
        v = self.views[no]
        path = f"QuizData/BG{no:03d}"
        out = [("Canvas/LeftButton", v["left"]), ("Canvas/RightButton", v["right"]), ("Canvas/BackButton", v["back"])]
        for s in v.get("hotspots", []):
            where = f"{path}/{s['parent']}/{s['name']}" if s.get("parent") else f"{path}/{s['name']}"
            if s["how"] in ("tap", "locked"):
                if s.get("clear") == "after" and not self.clear():
                    continue
                if self._blocked(s) or not self._parent_shown(no, s):
                    continue
                out.append((where, s["to"]))
            elif s["how"] == "door":
                out.append((where, s["openTo"] if "openTo" in s and self.flag(s["openFlag"]) in self.flags else s["to"]))
        return [(how, to) for how, to in out if to > 0]

    def go(self, target):
        if self.view == target:
            return
        prev = {self.view: None}
        todo = deque([self.view])
        while todo:
            cur = todo.popleft()
            if cur == target:
                break
            for how, to in self._moves(cur):
                if to not in prev:
                    prev[to] = (cur, how)
                    todo.append(to)
        if target not in prev:
            raise SystemExit(f"walkthrough: no way from view {self.view} to {target} with flags {sorted(self.flags)}")
        steps = []
        cur = target
        while prev[cur] is not None:
            frm, how = prev[cur]
            steps.append((how, cur))
            cur = frm
        for how, to in reversed(steps):
            self.emit(f"tap {how}", f"until view {to} 5")
            self.view = to
            self.after_entering(to)

    def after_entering(self, no):
        # First entries that start a story scene.
        if no == 33 and not self.has("SCRIPT_002"):
            self.script(2)
        if no == 63 and not self.has("SCRIPT_003"):
            self.script(3)

    def script(self, no, choice=False):
        self.emit(f"until field GameMainScene GameMainScene.m_scriptNo {no} 10",
                  "until field GameMainScene GameMainScene.m_phase 602 20",
                  f"until text-contains Script/Window/WindowText/Line0 \"{first_words(no, self.lang)}\" 30",
                  "wait 1", "tap Script/Window/SkipButton")
        if choice:
            self.emit("until active Script/SelectButton/Choice0 60", "tap Script/SelectButton/Choice0")
        self.emit("until field GameMainScene GameMainScene.m_phase 100 120", "wait 1")
        done = {1: "SCRIPT_001", 2: "SCRIPT_002", 3: "SCRIPT_003", 4: "SCRIPT_004", 6: "SCRIPT_SP_001", 7: "SCRIPT_SP_002"}[no]
        self.set(done)
        self.emit(f"expect flag {self.flag(done)}")

    # --- acting in a view ---
    def hotspot(self, name):
        v = self.views[self.view]
        for s in v.get("hotspots", []):
            if s["name"] == name:
                where = f"QuizData/BG{self.view:03d}"
                return f"{where}/{s['parent']}/{name}" if s.get("parent") else f"{where}/{name}"
        raise SystemExit(f"walkthrough: view {self.view} has no {name}")

    def tap(self, name, times=1):
        path = self.hotspot(name)
        for _ in range(times):
            self.emit(f"tap {path}", "frames 2")

    def dials(self, values):
        """Turns dial k to values[k] from 0 (each tap steps one symbol on)."""
        for k, v in enumerate(values):
            self.tap(f"Hotspot{k}", v)

    def presses(self, buttons):
        for b in buttons:
            self.tap(f"Hotspot{b}")

    def select(self, item):
        self.emit(f"select {item}", "frames 2")

    def settle(self):
        """Waits until the view's action has ended and taps are free again."""
        self.emit("until inactive ClickNG 10", "frames 2")

    def arrive(self, no):
        """A lock or placement that moves on by itself: the next view, its own action ended."""
        self.emit(f"until view {no} 10")
        self.view = no
        self.after_entering(no)
        self.settle()

    def close_detail(self, item):
        self.emit(f"until field DetailWindow DetailWindow.m_itemId {item} 5", "until field DetailWindow DetailWindow.m_status 5 5",
                  "tap DetailWindow/Window/CloseButton", "until field DetailWindow DetailWindow.m_status 0 5")

    def take(self, name, item, *flags):
        """A tap that gives an item (or a card, 19) and opens the detail window on it."""
        self.tap(name)
        self.set(*flags)
        for f in flags:
            self.emit(f"expect flag {self.flag(f)}")
        if item != 19:
            self.emit(f"expect item {item}")
        self.close_detail(item)

    def expect_flags(self, *names):
        for n in names:
            self.emit(f"expect flag {self.flag(n)}")


def title_to_game(w, new):
    w.emit("until scene TitleScene 20", "until field TitleScene TitleScene.m_phase 10", "wait 1",
           "tap Canvas/OtherMat/OtherCloseButton", "frames 2")
    if new:
        w.emit("tap Canvas/NewGameButton")
        if w.lang == "JA":
            # A Japanese device offers the voices before the first game: no.
            w.emit("until field PurposeWindow PurposeWindow.m_status 2 5", "tap PurposeWindow/Button2Node/Button2_1")
    else:
        w.emit("tap Canvas/ContinueButton")
    w.emit("until scene GameMainScene 20")


def before_the_clear(w, first_room_only=False):
    w.note("A new game: script 1 with its choice, the information pages, view 1")
    title_to_game(w, new=True)
    w.script(1, choice=True)
    w.emit("wait 1", "tap Menu/Info0", "frames 2", "tap Menu/Info1", "frames 2", "tap Menu/Info2", "frames 2",
           "tap Menu/Info3", "wait 1", "expect view 1", "until file save.bin 37")
    w.view = 1

    w.note("The top desk drawer (66): one lighthouse, three boats under five gulls, three fish")
    w.go(66)
    w.dials([1, 3, 5, 3])
    w.arrive(14)
    w.emit("expect active QuizData/BG014/Up")
    w.take("Hotspot2", 8, "BG014_UP_ITEM")

    w.note("The book on its stand (21) shows the right shelf's symbols (19)")
    w.go(21)
    w.select(8)
    w.tap("Hotspot")
    w.settle()
    w.set("BG021_SET_ITEM")
    w.expect_flags("BG021_SET_ITEM")
    w.emit("expect noitem 8")
    w.go(19)
    w.dials([1, 2, 0, 3])
    w.arrive(18)
    w.emit("expect active QuizData/BG018/Right")
    w.take("Hotspot3", 5, "BG018_RIGHT_ITEM")

    w.note("The tile lock (16) from the drawing (5): the second air part")
    w.go(16)
    w.dials([0, 1, 2, 0])
    w.arrive(17)
    w.take("Hotspot1", 6, "BG017_LEFT_ITEM")

    w.note("The two parts make the air in the detail window")
    w.select(5)
    w.select(5)
    w.emit("until field DetailWindow DetailWindow.m_status 5 5")
    if first_room_only:
        w.emit("expect active DetailWindow/Window/Items/Item005", "screenshot first-room-air-part.png")
    w.select(6)
    w.emit("tap DetailWindow/Window/Items/Item005", "frames 2")
    w.set("AIR_PARTS_COMP")
    w.expect_flags("AIR_PARTS_COMP")
    w.emit("expect item 7", "expect noitem 5", "expect noitem 6")
    w.close_detail(7)

    w.note("The balloon (4), then its print opens the left shelf (20): key 1")
    w.go(4)
    w.select(7)
    w.tap("Hotspot")
    w.settle()
    w.set("BG004_SET_ITEM")
    w.expect_flags("BG004_SET_ITEM")
    w.emit("expect active QuizData/BG004/Balloon", "expect noitem 7")
    if first_room_only:
        w.emit("screenshot first-room-balloon.png")
    w.go(20)
    w.dials([1, 0, 3])
    w.arrive(18)
    w.take("Hotspot2", 1, "BG018_LEFT_ITEM")

    w.note("Key 1 in the study door (1); the door opens (2) and leads out (33, script 2)")
    w.go(1)
    w.select(1)
    w.tap("Hotspot")
    w.set("BG001_SET_ITEM")
    w.arrive(2)
    w.set("BG001_OPEN")
    w.expect_flags("BG001_SET_ITEM", "BG001_OPEN")
    w.emit("until file save.bin 37")
    if first_room_only:
        w.emit("expect active QuizData/BG002/OpenDoor", "screenshot first-room-door.png")
    w.go(33)
    if first_room_only:
        w.emit("expect view 33", "expect active QuizData/BG033", "screenshot first-room-living-room.png")
        return

    w.note("The fridge's magnets (47) open the small right drawer (30, 31): the remote")
    w.go(47)
    w.tap("Hotspot0")
    w.emit("expect active QuizData/BG047/Up")
    w.go(30)
    w.dials([1, 2, 2, 0, 1, 2])
    w.arrive(31)
    w.take("Hotspot1", 12, "BG031_RIGHT_ITEM")

    w.note("The card poster (39) opens the box's letters (35): the white horse")
    w.go(39)
    w.go(35)
    w.dials([1, 0, 3, 2])
    w.arrive(36)
    w.set("BG035_CLEAR", "BG035_OPEN")
    w.take("Hotspot", 9, "BG036_ITEM")

    w.note("The lit buttons of the picture (34) open the storeroom's left door (69): the white tower")
    w.go(34)
    w.go(69)
    w.presses([2, 1, 1, 2, 2])
    w.set("BG069_CLEAR")
    w.arrive(44)
    w.set("BG069_OPEN")
    w.take("Hotspot0", 10, "BG044_LEFT_ITEM")

    w.note("Horse and tower on the chessboard (40): key 2 from the right drawer (41)")
    w.go(40)
    w.select(9)
    w.tap("Hotspot11")
    w.select(10)
    w.tap("Hotspot5")
    w.set("BG040_WHITE_CLEAR")
    w.expect_flags("BG040_WHITE_CLEAR")
    w.arrive(41)
    w.set("BG040_WHITE_OPEN")
    w.take("Hotspot2", 2, "BG041_RIGHT_ITEM")

    w.note("Key 2 in the bathroom door (58, 64); the bathroom (63, script 3)")
    w.go(64)
    w.emit("tap QuizData/BG064/Door", "until view 58 5")
    w.view = 58
    w.select(2)
    w.tap("Hotspot")
    w.set("BG058_SET_ITEM")
    w.arrive(64)
    w.set("BG058_OPEN")
    w.go(63)

    w.note("The light switch (59); the glowing marks (13, 31, 37) open the right door (68): the handle")
    w.go(59)
    w.tap("Hotspot")
    w.set("BG060_SWITCH_ON")
    w.expect_flags("BG060_SWITCH_ON")
    w.go(68)
    w.dials([2, 3, 0, 1])
    w.set("BG068_CLEAR")
    w.arrive(44)
    w.set("BG068_OPEN")
    w.take("Hotspot1", 14, "BG044_RIGHT_ITEM")

    w.note("The handle in the chest (15, 17): the keyboard, plugged into the computer (18)")
    w.go(15)
    w.select(14)
    w.tap("Hotspot")
    w.set("BG015_SET_ITEM")
    w.arrive(17)
    w.set("BG015_OPEN")
    w.take("Hotspot2", 13, "BG017_RIGHT_ITEM")
    w.go(18)
    w.select(13)
    w.tap("Hotspot1")
    w.settle()
    w.set("BG018_SET_ITEM")
    w.expect_flags("BG018_SET_ITEM")

    w.note("The TV's channels (38) spell the computer's password (67): the bath panel's order")
    w.go(38)
    w.select(12)
    w.tap("Hotspot", 4)
    w.go(67)
    w.dials([4, 3, 3, 6])
    w.settle()
    w.set("BG067_CLEAR")
    w.expect_flags("BG067_CLEAR")
    w.emit("expect noitem 12", "expect active QuizData/BG067/Third")

    w.note("The panel (61) fills the tub (63): key 3 (62)")
    w.go(61)
    w.presses([2, 1, 1, 2, 1])
    w.set("BG061_CLEAR")
    w.arrive(63)
    w.emit("until flag 41 10")
    w.set("BG061_OPEN")
    w.go(62)
    w.take("Hotspot", 3, "BG062_ITEM")

    w.note("Key 3 in the shoe cabinet (56, 57; script 4)")
    w.go(56)
    w.select(3)
    w.tap("Hotspot")
    w.set("BG056_SET_ITEM")
    w.emit("until view 57 10")
    w.view = 57
    w.script(4)
    w.set("BG056_OPEN")
    w.expect_flags("BG056_OPEN")

    w.note("Calendar (12), note (24) and slip (53) open the dish box (25, 26): the dirty plate")
    w.go(53)
    w.go(29)
    w.tap("Hotspot0")
    w.toggled.add(29)
    w.go(24)
    w.go(25)
    w.dials([1, 3, 5, 7])
    w.set("BG025_CLEAR")
    w.arrive(26)
    w.set("BG025_OPEN")
    w.take("Hotspot", 16, "BG026_ITEM")

    w.note("The jar label (45) opens the tool case (54, 55): the spanner")
    w.go(45)
    w.go(54)
    w.dials([4, 5, 6, 3])
    w.set("BG054_CLEAR")
    w.arrive(55)
    w.set("BG054_OPEN")
    w.take("Hotspot", 15, "BG055_ITEM")

    w.note("The spanner fixes the valve (49); the sink (48) washes the plate")
    w.go(49)
    w.select(15)
    w.tap("Hotspot")
    w.settle()
    w.set("BG049_SET_ITEM")
    w.expect_flags("BG049_SET_ITEM")
    w.go(48)
    w.tap("Hotspot0")
    w.emit("expect active QuizData/BG048/Water")
    w.select(16)
    w.tap("Hotspot0")
    w.settle()
    w.set("BG048_SET_ITEM")
    w.expect_flags("BG048_SET_ITEM")
    w.close_detail(17)

    w.note("The still life (32) opens the map box (27, 28): the map, framed in 6")
    w.go(32)
    w.go(27)
    w.dials([0, 2, 3])
    w.set("BG027_CLEAR")
    w.arrive(28)
    w.set("BG027_OPEN")
    w.emit("expect noitem 17")
    w.take("Hotspot", 18, "BG028_ITEM")
    w.go(6)
    w.select(18)
    w.tap("Hotspot")
    w.settle()
    w.set("BG006_SET_ITEM")
    w.expect_flags("BG006_SET_ITEM")

    w.note("The map's stops open the bottom desk drawer (65, 14): the black tower")
    w.go(65)
    w.dials([4, 2, 5, 0])
    w.set("BG065_CLEAR")
    w.arrive(14)
    w.set("BG065_OPEN")
    w.take("Hotspot3", 11, "BG014_DOWN_ITEM")

    w.note("The black tower on the board (40): key 4 from the left drawer (41)")
    w.go(40)
    w.select(11)
    w.tap("Hotspot9")
    w.set("BG040_BLACK_CLEAR")
    w.arrive(41)
    w.set("BG040_BLACK_OPEN")
    w.take("Hotspot1", 4, "BG041_LEFT_ITEM")

    w.note("Key 4 in the front door (52, 51); through it: the ending (script 5), the clear, the title")
    w.go(52)
    w.select(4)
    w.tap("Hotspot")
    w.set("BG052_SET_ITEM")
    w.arrive(51)
    w.set("BG052_OPEN")
    w.emit("screenshot walk-front-door.png", "tap QuizData/BG051/Door")
    w.emit("until field GameMainScene GameMainScene.m_scriptNo 5 20", "until field GameMainScene GameMainScene.m_phase 602 20",
           f"until text-contains Script/Window/WindowText/Line0 \"{first_words(5, w.lang)}\" 30", "wait 1",
           "tap Script/Window/SkipButton",
           # The ending asks for a review: not now.
           "until field PurposeWindow PurposeWindow.m_status 2 60", "tap PurposeWindow/Button2Node/Button2_1",
           "until scene TitleScene 120", "until file save.bin 37")
    w.set("CLEAR")
    w.expect_flags("CLEAR")
    w.emit("frametimes before-the-clear")


def after_the_clear(w):
    w.note("Continue: script 6 with its choice, then the cards")
    title_to_game(w, new=False)
    w.script(6, choice=True)
    w.emit("wait 1", "expect active Canvas/Card", "expect text Canvas/Card/CardNumText \"0\"")
    w.view = 51  # the stored view: the last one entered through a hotspot
    w.emit("expect view 51")
    cards = 0

    def card(view, taps, flag):
        nonlocal cards
        w.go(view)
        for t in taps[:-1]:
            w.tap(t)
        w.take(taps[-1], 19, flag)
        cards += 1
        w.emit(f"expect text Canvas/Card/CardNumText \"{cards}\"")

    card(11, ["Hotspot"], "BG011_ITEM")
    w.note("The doormat's AWAY opens the top desk drawer's letters (66)")
    w.go(66)
    w.dials([0, 4, 0, 6])
    w.set("BG066_CLEAR2")
    w.arrive(14)
    w.set("BG066_OPEN2")
    w.take("Hotspot2", 19, "BG014_UP_ITEM2")
    cards += 1
    card(17, ["Hotspot0", "Hotspot0"], "BG017_UP_ITEM")
    card(22, ["Hotspot1", "Hotspot1"], "BG022_ITEM")
    card(31, ["Hotspot0", "Hotspot0"], "BG031_LEFT_ITEM")
    w.note("The remote, found again, fits the cabinet's slot (57)")
    w.tap("Hotspot1")
    w.take("Hotspot1", 12, "BG031_RIGHT_ITEM2")
    card(34, ["Hotspot"], "BG034_ITEM")
    card(39, ["Hotspot"], "BG039_ITEM")
    card(45, ["Hotspot", "Hotspot"], "BG045_ITEM")
    card(47, ["Hotspot1", "Hotspot1"], "BG047_ITEM")
    card(57, ["Hotspot1", "Hotspot1"], "BG057_ITEM")
    w.emit("expect noitem 12")
    w.note("The drain panel (61) empties the tub (63): the last card, then script 7")
    w.go(61)
    w.presses([2, 2, 1, 2, 2])
    w.set("BG061_CLEAR2")
    w.arrive(63)
    w.emit("until flag 67 10")
    w.set("BG061_OPEN2")
    w.take("Hotspot1", 19, "BG063_ITEM")
    cards += 1
    w.emit(f"expect text Canvas/Card/CardNumText \"{cards}\"", f"expect field GameMainScene GameMainScene.m_cardNum {cards}")
    w.script(7)
    w.emit("until file save.bin 37", "frametimes after-the-clear")
    assert cards == 11, cards


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--lang", default="EN")
    ap.add_argument("--first-room", action="store_true", help="only the study, up to script 2 (game_first_room.run)")
    args = ap.parse_args(argv)
    house = json.load(open(os.path.join(ROOT, mgs.HOUSE_DOC)))
    w = Walk(house, args.lang)
    if args.first_room:
        w.emit("# Generated by tools/make_walkthrough.py --first-room: the study's chain by taps from a new game:",
               "# the desk drawer's code, the book, both air parts joined in the detail window, the balloon,",
               "# key 1, the door, the living room and script 2; screenshots of each step.")
        before_the_clear(w, first_room_only=True)
        with open(os.path.join(ROOT, "tests/scenes/game_first_room.run"), "w") as f:
            f.write("\n".join(w.lines) + "\n")
        print(f"game_first_room.run: {len(w.lines)} lines")
        return 0
    w.emit(f"# Generated by tools/make_walkthrough.py{' --lang JA' if args.lang == 'JA' else ''}: the whole game by taps,",
           "# from a new game to the ending and the title, then Continue and the eleven cards and script 7.")
    before_the_clear(w)
    after_the_clear(w)
    name = "walkthrough.run" if args.lang == "EN" else f"walkthrough_{args.lang.lower()}.run"
    with open(os.path.join(ROOT, "tests/scenes", name), "w") as f:
        f.write("\n".join(w.lines) + "\n")
    print(f"{name}: {len(w.lines)} lines")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
