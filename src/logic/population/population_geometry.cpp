/*
 * Turns values and point numbers into pixel positions, using the scales and plot edges held in
 * population_view. ComputeHandleRects builds the grab rectangles from population_top_y, so the
 * tops must be current before it runs, and HandleAt then searches those rectangles. For labels,
 * ChooseLabelSide and PlaceLabel give the first position, and KeepInsideWindow and MakeRoom move a
 * PlacedLabel from there.
 */
#include "logic/population/population_geometry.h"

#include <algorithm>

#include "logic/core/program_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_view_state.h"

namespace orvane {

int AxisX(const ProgramState& state, AxisRange range, double value) {
  const double sx = state.population_view.pop_scale_x;
  const double left = state.population_view.pop_plot_rect.left;
  // Half a slot, 10 design units, is left free at each end. With the plot at 40..260 and scale 1
  // the span is 200, so on the 0..10 axis 0 falls at 50, 5 at 150 and 10 at 250.
  const double span = state.population_view.pop_plot_rect.right - left - 20 * sx;
  const double fraction = range == AxisRange::kZeroToTen ? value / 10 : value;
  return static_cast<int>(left + 10 * sx + span * fraction);
}

int ContinuousPointX(const ProgramState& state, int k) {
  // The start is 6 design units right of the vertical axis, scaled like every other length so
  // that control point 5j - 4 stays under handle j at any display scale (at one pixel per unit
  // it is 6 pixels). Point 1 sits on the start itself; the others follow 4 design units apart
  // from there, so the first step is one unit wider than the rest.
  const int start =
      state.population_view.pop_plot_left + Scaled(6, state.population_view.pop_scale_x);
  return k <= 1 ? start : start + Scaled(4.0 * k, state.population_view.pop_scale_x);
}

int DiscreteBarLeft(const ProgramState& state, int k) {
  // The pitch is truncated before it is multiplied, so the bars stay evenly spaced: at scale 1.33
  // each step is 26 pixels.
  return state.population_view.pop_plot_left + 1 +
         (k - 1) * Scaled(20, state.population_view.pop_scale_x);
}

int ClampToPlot(const ProgramState& state, int y) {
  // y grows downwards, so the plot top is the lower limit; std::clamp needs it to be no greater
  // than pop_axis_y.
  return std::clamp(y, Scaled(10, state.population_view.pop_scale_y),
                    state.population_view.pop_axis_y);
}

void ComputeHandleRects(ProgramState& state) {
  const float sx = state.population_view.pop_scale_x;
  const float sy = state.population_view.pop_scale_y;
  Rect* rects = state.population_view.handle_rects;
  // Clearing all the slots first keeps handles of a previous mode from being hit.
  std::fill(rects, rects + 12, Rect{});
  if (IsBinomial(state.population)) {
    const int left = state.population_view.pop_plot_rect.left;
    const int top1 = state.population_view.population_top_y[1];
    const int top2 = state.population_view.population_top_y[2];
    const int half = Scaled(9, sy);
    rects[1] = {left + Scaled(10, sx), top1 - half, left + Scaled(109, sx), top1 + half};
    rects[2] = {left + Scaled(110, sx), top2 - half, left + Scaled(209, sx), top2 + half};
    return;
  }
  const int step = Scaled(20, sx);
  const int first = state.population_view.pop_plot_left - Scaled(10, sx) + step;
  for (int j = 1; j <= 11; ++j) {
    const int x = first + (j - 1) * step;
    if (IsContinuous(state.population)) {
      // Handles sit on every fifth curve point, the whole values: j = 1, 2 and 11 take points 1, 6
      // and 51.
      const int top = state.population_view.population_top_y[5 * j - 4];
      rects[j] = {x - Scaled(3, sx), top - Scaled(4, sy), x + Scaled(3, sx), top + Scaled(3, sy)};
    } else {
      const int top = state.population_view.population_top_y[j];
      rects[j] = {x - Scaled(9, sx), top - Scaled(3, sy), x + Scaled(9, sx), top + Scaled(3, sy)};
    }
  }
}

int HandleAt(const ProgramState& state, Point p, int count) {
  for (int j = count; j >= 1; --j) {
    if (state.population_view.handle_rects[j].Contains(p)) return j;
  }
  return 0;
}

LabelSide ChooseLabelSide(int anchor, int name_width, int value_width, int client_right, float sx) {
  const double end = static_cast<double>(anchor) + name_width + value_width;
  return end <= client_right - 10.0 * sx ? LabelSide::kRight : LabelSide::kLeft;
}

LabelPlacement PlaceLabel(LabelSide side, int anchor, int name_width, int value_width, int gap) {
  switch (side) {
    case LabelSide::kRight:
      return {anchor, anchor + name_width + gap};
    case LabelSide::kLeft:
      // With anchor 100, name width 30 and value width 20, the name starts at 70 and the value at
      // 50.
      return {anchor - name_width, anchor - name_width - value_width};
  }
  return {anchor, anchor};
}

int PlacedLabel::Left() const {
  return std::min(at.name_x, at.value_x);
}

int PlacedLabel::Right() const {
  return std::max(at.name_x + name_width, at.value_x + value_width);
}

void PlacedLabel::Shift(int dx) {
  at.name_x += dx;
  at.value_x += dx;
}

int KeepInsideWindow(PlacedLabel& label, int client_right) {
  int dx = 0;
  if (label.Right() > client_right) dx = client_right - label.Right();
  // Tested last and replacing dx, so the left edge wins: a label wider than the window starts at 0
  // and runs over on the right.
  if (label.Left() + dx < 0) dx = -label.Left();
  label.Shift(dx);
  return dx;
}

// Parts two labels until gap pixels lie between them. A positive left_shift means the left label
// was pushed right, so the right one gives way; otherwise a negative right_shift makes the left
// one give way. If the left label ends at 60, the right starts at 55 and gap is 4, the move is 9
// pixels.
void MakeRoom(PlacedLabel& left, int left_shift, PlacedLabel& right, int right_shift, int gap) {
  const int overlap = left.Right() + gap - right.Left();
  if (overlap <= 0) return;
  if (left_shift > 0) {
    right.Shift(overlap);
  } else if (right_shift < 0) {
    left.Shift(-overlap);
  }
}

}  // namespace orvane
