"""The include checker on small trees: each rule it enforces, shown failing."""

import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout, redirect_stderr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "layers"))

import check_layers  # noqa: E402


class Tree:
    """A throw-away repository: path -> text."""

    def __init__(self, files):
        self._dir = tempfile.TemporaryDirectory()
        self.root = self._dir.name
        for rel, text in files.items():
            full = os.path.join(self.root, rel)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as handle:
                handle.write(text)

    def close(self):
        self._dir.cleanup()


def inc(*targets):
    return "".join(f'#include "{t}"\n' for t in targets) + "int x;\n"


# A clean little project: every arrow points down, links match includes.
CLEAN = {
    "platform/core/Log.h": "#pragma once\n",
    "platform/json/Json.h": inc("platform/core/Log.h"),
    "foundation/numbers/Money.h": inc("platform/core/Log.h", "platform/json/Json.h"),
    "foundation/items/Item.h": inc("foundation/numbers/Money.h", "detail/Near.h"),
    "foundation/items/detail/Near.h": "#pragma once\n",
    "economy/board/Board.cpp": inc("foundation/items/Item.h", "<vector>"),
    "tests/support/core/Fake.h": inc("platform/core/Log.h"),
    "tests/economy/board/BoardTest.cpp": inc("economy/board/Board.cpp", "tests/support/core/Fake.h"),
    "bench/board.cpp": inc("economy/board/Board.cpp", "bench/support/Timing.h"),
    "bench/support/Timing.h": "#pragma once\n",
}

LIBRARIES = [
    {"name": "platform_core", "dir": "platform/core", "deps": ["Threads::Threads"]},
    {"name": "platform_json", "dir": "platform/json", "deps": ["tindrel_platform_core"]},
    {"name": "foundation", "dir": "foundation", "deps": ["tindrel_platform_core", "tindrel_platform_json"]},
    {"name": "economy", "dir": "economy", "deps": ["tindrel_foundation"]},
]


class CheckLayersTest(unittest.TestCase):
    def faults(self, changes, libraries=LIBRARIES):
        files = dict(CLEAN)
        files.update(changes)
        tree = Tree(files)
        try:
            return check_layers.check(tree.root, libraries)
        finally:
            tree.close()

    def test_clean_tree_passes(self):
        self.assertEqual(self.faults({}), [])

    def test_each_rule_names_the_file_and_line(self):
        cases = [
            ("upward include between subsystems",
             {"foundation/items/Item.h": inc("foundation/numbers/Money.h", "economy/board/Board.cpp")},
             "foundation/items/Item.h:2: includes economy/board/Board.cpp, but economy stands above foundation"),
            ("platform including the game",
             {"platform/json/Json.h": inc("platform/core/Log.h", "foundation/numbers/Money.h")},
             "platform/json/Json.h:2: includes foundation/numbers/Money.h, but foundation stands above platform/json"),
            ("core including another platform layer",
             {"platform/core/Log.h": inc("platform/json/Json.h")},
             "platform/core/Log.h:1: includes platform/json/Json.h, but platform/json stands above platform/core"),
            ("peers of one rank",
             {"platform/prefs/Prefs.h": inc("platform/json/Json.h")},
             "platform/prefs/Prefs.h:1: includes platform/json/Json.h, but platform/json and platform/prefs are peers"),
            ("a test above its library's layer",
             {"tests/foundation/items/ItemTest.cpp": inc("economy/board/Board.cpp")},
             "tests/foundation/items/ItemTest.cpp:1: includes economy/board/Board.cpp, "
             "but economy stands above tests/foundation"),
            ("test support above its layer",
             {"tests/support/core/Fake.h": inc("foundation/numbers/Money.h")},
             "tests/support/core/Fake.h:1: includes foundation/numbers/Money.h, "
             "but foundation stands above tests/support/core"),
            ("code including a benchmark",
             {"economy/board/Board.cpp": inc("foundation/items/Item.h", "bench/board.cpp")},
             "economy/board/Board.cpp:2: includes bench/board.cpp from bench/, which nothing may include"),
            ("another top folder including a benchmark's support",
             {"fuzz/fuzz_board.cpp": inc("bench/support/Timing.h")},
             "fuzz/fuzz_board.cpp:1: includes bench/support/Timing.h from bench/, which nothing may include"),
            ("topic folders in a circle",
             {"foundation/numbers/Money.h": inc("platform/core/Log.h", "platform/json/Json.h",
                                                "foundation/items/Item.h")},
             "foundation/items/Item.h:1: topic folders of foundation include each other in a circle: "
             "items -> numbers -> items"),
            ("a support folder with no layer",
             {"tests/support/unknown/Thing.h": "#pragma once\n"},
             "tests/support/unknown/Thing.h:1: test support folder 'unknown' has no layer in the table"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                self.assertIn(expected, self.faults(changes))

    def test_links_must_match_includes(self):
        missing = [dict(lib) for lib in LIBRARIES]
        missing[2]["deps"] = ["tindrel_platform_core"]
        self.assertIn("CMakeLists.txt:1: tindrel_foundation includes platform/json but does not link "
                      "tindrel_platform_json", self.faults({}, missing))

        extra = [dict(lib) for lib in LIBRARIES]
        extra[3]["deps"] = ["tindrel_foundation", "tindrel_platform_json"]
        self.assertIn("CMakeLists.txt:1: tindrel_economy links tindrel_platform_json but includes nothing of "
                      "platform/json", self.faults({}, extra))

    def test_command_line_exit_status(self):
        for changes, status in [({}, 0), ({"platform/core/Log.h": inc("economy/board/Board.cpp")}, 1)]:
            files = dict(CLEAN)
            files.update(changes)
            tree = Tree(files)
            try:
                table = os.path.join(tree.root, "libraries.json")
                with open(table, "w", encoding="utf-8") as handle:
                    json.dump(LIBRARIES, handle)
                out, err = io.StringIO(), io.StringIO()
                with redirect_stdout(out), redirect_stderr(err):
                    result = check_layers.main(["--root", tree.root, "--libraries", table])
                self.assertEqual(result, status, out.getvalue())
            finally:
                tree.close()


if __name__ == "__main__":
    unittest.main()
