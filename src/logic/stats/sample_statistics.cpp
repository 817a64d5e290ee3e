#include "logic/stats/sample_statistics.h"

#include <algorithm>
#include <limits>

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

namespace {

// The k-th smallest (0-based) of v[0..m), all of which lie in [lo, hi). The values are counted
// into sub-ranges and only those of the sub-range holding rank k are kept, until few are left to
// put in order: passes without branches on the values instead of a selection's comparisons.
// Reorders v.
float KthSmallest(float* v, int m, int k, double lo, double hi) {
  constexpr int kParts = 32;
  constexpr int kFewEnough = 24;
  while (m > kFewEnough && hi > lo) {
    const double scale = kParts / (hi - lo);
    const auto part = [&](float x) {
      return std::clamp(static_cast<int>((x - lo) * scale), 0, kParts - 1);
    };
    int counts[kParts] = {};
    for (int i = 0; i < m; ++i) ++counts[part(v[i])];
    int p = 0;
    int below = 0;
    while (below + counts[p] <= k) below += counts[p++];
    // All in one sub-range (equal values): putting them in order is as quick.
    if (counts[p] == m) break;
    int kept = 0;
    for (int i = 0; i < m; ++i) {
      v[kept] = v[i];
      kept += part(v[i]) == p ? 1 : 0;
    }
    m = kept;
    k -= below;
    const double width = (hi - lo) / kParts;
    lo += p * width;
    hi = lo + width;
  }
  std::nth_element(v, v + k, v + m);
  return v[k];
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
  if (count == 0) return 0.0f;
  const int lower_index = std::clamp(lower_rank - first.below - 1, 0, count - 1);
  // Cell c holds [(c - 1)/2, c/2); the last cell also holds 10 itself.
  const double lo = (first.cell - 1) / 2.0;
  const double hi = last.cell / 2.0 + (last.cell == kSampleCells ? 0.5 : 0.0);
  if (n % 2 == 1) return KthSmallest(middle, count, lower_index, lo, hi);
  // The upper middle value: the lower one again when it is repeated up to that rank, else the
  // smallest value above it. Taken before the search reorders the values.
  float copy[kMaxSampleSize + 1];
  std::copy(middle, middle + count, copy);
  const float lower = KthSmallest(middle, count, lower_index, lo, hi);
  int at_or_below = 0;
  float above = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count; ++i) {
    at_or_below += copy[i] <= lower ? 1 : 0;
    above = copy[i] > lower ? std::min(above, copy[i]) : above;
  }
  const float upper = at_or_below >= lower_index + 2 ? lower : above;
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
