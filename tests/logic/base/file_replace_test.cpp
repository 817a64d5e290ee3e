// Replacing a file as a whole: the new file arrives complete with the old one's permissions, and
// a folder that is missing or read-only, a full disk or an abandoned replacement leave the old
// file as it was and no temporary file behind.
#include "logic/base/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/tiny_tmpfs.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

using test::Names;
using test::ReadWhole;
using test::WriteWhole;

class FileReplaceTest : public ::testing::Test {
 protected:
  test::TemporaryFolder temporary_;
  const fs::path& folder_ = temporary_.Path();
};

TEST_F(FileReplaceTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  const fs::path path = folder_ / "series.csv";
  EXPECT_EQ(ReplaceFile(path, "a,b\n1,2\n"), "");
  EXPECT_EQ(ReadWhole(path), "a,b\n1,2\n");

  chmod(path.c_str(), 0640);
  // More than the write buffer, in pieces of odd sizes.
  std::string big;
  {
    FileReplacement file(path);
    for (int i = 0; i < 300'000; ++i) {
      const std::string piece = std::to_string(i) + ",";
      file.Write(piece);
      big += piece;
    }
    EXPECT_EQ(file.Commit(), "");
  }
  EXPECT_EQ(ReadWhole(path), big);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"series.csv"});
}

TEST_F(FileReplaceTest, AnAbandonedReplacementOrAMissingFolderChangesNothing) {
  const fs::path path = folder_ / "picture.png";
  WriteWhole(path, "old picture");
  {
    FileReplacement file(path);
    file.Write("half a new pic");
  }
  EXPECT_EQ(ReadWhole(path), "old picture");
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"picture.png"});

  EXPECT_EQ(ReplaceFile(folder_ / "no such folder" / "x.csv", "text"), "No such file or directory");
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"picture.png"});
}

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

}  // namespace
}  // namespace orvane
