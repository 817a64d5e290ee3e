#!/usr/bin/env bash
# Checks the Debian package: that its Depends name the Qt libraries and the fonts the program
# needs (a package packed without dpkg-shlibdeps names none and cannot start elsewhere), then
# installs it on this machine with dpkg, runs the installed program (its help text, then three
# seconds under Qt's offscreen platform, which it must survive), checks the desktop entry and the
# icon, and removes the package again. Needs root (or sudo) for dpkg.
# Usage: scripts/check_package.sh [build-dir | PACKAGE.deb]
#   build-dir (default: build): builds the package there first (scripts/package.sh);
#   PACKAGE.deb: checks that package as it is.
set -euo pipefail
target="${1:-build}"
[[ "$target" == *.deb ]] && target="$(realpath "$target")"
cd "$(dirname "$0")/.."
if [[ "$target" == *.deb ]]; then
  package="$target"
else
  scripts/package.sh "$target"
  package="$(ls -t "$target"/orvane_*.deb | head -n 1)"
fi
echo "== $package"
dpkg-deb --field "$package" Package Version Depends Recommends
scripts/check_package_depends.sh "$package"

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null ||
    { echo "check_package: dpkg needs root: run this as root, or install sudo" >&2; exit 1; }
  sudo="sudo"
fi
if dpkg-query -W -f='${Status}' orvane 2>/dev/null | grep -q "install ok installed"; then
  echo "check_package: orvane is installed already; remove it first (dpkg -r orvane)" >&2
  exit 1
fi
trap '$sudo dpkg -r orvane >/dev/null 2>&1 || true' EXIT
$sudo dpkg -i "$package"
/usr/bin/orvane --help | head -n 1
QT_QPA_PLATFORM=offscreen /usr/bin/orvane --seed 1 --shape normal \
  2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2) &
program=$!
sleep 3
kill -0 "$program" 2>/dev/null || { echo "check_package: the installed program stopped" >&2; exit 1; }
kill "$program"
wait "$program" 2>/dev/null || true
grep -q '^Exec=orvane %f$' /usr/share/applications/orvane.desktop
grep -q '^MimeType=application/x-orvane-session;$' /usr/share/applications/orvane.desktop
[ -s /usr/share/mime/packages/orvane.xml ]
[ -s /usr/share/icons/hicolor/64x64/apps/orvane.png ]
echo "installed program runs; desktop entry and icon in place"

$sudo dpkg -r orvane
for path in /usr/bin/orvane /usr/share/applications/orvane.desktop \
    /usr/share/icons/hicolor/64x64/apps/orvane.png; do
  [ ! -e "$path" ] || { echo "check_package: $path is still there after removal" >&2; exit 1; }
done
echo "package removed cleanly"
