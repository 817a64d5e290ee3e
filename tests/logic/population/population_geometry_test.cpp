// Where a panel label goes: right of its marker while it ends at least ten design units before
// the window's right edge, otherwise mirrored to the left, ending at the marker; a label that
// would cross the window's edge moves inside, and one it runs into makes room.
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

// Labels of a name 30 and a value 20 pixels wide on a 300-pixel window.
TEST(PopulationGeometry, ALabelCrossingAnEdgeMovesInsideWholeAndOthersStay) {
  struct Case {
    LabelPlacement at;
    int shift;
  };
  const Case cases[] = {
      {{100, 133}, 0},    // inside, on the right of its marker
      {{250, 280}, 0},    // ends exactly at the edge: stays
      {{260, 293}, -13},  // ends at 313: back to 300
      {{25, -5}, 5},      // on the left, the value starts at -5
      {{-40, -70}, 70},   // wholly out on the left
  };
  for (const Case& c : cases) {
    PlacedLabel label{c.at, 30, 20};
    EXPECT_EQ(KeepInsideWindow(label, 300), c.shift) << c.at.name_x;
    EXPECT_EQ(label.at.name_x, c.at.name_x + c.shift) << c.at.name_x;
    EXPECT_EQ(label.at.value_x, c.at.value_x + c.shift) << c.at.name_x;
    EXPECT_GE(label.Left(), 0);
    EXPECT_LE(label.Right(), 300);
  }
  // Wider than the window: it starts at the left edge.
  PlacedLabel wide{{0, 200}, 30, 150};
  KeepInsideWindow(wide, 300);
  EXPECT_EQ(wide.Left(), 0);
}

// The quartile row of an empty population: both markers at x = 50. Q1's label, moved in from the
// left edge, would run into Q3's, which makes room.
TEST(PopulationGeometry, TheLabelAnEdgePushedInIsNotCoveredByTheOther) {
  // Q1 ends at its marker 50 and starts at 50 - 28 - 30 = -8: moved 8 to the right, now 0..58.
  PlacedLabel q1{PlaceLabel(LabelSide::kLeft, 50, 28, 30, 0), 28, 30};
  PlacedLabel q3{PlaceLabel(LabelSide::kRight, 50, 28, 22, 6), 28, 22};
  const int q1_shift = KeepInsideWindow(q1, 300);
  const int q3_shift = KeepInsideWindow(q3, 300);
  ASSERT_EQ(q1_shift, 8);
  ASSERT_EQ(q3_shift, 0);
  MakeRoom(q1, q1_shift, q3, q3_shift, 6);
  EXPECT_EQ(q1.Left(), 0);
  EXPECT_EQ(q3.Left(), q1.Right() + 6);             // moved right by the overlap and the gap
  EXPECT_EQ(q3.at.value_x - q3.at.name_x, 28 + 6);  // and whole

  // The mirror case at the right edge: Q3 pushed in moves Q1 to the left.
  PlacedLabel r1{PlaceLabel(LabelSide::kLeft, 280, 28, 30, 0), 28, 30};
  PlacedLabel r3{PlaceLabel(LabelSide::kRight, 280, 28, 22, 6), 28, 22};
  const int r1_shift = KeepInsideWindow(r1, 300);
  const int r3_shift = KeepInsideWindow(r3, 300);
  ASSERT_EQ(r3_shift, -36);
  MakeRoom(r1, r1_shift, r3, r3_shift, 6);
  EXPECT_EQ(r1.Right() + 6, r3.Left());

  // Apart, nothing moves.
  PlacedLabel a{{40, 10}, 28, 30};
  PlacedLabel b{{120, 154}, 28, 22};
  MakeRoom(a, 0, b, 0, 6);
  EXPECT_EQ(a.at.name_x, 40);
  EXPECT_EQ(b.at.name_x, 120);
}

}  // namespace
}  // namespace orvane
