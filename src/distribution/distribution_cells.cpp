// The histogram's bars as the keyboard walks them: one cell per non-empty bar in view, from the
// left. Enter clicks the middle of the bar, which selects the sample there as a click does.
#include <algorithm>
#include <iterator>

#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "logic/distribution/selection_math.h"
#include "logic/reading/plot_reading.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/series_store_state.h"

namespace orvane {

fw::PlotCells CDistributionDlg::OnQueryCells(int) {
  const ProgramState& state = context_.state;
  fw::PlotCells cells;
  cells.area = {state.distribution_plot.axis_left, state.distribution_plot.plot_frame.top,
                state.distribution_plot.plot_frame.right, state.distribution_plot.axis_baseline};
  std::optional<BarCell> selected;
  if (state.distribution_view.sample_selected)
    selected = CellOfRank(state, state.distribution_view.selected_rank);
  const int bar_slots = static_cast<int>(std::size(state.distribution_view.bar_rects));
  for (int j = 0; j < bar_slots; ++j) {
    const Rect& bar = state.distribution_view.bar_rects[j];
    const int bin = state.distribution_view.bar_bins[j];
    if (bin < 1 || bin >= kMaxBins || state.series_store.bin_counts[bin] < 1 || bar.IsEmpty())
      continue;
    // Inside the bar and the part of the plot a click selects in.
    const Rect in{std::max(bar.left, cells.area.left), std::max(bar.top, cells.area.top),
                  std::min(bar.right, cells.area.right), std::min(bar.bottom, cells.area.bottom)};
    if (in.IsEmpty()) continue;
    if (selected && selected->bin == bin) cells.selected = static_cast<int>(cells.cells.size());
    cells.cells.push_back({in,
                           {(in.left + in.right) / 2, (in.top + in.bottom) / 2},
                           BarReading(state, bin, state.series_store.bin_counts[bin])});
  }
  cells.selection = SelectionReading(state);
  return cells;
}

void CDistributionDlg::OnClearCells(int) {
  // A click in the plot beside every bar.
  SelectSampleAt({-1, -1});
}

}  // namespace orvane
