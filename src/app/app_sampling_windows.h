// The bridge from the sampling engine to the real windows: each call goes to the window the
// program state points at (nothing happens while that window does not exist yet), the pause lets
// the window system repaint without running user input, and the clock is the calendar time or,
// for a reproducible session, a fixed number.
#pragma once

#include <cstdint>
#include <optional>

#include "core/sampling_windows.h"

namespace orvane {

struct ProgramState;
struct DrawingResources;

class AppSamplingWindows : public SamplingWindows {
 public:
  // With fixed_clock, CalendarTime() always answers it, so every draw seeds the same way.
  AppSamplingWindows(ProgramState& state, DrawingResources& gfx,
                     std::optional<std::int64_t> fixed_clock);

  std::string FieldText(EngineField field) override;
  void SetFieldText(EngineField field, std::string_view text) override;
  void UpdateData(SamplingWindow window, DataDirection direction) override;

  void SetScrollRange(EngineScrollBar bar, int min, int max) override;
  void SetScrollPos(EngineScrollBar bar, int pos) override;

  void PlotHistogram() override;
  void UpdatePlotFrame() override;
  void UpdateLatestBar() override;
  void PlaceSlider(int slider) override;
  void Redraw() override;
  void Refresh() override;

  void DrawSampleLarge(int record) override;
  void RedrawSamples() override;

  void ComputeCriticalValue() override;
  void DrawIntervalPage() override;
  void ClearIntervalPlot() override;
  void DrawIntervalRow(int sample_size, int record) override;
  void UpdateIntervalPlot() override;
  void CountCoverage() override;
  void RedrawIntervals() override;

  void ShowMessage(std::string_view text) override;
  void Pause(int m) override;
  std::int64_t CalendarTime() override;

 private:
  // The member behind a field, or nullptr while its window does not exist.
  std::string* Field(EngineField field);

  ProgramState& state_;
  DrawingResources& gfx_;
  std::optional<std::int64_t> fixed_clock_;
};

}  // namespace orvane
