/*
 * Sets XDG_RUNTIME_DIR, if unset or empty, once a per-user folder passes the checks on type, owner
 * and mode.
 */
#include "framework/runtime_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#endif

namespace orvane::fw {

#ifndef _WIN32

void EnsureRuntimeFolder() {
  const char* named = std::getenv("XDG_RUNTIME_DIR");
  if (named != nullptr && named[0] != '\0') return;
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") +
                             "/runtime-" + std::to_string(getuid());
  // The result is ignored: the folder may remain from an earlier start, and stat decides below.
  mkdir(folder.c_str(), 0700);
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
    return;  // not ours: leave it to the toolkit, which says what is wrong
  }
  // mkdir leaves an existing folder's mode alone, so 0755, say, is narrowed here.
  if ((info.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) return;
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

#else

void EnsureRuntimeFolder() {}

#endif

}  // namespace orvane::fw
