// A ProgramWindows that records every call in order, keeps the field texts in a map and answers
// a fixed calendar time, so engine tests are reproducible and can check what the windows were
// asked to do and when.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/population/measurement_mode.h"
#include "logic/population/population_model.h"
#include "logic/state/series_mode_state.h"

namespace orvane {

inline int ControlId(EngineField field) {
  switch (field) {
    case EngineField::kDistSampleSize:
      return 1012;
    case EngineField::kDistSampleCount:
      return 1013;
    case EngineField::kDistTotalDrawn:
      return 1021;
    case EngineField::kDistMeanOfMeans:
      return 1022;
    case EngineField::kDistMeanOfSds:
      return 1023;
    case EngineField::kDistSdOfMeans:
      return 1024;
    case EngineField::kDistSdOfSds:
      return 1025;
    case EngineField::kSamplesSampleSize:
      return 1045;
    case EngineField::kSamplesSampleCount:
      return 1046;
    case EngineField::kIntervalsSampleSize:
      return 1087;
    case EngineField::kIntervalsSampleCount:
      return 1088;
    case EngineField::kIntervalsTotalDrawn:
      return 1103;
    case EngineField::kIntervalsInCount:
      return 1104;
    case EngineField::kIntervalsOutCount:
      return 1106;
    case EngineField::kIntervalsInPercent:
      return 1105;
    case EngineField::kIntervalsOutPercent:
      return 1107;
  }
  return 0;
}

inline std::string DirectionName(DataDirection direction) {
  switch (direction) {
    case DataDirection::kToControls:
      return "ToControls ";
    case DataDirection::kFromControls:
      return "FromControls ";
    case DataDirection::kMirrorToControls:
      return "MirrorToControls ";
  }
  return "";
}

inline const char* WindowName(SamplingWindow window) {
  switch (window) {
    case SamplingWindow::kDistribution:
      return "Distribution";
    case SamplingWindow::kSamples:
      return "Samples";
    case SamplingWindow::kIntervals:
      return "Intervals";
  }
  return "";
}

class RecordingWindows : public ProgramWindows {
 public:
  explicit RecordingWindows(ProgramState& state) : state_(state) {}

  std::string FieldText(EngineField field) override { return fields[field]; }
  // Numbers with a decimal point are logged as "x.x": their digits depend on the draw.
  void SetFieldText(EngineField field, std::string_view text) override {
    fields[field] = std::string(text);
    const bool decimal = text.find('.') != std::string_view::npos;
    Log("Set " + std::to_string(ControlId(field)) + "=" + (decimal ? "x.x" : std::string(text)));
  }
  void UpdateData(SamplingWindow window, DataDirection direction) override {
    Log(DirectionName(direction) + WindowName(window));
  }
  void SetScrollRange(EngineScrollBar bar, int min, int max) override {
    Log(std::string("Range ") + BarName(bar) + " " + std::to_string(min) + ".." +
        std::to_string(max));
  }
  void SetScrollPos(EngineScrollBar bar, int pos) override {
    Log(std::string("Pos ") + BarName(bar) + " " + std::to_string(pos));
  }
  void RepaintPopulation() override { Log("RepaintPopulation"); }
  void SetSettingsFields(std::string_view mean, std::string_view sd) override {
    Log("SettingsFields " + std::string(mean) + " / " + std::string(sd));
  }
  void PlotHistogram() override { LogShaded("PlotHistogram"); }
  void UpdatePlotFrame() override { Log("UpdatePlotFrame"); }
  void UpdateLatestBar() override { LogShaded("UpdateLatestBar"); }
  void PlaceSlider(int slider) override { LogShaded("PlaceSlider " + std::to_string(slider)); }
  void Redraw() override { Log("Redraw"); }
  void Refresh() override { LogShaded("Refresh"); }
  void Rebin() override { Log("Rebin"); }
  void RepaintDistribution() override { Log("RepaintDistribution"); }
  void SyncDistributionSpeedButtons() override { Log("SyncDistributionSpeedButtons"); }
  void RefreshFaces() override { Log("RefreshFaces"); }
  void RelocateHighlight() override { Log("RelocateHighlight"); }
  void DrawSampleLarge(int record) override { Log("DrawSampleLarge " + std::to_string(record)); }
  void RedrawSamples() override { Log("RedrawSamples"); }
  void RepaintSamples() override { Log("RepaintSamples"); }
  void SyncSamplesSpeedButtons() override { Log("SyncSamplesSpeedButtons"); }
  void ShowSelectedSample() override { Log("ShowSelectedSample"); }
  void ComputeCriticalValue() override { Log("ComputeCriticalValue"); }
  void DrawIntervalPage() override;
  void ClearIntervalPlot() override { Log("ClearIntervalPlot"); }
  void DrawIntervalRow(int sample_size, int record) override {
    Log("DrawIntervalRow " + std::to_string(sample_size) + " " + std::to_string(record));
  }
  void UpdateIntervalPlot() override { Log("UpdateIntervalPlot"); }
  void CountCoverage() override { Log("CountCoverage"); }
  void RedrawIntervals() override { Log("RedrawIntervals"); }
  void RepaintIntervals() override { Log("RepaintIntervals"); }
  void SyncIntervalsSpeedButtons() override { Log("SyncIntervalsSpeedButtons"); }
  void SetStatusText(std::string_view text) override {
    status_text = text;
    Log("Status " + status_text);
  }
  void BeginDraw() override {
    Log("BeginDraw");
    drawing = true;
  }
  void EndDraw() override {
    Log("EndDraw");
    drawing = false;
  }
  // Not logged: it is asked after every animated sample. True once it has answered false
  // `stop_after` times; never while stop_after is negative.
  bool StopRequested() override { return stop_after >= 0 && stop_after-- == 0; }
  void ShowMessage(std::string_view text) override {
    // The draw holds the user's input back: a box shown now could never be closed.
    EXPECT_FALSE(drawing) << "a message box while a draw holds the input: " << text;
    messages.emplace_back(text);
    Log("Message");
  }
  void Pause(int m) override { Log("Pause " + std::to_string(m)); }
  std::int64_t CalendarTime() override {
    Log("Clock");
    return clock;
  }

  // The calls that draw, pause or ask a window to compute: the log without field texts, data
  // exchange, scroll bars, the status bar and the clock.
  std::vector<std::string> WindowCalls() const {
    std::vector<std::string> kept;
    for (const std::string& call : calls) {
      static const char* kSkipped[] = {"Set ", "ToControls", "FromControls", "Range",
                                       "Pos",  "Status",     "Clock"};
      bool skip = false;
      for (const char* prefix : kSkipped) skip = skip || call.rfind(prefix, 0) == 0;
      if (!skip) kept.push_back(call);
    }
    return kept;
  }

  std::vector<std::string> calls;
  std::map<EngineField, std::string> fields;
  std::vector<std::string> messages;
  bool drawing = false;  // between BeginDraw and EndDraw
  // samples_drawn as each DrawIntervalPage saw it.
  std::vector<int> page_drawn_with;
  // sort_intervals as each DrawIntervalPage saw it.
  std::vector<int> page_sorted_with;
  // shading_enabled as the Distribution window's drawing calls last saw it.
  std::map<std::string, int> shading_seen;
  std::int64_t clock = 1'000'000;
  std::string status_text;
  // StopRequested answers false this many times, then true; -1: never.
  int stop_after = -1;

 private:
  static const char* BarName(EngineScrollBar bar) {
    return bar == EngineScrollBar::kSamples ? "Samples" : "Intervals";
  }
  void Log(std::string call) { calls.push_back(std::move(call)); }
  void LogShaded(std::string call) {
    shading_seen[call] = state_.series_mode.shading_enabled;
    Log(std::move(call));
  }

  ProgramState& state_;
};

// A state at the Population window's usual size (300 x 432) holding a preset in the given mode,
// with its statistics; the three windows closed and speed "F" unless a test opens them.
std::unique_ptr<ProgramState> MakePopulationState(MeasurementMode mode);

// n and k in the Distribution window's fields, then DRAW SAMPLES.
void DrawSamplesOf(ProgramState& state, RecordingWindows& windows, int n, int k);

}  // namespace orvane
