// The application icon as text: one character per pixel, decoded through the palette below.
#include "resources/app_icon.h"

#include <array>
#include <string_view>

namespace orvane::res {
namespace {

// A histogram of sample means (green) under its normal outline (blue), the mean marked in red.
// clang-format off
constexpr std::array<std::string_view, kAppIconSize> kRows{
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "k..............................k",
    "k..............................k",
    "k..............................k",
    "k..............bb..............k",
    "k.............brrb.............k",
    "k.............brrb.............k",
    "k.............brrb.............k",
    "k............b.rr.b............k",
    "k............b.rr.b............k",
    "k...........b..rr..b...........k",
    "k...........bGgrrgGb...........k",
    "k...........bGgrrgGb...........k",
    "k...........bGgrrgGb...........k",
    "k..........b.GgrrgG.b..........k",
    "k..........b.GgrrgG.b..........k",
    "k..........b.GgrrgG.b..........k",
    "k.........bggGgrrgGggb.........k",
    "k.........bggGgrrgGggb.........k",
    "k........bGggGgrrgGggGb........k",
    "k........bGggGgrrgGggGb........k",
    "k........bGggGgrrgGggGb........k",
    "k.......bgGggGgrrgGggGgb.......k",
    "k......bggGggGgrrgGggGggb......k",
    "k.....bGggGggGgrrgGggGggGb.....k",
    "k...bbgGggGggGgrrgGggGggGgbb...k",
    "k.bbGggGggGggGgrrgGggGggGggGbb.k",
    "k.kkkkkkkkkkkkkkkkkkkkkkkkkkkk.k",
    "k..............................k",
    "k..............................k",
    "k..............................k",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
};
// clang-format on

}  // namespace

// Gives each pixel by looking up its letter in kRows and turning that letter into a colour, with x
// counted from the left and y from the top. Pixel (15, 5) is an 'r' and comes back as 0xffff0000,
// opaque red.
std::uint32_t AppIconPixel(int x, int y) {
  // Must come before the lookup, because neither index below is checked: x = 32 would read past
  // the end of a row, and a negative x would wrap to a huge index.
  if (x < 0 || y < 0 || x >= kAppIconSize || y >= kAppIconSize) return 0;
  // The row is picked first, so y comes before x; swapping them would mirror the picture about its
  // diagonal.
  switch (kRows[y][x]) {
    case 'k':
      return 0xff000000u;
    case 'g':
      return 0xff00ff64u;
    case 'G':
      return 0xff00b446u;
    case 'b':
      return 0xff0000ffu;
    case 'r':
      return 0xffff0000u;
    // Takes the '.' background and also any letter without a case, so a mistyped letter in kRows
    // shows as opaque near-white rather than failing to compile.
    default:
      return 0xfffafafau;
  }
}

}  // namespace orvane::res
