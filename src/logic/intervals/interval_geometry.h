// Where the Intervals window draws its plot: the plot and the strip under it, the axis of the
// 0..10 internal scale, the rows of a page and the line of one row, the axis labels, which row a
// click picks and where the scroll bar takes the page. Pixels of the window's client area; a
// design unit u of the 509 x 540 layout is the pixel trunc(u * scale), truncated toward zero.
#pragma once

#include <optional>
#include <string>

#include "logic/base/rect.h"
#include "logic/base/scroll_step.h"

namespace orvane {

struct ProgramState;

// A page lists its first row and the 210 rows after it.
inline constexpr int kIntervalsPageSpan = 210;

// trunc(u * scale), held within +-kFarOffWindow so that no conversion overflows.
int DesignToPixel(double u, float scale);
// A pixel coordinate far beyond any window: positions computed from values dragged or typed out of
// all reason are held here.
inline constexpr int kFarOffWindow = 10'000'000;
// trunc(v) held within +-kFarOffWindow; not-a-number gives 0.
int TruncatedPixel(double v);

// From the client rectangle: intervals_scale_x and _y, intervals_plot_rect, intervals_strip_rect,
// ci_axis_left, ci_axis_right, ci_px_per_unit and mu_px_per_unit.
void SetIntervalsGeometry(ProgramState& state, const Rect& client);

// x in the plot of an internal value (proportions times 10).
int PlotX(const ProgramState& state, double value);

// The rows shown: intervals_first_shown .. LastRowOnPage.
int LastRowOnPage(const ProgramState& state);
// y of a row's line: the page's first row just above the axis, each further one 2 units higher.
int RowY(const ProgramState& state, int row);

// The line of one row: from left to right (right not drawn), the mean's mark at mean_x. A
// one-sided interval runs to the axis end it is open toward; every line is cut at the axis ends.
struct RowLine {
  int left = 0;
  int right = 0;
  int mean_x = 0;
  int y = 0;
  bool covers = false;
};
// None for a row outside the series or a sample without an interval.
std::optional<RowLine> RowLineOf(const ProgramState& state, int row, int sample_size);

// The axis is labelled at ci_axis_left + i * AxisLabelSpacing for i = 0..10: the displayed value
// of i ("%.1f"), or the proportion i / 10 in Binomial mode.
int AxisLabelSpacing(const ProgramState& state);
std::string AxisLabel(const ProgramState& state, int i);

// What a left-button press at a client point does to the selection.
struct RowPick {
  enum class Kind { kOutsidePlot, kDeselect, kRow };
  Kind kind = Kind::kOutsidePlot;
  int row = 0;
};
// A press in the plot on or between the rows of the page picks the row whose line is nearest
// below it; one row's spacing below the first row still picks the first. A press above the page's
// last row, or further below its first, drops the selection.
RowPick PickRow(const ProgramState& state, Point client);

// The new box position: lines of 1, pages of 200, the thumb where it is, held to
// 1..samples_drawn (1 for an empty series).
int ScrolledPosition(int position, ScrollStep step, int thumb, int samples_drawn);
// The first row of the page that box position shows: the box at the top shows the newest samples.
int FirstShownAt(int position, int samples_drawn);

}  // namespace orvane
