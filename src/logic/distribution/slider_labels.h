// How the Distribution window's sliders show under the axis: slider 1 (red) with its label left of
// its grip, slider 2 (blue) with its label right of it. A slider that stands off the visible axis,
// or left of its start, is parked at that end of the axis with a short label ("x", "p", "z" or
// "t") and no line, so that its grip can still be taken and dragged back.
#pragma once

#include <string>
#include <vector>

#include "logic/base/fitted_number.h"
#include "logic/base/rect.h"
#include "logic/distribution/histogram_math.h"

namespace orvane {

struct ProgramState;

// Where slider 1 or 2 shows: its grip (to be stored as slider1_rect or slider2_rect), whether it
// is parked, and whether its label is the short one (parked, or its x left of the axis).
struct SliderMark {
  Rect grip;
  bool parked = false;
  bool short_label = false;
};
SliderMark MarkSlider(const ProgramState& state, const AxisView& view, int slider);

// The label: "z = 1.50" or "t = -0.25" in z or t display, else "x = 5.30" (displayed units) or
// "p = 0.550" (proportions); the short label is the letter alone.
std::string SliderLabelText(const ProgramState& state, int slider, bool short_label);

// How wide the label may be and still stand inside the plot's frame: slider 1's runs left from its
// grip, slider 2's right from it.
int SliderLabelRoom(const ProgramState& state, int slider, const SliderMark& mark);
// The label as above where it is at most `room` wide (as `measure` sees it); else its value with
// fewer decimals (FitNumber); else the short label, the letter alone.
std::string FittedSliderLabel(const ProgramState& state, int slider, bool short_label, int room,
                              const TextWidth& measure);

// The drawing of a slider's mark with its label of `text_width` pixels: the white box behind the
// label, where the label's text starts, the line of the grip (down from the axis and along to the
// grip's other side; none when parked), and the bar over the x or the hat over the p (none in z
// and t display).
struct SliderLabelLayout {
  Rect background;
  Point text_at;
  std::vector<Point> line;
  std::vector<Point> letter_mark;
};
SliderLabelLayout LayOutSliderLabel(const ProgramState& state, int slider, const SliderMark& mark,
                                    int text_width);

}  // namespace orvane
