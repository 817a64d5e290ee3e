// The reference outlines over the Distribution window's histogram, switched by their buttons: the
// normal curve scaled to the series (or to the number about to be drawn), its red area for the
// slider region before any sample exists, and the population outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "distribution/distribution_session.h"
#include "framework/text_entry.h"
#include "logic/distribution/outline_math.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "population/binomial_dlg.h"

namespace orvane::testing {
namespace {

constexpr fw::Color kCurveBlue{0, 0, 255};
constexpr fw::Color kShadeRed{255, 0, 0};
constexpr fw::Color kPurple{160, 2, 190};
constexpr fw::Color kPanelGrey{190, 190, 190};

class DistributionOutlines : public ::testing::Test {
 protected:
  ProgramState& State() { return s_.State(); }
  fw::Color Pixel(int x, int y) { return s_.Picture().PixelAt(x, y); }
  // The topmost row of the colour in the columns x0..x1 of the plot, if any.
  std::optional<int> TopOf(fw::Color colour, int x0, int x1) {
    for (int y = State().distribution_plot.plot_frame.top;
         y < State().distribution_plot.axis_baseline; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (Pixel(x, y) == colour) return y;
      }
    }
    return std::nullopt;
  }
  void EnterSlider1(std::string_view text) {
    fwt::ModalCapture entry([&](fw::Dialog& d) {
      EXPECT_TRUE(fwt::TypeText(d, fw::kTextEntryField, text));
      EXPECT_TRUE(fwt::Click(d, fw::kTextEntryOk));
      return 0;
    });
    const Rect& grip = State().distribution_sliders.slider1_rect;
    fwt::DoubleClickMouse(s_.Dist(), {(grip.left + grip.right) / 2, grip.top + 5});
  }
  // Pixels per standard error on the 51-bin axis.
  double PixelsPerZ() {
    return State().distribution_plot.standard_error * 35 * State().distribution_plot.dist_x_scale;
  }

  DistributionSession s_;
};

// p = 0.5, n = 10, 100 samples to draw: the proportions lie 0.1 apart, the central one holds
// P(|Z| < 0.316) = 0.248 of them, so the curve's peak stands about 25 samples high.
TEST_F(DistributionOutlines, BinomialCurveBeforeADrawStandsAsHighAsItsCentralBar) {
  s_.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(*s_.Frame().BinomialWindow(), 11));  // p = 0.50
  s_.Type(dist_id::kSampleSize, "10");
  s_.Type(dist_id::kNumberOfSamples, "100");
  s_.Click(dist_id::kNormalOutline);
  const int mean_x = State().distribution_plot.mean_axis_x;
  const std::optional<int> top = TopOf(kCurveBlue, mean_x - 6, mean_x - 2);
  ASSERT_TRUE(top);
  EXPECT_NEAR(
      (State().distribution_plot.axis_baseline - *top) / State().distribution_view.pixels_per_count,
      24.8, 1.0);
}

// 1000 samples about to be drawn: the full-size curve, far taller than the empty plot's scale,
// drawn inside the plot frame only; away from the mean it stands at the predicted height.
TEST_F(DistributionOutlines, FullSizeCurveForTheSamplesAboutToBeDrawn) {
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Type(dist_id::kSampleSize, "25");
  s_.Type(dist_id::kNumberOfSamples, "1000");
  s_.Click(dist_id::kNormalOutline);
  const ProgramState& state = State();
  const int mean_x = state.distribution_plot.mean_axis_x;
  EXPECT_EQ(TopOf(kCurveBlue, mean_x - 20, mean_x + 20),
            state.distribution_plot.plot_frame.top + 1);
  for (int x = mean_x - 20; x <= mean_x + 20; ++x) {
    EXPECT_EQ(Pixel(x, state.distribution_plot.plot_frame.top - 1), kPanelGrey) << x;
  }
  // Half a bin (0.1) is e = 0.277 standard errors, so P = erf(e/√2) of the samples stand at the
  // mean: the curve leaves the plot's top row where it is that row's height.
  const double peak = 1000 *
                      std::erf(0.1 / state.distribution_plot.standard_error / std::sqrt(2.0)) *
                      state.distribution_view.pixels_per_count;
  const int top_row = state.distribution_plot.plot_frame.top + 1;
  const double leaves_at =
      std::sqrt(2 * std::log(peak / (state.distribution_plot.axis_baseline - top_row)));
  int widest = 0;
  for (int x = state.distribution_plot.axis_left; x < state.distribution_plot.axis_right; ++x) {
    if (Pixel(x, top_row) == kCurveBlue) widest = std::max(widest, std::abs(x - mean_x));
  }
  EXPECT_NEAR(widest, leaves_at * PixelsPerZ(), 2.0);
}

// One slider at z = 1.5, no samples: Above paints under the curve from 1.5 to 5 standard errors
// right of the mean; Below paints the rest.
TEST_F(DistributionOutlines, RedAreaOfTheSliderRegionBeforeADraw) {
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Type(dist_id::kSampleSize, "25");
  s_.Type(dist_id::kNumberOfSamples, "1000");
  s_.Choose(res::kCmdOptionsZValues);
  s_.Choose(res::kCmdOptionsProportionAbove);
  EnterSlider1("1.5");
  ASSERT_EQ(State().distribution_sliders.slider1_z, 1.5f);
  s_.Click(dist_id::kNormalOutline);
  // The row 10 pixels above the baseline is under the curve (peak 870 pixels) from 2.7 standard
  // errors inwards.
  const int y = State().distribution_plot.axis_baseline - 10;
  const int mean_x = State().distribution_plot.mean_axis_x;
  const int from = mean_x + static_cast<int>(1.5 * PixelsPerZ());
  const int tail = mean_x + static_cast<int>(2.7 * PixelsPerZ());
  for (int x = from + 1; x < tail; ++x) EXPECT_EQ(Pixel(x, y), kShadeRed) << x;
  EXPECT_EQ(Pixel(from - 2, y), kPlotWhite);
  EXPECT_NE(Pixel(mean_x + static_cast<int>(5 * PixelsPerZ()) + 2,
                  State().distribution_plot.axis_baseline - 1),
            kShadeRed);

  s_.Choose(res::kCmdOptionsProportionBelow);
  EXPECT_EQ(Pixel(from + 2, y), kPlotWhite);
  for (int x = mean_x - static_cast<int>(2.7 * PixelsPerZ()); x < from - 1; ++x) {
    if (std::abs(x - mean_x) > 1) {
      EXPECT_EQ(Pixel(x, y), kShadeRed) << x;
    }
  }
  // Once a sample exists the bars carry the red instead.
  s_.Click(dist_id::kSpeedF);
  s_.Click(dist_id::kDrawSamples);
  EXPECT_NE(Pixel(from - 5, State().distribution_plot.axis_top + 2), kShadeRed);
}

// No sample size, no curve: field 1012 holds 0, so there is no n to scale it to.
TEST_F(DistributionOutlines, NoCurveAndNoRedWithoutASampleSize) {
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Type(dist_id::kNumberOfSamples, "1000");
  s_.Type(dist_id::kSampleSize, "0");
  s_.Click(dist_id::kNormalOutline);
  const int mean_x = State().distribution_plot.mean_axis_x;
  for (int y = State().distribution_plot.axis_top; y < State().distribution_plot.axis_baseline;
       ++y) {
    for (int x = State().distribution_plot.axis_left + 1; x < State().distribution_plot.axis_right;
         x += 3) {
      if (std::abs(x - mean_x) <= 1) continue;  // the mean's blue line
      ASSERT_NE(Pixel(x, y), kCurveBlue) << x << "," << y;
      ASSERT_NE(Pixel(x, y), kShadeRed) << x << "," << y;
    }
  }
}

// Sample size 1: the means are the population's values, and the outline rises at each bar's left
// edge to the number of samples expected there.
TEST_F(DistributionOutlines, PopulationOutlineAtSampleSizeOne) {
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Draw("1", "1000");
  s_.Click(dist_id::kPopulationOutline);
  const ProgramState& state = State();
  for (int j = 20; j <= 32; ++j) {
    const double q =
        state.population_stats.population_cum[j] - state.population_stats.population_cum[j - 1];
    const int x = state.distribution_plot.axis_left + 7 * (j - 1);
    const int y = state.distribution_plot.axis_baseline -
                  static_cast<int>(q * 1000 * state.distribution_view.pixels_per_count);
    EXPECT_EQ(Pixel(x, y), kPurple) << j;
    // The bar of the point, drawn from the sample, stands near it.
    const int bar =
        BarHeight(state.series_store.bin_counts[j], state.distribution_view.pixels_per_count);
    EXPECT_NEAR(bar, state.distribution_plot.axis_baseline - y,
                8 * std::sqrt(1000 * q) * state.distribution_view.pixels_per_count)
        << j;
  }
}

}  // namespace
}  // namespace orvane::testing
