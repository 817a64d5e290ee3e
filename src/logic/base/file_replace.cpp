/*
 * Collects bytes in a buffer, passes full buffers to the temporary file and finishes in Commit.
 * The state lies in file_ and error_: once file_ is kNoFile, after a failure or a commit, Write
 * does nothing, and error_ keeps the first reason until Commit returns it. Flush needs an open
 * file, which its callers check.
 */
#include "logic/base/file_replace.h"

#include "logic/base/file_replace_system.h"

namespace orvane {
namespace {

constexpr std::size_t kBufferBytes = 1 << 20;

}  // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
  const std::string error = file_system::CreateTemporaryBeside(path_, file_, temp_path_);
  if (!error.empty()) {
    Fail(error);
    return;
  }
  buffer_.reserve(kBufferBytes);
}

FileReplacement::~FileReplacement() {
  if (!committed_) Abandon();
}

void FileReplacement::Fail(const std::string& reason) {
  if (error_.empty()) error_ = reason;
  Abandon();
}

void FileReplacement::Abandon() {
  if (file_ != file_system::kNoFile) {
    file_system::CloseQuietly(file_);
    file_ = file_system::kNoFile;
  }
  if (!temp_path_.empty()) {
    file_system::RemoveQuietly(temp_path_);
    temp_path_.clear();
  }
  buffer_.clear();
}

bool FileReplacement::Flush() {
  const std::string error = file_system::WriteAll(file_, buffer_);
  if (!error.empty()) {
    Fail(error);
    return false;
  }
  buffer_.clear();
  return true;
}

void FileReplacement::Write(std::string_view bytes) {
  if (file_ == file_system::kNoFile) return;
  while (!bytes.empty()) {
    // Never zero here: a full buffer is flushed at once, and a failed flush leaves the loop.
    const std::size_t room = kBufferBytes - buffer_.size();
    const std::size_t take = bytes.size() < room ? bytes.size() : room;
    buffer_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (buffer_.size() == kBufferBytes && !Flush()) return;
  }
}

std::string FileReplacement::Commit() {
  if (committed_) return error_;
  if (file_ != file_system::kNoFile && Flush()) {
    const file_system::FileHandle file = file_;
    // SyncAndClose closes the file even when it fails, so the member is cleared first; otherwise
    // Abandon would close it a second time.
    file_ = file_system::kNoFile;
    std::string error = file_system::SyncAndClose(file);
    if (error.empty()) error = file_system::MoveOver(temp_path_, path_);
    if (error.empty()) {
      // The temporary name no longer exists after the move, so there is nothing left for Abandon
      // to remove.
      temp_path_.clear();
    } else {
      Fail(error);
    }
  }
  committed_ = error_.empty();
  if (!committed_) Abandon();
  return error_;
}

std::string ReplaceFile(const std::string& path, std::string_view contents) {
  FileReplacement file(path);
  file.Write(contents);
  return file.Commit();
}

}  // namespace orvane
