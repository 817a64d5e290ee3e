#include "logic/base/axis_label_row.h"

#include <algorithm>
#include <cstddef>

namespace orvane {

AxisLabelRow LayOutAxisLabels(std::span<const int> widths, int first_centre, int spacing, int gap,
                              int room_left, int room_right) {
  AxisLabelRow row;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const int centred = first_centre + static_cast<int>(i) * spacing - widths[i] / 2;
    row.lefts.push_back(std::max(room_left, std::min(centred, room_right - widths[i])));
  }
  const auto leaves_gap = [&](int step) {
    const std::size_t s = static_cast<std::size_t>(step);
    for (std::size_t i = 0; i + s < widths.size(); i += s) {
      if (row.lefts[i + s] - (row.lefts[i] + widths[i]) < gap) return false;
    }
    return true;
  };
  row.step = 10;
  for (const int step : {1, 2, 5}) {
    if (leaves_gap(step)) {
      row.step = step;
      break;
    }
  }
  return row;
}

}  // namespace orvane
