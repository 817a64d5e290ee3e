// The geometry of the Samples window's pictures: design units to pixels, the count scale of a
// sample histogram, where its bars, axis numbers and slots stand, and where the mean marker and
// the mean and SD labels go. Everything is in client pixels of the window (design units times
// sx = width / 320 and sy = height / 402, truncated toward zero); text widths come from the
// caller, which measures them in the font it draws with.
#pragma once

#include <string>

#include "logic/base/fitted_number.h"
#include "logic/base/rect.h"

namespace orvane {

struct ProgramState;

// The window's scales: client width / 320 and height / 402.
struct SamplesScale {
  float sx = 1.0f;
  float sy = 1.0f;
};

// The scales of the window as the state holds them.
SamplesScale ScaleOf(const ProgramState& state);

// trunc(u × scale): a design length in pixels.
int Px(double u, float scale);

// The large histogram of the single view and the small ones of the six view.
enum class HistogramSize { kLarge, kSmall };

// A histogram's y axis has five labelled steps of `step` counts over 160 (large) or 80 (small)
// design units. step is the first of 1, 2, 3, 4, 5, 10, 20, 25, 50, 100, 200 with 5 × step at least
// the fullest cell (1 for an empty histogram, at most 200 since a sample holds 1000 values).
struct CountScale {
  int step = 1;
  float pixels_per_count = 0.0f;
};
CountScale CountScaleFor(int fullest_cell, HistogramSize size, float sy);

// The bar of cell c (1..21; Binomial 1 and 2) holding `count` values, on a histogram whose value 0
// stands at x0 and whose axis is at y = base. The bar rests on the axis (bottom = base,
// exclusive); its top is trunc(base − count × pixels_per_count).
Rect CellBar(HistogramSize size, bool binomial, int cell, int count, int x0, int base,
             float pixels_per_count, float sx);

// The labels under the bars: which bars carry one and where. Continuous and Discrete: bars 0, 4,
// ..., 20 with the displayed value of i / 2; Binomial: "0" and "1".
struct BarLabel {
  std::string text;
  // The text's left edge, or its centre when `centred` (the large Continuous labels).
  int x = 0;
  int top = 0;
  bool centred = false;
};
BarLabel BarLabelOf(const ProgramState& state, HistogramSize size, int label_index, int x0,
                    int base, SamplesScale scale);
// Continuous and Discrete histograms carry six labels, Binomial ones two.
int BarLabelCount(bool binomial);

// The five axis numbers step, 2 step, ..., 5 step: the top of number t (1..5), whose right edge
// is x0 − trunc(2sx).
int AxisNumberTop(HistogramSize size, int t, const CountScale& scale, int base, float sy);

// The origin (x0, base) of slot k (0..5) of the six view: two columns 145 units apart, three rows
// 112 units apart, so that the last row's slot ends at 335 of the listing's 342 units.
Point SlotOrigin(int slot, SamplesScale scale);
// The slot's hit rectangle, which also frames the selected sample.
Rect SlotRect(Point origin, SamplesScale scale);

// The areas of the window for a client rectangle `client`.
Rect ListingArea(const Rect& client, SamplesScale scale);
Rect ControlStrip(const Rect& client, SamplesScale scale);
// The frame around the selected sample in the single view, and the area a click selects it in.
Rect SingleHighlightRect(const Rect& client, SamplesScale scale);
Rect SinglePickRect(const Rect& client, SamplesScale scale);

// The mean marker under a histogram and the labels beside it. Built in two steps, because the SD
// label's place depends on its text, which depends on the side the mean label went to.
enum class LabelSide { kLeft, kRight };

struct SdLabelPlace {
  std::string prefix;  // before "%.2f" of the SD, blanks included
  std::string suffix;  // after it
  bool right_aligned = false;
  int x = 0;  // the right edge when right_aligned, else the left edge
  int top = 0;
};

struct MeanMark {
  int x = 0;  // mx, the mean's pixel
  Point marker_top;
  Point marker_bottom;
  Point foot;
  LabelSide side = LabelSide::kRight;
  Point label;  // top-left of the mean label
  SdLabelPlace sd;
  // The bar over the "x" (two points) or the hat over the "p" (three points) of the mean label.
  Point letter[3];
  int letter_points = 2;
};

// base is the histogram's axis y. mean is internal (Binomial: the proportion); label_width is the
// width of the mean label in the font it is drawn with.
MeanMark LayoutMeanMark(HistogramSize size, bool binomial, float mean, int x0, int base,
                        int label_width, SamplesScale scale);

// "x = %.2f" of the displayed mean, or "p = %.2f" of the proportion.
std::string MeanLabelText(const ProgramState& state, float mean);
// The SD shown: sd × display_scale (a proportion's SD as it is), formatted as the place says.
std::string SdLabelText(const ProgramState& state, const SdLabelPlace& place, float sd);
// The same two labels at most `room` pixels wide as `measure` sees them, their values with fewer
// decimals where the full text is wider (FitNumber).
std::string FittedMeanLabelText(const ProgramState& state, float mean, int room,
                                const TextWidth& measure);
std::string FittedSdLabelText(const ProgramState& state, const SdLabelPlace& place, float sd,
                              int room, const TextWidth& measure);

}  // namespace orvane
