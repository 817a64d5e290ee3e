#include "logic/distribution/selection_math.h"

#include <algorithm>
#include <vector>

#include "logic/core/bin_rule.h"
#include "logic/core/program_state.h"
#include "logic/core/store_prefetch.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {

namespace {

// An Intervals page shows the 210 samples after its first one; a selection off the page moves the
// page so that the selected row stands about half way down.
constexpr int kIntervalsPageRows = 210;
constexpr int kRowsAboveSelection = 100;

// What a sample at a sorted position contributes to the bars: its bin and the statistic that
// orders it within the bar.
struct Placed {
  int bin = 0;  // 0: no bar
  float statistic = 0;
};

// A walk over the sorted positions reaches the store's records in no order: asking for the ones
// a few positions ahead lets their cache misses overlap.
void PrefetchRank(const ProgramState& state, int rank) {
  if (rank <= state.series_totals.samples_drawn && rank <= kMaxSamples) {
    PrefetchStatistics(state.series_store, state.series_totals.samples_drawn,
                       state.series_store.sorted_rows[rank]);
  }
}

Placed PlacedAt(const ProgramState& state, const BinnedStatistics& statistic, const BinWidth& w,
                int rank) {
  const SampleRecord& sample =
      state.series_store.sample_store[state.series_store.sorted_rows[rank]];
  const std::optional<float> v = statistic(sample);
  if (!v) return {};
  const int bin = BinOf(*v, w);
  if (bin < 1 || bin > w.bins) return {};
  return {bin, *v};
}

// a stands below b in their bar.
bool StandsBelow(const Placed& a, int rank_a, const Placed& b, int rank_b) {
  return a.statistic < b.statistic || (a.statistic == b.statistic && rank_a < rank_b);
}

bool ValidRank(const ProgramState& state, int rank) {
  return rank >= 1 && rank <= state.series_totals.samples_drawn && rank <= kMaxSamples;
}

// Means and proportions put every sample in a bar in the order of sorted_means, so the bars'
// counts alone tell which rank a cell holds; t values, medians, SDs and variances need each
// sample's record.
bool BarsFollowTheMeans(const ProgramState& state) {
  return BinnedStatistics(state, state.distribution_plot.dist_sample_size).FollowsTheMeans();
}

int CountBelow(const ProgramState& state, int bin) {
  int below = 0;
  for (int b = 1; b < bin && b <= kMaxBins; ++b) below += state.series_store.bin_counts[b];
  return below;
}

}  // namespace

std::optional<int> RankInBar(const ProgramState& state, int bin, int q) {
  if (q < 0) return std::nullopt;
  const BinWidth w = SelectedBinWidth(state);
  if (BarsFollowTheMeans(state)) {
    if (bin < 1 || bin > w.bins || q >= state.series_store.bin_counts[bin]) return std::nullopt;
    const int rank = CountBelow(state, bin) + q + 1;
    if (!ValidRank(state, rank)) return std::nullopt;
    return rank;
  }
  // The q-th smallest of the bar's samples: keep the q + 1 lowest seen so far.
  struct Entry {
    Placed placed;
    int rank;
  };
  std::vector<Entry> lowest;
  const auto below = [](const Entry& a, const Entry& b) {
    return StandsBelow(a.placed, a.rank, b.placed, b.rank);
  };
  const BinnedStatistics statistic(state, state.distribution_plot.dist_sample_size);
  for (int rank = 1; rank <= state.series_totals.samples_drawn && rank <= kMaxSamples; ++rank) {
    PrefetchRank(state, rank + kRecordsAhead);
    const Placed placed = PlacedAt(state, statistic, w, rank);
    if (placed.bin != bin) continue;
    const Entry entry{placed, rank};
    if (static_cast<int>(lowest.size()) <= q) {
      lowest.push_back(entry);
      std::push_heap(lowest.begin(), lowest.end(), below);
    } else if (below(entry, lowest.front())) {
      std::pop_heap(lowest.begin(), lowest.end(), below);
      lowest.back() = entry;
      std::push_heap(lowest.begin(), lowest.end(), below);
    }
  }
  if (static_cast<int>(lowest.size()) <= q) return std::nullopt;
  return lowest.front().rank;
}

std::optional<BarCell> CellOfRank(const ProgramState& state, int rank) {
  if (!ValidRank(state, rank)) return std::nullopt;
  const BinWidth w = SelectedBinWidth(state);
  if (BarsFollowTheMeans(state)) {
    const int bin = BinOf(state.series_store.sorted_means[rank], w);
    if (bin < 1 || bin > w.bins) return std::nullopt;
    const int index = rank - 1 - CountBelow(state, bin);
    if (index < 0 || index >= state.series_store.bin_counts[bin]) return std::nullopt;
    return BarCell{bin, index};
  }
  const BinnedStatistics statistic(state, state.distribution_plot.dist_sample_size);
  const Placed selected = PlacedAt(state, statistic, w, rank);
  if (selected.bin == 0) return std::nullopt;
  int index = 0;
  for (int other = 1; other <= state.series_totals.samples_drawn && other <= kMaxSamples; ++other) {
    PrefetchRank(state, other + kRecordsAhead);
    if (other == rank) continue;
    const Placed placed = PlacedAt(state, statistic, w, other);
    if (placed.bin == selected.bin && StandsBelow(placed, other, selected, rank)) ++index;
  }
  return BarCell{selected.bin, index};
}

ClickedCell CellAtClick(const ProgramState& state, const Rect& bar, int count, int y) {
  const float ppc = state.distribution_view.pixels_per_count;
  const int baseline = state.distribution_plot.axis_baseline;
  const int cell_height = static_cast<int>(ppc);
  const int q = std::clamp(ppc > 0 ? static_cast<int>((baseline - y) / ppc) : 0, 0, count - 1);
  int bottom = std::min(static_cast<int>(baseline - ppc * q), baseline);
  int top = bottom - cell_height;
  if (top <= bar.top - 1) {
    top = bar.top - 1;
    bottom = static_cast<int>(bar.top - 1 + ppc);
    if (top == bottom) top = bottom - cell_height;
  }
  // A cell thinner than two pixels would not show.
  if (bottom - top < 2) top = bottom - static_cast<int>(2 * state.distribution_plot.dist_y_scale);
  return {q, Rect{bar.left, top, bar.right, bottom}};
}

Rect CellOfIndex(const ProgramState& state, const Rect& bar, int index) {
  const float ppc = state.distribution_view.pixels_per_count;
  const float sy = state.distribution_plot.dist_y_scale;
  const int cell_height = static_cast<int>(ppc);
  int bottom = std::min(static_cast<int>(state.distribution_plot.axis_baseline - ppc * index),
                        state.distribution_plot.axis_baseline);
  if (bar.top - sy >= bottom - cell_height) bottom = static_cast<int>(ppc + bar.top - 1);
  int top = bottom == 0 ? 0 : bottom - cell_height;
  const int thinnest = static_cast<int>(2 * sy);
  if (bottom - top < thinnest) top = bottom - thinnest;
  return {bar.left, top, bar.right, bottom};
}

bool PointIntervalsAtSelection(ProgramState& state) {
  const int rank = state.distribution_view.selected_rank;
  if (state.intervals.sort_intervals) {
    state.intervals.intervals_selected_row = rank;
  } else {
    state.intervals.intervals_selected_row =
        rank >= 1 && rank <= kMaxSamples ? state.series_store.sorted_rows[rank] : 0;
  }
  const int row = state.intervals.intervals_selected_row;
  const int first = state.intervals.intervals_first_shown;
  if (row >= first && row <= first + kIntervalsPageRows) return false;
  state.intervals.intervals_first_shown = std::max(row - kRowsAboveSelection, 1);
  state.intervals.intervals_scroll_pos =
      state.series_totals.samples_drawn - state.intervals.intervals_first_shown + 1;
  return true;
}

}  // namespace orvane
