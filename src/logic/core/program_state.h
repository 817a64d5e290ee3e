// The one program-wide state record, one part per concern (src/logic/state/). A file includes
// this header and the headers of the parts it reads, and reaches each part by its name:
// state.population.measurement_mode, state.series_totals.samples_drawn. Touching one part then
// recompiles only the files that read it. Every field starts at its start-up value; the windows
// complete their own geometry when they initialise. Arrays described as 1-based leave index 0
// unused.
#pragma once

#include <memory>
#include <string_view>

namespace orvane {

struct OptionsState;
struct PopulationState;
struct PopulationStatsState;
struct DisplayTransformState;
struct PopulationViewState;
struct SeriesStoreState;
struct SeriesTotalsState;
struct SeriesSeedState;
struct SeriesModeState;
struct DistributionViewState;
struct DistributionPlotState;
struct DistributionSlidersState;
struct SamplesViewState;
struct IntervalsState;
struct StatisticChoiceState;
struct StatisticSummaryState;
struct DataSourceState;
struct WindowLayoutState;

struct ProgramState {
  ProgramState();
  ~ProgramState();
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  static constexpr std::string_view empty_text = "";

 private:
  // Declared before the parts' names, so that it is built first and they can be bound to it.
  struct Parts;
  std::unique_ptr<Parts> parts_;

 public:
  OptionsState& options;
  PopulationState& population;
  PopulationStatsState& population_stats;
  DisplayTransformState& display_transform;
  PopulationViewState& population_view;
  SeriesStoreState& series_store;
  SeriesTotalsState& series_totals;
  SeriesSeedState& series_seeds;
  SeriesModeState& series_mode;
  DistributionViewState& distribution_view;
  DistributionPlotState& distribution_plot;
  DistributionSlidersState& distribution_sliders;
  SamplesViewState& samples_view;
  IntervalsState& intervals;
  StatisticChoiceState& statistic_choice;
  StatisticSummaryState& statistic_summary;
  DataSourceState& data_source;
  WindowLayoutState& window_layout;
};

}  // namespace orvane
