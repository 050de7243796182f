#!/usr/bin/env python3
"""Lists the voiced lines of the story scripts (assets/scripts/src/adv1..7.txt) as Markdown tables,
one per character, for recording and building the voice pack: clip name, script, speaker, EN, JA.

    tools/story_voices.py [ROOT]    (ROOT: the checkout, default: this script's parent folder)
"""
import os
import re
import sys

LINE = re.compile(r'^text\s+(?:(\w+)\s+)?voice\s+(\d+)\s*:\s*(.*)$')
TEXT = re.compile(r'(\w+)\s+"((?:[^"\\]|\\.)*)"')
RUBY = re.compile(r'\[([^|\]]*)\|([^\]]*)\]')


def plain(text):
    """The text as an actor reads it: ruby as base(reading), tags and escapes dropped."""
    text = RUBY.sub(r'\1(\2)', text)
    text = re.sub(r'<[^>]*>', '', text)
    return text.replace('\\"', '"').replace('\\n', ' ').replace('\\\\', '\\')


def clip(no):
    return "boy%02d" % min(no, 99) if no <= 100 else "cape%02d" % min(no - 100, 99)


def lines(root):
    for n in range(1, 8):
        path = os.path.join(root, "assets", "scripts", "src", "adv%d.txt" % n)
        names = {}
        with open(path, encoding="utf-8") as f:
            for raw in f:
                raw = raw.strip()
                m = re.match(r'^name\s+(\w+)\s*:\s*(.*)$', raw)
                if m:
                    names[m.group(1)] = dict((k.lower(), v) for k, v in TEXT.findall(m.group(2))).get("en", "")
                    continue
                m = LINE.match(raw)
                if not m:
                    continue
                texts = dict((k.lower(), v) for k, v in TEXT.findall(m.group(3)))
                speaker = names.get(m.group(1), "(no name plate)") if m.group(1) else "(no name plate)"
                yield int(m.group(2)), n, speaker, plain(texts.get("en", "")), plain(texts.get("ja", texts.get("en", "")))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    rows = sorted(lines(root))
    for title, boy in (("Boy (Haru): clips boy01 …", True), ("Caped figure (Phantom Clasp / Grandpa Gen): clips cape01 …", False)):
        print("### " + title + "\n")
        print("| Clip | Script | Speaker | EN | JA |")
        print("|---|---|---|---|---|")
        for no, script, speaker, en, ja in rows:
            if (no <= 100) == boy:
                print("| %s | %d | %s | %s | %s |" % (clip(no), script, speaker, en.replace("|", "\\|"), ja.replace("|", "\\|")))
        print()


if __name__ == "__main__":
    main()
