/*
 * Tries the candidate layouts and keeps the one with the largest zoom. ArrangeWindows takes the
 * candidates from Layouts, estimates a zoom for each with FittingZoom, lets Place turn it into
 * whole-pixel rectangles and lowers the zoom while Fits refuses them. The helpers share no state
 * and take the windows strictly in order, so a rectangle's index in the result is its window's
 * index.
 */
#include "logic/app/window_arrangement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orvane {
namespace {

// A layout: the first window alone in a left column or not, and how many windows each row holds.
struct Layout {
  bool left_column = false;
  std::vector<std::size_t> row_sizes;
};

// Every way to cut `count` windows, in order, into rows; fewer rows first.
std::vector<std::vector<std::size_t>> RowCuts(std::size_t count) {
  std::vector<std::vector<std::size_t>> cuts;
  if (count == 0) return {{}};
  // Bit i - 1 of the mask says whether window i starts a new row. For count 3, mask 2 (binary 10)
  // keeps window 1 beside window 0 and starts a row at window 2: {2, 1}.
  for (unsigned mask = 0; mask < (1u << (count - 1)); ++mask) {
    std::vector<std::size_t> rows{1};
    for (std::size_t i = 1; i < count; ++i) {
      if (mask & (1u << (i - 1))) {
        rows.push_back(1);
      } else {
        ++rows.back();
      }
    }
    cuts.push_back(rows);
  }
  // Mask order is not row order: for count 4, mask 3 gives {1, 1, 2} before mask 4 gives {3, 1}.
  // The order matters because ArrangeWindows keeps the earlier layout when zooms are equal.
  std::stable_sort(cuts.begin(), cuts.end(),
                   [](const auto& a, const auto& b) { return a.size() < b.size(); });
  return cuts;
}

std::vector<Layout> Layouts(std::size_t count) {
  std::vector<Layout> layouts;
  for (auto& rows : RowCuts(count)) layouts.push_back({false, rows});
  if (count >= 2) {
    for (auto& rows : RowCuts(count - 1)) layouts.push_back({true, rows});
  }
  return layouts;
}

// The zoom at which the layout just fits, before rounding.
double FittingZoom(const Layout& layout, std::span<const WindowToArrange> w, int area_width,
                   int area_height) {
  double zoom = 1e9;
  std::size_t next = 0;
  double fixed_width = 0, scaled_width = 0;
  // The left column takes width from every row, so its width starts each row's sums below.
  if (layout.left_column) {
    fixed_width = w[0].frame_width;
    scaled_width = w[0].client_width;
    zoom = std::min(zoom, (area_height - w[0].frame_height) /
                              static_cast<double>(std::max(1, w[0].client_height)));
    next = 1;
  }
  double fixed_height = 0, scaled_height = 0;
  for (std::size_t size : layout.row_sizes) {
    double row_fixed = fixed_width, row_scaled = scaled_width;
    int tallest = 0, tallest_frame = 0;
    for (std::size_t i = next; i < next + size; ++i) {
      row_fixed += w[i].frame_width;
      row_scaled += w[i].client_width;
      tallest = std::max(tallest, w[i].client_height);
      tallest_frame = std::max(tallest_frame, w[i].frame_height);
    }
    next += size;
    // Frames do not scale, so they come off the area before the division; the lower bound of 1
    // avoids dividing by zero.
    zoom = std::min(zoom, (area_width - row_fixed) / std::max(1.0, row_scaled));
    // The tallest client and the tallest frame may belong to different windows; adding both can
    // overstate a row's height but not understate it.
    fixed_height += tallest_frame;
    scaled_height += tallest;
  }
  return std::min(zoom, (area_height - fixed_height) / std::max(1.0, scaled_height));
}

std::vector<Rect> Place(const Layout& layout, std::span<const WindowToArrange> w, double zoom) {
  std::vector<Rect> outer;
  std::size_t next = 0;
  int left = 0;
  if (layout.left_column) {
    outer.push_back({0, 0, OuterWidth(w[0], zoom), OuterHeight(w[0], zoom)});
    left = outer[0].right;
    next = 1;
  }
  int top = 0;
  for (std::size_t size : layout.row_sizes) {
    int x = left, bottom = top;
    for (std::size_t i = next; i < next + size; ++i) {
      const Rect r{x, top, x + OuterWidth(w[i], zoom), top + OuterHeight(w[i], zoom)};
      outer.push_back(r);
      x = r.right;
      bottom = std::max(bottom, r.bottom);
    }
    next += size;
    top = bottom;
  }
  return outer;
}

bool Fits(const std::vector<Rect>& outer, int area_width, int area_height) {
  return std::all_of(outer.begin(), outer.end(), [&](const Rect& r) {
    return r.right <= area_width && r.bottom <= area_height;
  });
}

}  // namespace

int OuterWidth(const WindowToArrange& w, double zoom) {
  return static_cast<int>(std::lround(w.client_width * zoom)) + w.frame_width;
}

int OuterHeight(const WindowToArrange& w, double zoom) {
  return static_cast<int>(std::lround(w.client_height * zoom)) + w.frame_height;
}

Arrangement ArrangeWindows(std::span<const WindowToArrange> windows, int area_width,
                           int area_height, double min_zoom, double max_zoom) {
  Arrangement best{min_zoom, {}};
  bool found = false;
  for (const Layout& layout : Layouts(windows.size())) {
    double zoom =
        std::clamp(FittingZoom(layout, windows, area_width, area_height), min_zoom, max_zoom);
    std::vector<Rect> outer = Place(layout, windows, zoom);
    // Rounding may add a pixel here and there: step down until the layout fits.
    for (int step = 0; step < 50 && zoom > min_zoom && !Fits(outer, area_width, area_height);
         ++step) {
      // Two clients 101 wide, without frames, in an area 303 wide give zoom 1.5, but each rounds
      // to 152, 304 in all. One step to 1.497 makes them 151 each, which fits.
      zoom = std::max(min_zoom, zoom * 0.998);
      outer = Place(layout, windows, zoom);
    }
    // The first layout is taken even at min_zoom, where best.zoom already stands and the
    // comparison alone would leave the rectangles empty.
    if (!found || zoom > best.zoom) {
      best = {zoom, std::move(outer)};
      found = true;
    }
  }
  return best;
}

}  // namespace orvane
