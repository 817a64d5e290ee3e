// The one program-wide state record, composed of one part per concern so that code which reads
// only one part includes only that part's header and takes only that part. Every field starts at
// its start-up value; the windows complete their own geometry when they initialise. Arrays
// described as 1-based leave index 0 unused.
#pragma once

#include <string_view>

#include "logic/state/data_source_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/statistic_choice_state.h"
#include "logic/state/window_layout_state.h"

namespace orvane {

struct ProgramState : OptionsState,
                      PopulationState,
                      PopulationStatsState,
                      DisplayTransformState,
                      PopulationViewState,
                      SeriesStoreState,
                      SeriesTotalsState,
                      SeriesSeedState,
                      SeriesModeState,
                      DistributionViewState,
                      SamplesViewState,
                      IntervalsState,
                      StatisticChoiceState,
                      StatisticSummaryState,
                      DataSourceState,
                      WindowLayoutState {
  ProgramState() = default;
  ProgramState(const ProgramState&) = delete;

  OptionsState& options = *this;
  PopulationState& population = *this;
  PopulationStatsState& population_stats = *this;
  DisplayTransformState& display_transform = *this;
  PopulationViewState& population_view = *this;
  SeriesStoreState& series_store = *this;
  SeriesTotalsState& series_totals = *this;
  SeriesSeedState& series_seeds = *this;
  SeriesModeState& series_mode = *this;
  DistributionViewState& distribution_view = *this;
  SamplesViewState& samples_view = *this;
  IntervalsState& intervals = *this;
  StatisticChoiceState& statistic_choice = *this;
  StatisticSummaryState& statistic_summary = *this;
  DataSourceState& data_source = *this;
  WindowLayoutState& window_layout = *this;

  ProgramState& operator=(const ProgramState&) = delete;

  static constexpr std::string_view empty_text = "";
};

}  // namespace orvane
