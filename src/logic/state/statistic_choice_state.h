// Which statistic of each sample the Distribution window builds the distribution of, and which
// method the Intervals window uses for the interval of a proportion.
#pragma once

#include "logic/intervals/proportion_interval_method.h"
#include "logic/stats/sample_statistic.h"

namespace orvane {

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
