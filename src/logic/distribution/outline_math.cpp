#include "logic/distribution/outline_math.h"

#include <algorithm>
#include <cmath>

#include "logic/core/program_state.h"
#include "logic/stats/statistical_functions.h"

namespace orvane {

namespace {

constexpr double kPi = 3.1415926545;
// Below this sample size the possible proportions lie further apart than the bins.
constexpr int kProportionSpacingBelow = 45;
// Far above any plot; keeps a curve for an absurd number of samples within int.
constexpr double kTallestOutline = 1 << 20;

double UnitsPerValue(const ProgramState& state) {
  return IsBinomial(state) ? 350.0 : 35.0;
}

}  // namespace

NormalOutlineScale ComputeNormalOutlineScale(const ProgramState& state, const AxisView& view,
                                             int sample_size, int sample_count) {
  NormalOutlineScale scale;
  scale.sx = state.dist_x_scale;
  scale.mean_axis_x = state.mean_axis_x;
  scale.standard_error = state.standard_error;
  const double sx = state.dist_x_scale;
  if (!(sx > 0)) return scale;
  scale.units_per_value = static_cast<int>(view.zoom * state.tick_spacing_px / sx);
  const double se = scale.standard_error;
  const bool binomial = IsBinomial(state);
  if (!(se > 0) || scale.units_per_value <= 0 || (binomial && sample_size <= 0)) return scale;

  const double half_bin = BinWidthOf(view.width, false).width / 2;
  scale.half_bin_z = binomial && sample_size < kProportionSpacingBelow
                         ? (1.0 / (2.0 * sample_size)) / se * 10.0
                         : half_bin / se;
  scale.central_share =
      1.0 - TwoSidedTail(static_cast<float>(scale.half_bin_z), kNormalDegreesOfFreedom);
  scale.expected_samples = std::max(
      state.samples_drawn > 0 ? state.samples_target : state.samples_drawn + sample_count, 0);
  const double v = 1.0 / (std::sqrt(2.0 * kPi) * se * scale.units_per_value);
  scale.peak_factor =
      v > 0 ? std::floor(scale.expected_samples * scale.central_share * state.pixels_per_count / v)
            : 1.0;
  scale.drawable = std::isfinite(scale.peak_factor);
  return scale;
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
      state.dist_x_scale * (UnitsPerValue(state) * state.population_mean + 3.0) + state.axis_left);
}

int NormalOutlineShift(const ProgramState& state, const AxisView& view) {
  return static_cast<int>(
      (7.0 * (view.scroll - 1) - (view.zoom - 1) * state.population_mean * UnitsPerValue(state)) *
      state.dist_x_scale);
}

int PopulationOutlineShift(const ProgramState& state, const AxisView& view) {
  return static_cast<int>(7.0 * (view.scroll - 1) * state.dist_x_scale);
}

}  // namespace orvane
