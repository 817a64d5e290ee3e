#include "logic/core/sorted_means.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "logic/core/program_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/series_store_state.h"

namespace orvane {

void InsertSorted(ProgramState& state, float mean, int r) {
  float* means = state.series_store.sorted_means;
  int* rows = state.series_store.sorted_rows;
  const int p = static_cast<int>(std::lower_bound(means + 1, means + r, mean) - means);
  std::copy_backward(means + p, means + r, means + r + 1);
  std::copy_backward(rows + p, rows + r, rows + r + 1);
  means[p] = mean;
  rows[p] = r;
  if (state.distribution_view.sample_selected && p <= state.distribution_view.selected_rank)
    ++state.distribution_view.selected_rank;
}

namespace {

// A mean as an unsigned number in the same order, equal floats (0 and -0 among them) giving
// equal keys.
std::uint32_t OrderKey(float mean) {
  const float normalized = mean + 0.0f;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &normalized, sizeof bits);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

}  // namespace

// A radix sort, a byte of the key at a time from the lowest: each pass keeps the order of equal
// bytes, so equal means keep the order they are fed in, the latest record first. For 10,000 means
// a few times faster than a comparison sort.
const SortedRun::Entry* SortedRun::Sort() {
  std::reverse(entries_.begin(), entries_.begin() + size_);
  Entry* from = entries_.data();
  Entry* to = scratch_.data();
  for (int shift = 0; shift < 32; shift += 8) {
    std::array<int, 257> start{};
    for (int i = 0; i < size_; ++i) ++start[((OrderKey(from[i].mean) >> shift) & 0xffu) + 1];
    // A byte that every key shares leaves the order as it is.
    if (std::find(start.begin(), start.end(), size_) != start.end()) continue;
    for (int b = 0; b < 256; ++b) start[b + 1] += start[b];
    for (int i = 0; i < size_; ++i) {
      to[start[(OrderKey(from[i].mean) >> shift) & 0xffu]++] = from[i];
    }
    std::swap(from, to);
  }
  return from;
}

void SortedRun::MergeInto(ProgramState& state) {
  const Entry* const sorted = Sort();
  float* means = state.series_store.sorted_means;
  int* rows = state.series_store.sorted_rows;
  const bool selected = state.distribution_view.sample_selected != 0;
  const int rank = state.distribution_view.selected_rank;
  int old = first_row_ - 1;
  // A rank above the stored means is passed by every new one, as by each insertion.
  if (selected && rank > old) state.distribution_view.selected_rank = rank + size_;
  // From the top down, the larger of the next stored mean and the next new one; a stored mean
  // equal to a new one goes above it, since each new mean goes before the equal ones already
  // there. The stored means below the smallest new one stay where they are.
  int out = old + size_;
  for (int j = size_ - 1; j >= 0; --out) {
    if (old >= 1 && means[old] >= sorted[j].mean) {
      if (selected && old == rank) state.distribution_view.selected_rank = out;
      means[out] = means[old];
      rows[out] = rows[old];
      --old;
    } else {
      means[out] = sorted[j].mean;
      rows[out] = sorted[j].row;
      --j;
    }
  }
}

}  // namespace orvane
