#!/usr/bin/env bash
# Runs Orvane on a real X server without a screen (Xvfb, no window manager): the screen test of
# the window tests (every pixel the server shows equals a fresh painting of the frame after the
# windows have been shown, dragged, stacked and hidden), then a short session driven with xdotool
# as a user would: show the Distribution window from the keyboard, drag the Population window by
# its title bar, open a menu over the place it left, click elsewhere; the place it left must show
# nothing of it; then a student's session of junk, limits, draws, Escape and Exit, and at 1366 x
# 768 and 1920 x 1080 the windows arranged, enlarged by a corner, moved, hidden and shown full
# screen (below).
# Screenshots go to the folder $ORVANE_SHOTS (default: BUILD/xvfb-shots).
# Usage: scripts/xvfb_check.sh [build-dir]   (build it first with scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shots="${ORVANE_SHOTS:-$build/xvfb-shots}"
scripts/install_packages.sh xvfb xauth xdotool x11-utils imagemagick
mkdir -p "$shots"

# Xvfb picks a free display and writes its number to the descriptor given. -noreset keeps the
# server as it is when its last client leaves: a reset between the screen test and the program's
# start can refuse the program's connection, or end the server.
display_file="$(mktemp)"
xvfb_log="$shots/xvfb.log"
xvfb=""
program=""
# The program's own folder (recent lesson files, the recovery file) is the check's: a program
# this check kills leaves its recovery file, and the next start would ask to restore it.
config_home="$(mktemp -d)"
export XDG_CONFIG_HOME="$config_home"
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -f "$display_file"
  rm -rf "$config_home"
}
trap cleanup EXIT
# ORVANE_XVFB_DISPLAY=N takes display :N instead of a free one (where several checks share a
# machine, each on a number of its own). The screen is $xvfb_size, 1280 x 1024 unless set.
start_xvfb() {
  : >"$display_file"
  local size="${xvfb_size:-1280x1024}"
  if [ -n "${ORVANE_XVFB_DISPLAY:-}" ]; then
    echo "$ORVANE_XVFB_DISPLAY" >"$display_file"
    Xvfb ":$ORVANE_XVFB_DISPLAY" -screen 0 "${size}x24" -nolisten tcp -noreset 2>>"$xvfb_log" &
  else
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$display_file" \
      2>>"$xvfb_log" &
  fi
  xvfb=$!
  for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(cat "$display_file")"
  echo "Xvfb on $DISPLAY"
}
export QT_QPA_PLATFORM=xcb
# Waits until the server answers. A server that has ended (it is not the program under test) is
# started once more; when that one does not answer either, the check stops with the server's log.
wait_for_display() {
  local attempt
  for attempt in 1 2; do
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    [ "$attempt" = 1 ] && ! kill -0 "$xvfb" 2>/dev/null || break
    echo "the X server on $DISPLAY has ended; starting another"
    start_xvfb
  done
  echo "FAILED: the X server on $DISPLAY does not answer; its log ($xvfb_log) says:"
  tail -20 "$xvfb_log"
  exit 1
}

: >"$xvfb_log"
start_xvfb
# Starts the program with the options given and waits for its frame window ($frame).
start_program() {
  wait_for_display
  rm -f "$config_home/orvane/recovery.orvane"
  "$build/orvane" "$@" &
  program=$!
  frame=""
  for _ in $(seq 50); do
    frame="$(xdotool search --name '^Orvane Program$' 2>/dev/null | head -1)" && [ -n "$frame" ] &&
      break
    sleep 0.1
  done
  if [ -z "$frame" ]; then
    echo "FAILED: the program's frame window did not appear on $DISPLAY"
    exit 1
  fi
  sleep 0.5
}

wait_for_display
"$build/tests/windows_tests" --gtest_filter='AppScreenTest.*' --gtest_brief=1

failures=0
# True when the rectangle W x H at X,Y of the screenshot is white everywhere.
all_white() {
  [ "$(convert "$1" -crop "$2x$3+$4+$5" +repage -format '%[fx:minima.r*minima.g*minima.b]' info:)" = 1 ]
}
check_left_place_empty() {
  local shot="$shots/$1.png"
  import -window root "$shot"
  # The Population window's title bar stood here before the drag.
  if all_white "$shot" 280 14 10 22; then
    echo "xdotool session, $1: the place the window left is empty"
  else
    echo "FAILED: xdotool session, $1: the window's old picture is still on the screen ($shot)"
    failures=$((failures + 1))
  fi
}

start_program --seed 1
import -window root "$shots/start.png"
xdotool windowfocus --sync "$frame"
sleep 0.3
xdotool key alt+w
sleep 0.4
xdotool key Down Down Return # Window > Orvane: the Distribution window
sleep 0.8
import -window root "$shots/distribution_shown.png"
xdotool mousemove 66 37 mousedown 1
sleep 0.2
for i in $(seq 1 20); do
  xdotool mousemove $((66 + i * 203 / 20)) $((37 + i * 400 / 20))
  sleep 0.03
done
xdotool mouseup 1
sleep 1.5
check_left_place_empty dragged
xdotool key alt+w # the Window menu drops over the place the window left
sleep 0.5
xdotool key Escape Escape
sleep 0.5
xdotool mousemove 900 800 click 1
sleep 0.5
check_left_place_empty menu_opened_and_closed
kill "$program"
wait "$program" 2>/dev/null || true
program=""

# A student's session with the keyboard and the mouse: junk and numbers past the limits typed into
# the Distribution window's fields (each limit's message box answered with Return), a draw at "F",
# then an animated draw stopped with Escape, and File > Exit. The histogram of the draw at "F" must
# be the one the same steps give under the offscreen platform (the seed fixes the samples), and the
# program must answer to the end and exit by itself.
start_program --seed 1 --shape normal
xdotool windowfocus --sync "$frame"
xdotool key alt+w
sleep 0.4
xdotool key Down Down Return # Window > Orvane: the Distribution window
sleep 0.8
# Where the Distribution window's controls stand on this screen (measured on its screenshot).
sample_size=(345 165)
sample_count=(408 165)
speed_f=(413 203)
speed_s=(339 203)
draw=(378 232)
type_into() { # x y text: select the field's text and type over it
  xdotool mousemove "$1" "$2" click 1
  xdotool key ctrl+a
  xdotool type --delay 30 "$3"
  sleep 0.3
}
# Waits up to 3 s for the program's message box (named as the program) and puts it in $box; false
# when none came.
wait_for_box() {
  box=""
  for _ in $(seq 30); do
    box="$(xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null | head -1)" && [ -n "$box" ] &&
      return 0
    sleep 0.1
  done
  return 1
}
# The limit's message box: answered with Return.
answer_message() {
  if ! wait_for_box; then
    echo "FAILED: xdotool session: no message box for $1"
    failures=$((failures + 1))
    return
  fi
  echo "xdotool session: the message box for $1 came"
  import -window root "$shots/message_$2.png"
  xdotool windowfocus --sync "$box" key Return
  sleep 0.4
}
type_into "${sample_size[@]}" "1e999"
type_into "${sample_size[@]}" "1001"
answer_message "a sample size of 1001" sample_size
type_into "${sample_size[@]}" "abc"
type_into "${sample_size[@]}" "25"
type_into "${sample_count[@]}" "10001"
answer_message "10,001 samples" sample_count
type_into "${sample_count[@]}" "200"
xdotool mousemove "${speed_f[@]}" click 1 mousemove "${draw[@]}" click 1
sleep 1.5
import -window root "$shots/drawn.png"
scripts/render_png "$shots/drawn_offscreen.png" distribution --screen 1280x1024 --shape normal \
  --draw 25 200 >/dev/null
# The plot of the histogram, inside its frame.
plot="400x400+520+55"
convert "$shots/drawn.png" -crop "$plot" +repage "$shots/drawn_plot.png"
convert "$shots/drawn_offscreen.png" -crop "$plot" +repage "$shots/drawn_offscreen_plot.png"
difference="$(compare -metric AE "$shots/drawn_plot.png" "$shots/drawn_offscreen_plot.png" null: 2>&1 ||
  true)"
if [ "$difference" = 0 ]; then
  echo "xdotool session: the histogram of the draw is the one drawn offscreen"
else
  echo "FAILED: xdotool session: the histogram differs from the offscreen one in $difference pixels"
  failures=$((failures + 1))
fi
type_into "${sample_count[@]}" "300"
xdotool mousemove "${speed_s[@]}" click 1 mousemove "${draw[@]}" click 1
sleep 0.6
xdotool key Escape
sleep 1
import -window root "$shots/stopped.png"
# File > Exit, with the keyboard given to the frame as a click on it gives it; the program must end
# by itself.
exit_by_menu() {
  xdotool windowfocus --sync "$frame" key alt+f
  sleep 0.4
  xdotool key x # File > Exit
  for _ in $(seq 50); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program" 2>/dev/null; then
    echo "FAILED: $1: the program did not exit after File > Exit"
    failures=$((failures + 1))
    kill "$program"
  else
    wait "$program" && echo "$1: the program answered to the end and exited"
  fi
  program=""
}
exit_by_menu "xdotool session"
# The lesson whose box could not be closed: example 1, n = 7, 9,999 samples at F in ADD MORE, then
# DRAW SAMPLES again passes 10,000. The limit box must come and take the keyboard and the mouse by
# itself (no focus is given to it here): closed by a click on its OK, Return, Escape and Space,
# after a draw from the button, Ctrl+D and Draw > Draw Samples. Then File > Exit must end the
# program.
example_1=(47 449)
series_mode=(478 158)
limit_box() { # road answer shot: the box must come after the road and go after the answer
  if ! wait_for_box; then
    echo "FAILED: limit session: no box after $1"
    failures=$((failures + 1))
    return
  fi
  import -window root "$shots/limit_$3.png"
  if [ "$2" = click ]; then
    eval "$(xdotool getwindowgeometry --shell "$box")"
    # OK stands at the box's bottom right.
    xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 22)) click 1
  else
    xdotool key "$2"
  fi
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name '^Orvane$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  if xdotool search --onlyvisible --name '^Orvane$' >/dev/null 2>&1; then
    echo "FAILED: limit session: the box after $1 did not close on $2 ($shots/limit_$3.png)"
    failures=$((failures + 1))
  else
    echo "limit session: the box after $1 closed on $2"
  fi
}
# A new series of k samples of 7 in ADD MORE mode (typing the size empties the series and puts it in
# NEW SERIES mode; the button then turns it to ADD MORE), drawn; then the road draws again.
past_the_limit() { # k road-keys... : the road is "click" (DRAW SAMPLES) or xdotool keys
  type_into "${sample_size[@]}" "6"
  type_into "${sample_size[@]}" "7"
  type_into "${sample_count[@]}" "$1"
  xdotool mousemove "${series_mode[@]}" click 1
  sleep 0.3
  xdotool mousemove "${draw[@]}" click 1
  sleep 1.5
  shift
  if [ "$1" = click ]; then
    xdotool mousemove "${draw[@]}" click 1
  else
    for key in "$@"; do
      xdotool key "$key"
      sleep 0.4
    done
  fi
}
start_program --seed 1
xdotool windowfocus --sync "$frame"
xdotool mousemove "${example_1[@]}" click 1
sleep 0.3
xdotool key ctrl+3
sleep 0.8
xdotool mousemove "${speed_f[@]}" click 1
past_the_limit 9999 click
limit_box "DRAW SAMPLES" click click
sleep 0.5
import -window root "$shots/limit_filled.png"
past_the_limit 5001 ctrl+d
limit_box "Ctrl+D" Return return
past_the_limit 5001 alt+d d # Draw > Draw Samples
limit_box "Draw > Draw Samples" Escape escape
past_the_limit 5001 click
limit_box "DRAW SAMPLES" space space
sleep 1 # the draw the box let through
exit_by_menu "limit session"

# In front of a class, on the classroom laptop's screen and on a full HD one: the four windows
# shown and Window > Arrange; then the Distribution window's corner dragged to enlarge it over its
# neighbours and Arrange once more, its close box clicked and Ctrl+3 showing it again, its title
# bar dragged away and back, F11 and Escape. Each step that comes back to the arranged windows must
# show the very pixels the first Arrange showed (nothing left of the enlarged, moved, hidden or
# full-screen window), and no screenshot may hold a black block where the frame did not paint.
arranged_session() { # screen corner_x corner_y title_x title_y close_x close_y
  local screen="$1" corner=("$2" "$3") title=("$4" "$5") close=("$6" "$7")
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null || true
  xvfb_size="$screen"
  start_xvfb
  start_program --seed 1 --shape normal
  xdotool windowfocus --sync "$frame"
  sleep 0.3
  for key in ctrl+2 ctrl+4 ctrl+3; do
    xdotool key "$key"
    sleep 0.5
  done
  arrange_windows
  local arranged="$shots/arranged_$screen.png"
  import -window root "$arranged"
  painted_everywhere "$arranged"
  xdotool mousemove "${corner[@]}" mousedown 1
  sleep 0.2
  for i in $(seq 1 12); do
    xdotool mousemove $((corner[0] + i * 25)) $((corner[1] + i * 15))
    sleep 0.03
  done
  xdotool mouseup 1
  sleep 1
  import -window root "$shots/enlarged_$screen.png"
  painted_everywhere "$shots/enlarged_$screen.png"
  arrange_windows
  same_as_arranged "the enlarged window made small again by Arrange" enlarged_back
  # The pointer comes to the close box along the title bar, as a hand moves it: the toolkit's
  # title bar takes a press after a single move onto a button for the start of a move.
  for dx in 40 30 20 10 4 2 0; do
    xdotool mousemove $((close[0] - dx)) "${close[1]}"
    sleep 0.05
  done
  sleep 0.2
  xdotool click 1
  sleep 0.5
  import -window root "$shots/hidden_$screen.png"
  painted_everywhere "$shots/hidden_$screen.png"
  if [ "$(compare -metric AE "$arranged" "$shots/hidden_$screen.png" null: 2>&1 || true)" = 0 ]; then
    echo "FAILED: arranged session $screen: the close box did not hide the window"
    failures=$((failures + 1))
  fi
  # The pointer rests on the empty area below the windows.
  xdotool mousemove $((${screen%x*} - 60)) $((${screen#*x} - 100)) key ctrl+3
  sleep 0.8
  same_as_arranged "the window hidden and shown again" shown_again "focus moved"
  xdotool mousemove "${title[@]}" mousedown 1
  sleep 0.2
  xdotool mousemove $((title[0] + 150)) $((title[1] + 200))
  sleep 0.3
  xdotool mousemove "${title[@]}"
  sleep 0.2
  xdotool mouseup 1
  sleep 0.8
  same_as_arranged "the window dragged away and back" moved_back
  xdotool key F11
  sleep 1
  import -window root "$shots/full_screen_$screen.png"
  painted_everywhere "$shots/full_screen_$screen.png"
  xdotool key Escape
  sleep 1
  same_as_arranged "F11 and Escape" full_screen_back
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
}
arrange_windows() {
  xdotool key alt+w
  sleep 0.4
  xdotool key a # Window > Arrange
  sleep 1
}
# The screenshot after a step, against the one the first Arrange gave. A text field's blinking
# caret may differ; with "focus moved", so may one control's focus mark (a window shown again
# gives the keyboard to its first control), and the shot is the one later steps are held to.
same_as_arranged() { # what shot [focus moved]
  local shot="$shots/$2_$screen.png" difference changed
  import -window root "$shot"
  difference="$(compare -metric AE "$arranged" "$shot" null: 2>&1 || true)"
  changed="$(convert "$arranged" "$shot" -compose difference -composite -threshold 0 \
    -format '%@' info: 2>/dev/null)"
  if [ -n "${3:-}" ] && [[ "$changed" =~ ^([0-9]+)x([0-9]+) ]] &&
    [ "${BASH_REMATCH[1]}" -le 160 ] && [ "${BASH_REMATCH[2]}" -le 60 ]; then
    difference=0
    arranged="$shot"
  fi
  if [[ "$difference" =~ ^[0-9]+$ ]] && [ "$difference" -le 60 ]; then
    echo "arranged session $screen: $1 leaves the arranged windows as they were"
  else
    echo "FAILED: arranged session $screen: $1 leaves $difference pixels changed in $changed ($shot)"
    failures=$((failures + 1))
  fi
}
# No 9 x 9 block of the frame is black: the program paints every part of it, and nothing of the
# program is black over so large a place.
painted_everywhere() {
  local geometry black
  eval "$(xdotool getwindowgeometry --shell "$frame")"
  geometry="${WIDTH}x${HEIGHT}+${X}+${Y}"
  # Black made the foreground; what is left after eroding by a 9 x 9 square was a block.
  black="$(convert "$1" -crop "$geometry" +repage -fill white +opaque black -negate \
    -morphology Erode Square:4 -format '%[fx:maxima]' info:)"
  if [ "$black" = 0 ]; then
    echo "arranged session $screen: $(basename "$1" .png) is painted everywhere"
  else
    echo "FAILED: arranged session $screen: $1 has a black block the frame did not paint"
    failures=$((failures + 1))
  fi
}
# Where the Distribution window's corner, title bar and close box stand after Arrange (measured
# on the screenshots).
arranged_session 1366x768 717 383 477 31 703 31
arranged_session 1920x1080 1009 524 670 30 995 30

# A lesson file given on the command line, as a double-click on one starts the program: the frame
# comes up painted with the lesson's windows, not black until something covers and uncovers it.
start_program --seed 1 examples/horse-kicks-means-n10.orvane
sleep 1
import -window root "$shots/lesson_at_start.png"
screen="with a lesson file at start"
painted_everywhere "$shots/lesson_at_start.png"
kill "$program"
wait "$program" 2>/dev/null || true
program=""

[ $failures -eq 0 ]
