"""The kept plays (content/plays/*.txt) as the game runs them: a play is one or more runs on one
save folder, each with its options (`#| quindle ...`), perhaps a progress record to start from
(`#| record ...`), and its commands; `#| restart` starts the next run. The format is in
docs/content.md. Only the standard library is used.
"""

import json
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


class Game:
    """One headless run of the game, driven command by command; its standard error goes to
    `stderr` (a file open for writing, or discarded)."""

    def __init__(self, binary, save_dir, options, stderr=subprocess.DEVNULL):
        self.proc = subprocess.Popen([str(binary), "--headless", "--save-dir", str(save_dir)]
                                     + list(options), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=stderr, text=True, cwd=ROOT)

    def send(self, command):
        """The answer, or None when the game has ended."""
        try:
            self.proc.stdin.write(command + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            return None
        line = self.proc.stdout.readline()
        return json.loads(line) if line else None

    def close(self):
        """Ends the run (killed when it does not end in 30 s); answers its exit code."""
        if self.proc.poll() is None:
            try:
                self.proc.stdin.close()
            except OSError:
                pass
            try:
                self.proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        return self.proc.returncode
