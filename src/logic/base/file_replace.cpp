/*
 * Saves a file by writing a temporary one beside it and renaming that over the target. The
 * constructor opens the temporary file, Write fills a buffer that Flush empties, and Commit syncs,
 * closes and renames. A failure at any of these steps goes through Fail, which keeps the reason
 * for Commit to return and drops the temporary file; from then on fd_ is -1.
 */
#include "logic/base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace orvane {
namespace {

constexpr std::size_t kBufferBytes = 1 << 20;

// The temporary file sits in the same folder, so that the final rename cannot cross file
// systems, and is hidden: ".name.XXXXXX".
std::string TemporaryPattern(const std::string& path) {
  // "a/b.txt" gives "a/.b.txt.XXXXXX"; mkstemp replaces the X's in place, which is why the caller
  // copies the pattern into a writable, terminated buffer.
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + ".XXXXXX";
}

// What a new file gets: read and write for everyone, less the process's umask.
mode_t NewFileMode() {
  // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
  std::string pattern = TemporaryPattern(path_);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = mkstemp(name.data());
  if (fd_ < 0) {
    error_ = std::strerror(errno);
    return;
  }
  temp_path_ = name.data();
  struct stat existing {};
  const mode_t mode = stat(path_.c_str(), &existing) == 0 ? (existing.st_mode & 07777)
                                                           : NewFileMode();
  if (fchmod(fd_, mode) != 0) Fail(errno);
  buffer_.reserve(kBufferBytes);
}

FileReplacement::~FileReplacement() {
  if (!committed_) Abandon();
}

void FileReplacement::Fail(int error_number) {
  // The first reason is kept, and its text is taken before Abandon's own system calls can change
  // errno.
  if (error_.empty()) error_ = std::strerror(error_number);
  Abandon();
}

void FileReplacement::Abandon() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_path_.empty()) {
    unlink(temp_path_.c_str());
    temp_path_.clear();
  }
  buffer_.clear();
}

bool FileReplacement::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    // write may take only part of the data, so done moves on by what was accepted.
    const ssize_t written = write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  buffer_.clear();
  return true;
}

void FileReplacement::Write(std::string_view bytes) {
  if (fd_ < 0) return;
  while (!bytes.empty()) {
    const std::size_t room = kBufferBytes - buffer_.size();
    const std::size_t take = bytes.size() < room ? bytes.size() : room;
    buffer_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    // Flushing as soon as the buffer is full leaves room for at least one byte in the next round.
    if (buffer_.size() == kBufferBytes && !Flush()) return;
  }
}

std::string FileReplacement::Commit() {
  if (committed_) return error_;
  if (fd_ >= 0 && Flush()) {
    // A full disk may only show when the data is put on disk or the file is closed.
    if (fsync(fd_) != 0) {
      Fail(errno);
    } else {
      const int fd = fd_;
      // Cleared before close, so that Abandon does not close the same descriptor again if close
      // fails.
      fd_ = -1;
      if (close(fd) != 0) {
        Fail(errno);
      } else if (rename(temp_path_.c_str(), path_.c_str()) != 0) {
        Fail(errno);
      } else {
        temp_path_.clear();
      }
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
