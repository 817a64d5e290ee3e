// The statistics of one sample besides its mean: the median, and the SD and variance with divisor
// n - 1, and the population's own value of each (M, σ, σ²) that they estimate. Internal units.
#pragma once

#include <optional>

#include "logic/core/sample_record.h"
#include "logic/stats/sample_statistic.h"

namespace orvane {

// The median of values[1..n] (the mean of the two middle values when n is even), found through
// the half-unit cells the values were counted into (cell_counts as SampleRecord keeps them): only
// the values of the middle cells are put in order. Binomial samples (values 0 and 1, cell 1
// counting the 0s and cell 2 the 1s) are read from their counts alone. 0 when n < 1.
float SampleMedian(const float* values, int n, const int* cell_counts, bool binomial);

// The chosen statistic of a stored sample; none for the SD or variance of a sample of one value
// (its sd is stored as -1).
inline std::optional<float> StatisticOfSample(const SampleRecord& sample,
                                              SampleStatistic statistic) {
  switch (statistic) {
    case SampleStatistic::kMean:
      return sample.mean;
    case SampleStatistic::kMedian:
      return sample.median;
    case SampleStatistic::kSd:
      if (sample.sd < 0) return std::nullopt;
      return sample.sd;
    case SampleStatistic::kVariance:
      if (sample.sd < 0) return std::nullopt;
      return static_cast<float>(static_cast<double>(sample.sd) * sample.sd);
  }
  return sample.mean;
}

// The population's value of the parameter the statistic estimates: μ, M, σ or σ².
double PopulationParameter(double mean, double median, double sd, SampleStatistic statistic);

// A statistic as the student sees it, with the display transform shown = (x - centre) × scale +
// offset: a location moves and stretches, an SD only stretches and a variance stretches by the
// square of the scale.
double ShownStatistic(double value, SampleStatistic statistic, double scale, double centre,
                      double offset);

}  // namespace orvane
