// The series' means in ascending order (sorted_means, with each one's record in sorted_rows), as
// the engine keeps them while samples arrive. A new mean goes before every equal mean already
// there, so among equal means the newer sample comes first; a selected sample keeps its name, its
// selected_rank moving up with it as means land below it.
#pragma once

#include <array>

#include "logic/core/series_limits.h"

namespace orvane {

struct ProgramState;

// Puts the mean of record r in place among those of records 1..r-1.
void InsertSorted(ProgramState& state, float mean, int r);

// The means of a run of new records, collected while nothing reads the sorted order and put in
// place at once: the same order and the same selected_rank as InsertSorted of each in turn, for
// a sort of the run and one merge instead of a shift of everything above each new mean.
class SortedRun {
 public:
  // first_row: the run's first record; records 1..first_row-1 are in order already.
  explicit SortedRun(int first_row) : first_row_(first_row) {}

  // The mean of the run's next record, first_row + (means added so far).
  void Add(float mean) {
    entries_[size_] = {mean, first_row_ + size_};
    ++size_;
  }

  // Merges the run into sorted_means and sorted_rows, which then hold records
  // 1..first_row + size - 1 in order.
  void MergeInto(ProgramState& state);

 private:
  struct Entry {
    float mean;
    int row;
  };

  // The entries in ascending order of mean, the later record first among equal means: in
  // entries_ or in scratch_, whichever it returns.
  const Entry* Sort();

  int first_row_;
  int size_ = 0;
  // Not initialised: only the entries added are read. 80 KB each, so a run lives on its draw's
  // stack and the draw allocates nothing for it.
  std::array<Entry, kMaxSamples> entries_;
  std::array<Entry, kMaxSamples> scratch_;
};

}  // namespace orvane
