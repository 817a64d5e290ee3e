// FileReplacement's system calls on Linux and other POSIX systems.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "logic/base/file_replace_system.h"

namespace orvane::file_system {
namespace {

// The temporary file is hidden: ".name.XXXXXX".
std::string TemporaryPattern(const std::string& path) {
  // The slash stays with the folder: "a/b.txt" gives "a/.b.txt.XXXXXX". A path without a slash
  // gives a name relative to the current folder.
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

std::string Reason(int error_number) {
  return std::strerror(error_number);
}

}  // namespace

std::string CreateTemporaryBeside(const std::string& path, FileHandle& file,
                                  std::string& temp_path) {
  const std::string pattern = TemporaryPattern(path);
  // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return Reason(errno);
  // Both results are set before the permissions, so that if fchmod fails the caller can still
  // close and remove the file.
  file = fd;
  temp_path = name.data();
  struct stat existing {};
  // mkstemp creates the file for its owner alone, so the mode must be set explicitly. The mask
  // 07777 keeps the permission bits and drops the file type.
  const mode_t mode =
      stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
  return fchmod(fd, mode) == 0 ? "" : Reason(errno);
}

std::string WriteAll(FileHandle file, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop goes on from done; a call interrupted by
    // a signal is repeated.
    const ssize_t written = write(static_cast<int>(file), bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return Reason(errno);
    }
    done += static_cast<std::size_t>(written);
  }
  return "";
}

std::string SyncAndClose(FileHandle file) {
  const int fd = static_cast<int>(file);
  if (fsync(fd) != 0) {
    // Saved first, because close may change errno and hide why fsync failed.
    const int error_number = errno;
    close(fd);
    return Reason(error_number);
  }
  return close(fd) == 0 ? "" : Reason(errno);
}

void CloseQuietly(FileHandle file) {
  close(static_cast<int>(file));
}

std::string MoveOver(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0 ? "" : Reason(errno);
}

void RemoveQuietly(const std::string& path) {
  unlink(path.c_str());
}

}  // namespace orvane::file_system

#endif  // !_WIN32
