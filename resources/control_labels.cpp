/*
 * Holds a fixed table of accessible names and descriptions for dialog controls and looks entries
 * up by dialog id and control id together. The table is built at compile time and stays constant,
 * so lookups share no changing state and can come in any order. FindControlLabel is the only way
 * in from outside, because the table sits in an unnamed namespace. It hands back a pointer into
 * the table itself, or nullptr for a control without an entry, which is an ordinary outcome and
 * not an error.
 */
#include "resources/control_labels.h"

#include <array>

#include "resources/command_ids.h"
#include "resources/control_ids.h"

namespace orvane::res {
namespace {

// Spell out ControlLabel in each entry: std::array deduces both its element type and its length
// from them, so a new row needs no count changed. The height rows pair kHeight0 + v with the text
// for v, so kHeight0 + 10 is id 1020 and must read "Height at 10". Use the named constants for the
// example shapes and the speeds, since their ids do not follow their order: example 1 is 1003 and
// example 2 is 1002. Read-outs such as kTotalDrawn leave the name empty and put their meaning in
// the description.
constexpr std::array kLabels{
    ControlLabel{kDialogPopulation, population::kHeight0 + 0, "Height at 0", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 1, "Height at 1", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 2, "Height at 2", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 3, "Height at 3", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 4, "Height at 4", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 5, "Height at 5", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 6, "Height at 6", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 7, "Height at 7", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 8, "Height at 8", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 9, "Height at 9", ""},
    ControlLabel{kDialogPopulation, population::kHeight0 + 10, "Height at 10", ""},
    ControlLabel{kDialogPopulation, population::kShapeName, "Population shape",
                 "Opens the menu of shapes"},
    ControlLabel{kDialogPopulation, population::kExample1, "Example shape 1",
                 "Loads example shape 1 into the population"},
    ControlLabel{kDialogPopulation, population::kExample2, "Example shape 2",
                 "Loads example shape 2 into the population"},
    ControlLabel{kDialogPopulation, population::kExample3, "Example shape 3",
                 "Loads example shape 3 into the population"},
    ControlLabel{kDialogPopulation, population::kExample4, "Example shape 4",
                 "Loads example shape 4 into the population"},

    ControlLabel{kDialogSettings, settings::kMeanEdit, "Population mean", ""},
    ControlLabel{kDialogSettings, settings::kSdEdit, "Standard deviation", ""},

    ControlLabel{kDialogDistribution, dist::kNormalOutline, "Normal outline",
                 "Shows or hides the normal curve over the histogram"},
    ControlLabel{kDialogDistribution, dist::kPopulationOutline, "Population outline",
                 "Shows or hides the population's shape over the histogram"},
    ControlLabel{kDialogDistribution, dist::kWidth21, "21 intervals", "Width of the bars"},
    ControlLabel{kDialogDistribution, dist::kWidth51, "51 intervals", "Width of the bars"},
    ControlLabel{kDialogDistribution, dist::kWidth101, "101 intervals", "Width of the bars"},
    ControlLabel{kDialogDistribution, dist::kWidth201, "201 intervals", "Width of the bars"},
    ControlLabel{kDialogDistribution, dist::kSampleSize, "Sample size", ""},
    ControlLabel{kDialogDistribution, dist::kNumberOfSamples, "Number of samples", ""},
    ControlLabel{kDialogDistribution, dist::kSpeedS, "Speed S, slowest", ""},
    ControlLabel{kDialogDistribution, dist::kSpeed2, "Speed 2", ""},
    ControlLabel{kDialogDistribution, dist::kSpeed3, "Speed 3", ""},
    ControlLabel{kDialogDistribution, dist::kSpeed4, "Speed 4", ""},
    ControlLabel{kDialogDistribution, dist::kSpeedF, "Speed F, fastest", ""},
    ControlLabel{kDialogDistribution, dist::kTotalDrawn, "", "Samples drawn"},
    ControlLabel{kDialogDistribution, dist::kMeanOfMeans, "", "Mean of the sample means"},
    ControlLabel{kDialogDistribution, dist::kSdOfMeans, "", "SD of the sample means"},
    ControlLabel{kDialogDistribution, dist::kMeanOfSds, "", "Mean of the sample SDs"},
    ControlLabel{kDialogDistribution, dist::kSdOfSds, "", "SD of the sample SDs"},
    ControlLabel{kDialogDistribution, dist::kStandardError, "", "Standard error"},
    ControlLabel{kDialogDistribution, dist::kObservedCount, "", "Observed count in the region"},
    ControlLabel{kDialogDistribution, dist::kObservedProportion, "",
                 "Observed proportion in the region"},
    ControlLabel{kDialogDistribution, dist::kNormalCount, "", "Count the normal curve predicts"},
    ControlLabel{kDialogDistribution, dist::kNormalProportion, "",
                 "Proportion the normal curve predicts"},
    ControlLabel{kDialogDistribution, dist::kTCount, "", "Count the t curve predicts"},
    ControlLabel{kDialogDistribution, dist::kTProportion, "", "Proportion the t curve predicts"},
    ControlLabel{kDialogDistribution, dist::kScrollBar, "Histogram position", ""},
    ControlLabel{kDialogDistribution, dist::kSlider1, "Slider 1 (red)",
                 "Marks the region on the axis"},
    ControlLabel{kDialogDistribution, dist::kSlider2, "Slider 2 (blue)",
                 "Marks the region on the axis"},
    ControlLabel{kDialogDistribution, dist::kHistogramCells, "Histogram bars", ""},

    ControlLabel{kDialogSamples, samples::kViewToggle, "Six samples to a page",
                 "Shows one sample large or six to a page"},
    ControlLabel{kDialogSamples, samples::kLowLimit, "Low limit",
                 "The shown sample's values from here to the high limit are counted"},
    ControlLabel{kDialogSamples, samples::kHighLimit, "High limit",
                 "The shown sample's values from the low limit to here are counted"},
    ControlLabel{kDialogSamples, samples::kSampleSize, "Sample size", ""},
    ControlLabel{kDialogSamples, samples::kNumberOfSamples, "Number of samples", ""},
    ControlLabel{kDialogSamples, samples::kScrollBar, "Sample shown", ""},
    ControlLabel{kDialogSamples, samples::kSampleCells, "Samples shown", ""},
    ControlLabel{kDialogSamples, samples::kSpeedS, "Speed S, slowest", ""},
    ControlLabel{kDialogSamples, samples::kSpeed2, "Speed 2", ""},
    ControlLabel{kDialogSamples, samples::kSpeed3, "Speed 3", ""},
    ControlLabel{kDialogSamples, samples::kSpeed4, "Speed 4", ""},
    ControlLabel{kDialogSamples, samples::kSpeedF, "Speed F, fastest", ""},

    ControlLabel{kDialogIntervals, intervals::kSampleSize, "Sample size", ""},
    ControlLabel{kDialogIntervals, intervals::kNumberOfSamples, "Number of samples", ""},
    ControlLabel{kDialogIntervals, intervals::kConfidenceLevel, "Confidence level, percent", ""},
    ControlLabel{kDialogIntervals, intervals::kSigmaKnown, "Sigma known or unknown", ""},
    ControlLabel{kDialogIntervals, intervals::kCriticalValue, "", "Critical value"},
    ControlLabel{kDialogIntervals, intervals::kTotalDrawn, "", "Samples drawn"},
    ControlLabel{kDialogIntervals, intervals::kInCount, "",
                 "Intervals that contain the population mean"},
    ControlLabel{kDialogIntervals, intervals::kOutCount, "",
                 "Intervals that do not contain the population mean"},
    ControlLabel{kDialogIntervals, intervals::kInPercent, "",
                 "Percent of the intervals that contain the population mean"},
    ControlLabel{kDialogIntervals, intervals::kOutPercent, "",
                 "Percent of the intervals that do not contain the population mean"},
    ControlLabel{kDialogIntervals, intervals::kSortOn, "Sort by sample averages on", ""},
    ControlLabel{kDialogIntervals, intervals::kSortOff, "Sort by sample averages off", ""},
    ControlLabel{kDialogIntervals, intervals::kScrollBar, "Intervals shown", ""},
    ControlLabel{kDialogIntervals, intervals::kIntervalCells, "Interval rows", ""},
    ControlLabel{kDialogIntervals, intervals::kPossibleMu, "Possible μ",
                 "A population mean to test against the selected interval"},
    ControlLabel{kDialogIntervals, intervals::kSpeedS, "Speed S, slowest", ""},
    ControlLabel{kDialogIntervals, intervals::kSpeed2, "Speed 2", ""},
    ControlLabel{kDialogIntervals, intervals::kSpeed3, "Speed 3", ""},
    ControlLabel{kDialogIntervals, intervals::kSpeed4, "Speed 4", ""},
    ControlLabel{kDialogIntervals, intervals::kSpeedF, "Speed F, fastest", ""},

    ControlLabel{kDialogSeed, seed::kEdit, "Seed", ""},
};

}  // namespace

// Both ids are needed because control ids repeat between dialogs. For example, 1012 is the height
// at 2 in the Population window (1010 + 2) and the sample size in the Distribution window, while
// 1047 is the scroll bar of both Samples and Intervals. The caller does not own the result and
// must not delete it. It points at static data, so it stays valid while the program runs, as do
// the string literals its two views refer to.
const ControlLabel* FindControlLabel(int dialog_id, int control_id) {
  // The loop variable has to be a reference: the function returns its address, and a copy would be
  // gone once the function returned. The scan runs from the front and stops at the first match, so
  // the rows need no sorting and can stay grouped by dialog. If a pair of ids were entered twice,
  // the later row would never be found.
  for (const ControlLabel& label : kLabels) {
    // Matching on the control id alone would return the wrong text. Asked for control 1044 of the
    // Samples window, the scan passes the Distribution row with the same id, "Speed S, slowest",
    // because its dialog differs, and goes on to "Six samples to a page".
    if (label.dialog_id == dialog_id && label.control_id == control_id) return &label;
  }
  // Reached for controls that have no row, such as the DRAW SAMPLES buttons and the binomial p
  // buttons, which carry captions of their own, and for an unknown dialog id. Callers must test
  // for nullptr before reading name or description.
  return nullptr;
}

}  // namespace orvane::res
