// What the plots say to a screen reader: bars read with their ends and counts, many bars grouped,
// the heights at the whole values, the misses of an intervals page. Round fixtures: bins 0.2 wide
// (the 51-bin width) centred on 0, 0.2, ..., so bin 26 holds the means from 4.9 to 5.1; intervals
// of mu 5, sigma 2, n 25 and z = 1.96 are the mean +- 0.784.
#include "logic/reading/plot_reading.h"

#include <gtest/gtest.h>

#include <memory>

#include "logic/core/program_state.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

class PlotReading : public ::testing::Test {
 protected:
  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  ProgramState& s = *state_;
};

TEST_F(PlotReading, ABarReadsItsEndsAndCount) {
  EXPECT_EQ(BarReading(s, 26, 57), "bar 4.9 to 5.1: 57 samples");
  EXPECT_EQ(BarReading(s, 1, 1), "bar -0.1 to 0.1: 1 sample");
  // The 21-bin width's bars are 0.5 wide: their ends need two decimals.
  s.distribution_view.histogram_width = HistogramWidth::k21;
  EXPECT_EQ(BarReading(s, 11, 3), "bar 4.75 to 5.25: 3 samples");
  // With z values shown the ends are standard errors (0.4 here) from the mean 5.
  s.options.show_z_values = 1;
  s.population_stats.population_mean = 5.0f;
  s.distribution_plot.standard_error = 0.4f;
  EXPECT_EQ(BarReading(s, 11, 3), "bar -0.62 to 0.62: 3 samples");
}

TEST_F(PlotReading, FewBarsAreListedAndManyGrouped) {
  EXPECT_EQ(HistogramReading(s), "");
  s.series_store.bin_counts[25] = 4;
  s.series_store.bin_counts[26] = 10;
  s.series_store.bin_counts[28] = 1;
  EXPECT_EQ(HistogramReading(s), "bars: 4.7 to 4.9: 4, 4.9 to 5.1: 10, 5.3 to 5.5: 1");
  // Seventeen bars from bin 10 to 26 go three by three: six groups.
  for (int b = 10; b < 26; ++b) s.series_store.bin_counts[b] = 1;
  s.series_store.bin_counts[28] = 0;
  const std::string read = HistogramReading(s);
  EXPECT_EQ(read,
            "bars: 1.7 to 2.3: 3, 2.3 to 2.9: 3, 2.9 to 3.5: 3, 3.5 to 4.1: 3, 4.1 to 4.7: 3, "
            "4.7 to 5.1: 11");
  EXPECT_LT(read.size(), 300u);
}

TEST_F(PlotReading, ThePopulationIsReadAtItsWholeValues) {
  EXPECT_EQ(PopulationReading(s), "");
  s.population.measurement_mode = MeasurementMode::kDiscrete;
  for (int k = 1; k <= 11; ++k) s.population.population_height[k] = 10 * (k <= 6 ? k : 12 - k);
  EXPECT_EQ(PopulationReading(s),
            "heights at 0 to 10, tallest 100: 17, 33, 50, 67, 83, 100, 83, 67, 50, 33, 17");
  // Continuous points lie 0.2 apart: the whole values are points 1, 6, ..., 51.
  s.population.measurement_mode = MeasurementMode::kContinuous;
  for (int k = 1; k <= 51; ++k)
    s.population.population_height[k] = k == 26 ? 40 : (k % 5 == 1 ? 20 : 7);
  EXPECT_EQ(PopulationReading(s),
            "heights at 0 to 10, tallest 100: 50, 50, 50, 50, 50, 100, 50, 50, 50, 50, 50");
}

TEST_F(PlotReading, TheMissesOfThePageAreNamed) {
  SetIntervalsGeometry(s, {0, 0, 509, 540});
  EXPECT_EQ(MissesReading(s, 25), "");
  s.population_stats.population_mean = 5.0f;
  s.population_stats.population_sd = 2.0f;
  s.intervals.critical_value = 1.96f;
  const float means[] = {5.0f, 6.0f, 4.5f, 3.9f, 5.7f};
  for (int i = 1; i <= 5; ++i) {
    s.series_store.sample_store[i].mean = means[i - 1];
    s.series_store.sample_store[i].sd = 2.0f;
    s.series_store.sorted_rows[i] = i;
  }
  s.series_totals.samples_drawn = 5;
  s.distribution_view.sample_selected = 1;
  s.distribution_view.selected_rank = 2;
  EXPECT_EQ(MissesReading(s, 25), "page 1–5: 2 miss: samples 2, 4");
  EXPECT_EQ(IntervalReading(s, 2, 25), "interval 2, sample 2: 5.22 to 6.78, misses");
  EXPECT_EQ(IntervalReading(s, 1, 25), "interval 1, sample 1: 4.22 to 5.78, covers");
  EXPECT_EQ(SelectionReading(s), "selected sample 2, mean 6.00");
  s.series_store.sample_store[2].mean = 5.5f;
  s.series_store.sample_store[4].mean = 4.5f;
  EXPECT_EQ(MissesReading(s, 25), "page 1–5: none miss");
}

}  // namespace
}  // namespace orvane
