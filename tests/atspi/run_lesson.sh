#!/usr/bin/env bash
# Runs the screen-reader lesson (lesson.py) on the real accessibility bus: a headless X server, a
# private session bus, the accessibility bus on it and the program with accessibility on.
# Usage: tests/atspi/run_lesson.sh [build-dir] [display-number]
# What the lesson read lands in BUILD/atspi-lesson/lesson_figures.txt, the series in lesson.csv.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
display="${2:-}"
scripts/install_packages.sh xvfb xdotool dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 \
  fonts-liberation2
out="$build/atspi-lesson"
rm -rf "$out"
mkdir -p "$out"
# A display number given is used; otherwise the server takes a free one.
if [ -n "$display" ]; then
  Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
else
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
fi
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -z "$display" ] && [ -s "$out/display" ] && display="$(cat "$out/display")"
  [ -n "$display" ] && [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
# The program's folder of its own: a recovery file another run left in the user's folder would
# greet the lesson with "Restore the last session?".
export XDG_CONFIG_HOME="$out/config"
# Everything below runs on its own session bus, which ends with it.
dbus-run-session -- bash -c '
  set -euo pipefail
  out="$1"; build="$2"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
  launcher=$!
  sleep 0.5
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/orvane" --seed 20260102 >"$out/program.log" 2>&1 &
  program=$!
  # Without a window manager nothing gives the new frame the keyboard: xdotool does what the
  # desktop would, once. Everything after it goes through the accessibility bus.
  frame=""
  for _ in $(seq 100); do
    frame="$(xdotool search --name "^Orvane Program$" 2>/dev/null | head -1)" && [ -n "$frame" ] &&
      break
    sleep 0.1
  done
  [ -n "$frame" ] && xdotool windowfocus --sync "$frame"
  status=0
  timeout 150 /usr/bin/python3 tests/atspi/lesson.py "$out" || status=$?
  kill "$program" "$launcher" 2>/dev/null || true
  exit "$status"
' lesson "$out" "$build"
