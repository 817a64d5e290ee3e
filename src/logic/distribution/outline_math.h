// The reference outlines over the Distribution window's histogram. The normal outline: the curve
// whose peak stands as high as the bar at the population mean is expected to (the number of
// samples times the normal share of the central bin), its points on the scrolled axis, and the
// red area under it for the slider region before any sample is drawn. The population outline: the
// population's own shape, each point as high as the samples expected at it. Both are scaled to the
// series, or to the number about to be drawn before the first draw. Points are client pixels; the
// window strokes and fills them.
#pragma once

#include <vector>

#include "logic/base/rect.h"
#include "logic/distribution/histogram_math.h"

namespace orvane {

struct ProgramState;

// The number of samples the outlines are scaled to: samples_target once a series exists, else
// the number about to be drawn (sample_count, field 1013), never below 0.
int OutlineSampleCount(const ProgramState& state, int sample_count);

struct NormalOutlineScale {
  bool drawable = false;       // false: no standard error or no sample size, so no curve
  int units_per_value = 0;     // U: design units per internal unit at this zoom
  double half_bin_z = 0.0;     // e: half the central bin, in standard errors
  double central_share = 0.0;  // P: normal probability within ±e
  int expected_samples = 0;    // T
  double peak_factor = 0.0;    // w
  double standard_error = 0.0;
  int mean_axis_x = 0;
  float sx = 1.0f;
};

// sample_size and sample_count are the values of the window's fields 1012 and 1013. A sample size
// of 0 or less gives no curve: there is no n to scale it to.
NormalOutlineScale ComputeNormalOutlineScale(const ProgramState& state, const AxisView& view,
                                             int sample_size, int sample_count);

// The normal curve of another statistic than the mean, from the series' observed mean and SD of
// it (internal units), scaled to the series.
NormalOutlineScale ComputeObservedNormalScale(const ProgramState& state, const AxisView& view,
                                              int sample_size, double mean, double sd);

// H(x): the curve's height in pixels above the baseline at unscrolled pixel x; 0 when not
// drawable. Its peak is T × P × pixels_per_count and its spread U × standard_error × sx pixels,
// so at any display scale it stands over the bars it predicts.
int NormalOutlineHeight(const NormalOutlineScale& scale, int x);

// The x pixel of the population mean on the unscrolled axis.
int MeanAxisX(const ProgramState& state);

// A point at unscrolled x is drawn at x minus this shift.
int NormalOutlineShift(const ProgramState& state, const AxisView& view);

// The plain scroll shift of the population outline.
int PopulationOutlineShift(const ProgramState& state, const AxisView& view);

// The normal outline as a polyline on screen, from one pixel right of the axis every trunc(5sx)
// pixels to a little beyond the axis's end. Empty when not drawable.
std::vector<Point> NormalOutlinePoints(const ProgramState& state, const AxisView& view,
                                       const NormalOutlineScale& scale);

// The red area under the normal outline for the slider region, as closed outlines on screen and
// the rule that makes the region of them, to be limited to `clip` (the plot inside the axes). A
// runs under the curve from slider 1 (or -5 standard errors) to slider 2 (or +5); B under the
// whole curve from -5 to +5 standard errors, starting no further left than the axis.
enum class NormalAreaRule {
  kNone,     // nothing is red (Above with slider 1 at 5 or more, or no curve)
  kA,        // Above, Between
  kBMinusA,  // Below, Outside: the tails outside A
  kB,        // Below with slider 1 at 5 or more
};
struct NormalArea {
  NormalAreaRule rule = NormalAreaRule::kNone;
  std::vector<Point> a;
  std::vector<Point> b;
  Rect clip;
};
// The outlines are cut off above the plot, so that a curve far taller than the plot stays a small
// outline.
NormalArea NormalRegionArea(const ProgramState& state, const AxisView& view,
                            const NormalOutlineScale& scale);

// The population outline on screen as polylines: one for a Continuous population, one bar outline
// for each value of a Discrete or Binomial population whose bar is in view. Each point stands as
// high as `samples` samples from the population would make it there.
std::vector<std::vector<Point>> PopulationOutlines(const ProgramState& state, const AxisView& view,
                                                   int samples);

}  // namespace orvane
