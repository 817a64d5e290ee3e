#pragma once

#include "logic/core/series_limits.h"

namespace orvane {

// One drawn sample. values[1..n] in drawing order; cell c counts the values x with
// trunc(2x + 1) = c (Binomial: x + 1); sd has divisor n - 1 and is -1 when n = 1. The median
// (valid for the records up to medians_through) lies beside the mean and SD so that a pass reading
// all three touches one cache line.
struct SampleRecord {
  float values[kMaxSampleSize + 1];
  int cell_counts[kSampleCells + 1];
  float mean;
  float sd;
  float median;
};

}  // namespace orvane
