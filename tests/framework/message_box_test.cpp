// The message box takes the keyboard and the mouse as a user gives them, through the window
// system: a click on OK, Return, Escape and Space each close it, also while a draw holds the
// user's input back from everything else.
#include "framework/message_box.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QtTest/QTest>
#include <optional>

#include "framework/application.h"
#include "support/test_driver.h"
#include "support/user_answers.h"

namespace orvane::fw {
namespace {

namespace fwt = testing;

TEST(WinMessageBoxTest, EveryWayAUserClosesTheBoxClosesIt) {
  for (const bool held : {false, true}) {
    for (const fwt::BoxReply reply : fwt::kAllBoxReplies) {
      fwt::UserAnswers answers([reply](fwt::WaitingWindow& w) { fwt::ReplyToBox(w, reply); });
      {
        std::optional<UserInputHold> hold;
        if (held) hold.emplace();
        ShowMessageBox("The total number of samples cannot exceed 10,000");
      }
      const std::string what = std::string(fwt::NameOf(reply)) + (held ? ", input held" : "");
      ASSERT_EQ(answers.Windows().size(), 1u) << what;
      EXPECT_EQ(answers.Windows()[0].text, "The total number of samples cannot exceed 10,000");
      EXPECT_TRUE(answers.Windows()[0].closed_by_user) << what;
      EXPECT_EQ(answers.Unclosable(), 0) << what;
    }
  }
}

TEST(WinMessageBoxTest, WhileInputIsHeldAClickOutsideTheBoxIsStillDropped) {
  QPushButton other(QStringLiteral("other"));
  other.resize(120, 40);
  other.show();
  int clicks = 0;
  QObject::connect(&other, &QPushButton::clicked, [&clicks] { ++clicks; });
  fwt::ProcessEvents();
  {
    UserInputHold hold;
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
  }
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace orvane::fw
