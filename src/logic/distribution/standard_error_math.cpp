#include "logic/distribution/standard_error_math.h"

#include <cmath>

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/distribution/slider_math.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"

namespace orvane {

namespace {

// The z at which a slider shows `value` in displayed units, or `z` itself when there is no
// standard error (or no display scale) to divide by.
float ZShowing(const ProgramState& state, float value, float z) {
  const double se = state.distribution_plot.standard_error;
  const double scale = state.display_transform.display_scale;
  if (!(se > 0) || scale == 0) return z;
  const double internal = (value - state.display_transform.display_mean) / scale +
                          state.display_transform.display_center;
  const double moved = (internal - state.population_stats.population_mean) / se;
  return std::isfinite(moved) ? static_cast<float>(moved) : z;
}

// Without a standard error before or after the change (no population yet, or one without spread)
// a displayed value means nothing: the sliders keep their z, so that the first population finds
// them where they were set, at its mean to begin with. Nor does it once the displayed units
// change (a SET, DEFAULT or CANCEL of the Settings): 5.00 in the old units is no place on an axis
// of 58.4 to 141.6, so the sliders stay where they stand on the distribution and show that place
// in the new units.
void KeepSlidersInLine(ProgramState& state, bool had_standard_error) {
  const bool has_standard_error = state.distribution_plot.standard_error > 0;
  const double scale = state.display_transform.display_scale;
  const double offset =
      state.display_transform.display_mean - state.display_transform.display_center * scale;
  const bool units_changed = scale != state.distribution_sliders.slider_values_scale ||
                             offset != state.distribution_sliders.slider_values_offset;
  state.distribution_sliders.slider_values_scale = scale;
  state.distribution_sliders.slider_values_offset = offset;
  if (state.options.show_z_values || state.options.show_t_values || !had_standard_error ||
      !has_standard_error || units_changed) {
    UpdateSliderValues(state);
    return;
  }
  state.distribution_sliders.slider1_z = ZShowing(state, state.distribution_sliders.slider1_value,
                                                  state.distribution_sliders.slider1_z);
  if (!state.options.one_slider)
    state.distribution_sliders.slider2_z = ZShowing(state, state.distribution_sliders.slider2_value,
                                                    state.distribution_sliders.slider2_z);
}

}  // namespace

std::string UpdateStandardErrorState(ProgramState& state, int n) {
  std::string text;
  const bool had_standard_error = state.distribution_plot.standard_error > 0;
  if (n > 0) {
    const double se = state.population_stats.population_sd / std::sqrt(static_cast<double>(n));
    const bool proportions = IsBinomial(state.population);
    state.distribution_plot.standard_error = static_cast<float>(proportions ? se * 10 : se);
    state.distribution_plot.standard_error_px = static_cast<int>(
        state.distribution_plot.tick_spacing_px * state.distribution_plot.standard_error);
    text = proportions
               ? Format("%.4f", se)
               : Format("%.3f", se * static_cast<double>(state.display_transform.display_scale));
  }
  KeepSlidersInLine(state, had_standard_error);
  return text;
}

}  // namespace orvane
