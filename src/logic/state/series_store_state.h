// The samples of the series: the store they are drawn into, the means in sorted order and the
// histogram counts of the Distribution window.
#pragma once

#include <cstdlib>
#include <memory>

#include "logic/state/series_limits.h"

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

struct SeriesStoreState {
  // Allocates the zero-filled sample store.
  SeriesStoreState();

  // Sample store: records 1..kMaxSamples, allocated once, zero-filled; 1..samples_drawn are valid.
  struct FreeStore {
    void operator()(SampleRecord* p) const { std::free(p); }
  };
  std::unique_ptr<SampleRecord[], FreeStore> sample_store;

  // sorted_means/sorted_rows keep stale entries above samples_drawn.
  float sorted_means[kMaxSamples + 1] = {};
  int sorted_rows[kMaxSamples + 1] = {};
  int last_bin = 0;
  // The largest cell count of any sample of the series, kept as samples arrive: the Samples
  // window's six view scales every page by it.
  int series_fullest_cell = 0;
  int bin_counts[kMaxBins + 1] = {};
};

}  // namespace orvane
