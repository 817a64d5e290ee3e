/*
 * Maps the Intervals window's design units, axis values and sample rows to client pixels, and
 * mouse and scroll positions back to rows. SetIntervalsGeometry stores the scales, rectangles and
 * axis in the state, where the drawing and picking functions read them, so it has to run after a
 * change of size and before any of those. RowY and PickRow are inverses and must change together.
 * ScrolledPosition and FirstShownAt use no state: the first gives the new scroll position, the
 * second the first row to show for it.
 */
#include "logic/intervals/interval_geometry.h"

#include <algorithm>
#include <cmath>

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/intervals/interval_logic.h"
#include "logic/population/population_model.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/design_sizes.h"

namespace orvane {

// Converting NaN or a double outside int's range to int is undefined in C++. Clamping does not
// remove NaN, so it is tested first. The cast drops the fraction towards zero: 3.9 gives 3 and
// -3.9 gives -3.
int TruncatedPixel(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -double{kFarOffWindow}, double{kFarOffWindow}));
}

int DesignToPixel(double u, float scale) {
  return TruncatedPixel(u * scale);
}

// The plot's left edge and the strip are measured from x = 0, so the client rectangle is expected
// to start there. At one and a half times the design width, sx is 1.5 and the plot starts at 270.
// The plot must be set before the axis ends, and those before the pixels per unit.
void SetIntervalsGeometry(ProgramState& state, const Rect& client) {
  const float sx = static_cast<float>(client.Width()) * (1.0f / res::kIntervalsDesign.width);
  const float sy = static_cast<float>(client.Height()) * (1.0f / res::kIntervalsDesign.height);
  state.intervals.intervals_scale_x = sx;
  state.intervals.intervals_scale_y = sy;
  Rect& plot = state.intervals.intervals_plot_rect;
  plot = {DesignToPixel(180, sx), client.top, client.right - DesignToPixel(20, sx),
          DesignToPixel(456, sy)};
  state.intervals.intervals_strip_rect = {0, DesignToPixel(456, sy), client.right, client.bottom};
  state.intervals.ci_axis_left = plot.left + DesignToPixel(10, sx);
  state.intervals.ci_axis_right = plot.right - DesignToPixel(10, sx);
  // The right end is 10 units short of the plot's edge before truncation.
  state.intervals.ci_px_per_unit =
      static_cast<float>((plot.right - 10.0 * sx - state.intervals.ci_axis_left) * 0.1);
  // The strip's scale is 1.4 times the plot's, cut to whole pixels: an axis of 405 pixels has 40.5
  // per unit in the plot and 56 here.
  state.intervals.mu_px_per_unit =
      static_cast<int>((state.intervals.ci_axis_right - state.intervals.ci_axis_left) * 0.14);
}

int PlotX(const ProgramState& state, double value) {
  return state.intervals.ci_axis_left + TruncatedPixel(state.intervals.ci_px_per_unit * value);
}

// With no samples drawn this is 0, below the first row, so a loop from the first row to it does
// nothing.
int LastRowOnPage(const ProgramState& state) {
  return std::min(state.intervals.intervals_first_shown + kIntervalsPageSpan,
                  state.series_totals.samples_drawn);
}

// Rows stack upwards, 2 design units apart, from 430 for the first one shown: at scale 1 with row
// 101 first, row 104 lies at 424.
int RowY(const ProgramState& state, int row) {
  return DesignToPixel(430.0 - 2.0 * (row - state.intervals.intervals_first_shown),
                       state.intervals.intervals_scale_y);
}

std::optional<RowLine> RowLineOf(const ProgramState& state, int row, int sample_size) {
  const std::optional<ConfidenceInterval> interval = RowInterval(state, row, sample_size);
  if (!interval) return std::nullopt;
  const IntervalSettings settings = IntervalSettingsOf(state, sample_size);
  const bool one_sided = settings.sidedness == Sidedness::kOneSided;
  const Rect& plot = state.intervals.intervals_plot_rect;
  const float sx = state.intervals.intervals_scale_x;

  RowLine line;
  line.mean_x = PlotX(state, interval->centre);
  line.left = std::max(PlotX(state, interval->Low()), state.intervals.ci_axis_left);
  // The open end is set after the clipping so that it reaches the axis end whatever Low()
  // returned; the right end below follows the same order.
  if (one_sided && settings.end == IntervalEnd::kHighEnd) line.left = state.intervals.ci_axis_left;
  line.right = PlotX(state, interval->High());
  const int axis_end = plot.right - DesignToPixel(10, sx);
  if (line.right > plot.right - 10.0 * sx) line.right = axis_end;
  if (one_sided && settings.end == IntervalEnd::kLowEnd) line.right = axis_end;
  line.y = RowY(state, row);
  line.covers = CoversPopulationMean(settings, *interval);
  return line;
}

int AxisLabelSpacing(const ProgramState& state) {
  const Rect& plot = state.intervals.intervals_plot_rect;
  return TruncatedPixel((plot.Width() - 20.0 * state.intervals.intervals_scale_x) * 0.1);
}

std::string AxisLabel(const ProgramState& state, int i) {
  const double value = IsBinomial(state.population) ? i * 0.1 : DisplayValue(state, i);
  return Format("%.1f", value);
}

// A click outside the plot returns a default RowPick, while one inside it that meets no row asks
// for the selection to be cleared.
RowPick PickRow(const ProgramState& state, Point client) {
  if (!state.intervals.intervals_plot_rect.Contains(client)) return {};
  const double sy = state.intervals.intervals_scale_y;
  // Before the geometry is set the scale can be 0, and the division below needs it positive.
  if (!(sy > 0)) return {RowPick::Kind::kDeselect};
  const int first = state.intervals.intervals_first_shown;
  // RowY solved for the row: at scale 1 with row 101 first, y 424 is 3 spacings up and gives row
  // 104, and y 425, at 2.5 spacings, truncates to row 103.
  int row = first + TruncatedPixel((430.0 * sy - client.y) / (2.0 * sy));
  // Down to one spacing below the first row's line still means the first row.
  if (row == first - 1) row = first;
  if (row < first || row > LastRowOnPage(state)) return {RowPick::Kind::kDeselect};
  return {RowPick::Kind::kRow, row};
}

// The sum is made in long long, so a step of 200 from a position near int's limits cannot
// overflow.
int ScrolledPosition(int position, ScrollStep step, int thumb, int samples_drawn) {
  long long p = position;
  switch (step) {
    case ScrollStep::kLineUp:
      p -= 1;
      break;
    case ScrollStep::kLineDown:
      p += 1;
      break;
    case ScrollStep::kPageUp:
      p -= 200;
      break;
    case ScrollStep::kPageDown:
      p += 200;
      break;
    case ScrollStep::kThumb:
      p = thumb;
      break;
    case ScrollStep::kOther:
      break;
  }
  // The lower bound comes last on purpose: with no samples the first test gives 0 and the second
  // lifts it to 1, the lowest position there is.
  if (p > samples_drawn) p = samples_drawn;
  if (p <= 0) p = 1;
  return static_cast<int>(p);
}

// Positions run opposite to rows, from the newest sample back: of 1000 samples, position 1 starts
// at row 1000, position 300 at row 701 and position 1000 at row 1. Without samples the result is
// still row 1.
int FirstShownAt(int position, int samples_drawn) {
  return std::max(1, samples_drawn - position + 1);
}

}  // namespace orvane
