// Which statistic of each sample the Distribution window builds the distribution of, and which
// method the Intervals window uses for the interval of a proportion.
#pragma once

namespace orvane {

// The statistic of each sample the histogram counts. SD and variance have divisor n - 1. A
// Binomial population always shows the proportion, whatever is chosen here.
enum class SampleStatistic { kMean, kMedian, kSd, kVariance };

// The interval of a sample proportion: Wald (p̂ ± z·√(p̂(1 - p̂)/n)), the Wilson score interval,
// Agresti-Coull (the Wald interval about (x + z²/2)/(n + z²), "plus four" at 95%) and the exact
// Clopper-Pearson interval from beta quantiles.
enum class ProportionIntervalMethod { kWald, kWilson, kAgrestiCoull, kClopperPearson };

struct StatisticChoiceState {
  SampleStatistic sample_statistic = SampleStatistic::kMean;
  ProportionIntervalMethod interval_method = ProportionIntervalMethod::kWald;
};

// The mean and SD of the chosen statistic over the series, as the Distribution window's panel
// shows them (internal units); worked out again after a draw and when the choice changes.
// statistic_counted is how many samples have the statistic (a sample of one value has no SD).
struct StatisticSummaryState {
  float mean_of_statistic = 0;
  float sd_of_statistic = 0;
  int statistic_counted = 0;
  // Records 1..medians_through of the series hold their median: a draw finds the medians only
  // while the median is shown, and choosing it finds those still missing.
  int medians_through = 0;
};

}  // namespace orvane
