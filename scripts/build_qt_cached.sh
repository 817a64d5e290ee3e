#!/usr/bin/env bash
# The part the cross builds of the toolkit share (scripts/windows/build_qt.sh, web/build_qt.sh):
# build Qt once into ~/.cache/orvane/qt-KIND-VERSION-KEY ($XDG_CACHE_HOME honoured) and print the
# prefix; a later call with the same key only prints it. Debian's Qt source is unpacked once into
# ~/.cache/orvane/qt-source-VERSION and stays there for the other build (about 250 MB); a build
# with patches works on a hard-linked copy of it, which patch turns into files of its own where it
# changes them. An interrupted build goes on where it stopped.
# Usage (sourced): qt_build_packages CROSS_PACKAGES...; qt_build_cached KIND KEY JOBS PATCH_DIR|""
#   CONFIGURE_ARGS...
#   KEY: what the build depends on besides the source version (options, toolchain, patches).

# The widgets, dialogs and text formats of the toolkit that neither the program nor its tests use
# (it draws its own controls; of Qt's own it shows only the file dialog, the message box and the
# MDI area), left out of both cross builds so that a first build stays short.
qt_features_not_used=(
  -DFEATURE_graphicsview=OFF -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_undoview=OFF -DFEATURE_undogroup=OFF -DFEATURE_undostack=OFF -DFEATURE_undocommand=OFF
  -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_wizard=OFF -DFEATURE_movie=OFF
)

# Installs what a toolkit build needs besides the cross compiler, which the caller names: the
# build machine's Qt of the same version (its moc, rcc and uic, and CMake files that look for
# libgl-dev and libxkbcommon-dev) and dpkg-dev to unpack the source.
qt_build_packages() {
  scripts/install_packages.sh g++ cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools \
    libgl-dev libxkbcommon-dev "$@" >&2
}

qt_build_cached() {
  local kind="$1" key="$2" jobs="$3" patches="$4"
  shift 4
  local version upstream cache prefix work source
  version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
  upstream="${version%%+*}"
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/orvane"
  prefix="$cache/qt-$kind-$upstream-$key"
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return 0
  fi
  # One build of a toolkit at a time (.ci/run starts them in the background; a second call waits
  # for the first, then finds the toolkit built), and one unpacking of the source.
  mkdir -p "$cache"
  local build_lock source_lock
  exec {build_lock}>>"$prefix.lock"
  flock "$build_lock"
  if [ -f "$prefix/.complete" ]; then
    exec {build_lock}>&-
    echo "$prefix"
    return 0
  fi
  echo "Building Qt $upstream ($kind) into $prefix (once; later builds reuse it)" >&2

  source="$cache/qt-source-$version"
  exec {source_lock}>>"$source.lock"
  flock "$source_lock"
  if [ ! -d "$source" ]; then
    rm -rf "$source.part"
    local unpacked
    unpacked="$(scripts/fetch_qt_source.sh "$source.part")"
    mv "$unpacked" "$source"
    rm -rf "$source.part"
  fi
  exec {source_lock}>&-

  # The build folder stays until the toolkit is installed.
  work="$prefix.build"
  mkdir -p "$work"
  rm -rf "$prefix"
  if [ -n "$patches" ]; then
    if [ ! -d "$work/source" ]; then
      rm -rf "$work/source.part"
      cp -al "$source" "$work/source.part"
      local patch
      for patch in "$patches"/*.patch; do
        patch -d "$work/source.part" -p1 --quiet <"$patch"
      done
      mv "$work/source.part" "$work/source"
    fi
    source="$work/source"
  fi
  cmake -S "$source" -B "$work/build" -G Ninja -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log" >&2; return 1; }
  cmake --build "$work/build" --parallel "$jobs" >&2
  cmake --install "$work/build" >/dev/null
  touch "$prefix/.complete"
  rm -rf "$work"
  exec {build_lock}>&-
  echo "$prefix"
}
