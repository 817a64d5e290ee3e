// The Distribution window's part of an animated draw: after each sample, a one-count slab in
// black on top of the sample's bar, the previous slab turned green, and a full replot when the bar
// has grown past the top of the plot.
#include <algorithm>
#include <optional>

#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "window_common/drawing_resources.h"

namespace orvane {

void CDistributionDlg::UpdateLatestBar() {
  ProgramState& state = context_.state;
  // A sample without a bar (a t value beyond the axis) adds nothing to draw.
  if (state.last_bin < 1 || state.last_bin > kMaxBins) return;
  const int height = BarHeight(state.bin_counts[state.last_bin], state.pixels_per_count);
  if (height > state.plot_height) {
    state.bar_erase_pending = 1;
    PlotHistogram();
    InvalidateRect(state.plot_frame, fw::EraseBackground::kNo);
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
  const int bin = state.last_bin;
  const std::optional<Rect> slab = SlabRect(state, View(), bin, state.bin_counts[bin]);
  if (slab) {
    if (state.bar_erase_pending) {
      state.bar_erase_pending = 0;
    } else {
      image.FillRect(state.bar_increment_rect, gfx.brush_green);
      DrawMarkersThrough(state.bar_increment_rect);
      InvalidateRect(state.bar_increment_rect, fw::EraseBackground::kNo);
      UpdateWindow();
    }
    state.bar_increment_rect = *slab;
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
    if (x < area.left || x >= area.right || x < state.axis_left || x > state.axis_right) return;
    // As DrawAxes draws them: from the baseline up to, not including, the axis' top row.
    const int top = std::max(area.top, state.axis_top + 1);
    image.SelectPen(pen);
    image.MoveTo(x, area.bottom - 1);
    image.LineTo(x, top - 1);
  };
  if (!IsBinomial(state)) through(gfx.pen_red_1, state.population_median);
  through(gfx.pen_blue_1, state.population_mean);
}

}  // namespace orvane
