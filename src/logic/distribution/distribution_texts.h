// The texts the Distribution window composes from the program state: the captions of its panel
// that follow the options, the titles of the plot and of the x axis, the x-axis tick labels of
// each width and display, and the label of the selected sample. Where a text stands is the
// window's business, except for the tick labels, whose centres depend only on the axis.
#pragma once

#include <array>
#include <string>

#include "logic/distribution/histogram_math.h"

namespace orvane {

struct ProgramState;

// "Number\nAbove", "Number\nBelow", "Number\nBetween" or "Number\nOutside", as the sliders mark
// the region; and the same words after "Proportion\n".
std::string NumberCaption(const ProgramState& state);
std::string ProportionCaption(const ProgramState& state);
// "Actual (x)", "Actual (z)" or "Actual (t)".
std::string ActualCaption(const ProgramState& state);

// "Distribution of Sample Proportions" or "Distribution of Sample Means".
std::string HistogramTitle(const ProgramState& state);

// The title under the x axis; `bar_over_letter` marks the mean's x or the proportion's p.
struct AxisTitle {
  std::string text;
  bool bar_over_letter = false;
};
AxisTitle XAxisTitle(const ProgramState& state);

// One of the eleven labels under the x axis: its text centred at `centre`, shown only when
// `drawn` (a label whose centre would stand left of the axis is left out).
struct TickLabel {
  bool drawn = false;
  int centre = 0;
  int tick = 0;  // counted from the axis's first value, whatever the scroll position
  std::string text;
};
std::array<TickLabel, 11> XTickLabels(const ProgramState& state, const AxisView& view);

// "x = 5.02, s = 1.98" (displayed units), "p = 0.30, s = 0.46" in Binomial mode, without the SD
// when it is 0 or less, followed by the sample's median or variance when that is the statistic
// shown ("..., med = 4.90"). The window draws the bar or hat over the first letter.
std::string SelectedSampleLabel(const ProgramState& state);

}  // namespace orvane
