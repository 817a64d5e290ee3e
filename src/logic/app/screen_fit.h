// How far --scale may enlarge the windows on a given screen: the Population window and the widest
// window beside it must fit across the screen, and the tallest window (Confidence Intervals) must
// fit under the menu bar, above the status bar. Plain arithmetic, so it is tested on numbers.
#pragma once

namespace orvane {

// The main frame's height leaves this much of the screen free below it.
inline constexpr int kFrameHeightMargin = 55;

// The user factor to build the windows with: `requested`, lowered to the largest factor at which
// the windows fit a screen of screen_width x screen_height device pixels with the given
// device-pixel ratio. An enlargement is never lowered below 1, and a requested factor of 1 or less
// is kept as it is: the unscaled layout is the program's own and always used as asked.
double FitUserScale(double requested, int screen_width, int screen_height,
                    double device_pixel_ratio);

}  // namespace orvane
