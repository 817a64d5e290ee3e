/*
 * Moves the labels into the room first and chooses the step afterwards, because a moved end label
 * comes closer to its neighbour.
 */
#include "logic/base/axis_label_row.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace orvane {

AxisLabelRow LayOutLabelRow(std::span<const int> widths, std::vector<int> lefts, int gap,
                            int room_left, int room_right) {
  AxisLabelRow row;
  row.lefts = std::move(lefts);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    // The left end is applied last, so it wins for a label wider than the room. In a room of 0 to
    // 100, a label 30 wide at 85 moves to 70.
    row.lefts[i] = std::max(room_left, std::min(row.lefts[i], room_right - widths[i]));
  }
  const auto leaves_gap = [&](int step) {
    const std::size_t s = static_cast<std::size_t>(step);
    for (std::size_t i = 0; i + s < widths.size(); i += s) {
      if (row.lefts[i + s] - (row.lefts[i] + widths[i]) < gap) return false;
    }
    return true;
  };
  // The fallback when 1, 2 and 5 all fail the gap test.
  row.step = 10;
  for (const int step : {1, 2, 5}) {
    if (leaves_gap(step)) {
      row.step = step;
      break;
    }
  }
  return row;
}

AxisLabelRow LayOutAxisLabels(std::span<const int> widths, int first_centre, int spacing, int gap,
                              int room_left, int room_right) {
  std::vector<int> lefts;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    lefts.push_back(first_centre + static_cast<int>(i) * spacing - widths[i] / 2);
  }
  return LayOutLabelRow(widths, std::move(lefts), gap, room_left, room_right);
}

}  // namespace orvane
