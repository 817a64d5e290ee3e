// The Distribution window's part of an animated draw: after each sample, a one-count slab in
// black on top of the sample's bar, the previous slab turned green, and a full replot when the bar
// has grown past the top of the plot.
#include <algorithm>
#include <optional>

#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "window_common/drawing_resources.h"

namespace orvane {

void CDistributionDlg::UpdateLatestBar() {
  ProgramState& state = context_.state;
  // A sample without a bar (a t value beyond the axis) adds nothing to draw.
  if (state.series_store.last_bin < 1 || state.series_store.last_bin > kMaxBins) return;
  const int height = BarHeight(state.series_store.bin_counts[state.series_store.last_bin],
                               state.distribution_view.pixels_per_count);
  if (height > state.distribution_plot.plot_height) {
    state.series_mode.bar_erase_pending = 1;
    PlotHistogram();
    InvalidateRect(state.distribution_plot.plot_frame, fw::EraseBackground::kNo);
    UpdateWindow();
    return;
  }
  DrawBarIncrement();
}

// The previous slab is turned green, unless the plot has been drawn afresh since it was drawn
// (bar_erase_pending): the fresh plot has already drawn over it, so it is simply forgotten. A bin
// scrolled out of view draws nothing, and the previous slab then keeps its colour.
void CDistributionDlg::DrawBarIncrement() {
  ProgramState& state = context_.state;
  DrawingResources& gfx = context_.gfx;
  fw::MemoryDC& image = Image();
  const int bin = state.series_store.last_bin;
  const std::optional<Rect> slab = SlabRect(state, View(), bin, state.series_store.bin_counts[bin]);
  if (slab) {
    if (state.series_mode.bar_erase_pending) {
      state.series_mode.bar_erase_pending = 0;
    } else {
      image.FillRect(state.series_mode.bar_increment_rect, gfx.brush_green);
      DrawMarkersThrough(state.series_mode.bar_increment_rect);
      InvalidateRect(state.series_mode.bar_increment_rect, fw::EraseBackground::kNo);
      UpdateWindow();
    }
    state.series_mode.bar_increment_rect = *slab;
    image.FillRect(*slab, gfx.brush_black);
    DrawMarkersThrough(*slab);
    InvalidateRect(*slab, fw::EraseBackground::kNo);
    UpdateWindow();
  }
  image.SelectPen(gfx.pen_black_1);
}

// The lines DrawAxes draws over the bars, where a slab has just been painted over them.
void CDistributionDlg::DrawMarkersThrough(const Rect& area) {
  const ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  if (area.IsEmpty()) return;
  fw::MemoryDC& image = Image();
  const AxisView view = View();
  const auto through = [&](const fw::Pen& pen, float value) {
    const int x = AxisMarkerX(state, view, value);
    if (x < area.left || x >= area.right || x < state.distribution_plot.axis_left ||
        x > state.distribution_plot.axis_right)
      return;
    // As DrawAxes draws them: from the baseline up to, not including, the axis' top row.
    const int top = std::max(area.top, state.distribution_plot.axis_top + 1);
    image.SelectPen(pen);
    image.MoveTo(x, area.bottom - 1);
    image.LineTo(x, top - 1);
  };
  if (!IsBinomial(state.population))
    through(gfx.pen_red_1, state.population_stats.population_median);
  through(gfx.pen_blue_1, state.population_stats.population_mean);
}

}  // namespace orvane
