#!/usr/bin/env bash
# Orvane as a newcomer meets it on a fresh machine. Makes a minimal Debian 12 system with
# debootstrap (--variant=minbase: root, no sudo, no display, no fonts) and there, from a copy of
# this checkout:
#   - scripts/test.sh as a user without sudo must say what to do and which packages it needs;
#   - scripts/run.sh without a display must point to a picture, and that command must paint one;
#   - scripts/test.sh, the README's test command, must pass;
#   - cpack alone, without dpkg-dev, must stop, and scripts/package.sh must build the package.
# Then it installs the package with apt into a second fresh system (from the package alone, no
# recommended packages), starts the installed program with a display that does not answer (a
# plain message), and photographs its main frame on a headless X server of this machine (Xvfb).
# Needs root (debootstrap, chroot, mounts) and Debian's archive (ORVANE_DEBIAN_MIRROR, default:
# debootstrap's own). The packages downloaded are kept for the next run in
# ~/.cache/orvane/fresh-machine ($XDG_CACHE_HOME honoured); the first system's builds share this
# machine's compiler cache (ccache's, when it is installed; CMakeLists.txt says what its hits
# need), so sources this machine has compiled already are not compiled again.
# ORVANE_FRESH_COLD=1 uses neither cache.
# Usage: scripts/fresh_machine_check.sh [OUT]   (default: build/fresh-machine): the pictures,
#   the package and each step's log.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/fresh-machine}")"
[ "$(id -u)" -eq 0 ] || { echo "fresh_machine_check: needs root (debootstrap, chroot)" >&2; exit 1; }
scripts/install_packages.sh debootstrap xvfb imagemagick
mkdir -p "$out"
rm -f "$out"/*.log "$out"/*.png "$out"/*.deb
work="$(mktemp -d /tmp/orvane-fresh.XXXXXX)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/orvane/fresh-machine"
[ "${ORVANE_FRESH_COLD:-0}" = 1 ] && cache="$work/cache"
mkdir -p "$cache/debootstrap" "$cache/apt/partial"
compiler_cache=""
if [ "${ORVANE_FRESH_COLD:-0}" != 1 ] && command -v ccache >/dev/null; then
  compiler_cache="$(ccache -k cache_dir)"
  mkdir -p "$compiler_cache"
fi
xvfb=""
program=""
unmount_under() {
  findmnt -rn -o TARGET | grep "^$1/" | sort -r | xargs -r umount -l
}
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  # Every mount under the work folder, the deepest first, even when a step failed; the folder goes
  # only once nothing is mounted in it (the systems see this machine's /dev, /proc and /sys).
  unmount_under "$work"
  if findmnt -rn -o TARGET | grep -q "^$work/"; then
    echo "fresh_machine_check: $work still has mounts; left in place" >&2
  else
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT

started=$SECONDS
times=()
step_name=""
step() {
  [ -n "$step_name" ] && times+=("$(printf '%5d s  %s' $((SECONDS - step_start)) "$step_name")")
  step_name="$1"
  step_start=$SECONDS
  echo "== $1"
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
# Runs a command in the system at $1 as root, with a fresh login's environment.
in_system() {
  local root="$1"
  shift
  chroot "$root" env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
mount_system() {
  local root="$1"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc"
  mount -t sysfs sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount --bind "$cache/apt" "$root/var/cache/apt/archives"
  # Where root's ccache looks in the system (HOME=/root).
  if [ -n "$compiler_cache" ]; then
    mkdir -p "$root/root/.cache/ccache"
    mount --bind "$compiler_cache" "$root/root/.cache/ccache"
  fi
}

step "a minimal Debian 12 system (debootstrap --variant=minbase bookworm)"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$work/base" \
  ${ORVANE_DEBIAN_MIRROR:+"$ORVANE_DEBIAN_MIRROR"} >"$out/debootstrap.log" 2>&1 ||
  { tail -20 "$out/debootstrap.log" >&2; fail "debootstrap (its log: $out/debootstrap.log)"; }
cp -a "$work/base" "$work/second"
mv "$work/base" "$work/first"
first="$work/first"
second="$work/second"
mount_system "$first"
# The checkout's files as git knows them, where any user may read them.
src=/usr/local/src/orvane
mkdir -p "$first$src"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$first$src"

step "scripts/test.sh as a user without sudo"
if chroot --userspec=65534:65534 "$first" env -i HOME=/tmp PATH=/usr/bin:/bin \
  bash -c "cd $src && scripts/test.sh" >"$out/no-sudo.log" 2>&1; then
  fail "scripts/test.sh passed without root or sudo"
fi
grep -q "run the same command as root" "$out/no-sudo.log" &&
  grep -q "apt-get install .*qt6-base-dev" "$out/no-sudo.log" ||
  fail "without sudo, scripts/test.sh said: $(cat "$out/no-sudo.log")"
sed 's/^/    /' "$out/no-sudo.log"

step "scripts/run.sh without a display, then the picture it suggests"
in_system "$first" bash -c "cd $src && scripts/run.sh" >"$out/run.log" 2>&1 &&
  fail "scripts/run.sh started without a display"
suggested="$(grep -o 'scripts/render_png .*' "$out/run.log")" ||
  fail "scripts/run.sh without a display said: $(cat "$out/run.log")"
echo "    $suggested"
in_system "$first" bash -c "cd $src && $suggested" >"$out/suggested.log" 2>&1 ||
  { tail -20 "$out/suggested.log" >&2; fail "$suggested"; }
# The packages the build needs went in with a line that names them, not apt's chatter.
grep -E "Reading database|Unpacking|Setting up|debconf" "$out/suggested.log" &&
  fail "installing the packages printed apt's progress"
picture="$(grep -o '/tmp/[^ ]*\.png' <<<"$suggested" | head -n 1)"
cp "$first$picture" "$out/suggested.png"

step "scripts/test.sh, the README's test command"
in_system "$first" bash -c "cd $src && scripts/test.sh" >"$out/test.log" 2>&1 ||
  { tail -40 "$out/test.log" >&2; fail "scripts/test.sh (its log: $out/test.log)"; }
grep -E "tests passed|^Random input" "$out/test.log" | tail -n 3 | sed 's/^/    /'

step "the Debian package: cpack alone, then scripts/package.sh"
if ! in_system "$first" sh -c "command -v dpkg-shlibdeps" >/dev/null; then
  in_system "$first" bash -c "cd $src/build && cpack -G DEB" >"$out/cpack-alone.log" 2>&1 &&
    fail "cpack packed without dpkg-shlibdeps"
  grep -q "dpkg-shlibdeps (package dpkg-dev)" "$out/cpack-alone.log" ||
    fail "cpack without dpkg-shlibdeps said: $(cat "$out/cpack-alone.log")"
  echo "    cpack without dpkg-dev stops: it names dpkg-dev"
fi
in_system "$first" bash -c "cd $src && scripts/package.sh" >"$out/package.log" 2>&1 ||
  { tail -20 "$out/package.log" >&2; fail "scripts/package.sh"; }
package="$(tail -n 1 "$out/package.log")"
cp "$first$src/$package" "$out/"
package="$out/$(basename "$package")"
dpkg-deb --field "$package" Depends | sed 's/^/    Depends: /'
scripts/check_package_depends.sh "$package"

step "the package installed into a second fresh system"
unmount_under "$first"
mount_system "$second"
cp "$package" "$second/tmp/"
in_system "$second" bash -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends /tmp/$(basename "$package")" \
  >"$out/install.log" 2>&1 || { tail -20 "$out/install.log" >&2; fail "apt-get install"; }
in_system "$second" orvane --help | head -n 1 | sed 's/^/    /'
status=0
in_system "$second" env DISPLAY=:7399 orvane >"$out/stale-display.log" 2>&1 || status=$?
[ $status -eq 1 ] && grep -q "no display answers at DISPLAY=:7399" "$out/stale-display.log" ||
  fail "a display that does not answer: exit $status, $(cat "$out/stale-display.log")"
echo "    $(cat "$out/stale-display.log")"
# Painting into a picture is the development tool's (render_png's screen size and all).
in_system "$second" orvane --render-png /tmp/frame.png >"$out/render.log" 2>&1 &&
  fail "the installed program took --render-png"
grep -q "option of the development tool" "$out/render.log" ||
  fail "orvane --render-png said: $(cat "$out/render.log")"

step "the installed program's main frame on a headless X server"
display_file="$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>"$out/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
display=":$(cat "$display_file")"
# The program reaches the server through its abstract socket, which a chroot shares.
in_system "$second" env DISPLAY="$display" orvane --seed 1 --shape normal \
  >"$out/installed.log" 2>&1 &
program=$!
shown=0
for _ in $(seq 40); do
  sleep 0.25
  kill -0 "$program" 2>/dev/null || fail "the installed program stopped: $(cat "$out/installed.log")"
  import -display "$display" -window root "$out/installed.png" 2>/dev/null || continue
  [ "$(convert "$out/installed.png" -format '%[fx:mean>0.3]' info:)" = 1 ] && { shown=1; break; }
done
[ $shown = 1 ] || fail "the installed program showed no main frame ($out/installed.png)"
echo "    $out/installed.png"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=""

step "done"
printf '%s\n' "${times[@]}"
echo "fresh machine check passed in $((SECONDS - started)) s"
