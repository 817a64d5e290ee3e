// The values the engine draws follow the population: goodness of fit over the half-unit cells,
// the mean and SD of the sample means, the spread of the values of point 1, the nearest point for
// a uniform number no point holds, and the two degenerate Binomial populations. Fixed seeds (the
// recorder's clock and seed offset); tolerances from the sampling error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "logic/base/random15.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/recording_windows.h"

namespace orvane {
namespace {

// Share of half-unit cell c (1..21) that a Continuous population puts there: point k >= 2 spreads
// its share evenly over [0.2k - 0.3, 0.2k - 0.1], values above 10 counting as 10 (cell 21);
// point 1 keeps all of its values in [0, 0.2], inside cell 1.
std::vector<double> ContinuousCellShares(const ProgramState& state) {
  std::vector<double> shares(22, 0.0);
  for (int k = 1; k <= kContinuousPoints; ++k) {
    const double p = state.population_stats.population_cum[k] -
                     (k == 1 ? 0.0 : state.population_stats.population_cum[k - 1]);
    if (k == 1) {
      shares[1] += p;
      continue;
    }
    const double low = 0.2 * k - 0.3;
    const double high = 0.2 * k - 0.1;
    for (int c = 1; c <= 20; ++c) {
      const double overlap = std::min(high, c / 2.0) - std::max(low, (c - 1) / 2.0);
      if (overlap > 0) shares[c] += p * overlap / 0.2;
    }
    if (high > 10) shares[21] += p * (high - 10) / 0.2;
  }
  return shares;
}

std::vector<double> DiscreteCellShares(const ProgramState& state) {
  std::vector<double> shares(22, 0.0);
  for (int k = 1; k <= kDiscretePoints; ++k) {
    shares[2 * (k - 1) + 1] =
        state.population_stats.population_cum[k] - state.population_stats.population_cum[k - 1];
  }
  return shares;
}

TEST(CoreEngineDistribution, ValuesAndMeansFollowThePopulation) {
  struct Case {
    const char* name;
    int continuous;
    // Chi-square critical value at the 0.001 level for the cells with a positive share (20
    // degrees of freedom for Continuous, 10 for Discrete).
    double chi_square_limit;
    // Variance a value adds within its point's slot: uniform over 0.2 in Continuous mode.
    double slot_variance;
  };
  const Case cases[] = {
      {"continuous normal", 1, 45.31, 0.04 / 12},
      {"discrete normal", 0, 29.59, 0.0},
  };
  const int n = 25;
  const int k = 2000;
  for (const Case& c : cases) {
    auto state = MakePopulationState(c.continuous ? MeasurementMode::kContinuous
                                                  : MeasurementMode::kDiscrete);
    ApplyPresetShape(*state, PresetShape::kNormal);
    ComputePopulationStatistics(*state);
    RecordingWindows windows(*state);
    DrawSamplesOf(*state, windows, n, k);
    ASSERT_EQ(state->series_totals.samples_drawn, k);

    const std::vector<double> shares =
        c.continuous ? ContinuousCellShares(*state) : DiscreteCellShares(*state);
    std::vector<long> observed(22, 0);
    for (int r = 1; r <= k; ++r) {
      for (int cell = 1; cell <= 21; ++cell)
        observed[cell] += state->series_store.sample_store[r].cell_counts[cell];
    }
    double chi_square = 0;
    for (int cell = 1; cell <= 21; ++cell) {
      if (shares[cell] == 0) {
        EXPECT_EQ(observed[cell], 0) << c.name << " cell " << cell;
        continue;
      }
      const double expected = shares[cell] * n * k;
      chi_square += (observed[cell] - expected) * (observed[cell] - expected) / expected;
    }
    EXPECT_LT(chi_square, c.chi_square_limit) << c.name;

    // The mean of k means of n values is within 4 standard errors of mu; the SD of the means
    // (itself estimated from k samples, relative error about 1/sqrt(2(k - 1))) near sigma/sqrt(n).
    const double sigma =
        std::sqrt(state->population_stats.population_sd * state->population_stats.population_sd +
                  c.slot_variance);
    const double se = sigma / std::sqrt(static_cast<double>(n));
    EXPECT_NEAR(state->series_totals.mean_of_means, state->population_stats.population_mean,
                4 * se / std::sqrt(k))
        << c.name;
    EXPECT_NEAR(state->series_totals.sd_of_means, se, 4 * se / std::sqrt(2.0 * (k - 1))) << c.name;
  }
}

TEST(CoreEngineDistribution, PointOneSpreadsOverItsFirstTwoTenths) {
  auto state = MakePopulationState(MeasurementMode::kContinuous);
  state->population.population_height[1] = 120;
  ComputeContinuousStatistics(*state);
  RecordingWindows windows(*state);
  const int n = 100;
  const int k = 100;
  DrawSamplesOf(*state, windows, n, k);
  int low = 0;
  float values[kMaxSampleSize + 1];
  for (int r = 1; r <= k; ++r) {
    DrawRecordValues(*state, r, values);
    for (int j = 1; j <= n; ++j) {
      const float x = values[j];
      ASSERT_GE(x, 0.0f);
      ASSERT_LE(x, 0.2f);
      if (x <= 0.1f) ++low;
    }
  }
  const double share = low / static_cast<double>(n * k);
  EXPECT_NEAR(share, 0.8, 4 * std::sqrt(0.8 * 0.2 / (n * k)));
}

// Cumulative proportions that stop at 0.5 (as if the sums had lost their last half): u above it
// goes to the last point with positive probability, u = 0 with point 1 empty to the first.
TEST(CoreEngineDistribution, UniformOutsideEveryPointTakesTheNearestPoint) {
  auto state = MakePopulationState(MeasurementMode::kDiscrete);
  for (int k = 1; k <= 11; ++k)
    state->population_stats.population_cum[k] = k < 3 ? 0.0f : (k == 3 ? 0.25f : 0.5f);
  Random15 random(7);
  const int draws = 8000;
  int twos = 0;
  for (int i = 0; i < draws; ++i) {
    const float x = DrawValue(*state, random);
    ASSERT_TRUE(x == 2.0f || x == 3.0f) << x;
    twos += x == 2.0f;
  }
  EXPECT_NEAR(twos / static_cast<double>(draws), 0.25, 4 * std::sqrt(0.25 * 0.75 / draws));
}

TEST(CoreEngineDistribution, BinomialWithAllOrNoSuccesses) {
  for (float p : {0.0f, 1.0f}) {
    auto state = MakePopulationState(MeasurementMode::kBinomial);
    InitialiseBinomialGeometry(*state, 300);
    SetBinomialProportion(*state, p);
    RecordingWindows windows(*state);
    DrawSamplesOf(*state, windows, 30, 50);
    ASSERT_EQ(state->series_totals.samples_drawn, 50);
    for (int r = 1; r <= 50; ++r) {
      ASSERT_EQ(state->series_store.sample_store[r].mean, p);
      ASSERT_EQ(state->series_store.sample_store[r].cell_counts[p == 1.0f ? 2 : 1], 30);
    }
  }
}

}  // namespace
}  // namespace orvane
