#!/usr/bin/env python3
"""The format check must pass formatted files, name unformatted ones, and skip (exit 77) with a
message when it cannot check."""
import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "tools", "check_format.sh")

FORMATTED = """#include "engine/Object.h"

namespace engine {

class Probe : public Component {
public:
    void Ping() { ++m_pings; }
    int m_pings = 0;  // state
};

}  // namespace engine
"""
UNFORMATTED = FORMATTED.replace("    void Ping() { ++m_pings; }", "  void Ping()\n  {\n    ++m_pings;\n  }")


@unittest.skipUnless(shutil.which("clang-format"), "clang-format is not installed")
class CheckFormat(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        shutil.copy(os.path.join(ROOT, ".clang-format"), self.dir)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, text):
        path = os.path.join(self.dir, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def run_check(self, *args, env=None):
        out = subprocess.run([CHECK, *args], capture_output=True, text=True, env=env)
        return out.returncode, out.stdout + out.stderr

    def test_formatted_files_pass_and_others_are_named(self):
        good = self.write("Good.h", FORMATTED)
        bad = self.write("Bad.cpp", UNFORMATTED)
        code, out = self.run_check(good)
        self.assertEqual(code, 0, out)
        code, out = self.run_check(good, bad)
        self.assertEqual(code, 1, out)
        self.assertIn(f"{bad} is not formatted", out)
        self.assertNotIn(f"{good} is not formatted", out)
        self.assertIn("1 of 2 files are not formatted", out)

    def test_other_files_are_not_checked(self):
        code, out = self.run_check(self.write("notes.txt", UNFORMATTED))
        self.assertEqual(code, 0, out)

    def test_without_clang_format_it_skips_with_a_message(self):
        bin_dir = os.path.join(self.dir, "bin")
        os.mkdir(bin_dir)
        # Only what the script itself needs, without clang-format.
        for tool in ("bash", "dirname", "env"):
            found = shutil.which(tool)
            if found:
                os.symlink(found, os.path.join(bin_dir, tool))
        code, out = self.run_check(self.write("Bad.cpp", UNFORMATTED), env={"PATH": bin_dir})
        self.assertEqual(code, 77, out)
        self.assertIn("clang-format is not installed", out)


if __name__ == "__main__":
    unittest.main()
