#!/usr/bin/env bash
# scripts/render_png as a newcomer uses it: the usage text alone without arguments, the program's
# options in both forms (--shape NAME, --scale=F), a population chosen by name, and nothing on
# the error stream but the program's own messages; a draw, and a draw refused without a
# population.
# Usage: render_png_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir="$1"
export ORVANE_BUILD="$2"
render="$source_dir/scripts/render_png"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

"$render" >"$work/usage.txt" 2>&1
[ $? -eq 2 ] || fail "no arguments should exit 2"
grep -q "^Usage: scripts/render_png OUT.png" "$work/usage.txt" || fail "no usage line"
grep -q "set -e" "$work/usage.txt" && fail "the usage text shows the script's code"

# Without a runtime folder named, the toolkit would warn on every start.
for args in "--shape normal" "--shape=normal --scale=1.5" "--discrete --shape u-shaped" \
  "--binomial 0.35"; do
  name="${args//[^a-z0-9]/_}"
  # shellcheck disable=SC2086
  env -u XDG_RUNTIME_DIR "$render" "$work/$name.png" population $args --screen 1280x1024 \
    >/dev/null 2>"$work/$name.err" || fail "$args: exit $?"
  [ -s "$work/$name.png" ] || fail "$args: no picture"
  [ -s "$work/$name.err" ] && fail "$args: printed $(cat "$work/$name.err")"
done
"$render" "$work/plain.png" population --screen 1280x1024 >/dev/null 2>&1
cmp -s "$work/plain.png" "$work/__shape_normal.png" && fail "--shape normal shows the empty population"
cmp -s "$work/__shape_normal.png" "$work/__discrete___shape_u_shaped.png" &&
  fail "two shapes give the same picture"

# The picture run.sh suggests without a display shows a drawn series; without a population a draw
# is refused rather than painted empty.
"$render" "$work/drawn.png" distribution --shape normal --draw 25 1000 >/dev/null 2>&1 ||
  fail "--shape normal --draw 25 1000: exit $?"
"$render" "$work/undrawn.png" distribution --shape normal >/dev/null 2>&1
cmp -s "$work/drawn.png" "$work/undrawn.png" && fail "--draw 25 1000 drew nothing"
"$render" "$work/nothing.png" --draw 25 1000 >/dev/null 2>"$work/nothing.err" &&
  fail "--draw without a population accepted"
grep -q "no population was set" "$work/nothing.err" || fail "no answer to --draw without a population"
[ -e "$work/nothing.png" ] && fail "--draw without a population wrote a picture"

"$render" "$work/bad.png" --shape bell >/dev/null 2>"$work/bad.err" && fail "--shape bell accepted"
grep -q -- "--shape wants one of normal" "$work/bad.err" || fail "no answer to --shape bell"

# A lesson file: its series drawn again (the same picture twice); a refused one ends with the
# program's message, naming the file, and a non-zero status.
export XDG_CONFIG_HOME="$work/config"
lesson="$source_dir/examples/central-limit-skew-plus-n5.orvane"
for i in 1 2; do
  "$render" "$work/lesson$i.png" --session "$lesson" >/dev/null 2>"$work/lesson.err" ||
    fail "--session: exit $?"
done
cmp -s "$work/lesson1.png" "$work/lesson2.png" || fail "the same lesson gives two pictures"
cmp -s "$work/lesson1.png" "$work/plain.png" && fail "--session shows the start-up session"
echo '{"format": "orvane-session", "version": 9}' >"$work/new.orvane"
"$render" "$work/new.png" --session "$work/new.orvane" >/dev/null 2>"$work/new.err" &&
  fail "a refused lesson file exits 0"
grep -q "$work/new.orvane cannot be opened: it was written in format version 9" "$work/new.err" ||
  fail "a refused lesson file says $(cat "$work/new.err")"
[ -e "$work/new.png" ] && fail "a refused lesson file still paints a picture"

# --data: refused data, or several columns and none named, end the tool with the program's
# message (no box waits for a click no one can give), and no picture is painted.
printf '5\n5\n5\n' >"$work/equal.txt"
printf 'a,b\n1,2\n3,4\n5,7\n' >"$work/two.csv"
for case in "equal.txt|all 3 values are equal" "two.csv|name one with --column NAME"; do
  file="${case%%|*}"
  timeout 60 "$render" "$work/$file.png" --data "$work/$file" >/dev/null 2>"$work/$file.err" &&
    fail "--data $file exits 0"
  grep -q "The data in $file cannot be used: .*${case#*|}" "$work/$file.err" ||
    fail "--data $file says $(cat "$work/$file.err")"
  [ -e "$work/$file.png" ] && fail "--data $file still paints a picture"
done
"$render" "$work/column.png" --data "$work/two.csv" --column b >/dev/null 2>&1 ||
  fail "--data two.csv --column b: exit $?"

[ $failures -eq 0 ] && echo "render_png: every check passed"
[ $failures -eq 0 ]
