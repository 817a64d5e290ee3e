#!/usr/bin/env python3
"""Prints the table of scripts/bench from the JSON files the benchmark programs wrote.

Usage: bench_table.py RESULTS_DIR

RESULTS_DIR holds one NAME.json per benchmark program (Google Benchmark's JSON output) and,
when numpy was there, numpy.txt with the line bench/engine_numpy.py prints.

A benchmark states its goal in its label: "goal: FIGURE < VALUE UNIT", where FIGURE is real_time
(the time per iteration, converted to UNIT: ns, us, ms or s) or the name of one of its counters
(taken as it stands, in UNIT). Benchmarks whose goal is written only in their comments get it
from GOALS below. A benchmark without a goal is listed for information. Of a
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
    "distribution_bench/SelectionClick": "goal: real_time < 4 ms",
    "distribution_bench/DrawClickAtSpeedF": "goal: real_time < 120 ms",
    "distribution_bench/SampleAtSpeed4": "goal: per_sample < 0.0002 s",
    "distribution_slider_bench/SliderDragMove": "goal: real_time < 2 ms",
    "intervals_bench/RedrawFullPage": "goal: real_time < 2 ms",
    "intervals_bench/PossibleMuDragMove": "goal: real_time < 4 ms",
    "intervals_bench/SigmaKnownToggle": "goal: real_time < 4 ms",
    "samples_window_bench/SixViewPageRedraw": "goal: real_time < 2 ms",
    "samples_window_bench/SingleViewScrollStep": "goal: real_time < 1 ms",
    "samples_window_bench/LimitDragMove": "goal: real_time < 1 ms",
}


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
    family = f"{program}/{run.get('run_name', run['name']).split('/')[0]}"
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


def rows_of(program, data):
    """(figure, measured, goal, result) for each benchmark of one program."""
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


def main():
    results = pathlib.Path(sys.argv[1])
    rows = []
    for path in sorted(results.glob("*.json")):
        rows.extend(rows_of(path.stem, json.loads(path.read_text())))
    rows.append(numpy_row(results))
    for path in sorted(results.glob("*.failed")):
        rows.append((path.stem, "the program failed: " + path.read_text().strip(), "", "not run"))

    header = ("figure", "measured", "goal", "result")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
    for row in [header] + rows:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    goals = [r for r in rows if r[3] in ("pass", "FAIL", "not run")]
    met = sum(r[3] == "pass" for r in goals)
    print(f"\n{met} of {len(goals)} goals met")
    return 0 if met == len(goals) else 1


if __name__ == "__main__":
    sys.exit(main())
