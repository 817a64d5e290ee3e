// The program's windows behind the cross-window interface: each call goes to the window the main
// frame holds (nothing happens while the frame or that window does not exist yet), the pause lets
// the window system repaint without running user input, and the clock is the calendar time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/application.h"
#include "logic/core/program_windows.h"

namespace orvane {

struct ProgramState;
struct DrawingResources;
class CMainFrame;
class CDistributionDlg;
class CSamplesDlg;
class CIntervalsDlg;

class AppProgramWindows : public ProgramWindows {
 public:
  AppProgramWindows(ProgramState& state, DrawingResources& gfx);

  // The frame whose windows the calls reach; nullptr detaches it. The frame attaches itself while
  // it is built, before it creates the first window.
  void AttachFrame(CMainFrame* frame) { frame_ = frame; }

  std::string FieldText(EngineField field) override;
  void SetFieldText(EngineField field, std::string_view text) override;
  void UpdateData(SamplingWindow window, DataDirection direction) override;

  void SetScrollRange(EngineScrollBar bar, int min, int max) override;
  void SetScrollPos(EngineScrollBar bar, int pos) override;

  void RepaintPopulation() override;

  void SetSettingsFields(std::string_view mean, std::string_view sd) override;

  void PlotHistogram() override;
  void UpdatePlotFrame() override;
  void UpdateLatestBar() override;
  void PlaceSlider(int slider) override;
  void Redraw() override;
  void Refresh() override;
  void Rebin() override;
  void RepaintDistribution() override;
  void SyncDistributionSpeedButtons() override;
  void RefreshFaces() override;
  void RelocateHighlight() override;

  void DrawSampleLarge(int record) override;
  void RedrawSamples() override;
  void RepaintSamples() override;
  void SyncSamplesSpeedButtons() override;
  void ShowSelectedSample() override;

  void ComputeCriticalValue() override;
  void DrawIntervalPage() override;
  void ClearIntervalPlot() override;
  void DrawIntervalRow(int sample_size, int record) override;
  void UpdateIntervalPlot() override;
  void CountCoverage() override;
  void RedrawIntervals() override;
  void RepaintIntervals() override;
  void SyncIntervalsSpeedButtons() override;

  void SetStatusText(std::string_view text) override;

  void ShowMessage(std::string_view text) override;
  void BeginDraw() override;
  void EndDraw() override;
  bool StopRequested() override;
  void Pause(int m) override;
  std::int64_t CalendarTime() override;

 private:
  // The status bar's hint once a population exists and no series is drawn.
  static constexpr std::string_view kNextStepHint = "Window > Orvane (Ctrl+3), then DRAW SAMPLES";
  void ShowNextStep();
  void HoldScrollBars();
  void ReleaseScrollBars();
  CDistributionDlg* Distribution() const;
  CSamplesDlg* Samples() const;
  CIntervalsDlg* Intervals() const;
  // The member behind a field, or nullptr while its window does not exist.
  std::string* Field(EngineField field);

  ProgramState& state_;
  DrawingResources& gfx_;
  // Input is held back while a draw runs.
  std::optional<fw::UserInputHold> input_hold_;
  // What the last draw said in the status bar; the next draw clears it.
  std::string draw_status_;
  CMainFrame* frame_ = nullptr;
};

}  // namespace orvane
