// The reference outlines: the normal curve's scale (its peak is the expected height of the bar at
// the mean), its points and its red area, and the population outline of each measurement mode.
#include "logic/distribution/outline_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "logic/core/program_state.h"
#include "logic/distribution/slider_fixture.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

class DistributionOutline : public testing::DistributionSliders {
 protected:
  NormalOutlineScale Scale(HistogramWidth width, int sample_size, int sample_count) {
    return ComputeNormalOutlineScale(*state_, AxisViewOf(width, 1), sample_size, sample_count);
  }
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
  s.population.measurement_mode = MeasurementMode::kBinomial;
  s.population_stats.population_mean = 0.5f;
  s.distribution_plot.standard_error = 1.5811388f;
  s.distribution_plot.mean_axis_x = MeanAxisX(s);
  const NormalOutlineScale scale = Scale(HistogramWidth::k51, 10, 100);
  ASSERT_TRUE(scale.drawable);
  EXPECT_NEAR(scale.half_bin_z, 0.3162278, 1e-6);
  EXPECT_NEAR(scale.central_share, 0.2481571643, 1e-5);
  EXPECT_EQ(scale.expected_samples, 100);
  // The peak stands as high as 100 × 0.248 samples at 4 pixels each, to the pixel.
  EXPECT_NEAR(NormalOutlineHeight(scale, s.distribution_plot.mean_axis_x), 100 * 0.2481571643 * 4,
              1.0);
}

// At any display scale the curve stands over the bars it predicts: its peak is the expected bar
// height in pixels and one standard error is 35 × 0.5 design units, 17.5 pixels per unit of scale.
TEST_F(DistributionOutline, CurveIsTheNormalDensityAroundTheMeanAtEveryScale) {
  for (const float display_scale : {1.0f, 2.0f}) {
    ProgramState& s = *state_;
    s.distribution_plot.dist_x_scale = display_scale;
    s.distribution_plot.dist_y_scale = display_scale;
    s.distribution_plot.tick_spacing_px = static_cast<int>(35 * display_scale);
    s.distribution_plot.axis_left = static_cast<int>(251 * display_scale);
    s.distribution_view.pixels_per_count = 4.0f * display_scale;
    s.distribution_plot.mean_axis_x = MeanAxisX(s);
    const NormalOutlineScale scale = Scale(HistogramWidth::k51, 25, 1000);
    const double expected_peak = 1000 * scale.central_share * s.distribution_view.pixels_per_count;
    EXPECT_NEAR(NormalOutlineHeight(scale, s.distribution_plot.mean_axis_x), expected_peak, 1.0)
        << display_scale;
    const int sd_px = static_cast<int>(17.5 * display_scale);
    const double falloff = std::exp(-0.5 * std::pow(sd_px / (17.5 * display_scale), 2));
    EXPECT_NEAR(NormalOutlineHeight(scale, s.distribution_plot.mean_axis_x + sd_px),
                expected_peak * falloff, 1.0)
        << display_scale;
    EXPECT_EQ(NormalOutlineHeight(scale, s.distribution_plot.mean_axis_x + sd_px),
              NormalOutlineHeight(scale, s.distribution_plot.mean_axis_x - sd_px));
  }
}

TEST_F(DistributionOutline, ExpectedSamplesAreTheTargetOrTheNumberAboutToBeDrawn) {
  EXPECT_EQ(Scale(HistogramWidth::k51, 25, 1000).expected_samples, 1000);
  EXPECT_EQ(Scale(HistogramWidth::k51, 25, -40).expected_samples, 0);
  // A number typed far beyond the limit still gives a height, not an int overflow.
  EXPECT_GT(NormalOutlineHeight(Scale(HistogramWidth::k21, 25, std::numeric_limits<int>::max()),
                                state_->distribution_plot.mean_axis_x),
            0);
  state_->series_totals.samples_drawn = 5;
  state_->series_totals.samples_target = 250;
  EXPECT_EQ(Scale(HistogramWidth::k51, 25, 1000).expected_samples, 250);
}

TEST_F(DistributionOutline, NoCurveWithoutAStandardErrorOrASampleSize) {
  state_->distribution_plot.standard_error = 0.0f;
  const NormalOutlineScale flat = Scale(HistogramWidth::k51, 25, 1000);
  EXPECT_FALSE(flat.drawable);
  EXPECT_EQ(NormalOutlineHeight(flat, state_->distribution_plot.mean_axis_x), 0);
  EXPECT_TRUE(NormalOutlinePoints(*state_, AxisViewOf(HistogramWidth::k51, 1), flat).empty());
  EXPECT_EQ(NormalRegionArea(*state_, AxisViewOf(HistogramWidth::k51, 1), flat).rule,
            NormalAreaRule::kNone);

  state_->distribution_plot.standard_error = 0.5f;
  EXPECT_FALSE(Scale(HistogramWidth::k51, 0, 1000).drawable);
  EXPECT_FALSE(Scale(HistogramWidth::k51, -3, 1000).drawable);
  state_->distribution_plot.standard_error = 1.58f;
  state_->population.measurement_mode = MeasurementMode::kBinomial;
  EXPECT_FALSE(Scale(HistogramWidth::k51, 0, 1000).drawable);
}

// The curve from one pixel right of the axis every 5 pixels, to a step beyond its end; a scrolled
// 101-bin axis (zoom 2) shows the same mean at its own place and twice as wide.
TEST_F(DistributionOutline, CurvePointsAlongTheAxis) {
  const ProgramState& s = *state_;
  const AxisView view = AxisViewOf(HistogramWidth::k51, 1);
  const NormalOutlineScale scale = Scale(HistogramWidth::k51, 25, 1000);
  const std::vector<Point> points = NormalOutlinePoints(s, view, scale);
  ASSERT_EQ(points.size(), 74u);
  EXPECT_EQ(points.front().x, 252);
  EXPECT_EQ(points.back().x, 252 + 73 * 5);
  for (const Point& p : points) EXPECT_EQ(p.y, 393 - NormalOutlineHeight(scale, p.x));

  const AxisView zoomed = AxisViewOf(HistogramWidth::k101, 21);
  const NormalOutlineScale wide = Scale(HistogramWidth::k101, 25, 1000);
  EXPECT_EQ(wide.units_per_value, 70);
  const int shift = NormalOutlineShift(s, zoomed);
  const std::vector<Point> shifted = NormalOutlinePoints(s, zoomed, wide);
  EXPECT_EQ(shifted.front().x, 252);
  const auto peak =
      std::min_element(shifted.begin(), shifted.end(), [](Point a, Point b) { return a.y < b.y; });
  // The mean (5) on the zoomed axis scrolled by 20 pitches: 251 + 3 + 350 - 140.
  EXPECT_NEAR(peak->x, s.distribution_plot.mean_axis_x - shift, 3);
  EXPECT_EQ(s.distribution_plot.mean_axis_x - shift, 251 + 3 + 350 - 140);
}

// One slider at z = 1.5, 0.5 × 35 = 17.5 pixels per standard error from the mean at 429: the red
// area runs from 429 + 26 to 429 + 87.5 (z = 5) for Above, and its complement for Below.
TEST_F(DistributionOutline, RedAreaUnderTheCurveForTheSliderRegion) {
  ProgramState& s = *state_;
  const AxisView view = AxisViewOf(HistogramWidth::k51, 1);
  const NormalOutlineScale scale = Scale(HistogramWidth::k51, 25, 1000);
  s.distribution_sliders.slider1_z = 1.5f;
  s.options.proportion_above = 1;
  NormalArea area = NormalRegionArea(s, view, scale);
  EXPECT_EQ(area.rule, NormalAreaRule::kA);
  EXPECT_EQ(area.clip, (Rect{251, 20, 616, 393}));
  ASSERT_GE(area.a.size(), 3u);
  EXPECT_EQ(area.a.front(), (Point{455, 393}));
  EXPECT_EQ(area.a.back(), (Point{516, 393}));
  for (const Point& p : area.a)
    EXPECT_GE(p.y, s.distribution_plot.axis_top - 2) << "cut above the plot";

  s.options.proportion_above = 0;
  area = NormalRegionArea(s, view, scale);
  EXPECT_EQ(area.rule, NormalAreaRule::kBMinusA);
  EXPECT_EQ(area.b.front(), (Point{342, 393}));
  EXPECT_LE(area.b.back().x, 517);

  s.distribution_sliders.slider1_z = 5.0f;
  EXPECT_EQ(NormalRegionArea(s, view, scale).rule, NormalAreaRule::kB);
  s.options.proportion_above = 1;
  EXPECT_EQ(NormalRegionArea(s, view, scale).rule, NormalAreaRule::kNone);
  // Two sliders: Between from slider 1 to slider 2, Outside its complement.
  s.options.one_slider = 0;
  s.distribution_sliders.slider1_z = -1.0f;
  s.distribution_sliders.slider2_z = 1.0f;
  area = NormalRegionArea(s, view, scale);
  EXPECT_EQ(area.rule, NormalAreaRule::kBMinusA);
  EXPECT_EQ(area.a.front().x, 429 - 17);
  EXPECT_EQ(area.a.back().x, 429 + 17);
}

// A uniform population, 1000 samples at 4 pixels each: 1000/51 samples per point, 78 pixels.
TEST_F(DistributionOutline, PopulationOutlineOfEachMode) {
  ProgramState& s = *state_;
  for (int j = 1; j <= 51; ++j) s.population_stats.population_cum[j] = j / 51.0f;
  std::vector<std::vector<Point>> outlines =
      PopulationOutlines(s, AxisViewOf(HistogramWidth::k51, 1), 1000);
  ASSERT_EQ(outlines.size(), 1u);
  ASSERT_EQ(outlines[0].size(), 51u);
  EXPECT_EQ(outlines[0][0], (Point{251, 393 - 78}));
  EXPECT_EQ(outlines[0][50], (Point{251 + 350, 393 - 78}));
  // 101 bins at scroll position 7: six pitches scrolled off, points every 14 pixels.
  outlines = PopulationOutlines(s, AxisViewOf(HistogramWidth::k101, 7), 1000);
  EXPECT_EQ(outlines[0].front(), (Point{251, 393 - 78}));
  EXPECT_EQ(outlines[0].back().x, 251 + 14 * 29 - 42);
  // 21 bins: every vertex carries two points.
  outlines = PopulationOutlines(s, AxisViewOf(HistogramWidth::k21, 1), 1000);
  ASSERT_EQ(outlines[0].size(), 26u);
  EXPECT_EQ(outlines[0][1], (Point{251 + 21, 393 - 156}));

  // Discrete: values 0..10 with 1/11 each, bar outlines 6 pixels wide from 3 below the baseline.
  s.population.measurement_mode = MeasurementMode::kDiscrete;
  for (int j = 1; j <= 11; ++j) s.population_stats.population_cum[j] = j / 11.0f;
  outlines = PopulationOutlines(s, AxisViewOf(HistogramWidth::k51, 1), 1000);
  ASSERT_EQ(outlines.size(), 11u);
  EXPECT_EQ(outlines[3],
            (std::vector<Point>{{356, 396}, {356, 393 - 363}, {362, 393 - 363}, {362, 396}}));
  // 201 bins scrolled to bin 101 (value 5): values 5..7 are in view.
  outlines = PopulationOutlines(s, AxisViewOf(HistogramWidth::k201, 101), 1000);
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_EQ(outlines[0][0].x, 251);

  // Binomial: failure and success, p = 0.25.
  s.population.measurement_mode = MeasurementMode::kBinomial;
  s.population_stats.population_cum[1] = 0.75f;
  s.population_stats.population_cum[2] = 1.0f;
  outlines = PopulationOutlines(s, AxisViewOf(HistogramWidth::k51, 1), 100);
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(outlines[0][1], (Point{251, 393 - 300}));
  EXPECT_EQ(outlines[1][1], (Point{601, 393 - 100}));
  EXPECT_EQ(PopulationOutlines(s, AxisViewOf(HistogramWidth::k101, 2), 100).size(), 0u);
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
