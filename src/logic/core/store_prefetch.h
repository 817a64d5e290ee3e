// Passes over the sample store that read only each record's mean and SD. The records are 112
// bytes long and adjacent, which the processor's own prefetching mostly follows; asking for the
// record a few steps ahead as well costs next to nothing.
#pragma once

#include "logic/state/series_store_state.h"

namespace orvane {

// How far ahead of the record in hand a pass asks for the next ones.
inline constexpr int kRecordsAhead = 16;

// Starts loading the mean and SD of record r of the series, if it has one; changes nothing.
inline void PrefetchStatistics(const SeriesStoreState& store, int samples_drawn, int r) {
  if (r < 1 || r > samples_drawn || r > kMaxSamples) return;
#if defined(__GNUC__)
  const SampleRecord& record = store.sample_store[r];
  __builtin_prefetch(&record.mean);
  __builtin_prefetch(&record.sd);
  __builtin_prefetch(&record.median);
#endif
}

}  // namespace orvane
