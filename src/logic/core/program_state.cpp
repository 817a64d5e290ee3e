/*
 * Builds the program-wide state as one heap block holding every part by value, and binds the
 * public references of ProgramState to the parts inside it. Only here must the full types of all
 * parts be known, so a change in one part's header leaves code that merely passes the state around
 * alone.
 */
#include "logic/core/program_state.h"

#include "logic/state/data_source_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "logic/state/window_layout_state.h"

namespace orvane {

// Parts are constructed in this order and destroyed in reverse.
struct ProgramState::Parts {
  OptionsState options;
  PopulationState population;
  PopulationStatsState population_stats;
  DisplayTransformState display_transform;
  PopulationViewState population_view;
  SeriesStoreState series_store;
  SeriesTotalsState series_totals;
  SeriesSeedState series_seeds;
  SeriesModeState series_mode;
  DistributionViewState distribution_view;
  DistributionPlotState distribution_plot;
  DistributionSlidersState distribution_sliders;
  SamplesViewState samples_view;
  IntervalsState intervals;
  StatisticChoiceState statistic_choice;
  // Has no header of its own in the list above; its definition arrives through one of the others.
  StatisticSummaryState statistic_summary;
  DataSourceState data_source;
  WindowLayoutState window_layout;
};

// make_unique value-initialises the block, so a plain field without an initialiser starts at zero.
// The references cannot be bound again, so parts_ must keep this same block for the whole life of
// the object.
ProgramState::ProgramState()
    : parts_(std::make_unique<Parts>()),
      options(parts_->options),
      population(parts_->population),
      population_stats(parts_->population_stats),
      display_transform(parts_->display_transform),
      population_view(parts_->population_view),
      series_store(parts_->series_store),
      series_totals(parts_->series_totals),
      series_seeds(parts_->series_seeds),
      series_mode(parts_->series_mode),
      distribution_view(parts_->distribution_view),
      distribution_plot(parts_->distribution_plot),
      distribution_sliders(parts_->distribution_sliders),
      samples_view(parts_->samples_view),
      intervals(parts_->intervals),
      statistic_choice(parts_->statistic_choice),
      statistic_summary(parts_->statistic_summary),
      data_source(parts_->data_source),
      window_layout(parts_->window_layout) {}

// Defaulted here because unique_ptr needs the complete Parts to delete it.
ProgramState::~ProgramState() = default;

}  // namespace orvane
