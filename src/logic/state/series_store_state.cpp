#include "logic/state/series_store_state.h"

#include <new>

namespace orvane {

SeriesStoreState::SeriesStoreState() {
  // Records are plain data, so zero bytes are valid records; calloc hands back zeroed pages
  // without touching them.
  void* store = std::calloc(kMaxSamples + 1, sizeof(SampleRecord));
  if (store == nullptr) throw std::bad_alloc();
  sample_store.reset(static_cast<SampleRecord*>(store));
}

}  // namespace orvane
