// The geometry of the sample histograms: the count scale, the bars and their labels, and where the
// mean marker and the mean and SD labels go. Worked by hand at sx = sy = 1 unless a case says.
#include "logic/samples/sample_plot_math.h"

#include <gtest/gtest.h>

#include <memory>

#include "logic/core/program_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"

namespace orvane {
namespace {

constexpr SamplesScale kUnit{1.0f, 1.0f};

TEST(SamplesPlot, CountScaleTakesTheFirstStepWhoseFiveStepsHoldTheFullestCell) {
  struct Case {
    int fullest;
    HistogramSize size;
    float sy;
    int step;
    float ppc;
  };
  const Case cases[] = {
      {7, HistogramSize::kLarge, 1.0f, 2, 16.0f},  // 25 values, fullest cell 7: 16·sy a count
      {7, HistogramSize::kLarge, 2.0f, 2, 32.0f},
      {7, HistogramSize::kSmall, 1.0f, 2, 8.0f},
      {0, HistogramSize::kLarge, 1.0f, 1, 32.0f},  // an empty histogram
      {5, HistogramSize::kLarge, 1.0f, 1, 32.0f},
      {6, HistogramSize::kLarge, 1.0f, 2, 16.0f},
      {15, HistogramSize::kLarge, 1.0f, 3, 10.666667f},
      {15, HistogramSize::kSmall, 1.0f, 3, 5.3333335f},
      {26, HistogramSize::kLarge, 1.0f, 10, 3.2f},
      {125, HistogramSize::kLarge, 1.0f, 25, 1.28f},
      {1000, HistogramSize::kLarge, 1.0f, 200, 0.16f},  // 1000 identical values
  };
  for (const Case& c : cases) {
    const CountScale scale = CountScaleFor(c.fullest, c.size, c.sy);
    EXPECT_EQ(scale.step, c.step) << c.fullest;
    EXPECT_FLOAT_EQ(scale.pixels_per_count, c.ppc) << c.fullest;
  }
}

TEST(SamplesPlot, BarsStandOnTheAxisAtTheirCells) {
  // Large: 11 units a cell; Binomial: failures at x0, successes 195..205 units out.
  EXPECT_EQ(CellBar(HistogramSize::kLarge, false, 1, 7, 35, 230, 16.0f, 1.0f),
            (Rect{35, 118, 46, 230}));
  EXPECT_EQ(CellBar(HistogramSize::kLarge, false, 21, 1, 35, 230, 16.0f, 1.0f),
            (Rect{255, 214, 266, 230}));
  EXPECT_EQ(CellBar(HistogramSize::kLarge, true, 2, 3, 35, 230, 1.0f, 1.0f),
            (Rect{230, 227, 240, 230}));
  // Small: 5 units a cell; the success bar 97..102 units out.
  EXPECT_EQ(CellBar(HistogramSize::kSmall, false, 3, 2, 35, 90, 8.0f, 1.0f),
            (Rect{45, 74, 50, 90}));
  EXPECT_EQ(CellBar(HistogramSize::kSmall, true, 2, 0, 35, 90, 8.0f, 1.0f),
            (Rect{132, 90, 137, 90}));
}

TEST(SamplesPlot, BarLabelsShowDisplayedValues) {
  auto state = std::make_unique<ProgramState>();
  EXPECT_EQ(BarLabelCount(false), 6);
  const BarLabel large_last = BarLabelOf(*state, HistogramSize::kLarge, 5, 35, 230, kUnit);
  EXPECT_EQ(large_last.text, "10.0");
  EXPECT_EQ(large_last.x, 35 + 20 * 11);
  EXPECT_TRUE(large_last.centred);
  EXPECT_EQ(large_last.top, 231);
  const BarLabel small_second = BarLabelOf(*state, HistogramSize::kSmall, 1, 35, 90, kUnit);
  EXPECT_EQ(small_second.text, "2");
  EXPECT_EQ(small_second.x, 35 + 4 * 5 - 3);

  // A display transform of mean 100 at internal 5, 15 a unit: internal 0 shows as 25.
  state->display_transform.display_center = 5;
  state->display_transform.display_mean = 100;
  state->display_transform.display_scale = 15;
  EXPECT_EQ(BarLabelOf(*state, HistogramSize::kLarge, 0, 35, 230, kUnit).text, "25.0");

  state->population.measurement_mode = MeasurementMode::kBinomial;
  EXPECT_EQ(BarLabelCount(true), 2);
  const BarLabel one = BarLabelOf(*state, HistogramSize::kLarge, 1, 35, 230, kUnit);
  EXPECT_EQ(one.text, "1");
  EXPECT_EQ(one.x, 35 + 197);
  EXPECT_EQ(BarLabelOf(*state, HistogramSize::kSmall, 1, 35, 90, kUnit).x, 35 + 50 + 48);
}

// The third row's slot ends inside the listing (342 units high) at equal scales.
TEST(SamplesPlot, SlotsStandInTwoColumnsAndThreeRowsInsideTheListing) {
  const SamplesScale scale{1.0f, 2.0f};
  EXPECT_EQ(SlotOrigin(0, scale), (Point{35, 180}));
  EXPECT_EQ(SlotOrigin(1, scale), (Point{180, 180}));
  EXPECT_EQ(SlotOrigin(4, scale), (Point{35, 180 + 2 * 224}));
  EXPECT_EQ(SlotRect(SlotOrigin(5, scale), scale), (Rect{160, 628 - 170, 295, 628 + 50}));
  for (float s : {1.0f, 1.5f, 2.0f}) {
    EXPECT_LE(SlotRect(SlotOrigin(5, {s, s}), {s, s}).bottom, Px(342, s)) << s;
  }
}

// The label width is 40 pixels throughout; the histogram's 0 stands at x0 = 35, its axis at 230.
TEST(SamplesPlot, MeanAtZeroPutsTheMarkerOnTheAxisAndTheLabelRight) {
  const MeanMark m = LayoutMeanMark(HistogramSize::kLarge, false, 0.0f, 35, 230, 40, kUnit);
  EXPECT_EQ(m.x, 35);
  EXPECT_EQ(m.side, LabelSide::kRight);
  EXPECT_EQ(m.marker_top, (Point{35, 232}));
  EXPECT_EQ(m.marker_bottom, (Point{35, 249}));
  EXPECT_EQ(m.foot, (Point{38, 249}));
  EXPECT_EQ(m.label, (Point{40, 243}));
  // The SD label ends 5 units before the marker, reaching left of the y axis.
  EXPECT_EQ(m.sd.prefix, "    s = ");
  EXPECT_EQ(m.sd.suffix, "  ");
  EXPECT_TRUE(m.sd.right_aligned);
  EXPECT_EQ(m.sd.x, 30);
  EXPECT_EQ(m.sd.top, 243);
  // The bar over the "x".
  ASSERT_EQ(m.letter_points, 2);
  EXPECT_EQ(m.letter[0], (Point{40, 246}));
  EXPECT_EQ(m.letter[1], (Point{45, 246}));
}

TEST(SamplesPlot, SdLabelPlacesFollowTheSideAndTheMean) {
  struct Case {
    HistogramSize size;
    bool binomial;
    float mean;
    LabelSide side;
    const char* prefix;
    const char* suffix;
    bool right_aligned;
    int x;
  };
  // mx = 35 + 22·mean (large) or 35 + 10·mean (small); proportions 200 and 100 a unit.
  const Case cases[] = {
      // 9.9: left, and since it is at least 7.6 the SD label goes before the mean label.
      {HistogramSize::kLarge, false, 9.9f, LabelSide::kLeft, "s = ", "   ", true, 252 - 5 - 40},
      {HistogramSize::kLarge, false, 5.0f, LabelSide::kLeft, "  s = ", "", false, 145 + 2},
      {HistogramSize::kLarge, false, 2.0f, LabelSide::kRight, "    s = ", "  ", true, 79 - 5},
      // Small histograms: beside the mean label near 0, before the marker above 2.4.
      {HistogramSize::kSmall, false, 1.0f, LabelSide::kRight, "s = ", "", false, 45 + 8 + 40},
      {HistogramSize::kSmall, false, 3.0f, LabelSide::kRight, "s = ", "", true, 65 - 5},
      {HistogramSize::kSmall, false, 8.0f, LabelSide::kLeft, "  s = ", "", true, 115 - 8 - 40},
      {HistogramSize::kSmall, false, 6.0f, LabelSide::kLeft, "  s = ", "", false, 95 + 2},
      // Proportions: the small histogram's thresholds are 0.24 and 0.76.
      {HistogramSize::kSmall, true, 0.3f, LabelSide::kRight, "s = ", "", true, 65 - 5},
      {HistogramSize::kSmall, true, 0.8f, LabelSide::kLeft, "  s = ", "", true, 115 - 8 - 40},
  };
  for (const Case& c : cases) {
    const MeanMark m = LayoutMeanMark(c.size, c.binomial, c.mean, 35, 230, 40, kUnit);
    EXPECT_EQ(m.side, c.side) << c.mean;
    EXPECT_EQ(m.sd.prefix, c.prefix) << c.mean;
    EXPECT_EQ(m.sd.suffix, c.suffix) << c.mean;
    EXPECT_EQ(m.sd.right_aligned, c.right_aligned) << c.mean;
    EXPECT_EQ(m.sd.x, c.x) << c.mean;
  }
}

TEST(SamplesPlot, ProportionGetsAHatOverThePAndItsMarksSitNineUnitsUpInTheSmallView) {
  const MeanMark large = LayoutMeanMark(HistogramSize::kLarge, true, 0.4f, 35, 230, 40, kUnit);
  EXPECT_EQ(large.x, 35 + 80);
  EXPECT_EQ(large.side, LabelSide::kLeft);
  ASSERT_EQ(large.letter_points, 3);
  EXPECT_EQ(large.letter[0], (Point{115 - 5 - 40, 246}));
  EXPECT_EQ(large.letter[1], (Point{115 - 3 - 40, 244}));
  EXPECT_EQ(large.letter[2], (Point{115 - 40, 247}));

  const MeanMark small = LayoutMeanMark(HistogramSize::kSmall, true, 0.1f, 35, 90, 40, kUnit);
  EXPECT_EQ(small.x, 45);
  EXPECT_EQ(small.side, LabelSide::kRight);
  EXPECT_EQ(small.marker_top, (Point{45, 81 + 12}));
  EXPECT_EQ(small.marker_bottom, (Point{45, 81 + 25}));
  EXPECT_EQ(small.label, (Point{50, 81 + 20}));
  EXPECT_EQ(small.letter[0], (Point{50, 81 + 23}));
  EXPECT_EQ(small.letter[1], (Point{52, 81 + 21}));
  EXPECT_EQ(small.letter[2], (Point{55, 81 + 24}));
}

TEST(SamplesPlot, LabelTextsShowDisplayedMeansAndScaledSds) {
  auto state = std::make_unique<ProgramState>();
  state->display_transform.display_center = 5;
  state->display_transform.display_mean = 100;
  state->display_transform.display_scale = 15;
  EXPECT_EQ(MeanLabelText(*state, 6.0f), "x = 115.00");
  const SdLabelPlace place{"  s = ", "", false, 0, 0};
  EXPECT_EQ(SdLabelText(*state, place, 1.0f), "  s = 15.00");

  state->population.measurement_mode = MeasurementMode::kBinomial;
  EXPECT_EQ(MeanLabelText(*state, 0.4f), "p = 0.40");
  EXPECT_EQ(SdLabelText(*state, place, 0.5f), "  s = 0.50");
}

}  // namespace
}  // namespace orvane
