#!/usr/bin/env python3
"""Prints the table of scripts/bench from the JSON files the benchmark programs wrote.

Usage: bench_table.py RESULTS_DIR [RESULTS_DIR...]

Each RESULTS_DIR holds the results of one screen: screen.txt with its size and pixel ratio
("3840x2160@2"), one NAME.json per benchmark program (Google Benchmark's JSON output) and, when
numpy was there, numpy.txt with the line bench/engine_numpy.py prints. The table has a column
of measured values, goals and results for each screen.

A benchmark states its goal in its label: "goal: FIGURE < VALUE UNIT", where FIGURE is real_time
(the time per iteration, converted to UNIT: ns, us, ms or s) or the name of one of its counters
(taken as it stands, in UNIT). Benchmarks whose goal is written only in their comments get it
from GOALS below. The goals of the figures a user feels at every key, click or drag (INTERACTIVE)
are stated for pixel ratio 1; at ratio 2 and above, where every picture holds four times the
pixels, they are twice as long. A benchmark without a goal is listed for information. Of a
benchmark run several times (repetitions) the best run is shown. The exit status is 1 when a goal
was missed or a benchmark did not run, else 0.
"""
import json
import pathlib
import re
import sys

GOAL = re.compile(r"goal:\s*(\w+)\s*<\s*([0-9.]+)\s*(\S+)")
NUMPY = re.compile(r"numpy draw of .*?: ([0-9.]+) ms")
SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# Parts of a run's name that tell how it was run, not what it measures.
SETTINGS = ("min_time:", "iterations:", "repeats:", "manual_time", "real_time", "process_time",
            "threads:")
GOALS = {
    "distribution_bench/RefreshWithTenThousandSamples": "goal: real_time < 2 ms",
    "distribution_bench/SelectionClick": "goal: real_time < 2 ms",
    "distribution_bench/DrawClickAtSpeedF": "goal: real_time < 120 ms",
    "distribution_bench/SampleAtSpeed4": "goal: per_sample < 0.0002 s",
    "distribution_slider_bench/SliderDragMove": "goal: real_time < 2 ms",
    "intervals_bench/RedrawFullPage": "goal: real_time < 2 ms",
    "intervals_bench/PossibleMuDragMove": "goal: real_time < 2 ms",
    "intervals_bench/SigmaKnownToggle": "goal: real_time < 2 ms",
    "samples_window_bench/SixViewPageRedraw": "goal: real_time < 2 ms",
    "samples_window_bench/SingleViewScrollStep": "goal: real_time < 1 ms",
    "samples_window_bench/LimitDragMove": "goal: real_time < 1 ms",
}
# The figures of one key, click, drag, scroll step or Refresh: their goals grow with the ratio.
INTERACTIVE = {
    "distribution_bench/RefreshWithTenThousandSamples", "distribution_bench/SelectionClick",
    "distribution_slider_bench/SliderDragMove", "intervals_bench/RedrawFullPage",
    "intervals_bench/PossibleMuDragMove", "intervals_bench/SigmaKnownToggle",
    "population_drag_bench/ContinuousDragMove", "program_bench/SelectInDistribution",
    "program_bench/SelectInSamples", "program_bench/SelectInIntervals",
    "program_bench/SampleSizeChange", "program_bench/SettingsSet",
    "samples_window_bench/SixViewPageRedraw", "samples_window_bench/SingleViewScrollStep",
    "samples_window_bench/LimitDragMove",
    "window_resize_bench/ResizeStep", "window_resize_bench/SettledRepaint",
    "window_resize_bench/ZoomedRefresh",
}


def family_of(program, run):
    return f"{program}/{run.get('run_name', run['name']).split('/')[0]}"


def number(value):
    if abs(value) >= 1e6:
        return f"{value / 1e6:.1f}M"
    return f"{value:.3g}" if abs(value) < 100 else f"{value:.0f}"


def counters_of(run, skip=""):
    """The run's own counters (not the library's fields), as "name=value"."""
    library = {"iterations", "real_time", "cpu_time", "repetitions", "repetition_index",
               "threads", "family_index", "per_family_instance_index"}
    return [f"{k}={number(v)}" for k, v in run.items()
            if isinstance(v, (int, float)) and k not in library and k != skip]


def goal_of(program, run):
    """The goal match of a run: from its label, else from GOALS."""
    family = family_of(program, run)
    return GOAL.search(run.get("label", "")) or GOAL.search(GOALS.get(family, ""))


def best_runs(program, data):
    """One run per benchmark: of repeated runs the best, the lowest value of its goal's figure
    (or time), with the number of repetitions."""
    groups = {}
    for run in data.get("benchmarks", []):
        if run.get("run_type") != "aggregate":
            groups.setdefault(run.get("run_name", run["name"]), []).append(run)
    for runs in groups.values():
        good = [r for r in runs if not r.get("error_occurred")] or runs
        goal = goal_of(program, good[0])
        figure = goal.group(1) if goal and goal.group(1) in good[0] else "real_time"
        yield min(good, key=lambda r: r.get(figure, 0)), len(runs)


def rows_of(program, data, ratio):
    """(figure, measured, goal, result) for each benchmark of one program, on a screen of the
    given pixel ratio."""
    for run, repetitions in best_runs(program, data):
        parts = run.get("run_name", run["name"]).split("/")
        shown = [p for p in parts if not p.startswith(SETTINGS)]
        figure = f"{program}/{'/'.join(shown)}"
        if run.get("error_occurred"):
            yield figure, "skipped: " + run.get("error_message", ""), "", "not run"
            continue
        goal = goal_of(program, run)
        unit = run.get("time_unit", "ns")
        best = f" (best of {repetitions})" if repetitions > 1 else ""
        if not goal:
            measured = f"{number(run['real_time'])} {unit}{best}"
            if counters_of(run):
                measured += " (" + ", ".join(counters_of(run)) + ")"
            yield figure, measured, "", "info"
            continue
        name, limit, goal_unit = goal.group(1), float(goal.group(2)), goal.group(3)
        if ratio >= 2 and family_of(program, run) in INTERACTIVE:
            limit *= 2
        if name in ("real_time", "cpu_time"):
            value = run[name] * SECONDS[unit] / SECONDS.get(goal_unit, 1.0)
        elif name in run:
            value = run[name]
        else:
            yield figure, f"no counter {name}", f"< {number(limit)} {goal_unit}", "not run"
            continue
        measured = f"{number(value)} {goal_unit}{best}"
        others = counters_of(run, skip=name) if name not in ("real_time", "cpu_time") else []
        if others:
            measured += " (" + ", ".join(others) + ")"
        yield figure, measured, f"< {number(limit)} {goal_unit}", "pass" if value < limit else "FAIL"


def engine_best_ms(results):
    for path in results.glob("*.json"):
        for run in json.loads(path.read_text()).get("benchmarks", []):
            if "engine_best_ms" in run:
                return run["engine_best_ms"]
    return None


def numpy_row(results):
    figure = "numpy peer: the same draw with numpy / the engine"
    text = results / "numpy.txt"
    if not text.exists():
        return figure, "skipped: python3-numpy is not installed", "", "info"
    match = NUMPY.search(text.read_text())
    engine = engine_best_ms(results)
    if not match or not engine:
        return figure, "skipped: no figure from numpy or from the engine", "", "info"
    numpy_ms = float(match.group(1))
    return (figure, f"{numpy_ms:.0f} ms / {engine:.0f} ms = {numpy_ms / engine:.1f}x", "",
            "info")


def screen_rows(results):
    """The rows of one screen's results folder, and the screen's name."""
    screen_file = results / "screen.txt"
    screen = screen_file.read_text().strip() if screen_file.exists() else "1920x1080@1"
    ratio = float(screen.split("@")[1]) if "@" in screen else 1.0
    rows = []
    for path in sorted(results.glob("*.json")):
        if path.name != "screen.json":
            rows.extend(rows_of(path.stem, json.loads(path.read_text()), ratio))
    rows.append(numpy_row(results))
    for path in sorted(results.glob("*.failed")):
        rows.append((path.stem, "the program failed: " + path.read_text().strip(), "", "not run"))
    return screen, rows


def main():
    screens = [screen_rows(pathlib.Path(folder)) for folder in sys.argv[1:]]
    figures = []
    for _, rows in screens:
        figures.extend(r[0] for r in rows if r[0] not in figures)
    header = ["figure"]
    for screen, _ in screens:
        header += [f"{screen}: measured", "goal", "result"]
    table = []
    for figure in figures:
        line = [figure]
        for _, rows in screens:
            row = next((r for r in rows if r[0] == figure), (figure, "not measured", "", "not run"))
            line += list(row[1:])
        table.append(line)

    widths = [max(len(r[i]) for r in table + [header]) for i in range(len(header))]
    for row in [header] + table:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    missed = 0
    for column, (screen, _) in enumerate(screens):
        results = [r[3 + 3 * column] for r in table]
        goals = [r for r in results if r in ("pass", "FAIL", "not run")]
        met = sum(r == "pass" for r in goals)
        missed += len(goals) - met
        print(f"{screen}: {met} of {len(goals)} goals met")
    return 0 if missed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
