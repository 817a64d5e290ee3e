// Back after a crash: the real program, started on a lesson file, keeps its session in the
// recovery file; killed with SIGKILL, it leaves that file behind, and the next start asks
// "Restore the last session?" and, on Yes, brings the very session back (on No it starts afresh).
// A normal end removes the file, and the file is never written while a draw runs.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "app/session_places.h"
#include "app/session_recovery.h"
#include "framework/application.h"
#include "logic/core/program_state.h"
#include "logic/state/series_totals_state.h"
#include "support/config_folder.h"
#include "support/files.h"
#include "support/session_options.h"
#include "support/session_snapshot.h"
#include "support/user_answers.h"

#if !defined(_WIN32)
extern char** environ;
#endif

namespace orvane {
namespace {

namespace fs = std::filesystem;
namespace fwt = fw::testing;

const std::string kLesson = std::string(ORVANE_SOURCE_DIR) + "/examples/z-against-t-small-n.orvane";

class RecoveryTest : public ::testing::Test {
 protected:
  test::TemporaryFolder folder_;
  test::ConfigFolder config_{folder_.Path()};
};

#if !defined(_WIN32)
// Starts the installed-to-be program on the lesson, as a double-click does, and kills it with
// SIGKILL once it has kept its session. Returns whether the recovery file was there by then.
bool RunAndKill(const std::string& recovery) {
  std::vector<std::string> args = {ORVANE_PROGRAM, kLesson};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, ORVANE_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return false;
  bool kept = false;
  for (int tries = 0; tries < 300 && !kept; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kept = fs::exists(recovery) && test::ReadWhole(recovery).find("\"draws\"") != std::string::npos;
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return kept && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(RecoveryTest, ASessionKilledWithSigkillComesBackOnYes) {
  const std::string recovery = RecoveryFilePath();
  ASSERT_TRUE(RunAndKill(recovery));
  ASSERT_TRUE(fs::exists(recovery)) << "a killed program cannot remove its recovery file";

  // The lesson as it was opened, to compare with.
  test::SessionSnapshot lesson;
  {
    COrvaneApp app(test::SeededSession(1));
    app.InitInstance();
    ASSERT_EQ(app.Frame().OpenSessionFile(kLesson), "");
    lesson = test::SnapshotOf(app.Frame());
  }
  for (const char* answer : {"No", "Yes"}) {
    SCOPED_TRACE(answer);
    COrvaneApp app(test::SeededSession(2));
    app.InitInstance();
    fwt::UserAnswers answers([answer](fwt::WaitingWindow& box) { box.ClickButton(answer); });
    OfferRecovery(app.Frame(), recovery);
    ASSERT_EQ(answers.Windows().size(), 1u);
    EXPECT_EQ(answers.Windows()[0].text, kRestoreQuestion);
    EXPECT_TRUE(answers.Windows()[0].closed_by_user);
    const test::SessionSnapshot now = test::SnapshotOf(app.Frame());
    if (std::string(answer) == "No") {
      EXPECT_EQ(app.State().series_totals.samples_drawn, 0);
      continue;
    }
    EXPECT_EQ(app.State().series_totals.samples_drawn, 2000);
    EXPECT_EQ(app.Frame().StatusText(), "The last session is back");
    EXPECT_EQ(app.Frame().SessionPath(), "") << "Save asks where, never into the recovery file";
    EXPECT_EQ(now.texts, lesson.texts);
    EXPECT_EQ(now.pictures, lesson.pictures);
  }
}

#endif  // SIGKILL and posix_spawn: the Linux test.

TEST_F(RecoveryTest, TheFileIsKeptWhileTheProgramRunsAndRemovedAtANormalEnd) {
  const std::string recovery = RecoveryFilePath();
  COrvaneApp app(test::SeededSession(3));
  app.InitInstance();
  {
    SessionRecovery keeper(app.Frame(), app.State(), recovery);
    keeper.KeepNow();
    ASSERT_TRUE(fs::exists(recovery));
    const std::string empty_session = test::ReadWhole(recovery);
    ASSERT_EQ(app.Frame().OpenSessionFile(kLesson), "");
    {
      // A draw holds the user's input: nothing is written then.
      fw::UserInputHold draw;
      keeper.KeepNow();
      EXPECT_EQ(test::ReadWhole(recovery), empty_session);
    }
    keeper.KeepNow();
    EXPECT_NE(test::ReadWhole(recovery), empty_session);
  }
  EXPECT_FALSE(fs::exists(recovery));
}

}  // namespace
}  // namespace orvane
