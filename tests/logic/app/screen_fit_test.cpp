// How far --scale may enlarge the windows on a screen: plain arithmetic on screen sizes.
#include "logic/app/screen_fit.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orvane
