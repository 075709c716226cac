"""Another area's picture script as a module, so that two areas draw a part they share with the
same code (the recipe book's cover takes the emblem box's vine and symbols, for one). Loading a
script draws nothing: each writes its pictures only when it is run itself.

Only the standard library is used.
"""

import importlib.util
from pathlib import Path


def area(name):
    """tools/pictures/<name>.py, loaded as a module."""
    spec = importlib.util.spec_from_file_location(f"pictures_{name}",
                                                  Path(__file__).with_name(f"{name}.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module
