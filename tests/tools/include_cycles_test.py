#!/usr/bin/env python3
"""The folder-cycle check on small source trees written for each case."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "include_cycles.py"


def run(files, *folders):
    """Writes `files` ({path under src: text}) and runs the check on src and `folders`."""
    with tempfile.TemporaryDirectory() as top:
        source = Path(top) / "src"
        source.mkdir()
        for name, text in files.items():
            path = source / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(CHECK), str(source), *folders], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class IncludeCyclesTest(unittest.TestCase):
    def test_trees_without_a_cycle_pass(self):
        cases = {
            "includes one way": {
                "a/A.cpp": '#include "b/B.h"\n',
                "b/B.h": '#include "c/C.h"\n',
                "c/C.h": "",
            },
            "includes inside one folder": {
                "a/A.cpp": '#include "a/A.h"\n#include "Near.h"\n',
                "a/A.h": '#include "a/deep/D.h"\n',
                "a/Near.h": "",
                "a/deep/D.h": '#include "a/A.h"\n',
            },
            "a library's header or a missing file is no edge": {
                "a/A.cpp": '#include "b/B.h"\n#include "SDL.h"\n#include "a/Gone.h"\n',
                "b/B.h": '#include <a/A.h>\n#include "httplib.h"\n',
                "a/A.h": "",
            },
            "a commented include is no edge": {
                "a/A.cpp": '#include "b/B.h"\n',
                "b/B.h": '// #include "a/A.h"\n',
                "a/A.h": "",
            },
        }
        for case, files in cases.items():
            with self.subTest(case):
                code, output = run(files)
                self.assertEqual(code, 0, output)
                self.assertIn("no include cycle between folders of src", output)

    def test_a_back_include_fails_with_every_include_of_the_cycle(self):
        code, output = run({
            "board/Board.cpp": '#include "views/View.h"\n',
            "views/View.h": '#include "host/Call.h"\n',
            "host/Call.cpp": '#include <string>\n\n#include "board/Board.h"\n',
            "host/Call.h": "",
            "board/Board.h": "",
        })
        self.assertEqual(code, 1, output)
        self.assertIn("include cycle between folders of src: board, host, views (board -> views -> host -> board)",
                      output)
        self.assertIn('  host -> board: src/host/Call.cpp:3 #include "board/Board.h"', output)
        self.assertIn('  board -> views: src/board/Board.cpp:1 #include "views/View.h"', output)
        self.assertIn('  views -> host: src/views/View.h:1 #include "host/Call.h"', output)

    def test_the_back_include_comes_first_and_a_busy_edge_is_cut_short(self):
        files = {f"board/Part{i}.cpp": '#include "host/T.h"\n' for i in range(5)}
        files |= {"host/T.h": "", "host/T.cpp": '#include "board/Star.h"\n', "board/Star.h": ""}
        code, output = run(files)
        self.assertEqual(code, 1, output)
        self.assertEqual(output.splitlines(), [
            "include cycle between folders of src: board, host (board -> host -> board)",
            '  host -> board: src/host/T.cpp:1 #include "board/Star.h"',
            '  board -> host: src/board/Part0.cpp:1 #include "host/T.h"',
            '  board -> host: src/board/Part1.cpp:1 #include "host/T.h"',
            '  board -> host: src/board/Part2.cpp:1 #include "host/T.h"',
            "  board -> host: and 2 more includes",
        ])

    def test_cycles_inside_a_folder_are_found_only_when_it_is_checked(self):
        files = {
            "engine/render/Widths.cpp": '#include "engine/ui/Text.h"\n',
            "engine/ui/Text.h": '#include "engine/render/DrawList.h"\n',
            "engine/render/DrawList.h": "",
        }
        code, output = run(files)
        self.assertEqual(code, 0, output)
        code, output = run(files, "engine")
        self.assertEqual(code, 1, output)
        self.assertIn("include cycle between folders of src/engine: render, ui", output)
        self.assertIn('  render -> ui: src/engine/render/Widths.cpp:1 #include "engine/ui/Text.h"', output)

    def test_includes_are_found_beside_the_file_and_in_spaced_forms(self):
        code, output = run({
            "a/A.cpp": '#include "../b/B.h"\n',
            "b/B.h": '  #  include   "a/A.h"\n',
            "a/A.h": "",
        })
        self.assertEqual(code, 1, output)
        self.assertIn('a -> b: src/a/A.cpp:1 #include "../b/B.h"', output)

    def test_files_right_in_a_checked_folder_count_as_that_folder(self):
        code, output = run({
            "engine/Services.h": '#include "engine/core/Clock.h"\n',
            "engine/core/Clock.h": '#include "engine/Services.h"\n',
        }, "engine")
        self.assertEqual(code, 1, output)
        self.assertIn("include cycle between folders of src/engine: ., core", output)

    def test_a_missing_folder_or_an_empty_tree_is_an_error(self):
        code, output = run({"a/A.cpp": ""}, "engine")
        self.assertEqual(code, 2, output)
        self.assertIn("no folder", output)
        code, output = run({"README.md": "no sources"})
        self.assertEqual(code, 2, output)
        self.assertIn("no source files", output)


if __name__ == "__main__":
    unittest.main()
