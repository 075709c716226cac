#!/usr/bin/env python3
"""Writes a progress record into a save folder, to start the game at a chosen point of the stage.

For trying a view whose earlier steps belong to another area, and for plays that begin in the
middle of the stage:

    python3 tools/make_record.py DIR [--bar Item001,Item017] [--used Item002,Item003]
                                     [--clear LogicFlag017,LogicFlag018]

--bar puts the items into the item bar in that order (state Belonging), `_` leaving a slot empty
(`--bar Item001,_,Item003`); --used marks items as used up; --clear marks flags as solved, or,
written `LogicFlag013=Item021`, stores an item's id in the flag, as the panel box's recesses keep
the panel lying in them. The record is the 1239-byte file "Quindle" of docs/save-format.md; the
game is marked as started, so Continue enters it.

Only the standard library is used.
"""

import argparse
import re
import struct
from pathlib import Path

SLOTS, ITEMS, FLAGS = 6, 100, 200
BELONGING, USED, CLEAR = 1, 2, 1


def id_of(name, prefix):
    """'Item017' -> 16: the names scenes use are 1-based, the stored ids 0-based."""
    m = re.fullmatch(prefix + r"(\d{3})", name.strip())
    if not m or int(m.group(1)) < 1:
        raise SystemExit(f"make_record: '{name}' is not a {prefix}NNN name")
    return int(m.group(1)) - 1


def ids(text, prefix):
    """'Item001,Item017' -> [0, 16]."""
    return [id_of(name, prefix) for name in filter(None, (text or "").split(","))]


def bar_slots(text):
    """'Item001,_,Item003' -> [0, -1, 2]: `_` is an empty slot."""
    return [-1 if name.strip() == "_" else id_of(name, "Item")
            for name in filter(None, (text or "").split(","))]


def flag_values(text):
    """'LogicFlag001,LogicFlag013=Item021' -> {0: CLEAR, 12: 20}."""
    values = {}
    for entry in filter(None, (text or "").split(",")):
        name, _, item = entry.partition("=")
        values[id_of(name, "LogicFlag")] = id_of(item, "Item") if item else CLEAR
    return values


def int_list(values):
    return b"\0" + struct.pack("<i", len(values)) + b"".join(struct.pack("<i", v) for v in values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir", type=Path)
    parser.add_argument("--bar", default="")
    parser.add_argument("--used", default="")
    parser.add_argument("--clear", default="")
    args = parser.parse_args()
    bar, used, clear = bar_slots(args.bar), ids(args.used, "Item"), flag_values(args.clear)
    if len(bar) > SLOTS:
        raise SystemExit(f"make_record: the bar has {SLOTS} slots, not {len(bar)}")
    slots = bar + [-1] * (SLOTS - len(bar))
    items = [0] * ITEMS
    for i in used:
        items[i] = USED
    for i in bar:
        if i >= 0:
            items[i] = BELONGING
    flags = [0] * FLAGS
    for f, value in clear.items():
        flags[f] = value
    args.dir.mkdir(parents=True, exist_ok=True)
    (args.dir / "Quindle").write_bytes(int_list(slots) + int_list(items) + int_list(flags))
    (args.dir / "Quindle.StartButton.IsAlreadyStarted").write_text("bool true\n")
    print(f"wrote {args.dir / 'Quindle'}")


if __name__ == "__main__":
    main()
