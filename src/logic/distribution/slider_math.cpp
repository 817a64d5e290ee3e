/*
 * Keeps a slider's position as z, its distance from the population mean in standard errors, and
 * converts z to axis values, displayed values and pixels and back. ZAtPixel turns a drag into z,
 * and ReadSliderEntry does so for typed text without changing state. SetSliderPosition applies the
 * limits of the slider mode, stores z, and then refreshes the grips, off-scale flags and displayed
 * values, which depend on it. With a binomial population, standard_error and bar_step are on a
 * scale ten times that of population_mean, hence the factors 10 and 0.1 in the conversions.
 */
#include "logic/distribution/slider_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "logic/base/format.h"
#include "logic/base/number_text.h"
#include "logic/core/program_state.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"

namespace orvane {

namespace {

// Two sliders never come closer than this many standard errors.
constexpr float kSliderGap = 0.01f;
// Two Sliders Separate puts slider 1 this far left of slider 2 when it was right of it.
constexpr float kSeparateGap = 0.1f;
// A typed value this close to an end of the visible axis (in standard errors) is still on it.
constexpr double kEntryTolerance = 1e-6;

bool Proportions(const ProgramState& state) {
  return IsBinomial(state.population);
}

bool ShowsZOrT(const ProgramState& state) {
  return state.options.show_z_values || state.options.show_t_values;
}

// The axis origin f and the unscaled bar step b of the visible axis (Binomial: a tenth of b).
double AxisOrigin(const AxisView& view) {
  // scroll counts from 1, so scroll 1 puts the origin at 0, and scroll 4 with a bar step of 0.5
  // puts it at 1.5.
  return (view.scroll - 1) * view.bar_step;
}

// The decimals a slider's value is shown with: three for proportions, else two.
int EntryDecimals(const ProgramState& state) {
  return !ShowsZOrT(state) && Proportions(state) ? 3 : 2;
}

// What the slider at z shows in the entry's units.
double EntryValueOf(const ProgramState& state, float z) {
  // In z and t display the number shown is z itself; neither the mean nor the display transform
  // applies.
  if (ShowsZOrT(state)) return z;
  const double product = static_cast<double>(z) * state.distribution_plot.standard_error;
  return DisplayValue(state, state.population_stats.population_mean +
                                 (Proportions(state) ? product * 0.1 : product));
}

// The typed number, read strictly: blanks around it, an optional "x =" (the letter the label
// shows), a sign, digits with one decimal point or comma, an optional exponent.
std::optional<double> ParseEntryNumber(std::string_view text, std::string_view letter) {
  const auto trim = [](std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
  };
  text = trim(text);
  // The letter is dropped only when an equals sign follows. "x = 5" becomes "5", while "x 5" keeps
  // its letter and is refused by the character test below.
  if (text.starts_with(letter)) {
    const std::string_view rest = trim(text.substr(letter.size()));
    if (rest.starts_with('=')) text = trim(rest.substr(1));
  }
  // One leading plus is taken off because the character test does not admit a plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  std::string number(text);
  std::replace(number.begin(), number.end(), ',', '.');
  // Restricting the characters keeps out words and notations that a number reader might take, such
  // as "inf", "nan" or "0x10". Whether the remaining characters form a number is left to
  // ReadDecimal.
  if (number.empty() || number.find_first_not_of("0123456789.-eE") != std::string::npos) {
    return std::nullopt;
  }
  return ReadDecimal(number);
}

// The smallest z near `z` whose value on the axis is at least `target`: exactly the target where a
// float z can hit it, else a hair above it (a large |z| steps over single floats). So a sample at
// the typed value counts as at or below the slider, the way the label reads.
float ZHitting(const ProgramState& state, float z, float target) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // First down until the value is no longer above the target, then up until it is no longer below.
  // This order ends on the upper side when no float hits the target exactly. Both loops rely on
  // the value rising with z, so the standard error must be positive, and the limit of 64 steps
  // ends them in any case.
  for (int step = 0; step < 64 && SliderAxisValue(state, z) > target; ++step) {
    z = std::nextafter(z, -kInfinity);
  }
  for (int step = 0; step < 64 && SliderAxisValue(state, z) < target; ++step) {
    z = std::nextafter(z, kInfinity);
  }
  return z;
}

}  // namespace

// proportion_above has two meanings: above the slider when there is one, outside the pair when
// there are two.
SliderRegion RegionOf(const ProgramState& state) {
  if (state.options.one_slider)
    return state.options.proportion_above ? SliderRegion::kAbove : SliderRegion::kBelow;
  return state.options.proportion_above ? SliderRegion::kOutside : SliderRegion::kBetween;
}

float SliderZ(const ProgramState& state, int slider) {
  return slider == 1 ? state.distribution_sliders.slider1_z : state.distribution_sliders.slider2_z;
}

// Stays in internal units, before the display transform, and rounds to float so that ZHitting can
// compare it with a float target.
float SliderAxisValue(const ProgramState& state, float z) {
  const double product = static_cast<double>(state.distribution_plot.standard_error) * z;
  return static_cast<float>(state.population_stats.population_mean +
                            (Proportions(state) ? product * 0.1 : product));
}

float SliderDisplayValue(const ProgramState& state, float z) {
  return static_cast<float>(
      DisplayValue(state, static_cast<double>(z) * state.distribution_plot.standard_error +
                              state.population_stats.population_mean));
}

void UpdateSliderValues(ProgramState& state) {
  state.distribution_sliders.slider1_value =
      SliderDisplayValue(state, state.distribution_sliders.slider1_z);
  // With one slider, slider2_value keeps what it last held.
  if (!state.options.one_slider)
    state.distribution_sliders.slider2_value =
        SliderDisplayValue(state, state.distribution_sliders.slider2_z);
}

AxisSide SideOfAxis(const ProgramState& state, const AxisView& view, float z) {
  const double se = state.distribution_plot.standard_error;
  // Without a spread z has no extent on the axis, so the slider counts as on it. The negated test
  // also catches a NaN.
  if (!(se > 0)) return AxisSide::kOn;
  const bool proportions = Proportions(state);
  const double b = view.bar_step * (proportions ? 0.1 : 1.0);
  const double f = AxisOrigin(view) * (proportions ? 0.1 : 1.0);
  const double mu = state.population_stats.population_mean;
  const double to_z = proportions ? 10.0 : 1.0;
  // The range allows one axis unit before the origin and 51 bar steps after it. With origin 0, bar
  // step 0.2, mean 5 and standard error 0.5, z may run from (0 - 1 - 5) / 0.5 = -12 to (10.2 - 5)
  // / 0.5 = 10.4.
  const double z_min = (f - 1 - mu) / se * to_z;
  const double z_max = (51 * b + f - mu) / se * to_z;
  if (z < z_min) return AxisSide::kLeft;
  if (z > z_max) return AxisSide::kRight;
  return AxisSide::kOn;
}

std::optional<Rect> SliderGrip(const ProgramState& state, const AxisView& view, float z) {
  if (SideOfAxis(state, view, z) != AxisSide::kOn) return std::nullopt;
  const bool proportions = Proportions(state);
  const double f = AxisOrigin(view) * (proportions ? 0.1 : 1.0);
  const double mu = state.population_stats.population_mean;
  // A standard error that is not positive counts as 0, which puts the grip at the mean whatever z
  // is.
  const double se =
      state.distribution_plot.standard_error > 0 ? state.distribution_plot.standard_error : 0.0;
  // One axis unit is 35 pixels at zoom 1 and scale 1. For z = 2, standard error 0.5, mean 5 and
  // origin 0 this gives (1 + 5) * 35 = 210. A proportion is a tenth of such a unit, hence 350.
  const double d = proportions ? (z * se * 0.1 + mu - f) * view.zoom * 350.0
                               : (z * se + mu - f) * view.zoom * 35.0;
  const double px =
      state.distribution_plot.dist_x_scale * d + state.distribution_plot.axis_left + 1;
  // This must come before the cast, because converting a double outside the range of int is
  // undefined. Written as a negation, it also turns away a NaN.
  if (!(std::fabs(px) < 1e6)) return std::nullopt;
  const int x = static_cast<int>(px);
  const float sx = state.distribution_plot.dist_x_scale;
  const float sy = state.distribution_plot.dist_y_scale;
  const int top = state.distribution_plot.axis_baseline + 1;
  return Rect{x - static_cast<int>(2 * sx), top, x + static_cast<int>(4 * sx),
              top + static_cast<int>(18 * sy)};
}

void PlaceSlider(ProgramState& state, const AxisView& view, int slider) {
  const bool first = slider == 1;
  const auto grip = SliderGrip(state, view, SliderZ(state, slider));
  int& off_scale = first ? state.distribution_sliders.slider1_off_scale
                         : state.distribution_sliders.slider2_off_scale;
  // When there is no grip the stored rectangle keeps its former place, so the off-scale flag has
  // to be read before the rectangle.
  off_scale = grip ? 0 : 1;
  if (grip)
    (first ? state.distribution_sliders.slider1_rect : state.distribution_sliders.slider2_rect) =
        *grip;
}

float ZAtPixel(const ProgramState& state, const AxisView& view, int x) {
  // Limiting x to the axis makes a drag beyond an end stop at that end.
  x = std::max(std::min(x, state.distribution_plot.axis_right), state.distribution_plot.axis_left);
  const double se = state.distribution_plot.standard_error;
  if (!(se > 0)) return 0.0f;
  const bool proportions = Proportions(state);
  // Undoes PixelOfZ: 210 pixels from the axis start at zoom 1 and scale 1 are 6 units, and with
  // mean 5 and standard error 0.5 that is z = 2. SliderGrip draws one pixel further right.
  double u = (x - state.distribution_plot.axis_left) /
                 (35.0 * state.distribution_plot.dist_x_scale) / view.zoom +
             AxisOrigin(view);
  if (proportions) u *= 0.1;
  return static_cast<float>((u - state.population_stats.population_mean) / se *
                            (proportions ? 10 : 1));
}

// Unlike SliderGrip it neither rounds nor tests whether z is on the axis, so the result can lie
// outside the axis.
double PixelOfZ(const ProgramState& state, const AxisView& view, float z) {
  const double se = state.distribution_plot.standard_error;
  if (!(se > 0)) return state.distribution_plot.axis_left;
  const bool proportions = Proportions(state);
  // The axis value in the unscaled units of the bar step (a tenfold proportion).
  const double u =
      static_cast<double>(z) * se + state.population_stats.population_mean * (proportions ? 10 : 1);
  return state.distribution_plot.axis_left +
         (u - AxisOrigin(view)) * view.zoom * 35.0 * state.distribution_plot.dist_x_scale;
}

float SetSliderPosition(ProgramState& state, const AxisView& view, int slider, float z) {
  const bool first = slider == 1;
  if (!state.options.one_slider) {
    if (state.options.sliders_tandem) {
      // The other slider mirrors this one, so they meet at 0.
      z = first ? std::min(z, -kSliderGap / 2) : std::max(z, kSliderGap / 2);
    } else if (first && z > state.distribution_sliders.slider2_z) {
      // With slider 2 at 1.00, moving slider 1 to 1.40 leaves it at 0.99. The moved slider gives
      // way and the other stays.
      z = state.distribution_sliders.slider2_z - kSliderGap;
    } else if (!first && z < state.distribution_sliders.slider1_z) {
      z = state.distribution_sliders.slider1_z + kSliderGap;
    }
  }
  (first ? state.distribution_sliders.slider1_z : state.distribution_sliders.slider2_z) = z;
  // Depends on sliders_tandem alone, an option that SetSliderMode clears when it changes to one
  // slider.
  if (state.options.sliders_tandem)
    (first ? state.distribution_sliders.slider2_z : state.distribution_sliders.slider1_z) = -z;

  // Both grips are placed because a tandem move changes both z values, and this can only be done
  // once both are stored.
  PlaceSlider(state, view, 1);
  if (!state.options.one_slider) PlaceSlider(state, view, 2);
  UpdateSliderValues(state);
  // The z after the limits, which may differ from the one passed in.
  return z;
}

void MoveSlider(ProgramState& state, const AxisView& view, int x, int slider) {
  SetSliderPosition(state, view, slider, ZAtPixel(state, view, x));
}

void SetSliderMode(ProgramState& state, SliderMode mode) {
  switch (mode) {
    case SliderMode::kOne:
      state.options.one_slider = 1;
      state.options.sliders_tandem = 0;
      // No z has changed, so the values need no update, and slider 2's z is kept for a later
      // change back to two sliders.
      return;
    case SliderMode::kTwoSeparate:
      state.options.one_slider = 0;
      state.options.sliders_tandem = 0;
      // Slider 1 at 1.5 with slider 2 at 0.5 moves to 0.4. Sliders already in order stay where
      // they are.
      if (state.distribution_sliders.slider1_z > state.distribution_sliders.slider2_z)
        state.distribution_sliders.slider1_z = state.distribution_sliders.slider2_z - kSeparateGap;
      break;
    case SliderMode::kTwoTandem:
      state.options.one_slider = 0;
      state.options.sliders_tandem = 1;
      // Slider 1 decides the pair: from 1.5 it goes to -1.5 and slider 2 to 1.5, whatever slider 2
      // held before.
      state.distribution_sliders.slider1_z = -std::fabs(state.distribution_sliders.slider1_z);
      state.distribution_sliders.slider2_z = -state.distribution_sliders.slider1_z;
      break;
  }
  // Only the values are refreshed. Without an AxisView the grips cannot be placed here, so they
  // stay as they were until PlaceSlider runs.
  UpdateSliderValues(state);
}

std::string SliderEntryText(const ProgramState& state, int slider) {
  const char* format = EntryDecimals(state) == 3 ? "%.3f" : "%.2f";
  return Format(format, EntryValueOf(state, SliderZ(state, slider)));
}

// Tests t before z, as the label does, so that the prefix accepted when typing is the one shown in
// those displays.
std::string_view SliderEntryLetter(const ProgramState& state) {
  if (state.options.show_t_values) return "t";
  if (state.options.show_z_values) return "z";
  return Proportions(state) ? "p" : "x";
}

double SliderShownValue(const ProgramState& state, float z) {
  return EntryValueOf(state, z);
}

SliderEntry ReadSliderEntry(const ProgramState& state, const AxisView& view, int slider,
                            std::string_view text) {
  const std::string letter(SliderEntryLetter(state));
  // Tested before parsing so that the lack of spread is reported whatever was typed. The 0 has no
  // effect, as SliderEntryForValue returns on the same condition.
  if (!(state.distribution_plot.standard_error > 0)) return SliderEntryForValue(state, view, 0);
  const std::optional<double> typed = ParseEntryNumber(text, letter);
  if (!typed) {
    // A string_view need not end in a null character, which "%s" relies on, so the text is copied
    // first.
    const std::string typed_text(text);
    return {std::nullopt,
            Format("\"%s\" is not a number; type a value of %s such as %s", typed_text.c_str(),
                   letter.c_str(), SliderEntryText(state, slider).c_str())};
  }
  return SliderEntryForValue(state, view, *typed);
}

SliderEntry SliderEntryForValue(const ProgramState& state, const AxisView& view, double value) {
  const std::string letter(SliderEntryLetter(state));
  const double se = state.distribution_plot.standard_error;
  if (!(se > 0)) return {std::nullopt, "The sliders cannot move yet: the population has no spread"};
  const bool proportions = Proportions(state);
  double z = value;
  float target = 0.0f;
  if (!ShowsZOrT(state)) {
    const double scale = state.display_transform.display_scale;
    // The conversion below divides by the scale, so 0 has to be turned away first.
    if (scale == 0) return {std::nullopt, "The display scale is 0: no value can be typed"};
    // Undoes the display transform. With display mean 50, scale 10 and center 5, a typed 75 is (75
    // - 50) / 10 + 5 = 7.5 internally; with population mean 5 and standard error 0.5 that is z =
    // 5.
    const double internal = (value - state.display_transform.display_mean) / scale +
                            state.display_transform.display_center;
    target = static_cast<float>(internal);
    z = (internal - state.population_stats.population_mean) / se * (proportions ? 10 : 1);
  }
  const double z_low = ZAtPixel(state, view, state.distribution_plot.axis_left);
  const double z_high = ZAtPixel(state, view, state.distribution_plot.axis_right);
  // Grows with z, as the spacing of floats does: at z = 9 it is 0.00001.
  const double tolerance = kEntryTolerance * (1 + std::fabs(z));
  if (!std::isfinite(z) || z < z_low - tolerance || z > z_high + tolerance) {
    // The ends as they show, rounded inwards so that both of them are accepted when typed.
    const double unit = std::pow(10.0, EntryDecimals(state));
    double low = EntryValueOf(state, static_cast<float>(z_low));
    double high = EntryValueOf(state, static_cast<float>(z_high));
    // A negative display scale reverses the axis. Without the swap the rounding below would widen
    // the range instead of narrowing it: 1.234 to 2.347 has to read 1.24 to 2.34.
    if (low > high) std::swap(low, high);
    const char* format = EntryDecimals(state) == 3
                             ? "The axis shown runs from %s = %.3f to %s = %.3f"
                             : "The axis shown runs from %s = %.2f to %s = %.2f";
    // (+ 0.0 turns a rounded -0 into 0.)
    return {std::nullopt, Format(format, letter.c_str(), std::ceil(low * unit) / unit + 0.0,
                                 letter.c_str(), std::floor(high * unit) / unit + 0.0)};
  }
  const auto z_float = static_cast<float>(z);
  // A typed z or t is stored as the nearest float. Other values go through ZHitting, since
  // rounding z could put the slider just below a sample that equals the typed value.
  return {ShowsZOrT(state) ? z_float : ZHitting(state, z_float, target), ""};
}

}  // namespace orvane
