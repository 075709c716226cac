"""Another area's picture script as a module, so that two areas draw a part they share with the
same code (the recipe book's cover takes the emblem box's vine and symbols, for one). Loading a
script draws nothing: each writes its pictures only when it is run itself.

Only the standard library is used.
"""

import importlib
import sys
from pathlib import Path

_HERE = str(Path(__file__).resolve().parent)


def area(name):
    """tools/pictures/<name>.py, loaded as a module."""
    if _HERE not in sys.path:
        sys.path.insert(0, _HERE)
    return importlib.import_module(name)
