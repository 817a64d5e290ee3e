#include "logic/state/series_store_state.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace orvane {

namespace {

// Asks for the store to be held in large pages where the system offers them. Its records lie a
// page (4 KB) apart, so every pass that reads one number of each record (the t values of a slider
// drag, the sums at the end of a draw, a recount) would otherwise miss the address cache at every
// record; 2 MB pages cover the whole store in a few entries. Only a hint: the contents and the
// zero bytes are the same either way.
void PreferLargePages(void* start, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kPage = 4096;
  const auto first = (reinterpret_cast<std::uintptr_t>(start) + kPage - 1) & ~(kPage - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(start) + bytes;
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)start;
  (void)bytes;
#endif
}

}  // namespace

SeriesStoreState::SeriesStoreState() {
  // calloc hands back zeroed pages without touching them, so a fresh state costs no start-up time
  // for the 41 MB store; records are plain data, so zero bytes are valid records.
  void* store = std::calloc(kMaxSamples + 1, sizeof(SampleRecord));
  if (store == nullptr) throw std::bad_alloc();
  PreferLargePages(store, (kMaxSamples + 1) * sizeof(SampleRecord));
  sample_store.reset(static_cast<SampleRecord*>(store));
}

}  // namespace orvane
