#pragma once

namespace orvane {

// The statistic of each sample the histogram counts. SD and variance have divisor n - 1. A
// Binomial population always shows the proportion, whatever is chosen here.
enum class SampleStatistic { kMean, kMedian, kSd, kVariance };

}  // namespace orvane
