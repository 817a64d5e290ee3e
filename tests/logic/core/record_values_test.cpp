// A sample's values drawn again from the store (DrawRecordValues) are the very floats its draw
// made. The reference draws the whole series a second way, one value at a time through DrawValue
// (which searches the cumulative proportions instead of the draw's table), from the seeds of the
// series' draws, so that a stored generator state one output off, or a record started from the
// wrong one, gives other values.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "logic/base/random15.h"
#include "logic/core/program_state.h"
#include "logic/core/sampling_engine.h"
#include "logic/data/data_population.h"
#include "logic/data/data_table.h"
#include "logic/distribution/statistic_view.h"
#include "logic/population/population_model.h"
#include "logic/population/preset_shapes.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "support/recording_windows.h"

namespace orvane {
namespace {

// values[r][1..n] of every sample of the series, drawn again from the seeds of its draws: each
// draw's generator is seeded, gives one output to the next draw's seed offset, then the values.
std::vector<std::vector<float>> ReferenceSeries(const ProgramState& state) {
  const int n = state.series_totals.series_sample_size;
  std::vector<std::vector<float>> series(1);
  for (const SeriesDraw& draw : state.series_seeds.series_draws) {
    Random15 random(draw.seed);
    random.Next();
    for (int i = 0; i < draw.samples; ++i) {
      std::vector<float> values(static_cast<std::size_t>(n) + 1);
      for (int j = 1; j <= n; ++j) values[static_cast<std::size_t>(j)] = DrawValue(state, random);
      series.push_back(values);
    }
  }
  return series;
}

bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every record of the series: the values drawn again equal the reference bit for bit, and give
// the stored mean.
void ExpectValuesOfTheDraw(const ProgramState& state, const std::string& what) {
  const int n = state.series_totals.series_sample_size;
  const std::vector<std::vector<float>> reference = ReferenceSeries(state);
  ASSERT_EQ(static_cast<int>(reference.size()) - 1, state.series_totals.samples_drawn) << what;
  float values[kMaxSampleSize + 1];
  for (int r = 1; r <= state.series_totals.samples_drawn; ++r) {
    DrawRecordValues(state, r, values);
    double sum = 0;
    for (int j = 1; j <= n; ++j) {
      const float expected = reference[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)];
      ASSERT_TRUE(SameBits(values[j], expected))
          << what << ": sample " << r << " value " << j << " " << values[j] << " not " << expected;
      sum += values[j];
    }
    EXPECT_EQ(static_cast<float>(sum / n), state.series_store.sample_store[r].mean) << what << r;
  }
}

struct PopulationCase {
  const char* what;
  MeasurementMode mode;
  std::function<void(ProgramState&)> make;
};

const PopulationCase kPopulations[] = {
    {"Continuous Normal", MeasurementMode::kContinuous,
     [](ProgramState& s) {
       ApplyPresetShape(s, PresetShape::kNormal);
       ComputeContinuousStatistics(s);
     }},
    // Point 1 takes two outputs after u, the others one: the values of one sample take outputs
    // of both counts in turn.
    {"Continuous with point 1", MeasurementMode::kContinuous,
     [](ProgramState& s) {
       ApplyPresetShape(s, PresetShape::kNormal);
       s.population.population_height[1] = 150;
       ComputeContinuousStatistics(s);
     }},
    {"Discrete", MeasurementMode::kDiscrete,
     [](ProgramState& s) {
       for (int k = 1; k <= kDiscretePoints; ++k) s.population.population_height[k] = 10 * (k % 4);
       ComputeDiscreteStatistics(s);
     }},
    {"Binomial", MeasurementMode::kBinomial,
     [](ProgramState& s) { SetBinomialProportion(s, 0.3f); }},
    {"Discrete data", MeasurementMode::kDiscrete,
     [](ProgramState& s) {
       const DataTableResult read = ReadDataTable("12\n13\n13\n14\n15\n15\n15\n17\n20\n");
       const DataPlanResult result = PlanDataPopulation(ReadColumnValues(read.table.columns[0]));
       ASSERT_EQ(result.error, "");
       ASSERT_EQ(result.plan.mode, MeasurementMode::kDiscrete);
       SetDataPopulation(s, result.plan, "pasted data", "");
     }},
};

// Two draws of one series (ADD MORE), so that the second draw's samples start from its own seed.
TEST(RecordValues, EveryModeDrawsTheSameFloatsAgain) {
  for (const PopulationCase& c : kPopulations) {
    auto state = MakePopulationState(c.mode);
    c.make(*state);
    RecordingWindows windows(*state);
    DrawSamplesOf(*state, windows, 37, 6);
    state->series_mode.add_more_mode = 1;
    DrawSamplesOf(*state, windows, 37, 5);
    ASSERT_EQ(state->series_seeds.series_draws.size(), 2u) << c.what;
    ExpectValuesOfTheDraw(*state, c.what);
  }
}

// The medians a draw finds while the median is shown equal, bit for bit, those found later from
// the store (which draws again only the values the median needs), for odd and even sample sizes.
// (A Binomial population shows its proportion, and its median is read from the counts.)
TEST(RecordValues, MediansOfTheDrawAndOfTheStoreAgree) {
  for (const PopulationCase& c : kPopulations) {
    if (c.mode == MeasurementMode::kBinomial) continue;
    for (int n : {1, 2, 25, 50, 1000}) {
      auto state = MakePopulationState(c.mode);
      c.make(*state);
      state->statistic_choice.sample_statistic = SampleStatistic::kMedian;
      RecordingWindows windows(*state);
      DrawSamplesOf(*state, windows, n, 30);
      ASSERT_EQ(state->statistic_summary.medians_through, 30) << c.what;
      std::vector<float> drawn;
      for (int r = 1; r <= 30; ++r) drawn.push_back(state->series_store.sample_store[r].median);
      state->statistic_summary.medians_through = 0;
      for (int r = 1; r <= 30; ++r) state->series_store.sample_store[r].median = -1;
      EnsureMedians(*state);
      for (int r = 1; r <= 30; ++r) {
        ASSERT_TRUE(SameBits(state->series_store.sample_store[r].median, drawn[r - 1]))
            << c.what << " n = " << n << " sample " << r;
      }
    }
  }
}

// A draw in ADD MORE that finds another population in force than the series was drawn from
// (which every change of the population empties first) begins a new series rather than mixing
// two sources in one.
TEST(RecordValues, AnotherPopulationBeginsANewSeries) {
  auto state = MakePopulationState(MeasurementMode::kContinuous);
  kPopulations[0].make(*state);
  RecordingWindows windows(*state);
  DrawSamplesOf(*state, windows, 20, 4);
  state->series_mode.add_more_mode = 1;
  ApplyPresetShape(*state, PresetShape::kSkewPlus);
  ComputeContinuousStatistics(*state);
  DrawSamplesOf(*state, windows, 20, 3);
  EXPECT_EQ(state->series_totals.samples_drawn, 3);
  ASSERT_EQ(state->series_seeds.series_draws.size(), 1u);
  ExpectValuesOfTheDraw(*state, "after the change");
}

// Success and failure swapped over a Binomial data population: the population changes under the
// series, which stays. Its samples were drawn from the old proportion, and the store draws them
// again from the source it kept, not from the population now in force.
TEST(RecordValues, TheSeriesKeepsItsValuesWhenSuccessIsSwapped) {
  auto state = MakePopulationState(MeasurementMode::kBinomial);
  const DataTableResult read = ReadDataTable("3\n5\n5\n5\n5\n3\n5\n5\n");
  const DataPlanResult result = PlanDataPopulation(ReadColumnValues(read.table.columns[0]));
  ASSERT_EQ(result.plan.mode, MeasurementMode::kBinomial);
  SetDataPopulation(*state, result.plan, "pasted data", "");
  RecordingWindows windows(*state);
  DrawSamplesOf(*state, windows, 30, 8);
  std::vector<std::vector<float>> before(9, std::vector<float>(kMaxSampleSize + 1));
  for (int r = 1; r <= 8; ++r) DrawRecordValues(*state, r, before[r].data());
  const float mean_before = state->population_stats.population_mean;
  SwapSuccessAndFailure(*state);
  ASSERT_NE(state->population_stats.population_mean, mean_before);
  ASSERT_EQ(state->series_totals.samples_drawn, 8);
  std::vector<float> values(kMaxSampleSize + 1);
  for (int r = 1; r <= 8; ++r) {
    DrawRecordValues(*state, r, values.data());
    EXPECT_EQ(values, before[r]) << r;
  }
}

}  // namespace
}  // namespace orvane
