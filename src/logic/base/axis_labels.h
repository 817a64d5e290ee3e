// Which of an axis's evenly spaced tick labels to draw. The labels are centred one spacing apart;
// with long numbers (after a SET to a mean of 1000, say) neighbours would run together and read as
// one wrong number, so only every step-th is drawn then: the first step of 1, 2, 5 and 10 that
// leaves at least the gap between every two labels drawn side by side.
#pragma once

#include <span>

namespace orvane {

// `widths` holds the widths of the labels of ticks 0, 1, 2, ... in order.
int AxisLabelStep(std::span<const int> widths, int spacing, int gap);

// Whether the label of tick `index` (counted from the axis's first value) is drawn at that step.
inline bool DrawsAxisLabel(int index, int step) {
  return index % step == 0;
}

}  // namespace orvane
