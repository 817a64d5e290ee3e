// The region the Distribution window's sliders mark, against the series and against theory: how
// many samples fall in it, what the normal and the t distribution predict for it, the six texts of
// the read-out rows, and how much of each bar the red shading covers so that the red area is the
// observed count.
#pragma once

#include <optional>
#include <string>

#include "logic/distribution/slider_math.h"
#include "logic/stats/statistical_functions.h"

namespace orvane {

struct ProgramState;

// The series against the sliders. Every sample with a statistic takes part (a sample whose SD is
// 0 has no t value), also one whose statistic lies beyond the bins the histogram shows.
struct RegionCounts {
  int counted = 0;        // samples that take part: the whole the region is a share of
  int at_or_below_1 = 0;  // c1
  int at_or_below_2 = 0;  // c2 (two sliders only)
  int observed = 0;       // in the region
  // Of the samples in the bin of slider 1 (of slider 2), those at or below that slider.
  int bin1_at_or_below = 0;
  int bin2_at_or_below = 0;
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
// With both sliders in one bar, Between paints the samples between them: the part above slider
// 1's share that is also below slider 2's.
BarShading ShadingOfBin(const ShadingPlan& plan, int bin);

// The pixel rows to fill for a band of a bar of `count` samples standing on `baseline`: from top
// to bottom (exclusive), empty when top >= bottom.
struct ShadeRows {
  int top = 0;
  int bottom = 0;
};
ShadeRows BandRows(const ShareBand& band, int count, float pixels_per_count, int baseline);

}  // namespace orvane
