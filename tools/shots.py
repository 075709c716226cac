#!/usr/bin/env python3
"""Screenshots of every view the kept plays pass through, in English and Japanese.

Plays each driver script (content/plays/walkthrough.txt by default) on the headless game and,
after every command that can change what is on screen and every fifth of a second of a wait,
writes a screenshot. A screenshot that is
the same picture as one already written is dropped, so the folder holds each view in each of its
states once per language. Files are named by their order, the room and the language:

    python3 tools/shots.py [--out DIR] [--binary PATH] [PLAY...]

Only the standard library is used.
"""

import argparse
import hashlib
import sys
import tempfile
from pathlib import Path

from plays import ROOT, Game, runs_of, write_record

CHANGING = ("tap ", "tapxy ", "wait ", "key ")


def steps_of(command, frame=0.2):
    """A wait is taken in short steps, so that every picture of an animation gets its shot."""
    if command is None or not command.startswith("wait "):
        return [command]
    try:
        seconds = float(command.split()[1])
    except (IndexError, ValueError):
        return [command]
    steps = []
    while seconds > 1e-6:
        step = min(frame, seconds)
        steps.append(f"wait {step:.4f}")
        seconds -= step
    return steps


def shoot(game, out, name, seen):
    target = out / name
    answer = game.send(f"screenshot {target}")
    if not answer or not answer.get("ok"):
        return False
    digest = hashlib.sha256(target.read_bytes()).hexdigest()
    if digest in seen:
        target.unlink()
        return False
    seen.add(digest)
    return True


def play_in(play, lang, binary, out):
    seen, count = set(), 0
    with tempfile.TemporaryDirectory() as save_dir:
        for run in runs_of(play):
            if run.record is not None:
                write_record(save_dir, run.record)
            commands = run.commands
            options = [o for o in run.options if o not in ("--lang", "en", "ja")]
            game = Game(binary, save_dir, options + ["--lang", lang])
            try:
                for command in [None] + commands:
                    for step in steps_of(command):
                        if step is not None and game.send(step) is None:
                            return len(seen)
                        if step is not None and not step.startswith(CHANGING):
                            continue
                        state = game.send("state") or {}
                        room = state.get("room") or state.get("screen") or "screen"
                        count += 1
                        name = f"{play.stem}-{count:04d}-{room}-{lang}.png"
                        shoot(game, out, name, seen)
            finally:
                game.close()
    return len(seen)


def find_play(play):
    """A play as given, or by its name among the kept plays (with or without .txt)."""
    kept = ROOT / "content" / "plays"
    for candidate in (play, kept / play, kept / play.with_name(play.name + ".txt")):
        if candidate.is_file():
            return candidate
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "shots")
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "release" / "quindle")
    parser.add_argument("plays", nargs="*", type=Path,
                        default=[ROOT / "content" / "plays" / "walkthrough.txt"])
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for old in args.out.glob("*.png"):
        old.unlink()
    for play in map(find_play, args.plays):
        if play is None:
            sys.exit("shots: no play " + " ".join(str(p) for p in args.plays if find_play(p) is None))
        for lang in ("en", "ja"):
            kept = play_in(play.resolve(), lang, args.binary, args.out.resolve())
            print(f"{play.name} [{lang}]: {kept} screenshots")
    print(f"in {args.out}")


if __name__ == "__main__":
    main()
