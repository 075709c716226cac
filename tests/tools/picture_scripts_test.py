#!/usr/bin/env python3
"""The area picture scripts' command line (tools/pictures/NN.py [--out DIR] [PICTURE...]), run on
a copy of the scripts and of content/pictures in a temporary folder, so that a script that writes
where it should not shows it without touching the worktree."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPTS = ["01", "02", "03_01", "03_02", "03_03", "03_04", "04", "05"]


def files(folder):
    """Every file below folder with its bytes, by its path from folder."""
    return {p.relative_to(folder): p.read_bytes() for p in folder.rglob("*") if p.is_file()}


class PictureScripts(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.root = Path(self.temp.name)
        shutil.copytree(ROOT / "tools" / "pictures", self.root / "tools" / "pictures",
                        ignore=shutil.ignore_patterns("__pycache__"))
        shutil.copytree(ROOT / "content" / "pictures", self.root / "content" / "pictures")
        self.pictures = self.root / "content" / "pictures"

    def tearDown(self):
        self.temp.cleanup()

    def run_script(self, script, *args):
        file = self.root / "tools" / "pictures" / f"{script}.py"
        return subprocess.run([sys.executable, "-B", str(file), *args], capture_output=True,
                              text=True, cwd=self.root)

    def area(self, script):
        return self.pictures / "stage" / script

    def test_help_and_bad_arguments_write_nothing(self):
        before = files(self.root)
        for script in SCRIPTS:
            misspelt = sorted(p.stem for p in self.area(script).glob("*.svg"))[0] + "x"
            cases = [(["--help"], 0, "--out DIR"), (["--bogus"], 2, "unrecognized arguments"),
                     (["no_such_picture"], 2, "no picture 'no_such_picture'"),
                     ([misspelt], 2, f"no picture '{misspelt}' (did you mean")]
            for args, code, said in cases:
                with self.subTest(script=script, args=args):
                    # A refused run that names a folder writes neither there nor in its own.
                    run = self.run_script(script, *args, *(["--out", "elsewhere"] if code else []))
                    self.assertEqual(run.returncode, code, run.stderr)
                    self.assertIn(said, run.stdout + run.stderr)
                    self.assertEqual(files(self.root), before)

    def test_named_pictures_are_written_alone_and_as_in_the_whole_set(self):
        for script in SCRIPTS:
            with self.subTest(script=script):
                whole, some = self.root / "whole" / script, self.root / "some" / script
                run = self.run_script(script, "--out", str(whole))
                self.assertEqual(run.returncode, 0, run.stderr)
                names = sorted(p.stem for p in whole.glob("*.svg"))
                self.assertEqual(run.stdout, f"wrote {len(names)} pictures to whole/{script}\n")
                # the last and the first, the first twice: written once each
                run = self.run_script(script, "--out", str(some), names[-1], names[0], names[0])
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(run.stdout, f"wrote 2 pictures to some/{script}\n")
                self.assertEqual(files(some), {Path(f"{n}.svg"): (whole / f"{n}.svg").read_bytes()
                                               for n in (names[0], names[-1])})

    def test_a_failing_drawing_writes_nothing(self):
        # Item007 is drawn only in one of the garden's last views.
        shutil.rmtree(self.area("02"))
        (self.pictures / "items" / "Item007.svg").unlink()
        run = self.run_script("02")
        self.assertNotEqual(run.returncode, 0)
        self.assertFalse(self.area("02").exists())

    def test_only_a_whole_run_into_the_kitchen_folder_removes_what_is_no_longer_drawn(self):
        kitchen = self.area("03_03")
        elsewhere = self.root / "elsewhere"
        elsewhere.mkdir()
        for folder in (kitchen, elsewhere):
            (folder / "old.svg").write_text("<svg/>")
        for args in (["--out", str(elsewhere)], ["jar_open"]):
            with self.subTest(args=args):
                self.assertEqual(self.run_script("03_03", *args).returncode, 0)
                self.assertTrue((kitchen / "old.svg").exists())
                self.assertTrue((elsewhere / "old.svg").exists())
        run = self.run_script("03_03")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertFalse((kitchen / "old.svg").exists())
        self.assertIn("removed old.svg", run.stdout)


if __name__ == "__main__":
    unittest.main()
