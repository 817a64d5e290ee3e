/*
 * Copies the lasting settings of the program state into a fresh Session, group by group, and
 * leaves the state untouched. PointsOfMode sizes the population's heights by the mode. Whatever
 * refers to a sample of the series is copied only while samples_drawn is above 0 and otherwise
 * gets a neutral value, because CheckTogether refuses a position or selection beyond the series
 * when the written text is read again.
 */
#include "logic/session/session_state.h"

#include "logic/core/program_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"

namespace orvane {

Session SessionFromState(const ProgramState& state) {
  Session s;
  s.mode = state.population.measurement_mode;
  const int points = PointsOfMode(s.mode);
  // FIXME: a population made from data is kept as its heights only: it opens again as the
  // student's own population (no source named, and Discrete and Binomial draws from the heights'
  // shares instead of the data's exact ones). The data's source and shares belong in the file.
  s.heights.assign(state.population.population_height,
                   state.population.population_height + points + 1);
  // Index 0 is no point; ReadPopulation leaves 0 there too.
  s.heights[0] = 0;

  s.display_scale = state.display_transform.display_scale;
  s.display_center = state.display_transform.display_center;
  s.display_mean = state.display_transform.display_mean;
  s.display_shift = state.display_transform.display_shift;

  s.add_more_mode = state.series_mode.add_more_mode;
  s.draw_speed = state.series_mode.draw_speed;

  s.histogram_width = state.distribution_view.histogram_width;
  s.show_normal_outline = state.distribution_plot.show_normal_outline;
  s.show_population_outline = state.distribution_plot.show_population_outline;
  // If both flags are set, z wins over t; observed values are what remains when neither is.
  s.shown_values = state.options.show_z_values   ? ShownValues::kZ
                   : state.options.show_t_values ? ShownValues::kT
                                                 : ShownValues::kObserved;
  s.proportion_above = state.options.proportion_above;
  // one_slider is asked first, so sliders_tandem matters only when there are two sliders.
  s.slider_mode = state.options.one_slider       ? SessionSliderMode::kOne
                  : state.options.sliders_tandem ? SessionSliderMode::kTwoTandem
                                                 : SessionSliderMode::kTwoSeparate;
  s.sample_statistic = state.statistic_choice.sample_statistic;
  s.interval_method = state.statistic_choice.interval_method;
  s.slider1_z = state.distribution_sliders.slider1_z;
  s.slider2_z = state.distribution_sliders.slider2_z;

  s.samples_single_view = state.samples_view.samples_single_view;
  // A position left at 3 after the series was cleared would be more than the 0 samples in the
  // file, and the reader would refuse it.
  s.samples_scroll_pos =
      state.series_totals.samples_drawn > 0 ? state.samples_view.samples_scroll_pos : 0;
  s.limit_low = state.samples_view.limit_low;
  s.limit_high = state.samples_view.limit_high;

  s.sigma_known = state.intervals.sigma_known;
  s.one_sided = state.intervals.one_sided;
  s.low_end = state.intervals.low_end;
  s.use_z = state.intervals.use_z;
  s.sort_intervals = state.intervals.sort_intervals;
  s.possible_mu = state.options.possible_mu;
  s.hypothesised_mean = state.population.hypothesised_mean;
  // Never below 1, with or without a series: a stored 0 becomes 1, while 21 stays 21 if samples
  // are drawn.
  s.intervals_page_first =
      state.series_totals.samples_drawn > 0 && state.intervals.intervals_first_shown > 1
          ? state.intervals.intervals_first_shown
          : 1;
  s.intervals_scroll_pos =
      state.series_totals.samples_drawn > 0 ? state.intervals.intervals_scroll_pos : 1;

  s.chosen_seed = state.series_seeds.chosen_seed;
  s.seed_offset = state.series_seeds.seed_offset;
  s.active_window = state.options.active_window_tag;

  // Sample size, draws and selection go together, so without samples all three stay as a new
  // Session has them. Rank 0 says that no sample is selected, whatever selected_rank still holds.
  if (state.series_totals.samples_drawn > 0) {
    s.series_sample_size = state.series_totals.series_sample_size;
    s.draws = state.series_seeds.series_draws;
    s.selected_rank =
        state.distribution_view.sample_selected ? state.distribution_view.selected_rank : 0;
  }
  return s;
}

}  // namespace orvane
