// The Qt side of a Font, shared by gdi_objects.cpp and device_context.cpp only; window code never
// sees it.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <string>
#include <unordered_map>

#include "framework/gdi_objects.h"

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

  // The width of a text as this font shows it (after the Symbol mapping). Measuring shapes the
  // text, which costs more than drawing most things; windows measure the same labels on every
  // redraw, so each text is measured once.
  int Advance(const std::string& shown) const;
  // The text laid out once in this font, for drawing it again without shaping it again.
  const QStaticText& Layout(const std::string& shown) const;

 private:
  mutable std::unordered_map<std::string, int> advances_;
  mutable std::unordered_map<std::string, QStaticText> layouts_;
};

}  // namespace orvane::fw
