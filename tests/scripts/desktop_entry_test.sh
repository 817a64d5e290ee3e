#!/usr/bin/env bash
# What a desktop makes of `cmake --install`: the lesson-file type in the shared MIME database
# (*.orvane is application/x-orvane-session), the desktop entry as the program for it, and its
# Exec line, run as a file manager runs it on a double-click, opening the file (the program's
# recovery file then holds the lesson's series).
# Usage: desktop_entry_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir="$1"
build_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
entry="$prefix/share/applications/orvane.desktop"
grep -qx 'MimeType=application/x-orvane-session;' "$entry" || fail "the desktop entry names no lesson type"
[ -s "$prefix/share/mime/packages/orvane.xml" ] || fail "no MIME type installed"
grep -qx 'application/x-orvane-session:\*\.orvane' "$prefix/share/mime/globs" ||
  fail "the MIME database does not know *.orvane (update-mime-database did not run)"

lesson="$work/My lesson.orvane"
cp "$source_dir/examples/interval-coverage-95.orvane" "$lesson"
export XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
default="$(xdg-mime query default application/x-orvane-session 2>/dev/null)"
[ "$default" = orvane.desktop ] || fail "xdg-mime names '$default' as the program for lesson files"

# The Exec line as a file manager runs it: %f is the file, the program found on PATH.
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
[ "$exec_line" = "orvane %f" ] || fail "Exec=$exec_line"
PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen orvane "$lesson" 2>"$work/run.err" &
program=$!
recovery="$work/config/orvane/recovery.orvane"
for _ in $(seq 1 100); do
  grep -q '"seed": ' "$recovery" 2>/dev/null && break
  sleep 0.1
done
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null
python3 - "$lesson" "$recovery" <<'PY' || fail "the double-clicked lesson was not opened"
import json, sys
lesson, kept = (json.load(open(p)) for p in sys.argv[1:])
assert kept["series"]["draws"] == lesson["series"]["draws"], kept["series"]
assert kept["intervals"]["level"] == lesson["intervals"]["level"]
PY

if [ "$failures" -eq 0 ]; then
  echo "desktop entry and lesson-file type: OK"
fi
exit "$failures"
