#!/usr/bin/env python3
"""Checks that each subsystem of src/ includes only what its layer may (docs/architecture.md).

    python3 tools/check_layers.py

Prints every include that crosses a layer the wrong way and exits with 1 if there is one. The
rules below are the table of docs/architecture.md; change both together. Only the standard
library is used.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

GAME_BASE = {"platform", "state"}
# What each subsystem's files may include from the others (its own folder always).
MAY_INCLUDE = {
    "platform": set(),
    "state": {"platform"},
    "navigation": GAME_BASE,
    "inventory": GAME_BASE | {"navigation"},
    "hints": GAME_BASE | {"navigation"},
    "title": GAME_BASE | {"navigation"},
    "rooms": GAME_BASE | {"navigation", "inventory"},
    "puzzles": GAME_BASE | {"navigation", "inventory", "rooms"},
    "stage": GAME_BASE | {"navigation", "inventory", "rooms", "puzzles", "hints"},
    "app": None,  # the executable puts everything together
}
# The few calls against the layers, each explained in docs/architecture.md.
EXCEPTIONS = {
    ("navigation/ScreenManager.cpp", "inventory/ItemManager.h"),
    ("navigation/ScreenManager.cpp", "hints/AdmobManager.h"),
    ("navigation/GameManager.cpp", "inventory/ItemManager.h"),
    ("navigation/ItemDialog.cpp", "inventory/ItemManager.h"),
    ("navigation/HomeButton.cpp", "hints/AdmobManager.h"),
}
# Libraries and system headers: only the engine's own folders may see them.
LIBRARY_HEADER = re.compile(r"(SDL|yaml-cpp|unicode|nlohmann)/|\.h$|^sys/")
MAY_SEE_LIBRARIES = ("platform", "app")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def problems():
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(SRC).as_posix()
        layer = rel.split("/", 1)[0]
        allowed = MAY_INCLUDE.get(layer, set())
        for kind, header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if kind == "<":
                if layer not in MAY_SEE_LIBRARIES and LIBRARY_HEADER.search(header):
                    yield f"{rel}: game code includes the library or system header <{header}>"
                continue
            target = header.split("/", 1)[0]
            if "/" not in header or target == layer or allowed is None:
                continue
            if target not in allowed and (rel, header) not in EXCEPTIONS:
                yield f"{rel}: {layer}/ may not include {header}"


def main():
    found = list(problems())
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
