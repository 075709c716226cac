#!/usr/bin/env python3
"""Writes a progress record into a save folder, to start the game at a chosen point of the stage.

For trying a view whose earlier steps belong to another area, and for plays that begin in the
middle of the stage:

    python3 tools/make_record.py DIR [--bar Item001,Item017] [--used Item002,Item003]
                                     [--clear LogicFlag017,LogicFlag018]

--bar puts the items into the item bar in that order (state Belonging), --used marks items as
used up, --clear marks flags as solved. The record is the 1239-byte file "Quindle" of
docs/save-format.md; the game is marked as started, so Continue enters it.

Only the standard library is used.
"""

import argparse
import re
import struct
from pathlib import Path

SLOTS, ITEMS, FLAGS = 6, 100, 200
BELONGING, USED, CLEAR = 1, 2, 1


def ids(text, prefix):
    """'Item001,Item017' -> [0, 16]; the names scenes use, 1-based in the name, 0-based stored."""
    out = []
    for name in filter(None, (text or "").split(",")):
        m = re.fullmatch(prefix + r"(\d{3})", name.strip())
        if not m or int(m.group(1)) < 1:
            raise SystemExit(f"make_record: '{name}' is not a {prefix}NNN name")
        out.append(int(m.group(1)) - 1)
    return out


def int_list(values):
    return b"\0" + struct.pack("<i", len(values)) + b"".join(struct.pack("<i", v) for v in values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir", type=Path)
    parser.add_argument("--bar", default="")
    parser.add_argument("--used", default="")
    parser.add_argument("--clear", default="")
    args = parser.parse_args()
    bar, used, clear = ids(args.bar, "Item"), ids(args.used, "Item"), ids(args.clear, "LogicFlag")
    if len(bar) > SLOTS:
        raise SystemExit(f"make_record: the bar has {SLOTS} slots, not {len(bar)}")
    slots = bar + [-1] * (SLOTS - len(bar))
    items = [0] * ITEMS
    for i in used:
        items[i] = USED
    for i in bar:
        items[i] = BELONGING
    flags = [0] * FLAGS
    for f in clear:
        flags[f] = CLEAR
    args.dir.mkdir(parents=True, exist_ok=True)
    (args.dir / "Quindle").write_bytes(int_list(slots) + int_list(items) + int_list(flags))
    (args.dir / "Quindle.StartButton.IsAlreadyStarted").write_text("bool true\n")
    print(f"wrote {args.dir / 'Quindle'}")


if __name__ == "__main__":
    main()
