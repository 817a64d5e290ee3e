#!/usr/bin/python3
"""One whole lesson driven through the desktop's accessibility bus only, as a screen reader's user
would work the program: pick a shape, open the Distribution window, type n and k, draw, select a
bar by keyboard and read its count, move slider 1 and read the observed and predicted
proportions, open the Intervals window and read the misses, export the series. Every figure read
is checked against the exported CSV. Every action that opens a menu or a dialog (the shape box,
File > Export Samples..., Options > Seed..., File > Save Picture...) must answer the reader at
once, before the user has answered the dialog.

Usage: lesson.py OUT_DIR   (the program must be running with accessibility on)
"""
import csv
import math
import os
import re
import sys
import time

import pyatspi
from gi.repository import GLib

OUT = os.path.abspath(sys.argv[1])
N, K = 25, 1000
figures = []  # what the lesson read, for the report


def note(what, value):
    figures.append((what, value))
    print(f"read: {what}: {value}", flush=True)


def wait_for(what, probe, timeout=20.0):
    end = time.monotonic() + timeout
    while True:
        try:
            got = probe()
        except Exception:  # the tree changes under us while a window opens
            got = None
        if got:
            return got
        if time.monotonic() > end:
            sys.exit(f"FAIL: no {what} within {timeout:.0f} s")
        time.sleep(0.05)


def walk(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:  # a child that went away while we looked
            continue
        yield node
        try:
            stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))
        except Exception:
            continue


def find(root, role, name=None, description=None):
    for node in walk(root):
        try:
            if node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and node.description != description:
                continue
            return node
        except Exception:
            continue
    return None


def the_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Orvane":
            return app
    return None


def press(node, action="Press"):
    a = node.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == action:
            start = time.monotonic()
            a.doAction(i)
            took = time.monotonic() - start
            # The reader waits for this reply: a dialog opened inside it would hold it.
            if took > 1.0:
                sys.exit(f"FAIL: {action} on {node.name!r} took {took:.1f} s to answer")
            return
    sys.exit(f"FAIL: {node.name!r} has no action {action}")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(app, caption):
    return find(app, "frame", caption)


def client(app, caption):
    return find(window(app, caption), "filler", caption)


def menu_item(app, text):
    for node in walk(find(app, "menu bar")):
        if node.getRoleName() == "menu item" and node.name.split("\t")[0] == text:
            return node
    sys.exit(f"FAIL: no menu item {text}")


def label_by_description(win, description):
    return find(win, "label", description=description).name


def type_into(win, field_name, text):
    field = find(win, "text", field_name)
    field.queryEditableText().setTextContents(text)
    wait_for(f"{field_name} = {text}", lambda: field.queryText().getText(0, -1) == text)


KEYSYMS = {"Home": 0xFF50, "Left": 0xFF51, "Right": 0xFF53, "Return": 0xFF0D, "Escape": 0xFF1B}


def key(name):
    """A key pressed and released, through the accessibility bus's own keyboard."""
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS[name], None, pyatspi.KEY_SYM)
    time.sleep(0.05)


# A popup menu is no child of the program's windows: a screen reader meets it as it opens.
popups = []


def on_showing(event):
    if event.detail1 == 1 and event.source.getRoleName() == "popup menu":
        popups.append(event.source)


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")


def events_until(what, probe, timeout=20.0):
    context = GLib.MainContext.default()
    return wait_for(what, lambda: (context.iteration(False), probe())[1], timeout)


app = wait_for("program on the accessibility bus", the_app)

# 1. Pick a shape: the shape box opens its menu; choose Normal.
population = window(app, "Population")
press(find(population, "push button", "DISTRIBUTION"))
menu = events_until("shape menu", lambda: popups and popups[-1])
press(find(menu, "menu item", "Normal"))
pop_text = wait_for("population heights",
                    lambda: (d := client(app, "Population").description) and "heights" in d and d)
note("Population window", pop_text)
mu = float(re.search(r"μ = ([-\d.]+)", pop_text).group(1))
sigma = float(re.search(r"σ = ([-\d.]+)", pop_text).group(1))

# 2. Open the Distribution window (Window > Orvane).
press(menu_item(app, "Orvane"))
dist = wait_for("Distribution window", lambda: (w := window(app, "Orvane")) and showing(w) and w)

# 3. n and k, speed F, then DRAW SAMPLES.
type_into(dist, "Sample size", str(N))
type_into(dist, "Number of samples", str(K))
press(find(dist, "radio button", "Speed F, fastest"))
press(find(dist, "push button", "DRAW SAMPLES"))
wait_for("the draw", lambda: label_by_description(dist, "Samples drawn") == str(K), timeout=60)
mean_of_means = label_by_description(dist, "Mean of the sample means")
sd_of_means = label_by_description(dist, "SD of the sample means")
note("mean of the sample means", mean_of_means)
note("SD of the sample means", sd_of_means)

# 4. Select a bar by keyboard: focus the bars, walk right to the fullest, Enter.
bars = find(dist, "chart", "Histogram bars")
bars.queryComponent().grabFocus()
wait_for("focus on the bars", lambda: bars.getState().contains(pyatspi.STATE_FOCUSED))


def current():
    """The current bar, as the chart's description says it."""
    return bars.description


def bar_count(text):
    return int(re.match(r"bar [-\d.]+ to [-\d.]+: (\d+) sample", text).group(1))


def key_moves(name):
    """Presses the key; true when the current cell changed (false at an end)."""
    before = current()
    key(name)
    end = time.monotonic() + 1.0
    while time.monotonic() < end:
        if current() != before:
            return True
        time.sleep(0.02)
    return False


key("Home")
wait_for("first bar", lambda: current().startswith("bar "))
texts = [current()]
while key_moves("Right"):
    texts.append(current())
best = max(range(len(texts)), key=lambda i: bar_count(texts[i]))
note("bars walked by keyboard", len(texts))
# Back to the fullest bar, then Enter selects there as a click does.
for _ in range(len(texts) - 1 - best):
    key_moves("Left")
key("Return")
chosen = wait_for("selected sample", lambda: "selected sample" in current() and current())
note("bar chosen by keyboard", chosen)

# 5. Slider 1: put it at mu + 1 SE and read the observed and predicted proportions.
slider = find(dist, "slider", "Slider 1 (red)")
standard_error = sigma / math.sqrt(N)
start_value = slider.queryValue().currentValue
slider.queryValue().currentValue = mu + standard_error
slider_value = wait_for("slider moved", lambda: (v := slider.queryValue().currentValue) != start_value
                        and v)
time.sleep(0.2)
observed_count = label_by_description(dist, "Observed count in the region")
observed = label_by_description(dist, "Observed proportion in the region")
predicted = label_by_description(dist, "Proportion the normal curve predicts")
note("slider 1", f"{slider_value:.4f}")
note("observed count, proportion", f"{observed_count}, {observed}")
note("normal proportion", predicted)
note("Distribution window", client(app, "Orvane").description)

# 6. The Intervals window and its misses.
press(menu_item(app, "Confidence Intervals"))
intervals = wait_for("Intervals window",
                     lambda: (w := window(app, "Confidence Intervals")) and showing(w) and w)
iv_text = wait_for("misses", lambda: (d := client(app, "Confidence Intervals").description)
                   and "miss" in d and d)
note("Intervals window", iv_text)
rows_chart = find(intervals, "chart", "Interval rows")
rows_chart.queryComponent().grabFocus()
wait_for("focus on the rows", lambda: rows_chart.getState().contains(pyatspi.STATE_FOCUSED))
key("Home")
first_row = wait_for("first row", lambda: (d := rows_chart.description).startswith("interval ") and d)
note("first interval row", first_row)
press(menu_item(app, "Samples"))
wait_for("Samples window", lambda: (w := window(app, "Samples")) and showing(w))
note("Samples window", wait_for("Samples text", lambda: client(app, "Samples").description))

# 7. Export the series through File > Export Samples... and its save dialog.
csv_path = os.path.join(OUT, "lesson.csv")
if os.path.exists(csv_path):
    os.remove(csv_path)
press(menu_item(app, "Export Samples..."))
dialog = wait_for("save dialog", lambda: next(
    n for n in app if n.getRoleName() in ("dialog", "file chooser") and showing(n)))
name_field = wait_for("file name field", lambda: find(dialog, "text", "File name:"))
name_field.queryEditableText().setTextContents(csv_path)
save = wait_for("Save button", lambda: next(
    n for n in walk(dialog) if n.getRoleName() == "push button" and n.name in ("Save", "&Save")))
press(save)
wait_for("exported CSV", lambda: os.path.exists(csv_path) and os.path.getsize(csv_path) > 0)

# 8. The other commands that open a dialog answer at once too; each dialog is cancelled.
for command in ("Seed...", "Save Picture..."):
    press(menu_item(app, command))
    box = wait_for(f"{command} dialog", lambda: next(
        n for n in app if n.getRoleName() == "dialog" and showing(n)))
    cancel = wait_for("its Cancel button", lambda: next(
        n for n in walk(box) if n.getRoleName() == "push button"
        and n.name.replace("&", "").lower() == "cancel"))
    note(f"{command} opened", box.name)
    press(cancel)
    wait_for(f"{command} closed", lambda: not any(
        n.getRoleName() == "dialog" and showing(n) for n in app))

# --- Every figure read, against the CSV.
with open(csv_path, newline="", encoding="utf-8") as f:
    rows = list(csv.DictReader(f))
failures = []


def check(what, ok, detail):
    print(f"check: {what}: {'ok' if ok else 'WRONG'} ({detail})", flush=True)
    if not ok:
        failures.append(what)


check("samples exported", len(rows) == K, f"{len(rows)} rows")
raw = [float(r["raw_mean"]) for r in rows]
means = [float(r["mean"]) for r in rows]
m = sum(means) / K
s = math.sqrt(sum((x - m) ** 2 for x in means) / (K - 1))


def as_shown(read, value):
    """The value rounded to the decimals the read-out shows equals the read-out."""
    decimals = len(read.split(".")[1]) if "." in read else 0
    return abs(float(read) - value) <= 0.5 * 10 ** -decimals + 1e-9


check("mean of the sample means", as_shown(mean_of_means, m), f"read {mean_of_means}, CSV {m:.4f}")
check("SD of the sample means", as_shown(sd_of_means, s), f"read {sd_of_means}, CSV {s:.4f}")

# The bar: its samples are those whose mean falls in its bin (bins 0.2 wide centred on 0, 0.2, ...).
low, high = (float(v) for v in re.match(r"bar ([-\d.]+) to ([-\d.]+)", chosen).groups())
bin_of = lambda v: 1 - int(-(v + 0.1) * 5)  # noqa: E731, the program's bin rule
the_bin = bin_of((low + high) / 2)
in_bar = sum(1 for v in raw if bin_of(v) == the_bin)
check("bar count", in_bar == bar_count(chosen), f"read {bar_count(chosen)}, CSV {in_bar}")
fullest = max(sum(1 for v in raw if bin_of(v) == b) for b in range(1, 52))
check("the fullest bar was found", in_bar == fullest, f"fullest in CSV {fullest}")
sel = re.search(r"selected sample (\d+), mean ([-\d.]+)", chosen)
row = rows[int(sel.group(1)) - 1]
check("selected sample's mean", f"{float(row['mean']):.2f}" == sel.group(2),
      f"read {sel.group(2)}, CSV {row['mean']}")
check("selected sample is in the bar", bin_of(float(row["raw_mean"])) == the_bin, row["raw_mean"])

# Slider 1 marks the proportion below it (the program's start-up option).
counts = {sum(1 for v in means if v < slider_value), sum(1 for v in means if v <= slider_value)}
check("observed count", int(observed_count) in counts, f"read {observed_count}, CSV {counts}")
props = [c / K for c in counts]
check("observed proportion", any(as_shown(observed, p) for p in props),
      f"read {observed}, CSV {props}")
normal = 0.5 * math.erfc(-(slider_value - mu) / (sigma / math.sqrt(N)) / math.sqrt(2))
check("normal proportion", abs(float(predicted) - normal) < 0.002,
      f"read {predicted}, from mu {mu}, sigma {sigma}: {normal:.4f}")

# The misses of the first page: 95% z intervals with sigma known, mean +- 1.96 sigma / sqrt(n).
# sigma is read to three decimals, so an interval whose end lies within that rounding of mu may go
# either way.
page = re.search(r"page (\d+)–(\d+): (?:(\d+) miss: samples? (\d+(?:, \d+)*)(?: and (\d+) more)?|none miss)",
                 iv_text)
first, last = int(page.group(1)), int(page.group(2))
told = int(page.group(3) or 0)
listed = [int(x) for x in re.findall(r"\d+", page.group(4) or "")]
half = 1.96 * sigma / math.sqrt(N)
slack = 1.96 * 0.0005 / math.sqrt(N) + 1e-4
sure_miss, maybe = set(), set()
for i in range(first, last + 1):
    gap = abs(raw[i - 1] - mu) - half
    if gap > slack:
        sure_miss.add(i)
    elif gap > -slack:
        maybe.add(i)
# The list names the first misses of the page, in order, and says how many more there are.
ok = (len(sure_miss) <= told <= len(sure_miss | maybe)
      and set(listed) <= sure_miss | maybe
      and len(listed) == min(told, 12)
      and told == len(listed) + int(page.group(5) or 0)
      and set(sorted(sure_miss)[:len(listed)]) - set(listed) <= maybe)
check("misses on the page", ok,
      f"read {told}: {listed}, CSV {len(sure_miss)}: {sorted(sure_miss)} (+{sorted(maybe)} close)")

row = re.match(r"interval (\d+), sample (\d+): ([-\d.]+) to ([-\d.]+), (covers|misses)", first_row)
sample = int(row.group(2))
centre = raw[sample - 1]
check("first row's interval", int(row.group(1)) == first and as_shown(row.group(3), centre - half)
      and as_shown(row.group(4), centre + half)
      and (sample in maybe or (row.group(5) == "misses") == (sample in sure_miss)),
      f"read {first_row}, CSV {centre - half:.4f} to {centre + half:.4f}")

with open(os.path.join(OUT, "lesson_figures.txt"), "w", encoding="utf-8") as f:
    for what, value in figures:
        f.write(f"{what}: {value}\n")
if failures:
    sys.exit("FAIL: " + ", ".join(failures))
print("lesson passed", flush=True)
