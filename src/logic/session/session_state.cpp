#include "logic/session/session_state.h"

#include <algorithm>

#include "logic/core/program_state.h"
#include "logic/data/data_population.h"

namespace orvane {

Session SessionFromState(const ProgramState& state) {
  Session s;
  s.mode = state.measurement_mode;
  const int points = PointsOfMode(s.mode);
  s.heights.assign(state.population_height, state.population_height + points + 1);
  s.heights[0] = 0;
  // Data no longer in force (the student dragged a bar, chose a shape) shows nowhere again.
  if (DataPopulationInForce(state)) s.data = static_cast<const DataSourceState&>(state);

  s.display_scale = state.display_scale;
  s.display_center = state.display_center;
  s.display_mean = state.display_mean;
  s.display_shift = state.display_shift;

  s.add_more_mode = state.add_more_mode;
  s.draw_speed = state.draw_speed;

  s.histogram_width = state.histogram_width;
  s.show_normal_outline = state.show_normal_outline;
  s.show_population_outline = state.show_population_outline;
  s.shown_values = state.show_z_values   ? ShownValues::kZ
                   : state.show_t_values ? ShownValues::kT
                                         : ShownValues::kObserved;
  s.proportion_above = state.proportion_above;
  s.slider_mode = state.one_slider       ? SessionSliderMode::kOne
                  : state.sliders_tandem ? SessionSliderMode::kTwoTandem
                                         : SessionSliderMode::kTwoSeparate;
  s.sample_statistic = state.sample_statistic;
  s.interval_method = state.interval_method;
  s.slider1_z = state.slider1_z;
  s.slider2_z = state.slider2_z;

  s.samples_single_view = state.samples_single_view;
  s.samples_scroll_pos = state.samples_drawn > 0 ? state.samples_scroll_pos : 0;
  s.limit_low = state.limit_low;
  s.limit_high = state.limit_high;

  s.sigma_known = state.sigma_known;
  s.one_sided = state.one_sided;
  s.low_end = state.low_end;
  s.use_z = state.use_z;
  s.sort_intervals = state.sort_intervals;
  s.possible_mu = state.possible_mu;
  s.hypothesised_mean = state.hypothesised_mean;
  s.intervals_page_first =
      state.samples_drawn > 0 && state.intervals_first_shown > 1 ? state.intervals_first_shown : 1;
  s.intervals_scroll_pos = state.samples_drawn > 0 ? state.intervals_scroll_pos : 1;

  s.chosen_seed = state.chosen_seed;
  s.seed_offset = state.seed_offset;
  s.active_window = state.active_window_tag;

  if (state.samples_drawn > 0) {
    s.series_sample_size = state.series_sample_size;
    s.draws = state.series_draws;
    s.selected_rank = state.sample_selected ? state.selected_rank : 0;
  }
  return s;
}

void PutDataSourceBack(ProgramState& state, const std::optional<DataSourceState>& data) {
  DataSourceState& source = state;
  source = data.value_or(DataSourceState{});
  if (!data) return;
  source.data_loaded = true;
  source.data_mode = state.measurement_mode;
  std::copy(std::begin(state.population_height), std::end(state.population_height),
            source.data_heights);
  UseExactDataShares(state);
}

}  // namespace orvane
