#include "logic/core/sorted_means.h"

#include <algorithm>

namespace orvane {

void InsertSorted(ProgramState& state, float mean, int r) {
  float* means = state.sorted_means;
  int* rows = state.sorted_rows;
  const int p = static_cast<int>(std::lower_bound(means + 1, means + r, mean) - means);
  std::copy_backward(means + p, means + r, means + r + 1);
  std::copy_backward(rows + p, rows + r, rows + r + 1);
  means[p] = mean;
  rows[p] = r;
  if (state.sample_selected && p <= state.selected_rank) ++state.selected_rank;
}

void SortedRun::MergeInto(ProgramState& state) {
  // Ascending, and among equal means the later record first, as inserting each in turn leaves
  // them.
  std::sort(entries_.begin(), entries_.begin() + size_, [](const Entry& a, const Entry& b) {
    return a.mean < b.mean || (a.mean == b.mean && a.row > b.row);
  });

  float* means = state.sorted_means;
  int* rows = state.sorted_rows;
  const bool selected = state.sample_selected != 0;
  const int rank = state.selected_rank;
  int old = first_row_ - 1;
  // A rank above the stored means is passed by every new one, as by each insertion.
  if (selected && rank > old) state.selected_rank = rank + size_;
  // From the top down, the larger of the next stored mean and the next new one; a stored mean
  // equal to a new one goes above it, since each new mean goes before the equal ones already
  // there. The stored means below the smallest new one stay where they are.
  int out = old + size_;
  for (int j = size_ - 1; j >= 0; --out) {
    if (old >= 1 && means[old] >= entries_[j].mean) {
      if (selected && old == rank) state.selected_rank = out;
      means[out] = means[old];
      rows[out] = rows[old];
      --old;
    } else {
      means[out] = entries_[j].mean;
      rows[out] = entries_[j].row;
      --j;
    }
  }
}

}  // namespace orvane
