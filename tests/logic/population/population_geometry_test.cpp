// Where a panel label goes: right of its marker while it ends at least ten design units before
// the window's right edge, otherwise mirrored to the left, ending at the marker.
#include "logic/population/population_geometry.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PopulationGeometry, LabelGoesLeftOnlyWhenItWouldRunIntoTheRightMargin) {
  struct Case {
    int anchor, name_width, value_width, client_right;
    float sx;
    LabelSide side;
  };
  // At sx = 1 on a 300-pixel window the label may end at 290 at the latest.
  const Case cases[] = {
      {250, 20, 20, 300, 1.0f, LabelSide::kRight},  // ends exactly at 290
      {251, 20, 20, 300, 1.0f, LabelSide::kLeft},   // one pixel further
      {50, 20, 20, 300, 1.0f, LabelSide::kRight},
      // At sx = 2 on a 600-pixel window the margin is 20 pixels: the end may be 580.
      {540, 20, 20, 600, 2.0f, LabelSide::kRight},
      {541, 20, 20, 600, 2.0f, LabelSide::kLeft},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLabelSide(c.anchor, c.name_width, c.value_width, c.client_right, c.sx), c.side)
        << c.anchor << " " << c.client_right;
  }
}

TEST(PopulationGeometry, PlacedLabelsReadNameThenValueOrValueThenMirroredName) {
  // Right: name at the anchor, the value after it and the gap.
  const LabelPlacement right = PlaceLabel(LabelSide::kRight, 100, 24, 30, 3);
  EXPECT_EQ(right.name_x, 100);
  EXPECT_EQ(right.value_x, 127);
  // Left: the mirrored name ends at the anchor and the value ends where it starts; no gap.
  const LabelPlacement left = PlaceLabel(LabelSide::kLeft, 100, 24, 30, 3);
  EXPECT_EQ(left.name_x, 76);
  EXPECT_EQ(left.value_x, 46);
}

}  // namespace
}  // namespace orvane
