// Lesson files: a Session written as UTF-8 JSON with a format version, and read back with every
// field checked before anything of the program changes. The reader takes text of any size and
// shape (truncated, huge, deeply nested, hostile) and either gives a complete Session or says in
// one line what the first problem was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "logic/session/session.h"

namespace orvane {

// The largest lesson file read: a series of 10,000 one-sample draws takes about 400 KB.
inline constexpr std::size_t kMaxSessionFileBytes = 2 * 1024 * 1024;
// Objects and arrays nest at most this deep in a lesson file.
inline constexpr int kMaxSessionNesting = 8;

// The session as a lesson file's text (a few kilobytes, ending in a newline).
std::string WriteSessionText(const Session& session);

struct SessionReading {
  std::optional<Session> session;
  std::string problem;  // empty when session holds the file's contents
};

// Reads a lesson file's text; fields it does not hold keep their start-up values.
SessionReading ReadSessionText(std::string_view text);

}  // namespace orvane
