#include "framework/gdi_objects.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/font_data.h"

namespace orvane::fw {

namespace {

QFont MakeQtFont(int pixels, bool bold) {
  // Arial, which fontconfig maps to Liberation Sans on Linux (same widths).
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setKerning(false);
  return font;
}

}  // namespace

Font::Data::Data(std::string face_name, int tenths_of_point, int pixels)
    : face(std::move(face_name)),
      tenths(tenths_of_point),
      pixel_size(pixels),
      bold(face == "Arial Bold"),
      symbol(face == "Symbol"),
      font(MakeQtFont(pixels, bold)),
      metrics(font) {}

// The caches hold the labels a session shows again and again; texts made of changing numbers
// would make them grow without end, so they start afresh past this many entries.
constexpr std::size_t kCachedTexts = 2048;

int Font::Data::Advance(const std::string& shown) const {
  const auto found = advances_.find(shown);
  if (found != advances_.end()) return found->second;
  if (advances_.size() >= kCachedTexts) advances_.clear();
  const int width = metrics.horizontalAdvance(QString::fromStdString(shown));
  advances_.emplace(shown, width);
  return width;
}

const QStaticText& Font::Data::Layout(const std::string& shown) const {
  auto found = layouts_.find(shown);
  if (found == layouts_.end()) {
    if (layouts_.size() >= kCachedTexts) layouts_.clear();
    QStaticText text(QString::fromStdString(shown));
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font);
    found = layouts_.emplace(shown, std::move(text)).first;
  }
  return found->second;
}

Font::Font(std::string_view face, int tenths_of_point, double display_scale) {
  Create(face, tenths_of_point, display_scale);
}

void Font::Create(std::string_view face, int tenths_of_point, double display_scale) {
  // p points are p x 5/3 pixels at scale 1, i.e. tenths / 6.
  const double pixels = tenths_of_point * display_scale / 6.0;
  data_ = std::make_shared<const Data>(std::string(face), tenths_of_point,
                                       std::max(1, static_cast<int>(std::lround(pixels))));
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
  if (!IsSymbol()) return std::string(text);
  std::string shown;
  for (char c : text) shown += SymbolGlyph(c);
  return shown;
}

Font DefaultFont(double display_scale) {
  // Device contexts are made for every paint; keep one default font per scale.
  static std::map<double, Font> cache;
  auto [it, inserted] = cache.try_emplace(display_scale);
  if (inserted) it->second.Create("Arial Bold", 80, display_scale);
  return it->second;
}

std::string SymbolGlyph(char c) {
  // The Symbol face's letters: mostly the Greek letter of the same sound; j, v, J and V hold
  // the variant forms.
  static constexpr const char* kLower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι",
                                             "ϕ", "κ", "λ", "μ", "ν", "ο", "π", "θ", "ρ",
                                             "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
  static constexpr const char* kUpper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι",
                                             "ϑ", "Κ", "Λ", "Μ", "Ν", "Ο", "Π", "Θ", "Ρ",
                                             "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
  if (c >= 'a' && c <= 'z') return kLower[c - 'a'];
  if (c >= 'A' && c <= 'Z') return kUpper[c - 'A'];
  return std::string(1, c);
}

}  // namespace orvane::fw
