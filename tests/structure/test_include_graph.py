#!/usr/bin/env python3
"""The include checker must name every include cycle and every include that reaches up a layer,
and must pass a sound tree."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECKER = os.path.join(ROOT, "tools", "include_graph.py")


def run(files, *flags):
    """Writes the files (path -> list of included names) into a fresh tree and checks it."""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write("".join(f'#include "{name}"\n' for name in includes) + "#include <vector>\n")
        out = subprocess.run([sys.executable, CHECKER, *flags, root], capture_output=True, text=True)
        return out.returncode, out.stdout + out.stderr


# engine <- state <- script <- shell <- game <- app, net beside shell; a unit pair per class.
SOUND = {
    "src/engine/Object.h": [],
    "src/engine/Image.h": ["engine/Object.h"],
    "src/engine/Image.cpp": ["engine/Image.h", "engine/Object.h"],
    "src/state/GlobalData.h": ["engine/Object.h"],
    "src/script/QueScript.h": ["state/GlobalData.h"],
    "src/shell/ParentScene.h": ["script/QueScript.h", "engine/Image.h"],
    "src/net/QueHttp.h": ["state/GlobalData.h"],
    "src/game/GameMainScene.h": ["shell/ParentScene.h"],
    "src/game/GameMainScene.cpp": ["game/GameMainScene.h", "game/QuizViews.h"],
    "src/game/QuizViews.h": ["engine/Object.h"],
    "src/game/QuizData.cpp": ["game/QuizViews.h", "game/GameMainScene.h"],
    "src/app/main.cpp": ["game/GameMainScene.h", "net/QueHttp.h"],
    "tests/game/Test.cpp": ["app/Nothing.h", "game/GameMainScene.h", "engine/Object.h"],
}


class IncludeGraph(unittest.TestCase):
    def test_sound_tree_passes(self):
        code, out = run(SOUND)
        self.assertEqual(code, 0, out)

    def test_includes_up_a_layer_are_named(self):
        cases = [
            ("src/engine/Text.cpp", "game/GameMainScene.h", "engine may not use game"),
            ("src/state/SaveData.cpp", "script/QueScript.h", "state may not use script"),
            ("src/script/QueText.h", "shell/ParentScene.h", "script may not use shell"),
            ("src/net/Banner.cpp", "shell/ParentScene.h", "net may not use shell"),
            ("src/shell/Title.cpp", "net/QueHttp.h", "shell may not use net"),
            ("src/game/Memo.cpp", "net/QueHttp.h", "game may not use net"),
        ]
        for path, include, why in cases:
            with self.subTest(path=path):
                tree = dict(SOUND, **{path: [include]})
                code, out = run(tree, "--layers")
                self.assertEqual(code, 1, out)
                self.assertIn(f"{path}: includes src/{include}, but {why}", out)

    def test_cycles_between_units_are_named(self):
        cases = {
            # Each source file includes the other's header: no header includes itself, yet the two
            # classes cannot be built or tested apart.
            "two units": {"src/game/Memo.h": [], "src/game/Memo.cpp": ["game/Memo.h", "game/MemoEvent.h"],
                          "src/game/MemoEvent.h": [],
                          "src/game/MemoEvent.cpp": ["game/MemoEvent.h", "game/Memo.h"]},
            "three units through headers": {"src/script/A.h": ["script/B.h"], "src/script/B.h": ["script/C.h"],
                                            "src/script/C.h": [],
                                            "src/script/C.cpp": ["script/A.h"]},
        }
        for name, files in cases.items():
            with self.subTest(name):
                code, out = run(dict(SOUND, **files), "--cycles")
                self.assertEqual(code, 1, out)
                self.assertIn("include cycle: ", out)
                for path in files:
                    self.assertIn(os.path.splitext(path)[0], out)

    def test_a_header_and_its_source_are_no_cycle(self):
        code, out = run({"src/engine/A.h": [], "src/engine/A.cpp": ["engine/A.h"]}, "--cycles")
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
