// The arithmetic of the Distribution window's sliders: where each grip sits on the visible axis,
// how a drag moves it, the Options menu's slider modes, the observed count of the marked region
// with its normal and t predictions, and how much of each bar the red shading covers. Slider
// positions are in standard errors from the population mean; pixels are client pixels.
#pragma once

#include <optional>
#include <string>

#include "logic/base/rect.h"
#include "logic/distribution/histogram_math.h"
#include "logic/stats/statistical_functions.h"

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

// A slider's value on the statistic's axis: mu + standard_error * z, the product a tenth for
// proportions (whose standard error is kept ten times larger).
float SliderAxisValue(const ProgramState& state, float z);

// A slider's position in displayed units, as slider1_value and slider2_value hold it.
float SliderDisplayValue(const ProgramState& state, float z);

// Recomputes slider1_value and, with two sliders, slider2_value from the z positions.
void UpdateSliderValues(ProgramState& state);

// The grip rectangle of a slider at z below the axis, or none when z lies outside the visible
// part of the axis.
std::optional<Rect> SliderGrip(const ProgramState& state, const AxisView& view, float z);

// Sets slider1_rect or slider2_rect (slider is 1 or 2) from its z, or its off-scale flag (the
// rectangle then keeps its last value).
void PlaceSlider(ProgramState& state, const AxisView& view, int slider);

// Moves slider 1 or 2 to the mouse x (clamped to the axis). Two sliders cannot pass each other:
// the moved one stops 0.01 standard errors short of the other; in tandem the other goes to -z, so
// slider 1 stays at or below -0.005 and slider 2 at or above 0.005. Then places the grips and
// recomputes the displayed values. The caller brings standard_error up to date first.
void MoveSlider(ProgramState& state, const AxisView& view, int x, int slider);

enum class SliderMode { kOne, kTwoSeparate, kTwoTandem };

// The Options menu's slider commands: One Slider; Two Sliders Separate (slider 1 moves to 0.1
// left of slider 2 if it was right of it); Two Sliders Tandem (slider 1 at -|z|, slider 2 at +|z|).
void SetSliderMode(ProgramState& state, SliderMode mode);

// The series against the sliders. Only samples that the histogram counts (a statistic in bins
// 1..N of the selected width) take part.
struct RegionCounts {
  int counted = 0;        // samples that take part
  int at_or_below_1 = 0;  // c1
  int at_or_below_2 = 0;  // c2 (two sliders only)
  int observed = 0;       // in the region
};

// Counts the series and writes count_at_or_below_1 and count_at_or_below_2.
RegionCounts CountRegion(ProgramState& state);

// The probability of the region under the normal or the t reference and the expected number of
// the `total` samples in it (rounded half up); none for t with a sample size below 2.
struct RegionPrediction {
  float probability = 0.0f;
  int count = 0;
};
std::optional<RegionPrediction> PredictRegion(const ProgramState& state, TailReference reference,
                                              int sample_size, int total);

// The six read-out texts of the region rows: observed count and share, normal count and
// probability, t count and probability. Observed texts are empty without samples, t texts without
// a t prediction. Predictions are for the samples counted, or for sample_count (field 1013) before
// the first draw.
struct RegionReadouts {
  std::string observed_count;
  std::string observed_share;
  std::string normal_count;
  std::string normal_share;
  std::string t_count;
  std::string t_share;
};
RegionReadouts ComputeRegionReadouts(const ProgramState& state, const RegionCounts& counts,
                                     int sample_size, int sample_count);

// Red shading: for each bar the parts to paint, as shares of the bar's height from the baseline.
// A bar wholly inside the region is painted whole; a bar holding a slider is painted only as far
// as its samples inside the region reach (they lie in the bar in order of their means).
struct ShareBand {
  double low = 0.0;
  double high = 0.0;
  bool IsEmpty() const { return high <= low; }
};
struct BarShading {
  ShareBand first;
  ShareBand second;  // only Outside with both sliders in one bar paints two parts
};

struct ShadingPlan {
  SliderRegion region = SliderRegion::kBelow;
  int bin1 = 0;  // bins of the two slider values, possibly outside 1..N
  int bin2 = 0;
  // The share of bin1's samples at or below slider 1, and of bin2's at or below slider 2; none for
  // an empty bin or one outside 1..N.
  std::optional<double> share1;
  std::optional<double> share2;
};
ShadingPlan PlanShading(const ProgramState& state, const RegionCounts& counts);
BarShading ShadingOfBin(const ShadingPlan& plan, int bin);

// The pixel rows to fill for a band of a bar of `count` samples standing on `baseline`: from top
// to bottom (exclusive), empty when top >= bottom.
struct ShadeRows {
  int top = 0;
  int bottom = 0;
};
ShadeRows BandRows(const ShareBand& band, int count, float pixels_per_count, int baseline);

}  // namespace orvane
