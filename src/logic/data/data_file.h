// Reading a data file whole, after its size has been checked: a file larger than any table of
// values a class would open (a video, a disk image) is refused before a byte of it is read.
#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// 10 MB: about a million values, far more than a lesson's data, far less than the memory it takes.
inline constexpr std::uintmax_t kLargestDataFile = 10 * 1000 * 1000;

struct DataFileText {
  std::string text;
  std::string error;  // empty when read: "it is larger than 10 MB", "No such file or directory"
};

// `path` is UTF-8.
DataFileText ReadDataFile(const std::string& path);

// The last part of a path, for messages and the Population window: "geyser.csv".
std::string FileNameOf(const std::string& path);

}  // namespace orvane
