#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing (through sudo when not root).
# apt's own chatter (dpkg's progress, debconf's notes) goes to a log that is shown only when the
# installation fails.
# Usage: scripts/install_packages.sh PACKAGE...
set -euo pipefail
# Prints those of the named packages that are not installed, one a line.
not_installed() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(not_installed "$@")
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    cat >&2 <<EOF
These Debian packages are missing: ${missing[*]}
Installing them needs root, and this system has no sudo. Either run the same command as root
(su - first), or install them as root and run it again:
    apt-get install ${missing[*]}
or, as root, install sudo and let your user use it (apt-get install sudo; adduser $(id -un) sudo;
then log in again).
EOF
    exit 1
  fi
  sudo=(sudo)
  # Asked here, so that a password prompt is not lost in the log below.
  sudo -v
fi

# One installation at a time among this project's scripts (.ci/run builds the toolkits beside the
# other steps): a second one waits here, then installs only what the first did not.
lock="${TMPDIR:-/tmp}/orvane-install-packages.lock"
if exec 9>>"$lock" 2>/dev/null; then
  flock 9
  mapfile -t missing < <(not_installed "${missing[@]}")
  [ ${#missing[@]} -gt 0 ] || exit 0
fi

echo "Installing: ${missing[*]}"
log="$(mktemp --suffix=-apt.log)"
if ! {
  "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
      -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"
} >"$log" 2>&1; then
  cat "$log" >&2
  echo "install_packages: installing ${missing[*]} failed (apt's output above, also in $log)" >&2
  exit 1
fi
rm -f "$log"
