// The arithmetic of the Distribution window's sliders: where each grip sits on the visible axis,
// how a drag or a typed value moves a slider, and the Options menu's slider modes. Slider
// positions are in standard errors from the population mean; pixels are client pixels. The
// region the sliders mark is counted and shaded in region_math.h, their labels laid out in
// slider_labels.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logic/base/rect.h"
#include "logic/distribution/histogram_math.h"

namespace orvane {

struct ProgramState;

// The region the sliders mark, from one_slider and proportion_above.
enum class SliderRegion {
  kAbove,    // one slider: statistic above slider 1
  kBelow,    // one slider: statistic at or below slider 1
  kBetween,  // two sliders: above slider 1 and at or below slider 2
  kOutside,  // two sliders: at or below slider 1 or above slider 2
};
SliderRegion RegionOf(const ProgramState& state);

// slider1_z or slider2_z (slider is 1 or 2).
float SliderZ(const ProgramState& state, int slider);

// A slider's value on the statistic's axis: mu + standard_error * z, the product a tenth for
// proportions (whose standard error is kept ten times larger).
float SliderAxisValue(const ProgramState& state, float z);

// A slider's position in displayed units, as slider1_value and slider2_value hold it.
float SliderDisplayValue(const ProgramState& state, float z);

// Recomputes slider1_value and, with two sliders, slider2_value from the z positions.
void UpdateSliderValues(ProgramState& state);

// Where a slider at z stands against the visible part of the axis. The axis reaches one internal
// unit left of its first value, so a slider there is still "on" it (and parked by its label).
// Without a standard error every z stands at the mean.
enum class AxisSide { kLeft, kOn, kRight };
AxisSide SideOfAxis(const ProgramState& state, const AxisView& view, float z);

// The grip rectangle of a slider at z below the axis, or none when z lies off the visible axis.
std::optional<Rect> SliderGrip(const ProgramState& state, const AxisView& view, float z);

// Sets slider1_rect or slider2_rect (slider is 1 or 2) from its z, or its off-scale flag (the
// rectangle then keeps its last value).
void PlaceSlider(ProgramState& state, const AxisView& view, int slider);

// The z under the mouse x, held to the visible axis; 0 without a standard error.
float ZAtPixel(const ProgramState& state, const AxisView& view, int x);
// The mouse x (not rounded, not held to the axis) at which a drag puts a slider at z: ZAtPixel
// turned round. axis_left without a standard error.
double PixelOfZ(const ProgramState& state, const AxisView& view, float z);

// Puts a slider at z under the rules of two sliders, and returns the z it got. Two sliders cannot
// pass each other: the moved one stops 0.01 standard errors short of the other; in tandem the
// other goes to -z, so slider 1 stays at or below -0.005 and slider 2 at or above 0.005. Then
// places the grips and recomputes the displayed values.
float SetSliderPosition(ProgramState& state, const AxisView& view, int slider, float z);

// A drag: SetSliderPosition at the z under the mouse x. The caller brings standard_error up to
// date first.
void MoveSlider(ProgramState& state, const AxisView& view, int x, int slider);

enum class SliderMode { kOne, kTwoSeparate, kTwoTandem };

// The Options menu's slider commands: One Slider; Two Sliders Separate (slider 1 moves to 0.1
// left of slider 2 if it was right of it); Two Sliders Tandem (slider 1 at -|z|, slider 2 at +|z|).
void SetSliderMode(ProgramState& state, SliderMode mode);

// --- A slider's value typed in (a double click on its grip).

// The value the entry shows to start with, as the slider's label shows it without its letter:
// "5.30" (displayed units), "0.550" (proportions) or "1.96" (z or t display).
std::string SliderEntryText(const ProgramState& state, int slider);

// The letter of the values the entry takes: "x", "p", "z" or "t".
std::string_view SliderEntryLetter(const ProgramState& state);

// What a slider at z shows, in the units of its label and entry: a displayed value, a proportion,
// or z or t itself.
double SliderShownValue(const ProgramState& state, float z);

// A typed value: the z the slider is to take, or the one-line reason it is refused. The text is a
// decimal number ("1.96", "-0.5", "5,3"), optionally after the letter and "=" as the label shows
// it ("z = 1.96"). Its value must lie on the visible axis, where a drag can put the slider; in
// displayed units the z is chosen so that the slider's value on the axis is the typed one, never a
// hair below it (a sample at the typed value counts as at or below the slider).
struct SliderEntry {
  std::optional<float> z;
  std::string refusal;
};
SliderEntry ReadSliderEntry(const ProgramState& state, const AxisView& view, int slider,
                            std::string_view text);
// The same for a value already read as a number (a screen reader's setting).
SliderEntry SliderEntryForValue(const ProgramState& state, const AxisView& view, double value);

}  // namespace orvane
