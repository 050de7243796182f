#!/usr/bin/env python3
"""Compiles the per-language string sources (assets/strings/XX.txt) into the string grid the game
loads: a JSON array whose first row is ["ID", <the 42 language names>] and whose other rows are
[identifier, text in each language]. A text missing in a language is filled from EN.

Usage: string_table.py SOURCE_DIR OUTPUT.json [--complete=EN,JA]
"""
import json
import os
import re
import sys

# The game's language names in QUE_LANGUAGE order; they key the columns. Dutch is "NL " with its
# trailing blank; its source file is NL.txt.
LANGUAGES = [
    "JA", "AF", "AM", "IT", "ID_IN", "UK", "ET", "NL ", "CA", "EL", "HR", "SV", "ZU", "ES",
    "SK", "SL", "SW", "SR", "TH", "CS", "DA", "DE", "TR", "NO", "HU", "HI", "FIL", "FI",
    "FR", "BG", "PL", "PT", "MS", "LV", "LT", "RO", "RU", "EN", "KO", "ZH1", "ZH2", "AR",
]
REFERENCE = "EN"
ID_RE = re.compile(r"^ST_[A-Z0-9_]+$")


class SourceError(Exception):
    pass


def unescape(text, where):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            if i + 1 >= len(text) or text[i + 1] not in "n\\":
                raise SourceError(f"{where}: unknown escape (only \\n and \\\\ exist)")
            out.append("\n" if text[i + 1] == "n" else "\\")
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_source(path):
    """Returns the entries of one language file as an ordered dict identifier -> text."""
    entries = {}
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            line = line.rstrip("\n")
            where = f"{path}:{no}"
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if "=" not in line:
                raise SourceError(f"{where}: expected IDENTIFIER = text")
            ident, text = line.split("=", 1)
            ident = ident.strip()
            if not ID_RE.match(ident):
                raise SourceError(f"{where}: '{ident}' is not an identifier (ST_ and A-Z, 0-9, _)")
            if ident in entries:
                raise SourceError(f"{where}: {ident} is defined twice")
            entries[ident] = unescape(text.strip(), where)
    return entries


def language_of(filename):
    stem = os.path.splitext(filename)[0]
    for name in LANGUAGES:
        if name.strip() == stem:
            return name
    return None


def read_sources(source_dir):
    """Returns {language name: entries} for every XX.txt of the folder."""
    languages = {}
    for filename in sorted(os.listdir(source_dir)):
        if not filename.endswith(".txt") or filename == "families.txt":
            continue
        lang = language_of(filename)
        if lang is None:
            raise SourceError(f"{source_dir}/{filename}: not a language of the game "
                              f"(known: {', '.join(n.strip() for n in LANGUAGES)})")
        languages[lang] = read_source(os.path.join(source_dir, filename))
    if REFERENCE not in languages:
        raise SourceError(f"{source_dir}: {REFERENCE}.txt is missing")
    reference = languages[REFERENCE]
    for lang, entries in languages.items():
        extra = [i for i in entries if i not in reference]
        if extra:
            raise SourceError(f"{lang.strip()}.txt: not in {REFERENCE}.txt: {', '.join(extra)}")
    return languages


def check_complete(languages, names):
    reference = languages[REFERENCE]
    for lang in names:
        key = language_of(lang + ".txt")
        if key not in languages:
            raise SourceError(f"{lang}.txt is missing")
        missing = [i for i in reference if i not in languages[key]]
        if missing:
            raise SourceError(f"{lang}.txt lacks: {', '.join(missing)}")


def build_grid(languages):
    reference = languages[REFERENCE]
    grid = [["ID"] + LANGUAGES]
    for ident, fallback in reference.items():
        grid.append([ident] + [languages.get(lang, {}).get(ident, fallback) for lang in LANGUAGES])
    return grid


def write_grid(grid, out_path):
    # One row per line keeps the output readable; written whole and renamed so that parallel
    # builds and the running game never see half a file.
    text = "[\n" + ",\n".join(json.dumps(row, ensure_ascii=False) for row in grid) + "\n]\n"
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    tmp = f"{out_path}.{os.getpid()}.tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out_path)


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--complete")]
    complete = []
    for a in argv[1:]:
        if a.startswith("--complete="):
            complete = [x for x in a.split("=", 1)[1].split(",") if x]
    if len(args) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        languages = read_sources(args[0])
        check_complete(languages, complete)
        write_grid(build_grid(languages), args[1])
    except (SourceError, OSError) as e:
        print(f"string table: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
