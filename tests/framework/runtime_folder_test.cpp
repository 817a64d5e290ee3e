// The runtime folder named for the toolkit when the session names none: made private to the
// user, a folder the session names is kept; on Windows nothing is named at all.
#include "framework/runtime_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/files.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvane::fw {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

#ifndef _WIN32

// Sets (or unsets) a variable for one test and puts the old value back afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value)
      : name_(name), saved_(Environment(name)) {
    Set(value);
  }
  ~ScopedVariable() { Set(saved_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> saved_;
};

unsigned Mode(const fs::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(WinRuntimeFolder, NamesAPrivateFolderOnlyWhenTheSessionNamesNone) {
  test::TemporaryFolder temporary;
  const ScopedVariable tmpdir("TMPDIR", temporary.Path().string());
  const fs::path expected = temporary.Path() / ("runtime-" + std::to_string(getuid()));
  // Unset, or set to nothing.
  const std::optional<std::string> unnamed[] = {std::nullopt, std::string()};
  for (const std::optional<std::string>& unset : unnamed) {
    const ScopedVariable runtime("XDG_RUNTIME_DIR", unset);
    // A folder left open to others by an earlier run is closed again.
    fs::create_directory(expected);
    chmod(expected.c_str(), 0755);
    EnsureRuntimeFolder();
    EXPECT_EQ(Environment("XDG_RUNTIME_DIR"), expected.string());
    EXPECT_EQ(Mode(expected), 0700u);
  }
  const ScopedVariable named("XDG_RUNTIME_DIR", std::string("/run/user/4242"));
  EnsureRuntimeFolder();
  EXPECT_EQ(Environment("XDG_RUNTIME_DIR"), "/run/user/4242");
}

#else

TEST(WinRuntimeFolder, WindowsHasNoneAndTheEnvironmentStaysAsItWas) {
  const std::optional<std::string> before = Environment("XDG_RUNTIME_DIR");
  EnsureRuntimeFolder();
  EXPECT_EQ(Environment("XDG_RUNTIME_DIR"), before);
}

#endif

}  // namespace
}  // namespace orvane::fw
