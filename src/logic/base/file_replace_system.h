// The system calls behind FileReplacement, one implementation for each kind of system
// (file_replace_posix.cpp, file_replace_windows.cpp), so that the buffering and the order of the
// steps stay in one place. Paths are UTF-8. Each function that can fail returns an empty string on
// success, else the reason in one line, in the same words on every system for the failures a
// user meets ("No such file or directory", "Permission denied", "No space left on device").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::file_system {

// An open file: a descriptor or a handle, whichever the system uses.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

// Creates a new, empty file beside `path` (same folder, so that the final move cannot cross
// drives or file systems) under a name of its own, with the permissions the file at `path` has
// (a new file gets the usual ones), and opens it for writing. Sets `file` and `temp_path`.
std::string CreateTemporaryBeside(const std::string& path, FileHandle& file,
                                  std::string& temp_path);

// Writes all of `bytes`, unchanged (no line-end translation).
std::string WriteAll(FileHandle file, std::string_view bytes);

// Puts what was written on disk, then closes the file; closed also when something fails. A full
// disk may only show here.
std::string SyncAndClose(FileHandle file);

void CloseQuietly(FileHandle file);

// Moves the file at `from` to `to` in one step, replacing the file there, and waits until the
// move is on disk where the system offers that.
std::string MoveOver(const std::string& from, const std::string& to);

void RemoveQuietly(const std::string& path);

}  // namespace orvane::file_system
