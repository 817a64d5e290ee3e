// The interval rows of the page as the keyboard walks them, from the first (lowest) up. Enter
// clicks on the row's line as the mouse would.
#include <algorithm>

#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/reading/plot_reading.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

// A point of the plot that a click picks `row` at: halfway to the next row's line, or the line
// itself should the scale put that elsewhere.
Point ClickOnRow(const ProgramState& state, int row) {
  const Rect& plot = state.intervals.intervals_plot_rect;
  const double sy = state.intervals.intervals_scale_y;
  const int k = row - state.intervals.intervals_first_shown;
  Point p{(plot.left + plot.right) / 2, TruncatedPixel(430.0 * sy - (k + 0.5) * 2.0 * sy)};
  const RowPick pick = PickRow(state, p);
  if (pick.kind != RowPick::Kind::kRow || pick.row != row) p.y = RowY(state, row);
  return p;
}

}  // namespace

fw::PlotCells CIntervalsDlg::OnQueryCells(int) {
  const ProgramState& state = context_.state;
  const Rect& plot = state.intervals.intervals_plot_rect;
  fw::PlotCells cells;
  cells.area = plot;
  if (state.series_totals.samples_drawn < 1) return cells;
  const int n = SampleSize();
  const int half = std::max(1, DesignToPixel(1.0, state.intervals.intervals_scale_y));
  for (int row = std::max(1, state.intervals.intervals_first_shown); row <= LastRowOnPage(state);
       ++row) {
    const std::optional<RowLine> line = RowLineOf(state, row, n);
    const int y = RowY(state, row);
    const Rect rect = line ? Rect{line->left, y - half, line->right, y + half}
                           : Rect{plot.left, y - half, plot.right, y + half};
    if (state.distribution_view.sample_selected && row == state.intervals.intervals_selected_row) {
      cells.selected = static_cast<int>(cells.cells.size());
    }
    cells.cells.push_back({rect, ClickOnRow(state, row), IntervalReading(state, row, n)});
  }
  cells.selection = SelectionReading(state);
  return cells;
}

void CIntervalsDlg::OnClearCells(int) {
  ProgramState& state = context_.state;
  if (!state.distribution_view.sample_selected) return;
  state.distribution_view.sample_selected = 0;
  RedrawIntervals();
  context_.windows.Redraw();
  context_.windows.UpdatePlotFrame();
  context_.windows.RedrawSamples();
}

}  // namespace orvane
