#include "framework/gdi_objects.h"

namespace orvane::fw {

struct Font::Data {
  std::string face;
  int tenths = 0;
  int pixel_size = 0;
  bool bold = false;
  bool symbol = false;
};

Font::Font(std::string_view face, int tenths_of_point, double display_scale) {
  Create(face, tenths_of_point, display_scale);
}

void Font::Create(std::string_view face, int tenths_of_point, double display_scale) {
  auto data = std::make_shared<Data>();
  data->face = std::string(face);
  data->tenths = tenths_of_point;
  data->pixel_size = static_cast<int>(tenths_of_point * display_scale / 6.0 + 0.5);
  data->bold = face == "Arial Bold";
  data->symbol = face == "Symbol";
  data_ = std::move(data);
}

const std::string& Font::Face() const {
  static const std::string kNone;
  return data_ ? data_->face : kNone;
}
int Font::TenthsOfPoint() const {
  return data_ ? data_->tenths : 0;
}
int Font::PixelSize() const {
  return data_ ? data_->pixel_size : 0;
}
bool Font::IsBold() const {
  return data_ && data_->bold;
}
bool Font::IsSymbol() const {
  return data_ && data_->symbol;
}
std::string Font::ShownText(std::string_view text) const {
  return std::string(text);
}

Font DefaultFont(double display_scale) {
  return Font("Arial Bold", 80, display_scale);
}
std::string SymbolGlyph(char c) {
  return std::string(1, c);
}

}  // namespace orvane::fw
