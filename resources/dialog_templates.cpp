// Every dialog of the program as data: caption, size and font of the dialog, and each control with
// its id, kind, caption, style and rectangle in dialog units.
#include <array>

#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/design_sizes.h"
#include "resources/resource_types.h"

namespace orvane::res {
namespace {

using K = ControlKind;
// Marks controls that no code looks up, such as fixed captions. Several controls of one dialog
// carry it at once, so it can never single one out: a control whose text, state or clicks the
// program needs must have an id of its own.
constexpr int kNoId = -1;

// The About box's second line is ours to choose.
constexpr std::array kAboutControls{
    ControlTemplate{kNoId, K::kIcon, "", 11, 17, 20, 20},
    ControlTemplate{kNoId, K::kStaticText, "Orvane Version 5.3", 40, 10, 119, 8, kAlignLeft},
    ControlTemplate{kNoId, K::kStaticText, "Sampling distributions by simulation", 40, 25, 119, 8,
                    kAlignLeft},
    ControlTemplate{about::kOk, K::kDefaultPushButton, "OK", 178, 7, 50, 14},
};

// The click area lies over the shape-name box the window draws (85..215 x 345..370 of its design
// space), so that Tab reaches the box before the example buttons below it.
// The eleven heights come first: the window places them on its handles.
constexpr ControlTemplate PopulationHeight(int value) {
  return {population::kHeight0 + value, K::kValueArea, "", 20 + 11 * value, 130, 4, 4};
}
constexpr std::array kPopulationControls{
    PopulationHeight(0),
    PopulationHeight(1),
    PopulationHeight(2),
    PopulationHeight(3),
    PopulationHeight(4),
    PopulationHeight(5),
    PopulationHeight(6),
    PopulationHeight(7),
    PopulationHeight(8),
    PopulationHeight(9),
    PopulationHeight(10),
    ControlTemplate{population::kShapeName, K::kClickArea, "", 43, 173, 64, 12},
    ControlTemplate{population::kExample1, K::kOwnerDrawButton, "", 7, 190, 27, 25},
    ControlTemplate{population::kExample2, K::kOwnerDrawButton, "", 42, 190, 27, 25},
    ControlTemplate{population::kExample3, K::kOwnerDrawButton, "", 77, 190, 27, 25},
    ControlTemplate{population::kExample4, K::kOwnerDrawButton, "", 113, 190, 27, 25},
};

// The twenty p buttons stand in five columns of four, .05 apart down each column.
constexpr ControlTemplate ProportionButton(int id, std::string_view caption) {
  // Integer division of the offset from the first id fills a column before moving right. Offset 10
  // gives column 2 (10 / 4) and row 2 (10 % 4), the third button of the third column. An id below
  // the first would give a negative offset and a place outside the grid.
  const int column = (id - binomial::kFirstProportion) / 4;
  // The remainder runs 0 to 3 and then starts again at the top of the next column, so offset 3 is
  // the bottom of column 0 and offset 4 the top of column 1.
  const int row = (id - binomial::kFirstProportion) % 4;
  // Columns are 24 units apart for buttons 15 wide, and rows 9 apart for buttons 8 high, so
  // neighbors never overlap. The last button, offset 19, is column 4, row 3: x = 18 + 96 = 114 and
  // y = 164 + 27 = 191. It ends at 129 across, inside the dialog's 150, and at 199 down, 3 units
  // above CLEAR at 202. A fifth row would run into CLEAR.
  return {id, K::kPushButton, caption, 18 + 24 * column, 164 + 9 * row, 15, 8};
}

// The id alone decides where a button stands, while the caption is paired with it by hand, so the
// two must be kept in step. In this table the proportion is (id - 1) * .05: id 2 is .05, id 11 is
// .50 and id 21 is 1.00. Reordering entries changes their order in the list but not their places
// on the screen, and two entries with the same id would lie on top of each other. The array takes
// its length from the entries, so adding one needs no count changed.
constexpr std::array kBinomialControls{
    ProportionButton(2, ".05"),
    ProportionButton(3, ".10"),
    ProportionButton(4, ".15"),
    ProportionButton(5, ".20"),
    ProportionButton(6, ".25"),
    ProportionButton(7, ".30"),
    ProportionButton(8, ".35"),
    ProportionButton(9, ".40"),
    ProportionButton(10, ".45"),
    ProportionButton(11, ".50"),
    ProportionButton(12, ".55"),
    ProportionButton(13, ".60"),
    ProportionButton(14, ".65"),
    ProportionButton(15, ".70"),
    ProportionButton(16, ".75"),
    ProportionButton(17, ".80"),
    ProportionButton(18, ".85"),
    ProportionButton(19, ".90"),
    ProportionButton(20, ".95"),
    ProportionButton(21, "1.00"),
    ControlTemplate{binomial::kClear, K::kPushButton, "CLEAR", 52, 202, 33, 10},
};

// Both edit fields start empty; AppProgramWindows::SetSettingsFields puts the mean and the
// standard deviation into them. The fields and the SET button share a right edge at 133 (93 + 40
// and 96 + 37), inside the dialog's width of 140. None of the three buttons is a default push
// button, unlike OK in the Seed dialog, so this table gives Enter no button to press.
constexpr std::array kSettingsControls{
    ControlTemplate{settings::kMeanCaption, K::kStaticText, "Set the population mean to", 7, 13, 84,
                    8, kAlignLeft},
    ControlTemplate{settings::kMeanEdit, K::kEdit, "", 93, 7, 40, 14, kAlignLeft | kAutoHScroll},
    ControlTemplate{settings::kSdCaption, K::kStaticText, "Set the standard deviation", 7, 30, 81,
                    8, kAlignLeft},
    ControlTemplate{settings::kSdEdit, K::kEdit, "", 93, 26, 40, 14, kAlignLeft | kAutoHScroll},
    ControlTemplate{settings::kDefault, K::kPushButton, "DEFAULT", 7, 47, 40, 14},
    ControlTemplate{settings::kCancel, K::kPushButton, "CANCEL", 52, 47, 36, 14},
    ControlTemplate{settings::kSet, K::kPushButton, "SET", 96, 47, 37, 14},
};

// The style of the number fields in the Distribution, Samples and Intervals windows: digits stand
// against the right edge, and a number longer than the field scrolls instead of being cut off at
// its width. The Settings and Seed fields are aligned left and so do not use it.
constexpr unsigned kNumberEdit = kAlignRight | kAutoHScroll;

constexpr std::array kDistributionControls{
    ControlTemplate{dist::kNormalOutline, K::kOwnerDrawButton, "", 3, 11, 18, 17},
    ControlTemplate{dist::kPopulationOutline, K::kOwnerDrawButton, "", 33, 11, 18, 17},
    ControlTemplate{dist::kWidth21, K::kOwnerDrawButton, "", 60, 16, 12, 12},
    ControlTemplate{dist::kWidth51, K::kOwnerDrawButton, "", 73, 18, 10, 10},
    ControlTemplate{dist::kWidth101, K::kOwnerDrawButton, "", 84, 20, 8, 8},
    ControlTemplate{dist::kWidth201, K::kOwnerDrawButton, "", 93, 22, 6, 6},
    ControlTemplate{dist::kSampleSize, K::kEdit, "", 5, 55, 22, 12, kNumberEdit},
    ControlTemplate{dist::kNumberOfSamples, K::kEdit, "", 33, 55, 29, 12, kNumberEdit},
    ControlTemplate{dist::kSeriesMode, K::kPushButton, "ADD\nMORE", 65, 48, 34, 19,
                    kMultiline | kAlignCenter},
    ControlTemplate{dist::kSpeedS, K::kPushLikeRadio, "S", 9, 76, 8, 8, kAutoRadio | kGroupStart},
    ControlTemplate{dist::kSpeed2, K::kPushLikeRadio, "2", 19, 76, 8, 8, kAutoRadio},
    ControlTemplate{dist::kSpeed3, K::kPushLikeRadio, "3", 28, 76, 8, 8, kAutoRadio},
    ControlTemplate{dist::kSpeed4, K::kPushLikeRadio, "4", 37, 76, 8, 8, kAutoRadio},
    ControlTemplate{dist::kSpeedF, K::kPushLikeRadio, "F", 46, 76, 8, 8, kAutoRadio},
    ControlTemplate{kNoId, K::kStaticText, "slow", 4, 68, 16, 8, kAlignLeft},
    ControlTemplate{kNoId, K::kStaticText, "fast", 47, 68, 14, 8, kAlignLeft},
    ControlTemplate{dist::kDrawSamples, K::kOwnerDrawButton, "DRAW\nSAMPLES", 9, 86, 45, 19,
                    kMultiline | kAlignCenter},
    // The histogram's bars (the window places them), then the sliders' grips over them: after
    // DRAW SAMPLES, before the scroll bar.
    ControlTemplate{dist::kHistogramCells, K::kCellArea, "", 100, 5, 212, 200},
    ControlTemplate{dist::kSlider1, K::kValueArea, "", 125, 200, 3, 9},
    ControlTemplate{dist::kSlider2, K::kValueArea, "", 130, 200, 3, 9},
    ControlTemplate{dist::kTotalDrawn, K::kStaticText, "", 70, 96, 22, 9, kAlignLeft},
    // The read-outs of the series and the standard error reach as far as the next column (the
    // means) or the panel's edge (the SDs, the standard error), so that a whole number of seven
    // digits, and a mean of a million below zero, fit them; longer ones lose decimals first.
    ControlTemplate{dist::kMeanOfMeans, K::kStaticText, "", 38, 124, 29, 9, kAlignLeft},
    ControlTemplate{dist::kSdOfMeans, K::kStaticText, "", 70, 124, 27, 9, kAlignLeft},
    ControlTemplate{dist::kMeanOfSds, K::kStaticText, "", 38, 140, 29, 9, kAlignLeft},
    ControlTemplate{dist::kSdOfSds, K::kStaticText, "", 70, 140, 27, 9, kAlignLeft},
    ControlTemplate{dist::kStandardError, K::kStaticText, "", 53, 158, 27, 9, kAlignLeft},
    ControlTemplate{dist::kObservedCount, K::kStaticText, "", 38, 190, 19, 9, kAlignLeft},
    ControlTemplate{dist::kObservedProportion, K::kStaticText, "", 66, 190, 26, 9, kAlignLeft},
    ControlTemplate{dist::kNormalCount, K::kStaticText, "", 38, 201, 19, 9, kAlignLeft},
    ControlTemplate{dist::kNormalProportion, K::kStaticText, "", 66, 201, 26, 9, kAlignLeft},
    ControlTemplate{dist::kTCount, K::kStaticText, "", 38, 212, 19, 9, kAlignLeft},
    ControlTemplate{dist::kTProportion, K::kStaticText, "", 66, 212, 26, 9, kAlignLeft},
    ControlTemplate{dist::kScrollBar, K::kHorizontalScrollBar, "", 100, 213, 212, 10, kHidden},
};

// The windows' radios check themselves when clicked (the Distribution window's speed buttons
// too, so that a speed chosen there shows as in the other two windows); the window clicked then
// brings the other two windows' speed buttons into line. Tab walks the controls in this order: the
// limits in the picture and the scroll bar beside it, then the strip from the left, DRAW SAMPLES
// last.
constexpr std::array kSamplesControls{
    ControlTemplate{samples::kSampleCells, K::kCellArea, "", 2, 20, 145, 110},
    ControlTemplate{samples::kLowLimit, K::kValueArea, "", 15, 130, 3, 9, kHidden},
    ControlTemplate{samples::kHighLimit, K::kValueArea, "", 127, 130, 3, 9, kHidden},
    ControlTemplate{samples::kScrollBar, K::kVerticalScrollBar, "", 150, 0, 10, 171},
    ControlTemplate{samples::kViewToggle, K::kOwnerDrawButton, "", 2, 181, 14, 19},
    ControlTemplate{samples::kSeriesMode, K::kPushButton, "ADD\nMORE", 18, 181, 34, 19,
                    kMultiline | kAlignCenter},
    ControlTemplate{samples::kSampleSize, K::kEdit, "", 55, 188, 22, 12, kNumberEdit},
    ControlTemplate{samples::kNumberOfSamples, K::kEdit, "", 81, 188, 27, 12, kNumberEdit},
    ControlTemplate{samples::kSpeedS, K::kPushLikeRadio, "S", 114, 172, 8, 8,
                    kAutoRadio | kGroupStart},
    ControlTemplate{samples::kSpeed2, K::kPushLikeRadio, "2", 124, 172, 8, 8, kAutoRadio},
    ControlTemplate{samples::kSpeed3, K::kPushLikeRadio, "3", 133, 172, 8, 8, kAutoRadio},
    ControlTemplate{samples::kSpeed4, K::kPushLikeRadio, "4", 142, 172, 8, 8, kAutoRadio},
    ControlTemplate{samples::kSpeedF, K::kPushLikeRadio, "F", 151, 172, 8, 8, kAutoRadio},
    ControlTemplate{samples::kDrawSamples, K::kOwnerDrawButton, "DRAW\nSAMPLES", 114, 181, 44, 20,
                    kMultiline},
};

// Button 1092 (which end of a one-sided interval) starts hidden: intervals start two-sided, and
// the window shows it only while they are one-sided.
constexpr std::array kIntervalsControls{
    ControlTemplate{kNoId, K::kStaticText, "Sample\nSize", 6, 0, 26, 15, kAlignCenter},
    ControlTemplate{kNoId, K::kStaticText, "Number of\nSamples", 47, 0, 37, 15, kAlignCenter},
    ControlTemplate{intervals::kSampleSize, K::kEdit, "", 3, 16, 32, 12, kNumberEdit},
    ControlTemplate{intervals::kNumberOfSamples, K::kEdit, "", 49, 16, 35, 12, kNumberEdit},
    ControlTemplate{intervals::kSeriesMode, K::kPushButton, "NEW SERIES", 18, 31, 53, 12,
                    kAlignCenter},
    ControlTemplate{intervals::kConfidenceLevel, K::kEdit, "", 5, 49, 17, 12, kNumberEdit},
    ControlTemplate{kNoId, K::kStaticText, "% Confidence Level", 25, 51, 65, 8, kAlignLeft},
    ControlTemplate{intervals::kSided, K::kPushButton, "Two Sided", 5, 66, 44, 10, kAlignCenter},
    ControlTemplate{intervals::kEnd, K::kPushButton, "High End", 55, 66, 38, 10,
                    kAlignCenter | kHidden},
    ControlTemplate{intervals::kSigmaKnown, K::kOwnerDrawButton, "", 5, 78, 44, 10},
    ControlTemplate{intervals::kCriticalKind, K::kPushButton, "z Value", 5, 90, 44, 13,
                    kAlignCenter},
    ControlTemplate{intervals::kCriticalValue, K::kStaticText, "", 55, 91, 34, 12, kAlignRight},
    ControlTemplate{intervals::kSpeedS, K::kPushLikeRadio, "S", 2, 109, 8, 8,
                    kAutoRadio | kGroupStart},
    ControlTemplate{intervals::kSpeed2, K::kPushLikeRadio, "2", 11, 109, 8, 8, kAutoRadio},
    ControlTemplate{intervals::kSpeed3, K::kPushLikeRadio, "3", 21, 109, 8, 8, kAutoRadio},
    ControlTemplate{intervals::kSpeed4, K::kPushLikeRadio, "4", 30, 109, 8, 8, kAutoRadio},
    ControlTemplate{intervals::kSpeedF, K::kPushLikeRadio, "F", 39, 109, 8, 8, kAutoRadio},
    ControlTemplate{kNoId, K::kStaticText, "Total Samples\nDrawn", 49, 110, 48, 16, kAlignCenter},
    ControlTemplate{intervals::kDrawSamples, K::kOwnerDrawButton, "DRAW\nSAMPLES", 2, 118, 45, 19,
                    kMultiline},
    ControlTemplate{intervals::kTotalDrawn, K::kStaticText, "", 53, 126, 36, 11, kAlignRight},
    ControlTemplate{kNoId, K::kStaticText, "Population Mean is:", 30, 142, 66, 8, kAlignLeft},
    ControlTemplate{kNoId, K::kStaticText, "In the\nInterval", 32, 151, 29, 15, kAlignCenter},
    ControlTemplate{kNoId, K::kStaticText, "Not In the\nInterval", 65, 151, 37, 15, kAlignCenter},
    ControlTemplate{kNoId, K::kStaticText, "Number", 3, 169, 27, 8, kAlignLeft},
    ControlTemplate{intervals::kInCount, K::kStaticText, "", 32, 167, 28, 12, kAlignRight},
    ControlTemplate{intervals::kOutCount, K::kStaticText, "", 68, 167, 29, 12, kAlignRight},
    ControlTemplate{kNoId, K::kStaticText, "Percent", 2, 185, 26, 8, kAlignLeft},
    ControlTemplate{intervals::kInPercent, K::kStaticText, "", 32, 183, 29, 12, kAlignRight},
    ControlTemplate{intervals::kOutPercent, K::kStaticText, "", 68, 183, 29, 12, kAlignRight},
    ControlTemplate{kNoId, K::kStaticText, "Sort By\nSample\nAverages", 15, 200, 37, 26,
                    kAlignCenter},
    ControlTemplate{intervals::kSortOn, K::kRadioButton, "ON", 58, 203, 21, 8,
                    kAutoRadio | kGroupStart},
    ControlTemplate{intervals::kSortOff, K::kRadioButton, "OFF", 58, 215, 26, 8, kAutoRadio},
    ControlTemplate{intervals::kIntervalCells, K::kCellArea, "", 10, 5, 265, 215},
    ControlTemplate{intervals::kScrollBar, K::kVerticalScrollBar, "", 281, 0, 10, 228},
    // Possible Mu's m, under the plot (the window places it and shows it only with the display).
    ControlTemplate{intervals::kPossibleMu, K::kValueArea, "", 100, 240, 10, 10, kHidden},
};

// The seed of the next draws. The two lines under the field say why a typed seed was refused and
// which seed drew the current series.
constexpr std::array kSeedControls{
    ControlTemplate{kNoId, K::kStaticText, "Seed of the next draws (empty: from the clock):", 7, 7,
                    160, 8, kAlignLeft},
    ControlTemplate{seed::kEdit, K::kEdit, "", 7, 18, 70, 14, kAlignLeft | kAutoHScroll},
    ControlTemplate{seed::kOk, K::kDefaultPushButton, "OK", 168, 18, 45, 14},
    ControlTemplate{seed::kCancel, K::kPushButton, "Cancel", 168, 36, 45, 14},
    ControlTemplate{seed::kRefusal, K::kStaticText, "", 7, 36, 156, 8, kAlignLeft},
    ControlTemplate{seed::kSeries, K::kStaticText, "", 7, 50, 156, 8, kAlignLeft},
};

// The face of the About, Binomial, Population, Settings and Seed dialogs. The view points at a
// string literal, which lives as long as the program, so the templates can hold it without a copy.
constexpr std::string_view kSansSerif = "MS Sans Serif";
// The face of the Distribution, Samples and Intervals windows. Their controls are sized tightly
// around their captions, so another face or point size can make texts outgrow their rectangles.
constexpr std::string_view kArial = "Arial";

// Each entry holds a span over a control array above, not a copy, so those arrays must last as
// long as this table. The scale from dialog units to design units is worked out per axis and need
// not be 2: Intervals has 509 / 291 across, about 1.75, but 540 / 270 = 2 down, which puts its
// scroll bar at x 281 near 491.5. Changing a plot window's template size without its design size
// therefore moves all its controls. Dialogs with 0, 0 get twice their template size, so About is
// 470 by 110. The closing true makes About and Seed modal.
const std::array kDialogs{
    DialogTemplate{kDialogAbout, "About Orvane", 0, 0, 235, 55, 0, 0, kSansSerif, 8, kAboutControls,
                   true},
    DialogTemplate{kDialogBinomial, "Population - Binomial", 0, 0, 150, 215,
                   kPopulationDesign.width, kPopulationDesign.height, kSansSerif, 8,
                   kBinomialControls},
    DialogTemplate{kDialogPopulation, "Population", 1, 1, 150, 216, kPopulationDesign.width,
                   kPopulationDesign.height, kSansSerif, 8, kPopulationControls},
    DialogTemplate{kDialogDistribution, "Orvane", 0, 0, 312, 223, kDistributionDesign.width,
                   kDistributionDesign.height, kArial, 8, kDistributionControls},
    DialogTemplate{kDialogSamples, "Samples", 0, 0, 160, 201, kSamplesDesign.width,
                   kSamplesDesign.height, kArial, 8, kSamplesControls},
    DialogTemplate{kDialogIntervals, "Confidence Intervals", 0, 0, 291, 270, kIntervalsDesign.width,
                   kIntervalsDesign.height, kArial, 8, kIntervalsControls},
    DialogTemplate{kDialogSettings, "Dialog", 0, 0, 140, 68, 0, 0, kSansSerif, 8,
                   kSettingsControls},
    DialogTemplate{kDialogSeed, "Seed", 0, 0, 220, 64, 0, 0, kSansSerif, 8, kSeedControls, true},
};

}  // namespace

// Searches the table from the top, which is quick enough for so few dialogs. The result points
// into the constant table, so it stays valid for the whole run and the caller must neither free it
// nor change it. Ids must be unique: of two entries with the same id, the second would never be
// found.
const DialogTemplate* FindDialogTemplate(int id) {
  // The loop variable has to be a reference. With a copy, the address returned below would be that
  // of a local that is gone once the function returns.
  for (const DialogTemplate& dialog : kDialogs) {
    if (dialog.id == id) return &dialog;
  }
  return nullptr;
}

}  // namespace orvane::res
