// The samples of the series: the store they are drawn into, the means in sorted order and the
// histogram counts of the Distribution window.
#pragma once

#include <cstdlib>
#include <memory>

#include "logic/core/draw_source.h"
#include "logic/core/sample_record.h"
#include "logic/core/series_limits.h"

namespace orvane {

struct SeriesStoreState {
  // Allocates the zero-filled sample store.
  SeriesStoreState();

  // Sample store: records 1..kMaxSamples (112 bytes each: the statistics and the generator
  // state a sample's values are drawn again from), allocated once, zero-filled; 1..samples_drawn
  // are valid.
  struct FreeStore {
    void operator()(SampleRecord* p) const { std::free(p); }
  };
  std::unique_ptr<SampleRecord[], FreeStore> sample_store;
  // What every sample of the series was drawn from, kept when a draw starts, so that the values
  // stay those drawn where the population changes under the series (swapping success and failure
  // keeps it). A draw that would continue the series from another source starts a new one, so
  // this holds for records 1..samples_drawn.
  DrawSource series_source;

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
