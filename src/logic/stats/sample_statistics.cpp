#include "logic/stats/sample_statistics.h"

#include <algorithm>

namespace orvane {

namespace {

int CellOf(float x) {
  return static_cast<int>(2.0f * x) + 1;
}

// The cell holding the value of rank k (1-based) and how many values lie in the cells below it.
struct CellOfRank {
  int cell;
  int below;
};

CellOfRank FindCell(const int* cell_counts, int k) {
  int below = 0;
  for (int c = 1; c <= kSampleCells; ++c) {
    if (below + cell_counts[c] >= k) return {c, below};
    below += cell_counts[c];
  }
  return {kSampleCells, below};
}

}  // namespace

float SampleMedian(const float* values, int n, const int* cell_counts, bool binomial) {
  if (n < 1) return 0.0f;
  const int lower_rank = (n + 1) / 2;
  const int upper_rank = n / 2 + 1;
  if (binomial) {
    const int zeros = cell_counts[1];
    const float lower = lower_rank <= zeros ? 0.0f : 1.0f;
    const float upper = upper_rank <= zeros ? 0.0f : 1.0f;
    return n % 2 == 1 ? lower : 0.5f * (lower + upper);
  }
  const CellOfRank first = FindCell(cell_counts, lower_rank);
  const CellOfRank last = FindCell(cell_counts, upper_rank);
  // The values of the middle cells; a sample has at most kMaxSampleSize of them.
  float middle[kMaxSampleSize + 1];
  int count = 0;
  // Every value is written and only those of the middle cells move the end on: no branch to
  // mispredict on values that fall either way at random.
  const auto span = static_cast<unsigned>(last.cell - first.cell);
  for (int j = 1; j <= n; ++j) {
    const float x = values[j];
    middle[count] = x;
    count += static_cast<unsigned>(CellOf(x) - first.cell) <= span ? 1 : 0;
  }
  const int lower_index = std::clamp(lower_rank - first.below - 1, 0, std::max(count - 1, 0));
  const int upper_index = std::clamp(upper_rank - first.below - 1, 0, std::max(count - 1, 0));
  if (count == 0) return 0.0f;
  std::nth_element(middle, middle + lower_index, middle + count);
  const float lower = middle[lower_index];
  if (n % 2 == 1) return lower;
  // The next middle value is the smallest of those above the lower one's place.
  const float upper = upper_index == lower_index
                          ? lower
                          : *std::min_element(middle + lower_index + 1, middle + count);
  return static_cast<float>((static_cast<double>(lower) + upper) / 2.0);
}

double PopulationParameter(double mean, double median, double sd, SampleStatistic statistic) {
  switch (statistic) {
    case SampleStatistic::kMean:
      return mean;
    case SampleStatistic::kMedian:
      return median;
    case SampleStatistic::kSd:
      return sd;
    case SampleStatistic::kVariance:
      return sd * sd;
  }
  return mean;
}

double ShownStatistic(double value, SampleStatistic statistic, double scale, double centre,
                      double offset) {
  switch (statistic) {
    case SampleStatistic::kMean:
    case SampleStatistic::kMedian:
      return (value - centre) * scale + offset;
    case SampleStatistic::kSd:
      return value * scale;
    case SampleStatistic::kVariance:
      return value * scale * scale;
  }
  return value;
}

}  // namespace orvane
