#include "framework/device_context.h"

#include <utility>

namespace orvane::fw {

DeviceContext::DeviceContext(Image& target, double display_scale)
    : target_(&target), font_(DefaultFont(display_scale)) {}

Pen DeviceContext::SelectPen(const Pen& pen) {
  return std::exchange(pen_, pen);
}
Brush DeviceContext::SelectBrush(const Brush& brush) {
  return std::exchange(brush_, brush);
}
Font DeviceContext::SelectFont(const Font& font) {
  return std::exchange(font_, font);
}
Color DeviceContext::SetTextColor(Color c) {
  return std::exchange(text_color_, c);
}
Color DeviceContext::SetBkColor(Color c) {
  return std::exchange(bk_color_, c);
}
BackgroundMode DeviceContext::SetBkMode(BackgroundMode m) {
  return std::exchange(bk_mode_, m);
}

void DeviceContext::MoveTo(int x, int y) {
  current_ = {x, y};
}
void DeviceContext::LineTo(int x, int y) {
  current_ = {x, y};
}
void DeviceContext::Polyline(std::span<const Point>) {}
void DeviceContext::FillRect(const Rect&, const Brush&) {}
void DeviceContext::FrameRect(const Rect&, const Brush&) {}
void DeviceContext::FillWhole(const Brush&) {}
void DeviceContext::Rectangle(const Rect&) {}
void DeviceContext::RoundRect(const Rect&, int, int) {}
void DeviceContext::TextOut(int, int, std::string_view) {}
TextSize DeviceContext::GetTextExtent(std::string_view) const {
  return {};
}
void DeviceContext::DrawText(std::string_view, const Rect&) {}
void DeviceContext::BitBlt(int, int, int, int, const DeviceContext&, int, int) {}
void DeviceContext::BeginPath() {}
void DeviceContext::CloseFigure() {}
void DeviceContext::EndPath() {}
Region DeviceContext::PathToRegion() {
  return {};
}
void DeviceContext::FillRgn(const Region&, const Brush&) {}

}  // namespace orvane::fw
