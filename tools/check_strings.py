#!/usr/bin/env python3
"""Fails when a string identifier used in code (src/) or scene data (assets/) is not in the main
string table, or when a composed family (assets/strings/families.txt) that code uses lacks a
member. Also requires EN and JA to be complete.

Usage: check_strings.py ROOT
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import string_table  # noqa: E402

LITERAL_RE = re.compile(r'"(ST_[A-Za-z0-9_]*)"')
RANGE_RE = re.compile(r"^(.*?)(\d+)-(.*?)(\d+)$")
CODE_EXT = (".h", ".hpp", ".cpp", ".cc")
COMPLETE = ["EN", "JA"]


def read_families(path):
    families = {}
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            kind, prefix, words_after = words[0], words[1] if len(words) > 1 else "", words[2:]
            if kind not in ("main", "help", "script", "word") or not prefix:
                raise SystemExit(f"{path}:{no}: expected KIND PREFIX [MEMBERS]")
            members = []
            for item in words_after:
                m = RANGE_RE.match(item)
                if not m:
                    members.append(prefix + item)
                    continue
                head, first, head2, last = m.groups()
                if head != head2 or len(first) != len(last) or int(first) > int(last):
                    raise SystemExit(f"{path}:{no}: bad range {item}")
                members += [f"{prefix}{head}{n:0{len(first)}d}" for n in range(int(first), int(last) + 1)]
            families[prefix] = (kind, members)
    return families


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)


def uses(root):
    """Yields (identifier, where) for every ST_ identifier in code and scene data."""
    for top in ("src", "assets"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            rel = os.path.relpath(folder, root)
            # The main table's own sources, and the story scripts, whose grids carry their own texts.
            if rel.startswith(os.path.join("assets", "strings")) or rel.startswith(os.path.join("assets", "scripts")):
                continue
            for name in sorted(files):
                path = os.path.join(folder, name)
                where = os.path.relpath(path, root)
                if name.endswith(CODE_EXT):
                    with open(path, encoding="utf-8", errors="replace") as f:
                        for no, line in enumerate(f, 1):
                            for m in LITERAL_RE.finditer(line):
                                yield m.group(1), f"{where}:{no}"
                elif name.endswith(".json") and top == "assets":
                    try:
                        with open(path, encoding="utf-8") as f:
                            doc = json.load(f)
                    except (ValueError, OSError) as e:
                        yield None, f"{where}: not readable JSON ({e})"
                        continue
                    for s in json_strings(doc):
                        if s.startswith("ST_"):
                            yield s, where


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1]
    source_dir = os.path.join(root, "assets", "strings")
    errors = []
    try:
        languages = string_table.read_sources(source_dir)
        string_table.check_complete(languages, COMPLETE)
    except string_table.SourceError as e:
        print(f"string check: {e}", file=sys.stderr)
        return 1
    table = set(languages[string_table.REFERENCE])
    families = read_families(os.path.join(source_dir, "families.txt"))

    count = 0
    for ident, where in uses(root):
        count += 1
        if ident is None:
            errors.append(where)
        elif ident in table:
            continue
        elif ident in families:
            kind, members = families[ident]
            missing = [m for m in members if m not in table] if kind == "main" else []
            if missing:
                errors.append(f"{where}: composed from {ident}, but the table lacks {', '.join(missing)}")
        else:
            errors.append(f"{where}: {ident} is not in the string table (assets/strings/EN.txt)")
    for e in errors:
        print(f"string check: {e}", file=sys.stderr)
    print(f"string check: {count} uses, {len(table)} identifiers, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
