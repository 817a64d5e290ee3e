// Regions: sets of pixels kept as horizontal spans per row, built from rectangles or closed
// outlines, combined by union, intersection and difference, tested point by point and filled by a
// device context.
//
// Edge rule of an outline: pixel (x, y) belongs to the region when its centre (x + 0.5, y + 0.5)
// lies inside the outline by the alternate (even-odd) rule; a centre exactly on an edge counts
// as inside on the left side of a span and outside on its right side. So a rectangular outline
// through (l, t), (r, t), (r, b), (l, b) gives exactly the pixels of Rect{l, t, r, b}, right and
// bottom excluded, the same as FromRect.
#pragma once

#include <span>
#include <vector>

#include "logic/base/rect.h"

namespace orvane::fw {

enum class CombineMode { kUnion, kIntersect, kDifference };

class Region {
 public:
  // The pixels [x_begin, x_end) of row y.
  struct Span {
    int y = 0;
    int x_begin = 0;
    int x_end = 0;
    friend bool operator==(const Span&, const Span&) = default;
  };

  // The empty region.
  Region() = default;
  static Region FromRect(const Rect& r);
  // One closed outline (the last point joins the first).
  static Region FromPolygon(std::span<const Point> outline);
  // Several closed outlines filled together by the alternate rule (a figure inside another
  // makes a hole).
  static Region FromPolygons(std::span<const std::vector<Point>> outlines);

  bool IsEmpty() const { return spans_.empty(); }
  bool Contains(Point p) const;
  // The smallest rectangle holding every pixel (empty rectangle for an empty region).
  Rect Bounds() const;
  // Number of pixels.
  long long Area() const;

  // This region combined with another: kDifference keeps the pixels of this one that are not
  // in the other.
  Region Combine(const Region& other, CombineMode mode) const;
  Region Offset(int dx, int dy) const;

  // Sorted by row, then by x; spans of one row neither overlap nor touch.
  const std::vector<Span>& Spans() const { return spans_; }

  friend bool operator==(const Region&, const Region&) = default;

 private:
  std::vector<Span> spans_;
};

}  // namespace orvane::fw
