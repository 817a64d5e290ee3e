/*
 * Passes the sampling engine's calls on to the three windows that ProgramState points at:
 * Distribution, Samples and Intervals. The window pointers are read afresh on each call, so a
 * window that appears or goes away between two calls is handled without any registration here.
 * Text travels in two steps: the field calls touch a window's string members, and UpdateData moves
 * text between those members and the controls. Plot calls are mostly forwarded as they are, while
 * two of them mark a rectangle and have it painted at once.
 */
#include "app/app_sampling_windows.h"

#include "core/draw_speed.h"
#include "core/drawing_resources.h"
#include "core/program_state.h"
#include "distribution/distribution_dlg.h"
#include "framework/application.h"
#include "framework/crt.h"
#include "framework/message_box.h"
#include "intervals/intervals_dlg.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"

namespace orvane {

// Both the state and the drawing resources are kept by reference, so they must outlive this
// object.
AppSamplingWindows::AppSamplingWindows(ProgramState& state, DrawingResources& gfx,
                                       std::optional<std::int64_t> fixed_clock)
    : state_(state), gfx_(gfx), fixed_clock_(fixed_clock) {}

// Returns a pointer into the window object itself, so it is good only while that window lives.
// Callers use it at once and do not keep it.
std::string* AppSamplingWindows::Field(EngineField field) {
  CDistributionDlg* const dist = state_.distribution_window;
  CSamplesDlg* const samples = state_.samples_window;
  CIntervalsDlg* const intervals = state_.intervals_window;
  switch (field) {
    case EngineField::kDistSampleSize:
      return dist ? &dist->sample_size_text : nullptr;
    case EngineField::kDistSampleCount:
      return dist ? &dist->sample_count_text : nullptr;
    case EngineField::kDistTotalDrawn:
      return dist ? &dist->total_drawn_text : nullptr;
    case EngineField::kDistMeanOfMeans:
      return dist ? &dist->mean_of_means_text : nullptr;
    case EngineField::kDistMeanOfSds:
      return dist ? &dist->mean_of_sds_text : nullptr;
    case EngineField::kDistSdOfMeans:
      return dist ? &dist->sd_of_means_text : nullptr;
    case EngineField::kDistSdOfSds:
      return dist ? &dist->sd_of_sds_text : nullptr;
    case EngineField::kSamplesSampleCount:
      return samples ? &samples->sample_count_text : nullptr;
    case EngineField::kIntervalsSampleCount:
      return intervals ? &intervals->sample_count_text : nullptr;
    case EngineField::kIntervalsTotalDrawn:
      return intervals ? &intervals->total_drawn_text : nullptr;
    case EngineField::kIntervalsInCount:
      return intervals ? &intervals->in_count_text : nullptr;
    case EngineField::kIntervalsOutCount:
      return intervals ? &intervals->out_count_text : nullptr;
    case EngineField::kIntervalsInPercent:
      return intervals ? &intervals->in_percent_text : nullptr;
    case EngineField::kIntervalsOutPercent:
      return intervals ? &intervals->out_percent_text : nullptr;
  }
  // The switch has no default, so a field matching no case ends here and is treated like one whose
  // window does not exist.
  return nullptr;
}

// Hands back a copy. A window that does not exist reads as empty text, which the caller cannot
// tell apart from a field left blank.
std::string AppSamplingWindows::FieldText(EngineField field) {
  const std::string* text = Field(field);
  return text ? *text : std::string();
}

// Changes the string member alone. The control takes the new text through UpdateData with
// kToControls, so that call has to follow.
void AppSamplingWindows::SetFieldText(EngineField field, std::string_view text) {
  if (std::string* member = Field(field)) *member = text;
}

void AppSamplingWindows::UpdateData(SamplingWindow window, DataDirection direction) {
  // The two enums name the same directions differently: kToControls becomes kToFields, and the
  // other direction becomes kFromFields.
  const fw::DataExchange exchange = direction == DataDirection::kToControls
                                        ? fw::DataExchange::kToFields
                                        : fw::DataExchange::kFromFields;
  // Stays null when the chosen window does not exist, and the exchange is then skipped.
  fw::Dialog* dialog = nullptr;
  switch (window) {
    case SamplingWindow::kDistribution:
      dialog = state_.distribution_window;
      break;
    case SamplingWindow::kSamples:
      dialog = state_.samples_window;
      break;
    case SamplingWindow::kIntervals:
      dialog = state_.intervals_window;
      break;
  }
  if (dialog) dialog->UpdateData(exchange);
}

// The control id has to match the window, since each window looks up its own scroll bar.
void AppSamplingWindows::SetScrollRange(EngineScrollBar bar, int min, int max) {
  switch (bar) {
    case EngineScrollBar::kSamples:
      if (state_.samples_window) {
        state_.samples_window->SetScrollRange(res::samples::kScrollBar, min, max);
      }
      return;
    case EngineScrollBar::kIntervals:
      if (state_.intervals_window) {
        state_.intervals_window->SetScrollRange(res::intervals::kScrollBar, min, max);
      }
      return;
  }
}

void AppSamplingWindows::SetScrollPos(EngineScrollBar bar, int pos) {
  switch (bar) {
    case EngineScrollBar::kSamples:
      if (state_.samples_window) state_.samples_window->SetScrollPos(res::samples::kScrollBar, pos);
      return;
    case EngineScrollBar::kIntervals:
      if (state_.intervals_window) {
        state_.intervals_window->SetScrollPos(res::intervals::kScrollBar, pos);
      }
      return;
  }
}

void AppSamplingWindows::PlotHistogram() {
  if (state_.distribution_window) state_.distribution_window->PlotHistogram();
}

void AppSamplingWindows::UpdatePlotFrame() {
  if (CDistributionDlg* dist = state_.distribution_window) {
    // The background is not erased first, which avoids a blank flash between two frames of a
    // running draw. UpdateWindow then paints the marked area right away instead of leaving it for
    // the event loop.
    dist->InvalidateRect(state_.plot_frame, fw::EraseBackground::kNo);
    dist->UpdateWindow();
  }
}

void AppSamplingWindows::UpdateLatestBar() {
  if (state_.distribution_window) state_.distribution_window->UpdateLatestBar();
}

void AppSamplingWindows::PlaceSlider(int slider) {
  if (state_.distribution_window) state_.distribution_window->PlaceSlider(slider);
}

void AppSamplingWindows::Redraw() {
  if (state_.distribution_window) state_.distribution_window->Redraw();
}

void AppSamplingWindows::Refresh() {
  if (state_.distribution_window) state_.distribution_window->Refresh();
}

void AppSamplingWindows::DrawSampleLarge(int record) {
  if (state_.samples_window) state_.samples_window->DrawSampleLarge(record);
}

void AppSamplingWindows::RedrawSamples() {
  if (state_.samples_window) state_.samples_window->RedrawSamples();
}

void AppSamplingWindows::ComputeCriticalValue() {
  if (state_.intervals_window) state_.intervals_window->ComputeCriticalValue();
}

void AppSamplingWindows::DrawIntervalPage() {
  if (state_.intervals_window) state_.intervals_window->DrawIntervalPage();
}

// Paints into the image held by the drawing resources, so it needs no window. The screen keeps the
// old rows until UpdateIntervalPlot marks the same rectangle for painting.
void AppSamplingWindows::ClearIntervalPlot() {
  gfx_.intervals_image.FillRect(state_.intervals_plot_rect, gfx_.brush_white);
}

void AppSamplingWindows::DrawIntervalRow(int sample_size, int record) {
  if (state_.intervals_window) state_.intervals_window->DrawIntervalRow(sample_size, record);
}

void AppSamplingWindows::UpdateIntervalPlot() {
  if (CIntervalsDlg* intervals = state_.intervals_window) {
    intervals->InvalidateRect(state_.intervals_plot_rect, fw::EraseBackground::kNo);
    intervals->UpdateWindow();
  }
}

void AppSamplingWindows::CountCoverage() {
  if (state_.intervals_window) state_.intervals_window->CountCoverage();
}

void AppSamplingWindows::RedrawIntervals() {
  if (state_.intervals_window) state_.intervals_window->RedrawIntervals();
}

void AppSamplingWindows::ShowMessage(std::string_view text) {
  fw::ShowMessageBox(text);
}

// The length is counted in units: 3 waits for three times kPauseUnitMilliseconds. Zero or less
// returns at once, without a wait in which the windows could repaint.
void AppSamplingWindows::Pause(int m) {
  if (m > 0) fw::WaitWithoutInput(m * kPauseUnitMilliseconds);
}

std::int64_t AppSamplingWindows::CalendarTime() {
  // Tests whether a fixed clock was given, not its value, so a fixed clock of 0 is honoured too.
  return fixed_clock_ ? *fixed_clock_ : fw::Time();
}

}  // namespace orvane
