/*
 * Turns a slider's stored z into what is drawn under the axis: grip, label and line. MarkSlider
 * comes first, since the later steps measure from its grip. SliderLabelRoom then finds the free
 * width, FittedSliderLabel picks a text for it, and LayOutSliderLabel takes the measured width of
 * that text and returns coordinates. SliderNumberOf supplies letter, value and decimals to both
 * the full and the shortened label, so the two agree. The program state is only read.
 */
#include "logic/distribution/slider_labels.h"

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/distribution/slider_math.h"
#include "logic/distribution/statistic_view.h"
#include "logic/population/population_model.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/statistic_choice_state.h"

namespace orvane {

namespace {

// "%s%.2f" (or "%.3f") of the prefix and the value, without the minus of a value that rounds to
// zero: a slider a hair left of the mean reads "z = 0.00", not "z = -0.00".
std::string LabelWithValue(const char* prefix, double value, int decimals) {
  std::string text = Format(decimals == 3 ? "%s%.3f" : "%s%.2f", prefix, value);
  const std::string negative_zero = decimals == 3 ? "-0.000" : "-0.00";
  // The minus is the first character of the matched ending: in "z = -0.00" it is at 9 - 5 = 4, and
  // erasing it leaves "z = 0.00". A value such as -10.00 does not end in "-0.00" and keeps its
  // sign.
  if (text.ends_with(negative_zero)) text.erase(text.size() - negative_zero.size(), 1);
  return text;
}

}  // namespace

SliderMark MarkSlider(const ProgramState& state, const AxisView& view, int slider) {
  const DesignScale d = DistributionScale(state);
  const int width = d.X(2) + d.X(4);
  const int top = state.distribution_plot.axis_baseline + 1;
  const int bottom = top + d.Y(18);
  const auto ending_at = [&](int right) { return Rect{right - width, top, right, bottom}; };
  // Parked, the grips stand side by side at the end of the axis: slider 1 outside, its label to
  // its left, then slider 2 with its label to its right, still inside the plot.
  const int left_end = state.distribution_plot.axis_left - d.X(10);
  const int right_end = state.distribution_plot.plot_frame.right - d.X(14);
  // The inner slider is shifted by exactly one grip width, so two sliders parked at the same end
  // touch without overlapping and each can be taken.
  const SliderMark parked_left{ending_at(slider == 1 ? left_end : left_end + width), true, true};
  const SliderMark parked_right{ending_at(slider == 2 ? right_end : right_end - width), true, true};

  const float z = SliderZ(state, slider);
  switch (SideOfAxis(state, view, z)) {
    case AxisSide::kLeft:
      return parked_left;
    case AxisSide::kRight:
      return parked_right;
    case AxisSide::kOn:
      break;
  }
  // SideOfAxis leaves some slack beyond both ends, so the grip's own pixels decide here. A grip
  // that cannot be computed is parked at the left.
  const std::optional<Rect> grip = SliderGrip(state, view, z);
  if (!grip || grip->right < state.distribution_plot.axis_left - 5) return parked_left;
  if (grip->right > state.distribution_plot.plot_frame.right - 1) return parked_right;
  // SliderGrip starts the grip two design units left of the slider's x, so adding them gives x
  // back.
  const int x = grip->left + d.X(2);
  return {*grip, false,
          x < state.distribution_plot.axis_left || x >= state.distribution_plot.plot_frame.right};
}

namespace {

// What a slider's label says: its letter, and the value after "x = " with its decimals.
struct SliderNumber {
  const char* letter;
  const char* prefix;
  double value;
  int decimals;
};

// The order of the tests matters: t display wins over z display, and both win over the proportion
// and the other statistics, whose values need the mean and the display transform.
SliderNumber SliderNumberOf(const ProgramState& state, int slider) {
  const float z = SliderZ(state, slider);
  if (state.options.show_t_values) return {"t", "t = ", z, 2};
  if (state.options.show_z_values) return {"z", "z = ", z, 2};
  const double product = static_cast<double>(z) * state.distribution_plot.standard_error;
  if (IsBinomial(state.population)) {
    // The standard error is on a tenfold scale here. With z = 1, standard error 0.5 and mean 0.5
    // the value is 0.5 + 0.05 = 0.55 before the display transform.
    return {"p",
            "p = ", DisplayValue(state, product * 0.1 + state.population_stats.population_mean), 3};
  }
  if (ShowsOtherStatistic(state)) {
    const double value =
        ShownStatisticValue(state, product + state.population_stats.population_mean);
    switch (state.statistic_choice.sample_statistic) {
      case SampleStatistic::kMean:
      case SampleStatistic::kMedian:
        return {"med", "med = ", value, 2};
      case SampleStatistic::kSd:
        return {"s", "s = ", value, 2};
      case SampleStatistic::kVariance:
        return {"s\u00b2", "s\u00b2 = ", value, 2};
    }
  }
  return {"x", "x = ", DisplayValue(state, product + state.population_stats.population_mean), 2};
}

}  // namespace

std::string SliderLabelText(const ProgramState& state, int slider, bool short_label) {
  const SliderNumber n = SliderNumberOf(state, slider);
  return short_label ? n.letter : LabelWithValue(n.prefix, n.value, n.decimals);
}

// With the grip's left at 100 and the frame's left at 40, slider 1 has 100 - 1 - 41 = 58 pixels. A
// grip close to the frame can make the room negative, which no full label fits.
int SliderLabelRoom(const ProgramState& state, int slider, const SliderMark& mark) {
  const DesignScale d = DistributionScale(state);
  const Rect& frame = state.distribution_plot.plot_frame;
  // As LayOutSliderLabel places the text: ending a pixel before the grip, or starting three
  // design units after it; a pixel clear of the frame's line.
  if (slider == 1) return mark.grip.left - 1 - (frame.left + 1);
  return frame.right - 1 - (mark.grip.right + d.X(3));
}

std::string FittedSliderLabel(const ProgramState& state, int slider, bool short_label, int room,
                              const TextWidth& measure) {
  const std::string text = SliderLabelText(state, slider, short_label);
  if (short_label || measure(text) <= room) return text;
  const SliderNumber n = SliderNumberOf(state, slider);
  std::string fitted = FitNumber(n.value, n.decimals, room, measure, n.prefix);
  // No minus on a value that rounds to zero, as above.
  const std::size_t minus = fitted.size() > 2 ? fitted.find('-', 2) : std::string::npos;
  // The number of decimals left is not known here, so the test looks for a nonzero digit after the
  // minus instead of a fixed ending: "z = -0.0" has none and becomes "z = 0.0".
  if (minus != std::string::npos && fitted.find_first_of("123456789", minus) == std::string::npos) {
    fitted.erase(minus, 1);
  }
  // Measured again because the shortened number may still be too wide. The letter is returned
  // without measuring, as the last resort.
  return measure(fitted) <= room ? fitted : std::string(n.letter);
}

SliderLabelLayout LayOutSliderLabel(const ProgramState& state, int slider, const SliderMark& mark,
                                    int text_width) {
  const DesignScale d = DistributionScale(state);
  const auto [l, t, r, b] = mark.grip;
  const int c = text_width;
  const int box_bottom = state.distribution_plot.axis_baseline + d.Y(22);
  const int text_top = b - d.Y(4);
  // The bar or hat marks a sample mean or proportion, so it is left out when the label shows z, t
  // or another statistic.
  const bool mark_letter =
      !state.options.show_z_values && !state.options.show_t_values && !ShowsOtherStatistic(state);
  const bool hat = IsBinomial(state.population);
  SliderLabelLayout layout;
  if (slider == 1) {
    layout.background = {l - c - 1, text_top, r, box_bottom};
    layout.text_at = {l - c - 1, text_top};
    // Two units in from the right edge of a grip six units wide is the same column as four units
    // in from the left, which slider 2 uses below.
    if (!mark.parked) layout.line = {{r - d.X(2), t}, {r - d.X(2), b - d.Y(2)}, {l, b - d.Y(2)}};
    if (mark_letter && hat) {
      // The points are left foot, peak and right foot. At scale 1 with l = 200 and c = 50 they are
      // at x = 148, 151 and 155, over the first letter of the text.
      layout.letter_mark = {{l - d.X(2) - c, b}, {l - c + 1, b - d.Y(3)}, {l + d.X(5) - c, b + 1}};
    } else if (mark_letter) {
      layout.letter_mark = {{l - d.X(2) - c, b - 1}, {l + d.X(4) - c, b - 1}};
    }
  } else {
    layout.background = {l + 1, text_top, r + c + 1, box_bottom};
    layout.text_at = {r + d.X(3), text_top};
    if (!mark.parked) layout.line = {{l + d.X(4), t}, {l + d.X(4), b - d.Y(2)}, {r, b - d.Y(2)}};
    if (mark_letter && hat) {
      layout.letter_mark = {{r + d.X(2), b}, {r + d.X(5), b - d.Y(3)}, {r + d.X(9), b + 1}};
    } else if (mark_letter) {
      layout.letter_mark = {{r + d.X(2), b - 1}, {r + d.X(8), b - 1}};
    }
  }
  return layout;
}

}  // namespace orvane
