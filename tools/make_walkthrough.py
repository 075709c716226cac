#!/usr/bin/env python3
"""Makes the plays that follow the recipes of the hint rows, so that the two never drift apart.

content/plays/recipes/NN.txt is the recipe of hint row NN: the driver commands that make the row's
test true, from the title screen (Continue) back to it. Each content/plays/recipes/NAME.in is a
play around them (walkthrough.in: the stage once; reset-and-again.in: the stage, a reset, the
stage again, in one run); each of its lines

    #| recipe NN
    #| recipe NN hint: TEXT

becomes the recipe, the second form with a hint bought right after the recipe's first command
(Continue) and its text checked to be TEXT. The result is content/plays/NAME.txt:

    python3 tools/make_walkthrough.py           # writes the plays
    python3 tools/make_walkthrough.py --check   # exits 1 when a play is not what it would write

Only the standard library is used.
"""

import argparse
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RECIPES = ROOT / "content" / "plays" / "recipes"
PLAYS = ROOT / "content" / "plays"
RECIPE_LINE = re.compile(r"#\|\s*recipe\s+(\d+)(?:\s+hint:\s*(.*\S))?\s*$")

HEADER = """\
# Made by tools/make_walkthrough.py from content/plays/recipes/ ({frame} and the recipes
# NN.txt): change those and run the tool again, never this file.
"""


def recipe_path(row):
    return RECIPES / f"{int(row):02d}.txt"


def recipe_commands(row):
    """The driver commands of a recipe, in order, without comments and expectations."""
    lines = recipe_path(row).read_text(encoding="utf-8").splitlines()
    return [line.strip() for line in lines if line.strip() and not line.strip().startswith("#")]


def hint_check(text):
    answer = json.dumps({"ok": True, "text": text}, ensure_ascii=False, separators=(",", ":"))
    return ["# The hint list gives this row here.", "wait 1.2", "tap HintButton",
            "tap HintYesButton", "wait 3.6", "text HintText", f"#= {answer}",
            "tap HintCloseButton"]


def expand(row, hint):
    lines = recipe_path(row).read_text(encoding="utf-8").rstrip("\n").splitlines()
    if hint is not None:
        first = next(i for i, line in enumerate(lines)
                     if line.strip() and not line.strip().startswith("#"))
        lines[first + 1:first + 1] = hint_check(hint)
    return lines


def build(frame):
    out = HEADER.format(frame=frame.name).splitlines()
    for line in frame.read_text(encoding="utf-8").splitlines():
        m = RECIPE_LINE.match(line.strip())
        if not m:
            out.append(line)
            continue
        out.append("")
        out += expand(m.group(1), m.group(2))
        out.append("")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="only check that the play is up to date")
    args = parser.parse_args()
    status = 0
    for frame in sorted(RECIPES.glob("*.in")):
        play = PLAYS / (frame.stem + ".txt")
        text = build(frame)
        if not args.check:
            play.write_text(text, encoding="utf-8")
            print(f"wrote {play.relative_to(ROOT)}")
        elif not play.exists() or play.read_text(encoding="utf-8") != text:
            print(f"make_walkthrough: {play.relative_to(ROOT)} is not made from the recipes; "
                  "run python3 tools/make_walkthrough.py", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
