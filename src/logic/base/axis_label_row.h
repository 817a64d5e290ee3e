// Where the labels of a row of evenly spaced ticks stand: each centred on its tick, except that a
// label which would stand past an end of the row's room is moved in to that end (so that the
// first and last stay under the plot, not left of it or cut at the window's edge); and, as for
// AxisLabelStep, only every step-th is drawn where long numbers would run together.
#pragma once

#include <span>
#include <vector>

namespace orvane {

struct AxisLabelRow {
  int step = 1;            // draw the labels whose index is a multiple of it (DrawsAxisLabel)
  std::vector<int> lefts;  // the left edge of every label, drawn or not
};

// `widths` holds the widths of the labels of ticks 0, 1, 2, ... centred at first_centre,
// first_centre + spacing, ...; the room is [room_left, room_right). The step is the first of 1,
// 2, 5 and 10 that leaves at least `gap` between every two labels drawn side by side, after the
// moves. A label wider than the room starts at its left end.
AxisLabelRow LayOutAxisLabels(std::span<const int> widths, int first_centre, int spacing, int gap,
                              int room_left, int room_right);

// The same for labels that want to start at `lefts` (left-aligned labels, say): each is moved
// into the room, then the step is chosen as above.
AxisLabelRow LayOutLabelRow(std::span<const int> widths, std::vector<int> lefts, int gap,
                            int room_left, int room_right);

}  // namespace orvane
