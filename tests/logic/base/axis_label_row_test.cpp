// Where a row of tick labels stands inside its room, and at which step it is drawn.
#include "logic/base/axis_label_row.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

TEST(AxisLabelRow, LabelsCentredOnTheirTicksTheEndsMovedInsideTheRoom) {
  struct Case {
    std::vector<int> widths;
    int first_centre, spacing;
    std::vector<int> lefts;
    int step;
  };
  // Ticks 40 apart from x = 60 in a room from 50 to 270 (the last tick at 260), a gap of 2.
  for (const Case& c : {
           // "0.0" to "10.0": all centred, all drawn.
           Case{{14, 14, 14, 14, 14, 18}, 60, 40, {53, 93, 133, 173, 213, 251}, 1},
           // 30 wide: the first would start at 45 and the last end at 275; both move in.
           Case{{30, 30, 30, 30, 30, 30}, 60, 40, {50, 85, 125, 165, 205, 240}, 1},
           // 39 wide: centred they leave 1, too close; every second leaves 41.
           Case{{39, 39, 39, 39, 39, 39}, 60, 40, {50, 81, 121, 161, 201, 231}, 2},
           // 61 wide ("-417612.4"): the two ends only (0 and 5 at step 5).
           Case{{61, 61, 61, 61, 61, 61}, 60, 40, {50, 70, 110, 150, 190, 209}, 5},
           // Wider than the room: it starts at the room's left end.
           Case{{300}, 60, 40, {50}, 1},
       }) {
    const AxisLabelRow row = LayOutAxisLabels(c.widths, c.first_centre, c.spacing, 2, 50, 270);
    EXPECT_EQ(row.lefts, c.lefts) << c.widths[0];
    EXPECT_EQ(row.step, c.step) << c.widths[0];
  }
  // Left-aligned labels keep their starts where they fit; the last one moves in.
  const AxisLabelRow left_aligned =
      LayOutLabelRow(std::vector<int>{20, 20, 20}, {50, 150, 260}, 2, 50, 270);
  EXPECT_EQ(left_aligned.lefts, (std::vector<int>{50, 150, 250}));
  EXPECT_EQ(left_aligned.step, 1);
  // Moved in, the first two of 34-wide labels would touch: every second is drawn then.
  EXPECT_EQ(LayOutAxisLabels(std::vector<int>{34, 34, 34}, 55, 36, 2, 50, 270).step, 2);
}

}  // namespace
}  // namespace orvane
