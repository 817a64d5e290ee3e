/*
 * Prepares a population state and runs the sampling engine on it with recording windows, which
 * supply n and k as field text and note what the state held when a page was drawn.
 */
#include "support/recording_windows.h"

#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {

void RecordingWindows::DrawIntervalPage() {
  // Copied at the time of the call, because the state can change afterwards. Each call adds one
  // entry to both lists, so equal indexes describe the same page.
  page_drawn_with.push_back(state_.series_totals.samples_drawn);
  page_sorted_with.push_back(state_.intervals.sort_intervals);
  Log("DrawIntervalPage");
}

std::unique_ptr<ProgramState> MakePopulationState(MeasurementMode mode) {
  auto state = std::make_unique<ProgramState>();
  InitialisePopulationGeometry(*state, 300, 432);
  state->population.measurement_mode = mode;
  state->series_mode.add_more_mode = 0;
  state->series_mode.draw_speed = DrawSpeed::kF;
  state->series_seeds.seed_offset = 12345;
  return state;
}

void DrawSamplesOf(ProgramState& state, RecordingWindows& windows, int n, int k) {
  windows.fields[EngineField::kDistSampleSize] = std::to_string(n);
  windows.fields[EngineField::kDistSampleCount] = std::to_string(k);
  DrawSamples(state, windows);
}

}  // namespace orvane
