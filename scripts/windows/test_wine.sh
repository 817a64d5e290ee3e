#!/usr/bin/env bash
# Tests the Windows build under Wine, in a fresh Wine prefix of its own:
# - the logic, framework and window suites, on the toolkit's offscreen platform with the
#   Liberation Sans fonts (the metrics of Arial, as on Linux);
# - the installer: a silent per-user install, the installed program painting its main frame with
#   a drawn series in the Distribution window into a PNG offscreen, and a silent uninstall that
#   must leave no file, Start-menu entry or registry key behind.
# Build first: ORVANE_WINDOWS_TESTS=1 scripts/build_windows.sh
# Usage: scripts/windows/test_wine.sh [PNG]   (default: build-windows/installed.png)
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
build="$root/build-windows/cmake"
png="$(realpath -m "${1:-build-windows/installed.png}")"
version="$(sed -n 's/^project(Orvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
setup="$root/build-windows/Orvane-$version-setup.exe"
scripts/install_packages.sh wine wine64 fonts-liberation2 file

for program in "$build"/tests/{logic,framework,windows}_tests.exe "$setup"; do
  if [ ! -f "$program" ]; then
    echo "test_wine: $program is missing (run ORVANE_WINDOWS_TESTS=1 scripts/build_windows.sh)" >&2
    exit 1
  fi
done

export WINEPREFIX
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/orvane-wine.XXXXXX")"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
wineboot --init >/dev/null 2>&1
wineserver -w

# Wine hands the programs no environment variable whose name starts with QT_, so the font folder
# goes into the user's environment in the registry, as a Windows user would set it. It holds only
# Liberation Sans, which the offscreen platform then gives for "Arial".
fonts="$WINEPREFIX/fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$fonts/"
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(winepath -w "$fonts")" /f >/dev/null
wineserver -w

# The suites find the toolkit's and the compiler's DLLs through Wine's PATH.
qt="$(scripts/windows/build_qt.sh)"
gcc_dlls="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
export WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$gcc_dlls");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
failed=0
for suite in logic framework windows; do
  log="$build/tests/${suite}_tests.wine.log"
  status=0
  (cd "$build/tests" && wine "./${suite}_tests.exe" --gtest_brief=1 >"$log" 2>&1) || status=$?
  summary="$(grep -E '^\[  (PASSED|FAILED)  \]' "$log" | tr -d '\r' | tr '\n' ' ')"
  echo "${suite}_tests under Wine: ${summary:-no summary} (exit $status)"
  if [ "$status" -ne 0 ]; then
    failed=1
    grep -B2 -A12 'Failure\|FAILED' "$log" | head -n 60 >&2 || tail -n 30 "$log" >&2
  fi
done
unset WINEPATH

# The installer, as a user would run it silently; the Start menu and the registry before and
# after tell what it left.
drive="$WINEPREFIX/drive_c"
snapshot() { (cd "$drive" && find . -type f -not -path './users/*/Temp/*' -not -path './windows/*' | sort); }
snapshot >"$WINEPREFIX/before"
wine "$setup" /S /CurrentUser
wineserver -w
instdir="$(wine reg query 'HKCU\Software\Orvane' /v InstallDir | tr -d '\r' |
  sed -n 's/.*REG_SZ *//p')"
if [ -z "$instdir" ]; then
  echo "test_wine: the installer recorded no install folder" >&2
  exit 1
fi
instdir_unix="$(winepath -u "$instdir")"
menu="$(find "$drive/users" -path '*Start Menu/Programs/Orvane.lnk' | head -n 1)"
echo "installed into $instdir ($(find "$instdir_unix" -type f | wc -l) files), Start menu: ${menu:+yes}"
[ -n "$menu" ] && [ -f "$instdir_unix/orvane.exe" ] && [ -f "$instdir_unix/uninstall.exe" ] || failed=1

# The installed program paints the main frame with the Normal population and a series of 1,000
# samples of 25 in the Distribution window, on an offscreen screen of 1600 x 1000.
screen="$WINEPREFIX/screen.json"
echo '{"screens": [{"name": "render", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' >"$screen"
mkdir -p "$(dirname "$png")"
rm -f "$png"
status=0
# The toolkit splits the platform's options at colons, so the screen file is named without a drive.
(cd "$WINEPREFIX" && wine "$instdir\\orvane.exe" -platform offscreen:configfile=screen.json \
  --seed 1 --shape normal --show population,distribution --draw 25 1000 \
  --render-png "$(winepath -w "$png")") || status=$?
if [ "$status" -eq 0 ] && file "$png" | grep -q 'PNG image data'; then
  echo "the installed program rendered $(file -b "$png" | cut -d, -f2 | tr -d ' ') into $png"
else
  echo "test_wine: the installed program rendered no picture (exit $status)" >&2
  failed=1
fi

wine "$instdir_unix/uninstall.exe" /S /CurrentUser
wineserver -w
snapshot >"$WINEPREFIX/after"
left="$(comm -13 "$WINEPREFIX/before" "$WINEPREFIX/after")"
key="$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane' 2>/dev/null |
  tr -d '\r' | grep -c REG_ || true)"
if [ -n "$left" ] || [ -d "$instdir_unix" ] || [ "$key" != 0 ]; then
  echo "test_wine: the uninstaller left files or registry entries behind:" >&2
  echo "${left:-(no files)}; install folder there: $([ -d "$instdir_unix" ] && echo yes || echo no); uninstall entries: $key" >&2
  failed=1
else
  echo "uninstalled: no file, folder, Start-menu entry or registry entry left"
fi
exit "$failed"
