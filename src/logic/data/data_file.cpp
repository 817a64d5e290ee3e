#include "logic/data/data_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace orvane {
namespace {

std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

DataFileText ReadDataFile(const std::string& path) {
  const std::filesystem::path file = PathOf(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (error) return {{}, error.message()};
  if (std::filesystem::is_directory(status)) return {{}, "it is a folder, not a file"};
  // A pipe or a device would block the program until something writes to it, or forever.
  if (!std::filesystem::is_regular_file(status)) return {{}, "it is not a file"};
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size > kLargestDataFile) return {{}, "it is larger than 10 MB"};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {{}, "it cannot be opened for reading"};
  // A file whose size the system does not tell is read up to the limit only.
  const std::uintmax_t room = error ? kLargestDataFile : size;
  std::string text(static_cast<std::size_t>(room) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return {{}, "it could not be read"};
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestDataFile) return {{}, "it is larger than 10 MB"};
  return {text, {}};
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace orvane
