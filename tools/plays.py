"""The kept plays (content/plays/*.txt) as the game runs them: a play is one or more runs on one
save folder, each with its options (`#| quindle ...`), perhaps a progress record to start from
(`#| record ...`), and its commands; `#| restart` starts the next run. The format is in
docs/content.md. Only the standard library is used.
"""

import shlex
import subprocess
import sys
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAYS = ROOT / "content" / "plays"


@dataclass
class Run:
    options: list = field(default_factory=list)
    record: list = None  # make_record.py's arguments, or None
    commands: list = field(default_factory=list)


def runs_of(play):
    """Splits a play into its runs; a run after a restart keeps the options before it."""
    runs = [Run()]
    for raw in Path(play).read_text(encoding="utf-8").splitlines():
        line = raw.strip()
        if line.startswith("#| quindle"):
            runs[-1].options = shlex.split(line[len("#| quindle"):])
        elif line.startswith("#| record"):
            runs[-1].record = shlex.split(line[len("#| record"):])
        elif line == "#| restart":
            runs.append(Run(options=list(runs[-1].options)))
        elif line and not line.startswith("#"):
            runs[-1].commands.append(line)
    return runs


def write_record(save_dir, arguments):
    """Writes the run's progress record into the save folder, as the tests do."""
    subprocess.run([sys.executable, str(ROOT / "tools" / "make_record.py"), str(save_dir)]
                   + list(arguments), check=True, stdout=subprocess.DEVNULL)
