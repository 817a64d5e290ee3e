/*
 * Builds the paths of the program's own files below one per-user folder and keeps the recent list
 * as a text file with one path per line. The paths start from ProgramDataFolder, whose empty
 * result is passed on as an empty path, so that no name is ever formed at the root of the disk.
 * RememberSessionFile reads the list back through RecentSessionFiles, edits it and replaces the
 * whole file, so no copy stays in memory between calls.
 */
#include "app/session_places.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "logic/base/file_replace.h"
#include "resources/command_ids.h"

namespace orvane {
namespace {

// An unset variable and one set to nothing both come out empty, so callers need one test only.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string RecentListPath() {
  const std::string folder = ProgramDataFolder();
  return folder.empty() ? std::string() : folder + "/recent-sessions";
}

}  // namespace

std::string ProgramDataFolder() {
#if defined(_WIN32)
  const std::string base = Environment("APPDATA");
  const std::string folder = base.empty() ? std::string() : base + "\\Orvane";
#else
  std::string base = Environment("XDG_CONFIG_HOME");
  if (base.empty() && !Environment("HOME").empty()) base = Environment("HOME") + "/.config";
  const std::string folder = base.empty() ? std::string() : base + "/orvane";
#endif
  if (folder.empty()) return {};
  std::error_code error;
  // A folder that already exists is no error here; `error` is set only when there is none and it
  // cannot be made.
  std::filesystem::create_directories(std::filesystem::u8path(folder), error);
  return error ? std::string() : folder;
}

std::string RecoveryFilePath() {
  const std::string folder = ProgramDataFolder();
  return folder.empty() ? std::string() : folder + "/recovery.orvane";
}

std::vector<std::string> RecentSessionFiles() {
  std::vector<std::string> files;
  const std::string list = RecentListPath();
  if (list.empty()) return files;
  std::string error;
  const std::optional<std::string> text = ReadFileCapped(list, 64 * 1024, error);
  if (!text) return files;
  std::size_t start = 0;
  // Empty lines are skipped and the last line needs no newline: "a\n\nb" gives "a", passes over
  // the empty line at 2, then takes "b" up to the end of the text.
  while (start < text->size() && static_cast<int>(files.size()) < res::kRecentSessionItems) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    if (end > start) files.push_back(text->substr(start, end - start));
    start = end + 1;
  }
  return files;
}

void RememberSessionFile(const std::string& given) {
  // Kept whole, so that the list means the same files from any working folder.
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(std::filesystem::u8path(given), error);
  // Works on the text of the path alone, so the file need not exist; "x/../a" and "a" become one
  // entry.
  const std::u8string whole = absolute.lexically_normal().u8string();
  const std::string path = error ? given : std::string(whole.begin(), whole.end());
  std::vector<std::string> files = RecentSessionFiles();
  // Erased before it is inserted, a file already listed moves to the front, and the cut below
  // drops the oldest.
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  files.insert(files.begin(), path);
  if (static_cast<int>(files.size()) > res::kRecentSessionItems) {
    files.resize(res::kRecentSessionItems);
  }
  std::string text;
  for (const std::string& file : files) text += file + "\n";
  if (const std::string list = RecentListPath(); !list.empty()) ReplaceFile(list, text);
}

std::optional<std::string> ReadFileCapped(const std::string& path, std::size_t max_bytes,
                                          std::string& error) {
  std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
  if (!file) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes(max_bytes + 1, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer ends the read with eof and fail set, which is normal; only bad
  // means a failed read, and gcount tells how many bytes came.
  if (file.bad()) {
    error = "it could not be read";
    return std::nullopt;
  }
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

}  // namespace orvane
