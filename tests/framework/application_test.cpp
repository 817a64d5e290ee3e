// The application object's scale and the wait that lets the window system repaint.
#include "framework/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <cmath>
#include <limits>

#include "support/test_driver.h"
#include "support/win_test_dialog.h"

namespace orvane::fw {
namespace {

// Restores the user factor the other tests expect.
class UserScaleGuard {
 public:
  // Saves whatever factor is current at construction, so the guard must be declared before the
  // test first calls SetUserScale; the destructor restores it even when a failed ASSERT leaves
  // early.
  UserScaleGuard() : saved_(Application::Instance().UserScale()) {}
  ~UserScaleGuard() { Application::Instance().SetUserScale(saved_); }

 private:
  double saved_;
};

TEST(WinApplicationTest, TheUserFactorIsKeptInASaneRange) {
  UserScaleGuard guard;
  Application& app = Application::Instance();
  struct Case {
    double asked;
    double kept;
  };
  // Finite values stop at the nearer limit, 0.25 or 8.0, while NaN and infinity fall back to 1.0
  // instead of a limit.
  const Case cases[] = {
      {2.0, 2.0},
      {0.0, 0.25},
      {100.0, 8.0},
      {std::numeric_limits<double>::quiet_NaN(), 1.0},
      {std::numeric_limits<double>::infinity(), 1.0},
  };
  for (const Case& c : cases) {
    app.SetUserScale(c.asked);
    EXPECT_EQ(app.UserScale(), c.kept) << c.asked;
    EXPECT_EQ(app.DisplayScale(), c.kept * app.DevicePixelRatio()) << c.asked;
  }
}

TEST(WinApplicationTest, AWindowBuiltAtTwiceTheScaleIsTwiceAsLarge) {
  UserScaleGuard guard;
  // Set before the dialog is built, since the test is about the size a window gets at
  // construction.
  Application::Instance().SetUserScale(2.0);
  WindowArea area(800, 600);
  test::TestDlg dlg(area);
  // Holds only where DevicePixelRatio is 1, because DisplayScale multiplies the user factor by it.
  EXPECT_EQ(dlg.DisplayScale(), 2.0);
  EXPECT_EQ(dlg.GetClientRect(), (Rect{0, 0, 500, 320}));
  // 45 units x 2.5 x 2 = 225 (where scale 1 truncates 112.5 to 112).
  EXPECT_EQ(dlg.ControlRect(test::kOwnerDraw), (Rect{225, 130, 325, 200}));
  const Image shot = testing::GrabWindow(dlg);
  EXPECT_EQ(shot.Width(), 500);
  EXPECT_EQ(shot.PixelAt(230, 135), test::kFaceColour);
}

// The menus, the status bar and the title bars are in a proportional face. Fonts.LiberationOnly
// runs this with only the Liberation fonts, where the toolkit's sans-serif is Liberation Mono.
TEST(WinApplicationTest, TheMenusAndTheStatusBarAreNotInAMonospacedFont) {
  const QFontInfo chosen(QApplication::font());
  EXPECT_FALSE(chosen.fixedPitch()) << chosen.family().toStdString();
}

TEST(WinApplicationTest, WaitingWithoutInputStillRepaintsWhatIsInvalid) {
  WindowArea area(640, 480);
  test::TestDlg dlg(area);
  // Lets the paints caused by showing the window finish first, so that they count in `before`.
  testing::ProcessEvents();
  const int before = dlg.paints;
  dlg.InvalidateRect({0, 0, 10, 10});
  WaitWithoutInput(0);
  EXPECT_EQ(dlg.paints, before + 1);
}

}  // namespace
}  // namespace orvane::fw
