// RGB colours as the drawing code names them: three 8-bit channels, no alpha.
#pragma once

#include <cstdint>

namespace orvane::fw {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr Color() = default;
  constexpr Color(int r, int g, int b)
      : red(static_cast<std::uint8_t>(r)),
        green(static_cast<std::uint8_t>(g)),
        blue(static_cast<std::uint8_t>(b)) {}

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
// The stock white of the platform, which clears a fresh image; the program's own "white" brush
// and pen are (250,250,250).
inline constexpr Color kStockWhite{255, 255, 255};

}  // namespace orvane::fw
