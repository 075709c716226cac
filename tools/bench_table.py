#!/usr/bin/env python3
"""The measurements the project keeps against its limits, in one run, as one table.

    python3 tools/bench_table.py [--build DIR] [--runs N] [--web-only]

Runs the optimised build's benchmarks (DIR/quindle_bench, Google Benchmark) for what is measured
inside a process, and times the game binary (DIR/quindle) as whole processes for the rest: the
headless game's speed, the kept plays, start-up and peak memory; the web build in headless
chromium (tests/web/bench.mjs) where it has been built. Ratios are given where there is a
reference. The windowed rows need a display; `./dev bench --table` runs this under
xvfb-run where there is none. --web-only measures the web rows alone (no desktop build needed).
Only the standard library is used.
"""

import argparse
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from plays import PLAYS, ROOT, runs_of, write_record

FRAME_MS = 1000 / 60


def two_cores():
    """Keeps the calling process to two of the cores it may run on."""
    os.sched_setaffinity(0, sorted(os.sched_getaffinity(0))[:2])


def bench(build, pattern, cores=None):
    """The benchmarks matching the pattern, by name, as Google Benchmark reports them; run on
    the cores `cores` (a function run in the child) leaves it."""
    out = subprocess.run(
        [str(build / "quindle_bench"), f"--benchmark_filter={pattern}",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True, preexec_fn=cores).stdout
    return {b["name"]: b for b in json.loads(out)["benchmarks"] if "error_message" not in b}


def ms(b):
    return b["real_time"] if b["time_unit"] == "ms" else b["real_time"] / 1000


def timed(args, stdin=b"", cwd=ROOT):
    """Wall seconds and peak resident kilobytes of one process."""
    start = time.perf_counter()
    proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, cwd=cwd)
    proc.stdin.write(stdin)
    proc.stdin.close()
    _, _, usage = os.wait4(proc.pid, 0)
    return time.perf_counter() - start, usage.ru_maxrss


def median_time(args, runs, stdin=b""):
    return statistics.median(timed(args, stdin)[0] for _ in range(runs))


def headless(build, save_dir, options=()):
    return [str(build / "quindle"), "--headless", "--save-dir", str(save_dir), *options]


def play_seconds(build, play):
    """One kept play's wall time: all its runs on one fresh save folder, records included."""
    total = 0.0
    with tempfile.TemporaryDirectory() as save:
        for run in runs_of(play):
            if run.record is not None:
                write_record(save, run.record)
            stdin = "".join(c + "\n" for c in run.commands).encode()
            total += timed(headless(build, save, run.options), stdin)[0]
    return total


def installed_game(build, prefix):
    """The game installed as a desktop installs it, under prefix; its binary's path."""
    subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True,
                   capture_output=True)
    return prefix / "games" / "quindle"


# The lines a window program writes once it has shown its first frame: the game's for its main
# scene, the title screen (its loader scene's come first), and the minimal window's.
GAME_SHOWN = b"scene 1's first frame shown"
MINIMAL_SHOWN = b"first frame shown"


def until_first_frame(args, shown):
    """Wall seconds from starting a window program to the line `shown` on its standard error,
    and the running process (the caller stops it)."""
    start = time.perf_counter()
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    for line in proc.stderr:
        if shown in line:
            return time.perf_counter() - start, proc
    proc.wait()
    raise RuntimeError(f"{args[0]} ended without showing a frame")


def stop(proc):
    proc.terminate()
    proc.stderr.close()
    proc.wait()


def cpu_share(pid, seconds):
    """The share of one core the process (all its threads) used over the next seconds."""
    def used():
        fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    before, start = used(), time.perf_counter()
    time.sleep(seconds)
    return (used() - before) / (time.perf_counter() - start)


def idle_cpu(args, shown, settle=2.0, seconds=5.0, then=None):
    """A window program's idle share of a core: started, left to settle, `then` done to it (with
    its process), left to settle again, measured."""
    _, proc = until_first_frame(args, shown)
    try:
        time.sleep(settle)
        if then is not None:
            then(proc)
            time.sleep(settle)
        return cpu_share(proc.pid, seconds)
    finally:
        stop(proc)


def click_start(proc):
    """Clicks the title screen's Start button in the game's window (450 x 800 on the table's
    display: the canvas at 0.625, Start at canvas (0, 60) from the centre)."""
    window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(proc.pid)],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "mousemove", "--window", window, str(225), str(400 + 60 * 0.625),
                    "click", "1"], check=True)


def machine():
    cpu = "unknown CPU"
    try:
        for line in Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    load = ", ".join(f"{x:.1f}" for x in os.getloadavg())
    return f"{cpu}, {os.cpu_count()} cores, {platform.system()} {platform.release()}; load {load}"


def web_rows(runs):
    """The web build's budgets, measured in headless chromium by tests/web/bench.mjs."""
    if not (ROOT / "build/web/quindle.wasm").exists() or not (ROOT / "tests/web/node_modules").exists():
        return [("web rows", "no web build (./dev web) or no browser test packages", "", "", "",
                 None)]
    done = subprocess.run(["node", str(ROOT / "tests/web/bench.mjs"), str(max(3, runs // 3))],
                          capture_output=True, text=True, cwd=ROOT)
    if done.returncode != 0:
        return [("web rows", "not measured: " + done.stderr.strip().splitlines()[-1], "", "", "",
                 None)]
    w = json.loads(done.stdout.strip().splitlines()[-1])
    mb = w["firstLoadBytes"] / 1e6
    ratio = w["titleMs"] / w["emptyMs"]
    busy = w["busyFrameMs"]
    return [
        ("web page, first load: every file of build/web gzipped as a static host serves it",
         f"{mb:.2f} MB", "", "", "at most 8 MB", mb <= 8),
        (f"web page, navigation to the title's first frame, headless chromium (median of "
         f"{w['runs']})", f"{w['titleMs']:.0f} ms",
         f"empty SDL2 page built the same way {w['emptyMs']:.0f} ms", f"{ratio:.2f}", "at most 2",
         ratio <= 2),
        (f"web page, a frame of the busiest screen (the hint dialog over the game), drawing "
         f"included, median of {busy['frames']}", f"{busy['median']:.2f} ms",
         f"60 Hz frame 16.7 ms; longest {busy['longest']:.1f} ms", f"{busy['median'] / FRAME_MS:.3f}",
         "at most 0.25", busy["median"] <= FRAME_MS / 4),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "bench")
    parser.add_argument("--runs", type=int, default=15, help="runs of each timed process")
    parser.add_argument("--web-only", action="store_true", help="only the web build's rows")
    args = parser.parse_args()
    if args.web_only:
        print_table(web_rows(args.runs))
        return
    build, runs = args.build.resolve(), args.runs
    rows = []  # (what, measured, reference, ratio, goal)

    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        save = tmp / "save"
        timed(headless(build, save), b"quit\n")  # the save folder made, as after a first start

        found = bench(build, "BM_SaveFlagStatusAgainstBareWrite")
        b = found["BM_SaveFlagStatusAgainstBareWrite/real_time"]
        rows.append(("one progress change (SaveFlagStatus)", f"{b['store_us']:.0f} µs",
                     f"bare durable write {b['bare_us']:.0f} µs", f"{b['ratio']:.2f}",
                     "at most 1.2", b["ratio"] <= 1.2))

        wall = median_time(headless(build, save), runs, b"wait 120\n")
        rows.append(("120 s of headless game time, start-up included", f"{wall * 1000:.0f} ms",
                     "game time 120 s", f"{120 / wall:.0f}", "at least 2000", 120 / wall >= 2000))

        plays = {p.stem: play_seconds(build, p) for p in sorted(PLAYS.glob("*.txt"))}
        longest = max(plays, key=plays.get)
        rows.append((f"longest kept play ({longest}.txt)", f"{plays[longest]:.2f} s", "", "", "",
                     None))

        empty = median_time(["/bin/true"], runs)
        start = median_time(headless(build, save), runs, b"")
        rows.append(("start-up to the title screen, headless", f"{start * 1000:.0f} ms",
                     f"empty process {empty * 1000:.1f} ms", f"{start / empty:.0f}", "", None))

        shot = tmp / "shot.png"
        _, peak = timed(headless(build, save), f"wait 1\nscreenshot {shot}\n".encode())
        rows.append(("peak memory headless, with a screenshot", f"{peak / 1024:.1f} MB", "", "",
                     "under 30 MB", peak / 1024 < 30))

        # A run that takes many: a screenshot after every tap and wait of the walkthrough, so
        # that every view of the stage is drawn in one process.
        first = runs_of(PLAYS / "walkthrough.txt")[0]
        steps = []
        for command in first.commands:
            steps.append(command)
            if command.startswith(("tap", "wait")):
                steps.append(f"screenshot {shot}")
        with tempfile.TemporaryDirectory() as fresh:
            _, peak = timed(headless(build, fresh, first.options),
                            "".join(c + "\n" for c in steps).encode())
        shots = sum(c.startswith("screenshot") for c in steps)
        rows.append((f"peak memory headless, a screenshot after every step of the walkthrough "
                     f"({shots} screenshots)", f"{peak / 1024:.1f} MB", "", "", "under 30 MB",
                     peak / 1024 < 30))

        found = bench(build, "BM_(BusyScreenFrame|DrawShippedGameScreen)")
        for name, what in [("BM_DrawShippedGameScreen/1", "busiest shipped frame (hint dialog)"),
                           ("BM_BusyScreenFrame/fade:0/real_time", "synthetic busy frame"),
                           ("BM_BusyScreenFrame/fade:2/real_time", "synthetic busy frame, fading")]:
            b = found[name]
            share = b["frame_budget"]
            rows.append((what + ", software renderer", f"{share * FRAME_MS:.2f} ms",
                         "60 Hz frame 16.7 ms", f"{share:.2f}", "at most 0.25", share <= 0.25))

        # On two cores, as the goal is set; linear: a room costs at 10,000 rooms no more than
        # a fifth more than at 100.
        found = bench(build, "BM_LoadStage", cores=two_cores)
        per_room = {rooms: ms(found[f"BM_LoadStage/{rooms}/real_time"]) / rooms
                    for rooms in (100, 1000, 10000)}
        for rooms, each in per_room.items():
            share = each / per_room[100]
            last = rooms == 10000
            rows.append((f"scene check and load, {rooms:,} rooms, 2 cores",
                         f"{each * rooms:.1f} ms", f"{each * 1000:.0f} µs a room",
                         f"{share:.2f}" if rooms != 100 else "",
                         "under 1 s, a room at most 1.2 of one of 100" if last else "",
                         each * rooms < 1000 and share <= 1.2 if last else None))

        found = bench(build, "BM_(YamlCppParse|LibfyamlParse)/rooms:10000(/in_place:0)?/")
        yaml_cpp = ms(found["BM_YamlCppParse/rooms:10000/in_place:0/real_time"])
        fy = found.get("BM_LibfyamlParse/rooms:10000/real_time")
        rows.append(("YAML parse alone (yaml-cpp), 10,000 rooms, one thread", f"{yaml_cpp:.0f} ms",
                     f"libfyaml {ms(fy):.0f} ms" if fy else "libfyaml not installed",
                     f"{yaml_cpp / ms(fy):.1f}" if fy else "", "", None))

        found = {}
        if os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"):
            found = bench(build, "BM_(WindowStartToTitle|EmptySdlWindow)/real_time")
        if len(found) == 2:
            game = found["BM_WindowStartToTitle/real_time"]["real_time"]
            bare = found["BM_EmptySdlWindow/real_time"]["real_time"]
            rows.append(("start-up to the title screen, windowed", f"{game:.0f} ms",
                         f"empty SDL window {bare:.0f} ms", f"{game / bare:.1f}", "", None))
            # One game start alone: the process's peak is that of one window to its title.
            _, peak = timed([str(build / "quindle_bench"),
                             "--benchmark_filter=BM_WindowStartToTitle/iterations:1/"])
            rows.append(("peak memory windowed, to the title screen", f"{peak / 1024:.1f} MB", "",
                         "", "under 120 MB", peak / 1024 < 120))
            # Each run in a process of its own, for its peak memory.
            shown = {}
            for variant in ("ahead:0/gaps:0", "ahead:1/gaps:0", "ahead:1/gaps:1"):
                name = f"BM_LongestFrameWhenFirstShown/{variant}/iterations:1/real_time"
                shown[variant] = bench(build, f"BM_LongestFrameWhenFirstShown/{variant}/")[name]
            b, rush, before = shown["ahead:1/gaps:1"], shown["ahead:1/gaps:0"], shown["ahead:0/gaps:0"]

            def frames(x):
                return (f"{x['longest_ms']:.1f} ms ({x['over_budget']:.0f} of "
                        f"{x['frames']:.0f} frames over budget)")
            rows.append(("longest frame of the walkthrough in the window, first showings included, "
                         "pictures prepared ahead, a person's time before each step", frames(b),
                         f"60 Hz frame 16.7 ms; taps back to back {frames(rush)}; nothing "
                         f"prepared ahead {frames(before)}",
                         f"{b['frame_budget']:.2f}", "at most 1", b["frame_budget"] <= 1))
            rows.append(("the title screen's first frame in the window (part of start-up: "
                         "nothing can be ready ahead of it)", f"{b['title_ms']:.1f} ms",
                         "60 Hz frame 16.7 ms", f"{b['title_ms'] / 16.7:.2f}", "", None))
            rows.append(("peak memory windowed, the walkthrough played", f"{b['peak_mb']:.1f} MB",
                         f"nothing prepared ahead {before['peak_mb']:.1f} MB", "", "", None))
            game = installed_game(build, tmp / "installed")
            play = [str(game), "--save-dir", str(tmp / "window-save"), "--ads", "nofill"]
            bare = [str(build / "quindle_minimal_window")]
            # The sound device as the machine has it (none, under xvfb-run): its opening must not
            # hold up the first frame.
            first = statistics.median(
                stop(p) or t for t, p in (until_first_frame(play, GAME_SHOWN) for _ in range(runs)))
            floor = statistics.median(stop(p) or t for t, p in
                                      (until_first_frame(bare, MINIMAL_SHOWN) for _ in range(runs)))
            rows.append(("the installed game started to the title's first frame shown, windowed",
                         f"{first * 1000:.0f} ms", f"empty SDL window {floor * 1000:.0f} ms",
                         f"{first / floor:.2f}", "at most 1.5", first / floor <= 1.5))
            idle_floor = idle_cpu(bare, MINIMAL_SHOWN)
            for what, then in (("at the title", None), ("in a room", click_start)):
                shutil.rmtree(tmp / "window-save", ignore_errors=True)
                share = idle_cpu(play, GAME_SHOWN, then=then)
                rows.append((f"idle CPU {what}", f"{share * 100:.1f} % of a core",
                             f"minimal SDL2 program {idle_floor * 100:.1f} %",
                             f"{share / idle_floor:.2f}", "at most 1.5",
                             share / idle_floor <= 1.5))
        else:
            rows.append(("windowed rows", "no display could be opened", "", "", "", None))

    rows.extend(web_rows(args.runs))
    print_table(rows)


def print_table(rows):
    print(f"Measured {time.strftime('%Y-%m-%d')} on {machine()}.\n")
    print("| measure | value | reference | ratio | goal | met |")
    print("|---|---|---|---|---|---|")
    for what, value, reference, ratio, goal, met in rows:
        mark = "" if met is None else ("yes" if met else "**no**")
        print(f"| {what} | {value} | {reference} | {ratio} | {goal} | {mark} |")


if __name__ == "__main__":
    sys.exit(main())
