// The private runtime folder the toolkit wants on Linux and other systems with X11 or Wayland
// desktops. Windows has no such folder, and there this does nothing.
#pragma once

namespace orvane::fw {

// When the session names no runtime folder (a bare X server, a remote login), the toolkit makes
// one itself with a warning on every start. The program keeps nothing there, so this names one
// quietly before the toolkit starts: $TMPDIR/runtime-<uid> (or /tmp/...), owned by the user and
// closed to others. A folder of that name that is not the user's is left alone, and so is the
// environment.
void EnsureRuntimeFolder();

}  // namespace orvane::fw
