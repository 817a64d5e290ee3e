// Integer points and rectangles in client pixels, shared by the pure logic and the window
// framework. A rectangle is left, top, right, bottom with right and bottom exclusive, as fills and
// hit tests use it.
#pragma once

namespace orvane {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  // Point-in-rectangle: the left and top edges are inside, the right and bottom edges are not.
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // Grows (d > 0) or shrinks (d < 0) the rectangle by d on every side.
  Rect Inflated(int d) const { return {left - d, top - d, right + d, bottom + d}; }
  // The smallest rectangle holding both; an empty rectangle adds nothing.
  Rect United(const Rect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {left < o.left ? left : o.left, top < o.top ? top : o.top,
            right > o.right ? right : o.right, bottom > o.bottom ? bottom : o.bottom};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace orvane
