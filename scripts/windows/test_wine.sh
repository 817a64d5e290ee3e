#!/usr/bin/env bash
# Tests the Windows build under Wine, in a fresh Wine prefix of its own:
# - the logic, framework and window suites, on the toolkit's offscreen platform with the
#   Liberation Sans fonts (the metrics of Arial, as on Linux);
# - the installer: a silent per-user install, the installed program started on a headless X
#   server (its main frame photographed into a PNG, then File > Exit), and a silent uninstall that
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
scripts/install_packages.sh wine wine64 fonts-liberation2 file xvfb xauth xdotool imagemagick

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
# Lesson files open in the installed program on a double-click.
lesson_command="$(wine reg query 'HKCU\Software\Classes\Orvane.Session\shell\open\command' /ve 2>/dev/null |
  tr -d '\r' | sed -n 's/.*REG_SZ *//p')"
lesson_type="$(wine reg query 'HKCU\Software\Classes\.orvane' /ve 2>/dev/null | tr -d '\r' |
  sed -n 's/.*REG_SZ *//p')"
if [ "$lesson_type" = Orvane.Session ] && [ "$lesson_command" = "\"$instdir\\orvane.exe\" \"%1\"" ]; then
  echo "lesson files (.orvane) open with: $lesson_command"
else
  echo "test_wine: .orvane is registered as '$lesson_type', opened by '$lesson_command'" >&2
  failed=1
fi

# The installed program, started as a user starts it, on a screen of its own (Xvfb): its main
# frame must come up with the Normal population, and is photographed into the PNG; File > Exit
# must then end it.
display_file="$WINEPREFIX/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
for _ in $(seq 50); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
mkdir -p "$(dirname "$png")"
rm -f "$png"
# Wine's session so far ran without a display; its windows would go nowhere.
wineserver -k 2>/dev/null || true
wineserver -w
(
  export DISPLAY=":$(cat "$display_file")"
  wine "$instdir\\orvane.exe" --seed 1 --shape normal >/dev/null 2>&1 &
  # The first program of a fresh prefix waits for Wine to set up its desktop.
  frame=""
  for _ in $(seq 900); do
    frame="$(xdotool search --onlyvisible --name '^Orvane Program$' 2>/dev/null | head -1)" &&
      [ -n "$frame" ] && break
    sleep 0.1
  done
  if [ -z "$frame" ]; then
    echo "test_wine: the installed program showed no main frame" >&2
    exit 1
  fi
  sleep 2
  import -window root "$png"
  xdotool windowfocus --sync "$frame" key alt+f
  sleep 0.5
  xdotool key x # File > Exit
  for _ in $(seq 100); do
    xdotool search --name '^Orvane Program$' >/dev/null 2>&1 || exit 0
    sleep 0.1
  done
  echo "test_wine: the installed program did not end after File > Exit" >&2
  exit 1
) || failed=1
wineserver -w
kill "$xvfb" 2>/dev/null || true
if file "$png" 2>/dev/null | grep -q 'PNG image data' &&
  [ "$(convert "$png" -format '%[fx:mean>0.3]' info:)" = 1 ]; then
  echo "the installed program showed its main frame: $png"
else
  echo "test_wine: no picture of the installed program's frame in $png" >&2
  failed=1
fi

wine "$instdir_unix/uninstall.exe" /S /CurrentUser
wineserver -w
snapshot >"$WINEPREFIX/after"
left="$(comm -13 "$WINEPREFIX/before" "$WINEPREFIX/after")"
key="$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane' 2>/dev/null |
  tr -d '\r' | grep -c REG_ || true)"
for lesson_key in 'HKCU\Software\Classes\.orvane' 'HKCU\Software\Classes\Orvane.Session'; do
  if wine reg query "$lesson_key" >/dev/null 2>&1; then key=$((key + 1)); fi
done
if [ -n "$left" ] || [ -d "$instdir_unix" ] || [ "$key" != 0 ]; then
  echo "test_wine: the uninstaller left files or registry entries behind:" >&2
  echo "${left:-(no files)}; install folder there: $([ -d "$instdir_unix" ] && echo yes || echo no); uninstall entries: $key" >&2
  failed=1
else
  echo "uninstalled: no file, folder, Start-menu entry or registry entry left"
fi
exit "$failed"
