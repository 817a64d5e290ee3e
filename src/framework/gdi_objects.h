// Pens, brushes and fonts: small value objects that a device context copies when they are
// selected. Pens and brushes are solid and usable from construction; a font is usable once created
// with a face and a point size.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/colour.h"

namespace orvane::fw {

// A solid pen. Width 1 draws the thin line; wider pens stamp a width x width square along the
// thin line's pixels (see DeviceContext::LineTo).
struct Pen {
  int width = 1;
  Color color = kBlack;

  constexpr Pen() = default;
  constexpr Pen(int w, Color c) : width(w), color(c) {}
  friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  Color color = kStockWhite;

  constexpr Brush() = default;
  constexpr explicit Brush(Color c) : color(c) {}
  friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

// A font by face name and size in tenths of a point. Its pixel size (the em height) is
// points x 5/3 x display scale, rounded to whole pixels. The face "Arial Bold" is Arial in bold;
// the face "Symbol" is drawn with Arial but shows the Latin letters as Greek ones ("m" as mu,
// "s" as sigma, and so on through a-z and A-Z), both when drawing and when measuring.
class Font {
 public:
  Font() = default;
  Font(std::string_view face, int tenths_of_point, double display_scale = 1.0);

  // Replaces the font, like creating it from a point size.
  void Create(std::string_view face, int tenths_of_point, double display_scale = 1.0);
  bool IsCreated() const { return data_ != nullptr; }

  // The face as the program asked for it ("Arial", "Arial Bold", "Symbol"); empty if not created.
  const std::string& Face() const;
  int TenthsOfPoint() const;
  int PixelSize() const;
  bool IsBold() const;
  bool IsSymbol() const;

  // The text as this font shows it: the Greek mapping for "Symbol", the text itself otherwise.
  std::string ShownText(std::string_view text) const;

  // Shared, immutable font data; the device context reads it.
  struct Data;
  const Data* GetData() const { return data_.get(); }

  // The same created font (copies of one Create compare equal, two Creates do not).
  friend bool operator==(const Font& a, const Font& b) { return a.data_ == b.data_; }

 private:
  std::shared_ptr<const Data> data_;
};

// What a device context starts with: the black 1-pixel pen, the stock white brush and this font
// ("Arial Bold" 8 pt at the given scale).
Font DefaultFont(double display_scale = 1.0);

// The Greek letter (as UTF-8) that the Symbol face shows for an ASCII letter, or the character
// itself for anything else.
std::string SymbolGlyph(char c);

}  // namespace orvane::fw
