// The one rule for a number that must fit a room (a read-out's frame, the strip beside a marker,
// the space left before a window's edge): it keeps the decimals it is described with where its
// text fits; where it does not, it loses decimals one at a time, down to a whole number. The
// leading digits, which tell the number's size, always stay; only the finest go, and the number
// is rounded afresh from its value, never cut. A whole number that still does not fit is given
// whole: the caller's room holds the largest whole number it shows, or the caller moves the text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvane {

// The width in pixels a text takes in the font it is drawn with.
using TextWidth = std::function<int(std::string_view)>;

// prefix + the value with `decimals` decimals or fewer ("%.*f") + suffix: the first of
// decimals, decimals - 1, ..., 0 whose whole text is at most `width` wide, or the text with no
// decimals when none is. A value that is not finite gives an empty text, as Format does.
std::string FitNumber(double value, int decimals, int width, const TextWidth& measure,
                      std::string_view prefix = {}, std::string_view suffix = {});

}  // namespace orvane
