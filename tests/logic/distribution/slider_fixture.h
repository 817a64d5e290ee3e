// The Distribution window's plot for the pure tests of its sliders, their region and its
// outlines: the geometry at a display scale of 1 and a population with round numbers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "logic/core/program_state.h"
#include "logic/distribution/histogram_math.h"
#include "logic/distribution/slider_math.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/distribution_state.h"

namespace orvane::testing {

// The Distribution window at a display scale of 1: axis from x = 251 to 616, one pixel per design
// unit (35 pixels per internal unit), baseline at y = 393; population mean 5 with a standard error
// of 0.5, so z = 2 lies 35 pixels right of it; the mean's pixel is 251 + 35 × 5 + 3.
class DistributionSliders : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramState& s = *state_;
    s.population_stats.population_mean = 5.0f;
    s.distribution_plot.standard_error = 0.5f;
    s.distribution_plot.mean_axis_x = 429;
  }
  // A sample of the series, its mean also in sorted_means as the engine keeps them.
  void AddSample(float mean, float sd = 1.0f) {
    ProgramState& s = *state_;
    const int r = ++s.series_totals.samples_drawn;
    s.series_store.sample_store[r].mean = mean;
    s.series_store.sample_store[r].sd = sd;
    int i = r;
    for (; i > 1 && s.series_store.sorted_means[i - 1] > mean; --i)
      s.series_store.sorted_means[i] = s.series_store.sorted_means[i - 1];
    s.series_store.sorted_means[i] = mean;
  }
  void SetRegion(SliderRegion region) {
    state_->options.one_slider = region == SliderRegion::kAbove || region == SliderRegion::kBelow;
    state_->options.proportion_above =
        region == SliderRegion::kAbove || region == SliderRegion::kOutside;
  }
  // The x of internal value u (a multiple of 1/35) on the unscrolled 51-bin axis.
  static int XOf(double u) { return static_cast<int>(std::lround(251 + 35 * u)); }

  const AxisView view_ = AxisViewOf(HistogramWidth::k51, 1);
  std::unique_ptr<ProgramState> state_ = StateAtScaleOne();
};

}  // namespace orvane::testing
