"""The plain-screen generator over tables of the tests' own."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "screengen", "screengen.py")


class ScreengenTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.root, "tools", "screengen"))
        os.makedirs(os.path.join(self.root, "content", "screens"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def run_script(self, table, *arguments):
        with open(os.path.join(self.root, "tools", "screengen", "plain-screens.json"), "w", encoding="utf-8") as file:
            file.write(table if isinstance(table, str) else json.dumps(table))
        return subprocess.run([sys.executable, SCRIPT, "--root", self.root, *arguments], capture_output=True, text=True)

    def screen(self, name):
        with open(os.path.join(self.root, "content", "screens", f"{name}.json"), encoding="utf-8") as file:
            return json.load(file)

    def test_members_stack_under_the_header_in_table_order(self):
        table = {"Notice": {"kind": "full", "title": "Ui.Notice.Title", "close": True, "members": [
            {"name": "Message", "kind": "text", "height": 100},
            {"name": "Ok", "kind": "button", "key": "Ui.Notice.Ok"}]}}
        self.assertEqual(self.run_script(table).returncode, 0)
        panel = self.screen("Notice")["root"]["children"][0]
        names = [child["name"] for child in panel["children"]]
        self.assertEqual(names, ["Header", "Close", "Message", "Ok"])
        message, ok = panel["children"][2], panel["children"][3]
        self.assertEqual(message["rect"]["anchoredPosition"], [0, -124])
        self.assertEqual(ok["rect"]["anchoredPosition"], [0, -(124 + 100 + 20)])
        self.assertEqual(panel["rect"]["sizeDelta"][1], 124 + 100 + 20 + 96 + 24)
        self.assertEqual(ok["children"][0]["widgets"][0]["localizationKey"], "Ui.Notice.Ok")

    def test_an_animator_goes_on_the_root_as_the_table_gives_it(self):
        animator = {"states": [{"name": "Shown", "clip": "Show"}], "clips": [{"name": "Show", "length": 0.5}]}
        table = {"Notice": {"title": "Ui.Notice.Title", "animator": animator}, "Plain": {"title": "Ui.Plain.Title"}}
        self.assertEqual(self.run_script(table).returncode, 0)
        self.assertEqual(self.screen("Notice")["root"]["animator"], animator)
        self.assertNotIn("animator", self.screen("Plain")["root"])

    def test_check_names_a_stale_or_missing_screen_and_passes_a_current_one(self):
        table = {"Notice": {"title": "Ui.Notice.Title"}}
        missing = self.run_script(table, "--check")
        self.assertEqual(missing.returncode, 1)
        self.assertIn("Notice.json", missing.stderr)
        self.assertEqual(self.run_script(table).returncode, 0)
        self.assertEqual(self.run_script(table, "--check").returncode, 0)
        with open(os.path.join(self.root, "content", "screens", "Notice.json"), "a", encoding="utf-8") as file:
            file.write(" ")
        self.assertEqual(self.run_script(table, "--check").returncode, 1)

    def test_a_bad_table_fails_naming_the_fault_and_writes_nothing(self):
        cases = [
            ({"Notice": {"members": []}}, "title"),
            ({"Notice": {"title": "T", "members": [{"name": "Ok", "kind": "slider"}]}}, "kind"),
            ({"Notice": {"title": "T", "members": [{"name": "Ok", "kind": "text"}, {"name": "Ok", "kind": "text"}]}},
             "two members"),
            ({"Notice": {"title": "T", "colour": "red"}}, "unknown keys"),
            ({"Notice": {"title": "T", "animator": []}}, "animator"),
            ("[" * 100000 + "]" * 100000, "recursion"),
        ]
        for table, said in cases:
            with self.subTest(said=said):
                result = self.run_script(table)
                self.assertEqual(result.returncode, 2)
                self.assertIn(said, result.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.root, "content", "screens", "Notice.json")))


if __name__ == "__main__":
    unittest.main()
