// Window > Arrange: the floating windows side by side in the window area, none over another, all
// at one zoom, as large as the area allows. The windows keep their order (the Population window
// first): they fill rows from the top-left corner, or the first stands alone in a column at the
// left and the others fill rows beside it, whichever layout allows the largest zoom.
#pragma once

#include <span>
#include <vector>

#include "logic/base/rect.h"

namespace orvane {

// One window to place: its client size at zoom 1 and what its title bar and borders add (window
// pixels).
struct WindowToArrange {
  int client_width = 0;
  int client_height = 0;
  int frame_width = 0;
  int frame_height = 0;
};

struct Arrangement {
  double zoom = 1.0;
  // The outer rectangles in the area's coordinates, one for each window in order.
  std::vector<Rect> outer;
};

// The outer size of a window at a zoom: its client area scaled and rounded, its frame added.
int OuterWidth(const WindowToArrange& w, double zoom);
int OuterHeight(const WindowToArrange& w, double zoom);

// The arrangement with the largest zoom, held to min_zoom..max_zoom, for an area of
// area_width x area_height window pixels. With the zoom at min_zoom the windows may still not
// fit; they are placed the same way and the last ones run past the area.
Arrangement ArrangeWindows(std::span<const WindowToArrange> windows, int area_width,
                           int area_height, double min_zoom, double max_zoom);

}  // namespace orvane
