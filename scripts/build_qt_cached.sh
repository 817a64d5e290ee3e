#!/usr/bin/env bash
# The part the cross builds of the toolkit share (scripts/windows/build_qt.sh, web/build_qt.sh):
# build Qt once into ~/.cache/orvane/qt-KIND-VERSION-KEY ($XDG_CACHE_HOME honoured) and print the
# prefix; a later call with the same key only prints it. Debian's Qt source is unpacked once into
# ~/.cache/orvane/qt-source-VERSION and stays there for the other build (about 250 MB); a build
# with patches works on a hard-linked copy of it, which patch turns into files of its own where it
# changes them. An interrupted build goes on where it stopped.
# Usage (sourced): qt_build_cached KIND KEY JOBS PATCH_DIR|"" CONFIGURE_ARGS...
#   KEY: what the build depends on besides the source version (options, toolchain, patches).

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
  echo "Building Qt $upstream ($kind) into $prefix (once; later builds reuse it)" >&2

  source="$cache/qt-source-$version"
  if [ ! -d "$source" ]; then
    rm -rf "$source.part"
    local unpacked
    unpacked="$(scripts/fetch_qt_source.sh "$source.part")"
    mv "$unpacked" "$source"
    rm -rf "$source.part"
  fi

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
  echo "$prefix"
}
