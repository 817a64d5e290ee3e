// Replacing a file as a whole. Everything written goes to a temporary file in the same folder,
// which takes the file's place only once it is complete and on disk; until then, and whenever
// something fails or the replacement is abandoned, the file at the path stays as it was (or stays
// absent) and the temporary file is removed. A failed or cancelled save therefore never leaves a
// half-written or clobbered file behind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

class FileReplacement {
 public:
  // Opens the temporary file beside `path`. A failure here is reported by Commit().
  explicit FileReplacement(std::string path);
  // Abandons the replacement unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Appends bytes (buffered). After a failure further writes do nothing.
  void Write(std::string_view bytes);
  // Writes what is buffered, puts it on disk and moves the file into place, with the permissions
  // of the file it replaces (a new file gets the usual ones; on Windows, those of the folder).
  // Returns an empty string on success, else the reason in one line ("No space left on device").
  std::string Commit();

 private:
  bool Flush();
  void Fail(const std::string& reason);
  void Abandon();

  std::string path_;
  std::string temp_path_;
  std::intptr_t file_ = -1;  // file_system::FileHandle
  std::string buffer_;
  std::string error_;
  bool committed_ = false;
};

// Replaces the file at `path` with `contents`; the result is Commit()'s.
std::string ReplaceFile(const std::string& path, std::string_view contents);

}  // namespace orvane
