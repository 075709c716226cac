"""The progress record as the game stores it (docs/save-format.md), for every tool that reads or
writes one: the file "Quindle" in the save folder holds three lists of 32-bit little-endian
integers, each written as the marker byte 0, its count, then its elements: the item bar's 6
slots (an item id or -1), the 100 item states, the 200 flag states. Item and flag names are the
ones scenes write (`Item017`, `LogicFlag004`: 1-based), the stored ids 0-based.

Only the standard library is used.
"""

import re
import struct

NAME = "Quindle"
# The setting that marks the game as started, so that Continue enters it.
STARTED_SETTING = NAME + ".StartButton.IsAlreadyStarted"

SLOTS, ITEMS, FLAGS = 6, 100, 200
COUNTS = (SLOTS, ITEMS, FLAGS)
EMPTY_SLOT = -1
# Item states, and the flag state of a solved puzzle; a sort plate's flag holds an item id.
NOT_GOT, BELONGING, USED = 0, 1, 2
CLEAR = 1

_INT = struct.Struct("<i")
_HEAD = 1 + _INT.size  # the marker byte and the count
SIZE = sum(_HEAD + _INT.size * n for n in COUNTS)  # 1239


def id_of(name, prefix):
    """'Item017' -> 16. A ValueError for a name that is not `prefix` and three digits from 001."""
    m = re.fullmatch(re.escape(prefix) + r"(\d{3})", name.strip())
    if not m or int(m.group(1)) < 1:
        raise ValueError(f"'{name}' is not a {prefix}NNN name")
    return int(m.group(1)) - 1


def item_name(item_id):
    return f"Item{item_id + 1:03d}"


def flag_name(flag_id):
    return f"LogicFlag{flag_id + 1:03d}"


def encode(slots, items, flags):
    """The record's bytes from its three lists, which must have their standard lengths."""
    lists = (slots, items, flags)
    for values, count in zip(lists, COUNTS):
        if len(values) != count:
            raise ValueError(f"a list of {len(values)} entries, not {count}")
    return b"".join(b"\0" + _INT.pack(len(values)) + b"".join(_INT.pack(v) for v in values)
                    for values in lists)


def decode(data):
    """The three lists (slots, items, flags) of a whole record. A ValueError says what is wrong
    with bytes that are not one."""
    lists, at = [], 0
    for count in COUNTS:
        if len(data) < at + _HEAD or data[at] != 0:
            raise ValueError(f"no list at byte {at}")
        n = _INT.unpack_from(data, at + 1)[0]
        if n != count or len(data) < at + _HEAD + _INT.size * n:
            raise ValueError(f"a list of {n} entries at byte {at}, not {count}")
        lists.append([v for (v,) in _INT.iter_unpack(data[at + _HEAD:at + _HEAD + _INT.size * n])])
        at += _HEAD + _INT.size * n
    if at != len(data):
        raise ValueError(f"{len(data) - at} bytes after the last list")
    return tuple(lists)
