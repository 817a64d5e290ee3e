/*
 * Sets known plot values for the slider tests, adds samples to the series with their means kept
 * sorted, and turns a region into two option flags.
 */
#include "logic/distribution/slider_fixture.h"

#include "logic/state/distribution_plot_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane::testing {

void DistributionSliders::SetUp() {
  ProgramState& s = *state_;
  s.population_stats.population_mean = 5.0f;
  s.distribution_plot.standard_error = 0.5f;
  s.distribution_plot.mean_axis_x = 429;
}

void DistributionSliders::AddSample(float mean, float sd) {
  ProgramState& s = *state_;
  const int r = ++s.series_totals.samples_drawn;
  s.series_store.sample_store[r].mean = mean;
  s.series_store.sample_store[r].sd = sd;
  int i = r;
  // Larger means shift up one slot, so 5 added to 4, 6 gives 4, 5, 6; an equal mean goes after
  // those present, and slot 0 stays unused.
  for (; i > 1 && s.series_store.sorted_means[i - 1] > mean; --i)
    s.series_store.sorted_means[i] = s.series_store.sorted_means[i - 1];
  s.series_store.sorted_means[i] = mean;
}

void DistributionSliders::SetRegion(SliderRegion region) {
  // The two flags together identify the region: kBelow gives one_slider alone, kOutside
  // proportion_above alone, kAbove both.
  state_->options.one_slider = region == SliderRegion::kAbove || region == SliderRegion::kBelow;
  state_->options.proportion_above =
      region == SliderRegion::kAbove || region == SliderRegion::kOutside;
}

}  // namespace orvane::testing
