/*
 * Works out scroll positions, selections, limits and readouts from ProgramState, writing back just
 * the two limits, their grips and the Intervals page. Records and sorted ranks count from 1, so an
 * empty series needs its own answer in several places. Each limit is kept twice, as a value and as
 * a grip rectangle, and a drag of one grip is bounded by the rectangle of the other, so both
 * rectangles must be set before the first drag. Setting a limit by value goes through the same
 * drag and then replaces the value that the pixel gave.
 */
#include "logic/samples/sample_series_math.h"

#include <algorithm>
#include <cmath>

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

// A page of the Intervals window holds 210 rows; a moved page starts this far before the row.
constexpr int kIntervalsPageRows = 210;
constexpr int kIntervalsLeadRows = 100;

// The axis of the limits: internal 0 at trunc(35sx), 22 design units per unit.
int AxisStart(float sx) {
  return Px(35, sx);
}
int AxisEnd(float sx) {
  return Px(255, sx);
}
// The inverse of LimitPixel: at sx 1, pixel 145 gives (145 - 35) / 22 = 5. Pixels off the axis are
// held to 0 or 10. sx must not be 0, since it divides.
float LimitAt(int x, float sx) {
  const double v = (x - AxisStart(sx)) / (22.0 * sx);
  return static_cast<float>(std::clamp(v, 0.0, 10.0));
}

// The grip rectangle around a limit pixel: `before` units left of it, `after` right.
Rect GripAt(int x, int before, int after, SamplesScale scale) {
  const int top = Px(260, scale.sy);
  return {x - Px(before, scale.sx), top, x + Px(after, scale.sx), top + Px(18, scale.sy)};
}

}  // namespace

SamplesView ViewOf(const ProgramState& state) {
  return state.samples_view.samples_single_view ? SamplesView::kSingle : SamplesView::kSix;
}

int ScrolledPosition(SamplesView view, ScrollStep request, int p, int thumb, int samples_drawn) {
  const bool single = view == SamplesView::kSingle;
  const int line = single ? 1 : 2;
  const int page = single ? 3 : 18;
  switch (request) {
    case ScrollStep::kLineUp:
      p -= line;
      break;
    case ScrollStep::kLineDown:
      p += line;
      break;
    case ScrollStep::kPageUp:
      p -= page;
      break;
    case ScrollStep::kPageDown:
      p += page;
      break;
    case ScrollStep::kThumb:
      p = thumb;
      break;
    case ScrollStep::kOther:
      break;
  }
  // In the six view with 20 samples, a page down from 19 asks for 37 and gets 15, so the page
  // shows 15 to 20. With 3 samples the same rule gives -2, which the next check lifts to 1, so the
  // order of the two checks matters.
  if (p > samples_drawn) p = single ? samples_drawn : samples_drawn - 5;
  if (p <= 0) p = 1;
  return p;
}

SamplePage PageOf(const ProgramState& state) {
  const int first = std::max(state.samples_view.samples_scroll_pos, 1);
  return {first, std::min(first + 5, state.series_totals.samples_drawn)};
}

std::optional<int> SortedPositionOf(const ProgramState& state, int record) {
  for (int i = state.series_totals.samples_drawn; i >= 1; --i) {
    if (state.series_store.sorted_rows[i] == record) return i;
  }
  return std::nullopt;
}

std::optional<int> SelectedRecord(const ProgramState& state) {
  const int rank = state.distribution_view.selected_rank;
  // The rank is checked before it indexes sorted_rows, so rank 0 ends here.
  if (rank < 1 || rank > state.series_totals.samples_drawn) return std::nullopt;
  return state.series_store.sorted_rows[rank];
}

bool IsSelectedRecord(const ProgramState& state, int record) {
  const std::optional<int> selected = SelectedRecord(state);
  return state.distribution_view.sample_selected && selected && *selected == record;
}

int PositionShowingSelection(const ProgramState& state) {
  int p = SelectedRecord(state).value_or(0);
  if (p <= 0) p = 1;
  if (p > state.series_totals.samples_drawn) p = state.series_totals.samples_drawn;
  // With an empty series the check above has just set p to 0; this brings it back to 1.
  return std::max(p, 1);
}

int FullestCell(const SampleRecord& record, bool binomial) {
  const int cells = binomial ? 2 : kSampleCells;
  // The counts start at index 1, so the end pointer is one past the last shown cell.
  return *std::max_element(record.cell_counts + 1, record.cell_counts + 1 + cells);
}

std::optional<int> KeepSelectedRowOnIntervalsPage(ProgramState& state) {
  const int first = state.intervals.intervals_first_shown;
  const int row = state.intervals.intervals_selected_row;
  // Row first + 210 still counts as on the page. With first 1 and row 250, 250 exceeds 211, so the
  // page moves to start at 150.
  if (row >= first && row <= first + kIntervalsPageRows) return std::nullopt;
  state.intervals.intervals_first_shown = std::max(row - kIntervalsLeadRows, 1);
  // The scroll position runs against the row numbers: with 1000 samples and first row 150 it is
  // 851.
  state.intervals.intervals_scroll_pos =
      state.series_totals.samples_drawn - state.intervals.intervals_first_shown + 1;
  return state.intervals.intervals_scroll_pos;
}

Rect StartLowGrip(SamplesScale scale) {
  return {Px(30, scale.sx), Px(260, scale.sy), Px(36, scale.sx), Px(278, scale.sy)};
}

Rect StartHighGrip(SamplesScale scale) {
  return {Px(255, scale.sx), Px(260, scale.sy), Px(261, scale.sx), Px(278, scale.sy)};
}

void DragLowLimit(ProgramState& state, int x) {
  const SamplesScale scale = ScaleOf(state);
  // The high grip's edge is applied last, so it wins over the axis start if the two bounds
  // conflict.
  x = std::min(std::max(x, AxisStart(scale.sx)), state.samples_view.limit_high_rect.left);
  state.samples_view.limit_low = LimitAt(x, scale.sx);
  state.samples_view.limit_low_rect = GripAt(x, 4, 2, scale);
}

// At sx 1.01 the axis ends truncate to pixels 35 and 257, and 222 / 22.22 is about 9.99, which is
// why the end is tested by pixel instead of computed.
void DragHighLimit(ProgramState& state, int x) {
  const SamplesScale scale = ScaleOf(state);
  x = std::max(std::min(x, AxisEnd(scale.sx)), state.samples_view.limit_low_rect.right);
  // The axis end is 10 whatever the truncation of its pixel; the student who drags the limit all
  // the way expects every value counted.
  state.samples_view.limit_high = x >= AxisEnd(scale.sx) ? 10.0f : LimitAt(x, scale.sx);
  state.samples_view.limit_high_rect = GripAt(x, 2, 4, scale);
}

int LimitPixel(const ProgramState& state, float value) {
  const float sx = state.samples_view.samples_scale_x;
  // A value far off the axis is as good as one just past its end.
  const double v = std::clamp(static_cast<double>(value), -1.0, 11.0);
  // At sx 1 a value of 5 lands on 35 + 110 = 145.
  return AxisStart(sx) + static_cast<int>(std::lround(22.0 * v * sx));
}

void SetLowLimit(ProgramState& state, float value) {
  // The drag must come first, because it also writes limit_low from the pixel: at sx 1, 3.14 goes
  // to pixel 104 and reads back as 69 / 22, about 3.136. The clamp below then puts 3.14 back.
  DragLowLimit(state, LimitPixel(state, value));
  const float most =
      LimitAt(state.samples_view.limit_high_rect.left, state.samples_view.samples_scale_x);
  state.samples_view.limit_low = std::clamp(value, 0.0f, most);
}

void SetHighLimit(ProgramState& state, float value) {
  DragHighLimit(state, LimitPixel(state, value));
  // With the low limit on pixel 79 at sx 1, its grip ends at 81, so the high limit can go down to
  // 46 / 22, about 2.09.
  const float least =
      LimitAt(state.samples_view.limit_low_rect.right, state.samples_view.samples_scale_x);
  state.samples_view.limit_high = std::clamp(value, least, 10.0f);
}

std::string LowLimitLabel(const ProgramState& state) {
  const double shown = DisplayValue(state, state.samples_view.limit_low);
  // The test is on the displayed number, not the stored limit: exactly 0 prints "0", while 0.004
  // prints "0.00".
  return shown == 0.0 ? Format("%.0f", shown) : Format("%.2f", shown);
}

std::string HighLimitLabel(const ProgramState& state) {
  const double shown = DisplayValue(state, state.samples_view.limit_high);
  return shown == 10.0 ? Format("%.0f", shown) : Format("%.2f", shown);
}

std::optional<LimitsCount> CountBetweenLimits(const ProgramState& state, int n) {
  const int record = state.samples_view.samples_scroll_pos;
  if (n < 1 || n > kMaxSampleSize || record < 1 || record > state.series_totals.samples_drawn) {
    return std::nullopt;
  }
  // A sample size typed since the draw may be larger than the series': the values past the
  // series' own read 0, as in a fresh store.
  float values[kMaxSampleSize + 1] = {};
  DrawRecordValues(state, record, values);
  // Index 0 is unused, so the range runs from values + 1. The check on n above keeps its end
  // within the array.
  const int inside = static_cast<int>(std::count_if(values + 1, values + 1 + n, [&](float v) {
    return state.samples_view.limit_low <= v && v <= state.samples_view.limit_high;
  }));
  return LimitsCount{inside, n};
}

std::string ReadoutFirstLine(double percent) {
  return Format("%.0f", percent) + "% of observed values fall";
}

// Must format the percentage just as ReadoutFirstLine does, or the measured width would not match
// the text drawn.
std::string ReadoutLead(double percent) {
  return Format("%.0f", percent) + "% ";
}

}  // namespace orvane
