#!/usr/bin/env bash
# Builds Orvane for 64-bit Windows here on Debian and writes, into OUT (default: build-windows):
#   Orvane-<version>-windows-x64.zip  the portable folder: orvane.exe, the toolkit's DLLs and
#                                     plugins, the compiler's runtime DLLs, all stripped; it starts
#                                     from any folder, a USB stick included;
#   Orvane-<version>-setup.exe        the installer (per-user or all-users).
# Installs the Debian packages it lacks; builds the toolkit for Windows once from Debian's own Qt
# source into ~/.cache/orvane (scripts/windows/build_qt.sh), and reuses it after that.
# ORVANE_WINDOWS_TESTS=1 builds the three test programs too (for scripts/windows/test_wine.sh).
# Usage: scripts/build_windows.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$(realpath -m "${1:-build-windows}")"
build="$root/build-windows/cmake"
stage_root="$root/build-windows/stage"
jobs="${ORVANE_JOBS:-$(nproc)}"
triple=x86_64-w64-mingw32

# libgl-dev and libxkbcommon-dev only for the build machine's Qt CMake files, which look for them.
scripts/install_packages.sh cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix \
  binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev \
  libgtest-dev nsis zip nlohmann-json3-dev

version="$(sed -n 's/^project(Orvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
qt="$(scripts/windows/build_qt.sh)"
prefixes="$qt"
tests=OFF
targets=(orvane)
if [ "${ORVANE_WINDOWS_TESTS:-0}" = 1 ]; then
  prefixes="$qt;$(scripts/windows/build_gtest.sh)"
  tests=ON
  targets+=(logic_tests framework_tests windows_tests)
fi

# A toolkit built with other options lives in a folder of its own: a build made against another
# one is configured afresh.
if [ -f "$build/CMakeCache.txt" ] && [ "$(cat "$build/prefixes" 2>/dev/null)" != "$prefixes" ]; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
mkdir -p "$build"
printf '%s\n' "$prefixes" >"$build/prefixes"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$prefixes" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
  -DORVANE_BUILD_TESTS="$tests" -DORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"

# The portable folder. The toolkit finds its plugins in the folders beside the program.
name="Orvane-$version"
stage="$stage_root/$name"
rm -rf "$stage_root"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"
cp "$build/orvane.exe" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
# windows: the desktop; offscreen: pictures without a screen (orvane -platform offscreen
# --render-png FILE).
cp "$qt"/plugins/platforms/{qwindows,qoffscreen}.dll "$stage/platforms/"
cp "$qt"/plugins/styles/qwindowsvistastyle.dll "$stage/styles/"
gcc_dlls="$(dirname "$($triple-g++-posix -print-libgcc-file-name)")"
cp "$gcc_dlls"/libstdc++-6.dll "$gcc_dlls"/libgcc_s_seh-1.dll "/usr/$triple/lib/libwinpthread-1.dll" \
  "$stage/"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.txt"
cat >"$stage/licenses/README.txt" <<EOF
Orvane $version for Windows includes:
- Qt $(dpkg-query -W -f='${Version}' qt6-base-dev) (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the
  plugins), built from Debian's source, under the GNU LGPL version 3 (Qt-LGPL-3.txt, which
  refers to GPL-3.txt).
- The GCC runtime (libstdc++-6.dll, libgcc_s_seh-1.dll), under the GPL version 3 with the GCC
  Runtime Library Exception, and the mingw-w64 winpthreads library (libwinpthread-1.dll), under
  the MIT license.
EOF
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$triple-strip" --strip-unneeded {} +

# Every DLL the program and its DLLs ask for is in the folder or part of Windows.
missing=""
while read -r dll; do
  [ -e "$stage/$dll" ] && continue
  case "${dll,,}" in
    kernel32.dll | user32.dll | gdi32.dll | shell32.dll | ole32.dll | oleaut32.dll | advapi32.dll | \
      msvcrt.dll | ws2_32.dll | winmm.dll | imm32.dll | dwmapi.dll | uxtheme.dll | shlwapi.dll | \
      comdlg32.dll | winspool.drv | wtsapi32.dll | shcore.dll | netapi32.dll | userenv.dll | \
      mpr.dll | version.dll | d3d9.dll | d3d11.dll | dxgi.dll | authz.dll | setupapi.dll | \
      api-ms-win-*) ;;
    *) missing+=" $dll" ;;
  esac
done < <(find "$stage" -name '*.dll' -o -name '*.exe' | xargs -n1 "$triple-objdump" -p |
  sed -n 's/^\s*DLL Name: //p' | sort -u)
if [ -n "$missing" ]; then
  echo "build_windows: the portable folder lacks$missing" >&2
  exit 1
fi

mkdir -p "$out"
zip="$out/$name-windows-x64.zip"
rm -f "$zip"
(cd "$stage_root" && zip -qr -X "$zip" "$name")

# The installer's lists of what it installs and the uninstaller removes, from the folder.
nsis="$root/build-windows/nsis"
rm -rf "$nsis"
mkdir -p "$nsis"
(
  cd "$stage"
  find . -type d | sort | while read -r dir; do
    win="${dir#.}"
    win="${win//\//\\}"
    echo "SetOutPath \"\$INSTDIR$win\""
    find "$dir" -maxdepth 1 -type f | sort | while read -r file; do
      echo "File \"$stage/${file#./}\""
    done
  done >"$nsis/files.nsh"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|' >"$nsis/unfiles.nsh"
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|' \
    >>"$nsis/unfiles.nsh"
  echo 'SetOutPath "$INSTDIR"' >>"$nsis/files.nsh"
)
setup="$out/$name-setup.exe"
makensis -V2 -NOCD -DVERSION="$version" -DFILES="$nsis/files.nsh" -DUNFILES="$nsis/unfiles.nsh" \
  -DICON="$root/resources/orvane.ico" -DOUTFILE="$setup" \
  -DSIZE_KB="$(du -sk "$stage" | cut -f1)" scripts/windows/orvane.nsi
echo "wrote $zip"
echo "wrote $setup"
