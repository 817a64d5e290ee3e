#include "framework/region.h"

namespace orvane::fw {

Region Region::FromRect(const Rect& r) {
  Region region;
  if (r.IsEmpty()) return region;
  for (int y = r.top; y < r.bottom; ++y) region.spans_.push_back({y, r.left, r.right});
  return region;
}

Region Region::FromPolygon(std::span<const Point>) {
  return {};
}
Region Region::FromPolygons(std::span<const std::vector<Point>>) {
  return {};
}
bool Region::Contains(Point) const {
  return false;
}
Rect Region::Bounds() const {
  return {};
}
long long Region::Area() const {
  return 0;
}
Region Region::Combine(const Region&, CombineMode) const {
  return {};
}
Region Region::Offset(int, int) const {
  return {};
}

}  // namespace orvane::fw
