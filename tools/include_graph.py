#!/usr/bin/env python3
"""Checks the quoted includes of the C++ sources: no include cycles, and no layer reaching up.

    include_graph.py [--cycles] [--layers] [ROOT]

ROOT is the repository (default: the one this script lives in). Every `#include "x/y.h"` is
resolved against ROOT/src (the spelling all layers use) and then against the including file's
folder. With --cycles it lists every include cycle; with --layers every include of a header from
a layer above the file's own. With neither it does both. Exit 1 when anything is found.

The layers, lowest first: engine < state < script < shell < game < app. net stands beside shell:
it may use engine and state only, and only app may use it. config holds the build's constants and
sits below state. ports holds the interfaces of the services the shell asks for and the network
layer provides (ads, the house banner, the voice download): both may use it, it uses only engine. A file may include its own layer and the ones below; tests/, bench/, fuzz/ and
tools/ may include any layer.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc")

# What each layer of src/ may include besides itself.
ALLOWED = {
    "engine": set(),
    "config": set(),
    "state": {"engine", "config"},
    "script": {"engine", "config", "state"},
    "ports": {"engine"},
    "shell": {"engine", "config", "state", "script", "ports"},
    "net": {"engine", "config", "state", "ports"},
    "game": {"engine", "config", "state", "script", "shell", "ports"},
    "app": {"engine", "config", "state", "script", "shell", "game", "net", "ports"},
}
SCANNED = ("src", "tests", "bench", "fuzz", "tools")


def sources(root):
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d != "testdata" and not d.startswith("."))
            for f in sorted(files):
                if f.endswith(SOURCE_EXT):
                    yield os.path.relpath(os.path.join(folder, f), root)


def resolve(root, including, name):
    """The repository-relative file an include names, or None for one outside the tree."""
    for base in (os.path.join(root, "src"), os.path.join(root, os.path.dirname(including))):
        path = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(path):
            return os.path.relpath(path, root)
    return None


def graph(root):
    """File to the files it includes."""
    edges = {}
    for f in sources(root):
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as fh:
            text = fh.read()
        targets = []
        for name in INCLUDE.findall(text):
            target = resolve(root, f, name)
            if target:
                targets.append(target)
        edges[f] = targets
    return edges


# Units made of more than one file pair. The scene graph's classes are friends of each other: an
# object keeps its components, a scene its root objects, the world its scenes and the objects to
# destroy at the safe point, and each reaches back up; they are built and changed as one.
GROUPS = {
    "src/engine/Object": "src/engine/(scene graph)",
    "src/engine/Component": "src/engine/(scene graph)",
    "src/engine/Scene": "src/engine/(scene graph)",
    "src/engine/World": "src/engine/(scene graph)",
}


def unit_of(path):
    stem = os.path.splitext(path)[0]
    return GROUPS.get(stem, stem)


def unit_graph(edges):
    """A header and its source file are one unit (Menu.h and Menu.cpp are "Menu"): a unit that
    uses another whose own file uses the first is a loop, even though no header includes itself."""
    units = {}
    for f, targets in edges.items():
        deps = units.setdefault(unit_of(f), set())
        deps.update(unit_of(t) for t in targets if unit_of(t) != unit_of(f))
    return {u: sorted(d) for u, d in units.items()}


def layer_of(path):
    parts = path.split(os.sep)
    if len(parts) >= 3 and parts[0] == "src" and parts[1] in ALLOWED:
        return parts[1]
    return None


def cycles(edges):
    """The strongly connected components of more than one file (or a file including itself)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        # Iterative Tarjan: the include graph can be deeper than Python's recursion limit.
        work = [(v, iter(edges.get(v, ())))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        while work:
            node, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on_stack.add(w)
                    work.append((w, iter(edges.get(w, ()))))
                    advanced = True
                    break
                if w in on_stack:
                    low[node] = min(low[node], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                comp = []
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    comp.append(w)
                    if w == node:
                        break
                if len(comp) > 1 or node in edges.get(node, ()):
                    found.append(sorted(comp))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return sorted(found)


def one_cycle(edges, comp):
    """A closed path through the component, for the message: a -> b -> ... -> a."""
    members = set(comp)
    start = comp[0]
    # Breadth-first from start back to start inside the component.
    prev, queue = {}, [start]
    while queue:
        v = queue.pop(0)
        for w in edges.get(v, ()):
            if w not in members:
                continue
            if w == start:
                path = [v]
                while path[-1] != start:
                    path.append(prev[path[-1]])
                return list(reversed(path)) + [start]
            if w not in prev:
                prev[w] = v
                queue.append(w)
    return comp


def layer_violations(edges):
    found = []
    for f, targets in sorted(edges.items()):
        mine = layer_of(f)
        if mine is None:
            continue
        for t in targets:
            theirs = layer_of(t)
            if theirs and theirs != mine and theirs not in ALLOWED[mine]:
                found.append((f, t, mine, theirs))
    return found


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    flags = {a for a in argv if a.startswith("--")}
    unknown = flags - {"--cycles", "--layers"}
    if unknown or len(args) > 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    want_cycles = "--cycles" in flags or not flags
    want_layers = "--layers" in flags or not flags
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    edges = graph(root)
    bad = False
    if want_cycles:
        units = unit_graph(edges)
        comps = cycles(units)
        for comp in comps:
            path = one_cycle(units, comp)
            print("include cycle: " + " -> ".join(path))
            rest = sorted(set(comp) - set(path))
            if rest:
                print("  which also takes in: " + ", ".join(rest))
        if comps:
            bad = True
        else:
            print(f"no include cycles among {len(units)} units ({len(edges)} files)")
    if want_layers:
        found = layer_violations(edges)
        for f, t, mine, theirs in found:
            print(f"{f}: includes {t}, but {mine} may not use {theirs}")
        if found:
            bad = True
        else:
            print("every include stays within its layer or below")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
