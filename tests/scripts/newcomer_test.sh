#!/usr/bin/env bash
# Where a newcomer's machine falls short, the scripts and the program say what to do: no display
# (run.sh points to a picture that shows something, and that command works), a display that does
# not answer (a plain message, not the toolkit's abort), no sudo (what to run instead, and which
# packages), and a Debian package without its Qt dependencies (refused before it is installed).
# Usage: newcomer_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir="$(realpath "$1")"
build_dir="$(realpath "$2")"
work="$(mktemp -d)"
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$source_dir/scripts/run.sh" \
  >/dev/null 2>"$work/run.err"
[ $? -eq 1 ] || fail "run.sh without a display should exit 1"
suggested="$(grep -o 'scripts/render_png .*' "$work/run.err")"
[[ "$suggested" == *"--draw "* ]] || fail "run.sh suggests no picture with a draw: $suggested"
# The suggested command as it stands, with the picture put here.
read -ra words <<<"${suggested/\/tmp\/orvane.png/$work/suggested.png}"
ORVANE_BUILD="$build_dir" "$source_dir/${words[0]}" "${words[@]:1}" >/dev/null 2>&1 ||
  fail "the suggested $suggested: exit $?"
[ -s "$work/suggested.png" ] || fail "the suggested command wrote no picture"

# A display number with no server behind it.
display=7300
while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":$display" "$build_dir/orvane" \
  >/dev/null 2>"$work/display.err"
status=$?
[ $status -eq 1 ] || fail "a display that does not answer: exit $status, not 1"
grep -q "no display answers at DISPLAY=:$display" "$work/display.err" ||
  fail "a display that does not answer: $(cat "$work/display.err")"

# No sudo, as a user who is not root: a PATH of the few tools the script uses, sudo not among them.
mkdir "$work/bin"
for tool in bash env id cat dpkg-query grep mktemp; do ln -s "$(command -v "$tool")" "$work/bin/"; done
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
"${as_user[@]}" env PATH="$work/bin" bash "$source_dir/scripts/install_packages.sh" \
  orvane-test-absent-package >/dev/null 2>"$work/sudo.err"
[ $? -eq 1 ] || fail "no sudo: exit 1 expected"
grep -q "run the same command as root" "$work/sudo.err" || fail "no sudo: $(cat "$work/sudo.err")"
grep -q "apt-get install orvane-test-absent-package" "$work/sudo.err" ||
  fail "no sudo: the missing package is not named"

# A package packed without dpkg-shlibdeps depends on the fonts alone.
mkdir -p "$work/broken/DEBIAN"
printf '%s\n' "Package: orvane" "Version: 0" "Architecture: all" "Maintainer: test <t@example.org>" \
  "Depends: fonts-liberation2" "Description: packed without its libraries" \
  >"$work/broken/DEBIAN/control"
dpkg-deb --build "$work/broken" "$work/broken.deb" >/dev/null
"$source_dir/scripts/check_package.sh" "$work/broken.deb" >/dev/null 2>"$work/package.err" &&
  fail "check_package took a package without the Qt libraries"
grep -q "does not depend on libqt6core6 libqt6gui6 libqt6widgets6" "$work/package.err" ||
  fail "check_package: $(cat "$work/package.err")"

[ $failures -eq 0 ] && echo "newcomer: every check passed"
[ $failures -eq 0 ]
