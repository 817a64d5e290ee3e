// Selecting one sample of the series by a click on its cell in the Distribution window's
// histogram: which sample a cell holds, which cell holds the selected sample after the bars have
// changed (another width, another statistic, a scroll), the cell's rectangle, and how the
// Intervals window addresses the selection. A bar stacks its samples from the bottom up in
// ascending order of the statistic it counts, equal statistics in the order of sorted_means.
#pragma once

#include <optional>

#include "logic/base/rect.h"

namespace orvane {

struct ProgramState;

// The sample in cell q (0 = bottom) of the bar of `bin`: its position in sorted_means (1-based),
// or none when the bar holds no cell q.
std::optional<int> RankInBar(const ProgramState& state, int bin, int q);

// The bar and cell of the sample at sorted position `rank`, or none when the statistic shown has
// no bar for it (a t value without an SD, or one beyond the last bin).
struct BarCell {
  int bin = 0;
  int index = 0;  // 0 = bottom
};
std::optional<BarCell> CellOfRank(const ProgramState& state, int rank);

// The cell a click at height y selects in `bar` (as PlotHistogram stored it, one pixel below the
// baseline) holding `count` samples: q counted from the bottom and the rectangle to highlight.
// count >= 1.
struct ClickedCell {
  int q = 0;
  Rect rect;
};
ClickedCell CellAtClick(const ProgramState& state, const Rect& bar, int count, int y);

// The rectangle of cell `index` of `bar`, as the highlight is placed again after the bars changed.
Rect CellOfIndex(const ProgramState& state, const Rect& bar, int index);

// Sets intervals_selected_row from selected_rank (the rank itself while the Intervals window
// sorts by sample averages, else the sample's record) and, when that row is not on the Intervals
// window's page, the page and scroll position that show it. True when the page changed.
bool PointIntervalsAtSelection(ProgramState& state);

}  // namespace orvane
