// The samples of the listing as the keyboard walks them: the one sample of the single view, or
// the samples of the page in the six view. Enter clicks the sample as the mouse would.
#include "logic/core/program_state.h"
#include "logic/reading/plot_reading.h"
#include "logic/samples/sample_plot_math.h"
#include "logic/samples/sample_series_math.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_totals_state.h"
#include "samples/samples_dlg.h"

namespace orvane {
namespace {

Point Middle(const Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

fw::PlotCells CSamplesDlg::OnQueryCells(int) {
  const ProgramState& state = context_.state;
  const SamplesScale scale = ScaleOf(state);
  fw::PlotCells cells;
  cells.area = ListingArea(GetClientRect(), scale);
  if (state.series_totals.samples_drawn < 1) return cells;
  auto add = [&](int record, const Rect& rect) {
    if (IsSelectedRecord(state, record)) cells.selected = static_cast<int>(cells.cells.size());
    cells.cells.push_back({rect, Middle(rect), SampleReading(state, record)});
  };
  if (state.samples_view.samples_single_view) {
    add(state.samples_view.samples_scroll_pos, SinglePickRect(GetClientRect(), scale));
  } else {
    const SamplePage page = PageOf(state);
    for (int j = 0; j <= page.last - page.first; ++j) {
      add(page.first + j, state.samples_view.samples_slot_rects[j]);
    }
  }
  cells.selection = SelectionReading(state);
  return cells;
}

void CSamplesDlg::OnClearCells(int) {
  // No sample held, and a click beside the samples: nothing is selected then, and the other
  // windows follow as they do a click.
  context_.state.distribution_view.selected_rank = 0;
  PickSample({-1, -1});
}

}  // namespace orvane
