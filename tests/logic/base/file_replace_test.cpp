// Replacing a file as a whole: the new file arrives complete (byte for byte, in any folder name)
// with the old one's permissions, and a folder that is missing or read-only, a full disk, a file
// that may not be replaced or an abandoned replacement leave the old file as it was and no
// temporary file behind.
#include "logic/base/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include "support/tiny_tmpfs.h"
#endif

namespace orvane {
namespace {

namespace fs = std::filesystem;

using test::Names;
using test::ReadWhole;
using test::WriteWhole;

// The path as the program holds it: UTF-8, whatever the system's own encoding.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path FromUtf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

class FileReplaceTest : public ::testing::Test {
 protected:
  test::TemporaryFolder temporary_;
  const fs::path& folder_ = temporary_.Path();
};

TEST_F(FileReplaceTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  const fs::path path = folder_ / "series.csv";
  EXPECT_EQ(ReplaceFile(Utf8(path), "a,b\n1,2\n"), "");
  EXPECT_EQ(ReadWhole(path), "a,b\n1,2\n");

#ifndef _WIN32
  chmod(path.c_str(), 0640);
#endif
  // More than the write buffer, in pieces of odd sizes.
  std::string big;
  {
    FileReplacement file(Utf8(path));
    for (int i = 0; i < 300'000; ++i) {
      const std::string piece = std::to_string(i) + ",";
      file.Write(piece);
      big += piece;
    }
    EXPECT_EQ(file.Commit(), "");
  }
  EXPECT_EQ(ReadWhole(path), big);
#ifndef _WIN32
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
#endif
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"series.csv"});
}

// Folders in the languages of a class, and bytes that a text-mode write would change (line ends,
// a Ctrl+Z, a NUL).
TEST_F(FileReplaceTest, SavesIntoFoldersWithNonAsciiNamesByteForByte) {
  using namespace std::string_literals;
  const std::string bytes = "x\r\ny\nz\x1a\0end"s;
  for (const std::string folder : {"Ελληνικά", "Übungen", "数据 2027"}) {
    SCOPED_TRACE(folder);
    const fs::path inside = folder_ / FromUtf8(folder);
    ASSERT_TRUE(fs::create_directory(inside));
    const std::string path = Utf8(inside) + "/Stichprobe σ.csv";
    EXPECT_EQ(ReplaceFile(path, bytes), "");
    EXPECT_EQ(ReplaceFile(path, bytes + bytes), "");
    EXPECT_EQ(ReadWhole(FromUtf8(path)), bytes + bytes);
    EXPECT_EQ(Names(inside).size(), 1u);
  }
}

TEST_F(FileReplaceTest, AnAbandonedReplacementOrAMissingFolderChangesNothing) {
  const fs::path path = folder_ / "picture.png";
  WriteWhole(path, "old picture");
  {
    FileReplacement file(Utf8(path));
    file.Write("half a new pic");
  }
  EXPECT_EQ(ReadWhole(path), "old picture");
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"picture.png"});

  EXPECT_EQ(ReplaceFile(Utf8(folder_ / "no such folder" / "x.csv"), "text"),
            "No such file or directory");
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"picture.png"});
}

#ifdef _WIN32
// Windows refuses to replace a file marked read-only (as a save from any program would be).
TEST_F(FileReplaceTest, AReadOnlyFileIsRefusedAndStaysAsItWas) {
  const fs::path path = folder_ / "old.csv";
  WriteWhole(path, "old,rows\n");
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(ReplaceFile(Utf8(path), "new,rows\n"), "Permission denied");
  EXPECT_EQ(ReadWhole(path), "old,rows\n");
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"old.csv"});
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}
#endif

#ifdef __linux__
// What happened to the old file and the folder, as one line the child process can send back.
std::string Outcome(const std::string& folder, const std::string& error) {
  std::string names;
  for (const std::string& name : Names(folder)) names += name + " ";
  return error + " | " + ReadWhole(fs::path(folder) / "old.csv") + " | " + names;
}

TEST(FileReplaceDisk, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
  const auto outcome = test::InTinyTmpfs(
      64, test::TmpfsAccess::kReadWrite,
      [](const std::string& folder) { WriteWhole(fs::path(folder) / "old.csv", "old,rows\n"); },
      [](const std::string& folder) {
        // Twice what the file system holds.
        const std::string error = ReplaceFile(folder + "/old.csv", std::string(128 * 1024, 'x'));
        return Outcome(folder, error);
      });
  if (!outcome) GTEST_SKIP() << "no user and mount namespaces here";
  EXPECT_EQ(*outcome, "No space left on device | old,rows\n | old.csv ");
}

TEST(FileReplaceDisk, AReadOnlyFolderIsRefusedAndLeavesTheOldFile) {
  const auto outcome = test::InTinyTmpfs(
      64, test::TmpfsAccess::kReadOnly,
      [](const std::string& folder) { WriteWhole(fs::path(folder) / "old.csv", "old,rows\n"); },
      [](const std::string& folder) {
        return Outcome(folder, ReplaceFile(folder + "/old.csv", "new,rows\n"));
      });
  if (!outcome) GTEST_SKIP() << "no user and mount namespaces here";
  EXPECT_EQ(*outcome, "Read-only file system | old,rows\n | old.csv ");
}
#endif  // __linux__

}  // namespace
}  // namespace orvane
