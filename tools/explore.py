#!/usr/bin/env python3
"""Plays the stage at random and proves that every state it reaches can still be finished.

Runs headless games side by side, one per core, each from a fresh install or from a progress record
reached before. A game takes the actions a player can take: a tap on anything tappable or anywhere
on the screen, the back key, a wait of any length (also in the middle of an animation), the home
button, Start and Yes to the reset question (a reset within the run), a restart of the game. After every action it checks that the log holds no error, that the progress record is whole
and agrees with the item bar, and that, when no dialog, animation or ad runs, the UI layer is shown
with the arrows the room offers. After a random number of actions the game stops and finishes the stage from where
it stands: it reads the hint row the progress record is at, follows that row's recipe
(content/plays/recipes/NN.txt) from the title screen, and so on row after row up to the clear
dialog. A recipe that cannot make its row true is a soft-lock.

Every finding is written with the shortest list of actions found that still shows it (shrunk by
dropping actions) as a driver script in the format of content/plays, into the output folder:

    python3 tools/explore.py [--seconds N] [--seed S] [--jobs J] [--actions A] [--binary PATH]
                             [--out DIR]

It exits 1 when it found anything. `--finish SAVE_DIR` only finishes the stage from what a save
folder holds (as a killed game left it), with the same checks, and says what it met. Besides the
standard library it needs PyYAML (python3-yaml).
"""

import argparse
import hashlib
import json
import math
import multiprocessing
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import plays  # noqa: E402  (the headless game driven command by command)
import record as layout  # noqa: E402  (the progress record's layout)
import yaml  # noqa: E402  (PyYAML, Debian's python3-yaml)

UI = "/Canvas/GameScreen/UI/"
ARROWS = ("ArrowLeft", "ArrowRight", "ArrowDown")
# The `Room` component's neighbour fields and the arrows that lead there.
NEIGHBOURS = (("leftRoom", "ArrowLeft"), ("rightRoom", "ArrowRight"), ("downRoom", "ArrowDown"))
HOME = UI + "HomeButton"
HINT = UI + "HintButton"
# Longer than any animation that hides the UI layer (the swim to the island, 7.2 s).
UI_HIDDEN_FOR_GOOD = 12.0
SHRINK_SECONDS = 150
# The Android platform, whose back key the random games press.
RUN_OPTIONS = (
    (0.75, ["--platform", "android", "--ads", "fill", "--network", "on"]),
    (0.1, ["--platform", "android", "--ads", "nofill", "--network", "on"]),
    (0.05, ["--platform", "android", "--ads", "fail", "--network", "on"]),
    (0.1, ["--platform", "android", "--ads", "fill", "--network", "off"]),
)


class Finding(Exception):
    """Something no player should meet. `key` tells findings apart, `message` says what it is."""

    def __init__(self, key, message):
        super().__init__(message)
        self.key = key
        self.message = message

    def __reduce__(self):
        # A worker hands its findings back pickled; the default would call Finding(message).
        return Finding, (self.key, self.message)


# ---------------------------------------------------------------------------------------------
# What the explorer knows of the stage: the hint rows, their recipes, the rooms' arrows.

class Stage:
    def __init__(self, binary):
        self.rows = self.read_rows(binary)
        self.recipes = {n: self.read_recipe(n) for n in range(1, len(self.rows) + 1)}
        self.arrows = self.read_arrows()

    @staticmethod
    def read_rows(binary):
        """The hint list's tests in order, as the game prints them (`quindle --hint-rows`): each
        a (test, id) pair, the last row (no test) None."""
        try:
            printed = subprocess.run([str(binary), "--hint-rows"], check=True, text=True,
                                     capture_output=True).stdout
            rows = [json.loads(line) for line in printed.splitlines() if line.strip()]
        except (OSError, subprocess.CalledProcessError, json.JSONDecodeError) as e:
            raise SystemExit(f"explore: cannot read the hint rows from {binary} --hint-rows: {e}")
        tests = [(row["test"], row["id"]) if row.get("test") else None for row in rows]
        if not tests or tests[-1] is not None or None in tests[:-1]:
            raise SystemExit(f"explore: {binary} --hint-rows printed no walkthrough ending in its "
                             f"final row")
        return tests

    @staticmethod
    def read_recipe(n):
        path = ROOT / "content" / "plays" / "recipes" / f"{n:02d}.txt"
        lines = [line.strip() for line in path.read_text(encoding="utf-8").splitlines()]
        return [line for line in lines if line and not line.startswith("#")]

    @staticmethod
    def read_arrows():
        """Each room's arrows, from its `Room` component in the stage's scene files: an arrow for
        each neighbour the component names."""
        arrows = {}

        def visit(nodes):
            for node in nodes or []:
                if not isinstance(node, dict):
                    continue
                name = node.get("name")
                if isinstance(name, str) and re.fullmatch(r"Room\d\w*", name):
                    arrows[name] = {arrow for component in node.get("components") or []
                                    if isinstance(component, dict)
                                    and component.get("type") == "Room"
                                    for side, arrow in NEIGHBOURS
                                    if component.get(side)}
                visit(node.get("children"))

        for path in sorted((ROOT / "content" / "scenes" / "stage").glob("*.yaml")):
            try:
                scene = yaml.safe_load(path.read_text(encoding="utf-8"))
            except yaml.YAMLError as e:
                raise SystemExit(f"explore: cannot read {path}: {e}")
            visit(scene.get("nodes") if isinstance(scene, dict) else None)
        return arrows

    def holds(self, row, record):
        test = self.rows[row - 1]
        if test is None:
            return False
        kind, name = test
        if kind == "ClearFlag":
            return record.flags[layout.id_of(name, "LogicFlag")] == layout.CLEAR
        status = record.items[layout.id_of(name, "Item")]
        return status != layout.NOT_GOT if kind == "GotItem" else status == layout.USED

    def row_of(self, record):
        """The row the hint list gives: the first whose test is false."""
        for n in range(1, len(self.rows) + 1):
            if not self.holds(n, record):
                return n
        return len(self.rows)


# ---------------------------------------------------------------------------------------------
# The progress record.

class Record:
    def __init__(self, data):
        self.data = data
        self.slots, self.items, self.flags = layout.decode(data)

    def make_record_args(self):
        """The arguments of tools/make_record.py that write exactly this record, or None."""
        bar = [layout.item_name(i) if i >= 0 else "_" for i in self.slots]
        while bar and bar[-1] == "_":
            bar.pop()
        carried = {i for i in self.slots if i >= 0}
        used = []
        for i, status in enumerate(self.items):
            if (status == layout.BELONGING) != (i in carried):
                return None
            if status == layout.USED:
                used.append(layout.item_name(i))
            elif status not in (layout.NOT_GOT, layout.BELONGING):
                return None
        clear = []
        for f, value in enumerate(self.flags):
            if value == layout.CLEAR:
                clear.append(layout.flag_name(f))
            elif value:
                if not 0 <= value < layout.ITEMS:
                    return None
                clear.append(f"{layout.flag_name(f)}={layout.item_name(value)}")
        args = []
        for option, names in (("--bar", bar), ("--used", used), ("--clear", clear)):
            if names:
                args += [option, ",".join(names)]
        return args


def read_record(save_dir):
    path = Path(save_dir) / layout.NAME
    if not path.exists():
        raise Finding(("record", "missing"), "the progress record is missing")
    data = path.read_bytes()
    if len(data) != layout.SIZE:
        raise Finding(("record", "size"), f"the progress record has {len(data)} bytes, not "
                                          f"{layout.SIZE}")
    try:
        return Record(data)
    except ValueError as e:
        raise Finding(("record", "lists"), f"the progress record is damaged: {e}")


def write_start(save_dir, start):
    """A fresh install (start None), the files of a save folder (a Path), or the record of a started
    game, as tools/make_record.py writes it."""
    if start is None:
        return
    if isinstance(start, Path):
        for entry in start.iterdir():
            if entry.is_file():
                shutil.copyfile(entry, Path(save_dir) / entry.name)
        return
    subprocess.run([sys.executable, str(ROOT / "tools" / "make_record.py"), str(save_dir)]
                   + start, check=True, stdout=subprocess.DEVNULL)


# ---------------------------------------------------------------------------------------------
# One game: the headless binary on a save folder, driven command by command.

# What a crash leaves on standard error: the sanitizers' reports, an uncaught exception.
CRASH_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
               "terminate called", "Segmentation fault")


class Game(plays.Game):
    """A game whose standard error is added to a file, read back to tell a crash."""

    def __init__(self, binary, save_dir, options, stderr_path):
        self.stderr_path = Path(stderr_path)
        self.stderr_from = self.stderr_path.stat().st_size if self.stderr_path.exists() else 0
        self.stderr = open(stderr_path, "ab")
        super().__init__(binary, save_dir, options, self.stderr)

    def close(self):
        code = super().close()
        self.stderr.close()
        return code

    def crashed(self):
        """Whether the ended game crashed. Its exit code 1 also means a command failed."""
        with open(self.stderr_path, "rb") as f:
            f.seek(self.stderr_from)
            text = f.read().decode(errors="replace")
        return self.proc.returncode not in (0, 1) or any(m in text for m in CRASH_MARKS)


class Run:
    """A game from its start to its end, across restarts, with every check after every action.

    `script` is what a play needs to do the same: the state-changing commands and the restarts.
    """

    def __init__(self, stage, binary, options, start, work):
        self.stage, self.binary, self.options, self.start = stage, binary, options, start
        self.save_dir = Path(work) / "save"
        self.stderr_path = Path(work) / "stderr.txt"
        shutil.rmtree(self.save_dir, ignore_errors=True)
        self.save_dir.mkdir(parents=True)
        self.stderr_path.write_bytes(b"")
        write_start(self.save_dir, start)
        self.script = []
        self.commands = 0
        self.records = set()
        # Whether the progress was reset since the game was last started: what follows must be
        # finishable in this same run.
        self.reset_in_run = False
        self.game = None
        self.launch()

    def launch(self):
        self.game = Game(self.binary, self.save_dir, self.options, self.stderr_path)
        self.clock, self.hidden_since = 0.0, None
        self.state = self.send("state")
        if self.state is None:
            raise self.crashed("the game ended before its first command")
        self.observe()

    def crashed(self, what):
        code = self.game.close()
        tail = self.stderr_path.read_text(errors="replace").strip().splitlines()[-12:]
        return Finding(("crash",), f"{what} (exit code {code}):\n      " + "\n      ".join(tail))

    def close(self):
        if self.game is not None:
            self.game.close()
            self.game = None

    def send(self, command):
        self.commands += 1
        return self.game.send(command)

    def do(self, command):
        """Carries out a command that may change the game and checks the game after it; its
        answer. A game that quits (the back key on the title screen) is started again."""
        answer = self.send(command)
        if answer is None:
            raise self.crashed(f"the game ended at `{command}`")
        # A command not carried out changed nothing: the script keeps it as a note.
        self.script.append(command if answer.get("ok") else
                           f"# not taken: {command} ({answer.get('error')})")
        if command.startswith("wait "):
            self.clock = answer.get("time", self.clock)
        else:
            self.clock += 1 / 60
        state = self.send("state")
        if state is None:
            self.game.close()
            if self.game.crashed():
                raise self.crashed(f"the game ended after `{command}`")
            self.script += ["#| quits", "#| restart"]
            self.launch()
            return answer
        self.state = state
        self.observe()
        return answer

    def restart(self):
        """The player closes the game and starts it again."""
        self.game.send("quit")
        self.game.close()
        if self.game.crashed():
            raise self.crashed("the game failed on quitting")
        self.script += ["quit", "#| restart"]
        self.reset_in_run = False
        self.launch()

    def reset(self):
        """The player goes to the title screen, taps Start and answers Yes to the reset question
        (a first Start enters the game without asking)."""
        to_title(self)
        self.do("tap StartButton")
        if self.state.get("dialogs", {}).get("ResetDialog"):
            self.do("tap ResetYesButton")
        self.reset_in_run = True

    # The checks after every action.
    def observe(self):
        state = self.state
        if not state.get("ok"):
            raise Finding(("driver",), f"state answered {state}")
        log = self.send("log")
        if log is None:
            raise self.crashed("the game ended on `log`")
        for line in log.get("log", []):
            if line.startswith("[error]"):
                raise Finding(("log", re.sub(r"\d+", "N", line)[:90]), f"the log says: {line}")
        record = read_record(self.save_dir)
        self.record = record
        self.records.add(record.data)
        screen = state.get("screen")
        if screen not in ("title", "game"):
            raise Finding(("screen",), f"neither the title screen nor the game is shown: {screen}")
        if screen == "game":
            self.check_bar(state, record)
            self.check_ui(state)
        else:
            self.hidden_since = None

    def check_bar(self, state, record):
        shown = [s.get("item") for s in state.get("slots", [])]
        stored = [layout.item_name(i) if i >= 0 else None for i in record.slots]
        if shown != stored:
            raise Finding(("bar", "drawn"), f"the item bar shows {shown}, the record holds "
                                            f"{stored}")
        for i, status in enumerate(record.items):
            if (status == layout.BELONGING) != (i in record.slots):
                what = "carried but in no slot" if status == layout.BELONGING else \
                    "in a slot but not carried"
                raise Finding(("bar", what), f"{layout.item_name(i)} is {what} in the record "
                                             f"(status {status}, slots {stored})")

    def check_ui(self, state):
        busy = any(state.get("dialogs", {}).values()) or state.get("ad")
        if busy:
            self.hidden_since = None
            return
        room = state.get("room")
        if not state.get("ui"):
            if self.hidden_since is None:
                self.hidden_since = self.clock
            elif self.clock - self.hidden_since > UI_HIDDEN_FOR_GOOD:
                raise Finding(("ui hidden", room), f"the UI layer has been hidden for "
                                                   f"{self.clock - self.hidden_since:.1f} s in "
                                                   f"{room} with no dialog, animation or ad")
            return
        self.hidden_since = None
        tappable = set(state.get("tappable", []))
        offered = self.stage.arrows.get(room, set())
        for arrow in ARROWS:
            if (arrow in offered) != (UI + arrow in tappable):
                what = "cannot be tapped" if arrow in offered else "is offered by no room"
                raise Finding(("arrow", room, arrow), f"in {room} the {arrow} {what}")
        if HOME not in tappable:
            raise Finding(("home", room), f"in {room} the home button cannot be tapped")
        if "on" in self.options and HINT not in tappable:
            raise Finding(("hint", room), f"in {room} the hint button cannot be tapped online")

    def tappable(self):
        return self.state.get("tappable", [])


# ---------------------------------------------------------------------------------------------
# Finishing the stage from where the game stands.

def to_title(run):
    """The way a player goes back to the title screen: home, the back key, closing what covers it."""
    for _ in range(80):
        state, tappable = run.state, run.tappable()
        if state.get("ad"):
            close = [t for t in tappable if t.endswith("/AdCloseButton")]
            run.do(f"tap {close[0]}" if close else "wait 0.5")
        elif state.get("screen") == "title":
            dialogs = state.get("dialogs", {})
            if dialogs.get("ResetDialog"):
                run.do("tap ResetNoButton")
            elif dialogs.get("OptionDialog"):
                run.do("tap OptionsCloseButton")
            elif any(t.endswith(("/ContinueButton", "/StartButton")) for t in tappable):
                return
            else:
                run.do("wait 0.5")
        elif HOME in tappable:
            run.do("tap HomeButton")
        else:
            run.do("key back")
    raise Finding(("no title",), "the title screen cannot be reached with home or the back key")


def follow_recipe(run, row):
    for command in run.stage.recipes[row]:
        run.do(command)


def recipe_done(run, row):
    if row == len(run.stage.rows):
        return bool(run.state.get("dialogs", {}).get("ClearDialog"))
    return run.stage.holds(row, run.record)


def finish(run, rows_done=None):
    """Follows the hint list's rows to the clear dialog. Raises a Finding for a soft-lock."""
    tries = {}
    while True:
        to_title(run)
        row = run.stage.row_of(run.record)
        tries[row] = tries.get(row, 0) + 1
        if tries[row] > 3:
            raise Finding(("no progress", row), f"the hint list keeps coming back to row {row}")
        follow_recipe(run, row)
        if not recipe_done(run, row):
            # Is it the session or the record? A player may close the game and come back.
            run.restart()
            to_title(run)
            follow_recipe(run, row)
            if recipe_done(run, row):
                raise Finding(("soft-lock until a restart", row),
                              f"recipe {row:02d} cannot make its row true until the game is "
                              f"restarted")
            raise Finding(("soft-lock", row), f"recipe {row:02d} cannot make its row true "
                                              f"({describe(run.stage, row)})")
        if rows_done is not None:
            rows_done.add(row)
        if row == len(run.stage.rows):
            return


def describe(stage, row):
    test = stage.rows[row - 1]
    return "the clear dialog" if test is None else f"{test[0]} {test[1]}"


# ---------------------------------------------------------------------------------------------
# Random play.

def weight(path):
    name = path.rsplit("/", 1)[-1]
    if "/Rooms/" in path:
        return 4.0
    if name in ARROWS:
        return 3.0
    if name.startswith("ItemSlot") or "/ItemDialog/" in path:
        return 2.0
    if name in ("HomeButton", "ReviewButton", "PolicyButton", "OtherAppButton"):
        return 0.4
    if name == "ResetYesButton":
        return 0.2
    return 1.0


def random_wait(rng, long_ones):
    r = rng.random()
    if long_ones and r < 0.3:
        seconds = rng.uniform(8, 13)
    elif r < 0.55:
        seconds = rng.uniform(0.02, 0.5)
    elif r < 0.9:
        seconds = rng.uniform(0.5, 1.5)
    else:
        seconds = rng.uniform(1.5, 8.0)
    return f"wait {seconds:.2f}"


def random_action(rng, run):
    tappable = run.tappable()
    ui_hidden = run.state.get("screen") == "game" and not run.state.get("ui")
    r = rng.random()
    if r < 0.02:
        return "restart"
    if r < 0.025:
        return "reset"
    if r < 0.05:
        return "key back"
    if r < 0.08 and HOME in tappable:
        return f"tap {HOME}"
    if r < 0.12:
        # Anywhere on the screen: a button covered at its centre may still be reached elsewhere.
        return f"tapxy {rng.randrange(720)} {rng.randrange(1280)}"
    if r < 0.30 or not tappable:
        return random_wait(rng, ui_hidden)
    return "tap " + rng.choices(tappable, [weight(t) for t in tappable])[0]


class Player:
    """Chooses a game's actions. Some players tap about at random; others follow the recipe of a
    row at or a little beyond where the game stands, straying from it now and then, so that rows
    are done out of order, animations are left half-way and items are used where they are not
    wanted."""

    def __init__(self, rng, stage):
        self.rng, self.stage = rng, stage
        self.straying = 1.0 if rng.random() < 0.4 else rng.uniform(0.05, 0.5)
        self.plan = []

    def next(self, run):
        if self.rng.random() < self.straying:
            return random_action(self.rng, run)
        if not self.plan:
            # The row the hint list gives, or one of the next rows not yet done: most of their
            # steps do not apply yet, those that do get rows done out of order.
            rows = [n for n in range(1, len(self.stage.rows) + 1)
                    if not self.stage.holds(n, run.record)][:10]
            row = rows[0] if self.rng.random() < 0.4 else self.rng.choice(rows)
            self.plan = ["tap HomeButton", "wait 2.1"] + self.stage.recipes[row]
        return self.plan.pop(0)


def act(run, action):
    """Takes one action; whether it was taken (a tap may no longer reach, a plan's step may not
    apply). An action not taken changed nothing."""
    if action == "restart":
        run.restart()
        return True
    if action == "reset":
        run.reset()
        return True
    answer = run.do(action)
    return answer.get("ok", False)


def replay(stage, binary, options, start, actions, work, attempt):
    """Plays the actions, then (with `attempt`) finishes the stage; the Finding met, the run's
    script and whether every action was taken as written."""
    run = Run(stage, binary, options, start, work)
    try:
        for action in actions:
            if not act(run, action):
                return None, run.script, False
        if attempt:
            finish(run)
    except Finding as f:
        return f, run.script, True
    finally:
        run.close()
    return None, run.script, True


def shrink(stage, binary, options, start, actions, work, attempt, key, deadline):
    """The shortest action list found that still meets the finding `key`, by dropping actions."""
    def fails(candidate):
        found, _, whole = replay(stage, binary, options, start, candidate, work, attempt)
        return whole and found is not None and found.key == key

    if fails([]):
        return []
    n = 2
    while len(actions) > 1 and time.monotonic() < deadline:
        chunk = math.ceil(len(actions) / n)
        for i in range(0, len(actions), chunk):
            candidate = actions[:i] + actions[i + chunk:]
            if time.monotonic() >= deadline:
                break
            if fails(candidate):
                actions, n = candidate, max(n - 1, 2)
                break
        else:
            if n >= len(actions):
                break
            n = min(len(actions), n * 2)
    return actions


def play_text(finding, options, start, script, seed):
    lines = [f"# Found by tools/explore.py (seed {seed}): {finding.message.splitlines()[0]}",
             f"#| quindle {' '.join(options)}"]
    if start is not None:
        lines.append(f"#| record {' '.join(start)}")
    lines.append("")
    return "\n".join(lines + script) + "\n"


class Worker:
    def __init__(self, index, args, known, deadline):
        self.index, self.args, self.known, self.deadline = index, args, known, deadline
        self.rng = random.Random(f"{args.seed}/{index}")
        self.stage = Stage(args.binary)
        self.work = Path(tempfile.mkdtemp(prefix=f"explore-{index}-", dir=args.work))
        self.pool = {}  # hint row -> make_record arguments of records reached there
        self.unusual = {}  # the same for the records with rows done out of order
        self.stats = {"actions": 0, "random actions": 0, "games": 0, "fresh starts": 0,
                      "record starts": 0, "restarts": 0, "attempts": 0, "finished": 0,
                      "attempt findings": 0, "play findings": 0, "unwritable records": 0,
                      "taken": 0, "resets": 0, "finished after a reset in the run": 0}
        self.records = set()
        self.out_of_order = set()  # records with a row done before one above it
        self.early = set()  # (row done, row above it not done) in those records
        self.states = set()  # progress records with the room the player stands in
        self.rows = set()
        self.findings = []

    def remember(self, run):
        for data in run.records:
            digest = hashlib.blake2b(data, digest_size=8).digest()
            if digest in self.records:
                continue
            self.records.add(digest)
            record = Record(data)
            args = record.make_record_args()
            if args is None:
                self.stats["unwritable records"] += 1
                continue
            row = self.stage.row_of(record)
            self.rows.add(row)
            early = [n for n in range(row + 1, len(self.stage.rows))
                     if self.stage.holds(n, record)]
            if early:
                self.out_of_order.add(digest)
                self.early.update((n, row) for n in early)
                self.keep(self.unusual, row, args)
            self.keep(self.pool, row, args)
        run.records.clear()

    def keep(self, pool, row, args):
        entries = pool.setdefault(row, [])
        if len(entries) < 300:
            entries.append(args)
        else:
            entries[self.rng.randrange(300)] = args

    def choose_start(self):
        if not self.pool or self.rng.random() < 0.1:
            self.stats["fresh starts"] += 1
            return None
        self.stats["record starts"] += 1
        # Now and then a record with rows done out of order, where the stage is least trodden.
        pool = self.unusual if self.unusual and self.rng.random() < 0.3 else self.pool
        row = self.rng.choice(sorted(pool))
        return self.rng.choice(pool[row])

    def game(self):
        options = self.rng.choices([o for _, o in RUN_OPTIONS], [w for w, _ in RUN_OPTIONS])[0]
        start = self.choose_start()
        length = self.rng.randint(0, self.args.actions) if self.stats["games"] else 0
        self.stats["games"] += 1
        actions, in_attempt, run = [], False, None
        player = Player(self.rng, self.stage)
        try:
            run = Run(self.stage, self.args.binary, options, start, self.work)
            for _ in range(length):
                if time.time() >= self.deadline:
                    return  # no time left for the finish attempt
                action = player.next(run)
                self.stats["random actions"] += 1
                self.stats["restarts"] += action == "restart"
                # Kept before it is taken: the action that shows a finding belongs to its script.
                actions.append(action)
                if act(run, action):
                    self.stats["taken"] += 1
                else:
                    actions.pop()
                self.states.add(hashlib.blake2b(run.record.data + str(run.state.get("room"))
                                                .encode(), digest_size=8).digest())
            # Now and then the game is reset just before the finish, which must then get to the
            # clear dialog without a restart.
            if length and self.rng.random() < 0.15:
                actions.append("reset")
                act(run, "reset")
            self.stats["resets"] += actions.count("reset")
            in_attempt = True
            self.stats["attempts"] += 1
            reset_before = run.reset_in_run
            finish(run, self.rows)
            self.stats["finished"] += 1
            self.stats["finished after a reset in the run"] += reset_before
        except Finding as f:
            self.stats["attempt findings" if in_attempt else "play findings"] += 1
            self.found(f, options, start, actions, in_attempt)
        finally:
            if run is not None:
                self.stats["actions"] += run.commands
                run.close()
                self.remember(run)

    def found(self, finding, options, start, actions, attempt):
        key = json.dumps(finding.key)
        if key in self.known:
            self.known[key] += 1
            return
        self.known[key] = 1
        deadline = time.monotonic() + SHRINK_SECONDS
        shrunk = shrink(self.stage, self.args.binary, options, start, actions, self.work, attempt,
                        finding.key, deadline)
        met, script, _ = replay(self.stage, self.args.binary, options, start, shrunk, self.work,
                                attempt)
        if met is None or met.key != finding.key:
            shrunk = actions
            met, script, _ = replay(self.stage, self.args.binary, options, start, actions,
                                    self.work, attempt)
        if met is None or met.key != finding.key:
            met = Finding(finding.key, finding.message + " (not met again on replay)")
        name = re.sub(r"[^A-Za-z0-9]+", "-", " ".join(str(k) for k in finding.key)).strip("-")
        path = Path(self.args.out) / f"finding-{name}-{self.args.seed}-{self.index}.txt"
        path.write_text(play_text(met, options, start, script, self.args.seed),
                        encoding="utf-8")
        self.findings.append({"key": key, "message": met.message, "script": str(path),
                              "actions": len(actions), "shrunk": len(shrunk)})

    def result(self):
        return {"stats": self.stats, "records": self.records, "out of order": self.out_of_order,
                "early": self.early, "states": self.states, "rows": self.rows,
                "findings": self.findings}


def work(job):
    index, args, known, deadline = job
    worker = Worker(index, args, known, deadline)
    try:
        while time.time() < deadline:
            worker.game()
    finally:
        shutil.rmtree(worker.work, ignore_errors=True)
    return worker.result()


def summary(args, results, known, elapsed):
    total = {}
    records, out_of_order, early, states, rows, findings = set(), set(), set(), set(), set(), []
    for r in results:
        for k, v in r["stats"].items():
            total[k] = total.get(k, 0) + v
        records |= r["records"]
        out_of_order |= r["out of order"]
        early |= r["early"]
        rows |= r["rows"]
        states |= r["states"]
        findings += r["findings"]
    # Two games may meet the same finding at once: the shorter reproduction is kept.
    shortest = {}
    for f in sorted(findings, key=lambda f: f["shrunk"]):
        shortest.setdefault(f["key"], f)
    findings = list(shortest.values())
    n_rows = len(Stage.read_rows(args.binary))
    lines = [
        f"explore: {args.jobs} games side by side for {elapsed:.0f} s, seed {args.seed}",
        f"  actions taken:      {total['actions']} driver commands; "
        f"{total['random actions']} random actions ({total['taken']} taken, "
        f"{total['restarts']} restarts, {total['resets']} resets)",
        f"  games:              {total['games']} ({total['fresh starts']} from a fresh install, "
        f"{total['record starts']} from a record reached before)",
        f"  distinct states:    {len(records)} progress records ({len(states)} with the room the "
        f"player stands in); {len(out_of_order)} of them with rows done out of order",
        f"  hint rows reached:  {len(rows)} of {n_rows}",
        f"  rows done early:    " + (", ".join(f"{n} before {row}" for n, row in sorted(early))
                                     or "none"),
        f"  finish attempts:    {total['attempts']}: {total['finished']} to the clear dialog, "
        f"{total['attempt findings']} with a finding; "
        f"{total['finished after a reset in the run']} of the finished ones after a reset in the "
        f"same run",
        f"  findings:           {len(findings) if findings else 'none'}"
        + (f" (met {sum(known.values())} times)" if findings else ""),
    ]
    for f in findings:
        lines.append(f"    - {f['message']}")
        lines.append(f"      met {known.get(f['key'], 1)} times; reproduced in {f['shrunk']} of "
                     f"{f['actions']} random actions: {f['script']}")
    return "\n".join(lines), findings


def finish_from(args):
    """Finishes the stage from the save folder args.finish; 0 when the clear dialog was reached."""
    work = tempfile.mkdtemp(prefix="quindle-finish-")
    run = None
    try:
        run = Run(Stage(args.binary), args.binary, RUN_OPTIONS[0][1], args.finish, work)
        finish(run)
    except Finding as f:
        tail = "\n    ".join(run.script[-12:]) if run else ""
        print(f"explore: from {args.finish}: {f.message}\n  the last commands:\n    {tail}")
        return 1
    finally:
        if run:
            run.close()
        shutil.rmtree(work, ignore_errors=True)
    print(f"explore: finished the stage from {args.finish} in {run.commands} commands")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--actions", type=int, default=1500,
                        help="the most random actions a game takes before its finish attempt")
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "release" / "quindle")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "explore")
    parser.add_argument("--finish", type=Path, metavar="SAVE_DIR",
                        help="only finish the stage from this save folder's progress")
    args = parser.parse_args()
    if not args.binary.exists():
        raise SystemExit(f"explore: no game at {args.binary}; build it first (./dev build)")
    if args.finish:
        return finish_from(args)
    args.out.mkdir(parents=True, exist_ok=True)
    for old in args.out.glob("finding-*.txt"):
        old.unlink()
    args.work = tempfile.mkdtemp(prefix="quindle-explore-")
    began = time.time()
    try:
        with multiprocessing.Manager() as manager:
            known = manager.dict()
            jobs = [(i, args, known, began + args.seconds) for i in range(args.jobs)]
            with multiprocessing.Pool(args.jobs) as pool:
                results = pool.map(work, jobs)
            text, findings = summary(args, results, dict(known), time.time() - began)
    finally:
        shutil.rmtree(args.work, ignore_errors=True)
    print(text)
    (args.out / "summary.txt").write_text(text + "\n", encoding="utf-8")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
