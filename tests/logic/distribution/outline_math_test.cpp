// The scale of the normal outline: its peak is the expected height of the bar at the mean.
#include "logic/distribution/outline_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "logic/core/program_state.h"

namespace orvane {
namespace {

class DistributionOutline : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramState& s = *state_;
    s.tick_spacing_px = 35;
    s.axis_left = 251;
    s.pixels_per_count = 4.0f;
    s.population_mean = 5.0f;
    s.standard_error = 0.5f;
    s.mean_axis_x = MeanAxisX(s);
  }
  NormalOutlineScale Scale(HistogramWidth width, int sample_size, int sample_count) {
    return ComputeNormalOutlineScale(*state_, AxisViewOf(width, 1), sample_size, sample_count);
  }

  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
};

// Central shares: 1 - I(2500, 1/2, 5000/(5000 + e²)) from mpmath.betainc at 30 digits (the
// program's normal is t with 5000 degrees of freedom; 2Φ(e) - 1 differs by 2e-5). Tolerance 1e-5.
TEST_F(DistributionOutline, CentralBinShareOfMeans) {
  // 21 bins: half a bin is 0.25, half a standard error.
  const NormalOutlineScale scale = Scale(HistogramWidth::k21, 25, 1000);
  ASSERT_TRUE(scale.drawable);
  EXPECT_EQ(scale.units_per_value, 35);
  EXPECT_DOUBLE_EQ(scale.half_bin_z, 0.5);
  EXPECT_NEAR(scale.central_share, 0.3829029191, 1e-5);
}

TEST_F(DistributionOutline, SmallBinomialSamplesUseTheSpacingOfTheirProportions) {
  // p = 0.5, n = 10: se = 10 × 0.5/√10; the proportions lie 0.1 apart, so e = 0.05/se × 10.
  ProgramState& s = *state_;
  s.measurement_mode = MeasurementMode::kBinomial;
  s.population_mean = 0.5f;
  s.standard_error = 1.5811388f;
  s.mean_axis_x = MeanAxisX(s);
  const NormalOutlineScale scale = Scale(HistogramWidth::k51, 10, 100);
  ASSERT_TRUE(scale.drawable);
  EXPECT_NEAR(scale.half_bin_z, 0.3162278, 1e-6);
  EXPECT_NEAR(scale.central_share, 0.2481571643, 1e-5);
  EXPECT_EQ(scale.expected_samples, 100);
  // The peak stands as high as 100 × 0.248 samples at 4 pixels each, to the pixel.
  EXPECT_NEAR(NormalOutlineHeight(scale, s.mean_axis_x), 100 * 0.2481571643 * 4, 1.0);
}

// At any display scale the curve stands over the bars it predicts: its peak is the expected bar
// height in pixels and one standard error is 35 × 0.5 design units, 17.5 pixels per unit of scale.
TEST_F(DistributionOutline, CurveIsTheNormalDensityAroundTheMeanAtEveryScale) {
  for (const float display_scale : {1.0f, 2.0f}) {
    ProgramState& s = *state_;
    s.dist_x_scale = display_scale;
    s.dist_y_scale = display_scale;
    s.tick_spacing_px = static_cast<int>(35 * display_scale);
    s.axis_left = static_cast<int>(251 * display_scale);
    s.pixels_per_count = 4.0f * display_scale;
    s.mean_axis_x = MeanAxisX(s);
    const NormalOutlineScale scale = Scale(HistogramWidth::k51, 25, 1000);
    const double expected_peak = 1000 * scale.central_share * s.pixels_per_count;
    EXPECT_NEAR(NormalOutlineHeight(scale, s.mean_axis_x), expected_peak, 1.0) << display_scale;
    const int sd_px = static_cast<int>(17.5 * display_scale);
    const double falloff = std::exp(-0.5 * std::pow(sd_px / (17.5 * display_scale), 2));
    EXPECT_NEAR(NormalOutlineHeight(scale, s.mean_axis_x + sd_px), expected_peak * falloff, 1.0)
        << display_scale;
    EXPECT_EQ(NormalOutlineHeight(scale, s.mean_axis_x + sd_px),
              NormalOutlineHeight(scale, s.mean_axis_x - sd_px));
  }
}

TEST_F(DistributionOutline, ExpectedSamplesAreTheTargetOrTheNumberAboutToBeDrawn) {
  EXPECT_EQ(Scale(HistogramWidth::k51, 25, 1000).expected_samples, 1000);
  EXPECT_EQ(Scale(HistogramWidth::k51, 25, -40).expected_samples, 0);
  // A number typed far beyond the limit still gives a height, not an int overflow.
  EXPECT_GT(NormalOutlineHeight(Scale(HistogramWidth::k21, 25, std::numeric_limits<int>::max()),
                                state_->mean_axis_x),
            0);
  state_->samples_drawn = 5;
  state_->samples_target = 250;
  EXPECT_EQ(Scale(HistogramWidth::k51, 25, 1000).expected_samples, 250);
}

TEST_F(DistributionOutline, NoCurveWithoutAStandardErrorOrABinomialSampleSize) {
  state_->standard_error = 0.0f;
  const NormalOutlineScale flat = Scale(HistogramWidth::k51, 25, 1000);
  EXPECT_FALSE(flat.drawable);
  EXPECT_EQ(NormalOutlineHeight(flat, state_->mean_axis_x), 0);

  state_->standard_error = 1.58f;
  state_->measurement_mode = MeasurementMode::kBinomial;
  EXPECT_FALSE(Scale(HistogramWidth::k51, 0, 1000).drawable);
}

TEST_F(DistributionOutline, MeanPixelAndShiftsOfAScrolledAxis) {
  ProgramState& s = *state_;
  EXPECT_EQ(MeanAxisX(s), 251 + 178);  // 35 × 5 + 3 design units right of the axis
  // 101 bins at scroll position 7: six pitches of 7 scrolled off, and the doubled zoom moves the
  // mean one more 35 × 5 to the right.
  const AxisView view = AxisViewOf(HistogramWidth::k101, 7);
  EXPECT_EQ(NormalOutlineShift(s, view), 42 - 175);
  EXPECT_EQ(PopulationOutlineShift(s, view), 42);
}

}  // namespace
}  // namespace orvane
