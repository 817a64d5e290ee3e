// The step at which an axis's tick labels are drawn, by their widths and the spacing.
#include "logic/base/axis_labels.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

TEST(AxisLabels, EveryLabelWhileTheyFitElseTheFirstStepThatLeavesTheGap) {
  struct Case {
    std::vector<int> widths;
    int spacing, step;
  };
  for (const Case& c : {
           Case{{14, 14, 14, 14, 18}, 35, 1},  // "0.0" to "10.0"
           Case{{14, 17}, 18, 1},                    // 18 - 7 - 9 leaves the gap, 2
           Case{{14, 20}, 18, 2},                    // 18 - 7 - 10 leaves 1: too close
           Case{{30, 30, 30, 30, 30, 30}, 35, 1},    // "1000.0"
           Case{{60, 60, 60, 60, 60, 60}, 35, 2},    // "-1000000.0": 70 - 60 leaves 10
           Case{{69, 69, 69, 69, 69, 69}, 35, 5},    // 70 - 70 is short: the two ends
           Case{std::vector<int>(11, 200), 35, 10},  // nothing fits: the two ends of eleven
           Case{{30, 30, 30}, 0, 5},                 // only the first of three is drawn
           Case{{40}, 35, 1},                        // one label has no neighbour
       }) {
    EXPECT_EQ(AxisLabelStep(c.widths, c.spacing, 2), c.step) << c.widths[0] << " in " << c.spacing;
  }
  EXPECT_TRUE(DrawsAxisLabel(0, 5));
  EXPECT_TRUE(DrawsAxisLabel(10, 5));
  EXPECT_FALSE(DrawsAxisLabel(7, 2));
}

}  // namespace
}  // namespace orvane
