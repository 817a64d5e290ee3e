// Slider grips and drags, the slider modes, the observed and predicted counts of the region and
// the red shading of the bars.
#include "logic/distribution/slider_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "logic/core/program_state.h"

namespace orvane {
namespace {

// Axis from x = 251 to 616 at one pixel per design unit (35 pixels per internal unit), baseline
// at y = 393; population mean 5 with a standard error of 0.5, so z = 2 lies 35 pixels right of it.
class DistributionSliders : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramState& s = *state_;
    s.axis_left = 251;
    s.axis_right = 616;
    s.axis_baseline = 393;
    s.population_mean = 5.0f;
    s.standard_error = 0.5f;
  }
  void AddSample(float mean, float sd = 1.0f) {
    const int r = ++state_->samples_drawn;
    state_->sample_store[r].mean = mean;
    state_->sample_store[r].sd = sd;
  }
  void SetRegion(SliderRegion region) {
    state_->one_slider = region == SliderRegion::kAbove || region == SliderRegion::kBelow;
    state_->proportion_above = region == SliderRegion::kAbove || region == SliderRegion::kOutside;
  }
  // The x of internal value u (a multiple of 1/35) on the unscrolled 51-bin axis.
  static int XOf(double u) { return static_cast<int>(std::lround(251 + 35 * u)); }

  const AxisView view_ = AxisViewOf(HistogramWidth::k51, 1);
  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
};

TEST_F(DistributionSliders, GripSitsUnderItsValueOrIsOffScale) {
  ProgramState& s = *state_;
  // z = 0 at the mean: x = trunc(35 × 5 + 251 + 1) = 427.
  EXPECT_EQ(SliderGrip(s, view_, 0.0f), (Rect{425, 394, 431, 412}));
  // The visible axis runs from z = (0 - 1 - 5)/0.5 = -12 to (51 × 0.2 - 5)/0.5 = 10.4.
  EXPECT_TRUE(SliderGrip(s, view_, 10.4f));
  EXPECT_FALSE(SliderGrip(s, view_, 10.5f));
  EXPECT_FALSE(SliderGrip(s, view_, -12.5f));

  s.slider1_rect = {1, 2, 3, 4};
  s.slider1_z = 11.0f;
  PlaceSlider(s, view_, 1);
  EXPECT_EQ(s.slider1_off_scale, 1);
  EXPECT_EQ(s.slider1_rect, (Rect{1, 2, 3, 4})) << "an off-scale grip keeps its rectangle";
  s.slider1_z = 0.0f;
  PlaceSlider(s, view_, 1);
  EXPECT_EQ(s.slider1_off_scale, 0);
  EXPECT_EQ(s.slider1_rect.left, 425);

  // Scrolled to bin 180 of 201 the axis starts at 8.95: the mean is out of view.
  EXPECT_FALSE(SliderGrip(s, AxisViewOf(HistogramWidth::k201, 180), 0.0f));
}

TEST_F(DistributionSliders, DragSetsZFromTheMouseAndTheDisplayedValue) {
  ProgramState& s = *state_;
  s.display_scale = 10.0f;
  s.display_center = 5.0f;
  s.display_mean = 100.0f;
  MoveSlider(s, view_, XOf(6.0), 1);
  EXPECT_FLOAT_EQ(s.slider1_z, 2.0f);
  EXPECT_FLOAT_EQ(s.slider1_value, 110.0f);
  EXPECT_EQ(s.slider1_rect.left, XOf(6.0) + 1 - 2);

  MoveSlider(s, view_, 2000, 1);  // held at the right end of the axis
  EXPECT_FLOAT_EQ(s.slider1_z, ((616 - 251) / 35.0f - 5.0f) / 0.5f);

  s.standard_error = 0.0f;
  MoveSlider(s, view_, XOf(6.0), 1);
  EXPECT_EQ(s.slider1_z, 0.0f);
}

// Proportions: p = 0.5 with a (tenfold) standard error of 2, so z = 0.5 is the proportion 0.6,
// 350 pixels per unit of p right of the axis: x = 251 + 210 + 1.
TEST_F(DistributionSliders, ProportionsUseTheTenfoldStandardError) {
  ProgramState& s = *state_;
  s.measurement_mode = MeasurementMode::kBinomial;
  s.population_mean = 0.5f;
  s.standard_error = 2.0f;
  MoveSlider(s, view_, XOf(6.0), 1);
  EXPECT_FLOAT_EQ(s.slider1_z, 0.5f);
  EXPECT_FLOAT_EQ(SliderAxisValue(s, s.slider1_z), 0.6f);
  EXPECT_EQ(s.slider1_rect.left, XOf(6.0) + 1 - 2);
  // The visible axis ends at 51 × 0.02 = 1.02: z = (1.02 - 0.5) / 2 × 10 = 2.6.
  EXPECT_TRUE(SliderGrip(s, view_, 2.59f));
  EXPECT_FALSE(SliderGrip(s, view_, 2.61f));
}

TEST_F(DistributionSliders, SeparateSlidersStopJustShortOfEachOther) {
  ProgramState& s = *state_;
  s.one_slider = 0;
  s.slider1_z = -1.0f;
  s.slider2_z = 1.0f;
  MoveSlider(s, view_, XOf(6.0), 1);  // z = 2, past slider 2
  EXPECT_FLOAT_EQ(s.slider1_z, 0.99f);
  MoveSlider(s, view_, XOf(4.0), 2);  // z = -2, past slider 1
  EXPECT_FLOAT_EQ(s.slider2_z, 1.0f);
  s.slider1_z = -1.0f;
  MoveSlider(s, view_, XOf(4.0), 2);
  EXPECT_FLOAT_EQ(s.slider2_z, -0.99f);
}

TEST_F(DistributionSliders, TandemSlidersMirrorEachOtherAndMeetAtTheMean) {
  ProgramState& s = *state_;
  s.standard_error = 2.0f / 3.0f;
  SetSliderMode(s, SliderMode::kTwoTandem);
  MoveSlider(s, view_, XOf(4.0), 1);  // one unit below the mean: z = -1.5
  EXPECT_NEAR(s.slider1_z, -1.5f, 1e-5f);
  EXPECT_NEAR(s.slider2_z, 1.5f, 1e-5f);
  // Dragged across the mean, slider 1 stops where the two would meet.
  MoveSlider(s, view_, XOf(6.0), 1);
  EXPECT_FLOAT_EQ(s.slider1_z, -0.005f);
  EXPECT_FLOAT_EQ(s.slider2_z, 0.005f);
  MoveSlider(s, view_, XOf(5.6), 2);
  EXPECT_NEAR(s.slider2_z, 0.9f, 1e-5f);
  EXPECT_NEAR(s.slider1_z, -0.9f, 1e-5f);
}

TEST_F(DistributionSliders, SliderModes) {
  ProgramState& s = *state_;
  s.slider1_z = 1.0f;
  s.slider2_z = 0.5f;
  SetSliderMode(s, SliderMode::kTwoSeparate);
  EXPECT_EQ(s.one_slider, 0);
  EXPECT_EQ(s.sliders_tandem, 0);
  EXPECT_FLOAT_EQ(s.slider1_z, 0.4f);
  EXPECT_FLOAT_EQ(s.slider1_value, 5.2f);
  EXPECT_FLOAT_EQ(s.slider2_value, 5.25f);

  s.slider1_z = 1.2f;
  SetSliderMode(s, SliderMode::kTwoTandem);
  EXPECT_EQ(s.sliders_tandem, 1);
  EXPECT_FLOAT_EQ(s.slider1_z, -1.2f);
  EXPECT_FLOAT_EQ(s.slider2_z, 1.2f);

  SetSliderMode(s, SliderMode::kOne);
  EXPECT_EQ(s.one_slider, 1);
  EXPECT_EQ(s.sliders_tandem, 0);
}

// Five means 4, 4.5, 5, 5.5, 6; slider 1 at z = 0 (value 5), slider 2 at z = 1 (value 5.5).
// Normal probabilities: Φ(0) = 0.5 and Φ(1) = 0.8413 (t with 5000 degrees of freedom: 0.84132).
TEST_F(DistributionSliders, CountsAndPredictionsOfEachRegion) {
  for (const float mean : {4.0f, 4.5f, 5.0f, 5.5f, 6.0f}) AddSample(mean);
  ProgramState& s = *state_;
  s.slider1_z = 0.0f;
  s.slider2_z = 1.0f;
  struct Case {
    SliderRegion region;
    int observed;
    const char* share;
    const char* normal_share;
    const char* normal_count;
  };
  const Case cases[] = {
      {SliderRegion::kBelow, 3, "0.6000", "0.5000", "3"},  // 2.5 rounds up
      {SliderRegion::kAbove, 2, "0.4000", "0.5000", "3"},
      {SliderRegion::kBetween, 1, "0.2000", "0.3413", "2"},
      {SliderRegion::kOutside, 4, "0.8000", "0.6587", "3"},
  };
  for (const Case& c : cases) {
    SetRegion(c.region);
    const RegionCounts counts = CountRegion(s);
    EXPECT_EQ(counts.counted, 5);
    EXPECT_EQ(counts.observed, c.observed) << c.share;
    EXPECT_EQ(s.count_at_or_below_1, 3);
    const RegionReadouts texts = ComputeRegionReadouts(s, counts, 25, 1000);
    EXPECT_EQ(texts.observed_count, std::to_string(c.observed));
    EXPECT_EQ(texts.observed_share, c.share);
    EXPECT_EQ(texts.normal_share, c.normal_share);
    EXPECT_EQ(texts.normal_count, c.normal_count) << c.share;
    EXPECT_FALSE(texts.t_share.empty());

    // A sample size of 1 has no t prediction in any region.
    const RegionReadouts no_t = ComputeRegionReadouts(s, counts, 1, 1000);
    EXPECT_TRUE(no_t.t_count.empty() && no_t.t_share.empty()) << c.share;
  }
  EXPECT_EQ(s.count_at_or_below_2, 4);
}

TEST_F(DistributionSliders, ReadoutEdgeCases) {
  ProgramState& s = *state_;
  // Before any draw: no observed texts, predictions for the number in field 1013.
  RegionReadouts texts = ComputeRegionReadouts(s, CountRegion(s), 25, 1000);
  EXPECT_TRUE(texts.observed_count.empty() && texts.observed_share.empty());
  EXPECT_EQ(texts.normal_count, "500");

  // Every sample in the region: the share shows three decimals. z = 4: capped, not 1.0000.
  AddSample(4.0f);
  AddSample(6.0f);
  s.slider1_z = 4.0f;
  texts = ComputeRegionReadouts(s, CountRegion(s), 25, 1000);
  EXPECT_EQ(texts.observed_share, "1.000");
  EXPECT_EQ(texts.normal_share, "0.9999");
  EXPECT_EQ(texts.normal_count, "2");
}

TEST_F(DistributionSliders, TValuesWithoutAnSdAreLeftOutOfTheCounts) {
  ProgramState& s = *state_;
  s.show_t_values = 1;
  s.dist_sample_size = 4;
  AddSample(4.0f, 2.0f);  // t = -1, drawn at 4.5
  AddSample(6.0f, 2.0f);  // t = 1, drawn at 5.5
  AddSample(6.0f, 0.0f);
  AddSample(6.0f, -1.0f);
  const RegionCounts counts = CountRegion(s);
  EXPECT_EQ(counts.counted, 2);
  EXPECT_EQ(counts.at_or_below_1, 1);
  EXPECT_EQ(ComputeRegionReadouts(s, counts, 4, 1000).observed_share, "0.5000");
}

// Bars 25, 26, 27 of the 51-bin width (centres 4.8, 5.0, 5.2) hold 4, 10 and 6 samples. Slider 1
// at 5.0 (bin 26) has 3 of bin 26's samples at or below it; slider 2 at 5.05 (also bin 26) has 8.
class DistributionShading : public DistributionSliders {
 protected:
  void SetUp() override {
    DistributionSliders::SetUp();
    ProgramState& s = *state_;
    s.bin_counts[25] = 4;
    s.bin_counts[26] = 10;
    s.bin_counts[27] = 6;
    s.slider1_z = 0.0f;
    s.slider2_z = 0.1f;
  }
  BarShading Shade(SliderRegion region, int c1, int c2, int bin) {
    SetRegion(region);
    return ShadingOfBin(PlanShading(*state_, RegionCounts{20, c1, c2, 0}), bin);
  }
  static void ExpectBand(const ShareBand& band, double low, double high) {
    EXPECT_DOUBLE_EQ(band.low, low);
    EXPECT_DOUBLE_EQ(band.high, high);
  }
};

TEST_F(DistributionShading, OneSliderPaintsItsBarAsFarAsTheRegionReaches) {
  ExpectBand(Shade(SliderRegion::kBelow, 7, 0, 25).first, 0.0, 1.0);
  ExpectBand(Shade(SliderRegion::kBelow, 7, 0, 26).first, 0.0, 0.3);
  EXPECT_TRUE(Shade(SliderRegion::kBelow, 7, 0, 27).first.IsEmpty());

  EXPECT_TRUE(Shade(SliderRegion::kAbove, 7, 0, 25).first.IsEmpty());
  ExpectBand(Shade(SliderRegion::kAbove, 7, 0, 26).first, 0.3, 1.0);
  ExpectBand(Shade(SliderRegion::kAbove, 7, 0, 27).first, 0.0, 1.0);
}

TEST_F(DistributionShading, TwoSlidersInOneBar) {
  // Between: only the samples between the sliders, 3..8 of the bar's 10.
  const BarShading between = Shade(SliderRegion::kBetween, 7, 12, 26);
  ExpectBand(between.first, 0.3, 0.8);
  EXPECT_TRUE(between.second.IsEmpty());
  EXPECT_TRUE(Shade(SliderRegion::kBetween, 7, 12, 25).first.IsEmpty());
  // Outside: the bottom 3 and the top 2.
  const BarShading outside = Shade(SliderRegion::kOutside, 7, 12, 26);
  ExpectBand(outside.first, 0.0, 0.3);
  ExpectBand(outside.second, 0.8, 1.0);
  ExpectBand(Shade(SliderRegion::kOutside, 7, 12, 27).first, 0.0, 1.0);
}

TEST_F(DistributionShading, TwoSlidersInDifferentBars) {
  state_->slider2_z = 0.4f;  // 5.2: bin 27, where 2 of 6 lie at or below it (c2 = 16)
  ExpectBand(Shade(SliderRegion::kBetween, 7, 16, 26).first, 0.3, 1.0);
  ExpectBand(Shade(SliderRegion::kBetween, 7, 16, 27).first, 0.0, 2.0 / 6);
  // Outside: the bottom of slider 1's bar and the top of slider 2's.
  ExpectBand(Shade(SliderRegion::kOutside, 7, 16, 26).first, 0.0, 0.3);
  ExpectBand(Shade(SliderRegion::kOutside, 7, 16, 27).second, 2.0 / 6, 1.0);
  EXPECT_TRUE(Shade(SliderRegion::kOutside, 7, 16, 27).first.IsEmpty());
  state_->slider2_z = 1.0f;  // 5.5: bin 29, empty: no partial paint there, bins 27 and 28 whole
  EXPECT_TRUE(Shade(SliderRegion::kBetween, 7, 20, 29).first.IsEmpty());
  ExpectBand(Shade(SliderRegion::kBetween, 7, 20, 27).first, 0.0, 1.0);
}

TEST_F(DistributionShading, SlidersBeyondTheHistogramPaintEveryBarOfTheRegion) {
  state_->slider1_z = -30.0f;  // value -10: left of bin 1
  for (const int bin : {1, 26, 51}) {
    ExpectBand(Shade(SliderRegion::kAbove, 0, 0, bin).first, 0.0, 1.0);
    EXPECT_TRUE(Shade(SliderRegion::kBelow, 0, 0, bin).first.IsEmpty());
  }
  state_->slider1_z = 30.0f;  // value 20: right of bin 51
  ExpectBand(Shade(SliderRegion::kBelow, 20, 0, 51).first, 0.0, 1.0);
}

TEST(DistributionShadingRows, BandsBecomePixelRowsOfTheBar) {
  // 10 samples at 4 pixels: the bar covers rows 353..392 above the baseline 393.
  const ShadeRows middle = BandRows({0.3, 0.8}, 10, 4.0f, 393);
  EXPECT_EQ(middle.top, 361);
  EXPECT_EQ(middle.bottom, 381);
  const ShadeRows whole = BandRows({0.0, 1.0}, 10, 4.0f, 393);
  EXPECT_EQ(whole.top, 353);
  EXPECT_EQ(whole.bottom, 393);
  const ShadeRows none = BandRows({}, 10, 4.0f, 393);
  EXPECT_EQ(none.top, none.bottom);
}

}  // namespace
}  // namespace orvane
