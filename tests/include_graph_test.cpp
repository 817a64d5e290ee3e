// The layers as the sources include one another: pure logic includes only logic and the resource
// tables; the window folders stand side by side (none includes another's headers, nor the app);
// the framework includes only itself, the basic types and the resource tables; only the framework
// and main.cpp include Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Scans the .h and .cpp files under src/ line by line into a list of include directives, read once
// for the whole suite and shared by the tests. Each rule then collects the includes it refuses
// into a text and expects that text to be empty, so a failure prints the offending pairs. An empty
// list would satisfy every such rule, which is why one test first checks that a known source was
// found.
const std::set<std::string> kWindowFolders = {"population", "distribution", "samples", "intervals"};

struct Include {
  std::string file;    // the including file, relative to src/
  std::string folder;  // its first folder under src/
  std::string target;  // what it includes, as written
  bool angled;         // <...> rather than "..."
};

std::string FirstFolder(const std::string& path) {
  // Without a slash, find gives npos and the whole string comes back: "logic/core/a.h" gives
  // "logic", "a.h" gives "a.h".
  return path.substr(0, path.find('/'));
}

bool IsLowerLetter(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsLetter(char c) {
  return IsLowerLetter(c) || (c >= 'A' && c <= 'Z');
}

// A Qt header: <QWidget>, <QtCore/...>, <qtguiglobal.h>, <qpainter.h>.
bool IsQt(const Include& include) {
  if (!include.angled) return false;
  const std::string_view t = include.target;
  if (t.size() >= 2 && t[0] == 'Q' && IsLetter(t[1])) return true;
  if (t.starts_with("qt")) return true;
  if (t.size() < 4 || t[0] != 'q' || !t.ends_with(".h")) return false;
  const std::string_view letters = t.substr(1, t.size() - 3);
  for (char c : letters) {
    if (!IsLowerLetter(c)) return false;
  }
  return true;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view SkipBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

struct Directive {
  std::string target;
  bool angled;
};

// The file an `#include <...>` or `#include "..."` line names (blanks allowed around the mark and
// the keyword), or nothing for any other line.
std::optional<Directive> ParseInclude(std::string_view line) {
  line = SkipBlanks(line);
  if (!line.starts_with('#')) return std::nullopt;
  line = SkipBlanks(line.substr(1));
  if (!line.starts_with("include")) return std::nullopt;
  line = SkipBlanks(line.substr(7));
  if (line.empty() || (line.front() != '<' && line.front() != '"')) return std::nullopt;
  const bool angled = line.front() == '<';
  line.remove_prefix(1);
  const std::size_t end = line.find_first_of(">\"");
  if (end == 0 || end == std::string_view::npos) return std::nullopt;
  return Directive{std::string(line.substr(0, end)), angled};
}

std::vector<Include> ReadIncludes() {
  std::vector<Include> includes;
  const fs::path src = fs::path(ORVANE_SOURCE_DIR) / "src";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) {
      continue;
    }
    const std::string file = fs::relative(path, src).generic_string();
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      if (const std::optional<Directive> directive = ParseInclude(line)) {
        includes.push_back({file, FirstFolder(file), directive->target, directive->angled});
      }
    }
  }
  return includes;
}

class IncludeGraph : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { includes_ = new std::vector<Include>(ReadIncludes()); }
  static void TearDownTestSuite() { delete includes_; }

  // Every include of a file in `folders` that `allowed` refuses, one per line.
  template <typename Allowed>
  static std::string Violations(const std::set<std::string>& folders, Allowed allowed) {
    std::string found;
    for (const Include& include : *includes_) {
      if (folders.count(include.folder) && !allowed(include)) {
        found += include.file + " includes " + include.target + "\n";
      }
    }
    return found;
  }

  static std::vector<Include>* includes_;
};

std::vector<Include>* IncludeGraph::includes_ = nullptr;

TEST_F(IncludeGraph, TheSourcesAreRead) {
  bool engine_seen = false;
  for (const Include& include : *includes_) {
    engine_seen = engine_seen || include.file == "logic/core/sampling_engine.cpp";
  }
  EXPECT_TRUE(engine_seen);
}

TEST_F(IncludeGraph, LogicIncludesOnlyLogicAndTheResourceTables) {
  EXPECT_EQ(Violations({"logic"},
                       [](const Include& include) {
                         if (include.angled) return !IsQt(include);
                         // Quoted targets are judged as written, so they must be spelled from
                         // src/: a bare "format.h" yields the folder "format.h" and is refused
                         // even beside its includer.
                         const std::string folder = FirstFolder(include.target);
                         return folder == "logic" || folder == "resources";
                       }),
            "");
}

TEST_F(IncludeGraph, WindowFoldersStandSideBySide) {
  std::set<std::string> window_code = kWindowFolders;
  // window_common is checked too but is absent from kWindowFolders, so the windows may include it
  // while it may include none of them.
  window_code.insert("window_common");
  EXPECT_EQ(Violations(window_code,
                       [](const Include& include) {
                         if (include.angled) return true;
                         const std::string folder = FirstFolder(include.target);
                         if (folder == "app") return false;
                         return !kWindowFolders.count(folder) || folder == include.folder;
                       }),
            "");
}

TEST_F(IncludeGraph, TheFrameworkIncludesOnlyItselfTheBasicTypesAndTheResourceTables) {
  EXPECT_EQ(Violations({"framework"},
                       [](const Include& include) {
                         if (include.angled) return true;
                         const std::string folder = FirstFolder(include.target);
                         // rfind with position 0 is a prefix test: "logic/base/format.h" passes,
                         // "logic/core/program_state.h" is refused.
                         return folder == "framework" || folder == "resources" ||
                                include.target.rfind("logic/base/", 0) == 0;
                       }),
            "");
}

TEST_F(IncludeGraph, OnlyTheFrameworkAndMainIncludeQt) {
  // Loops directly instead of calling Violations, which needs named folders; this way a newly
  // added folder is covered as well.
  std::string found;
  for (const Include& include : *includes_) {
    if (IsQt(include) && include.folder != "framework" && include.file != "app/main.cpp") {
      found += include.file + " includes " + include.target + "\n";
    }
  }
  EXPECT_EQ(found, "");
}

}  // namespace
}  // namespace orvane
