// The median of a sample found through its cells, against the middle of its sorted values, and a
// statistic shown through the display transform.
#include "logic/stats/sample_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "logic/base/random15.h"

namespace orvane {
namespace {

// cell_counts as the engine keeps them: cell c counts the values with trunc(2x) + 1 = c.
float MedianOf(const std::vector<float>& sample) {
  std::vector<float> values{0.0f};
  values.insert(values.end(), sample.begin(), sample.end());
  int cells[kSampleCells + 1] = {};
  for (float x : sample) ++cells[static_cast<int>(2.0f * x) + 1];
  return SampleMedian(values.data(), static_cast<int>(sample.size()), cells, false);
}

TEST(SampleStatistics, MedianOfSmallSamplesByHand) {
  const struct {
    std::vector<float> values;
    float median;
  } cases[] = {
      {{4.2f}, 4.2f},
      {{1.0f, 9.0f}, 5.0f},                    // two values in different cells: their mean
      {{3.3f, 3.1f, 3.4f}, 3.3f},              // all in one cell
      {{0.0f, 10.0f, 10.0f}, 10.0f},           // the ends of the scale
      {{2.0f, 2.0f, 7.5f, 8.0f}, 4.75f},       // the middle pair spans empty cells
      {{6.1f, 6.3f, 6.2f, 6.4f}, 6.25f},       // an even sample in one cell
      {{5.0f, 5.0f, 5.0f, 1.0f, 9.0f}, 5.0f},  // ties
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MedianOf(c.values), c.median);
}

TEST(SampleStatistics, MedianMatchesTheSortedMiddleOfRandomSamples) {
  Random15 random;
  random.Seed(7);
  for (int n : {1, 2, 3, 10, 25, 999, 1000}) {
    std::vector<float> sample;
    for (int j = 0; j < n; ++j) sample.push_back(static_cast<float>(random.Next() % 1001) / 100);
    std::vector<float> sorted = sample;
    std::sort(sorted.begin(), sorted.end());
    const float expected =
        n % 2 == 1
            ? sorted[n / 2]
            : static_cast<float>((static_cast<double>(sorted[n / 2 - 1]) + sorted[n / 2]) / 2);
    EXPECT_FLOAT_EQ(MedianOf(sample), expected) << n;
  }
}

// A Binomial sample: cell 1 counts the 0s, cell 2 the 1s.
TEST(SampleStatistics, MedianOfABinomialSampleFromItsCounts) {
  const float values[5] = {};
  const int mostly_ones[kSampleCells + 1] = {0, 1, 3};
  EXPECT_EQ(SampleMedian(values, 4, mostly_ones, true), 1.0f);
  const int even[kSampleCells + 1] = {0, 2, 2};
  EXPECT_EQ(SampleMedian(values, 4, even, true), 0.5f);
  const int mostly_zeros[kSampleCells + 1] = {0, 3, 0};
  EXPECT_EQ(SampleMedian(values, 3, mostly_zeros, true), 0.0f);
  EXPECT_EQ(SampleMedian(values, 0, even, true), 0.0f);
}

// Shown as a Settings SET to mean 100 and SD 15 of a population of mean 5 and SD 2 leaves it:
// scale 7.5, centre 5, offset 100.
TEST(SampleStatistics, ShownThroughTheDisplayTransform) {
  EXPECT_DOUBLE_EQ(ShownStatistic(6, SampleStatistic::kMean, 7.5, 5, 100), 107.5);
  EXPECT_DOUBLE_EQ(ShownStatistic(6, SampleStatistic::kMedian, 7.5, 5, 100), 107.5);
  EXPECT_DOUBLE_EQ(ShownStatistic(2, SampleStatistic::kSd, 7.5, 5, 100), 15);
  EXPECT_DOUBLE_EQ(ShownStatistic(4, SampleStatistic::kVariance, 7.5, 5, 100), 225);
  EXPECT_DOUBLE_EQ(PopulationParameter(5, 4.8, 2, SampleStatistic::kVariance), 4);
  EXPECT_DOUBLE_EQ(PopulationParameter(5, 4.8, 2, SampleStatistic::kMedian), 4.8);
}

}  // namespace
}  // namespace orvane
