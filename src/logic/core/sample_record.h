#pragma once

#include <cstdint>

#include "logic/core/series_limits.h"

namespace orvane {

// One drawn sample. Its values are not kept: start_state is the generator state its first value
// was drawn from, and DrawRecordValues (sampling_engine.h) draws them again, the same floats, from
// it and the series' draw source. Cell c counts the values x with trunc(2x + 1) = c (Binomial:
// x + 1); sd has divisor n - 1 and is -1 when n = 1. The median (valid for the records up to
// medians_through) lies beside the mean and SD so that a pass reading all three touches one cache
// line.
struct SampleRecord {
  std::uint64_t start_state;
  int cell_counts[kSampleCells + 1];
  float mean;
  float sd;
  float median;
};

}  // namespace orvane
