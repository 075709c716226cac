#!/usr/bin/env python3
"""Writes a progress record into a save folder, to start the game at a chosen point of the stage.

For trying a view whose earlier steps belong to another area, and for plays that begin in the
middle of the stage:

    python3 tools/make_record.py DIR [--bar Item001,Item017] [--used Item002,Item003]
                                     [--clear LogicFlag017,LogicFlag018]

--bar puts the items into the item bar in that order (state Belonging), `_` leaving a slot empty
(`--bar Item001,_,Item003`); --used marks items as used up; --clear marks flags as solved, or,
written `LogicFlag013=Item021`, stores an item's id in the flag, as the panel box's recesses keep
the panel lying in them. The record is the 1239-byte file "Quindle" of docs/save-format.md, as
tools/record.py lays it out; the game is marked as started, so Continue enters it.

Only the standard library is used.
"""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import record  # noqa: E402  (the record's layout)


def id_of(name, prefix):
    """The stored id of an item or flag name, which the record must have room for."""
    try:
        stored = record.id_of(name, prefix)
    except ValueError as e:
        raise SystemExit(f"make_record: {e}")
    count = record.ITEMS if prefix == "Item" else record.FLAGS
    if stored >= count:
        raise SystemExit(f"make_record: the record keeps {count} {prefix} states, not '{name}'")
    return stored


def ids(text, prefix):
    """'Item001,Item017' -> [0, 16]."""
    return [id_of(name, prefix) for name in filter(None, (text or "").split(","))]


def bar_slots(text):
    """'Item001,_,Item003' -> [0, -1, 2]: `_` is an empty slot."""
    return [record.EMPTY_SLOT if name.strip() == "_" else id_of(name, "Item")
            for name in filter(None, (text or "").split(","))]


def flag_values(text):
    """'LogicFlag001,LogicFlag013=Item021' -> {0: CLEAR, 12: 20}."""
    values = {}
    for entry in filter(None, (text or "").split(",")):
        name, _, item = entry.partition("=")
        values[id_of(name, "LogicFlag")] = id_of(item, "Item") if item else record.CLEAR
    return values


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir", type=Path)
    parser.add_argument("--bar", default="")
    parser.add_argument("--used", default="")
    parser.add_argument("--clear", default="")
    args = parser.parse_args()
    bar, used, clear = bar_slots(args.bar), ids(args.used, "Item"), flag_values(args.clear)
    if len(bar) > record.SLOTS:
        raise SystemExit(f"make_record: the bar has {record.SLOTS} slots, not {len(bar)}")
    slots = bar + [record.EMPTY_SLOT] * (record.SLOTS - len(bar))
    items = [record.NOT_GOT] * record.ITEMS
    for i in used:
        items[i] = record.USED
    for i in bar:
        if i >= 0:
            items[i] = record.BELONGING
    flags = [0] * record.FLAGS
    for f, value in clear.items():
        flags[f] = value
    args.dir.mkdir(parents=True, exist_ok=True)
    (args.dir / record.NAME).write_bytes(record.encode(slots, items, flags))
    (args.dir / record.STARTED_SETTING).write_text("bool true\n")
    print(f"wrote {args.dir / record.NAME}")


if __name__ == "__main__":
    main()
