/*
 * Tries steps 1, 2 and 5 against the label widths and falls back to 10 without measuring it.
 */
#include "logic/base/axis_labels.h"

#include <cstddef>
#include <initializer_list>

namespace orvane {

namespace {

bool LeavesGap(std::span<const int> widths, int spacing, int gap, int step) {
  const std::size_t s = static_cast<std::size_t>(step);
  // Widths of 30 at spacing 20 and step 2 leave 40 - 15 - 15 = 10.
  for (std::size_t i = 0; i + s < widths.size(); i += s) {
    // Half of each label reaches towards the other.
    if (step * spacing - (widths[i] + 1) / 2 - (widths[i + s] + 1) / 2 < gap) return false;
  }
  return true;
}

}  // namespace

int AxisLabelStep(std::span<const int> widths, int spacing, int gap) {
  for (const int step : {1, 2, 5}) {
    if (LeavesGap(widths, spacing, gap, step)) return step;
  }
  return 10;
}

}  // namespace orvane
