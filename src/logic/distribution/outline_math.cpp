#include "logic/distribution/outline_math.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "logic/core/bin_rule.h"
#include "logic/core/program_state.h"
#include "logic/distribution/slider_math.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/stats/statistical_functions.h"

namespace orvane {

namespace {

constexpr double kPi = 3.1415926545;
// Below this sample size the possible proportions lie further apart than the bins.
constexpr int kProportionSpacingBelow = 45;
// Far above any plot; keeps a curve for an absurd number of samples within int.
constexpr double kTallestOutline = 1 << 20;

double UnitsPerValue(const ProgramState& state) {
  return IsBinomial(state.population) ? 350.0 : 35.0;
}

// Heights in pixels of `samples` samples of probability q at ppc pixels each, kept within int.
int ExpectedHeight(double q, int samples, float ppc) {
  const double height = q * samples * ppc;
  return height > 0 ? static_cast<int>(std::min(height, kTallestOutline)) : 0;
}

// The curve under the outline from x_from (unscrolled) in steps of `step` as long as x does not
// pass x_to, then (with fine_tail) on in steps of one pixel, closed along the baseline.
std::vector<Point> AreaUnderCurve(const NormalOutlineScale& scale, int y0, int shift, int x_from,
                                  double x_to, int step, bool fine_tail) {
  std::vector<Point> outline{{x_from - shift, y0}};
  int last = x_from;
  for (int x = x_from; x <= x_to; x += step) {
    outline.push_back({x - shift, y0 - NormalOutlineHeight(scale, x)});
    last = x;
  }
  if (fine_tail) {
    for (int x = last + 1; x <= x_to; ++x) {
      outline.push_back({x - shift, y0 - NormalOutlineHeight(scale, x)});
      last = x;
    }
  }
  outline.push_back({last - shift, y0});
  return outline;
}

// The closed outline cut along the row y_min: the parts above it are replaced by the cut, so
// that the rows from y_min down are unchanged.
std::vector<Point> CutAbove(const std::vector<Point>& outline, int y_min) {
  std::vector<Point> cut;
  const auto crossing = [y_min](Point a, Point b) {
    const double t = static_cast<double>(y_min - a.y) / (b.y - a.y);
    return Point{static_cast<int>(std::lround(a.x + t * (b.x - a.x))), y_min};
  };
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Point a = outline[i];
    const Point b = outline[(i + 1) % outline.size()];
    const bool a_in = a.y >= y_min;
    const bool b_in = b.y >= y_min;
    if (a_in) cut.push_back(a);
    if (a_in != b_in) cut.push_back(crossing(a, b));
  }
  return cut;
}

}  // namespace

int OutlineSampleCount(const ProgramState& state, int sample_count) {
  const long long samples =
      state.series_totals.samples_drawn > 0
          ? state.series_totals.samples_target
          : static_cast<long long>(state.series_totals.samples_drawn) + sample_count;
  return static_cast<int>(std::clamp(samples, 0LL, static_cast<long long>(INT_MAX)));
}

namespace {

// The curve of the given spread (internal units) about the given unscrolled pixel.
NormalOutlineScale NormalScaleAbout(const ProgramState& state, const AxisView& view,
                                    int sample_size, int sample_count, double spread,
                                    int centre_x) {
  NormalOutlineScale scale;
  scale.sx = state.distribution_plot.dist_x_scale;
  scale.mean_axis_x = centre_x;
  scale.standard_error = spread;
  const double sx = state.distribution_plot.dist_x_scale;
  if (!(sx > 0)) return scale;
  scale.units_per_value =
      static_cast<int>(view.zoom * state.distribution_plot.tick_spacing_px / sx);
  const double se = scale.standard_error;
  const bool binomial = IsBinomial(state.population);
  if (!(se > 0) || scale.units_per_value <= 0 || sample_size <= 0) return scale;

  const double half_bin = BinWidthOf(view.width, false).width / 2;
  scale.half_bin_z = binomial && sample_size < kProportionSpacingBelow
                         ? (1.0 / (2.0 * sample_size)) / se * 10.0
                         : half_bin / se;
  scale.central_share =
      1.0 - TwoSidedTail(static_cast<float>(scale.half_bin_z), kNormalDegreesOfFreedom);
  scale.expected_samples = OutlineSampleCount(state, sample_count);
  const double v = 1.0 / (std::sqrt(2.0 * kPi) * se * scale.units_per_value);
  scale.peak_factor = v > 0 ? std::floor(scale.expected_samples * scale.central_share *
                                         state.distribution_view.pixels_per_count / v)
                            : 1.0;
  scale.drawable = std::isfinite(scale.peak_factor);
  return scale;
}

}  // namespace

NormalOutlineScale ComputeNormalOutlineScale(const ProgramState& state, const AxisView& view,
                                             int sample_size, int sample_count) {
  return NormalScaleAbout(state, view, sample_size, sample_count,
                          state.distribution_plot.standard_error,
                          state.distribution_plot.mean_axis_x);
}

NormalOutlineScale ComputeObservedNormalScale(const ProgramState& state, const AxisView& view,
                                              int sample_size, double mean, double sd) {
  const int centre_x =
      AxisMarkerX(state, view, static_cast<float>(mean)) + NormalOutlineShift(state, view);
  return NormalScaleAbout(state, view, sample_size, 0, sd, centre_x);
}

// U × standard_error is the spread in design units and pixels_per_count (inside the peak factor)
// is already in pixels, so the spread is scaled by sx and the height by nothing more; at a scale
// of 1 this is the plain density formula.
int NormalOutlineHeight(const NormalOutlineScale& scale, int x) {
  if (!scale.drawable) return 0;
  const double spread = scale.units_per_value * scale.standard_error;
  const double spread_px = spread * scale.sx;
  const double dx = static_cast<double>(x) - scale.mean_axis_x;
  const double height = scale.peak_factor * std::exp(-dx * dx / (2 * spread_px * spread_px)) /
                        (std::sqrt(2.0 * kPi) * spread);
  if (!(height > 0)) return 0;
  return static_cast<int>(std::min(height, kTallestOutline));
}

int MeanAxisX(const ProgramState& state) {
  return static_cast<int>(
      state.distribution_plot.dist_x_scale *
          (UnitsPerValue(state) * state.population_stats.population_mean + 3.0) +
      state.distribution_plot.axis_left);
}

int NormalOutlineShift(const ProgramState& state, const AxisView& view) {
  return static_cast<int>(
      (7.0 * (view.scroll - 1) -
       (view.zoom - 1) * state.population_stats.population_mean * UnitsPerValue(state)) *
      state.distribution_plot.dist_x_scale);
}

int PopulationOutlineShift(const ProgramState& state, const AxisView& view) {
  return static_cast<int>(7.0 * (view.scroll - 1) * state.distribution_plot.dist_x_scale);
}

std::vector<Point> NormalOutlinePoints(const ProgramState& state, const AxisView& view,
                                       const NormalOutlineScale& scale) {
  std::vector<Point> points;
  if (!scale.drawable) return points;
  const DesignScale d = DistributionScale(state);
  const int s = NormalOutlineShift(state, view);
  const int y0 = state.distribution_plot.axis_baseline;
  const int step = std::max(d.X(5), 1);
  int x = state.distribution_plot.axis_left + s + 1;
  points.push_back({x - s, y0 - NormalOutlineHeight(scale, x)});
  while (x - s < state.distribution_plot.axis_right - 3.0 * d.sx) {
    x += step;
    points.push_back({x - s, y0 - NormalOutlineHeight(scale, x)});
  }
  return points;
}

// The slider region's ends are placed on the curve exactly where the sliders stand: z standard
// errors are z × standard_error × U design units from the mean.
NormalArea NormalRegionArea(const ProgramState& state, const AxisView& view,
                            const NormalOutlineScale& scale) {
  NormalArea area;
  area.clip = {state.distribution_plot.axis_left, state.distribution_plot.axis_top,
               state.distribution_plot.axis_right, state.distribution_plot.axis_baseline};
  if (!scale.drawable) return area;
  constexpr float kTail = 5.0f;
  const SliderRegion region = RegionOf(state);
  const bool two = region == SliderRegion::kBetween || region == SliderRegion::kOutside;
  const float z_left = std::max(state.distribution_sliders.slider1_z, -kTail);
  const float z_right = two ? std::min(state.distribution_sliders.slider2_z, kTail) : kTail;
  const double px_per_z = scale.standard_error * scale.sx * scale.units_per_value;
  const int mean = scale.mean_axis_x;
  const int s = NormalOutlineShift(state, view);
  const int y0 = state.distribution_plot.axis_baseline;
  const int step = std::max(DistributionScale(state).X(5), 1);
  // A few rows above the plot: cut there, the fill inside the clip is the same.
  const int y_min = state.distribution_plot.axis_top - 2;

  const int x_left = mean + static_cast<int>(z_left * px_per_z);
  const double x_right = mean + z_right * px_per_z;
  area.a = CutAbove(AreaUnderCurve(scale, y0, s, x_left, x_right, step, true), y_min);
  const int x_b = std::max(mean - static_cast<int>(kTail * px_per_z),
                           state.distribution_plot.axis_left + s + 1);
  area.b = CutAbove(AreaUnderCurve(scale, y0, s, x_b, mean + kTail * px_per_z, step, false), y_min);
  switch (region) {
    case SliderRegion::kAbove:
      area.rule = state.distribution_sliders.slider1_z >= kTail ? NormalAreaRule::kNone
                                                                : NormalAreaRule::kA;
      break;
    case SliderRegion::kBetween:
      area.rule = NormalAreaRule::kA;
      break;
    case SliderRegion::kBelow:
      area.rule = state.distribution_sliders.slider1_z >= kTail ? NormalAreaRule::kB
                                                                : NormalAreaRule::kBMinusA;
      break;
    case SliderRegion::kOutside:
      area.rule = NormalAreaRule::kBMinusA;
      break;
  }
  return area;
}

std::vector<std::vector<Point>> PopulationOutlines(const ProgramState& state, const AxisView& view,
                                                   int samples) {
  const DesignScale d = DistributionScale(state);
  const float ppc = state.distribution_view.pixels_per_count;
  const float* cum = state.population_stats.population_cum;
  const auto q = [cum](int j) { return j == 1 ? cum[1] : cum[j] - cum[j - 1]; };
  const int y0 = state.distribution_plot.axis_baseline;
  const int left = state.distribution_plot.axis_left;
  const int shift = PopulationOutlineShift(state, view);
  const bool wide = view.width == HistogramWidth::k21;
  std::vector<std::vector<Point>> outlines;

  if (IsContinuous(state.population)) {
    std::vector<Point> line;
    if (wide) {
      // Each vertex carries the mass of two points.
      line.push_back({left, y0 - ExpectedHeight(q(1), samples, ppc)});
      for (int i = 0; i <= 24; ++i) {
        line.push_back({left + d.X(21 + 14 * i),
                        y0 - ExpectedHeight(cum[2 * i + 3] - cum[2 * i + 1], samples, ppc)});
      }
    } else {
      for (int j = 1; j <= kContinuousPoints; ++j) {
        const int x = left + d.X(7.0 * view.zoom * (j - 1)) - shift;
        if (x < left) continue;
        if (x > state.distribution_plot.axis_right) break;
        line.push_back({x, y0 - ExpectedHeight(q(j), samples, ppc)});
      }
    }
    outlines.push_back(std::move(line));
    return outlines;
  }

  // Discrete and Binomial: a bar outline standing from 3 design units under the baseline, g design
  // units wide, for each value whose bar is in view.
  const BinWidth w = BinWidthOf(view.width, IsBinomial(state.population));
  const double g = wide ? 14 : 6;
  const int foot = y0 + d.Y(3);
  const auto bar = [&](int value_index, double units_from_axis) {
    const int bin = BinOf(value_index, w);
    if (bin < view.first_bin || bin > view.last_bin) return;
    const int x = left + d.X(units_from_axis) - shift;
    const int x_end = left + d.X(units_from_axis + g) - shift;
    if (x < left) return;
    const int top = y0 - ExpectedHeight(q(value_index + 1), samples, ppc);
    outlines.push_back({{x, foot}, {x, top}, {x_end, top}, {x_end, foot}});
  };
  if (IsBinomial(state.population)) {
    for (int value = 0; value <= 1; ++value) bar(value, 350.0 * view.zoom * value);
  } else {
    for (int value = 0; value <= 10; ++value) bar(value, 35.0 * view.zoom * value);
  }
  return outlines;
}

}  // namespace orvane
