/*
 * Keeps sample sizes and sample counts within the series limits and runs a draw click through
 * them. Both checks return the corrected number, or nothing when the value fits, and leave telling
 * the user to the caller. DrawSamplesClicked is such a caller: in ADD MORE mode it corrects the
 * fields first, because DrawSamples then reads its numbers from them.
 */
#include "logic/core/series_limits.h"

#include <string>

#include "logic/base/format.h"
#include "logic/core/draw_speed.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/core/series_limits.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

EngineField SampleCountField(SamplingWindow window) {
  switch (window) {
    case SamplingWindow::kDistribution:
      return EngineField::kDistSampleCount;
    case SamplingWindow::kSamples:
      return EngineField::kSamplesSampleCount;
    case SamplingWindow::kIntervals:
      return EngineField::kIntervalsSampleCount;
  }
  return EngineField::kDistSampleCount;
}

}  // namespace

std::optional<int> CheckSampleSize(int n) {
  if (n > kMaxSampleSize) return kMaxSampleSize;
  return std::nullopt;
}

std::optional<int> CheckSampleCount(const ProgramState& state, int k) {
  // Written as a subtraction so that no k overflows.
  const int room = state.series_mode.add_more_mode ? kMaxSamples - state.series_totals.samples_drawn
                                                   : kMaxSamples;
  // With 9,990 samples drawn in ADD MORE mode, k = 50 comes back as 10; once 10,000 are drawn, any
  // positive k comes back as 0.
  if (k > room) return room;
  return std::nullopt;
}

std::optional<int> ToggleSeriesMode(ProgramState& state, int k) {
  state.series_mode.add_more_mode = state.series_mode.add_more_mode ? 0 : 1;
  // Reads the mode just flipped, so it must stay after the line above; the check below depends on
  // the new mode too.
  state.series_mode.bar_erase_pending = state.series_mode.add_more_mode ? 0 : 1;
  return CheckSampleCount(state, k);
}

void DrawSamplesClicked(ProgramState& state, ProgramWindows& windows, SamplingWindow clicked) {
  // The limit's message comes before the draw holds the user's input back: the user must be able
  // to close it.
  if (state.series_mode.add_more_mode) {
    const int k = ReadFieldInteger(windows.FieldText(SampleCountField(clicked)));
    if (const std::optional<int> corrected = CheckSampleCount(state, k)) {
      windows.ShowMessage(kSampleCountLimitMessage);
      const std::string text = Format("%i", *corrected);
      windows.SetFieldText(SampleCountField(clicked), text);
      windows.UpdateData(clicked, DataDirection::kToControls);
      for (SamplingWindow other :
           {SamplingWindow::kDistribution, SamplingWindow::kSamples, SamplingWindow::kIntervals}) {
        if (other == clicked) continue;
        // DrawSamples takes k from the Distribution window's field, so the correction has to reach
        // that window whichever one was clicked.
        windows.SetFieldText(SampleCountField(other), text);
        windows.UpdateData(other, DataDirection::kToControls);
      }
    }
  }
  windows.BeginDraw();
  windows.Pause(kDrawButtonPause);
  DrawSamples(state, windows);
  windows.EndDraw();
}

}  // namespace orvane
