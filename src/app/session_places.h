// Where the program keeps what outlives a run: the list of lesson files opened or saved lately
// and the recovery file of the running session, in the user's own folder for the program
// ($XDG_CONFIG_HOME/orvane or ~/.config/orvane; on Windows %APPDATA%\Orvane). Reading and
// writing whole files, size-capped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The folder, made when it is missing; empty when there is no home to put it in.
std::string ProgramDataFolder();
std::string RecoveryFilePath();

// The recent lesson files, newest first (at most res::kRecentSessionItems).
std::vector<std::string> RecentSessionFiles();
// Puts `path` first in the list, which keeps no duplicates, and stores the list. A list that
// cannot be stored is simply not kept.
void RememberSessionFile(const std::string& path);

// A file's bytes, at most max_bytes + 1 of them (so that the caller sees it is too large);
// nothing, with the reason in `error`, when it cannot be read.
std::optional<std::string> ReadFileCapped(const std::string& path, std::size_t max_bytes,
                                          std::string& error);

}  // namespace orvane
