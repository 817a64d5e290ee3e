// The sorted means of a series: a draw at "F", which puts the new means in order once at its end,
// leaves the same order, the same selected sample and the same bins as the same seeded draw at
// "4", which inserts each mean as it comes. Equal means (Discrete and Binomial series hold many)
// put the newer sample first either way.
#include "logic/core/sorted_means.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/recording_windows.h"

namespace orvane {
namespace {

enum class Population { kTwoPoints, kNormal, kBinomialQuarter };

struct Case {
  const char* name;
  MeasurementMode mode;
  Population population;
  int n;
  int first_k;        // the series before the ADD MORE draw; 0: the draw starts the series
  int selected_rank;  // selected before the ADD MORE draw; 0: none
  int more_k;
  bool sorted_intervals_open;  // the Intervals window open, sorted, drawing pages mid-draw
};

std::unique_ptr<ProgramState> StateOf(const Case& c) {
  auto state = MakePopulationState(c.mode);
  switch (c.population) {
    case Population::kTwoPoints:
      // Values 0 and 1 only: with n = 2 three means, so ties everywhere.
      state->population.population_height[1] = state->population.population_height[2] = 100;
      ComputePopulationStatistics(*state);
      break;
    case Population::kNormal:
      ApplyPresetShape(*state, PresetShape::kNormal);
      ComputePopulationStatistics(*state);
      break;
    case Population::kBinomialQuarter:
      InitialiseBinomialGeometry(*state, 300);
      SetBinomialProportion(*state, 0.25f);
      break;
  }
  if (c.sorted_intervals_open) {
    state->options.intervals_window_open = 1;
    state->intervals.sort_intervals = 1;
  }
  return state;
}

struct Series {
  std::vector<float> sorted_means;
  std::vector<int> sorted_rows;
  std::vector<int> bin_counts;
  int samples_drawn;
  int selected_rank;
  int selected_record;
  std::vector<int> page_sorted_with;
};

void Draw(ProgramState& state, RecordingWindows& windows, int n, int k) {
  windows.fields[EngineField::kDistSampleSize] = std::to_string(n);
  windows.fields[EngineField::kDistSampleCount] = std::to_string(k);
  DrawSamples(state, windows);
}

Series DrawAt(const Case& c, DrawSpeed speed) {
  auto state = StateOf(c);
  state->series_mode.draw_speed = speed;
  RecordingWindows windows(*state);
  if (c.first_k > 0) Draw(*state, windows, c.n, c.first_k);
  int selected_record = 0;
  if (c.selected_rank > 0) {
    state->distribution_view.sample_selected = 1;
    state->distribution_view.selected_rank = c.selected_rank;
    selected_record = state->series_store.sorted_rows[c.selected_rank];
  }
  state->series_mode.add_more_mode = c.first_k > 0 ? 1 : 0;
  Draw(*state, windows, c.n, c.more_k);
  const ProgramState& s = *state;
  return {
      std::vector<float>(s.series_store.sorted_means,
                         s.series_store.sorted_means + kMaxSamples + 1),
      std::vector<int>(s.series_store.sorted_rows, s.series_store.sorted_rows + kMaxSamples + 1),
      std::vector<int>(s.series_store.bin_counts, s.series_store.bin_counts + kMaxBins + 1),
      s.series_totals.samples_drawn,
      s.distribution_view.selected_rank,
      selected_record,
      windows.page_sorted_with};
}

// The first index at which two arrays differ, or -1: a failure names the place, not ten thousand
// numbers.
template <typename T>
int FirstDifference(const std::vector<T>& a, const std::vector<T>& b) {
  const auto [in_a, in_b] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return in_a == a.end() && in_b == b.end() ? -1 : static_cast<int>(in_a - a.begin());
}

TEST(SortedMeans, OrderBuiltAtTheEndEqualsInsertingEachMean) {
  const Case cases[] = {
      {"Discrete, three means, new series", MeasurementMode::kDiscrete, Population::kTwoPoints, 2,
       0, 0, 300, false},
      {"Discrete, three means, selection among equals", MeasurementMode::kDiscrete,
       Population::kTwoPoints, 2, 40, 20, 60, false},
      {"Discrete Normal, lowest selected", MeasurementMode::kDiscrete, Population::kNormal, 5, 300,
       1, 700, false},
      {"Binomial, highest selected", MeasurementMode::kBinomial, Population::kBinomialQuarter, 10,
       200, 200, 800, false},
      {"Continuous, new series", MeasurementMode::kContinuous, Population::kNormal, 25, 0, 0, 2000,
       false},
      {"Continuous, sorted Intervals pages drawn mid-draw", MeasurementMode::kContinuous,
       Population::kNormal, 4, 30, 15, 445, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Series at_end = DrawAt(c, DrawSpeed::kF);
    const Series each = DrawAt(c, DrawSpeed::k4);
    ASSERT_EQ(at_end.samples_drawn, c.first_k + c.more_k);
    EXPECT_EQ(FirstDifference(at_end.sorted_means, each.sorted_means), -1);
    EXPECT_EQ(FirstDifference(at_end.sorted_rows, each.sorted_rows), -1);
    EXPECT_EQ(at_end.bin_counts, each.bin_counts);
    EXPECT_EQ(at_end.selected_rank, each.selected_rank);
    if (c.selected_rank > 0) {
      EXPECT_EQ(at_end.sorted_rows[at_end.selected_rank], at_end.selected_record);
    }
    // The order is left unfinished only because a page drawn during the draw shows the rows
    // unsorted, reading no sorted mean.
    if (c.sorted_intervals_open) {
      EXPECT_EQ(at_end.page_sorted_with, (std::vector<int>{0, 0}));
    }
  }
}

}  // namespace
}  // namespace orvane
