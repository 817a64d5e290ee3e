#include "logic/app/window_arrangement.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/rects.h"

namespace orvane {
namespace {

using testing::Overlap;

// Population, Distribution, Samples, Intervals at their built size, with a title bar and borders.
const std::vector<WindowToArrange> kPlotWindows{
    {300, 432, 8, 30}, {624, 446, 8, 30}, {320, 402, 8, 30}, {509, 540, 8, 30}};

struct AreaCase {
  int width;
  int height;
  double zoom_at_least;
  double zoom_below;
};

class ArrangeWindowsTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ArrangeWindowsTest, FillsTheAreaWithoutOverlapAtOneZoom) {
  const AreaCase area = GetParam();
  const Arrangement a = ArrangeWindows(kPlotWindows, area.width, area.height, 0.25, 8.0);
  ASSERT_EQ(a.outer.size(), kPlotWindows.size());
  EXPECT_GE(a.zoom, area.zoom_at_least);
  EXPECT_LT(a.zoom, area.zoom_below);
  EXPECT_EQ((Point{a.outer[0].left, a.outer[0].top}), (Point{0, 0}));
  for (std::size_t i = 0; i < a.outer.size(); ++i) {
    const Rect& r = a.outer[i];
    EXPECT_EQ(r.Width(), OuterWidth(kPlotWindows[i], a.zoom));
    EXPECT_EQ(r.Height(), OuterHeight(kPlotWindows[i], a.zoom));
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, area.width);
    EXPECT_LE(r.bottom, area.height);
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(r, a.outer[j])) << i << " " << j;
  }
  // One step larger and the windows would not fit: the zoom is as large as the area allows.
  const Arrangement larger =
      ArrangeWindows(kPlotWindows, area.width, area.height, a.zoom * 1.01, 8.0);
  bool fits = true;
  for (const Rect& r : larger.outer)
    fits = fits && r.right <= area.width && r.bottom <= area.height;
  EXPECT_FALSE(fits);
}

// The window areas of a 1366 x 768 laptop, a 1920 x 1080 and a 3840 x 2160 screen, and one
// as tall as it is wide, where the windows go two rows high.
INSTANTIATE_TEST_SUITE_P(Screens, ArrangeWindowsTest,
                         ::testing::Values(AreaCase{1366, 660, 0.7, 1.0},
                                           AreaCase{1920, 970, 1.0, 1.2},
                                           AreaCase{3840, 2050, 2.0, 2.3},
                                           AreaCase{1000, 1000, 0.9, 1.1}));

TEST(ArrangeWindows, KeepsTheOrderAndHoldsTheZoomToItsRange) {
  // Two windows on a wide area: side by side, the first on the left.
  const std::vector<WindowToArrange> two{kPlotWindows[0], kPlotWindows[1]};
  const Arrangement wide = ArrangeWindows(two, 4000, 900, 0.25, 8.0);
  EXPECT_EQ(wide.outer[1].left, wide.outer[0].right);
  EXPECT_EQ(wide.outer[1].top, 0);
  // A tiny area: held to the smallest zoom, still placed in order without overlap.
  const Arrangement tiny = ArrangeWindows(kPlotWindows, 100, 100, 0.25, 8.0);
  EXPECT_DOUBLE_EQ(tiny.zoom, 0.25);
  for (std::size_t i = 1; i < tiny.outer.size(); ++i) {
    EXPECT_FALSE(Overlap(tiny.outer[i], tiny.outer[i - 1]));
  }
  // A huge area: held to the largest.
  EXPECT_DOUBLE_EQ(ArrangeWindows(kPlotWindows, 100000, 100000, 0.25, 8.0).zoom, 8.0);
  EXPECT_TRUE(ArrangeWindows({}, 800, 600, 0.25, 8.0).outer.empty());
}

}  // namespace
}  // namespace orvane
