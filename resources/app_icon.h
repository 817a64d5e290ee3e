// The application icon (icon 128): a square picture kept as data so the window system icon, the
// About box and the installed PNG all come from one source.
#pragma once

#include <cstdint>

namespace orvane::res {

inline constexpr int kAppIconSize = 32;

// The colour of icon pixel (x, y) as 0xAARRGGBB; fully transparent outside the icon.
std::uint32_t AppIconPixel(int x, int y);

}  // namespace orvane::res
