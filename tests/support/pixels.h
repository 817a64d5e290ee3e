// Pixel pictures for the graphics tests: a small area of an image as rows of characters, so an
// expected result can be drawn in the test as it should look.
#pragma once

#include <map>
#include <string>

#include "framework/colour.h"
#include "framework/image.h"
#include "logic/base/rect.h"

namespace orvane::fw::testing {

// '.' for the background colour, the mapped character for a known colour, '?' for any other.
inline std::string Picture(const Image& image, const Rect& area, Color background,
                           const std::map<char, Color>& legend) {
  std::string out;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const Color c = image.PixelAt(x, y);
      char shown = c == background ? '.' : '?';
      for (const auto& [ch, colour] : legend)
        if (c == colour) shown = ch;
      out += shown;
    }
    out += '\n';
  }
  return out;
}

// Number of pixels in the area that differ from the colour.
inline int CountOtherThan(const Image& image, const Rect& area, Color colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += image.PixelAt(x, y) != colour;
  return count;
}

// Same size and the same colour at every pixel.
inline bool SamePixels(const Image& a, const Image& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
  return true;
}

}  // namespace orvane::fw::testing
