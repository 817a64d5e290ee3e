// Checks on rectangles of window pixels (right and bottom exclusive).
#pragma once

#include "logic/base/rect.h"

namespace orvane::testing {

// Whether the two share a pixel; rectangles that only touch along an edge do not.
inline bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace orvane::testing
