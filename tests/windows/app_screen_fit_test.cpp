// How far --scale may enlarge the windows on a screen.
#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "app/screen_fit.h"
#include "core/program_state.h"
#include "framework/application.h"
#include "framework/dialog.h"
#include "framework/main_frame.h"
#include "framework/screen.h"
#include "population/population_dlg.h"

namespace orvane {
namespace {

TEST(AppScreenFit, AnEnlargementIsLoweredToWhatTheScreenHolds) {
  struct Case {
    double requested;
    int width, height;
    double dpr;
    double expected;
  };
  const Case cases[] = {
      {1.0, 800, 600, 1.0, 1.0},     // the unscaled layout is always used as asked
      {0.5, 800, 600, 1.0, 0.5},     // and so is a reduction
      {1.5, 1920, 1080, 1.0, 1.5},   // fits: 810 of (1080 - 55 - 90) rows
      {2.0, 1920, 1080, 1.0, 1.73},  // the tallest window limits: 935 / 540
      {4.0, 1280, 1024, 1.0, 1.36},  // the width limits: (1280 - 16) / 924
      {2.0, 3840, 2160, 2.0, 1.78},  // device pixels: (2160 - 55 - 180) / 1080
      {3.0, 800, 600, 1.0, 1.0},     // never below the unscaled layout
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(FitUserScale(c.requested, c.width, c.height, c.dpr), c.expected)
        << c.requested << " on " << c.width << "x" << c.height;
  }
}

// The program started with a factor its screen cannot hold builds the windows at the largest one
// that fits and says so in the status bar.
TEST(AppScreenFit, TheProgramLowersAScaleTheScreenCannotHoldAndSaysSo) {
  CommandLine options;
  options.scale = 4.0;
  options.fit_to_screen = true;
  const fw::ScreenSize screen = fw::GetScreenSize();
  const double fitted = FitUserScale(4.0, screen.width, screen.height,
                                     fw::Application::Instance().DevicePixelRatio());
  ASSERT_LT(fitted, 4.0);
  COrvaneApp app(options);
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Frame().PopulationWindow()->GetClientRect().Height(),
            static_cast<int>(432 * fitted * fw::Application::Instance().DevicePixelRatio()));
  EXPECT_NE(app.Frame().StatusText(), fw::kStatusReady);
  fw::Application::Instance().SetUserScale(1.0);
}

}  // namespace
}  // namespace orvane
