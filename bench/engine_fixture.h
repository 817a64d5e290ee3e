// The engine alone, for benchmarks: a ProgramWindows whose every window call does nothing, whose
// fields ask for 10,000 samples of 1,000 and whose calendar time is fixed, and the Continuous
// Normal population at speed "F".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/population/population_model.h"
#include "logic/population/preset_shapes.h"
#include "logic/state/series_mode_state.h"
#include "resources/design_sizes.h"

namespace orvane {

// Stands in for the program's windows so that DrawSamples can be timed without the cost of
// drawing. A benchmark builds a state with NormalPopulation, which it then owns, and hands it to
// DrawSamples together with one of these objects. The object holds no data of its own, so one
// instance can serve draw after draw.
class NoWindows : public ProgramWindows {
 public:
  // The two numbers must agree with kSampleSize and kSamples in engine_bench.cpp, which set the
  // hand loop's work and the rate reported: 1000 x 10000 counts as 10,000,000 values a draw. A
  // change made only here would falsify both the rate and the ratio.
  std::string FieldText(EngineField field) override {
    if (field == EngineField::kDistSampleSize) return "1000";
    if (field == EngineField::kDistSampleCount) return "10000";
    // Any other field reads as empty.
    return "";
  }
  void SetFieldText(EngineField, std::string_view) override {}
  void UpdateData(SamplingWindow, DataDirection) override {}
  void SetScrollRange(EngineScrollBar, int, int) override {}
  void SetScrollPos(EngineScrollBar, int) override {}
  void RepaintPopulation() override {}
  void SetSettingsFields(std::string_view, std::string_view) override {}
  void PlotHistogram() override {}
  void UpdatePlotFrame() override {}
  void UpdateLatestBar() override {}
  void PlaceSlider(int) override {}
  void Redraw() override {}
  void Refresh() override {}
  void Rebin() override {}
  void RepaintDistribution() override {}
  void SyncDistributionSpeedButtons() override {}
  void RefreshFaces() override {}
  void RelocateHighlight() override {}
  void DrawSampleLarge(int) override {}
  void RedrawSamples() override {}
  void RepaintSamples() override {}
  void SyncSamplesSpeedButtons() override {}
  void ShowSelectedSample() override {}
  void ComputeCriticalValue() override {}
  void DrawIntervalPage() override {}
  void ClearIntervalPlot() override {}
  void DrawIntervalRow(int, int) override {}
  void UpdateIntervalPlot() override {}
  void CountCoverage() override {}
  void RedrawIntervals() override {}
  void RepaintIntervals() override {}
  void SyncIntervalsSpeedButtons() override {}
  void SetStatusText(std::string_view) override {}
  void ShowMessage(std::string_view) override {}
  void BeginDraw() override {}
  void EndDraw() override {}
  // A draw is never asked to stop early, so each timed one covers the whole series.
  bool StopRequested() override { return false; }
  // Returns at once, so a requested pause adds nothing to the measured time.
  void Pause(int) override {}
  std::int64_t CalendarTime() override { return 1'700'000'000; }
};

// Each call returns a separate state, which lets the engine and the hand loop take turns without
// sharing a store.
inline std::unique_ptr<ProgramState> NormalPopulation() {
  auto state = std::make_unique<ProgramState>();
  InitialisePopulationGeometry(*state, res::kPopulationDesign.width, res::kPopulationDesign.height);
  ApplyPresetShape(*state, PresetShape::kNormal);
  // Runs once the shape is in place, so that the statistics describe it; HandLoop's constructor
  // reads population_stats to build its tables.
  ComputeContinuousStatistics(*state);
  // No front end runs in these benchmarks, so the mode and speed are set directly.
  state->series_mode.add_more_mode = 0;
  state->series_mode.draw_speed = DrawSpeed::kF;
  return state;
}

}  // namespace orvane
