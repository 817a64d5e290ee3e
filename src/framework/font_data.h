// The Qt side of a Font, shared by gdi_objects.cpp and device_context.cpp only; window code never
// sees it.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <string>
#include <unordered_map>

#include "framework/gdi_objects.h"
#include "framework/text_blocks.h"

namespace orvane::fw {

struct Font::Data {
  Data(std::string face_name, int tenths_of_point, int pixels);

  std::string face;
  int tenths = 0;
  int pixel_size = 0;
  bool bold = false;
  bool symbol = false;
  QFont font;
  QFontMetrics metrics;

  // The width of a text as shown in this font. Measuring shapes the text, which costs more than
  // drawing it, and the same labels come back with every redraw, so widths are kept.
  int Advance(const std::string& shown) const;
  // The text laid out in this font once, to be drawn as often as it comes back.
  const QStaticText& Prepared(const std::string& shown) const;
  // The texts drawn in this font, kept as pixels (see DeviceContext::TextOut).
  mutable TextBlocks blocks;

 private:
  mutable std::unordered_map<std::string, int> advances_;
  mutable std::unordered_map<std::string, QStaticText> prepared_;
};

}  // namespace orvane::fw
