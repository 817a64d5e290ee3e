/*
 * Carries requests from the program's logic to whichever dialogs the main frame currently holds,
 * and does nothing when the one asked for is missing. Text travels in two steps: a field call
 * changes a string member of the dialog, and a separate data exchange moves it between members and
 * controls. A draw is bracketed by BeginDraw and EndDraw, with Pause and StopRequested used in
 * between. The status bar is shared by the next-step hint and the draw's own messages, so the code
 * compares the text shown before replacing it.
 */
#include "app/app_program_windows.h"

#include "app/main_frame.h"
#include "distribution/distribution_dlg.h"
#include "framework/application.h"
#include "framework/crt.h"
#include "framework/message_box.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/draw_speed.h"
#include "logic/core/program_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

// Invalidates the whole window and updates it at once; nothing while it does not exist. The
// Distribution, Samples and Intervals windows paint by copying their whole client area from their
// pictures, so erasing it first would only be painted over.
void RepaintWhole(fw::Dialog* window) {
  if (!window) return;
  window->Invalidate(fw::EraseBackground::kNo);
  window->UpdateWindow();
}

}  // namespace

// Both references are kept, so the state and the drawing resources must outlive this object. The
// frame pointer starts null, and until AttachFrame sets it the calls that need a window find none.
AppProgramWindows::AppProgramWindows(ProgramState& state, DrawingResources& gfx)
    : state_(state), gfx_(gfx) {}

// Asks the frame afresh on each call, as do the two lookups below. No dialog pointer is kept here,
// so a window the frame creates or drops later is noticed on the next call.
CDistributionDlg* AppProgramWindows::Distribution() const {
  return frame_ ? frame_->DistributionWindow() : nullptr;
}

CSamplesDlg* AppProgramWindows::Samples() const {
  return frame_ ? frame_->SamplesWindow() : nullptr;
}

CIntervalsDlg* AppProgramWindows::Intervals() const {
  return frame_ ? frame_->IntervalsWindow() : nullptr;
}

// Gives the address of the dialog's own string, so the result is good only as long as that dialog
// lives. Use it at once and do not store it. It reaches the member, not the text in the control;
// UpdateData moves one to the other.
std::string* AppProgramWindows::Field(EngineField field) {
  CDistributionDlg* const dist = Distribution();
  CSamplesDlg* const samples = Samples();
  CIntervalsDlg* const intervals = Intervals();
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
    case EngineField::kSamplesSampleSize:
      return samples ? &samples->sample_size_text : nullptr;
    case EngineField::kSamplesSampleCount:
      return samples ? &samples->sample_count_text : nullptr;
    case EngineField::kIntervalsSampleSize:
      return intervals ? &intervals->sample_size_text : nullptr;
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
  // Each case above returns, so this is reached only with a value outside the listed enumerators.
  // Leaving out a default label lets a compiler warn when a new field has no case.
  return nullptr;
}

// A missing window reads as an empty string, so a caller cannot tell it from a field that is
// empty.
std::string AppProgramWindows::FieldText(EngineField field) {
  const std::string* text = Field(field);
  return text ? *text : std::string();
}

// The characters are copied into the member, so the view need only last for the call. A control
// shows the new text after an UpdateData towards the controls; without a window the text is
// dropped.
void AppProgramWindows::SetFieldText(EngineField field, std::string_view text) {
  if (std::string* member = Field(field)) *member = text;
}

// Translates two enumerations. The caller's directions speak of controls where the framework
// speaks of fields, so kFromControls becomes kFromFields, which must run before FieldText can see
// what the user typed.
void AppProgramWindows::UpdateData(SamplingWindow window, DataDirection direction) {
  fw::DataExchange exchange = fw::DataExchange::kToFields;
  switch (direction) {
    case DataDirection::kToControls:
      exchange = fw::DataExchange::kToFields;
      break;
    case DataDirection::kFromControls:
      exchange = fw::DataExchange::kFromFields;
      break;
    case DataDirection::kMirrorToControls:
      exchange = fw::DataExchange::kMirrorToFields;
      break;
  }
  fw::Dialog* dialog = nullptr;
  switch (window) {
    case SamplingWindow::kDistribution:
      dialog = Distribution();
      break;
    case SamplingWindow::kSamples:
      dialog = Samples();
      break;
    case SamplingWindow::kIntervals:
      dialog = Intervals();
      break;
  }
  if (dialog) dialog->UpdateData(exchange);
}

void AppProgramWindows::SetScrollRange(EngineScrollBar bar, int min, int max) {
  switch (bar) {
    case EngineScrollBar::kSamples:
      if (CSamplesDlg* samples = Samples()) {
        samples->SetScrollRange(res::samples::kScrollBar, min, max);
      }
      return;
    case EngineScrollBar::kIntervals:
      if (CIntervalsDlg* intervals = Intervals()) {
        intervals->SetScrollRange(res::intervals::kScrollBar, min, max);
      }
      return;
  }
}

// The position goes on as given, with no check here against the range that SetScrollRange set.
void AppProgramWindows::SetScrollPos(EngineScrollBar bar, int pos) {
  switch (bar) {
    case EngineScrollBar::kSamples:
      if (CSamplesDlg* samples = Samples()) samples->SetScrollPos(res::samples::kScrollBar, pos);
      return;
    case EngineScrollBar::kIntervals:
      if (CIntervalsDlg* intervals = Intervals()) {
        intervals->SetScrollPos(res::intervals::kScrollBar, pos);
      }
      return;
  }
}

// --- Population window

void AppProgramWindows::RepaintPopulation() {
  if (CPopulationDlg* population = frame_ ? frame_->PopulationWindow() : nullptr) {
    population->Repaint();
  }
}

// --- Settings dialog

void AppProgramWindows::SetSettingsFields(std::string_view mean, std::string_view sd) {
  CSettingsDlg* settings = frame_ ? frame_->SettingsDialog() : nullptr;
  if (!settings) return;
  // Both members are set before the one exchange that carries them to the controls. While the
  // dialog is closed the values are dropped, not kept for its next opening.
  settings->mean_text = mean;
  settings->sd_text = sd;
  settings->UpdateData(fw::DataExchange::kToFields);
}

// --- Distribution window

void AppProgramWindows::PlotHistogram() {
  if (CDistributionDlg* dist = Distribution()) dist->PlotHistogram();
}

void AppProgramWindows::UpdatePlotFrame() {
  if (CDistributionDlg* dist = Distribution()) {
    // Only the plot's rectangle is marked, which spares the rest of the window a repaint.
    // UpdateWindow then paints before returning, so the plot is current even if the caller goes on
    // working without handling messages.
    dist->InvalidateRect(state_.distribution_plot.plot_frame, fw::EraseBackground::kNo);
    dist->UpdateWindow();
  }
}

void AppProgramWindows::UpdateLatestBar() {
  if (CDistributionDlg* dist = Distribution()) dist->UpdateLatestBar();
}

void AppProgramWindows::PlaceSlider(int slider) {
  if (CDistributionDlg* dist = Distribution()) dist->PlaceSlider(slider);
}

void AppProgramWindows::Redraw() {
  if (CDistributionDlg* dist = Distribution()) dist->Redraw();
}

void AppProgramWindows::Refresh() {
  if (CDistributionDlg* dist = Distribution()) dist->Refresh();
  // Runs even without a Distribution window, because the hint depends on the program state and
  // belongs to the frame. Redraw above leaves the hint alone.
  ShowNextStep();
}

void AppProgramWindows::Rebin() {
  if (CDistributionDlg* dist = Distribution()) dist->Rebin();
}

void AppProgramWindows::RepaintDistribution() {
  RepaintWhole(Distribution());
}

void AppProgramWindows::SyncDistributionSpeedButtons() {
  if (CDistributionDlg* dist = Distribution()) dist->SyncSpeedButtons();
}

void AppProgramWindows::RefreshFaces() {
  if (CDistributionDlg* dist = Distribution()) dist->RefreshFaces();
}

void AppProgramWindows::RelocateHighlight() {
  if (CDistributionDlg* dist = Distribution()) dist->RelocateHighlight();
}

// --- Samples window

void AppProgramWindows::DrawSampleLarge(int record) {
  if (CSamplesDlg* samples = Samples()) samples->DrawSampleLarge(record);
}

void AppProgramWindows::RedrawSamples() {
  if (CSamplesDlg* samples = Samples()) samples->RedrawSamples();
  // The hint is brought up to date here as well as in Refresh, so either window's redraw is
  // enough, and a second call in a row changes nothing.
  ShowNextStep();
}

void AppProgramWindows::RepaintSamples() {
  RepaintWhole(Samples());
}

void AppProgramWindows::SyncSamplesSpeedButtons() {
  if (CSamplesDlg* samples = Samples()) samples->SyncSpeedButtons();
}

void AppProgramWindows::ShowSelectedSample() {
  if (CSamplesDlg* samples = Samples()) samples->ShowSelectedSample();
}

// --- Intervals window

void AppProgramWindows::ComputeCriticalValue() {
  if (CIntervalsDlg* intervals = Intervals()) intervals->ComputeCriticalValue();
}

void AppProgramWindows::DrawIntervalPage() {
  if (CIntervalsDlg* intervals = Intervals()) intervals->DrawIntervalPage();
}

// Paints into the intervals picture directly, so unlike the neighbouring calls it takes effect
// even while the window does not exist. Nothing changes on the screen here; a later update or
// repaint has to show the cleared plot.
void AppProgramWindows::ClearIntervalPlot() {
  gfx_.intervals_image.FillRect(state_.intervals.intervals_plot_rect, gfx_.brush_white);
}

void AppProgramWindows::DrawIntervalRow(int sample_size, int record) {
  if (CIntervalsDlg* intervals = Intervals()) intervals->DrawIntervalRow(sample_size, record);
}

void AppProgramWindows::UpdateIntervalPlot() {
  if (CIntervalsDlg* intervals = Intervals()) intervals->ShowDrawnRows();
}

void AppProgramWindows::CountCoverage() {
  if (CIntervalsDlg* intervals = Intervals()) intervals->CountCoverage();
}

void AppProgramWindows::RedrawIntervals() {
  if (CIntervalsDlg* intervals = Intervals()) intervals->RedrawIntervals();
}

void AppProgramWindows::RepaintIntervals() {
  RepaintWhole(Intervals());
}

void AppProgramWindows::SyncIntervalsSpeedButtons() {
  if (CIntervalsDlg* intervals = Intervals()) intervals->SyncSpeedButtons();
}

// --- Main frame

// The windows are redrawn after every change of the population and of the series: with a
// population and no series yet, the status bar says how to go on; the hint goes once it is
// out of date. Any other message stays.
void AppProgramWindows::ShowNextStep() {
  if (frame_ == nullptr) return;
  const std::string shown = frame_->StatusText();
  // With a population_total of 500 and samples_drawn at 0 this is true, and a ready status bar
  // gets the hint. Once samples_drawn is 25 it is false, and the hint, if still shown, gives way
  // to the ready text.
  const bool waiting =
      state_.population_stats.population_total != 0 && state_.series_totals.samples_drawn == 0;
  if (waiting && shown == fw::kStatusReady) {
    frame_->SetStatusText(kNextStepHint);
  } else if (!waiting && shown == kNextStepHint) {
    frame_->SetStatusText(fw::kStatusReady);
  }
}

void AppProgramWindows::SetStatusText(std::string_view text) {
  // Returning before the text is remembered keeps draw_status_ to messages that really reached the
  // status bar. ShowNextStep writes to the frame directly for a like reason: its hint must not be
  // taken for a draw's message and cleared by BeginDraw.
  if (frame_ == nullptr) return;
  frame_->SetStatusText(text);
  draw_status_ = text;
}

// --- Message box, draws, pause and clock

void AppProgramWindows::ShowMessage(std::string_view text) {
  fw::ShowMessageBox(text);
}

// At a speed that shows no sample while it is drawn, the two scroll bars follow the series
// (thousands of range and position calls) unseen, and show where they ended when the draw ends.
void AppProgramWindows::HoldScrollBars() {
  if (CSamplesDlg* samples = Samples()) samples->HoldScrollBar(res::samples::kScrollBar);
  if (CIntervalsDlg* intervals = Intervals()) {
    intervals->HoldScrollBar(res::intervals::kScrollBar);
  }
}

// EndDraw calls this whatever the speed, so a bar that was never held may be released too. In
// return, nobody has to remember whether BeginDraw held them, even if the speed setting changes
// during the draw.
void AppProgramWindows::ReleaseScrollBars() {
  if (CSamplesDlg* samples = Samples()) samples->ReleaseScrollBar(res::samples::kScrollBar);
  if (CIntervalsDlg* intervals = Intervals()) {
    intervals->ReleaseScrollBar(res::intervals::kScrollBar);
  }
}

// Needs a matching EndDraw, or input stays held back. Holds are not counted: a second BeginDraw
// replaces the first hold, and a single EndDraw ends it.
void AppProgramWindows::BeginDraw() {
  input_hold_.emplace();
  if (!DrawsEachSample(state_.series_mode.draw_speed)) HoldScrollBars();
  // The old message is removed only if it is still the one shown. If something else has been
  // written since, that text stays, and only the remembered copy is cleared below.
  if (frame_ != nullptr && !draw_status_.empty() && frame_->StatusText() == draw_status_) {
    frame_->SetStatusText(fw::kStatusReady);
  }
  draw_status_.clear();
}

void AppProgramWindows::EndDraw() {
  // The bars are released while input is still held, so they can show their final positions before
  // the user can act on them. Resetting an empty hold does nothing, so that step also works
  // without a BeginDraw.
  ReleaseScrollBars();
  input_hold_.reset();
}

bool AppProgramWindows::StopRequested() {
  // Escape is asked of the hold, since ordinary key handling is held back during a draw. Outside a
  // draw there is no hold and the answer is false.
  return input_hold_ && input_hold_->EscapePressed();
}

void AppProgramWindows::Pause(int m) {
  // Zero or a negative count returns at once, and then the windows get no chance to repaint here
  // either.
  if (m > 0) fw::WaitWithoutInput(m * kPauseUnitMilliseconds);
}

std::int64_t AppProgramWindows::CalendarTime() {
  return fw::Time();
}

}  // namespace orvane
