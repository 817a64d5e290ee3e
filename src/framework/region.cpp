#include "framework/region.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace orvane::fw {

namespace {

// Rows kept by outlines and rectangles: far beyond any screen, small enough that a stray
// coordinate cannot make a region of millions of rows.
constexpr int kRowLimit = 1 << 15;
// Outline coordinates are clamped to this so the exact crossing arithmetic below stays in 64 bits.
constexpr int kCoordinateLimit = 1 << 28;

using Span = Region::Span;

int Clamp(int v, int limit) {
  return std::clamp(v, -limit, limit);
}

// Ceiling of p / q for q > 0.
std::int64_t CeilDiv(std::int64_t p, std::int64_t q) {
  return p >= 0 ? (p + q - 1) / q : -((-p) / q);
}

// Appends [begin, end) to the spans of row y, merging with the previous span of that row when
// they touch; intervals of one row must come in ascending order.
void AppendSpan(std::vector<Span>& spans, int y, int begin, int end) {
  if (begin >= end) return;
  if (!spans.empty() && spans.back().y == y && spans.back().x_end >= begin) {
    spans.back().x_end = std::max(spans.back().x_end, end);
    return;
  }
  spans.push_back({y, begin, end});
}

}  // namespace

Region Region::FromRect(const Rect& r) {
  Region region;
  if (r.IsEmpty()) return region;
  const int top = std::max(r.top, -kRowLimit);
  const int bottom = std::min(r.bottom, kRowLimit);
  for (int y = top; y < bottom; ++y) region.spans_.push_back({y, r.left, r.right});
  return region;
}

Region Region::FromPolygon(std::span<const Point> outline) {
  const std::vector<Point> figure(outline.begin(), outline.end());
  return FromPolygons(std::span<const std::vector<Point>>(&figure, 1));
}

Region Region::FromPolygons(std::span<const std::vector<Point>> outlines) {
  struct Edge {
    std::int64_t x0, y0, dx, dy;  // dy > 0: the edge runs downward from (x0, y0)
  };
  std::vector<Edge> edges;
  int top = kRowLimit;
  int bottom = -kRowLimit;
  for (const std::vector<Point>& figure : outlines) {
    for (std::size_t i = 0; i < figure.size(); ++i) {
      Point a = figure[i];
      Point b = figure[(i + 1) % figure.size()];
      a = {Clamp(a.x, kCoordinateLimit), Clamp(a.y, kCoordinateLimit)};
      b = {Clamp(b.x, kCoordinateLimit), Clamp(b.y, kCoordinateLimit)};
      if (a.y == b.y) continue;  // horizontal edges cross no row centre
      if (a.y > b.y) std::swap(a, b);
      edges.push_back({a.x, a.y, b.x - a.x, b.y - a.y});
      top = std::min(top, a.y);
      bottom = std::max(bottom, b.y);
    }
  }
  Region region;
  top = std::max(top, -kRowLimit);
  bottom = std::min(bottom, kRowLimit);
  std::vector<std::int64_t> crossings;
  for (int y = top; y < bottom; ++y) {
    // Row centre y + 0.5 crosses an edge when y0 <= y + 0.5 < y0 + dy, i.e. y0 <= y < y0 + dy.
    crossings.clear();
    for (const Edge& e : edges) {
      if (y < e.y0 || y >= e.y0 + e.dy) continue;
      // Crossing x = x0 + (y + 0.5 - y0) * dx / dy; the first pixel whose centre is at or right of
      // it is ceil(x - 0.5) = ceil((2 x0 dy + (2y + 1 - 2 y0) dx - dy) / (2 dy)), computed exactly.
      const std::int64_t numerator = 2 * e.x0 * e.dy + (2 * y + 1 - 2 * e.y0) * e.dx - e.dy;
      crossings.push_back(CeilDiv(numerator, 2 * e.dy));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
      AppendSpan(region.spans_, y, static_cast<int>(crossings[i]),
                 static_cast<int>(crossings[i + 1]));
  }
  return region;
}

bool Region::Contains(Point p) const {
  auto it = std::lower_bound(spans_.begin(), spans_.end(), p, [](const Span& s, Point q) {
    return s.y < q.y || (s.y == q.y && s.x_end <= q.x);
  });
  return it != spans_.end() && it->y == p.y && it->x_begin <= p.x && p.x < it->x_end;
}

Rect Region::Bounds() const {
  if (spans_.empty()) return {};
  Rect r{spans_.front().x_begin, spans_.front().y, spans_.front().x_end, spans_.back().y + 1};
  for (const Span& s : spans_) {
    r.left = std::min(r.left, s.x_begin);
    r.right = std::max(r.right, s.x_end);
  }
  return r;
}

long long Region::Area() const {
  long long area = 0;
  for (const Span& s : spans_) area += s.x_end - s.x_begin;
  return area;
}

Region Region::Combine(const Region& other, CombineMode mode) const {
  auto keep = [mode](bool in_a, bool in_b) {
    switch (mode) {
      case CombineMode::kUnion:
        return in_a || in_b;
      case CombineMode::kIntersect:
        return in_a && in_b;
      case CombineMode::kDifference:
        return in_a && !in_b;
    }
    return false;
  };
  Region result;
  auto a = spans_.begin();
  auto b = other.spans_.begin();
  struct Boundary {
    int x;
    int delta_a, delta_b;
  };
  std::vector<Boundary> boundaries;
  while (a != spans_.end() || b != other.spans_.end()) {
    const int y = (b == other.spans_.end() || (a != spans_.end() && a->y < b->y)) ? a->y : b->y;
    boundaries.clear();
    for (; a != spans_.end() && a->y == y; ++a) {
      boundaries.push_back({a->x_begin, 1, 0});
      boundaries.push_back({a->x_end, -1, 0});
    }
    for (; b != other.spans_.end() && b->y == y; ++b) {
      boundaries.push_back({b->x_begin, 0, 1});
      boundaries.push_back({b->x_end, 0, -1});
    }
    std::sort(boundaries.begin(), boundaries.end(),
              [](const Boundary& l, const Boundary& r) { return l.x < r.x; });
    int in_a = 0;
    int in_b = 0;
    for (std::size_t i = 0; i < boundaries.size();) {
      const int x = boundaries[i].x;
      for (; i < boundaries.size() && boundaries[i].x == x; ++i) {
        in_a += boundaries[i].delta_a;
        in_b += boundaries[i].delta_b;
      }
      if (i < boundaries.size() && keep(in_a > 0, in_b > 0))
        AppendSpan(result.spans_, y, x, boundaries[i].x);
    }
  }
  return result;
}

Region Region::Offset(int dx, int dy) const {
  Region moved;
  moved.spans_.reserve(spans_.size());
  std::transform(spans_.begin(), spans_.end(), std::back_inserter(moved.spans_),
                 [=](const Span& s) {
                   return Span{s.y + dy, s.x_begin + dx, s.x_end + dx};
                 });
  return moved;
}

}  // namespace orvane::fw
