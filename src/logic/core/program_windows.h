// The one interface through which anything crosses from one window to another, or from pure
// logic to a window: the sampling engine's per-sample animation, ResetSamples' redraws, the
// refreshes after a population, mode, option or settings change, the speed buttons re-checking
// each other, the mirrored fields. One call per window operation, the text fields the callers read
// and write, the two scroll bars, the status bar, the message box, the pause between samples and
// the calendar clock. The application implements it with the real windows (a call to a window that
// does not exist yet does nothing); tests implement it with a recorder. Callers decide when a
// window is open; an implementation simply does what it is told.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The text fields read or written across windows, with their control ids.
enum class EngineField {
  kDistSampleSize,        // Distribution 1012: sample size n
  kDistSampleCount,       // Distribution 1013: number of samples k
  kDistTotalDrawn,        // Distribution 1021
  kDistMeanOfMeans,       // Distribution 1022
  kDistMeanOfSds,         // Distribution 1023
  kDistSdOfMeans,         // Distribution 1024
  kDistSdOfSds,           // Distribution 1025
  kSamplesSampleSize,     // Samples 1045
  kSamplesSampleCount,    // Samples 1046
  kIntervalsSampleSize,   // Intervals 1087
  kIntervalsSampleCount,  // Intervals 1088
  kIntervalsTotalDrawn,   // Intervals 1103
  kIntervalsInCount,      // Intervals 1104
  kIntervalsOutCount,     // Intervals 1106
  kIntervalsInPercent,    // Intervals 1105
  kIntervalsOutPercent,   // Intervals 1107
};

enum class SamplingWindow { kDistribution, kSamples, kIntervals };

// UpdateData(FALSE) copies the fields to the controls; UpdateData(TRUE) reads the controls back.
// kMirrorToControls copies them as kToControls but the window's change handlers do not run: the
// text is one that another window's handler is already dealing with.
enum class DataDirection { kToControls, kFromControls, kMirrorToControls };

// The window a field belongs to.
constexpr SamplingWindow WindowOf(EngineField field) {
  switch (field) {
    case EngineField::kDistSampleSize:
    case EngineField::kDistSampleCount:
    case EngineField::kDistTotalDrawn:
    case EngineField::kDistMeanOfMeans:
    case EngineField::kDistMeanOfSds:
    case EngineField::kDistSdOfMeans:
    case EngineField::kDistSdOfSds:
      return SamplingWindow::kDistribution;
    case EngineField::kSamplesSampleSize:
    case EngineField::kSamplesSampleCount:
      return SamplingWindow::kSamples;
    case EngineField::kIntervalsSampleSize:
    case EngineField::kIntervalsSampleCount:
    case EngineField::kIntervalsTotalDrawn:
    case EngineField::kIntervalsInCount:
    case EngineField::kIntervalsOutCount:
    case EngineField::kIntervalsInPercent:
    case EngineField::kIntervalsOutPercent:
      return SamplingWindow::kIntervals;
  }
  return SamplingWindow::kDistribution;
}

// The Samples and the Intervals window each have one vertical scroll bar (both control 1047).
enum class EngineScrollBar { kSamples, kIntervals };

// The message box captions and texts are the window's business; these are its two texts.
inline constexpr std::string_view kSampleSizeLimitMessage =
    "The sample size cannot be greater than 1000";
inline constexpr std::string_view kSampleCountLimitMessage =
    "The total number of samples cannot exceed 10,000";

class ProgramWindows {
 public:
  virtual ~ProgramWindows() = default;

  // Fields and data exchange.
  virtual std::string FieldText(EngineField field) = 0;
  virtual void SetFieldText(EngineField field, std::string_view text) = 0;
  virtual void UpdateData(SamplingWindow window, DataDirection direction) = 0;

  // Scroll bars (each call repaints the bar).
  virtual void SetScrollRange(EngineScrollBar bar, int min, int max) = 0;
  virtual void SetScrollPos(EngineScrollBar bar, int pos) = 0;

  // Population window.
  // Invalidates the whole window and updates it at once.
  virtual void RepaintPopulation() = 0;

  // Settings dialog.
  // Writes the mean (1113) and SD (1114) fields and copies them to the controls.
  virtual void SetSettingsFields(std::string_view mean, std::string_view sd) = 0;

  // Distribution window.
  virtual void PlotHistogram() = 0;
  // Invalidates plot_frame and updates the window at once.
  virtual void UpdatePlotFrame() = 0;
  virtual void UpdateLatestBar() = 0;
  // slider is 1 or 2.
  virtual void PlaceSlider(int slider) = 0;
  virtual void Redraw() = 0;
  // Redraw, invalidate the whole window, update it, RefreshFaces.
  virtual void Refresh() = 0;
  // Recounts the histogram for the selected interval width and statistic.
  virtual void Rebin() = 0;
  // Invalidates the whole window and updates it at once.
  virtual void RepaintDistribution() = 0;
  virtual void SyncDistributionSpeedButtons() = 0;
  // Repaints the outline buttons' faces and brings the standard error up to date.
  virtual void RefreshFaces() = 0;
  // Finds the selected sample's cell in its bar again.
  virtual void RelocateHighlight() = 0;

  // Samples window.
  virtual void DrawSampleLarge(int record) = 0;
  virtual void RedrawSamples() = 0;
  // Invalidates the whole window and updates it at once.
  virtual void RepaintSamples() = 0;
  virtual void SyncSamplesSpeedButtons() = 0;
  // Brings the selected sample into view (scroll position and box), without redrawing.
  virtual void ShowSelectedSample() = 0;

  // Intervals window.
  virtual void ComputeCriticalValue() = 0;
  virtual void DrawIntervalPage() = 0;
  // Fills intervals_plot_rect of the Intervals window's image with the (250,250,250) brush.
  virtual void ClearIntervalPlot() = 0;
  virtual void DrawIntervalRow(int sample_size, int record) = 0;
  // Invalidates what the page and row draws changed in intervals_plot_rect since the last call
  // and updates the window at once.
  virtual void UpdateIntervalPlot() = 0;
  virtual void CountCoverage() = 0;
  virtual void RedrawIntervals() = 0;
  // Invalidates the whole window and updates it at once.
  virtual void RepaintIntervals() = 0;
  virtual void SyncIntervalsSpeedButtons() = 0;

  // Main frame.
  // The message pane of the status bar.
  virtual void SetStatusText(std::string_view text) = 0;

  // Message box with an OK button and the application title as caption. Never between BeginDraw
  // and EndDraw: the user could not answer it.
  virtual void ShowMessage(std::string_view text) = 0;
  // A DRAW SAMPLES click's draw runs between BeginDraw and EndDraw: user input that arrives
  // meanwhile is dropped, never delivered afterwards (the windows still repaint).
  virtual void BeginDraw() = 0;
  virtual void EndDraw() = 0;
  // The user asked to stop the draw (Escape) since BeginDraw.
  virtual bool StopRequested() = 0;
  // Waits m pause units (see kPauseUnitMilliseconds in draw_speed.h); m <= 0 returns at once.
  virtual void Pause(int m) = 0;
  // Calendar time in seconds, as time() gives it.
  virtual std::int64_t CalendarTime() = 0;
};

// Shows a text typed into one window's sample-size or number-of-samples field in its twin fields
// of the other two windows, without running their change handlers: the handler of the window typed
// in deals with it for all three.
inline void MirrorToTwins(ProgramWindows& windows, const std::string& text, EngineField first,
                          EngineField second) {
  for (const EngineField field : {first, second}) {
    windows.SetFieldText(field, text);
    windows.UpdateData(WindowOf(field), DataDirection::kMirrorToControls);
  }
}

}  // namespace orvane
