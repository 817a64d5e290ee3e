// Runs a piece of a test against a tiny file system of its own: a child process enters user and
// mount namespaces of its own (no root rights needed, nothing stays mounted), mounts a tmpfs of a
// few kilobytes on a fresh folder and runs the piece there. Only for tests that run no threads.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace orvane::test {

enum class TmpfsAccess { kReadWrite, kReadOnly };

namespace detail {

inline bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// In the child: namespaces with the caller's ids mapped to themselves, then the tmpfs.
inline bool EnterTinyTmpfs(const std::string& folder, int kilobytes, uid_t uid, gid_t gid) {
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  if (!WriteProcFile("/proc/self/setgroups", "deny") ||
      !WriteProcFile("/proc/self/uid_map",
                     std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
      !WriteProcFile("/proc/self/gid_map",
                     std::to_string(gid) + " " + std::to_string(gid) + " 1")) {
    return false;
  }
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const std::string size = "size=" + std::to_string(kilobytes) + "k";
  return mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

}  // namespace detail

// Mounts a tmpfs of `kilobytes` on a fresh folder, runs `prepare(folder)` there, remounts the
// file system read-only if asked, runs `body(folder)` and returns its text. Returns nullopt when
// the system allows no such namespaces (the caller then skips its test).
inline std::optional<std::string> InTinyTmpfs(
    int kilobytes, TmpfsAccess access, const std::function<void(const std::string&)>& prepare,
    const std::function<std::string(const std::string&)>& body) {
  char pattern[] = "/tmp/orvane-tmpfs-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return std::nullopt;
  const std::string folder = pattern;
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    std::string answer = "\x01";  // no namespaces here
    if (detail::EnterTinyTmpfs(folder, kilobytes, uid, gid)) {
      prepare(folder);
      const bool remount_failed =
          access == TmpfsAccess::kReadOnly &&
          mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0;
      answer = remount_failed ? "\x01" : body(folder);
    }
    const ssize_t written = write(channel[1], answer.data(), answer.size());
    _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string answer;
  char chunk[4096];
  ssize_t got = 0;
  while ((got = read(channel[0], chunk, sizeof chunk)) > 0) answer.append(chunk, chunk + got);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  rmdir(folder.c_str());
  if (child < 0 || answer == "\x01") return std::nullopt;
  return answer;
}

}  // namespace orvane::test
