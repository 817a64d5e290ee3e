#pragma once

#include <cstdint>

#include "logic/core/series_limits.h"

namespace orvane {

// One drawn sample. Its values are not kept: start_state is the generator state its first value
// was drawn from, and DrawRecordValues (sampling_engine.h) draws them again, the same floats, from
// it and the series' draw source. Cell c counts the values x with trunc(2x + 1) = c (Binomial:
// x + 1); sd has divisor n - 1 and is -1 when n = 1. The median (valid for the records up to
// medians_through) lies beside the mean and SD at the start of the record: records of 112 bytes
// from a 16-byte aligned store put the three in one cache line, for the passes that read them.
struct SampleRecord {
  float mean;
  float sd;
  float median;
  std::uint64_t start_state;
  int cell_counts[kSampleCells + 1];
};
static_assert(sizeof(SampleRecord) == 112);

}  // namespace orvane
