/*
 * Turns the design-unit layout of sample histograms into client pixels and into label texts. The
 * functions keep no state: they read the program state or take the scales, then return rectangles,
 * points or strings for the caller to draw. CountScaleFor comes first, because its pixels per
 * count feed CellBar and AxisNumberTop. For the marks, the width of the mean label must be known
 * before LayoutMeanMark, and the SdLabelPlace that it returns is then needed to form the SD text.
 */
#include "logic/samples/sample_plot_math.h"

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/samples_view_state.h"

namespace orvane {
namespace {

// Must stay in ascending order: CountScaleFor takes the first step that fits and falls back on the
// last.
constexpr int kSteps[] = {1, 2, 3, 4, 5, 10, 20, 25, 50, 100, 200};

// Design heights of the five steps of the axis.
int AxisHeight(HistogramSize size) {
  return size == HistogramSize::kLarge ? 160 : 80;
}

// The vertical offsets of the marks under a histogram, from the axis (large) or from nine units
// above it (small).
struct MarkOffsets {
  int reference_up;  // how far above the axis the offsets start
  int marker_top;
  int marker_bottom;
  int label_top;
  int letter;         // the bar, and the ends of the hat's first stroke
  int letter_middle;  // the hat's peak
  int letter_end;     // the hat's end
};

// The small marker starts 12 - 9 = 3 units below the axis and ends 25 - 9 = 16 below; the large
// one runs from 2 to 19.
MarkOffsets OffsetsOf(HistogramSize size) {
  if (size == HistogramSize::kLarge) return {0, 2, 19, 13, 16, 14, 17};
  return {9, 12, 25, 20, 23, 21, 24};
}

}  // namespace

SamplesScale ScaleOf(const ProgramState& state) {
  return {state.samples_view.samples_scale_x, state.samples_view.samples_scale_y};
}

// Lengths truncated one by one can add up to less than their truncated sum: at scale 1.25, Px(3) +
// Px(2) is 3 + 2 = 5, but Px(5) is 6. Things that must line up therefore have to split their
// lengths the same way.
int Px(double u, float scale) {
  return static_cast<int>(u * static_cast<double>(scale));
}

CountScale CountScaleFor(int fullest_cell, HistogramSize size, float sy) {
  int step = kSteps[std::size(kSteps) - 1];
  for (int s : kSteps) {
    // A fullest cell of 37 passes over step 5 (25 counts) and takes step 10 (50 counts); a large
    // histogram at sy = 1 then has 160 / 50 = 3.2 pixels per count.
    if (5 * s >= fullest_cell) {
      step = s;
      break;
    }
  }
  const float ppc = static_cast<float>(AxisHeight(size)) * sy / static_cast<float>(5 * step);
  return {step, ppc};
}

Rect CellBar(HistogramSize size, bool binomial, int cell, int count, int x0, int base,
             float pixels_per_count, float sx) {
  const bool large = size == HistogramSize::kLarge;
  int left = 0;
  int right = 0;
  if (binomial) {
    // Failures at 0, successes at 1 (200 units out in the large histogram, 100 in the small).
    if (large) {
      left = cell == 1 ? x0 : x0 + Px(195, sx);
      right = cell == 1 ? x0 + Px(10, sx) : x0 + Px(205, sx);
    } else {
      // Truncated in two parts, as BarLabelOf does for the "1", so that bar and label shift
      // together when scaled.
      const int x_one = x0 + Px(50, sx);
      left = cell == 1 ? x0 : x_one + Px(47, sx);
      right = cell == 1 ? x0 + Px(5, sx) : x_one + Px(52, sx);
    }
  } else {
    // The width is truncated once and then multiplied, so neighbouring bars share an edge without
    // gaps or overlaps at any scale.
    const int width = Px(large ? 11 : 5, sx);
    left = x0 + (cell - 1) * width;
    right = left + width;
  }
  // Truncating the difference rounds the bar's height up: base 200 with 7 counts of 3.2 pixels
  // gives 177.6, so the top is 177. A count of 0 gives an empty rectangle.
  const int top =
      static_cast<int>(static_cast<double>(base) - count * static_cast<double>(pixels_per_count));
  return {left, top, right, base};
}

int BarLabelCount(bool binomial) {
  return binomial ? 2 : 6;
}

BarLabel BarLabelOf(const ProgramState& state, HistogramSize size, int label_index, int x0,
                    int base, SamplesScale scale) {
  const bool large = size == HistogramSize::kLarge;
  const int top = base + Px(1, scale.sy);
  if (IsBinomial(state.population)) {
    if (label_index == 0) return {"0", x0 + Px(large ? 3 : 1, scale.sx), top, false};
    const int x = large ? x0 + Px(197, scale.sx) : x0 + Px(50, scale.sx) + Px(48, scale.sx);
    return {"1", x, top, false};
  }
  // Label 3 belongs to bar 12, internal value 6. Its x is built from the same truncated bar width
  // as CellBar, which keeps it at the left edge of cell 13.
  const int bar = 4 * label_index;
  const double shown = DisplayValue(state, bar / 2.0);
  if (large) {
    return {Format("%.1f", shown), x0 + bar * Px(11, scale.sx), top, true};
  }
  return {Format("%.0f", shown), x0 + bar * Px(5, scale.sx) - Px(3, scale.sx), top, false};
}

int AxisNumberTop(HistogramSize size, int t, const CountScale& scale, int base, float sy) {
  const int counts = t * scale.step;
  const int lift = Px(size == HistogramSize::kLarge ? 8 : 4, sy);
  return base - static_cast<int>(counts * static_cast<double>(scale.pixels_per_count)) - lift;
}

// Slots fill each row from left to right: slot 3 is column 1, row 1, at (180, 202) for scale 1.
Point SlotOrigin(int slot, SamplesScale scale) {
  const int column = slot % 2;
  const int row = slot / 2;
  return {Px(35, scale.sx) + column * Px(145, scale.sx),
          Px(90, scale.sy) + row * Px(112, scale.sy)};
}

Rect SlotRect(Point origin, SamplesScale scale) {
  return {origin.x - Px(20, scale.sx), origin.y - Px(85, scale.sy), origin.x + Px(115, scale.sx),
          origin.y + Px(25, scale.sy)};
}

// The bottom is measured from y = 0, not from client.top, and ControlStrip starts at the same
// value, so the two areas meet exactly.
Rect ListingArea(const Rect& client, SamplesScale scale) {
  return {client.left, client.top, client.right - Px(21, scale.sx), Px(342, scale.sy)};
}

Rect ControlStrip(const Rect& client, SamplesScale scale) {
  return {client.left, Px(342, scale.sy), client.right, client.bottom};
}

Rect SingleHighlightRect(const Rect& client, SamplesScale scale) {
  return {client.left + Px(2, scale.sx), Px(40, scale.sy), client.right - Px(20, scale.sx),
          Px(260, scale.sy)};
}

Rect SinglePickRect(const Rect& client, SamplesScale scale) {
  return {client.left + Px(7, scale.sx), Px(40, scale.sy), client.right - Px(20, scale.sx),
          Px(260, scale.sy)};
}

MeanMark LayoutMeanMark(HistogramSize size, bool binomial, float mean, int x0, int base,
                        int label_width, SamplesScale scale) {
  const bool large = size == HistogramSize::kLarge;
  const float sx = scale.sx;
  const float sy = scale.sy;
  const MarkOffsets off = OffsetsOf(size);
  const int y = base - Px(off.reference_up, sy);
  const int w = label_width;

  // Pixels per internal unit: 22 design units (large) or 10 (small); a proportion's axis runs 0..1
  // over 200 or 100 units.
  const double units = binomial ? (large ? 200.0 : 100.0) : (large ? 22.0 : 10.0);
  MeanMark m;
  m.x = x0 + static_cast<int>(static_cast<double>(sx) * mean * units);
  const int mx = m.x;
  // The mean label goes left only if it fits between x0 and the marker. With x0 = 30, w = 50 and
  // sx = 1, a marker at 138 leaves 83 and goes left; one at 52 leaves -3 and goes right.
  m.side = x0 <= mx - w - 5.0 * sx ? LabelSide::kLeft : LabelSide::kRight;
  const bool left = m.side == LabelSide::kLeft;

  m.marker_top = {mx, y + Px(off.marker_top, sy)};
  m.marker_bottom = {mx, y + Px(off.marker_bottom, sy)};
  m.foot = {left ? mx - Px(3, sx) : mx + Px(3, sx), y + Px(off.marker_bottom, sy)};
  const int label_top = y + Px(off.label_top, sy);
  m.label = {left ? mx - Px(5, sx) - w : mx + Px(5, sx), label_top};

  // The SD label keeps clear of the mean label: far from the axis ends it stands on the other side
  // of the marker, near them beside the mean label. The thresholds are internal means; the small
  // histogram scales them to proportions, the large one does not.
  const float high = large || !binomial ? 2.4f : 0.24f;
  const float low = large || !binomial ? 7.6f : 0.76f;
  SdLabelPlace& sd = m.sd;
  sd.top = label_top;
  if (!left) {
    if (mean > high) {
      sd = {"s = ", large ? "  " : "", true, mx - Px(5, sx), label_top};
    } else if (large) {
      sd = {"    s = ", "  ", true, mx - Px(5, sx), label_top};
    } else {
      // Starts 3 design units past the end of the mean label, which begins 5 units right of the
      // marker and is w wide.
      sd = {"s = ", "", false, mx + Px(8, sx) + w, label_top};
    }
  } else {
    if (mean >= low) {
      // Right-aligned against the left edge of the mean label, with 3 more units between them in
      // the small histogram.
      sd = {large ? "s = " : "  s = ", large ? "   " : "", true,
            large ? mx - Px(5, sx) - w : mx - Px(8, sx) - w, label_top};
    } else {
      sd = {"  s = ", "", false, mx + Px(2, sx), label_top};
    }
  }

  // The stroke starts at the mean label's left edge and spans about 5 design units, so it has to
  // move with m.label.
  const int start_x = left ? mx - Px(5, sx) - w : mx + Px(5, sx);
  const int middle_x = left ? mx - Px(3, sx) - w : mx + Px(7, sx);
  const int end_x = left ? mx - w : mx + Px(10, sx);
  m.letter[0] = {start_x, y + Px(off.letter, sy)};
  if (binomial) {
    m.letter[1] = {middle_x, y + Px(off.letter_middle, sy)};
    m.letter[2] = {end_x, y + Px(off.letter_end, sy)};
    m.letter_points = 3;
  } else {
    m.letter[1] = {end_x, y + Px(off.letter, sy)};
    // The third point keeps its default here, so drawing must stop at letter_points.
    m.letter_points = 2;
  }
  return m;
}

std::string MeanLabelText(const ProgramState& state, float mean) {
  if (IsBinomial(state.population)) return Format("p = %.2f", static_cast<double>(mean));
  return Format("x = %.2f", DisplayValue(state, mean));
}

// A spread takes only the display scale, not DisplayValue, since shifting the axis does not change
// it. FittedSdLabelText makes the same choice, and the two must agree.
std::string SdLabelText(const ProgramState& state, const SdLabelPlace& place, float sd) {
  const double shown = IsBinomial(state.population)
                           ? sd
                           : static_cast<double>(sd) * state.display_transform.display_scale;
  return place.prefix + Format("%.2f", shown) + place.suffix;
}

std::string FittedMeanLabelText(const ProgramState& state, float mean, int room,
                                const TextWidth& measure) {
  if (IsBinomial(state.population)) return FitNumber(mean, 2, room, measure, "p = ");
  return FitNumber(DisplayValue(state, mean), 2, room, measure, "x = ");
}

std::string FittedSdLabelText(const ProgramState& state, const SdLabelPlace& place, float sd,
                              int room, const TextWidth& measure) {
  const double shown = IsBinomial(state.population)
                           ? sd
                           : static_cast<double>(sd) * state.display_transform.display_scale;
  return FitNumber(shown, 2, room, measure, place.prefix, place.suffix);
}

}  // namespace orvane
