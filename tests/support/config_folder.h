// The program's own folder (recent lesson files, the recovery file) moved into a test's folder
// while the object lives: $XDG_CONFIG_HOME on Linux, %APPDATA% on Windows.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace orvane::test {

class ConfigFolder {
 public:
  explicit ConfigFolder(const std::filesystem::path& folder) {
    if (const char* old = std::getenv(kVariable)) old_ = old;
    Set(folder.string().c_str());
  }
  ~ConfigFolder() { Set(old_ ? old_->c_str() : nullptr); }
  ConfigFolder(const ConfigFolder&) = delete;
  ConfigFolder& operator=(const ConfigFolder&) = delete;

 private:
#if defined(_WIN32)
  static constexpr const char* kVariable = "APPDATA";
  static void Set(const char* value) { _putenv_s(kVariable, value ? value : ""); }
#else
  static constexpr const char* kVariable = "XDG_CONFIG_HOME";
  static void Set(const char* value) {
    if (value) {
      setenv(kVariable, value, 1);
    } else {
      unsetenv(kVariable);
    }
  }
#endif
  std::optional<std::string> old_;
};

}  // namespace orvane::test
