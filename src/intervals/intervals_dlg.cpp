// The Intervals window's set-up, controls and mouse; its drawing is in intervals_drawing.cpp and
// possible_mu_drawing.cpp.
#include "intervals/intervals_dlg.h"

#include <optional>

#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/core/sampling_engine.h"
#include "logic/core/series_limits.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/intervals/interval_logic.h"
#include "logic/intervals/possible_mu.h"
#include "logic/reading/plot_reading.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "window_common/draw_samples_button.h"
#include "window_common/drawing_resources.h"
#include "window_common/scroll_step_of.h"
#include "window_common/speed_buttons.h"

namespace orvane {
namespace {

namespace id = res::intervals;

// A button's place in this list is its draw speed: SpeedChosen casts the index to DrawSpeed and
// SyncSpeedButtons looks the button up by it. Reordering the entries would change the speed each
// button sets.
constexpr SpeedButtons kSpeedButtons = {id::kSpeedF, id::kSpeed4, id::kSpeed3, id::kSpeed2,
                                        id::kSpeedS};

}  // namespace

CIntervalsDlg::CIntervalsDlg(const WindowContext& context, fw::WindowArea& area)
    : CSamplingDlg(res::kDialogIntervals, area, id::kSampleSize, id::kNumberOfSamples),
      context_(context) {
  // Each control is tied to the member string that UpdateData copies to or from it, so code that
  // reads a member sees the control's text only after a kFromFields exchange.
  BindText(id::kConfidenceLevel, &confidence_level_text);
  BindText(id::kCriticalValue, &critical_value_text);
  BindText(id::kTotalDrawn, &total_drawn_text);
  BindText(id::kInCount, &in_count_text);
  BindText(id::kInPercent, &in_percent_text);
  BindText(id::kOutCount, &out_count_text);
  BindText(id::kOutPercent, &out_percent_text);
  Create(fw::Visibility::kHidden);
}

void CIntervalsDlg::OnInitDialog() {
  ProgramState& state = context_.state;
  mu_region_ = fw::Region();
  state.intervals.mu_drag_x = 0;
  state.intervals.dragging_mu = 0;
  state.population.hypothesised_mean = 5.0f;
  state.intervals.selected_low = 0;
  state.intervals.selected_high = 10;
  state.intervals.mu_plausible = 1;

  // The layout must be known before RedrawIntervals below, which draws into the rectangles and
  // scales kept in the state.
  SetIntervalsGeometry(state, GetClientRect());
  state.intervals.intervals_scroll_pos = 1;
  // The range is the single position 1, matching the scroll position and the first shown row,
  // which also start at 1.
  SetScrollRange(id::kScrollBar, 1, 1);
  state.intervals.use_z = 1;
  state.intervals.low_end = 0;
  state.intervals.one_sided = 0;
  state.intervals.sigma_known = 1;
  state.intervals.sort_intervals = 0;
  state.intervals.intervals_in_count = state.intervals.intervals_out_count = 0;
  state.intervals.intervals_selected_row = 1;
  state.intervals.intervals_first_shown = 1;

  // Size and count start as the texts of the distribution window's fields, so the windows agree
  // from the start; only the level has a starting value of its own.
  sample_size_text = context_.windows.FieldText(EngineField::kDistSampleSize);
  sample_count_text = context_.windows.FieldText(EngineField::kDistSampleCount);
  confidence_level_text = "95";
  UpdateData(fw::DataExchange::kToFields);
  // Set only after the fields are filled: OnEditChange ignores edits until then, so the filling
  // cannot run SampleSizeChanged and reset the series.
  initialised_ = true;
  RedrawIntervals();
  // The first showing paints the whole picture, the control column's part included.
  Invalidate(fw::EraseBackground::kNo);
  SyncSpeedButtons();
}

void CIntervalsDlg::SyncSpeedButtons() {
  CheckSpeedButton(*this, kSpeedButtons, context_.state.series_mode.draw_speed);
}

// Parses the bound string, not the control itself. After an edit, UpdateData(kFromFields) has to
// run first or the old size is returned; Level works the same way.
int CIntervalsDlg::SampleSize() const {
  return ReadFieldInteger(sample_size_text);
}

int CIntervalsDlg::Level() const {
  return ReadFieldInteger(confidence_level_text);
}

// The critical value is worked out again only when something it depends on changed. A level of
// 100% has no finite one: the table answers a random value from 3.6 to 5.0 each time it is read,
// and reading it at every redraw (a click of the series mode, each step of a drag of m) made the
// intervals change width on screen while the coverage counts stayed those of the value before.
void CIntervalsDlg::ComputeCriticalValue() {
  ProgramState& state = context_.state;
  UpdateData(fw::DataExchange::kFromFields);
  // Everything the value depends on belongs in this key. The kind of population is included
  // because it can change without any control of this window being touched.
  const CriticalInputs inputs{SampleSize(), Level(), state.intervals.one_sided,
                              state.intervals.use_z, IsBinomial(state.population)};
  // critical_inputs_ is empty until the first call, which therefore always computes. Later, an
  // unchanged size, level, sidedness, z or t choice and population kind skip the computation, and
  // only the readout is formatted again.
  if (inputs != critical_inputs_) {
    // The orvane:: is needed here and in the similar calls below: inside the class the plain name
    // finds the member function, which hides the free one.
    orvane::ComputeCriticalValue(state, inputs.sample_size, inputs.level);
    critical_inputs_ = inputs;
  }
  critical_value_text = Format("%.3f", CriticalValueReadout(state));
  UpdateData(fw::DataExchange::kToFields);
}

void CIntervalsDlg::CountCoverage() {
  // The copy is taken unconditionally here, since a new series has just been left by the engine;
  // Recount alone would keep a copy that still passes IsOf.
  series_copy_.Take(context_.state);
  Recount();
}

// A change of the settings counts the same series again, from the copy taken when it was drawn.
void CIntervalsDlg::Recount() {
  ProgramState& state = context_.state;
  // Normally the copy already belongs to the current series and is reused; it is taken again only
  // when IsOf says it does not.
  if (!series_copy_.IsOf(state)) series_copy_.Take(state);
  const CoverageCounts counts = orvane::CountCoverage(state, SampleSize(), series_copy_);
  const CoverageTexts texts = FormatCoverage(counts, state.series_totals.samples_drawn);
  // Whichever window's DRAW SAMPLES ran, the total is up to date once the series is counted.
  total_drawn_text = Format("%i", state.series_totals.samples_drawn);
  in_count_text = texts.in;
  out_count_text = texts.out;
  in_percent_text = texts.in_percent;
  out_percent_text = texts.out_percent;
  UpdateData(fw::DataExchange::kToFields);
}

// --- Controls

void CIntervalsDlg::OnCommand(int id) {
  ProgramState& state = context_.state;
  switch (id) {
    case id::kSeriesMode:
      return SeriesModeClicked();
    case id::kSided:
      // The settings are ints used as flags, and 1 - x turns 0 into 1 and 1 into 0. This works
      // only while they hold nothing but 0 or 1.
      state.intervals.one_sided = 1 - state.intervals.one_sided;
      return SettingChanged();
    case id::kEnd:
      state.intervals.low_end = 1 - state.intervals.low_end;
      return SettingChanged();
    case id::kSigmaKnown:
      state.intervals.sigma_known = 1 - state.intervals.sigma_known;
      return SettingChanged();
    case id::kCriticalKind:
      state.intervals.use_z = 1 - state.intervals.use_z;
      return SettingChanged();
    case id::kDrawSamples:
      return DrawSamplesClicked();
    case id::kSortOn:
    case id::kSortOff:
      // Both sort controls lead to the same toggle. Sorting goes straight to the redraw, without
      // working out the critical value or the counts again.
      ToggleIntervalSorting(state);
      return RedrawIntervals();
    case id::kSpeedF:
    case id::kSpeed4:
    case id::kSpeed3:
    case id::kSpeed2:
    case id::kSpeedS:
      return SpeedChosen(id);
    default:
      return;
  }
}

void CIntervalsDlg::OnEditChange(int id) {
  if (!initialised_) return;
  switch (id) {
    case id::kSampleSize:
      return SampleSizeChanged();
    case id::kNumberOfSamples:
      return SampleCountChanged();
    case id::kConfidenceLevel:
      return SettingChanged();
    default:
      return;
  }
}

// The level, sidedness, end, σ known or unknown, z or t: the critical value, the counts and the
// picture follow at once.
void CIntervalsDlg::SettingChanged() {
  // This goes first because it also reads the edited fields into their strings; Recount and the
  // redraw then work with the new level and size.
  ComputeCriticalValue();
  Recount();
  RedrawIntervals();
}

void CIntervalsDlg::SampleSizeChanged() {
  ProgramState& state = context_.state;
  ProgramWindows& windows = context_.windows;
  if (state.options.distribution_window_open) {
    windows.PlaceSlider(1);
    if (!state.options.one_slider) windows.PlaceSlider(2);
    windows.Refresh();
  }
  UpdateData(fw::DataExchange::kFromFields);
  // When the size had to be held to the limit, the corrected text is written back to the field.
  // Mirroring comes afterwards so that the other windows receive the corrected text, not the one
  // typed.
  if (HoldToLimit(windows, sample_size_text, CheckSampleSize(SampleSize()),
                  kSampleSizeLimitMessage)) {
    UpdateData(fw::DataExchange::kToFields);
  }
  MirrorToTwins(windows, sample_size_text, EngineField::kDistSampleSize,
                EngineField::kSamplesSampleSize);
  // A new size resets the series; SampleCountChanged has no such step, so changing the count
  // leaves the samples already drawn.
  ResetSamples(state, windows);
  RedrawIntervals();
}

void CIntervalsDlg::SampleCountChanged() {
  ProgramState& state = context_.state;
  ProgramWindows& windows = context_.windows;
  if (state.options.distribution_window_open) {
    windows.RepaintDistribution();
    windows.RefreshFaces();
  }
  UpdateData(fw::DataExchange::kFromFields);
  if (HoldToLimit(windows, sample_count_text,
                  CheckSampleCount(state, ReadFieldInteger(sample_count_text)),
                  kSampleCountLimitMessage)) {
    UpdateData(fw::DataExchange::kToFields);
  }
  MirrorToTwins(windows, sample_count_text, EngineField::kDistSampleCount,
                EngineField::kSamplesSampleCount);
}

void CIntervalsDlg::SeriesModeClicked() {
  ProgramState& state = context_.state;
  ProgramWindows& windows = context_.windows;
  UpdateData(fw::DataExchange::kFromFields);
  // The result holds a value only when the count in the field had to be corrected for the new
  // mode; the message, the field and the twins are then updated from it.
  const std::optional<int> corrected =
      orvane::ToggleSeriesMode(state, ReadFieldInteger(sample_count_text));
  // Read after the toggle, so the caption names the mode just entered.
  state.series_mode.add_more_caption = state.series_mode.add_more_mode ? "ADD" : "NEW";
  if (corrected) {
    windows.ShowMessage(kSampleCountLimitMessage);
    sample_count_text = Format("%i", *corrected);
    UpdateData(fw::DataExchange::kToFields);
    MirrorToTwins(windows, sample_count_text, EngineField::kDistSampleCount,
                  EngineField::kSamplesSampleCount);
  }
  RedrawIntervals();
  windows.RedrawSamples();
  if (state.options.distribution_window_open) windows.Refresh();
}

void CIntervalsDlg::DrawSamplesClicked() {
  ShowDrawSamplesPressed(*this, id::kDrawSamples, context_.gfx);
  orvane::DrawSamplesClicked(context_.state, context_.windows, SamplingWindow::kIntervals);
  total_drawn_text = Format("%i", context_.state.series_totals.samples_drawn);
  UpdateData(fw::DataExchange::kToFields);
  // The redraws repaint only the plot and the strip; the button's face comes back here.
  RedrawControl(id::kDrawSamples);
}

void CIntervalsDlg::SpeedChosen(int id) {
  for (int speed = 0; speed < 5; ++speed) {
    // The index of the matching button becomes the speed: kSpeed3 stands third in the list, so it
    // gives 2. The bound of 5 must match the length of kSpeedButtons.
    if (kSpeedButtons[speed] == id)
      context_.state.series_mode.draw_speed = static_cast<DrawSpeed>(speed);
  }
  context_.windows.SyncSamplesSpeedButtons();
  context_.windows.SyncDistributionSpeedButtons();
}

void CIntervalsDlg::OnVScroll(int id, fw::ScrollCode code, int pos) {
  if (id != id::kScrollBar) return;
  ProgramState& state = context_.state;
  const int p = ScrolledPosition(state.intervals.intervals_scroll_pos, StepOf(code), pos,
                                 state.series_totals.samples_drawn);
  state.intervals.intervals_scroll_pos = p;
  SetScrollPos(id, p);
  // The first shown row is derived from the scroll position, so the two must change together, and
  // before the redraw that uses them.
  state.intervals.intervals_first_shown = FirstShownAt(p, state.series_totals.samples_drawn);
  RedrawIntervals();
}

// --- Mouse

void CIntervalsDlg::OnLButtonDown(Point client, fw::KeyState) {
  PickInterval(client);
}

void CIntervalsDlg::PickInterval(Point client) {
  ProgramState& state = context_.state;
  ProgramWindows& windows = context_.windows;
  state.options.active_window_tag = ActiveWindow::kIntervals;
  // Every press starts with no drag. Nothing here ends one on release; OnMouseMove ignores a
  // leftover flag unless the left button is down alone.
  state.intervals.dragging_mu = 0;
  if (mu_region_.Contains(client)) {
    state.intervals.mu_drag_x = client.x;
    state.intervals.dragging_mu = 1;
  }
  // The row is looked up even when the press started a drag. A press outside the plot leaves the
  // selection as it was.
  const RowPick pick = PickRow(state, client);
  switch (pick.kind) {
    case RowPick::Kind::kOutsidePlot:
      break;
    case RowPick::Kind::kDeselect:
      state.distribution_view.sample_selected = 0;
      break;
    case RowPick::Kind::kRow:
      state.distribution_view.sample_selected = 1;
      state.intervals.intervals_selected_row = pick.row;
      // With sorting on, the row number already is the rank, so row 3 gives rank 3. Otherwise the
      // row is the record's number in the series and its rank has to be looked up.
      state.distribution_view.selected_rank =
          state.intervals.sort_intervals ? pick.row : RankOfRecord(state, pick.row);
      windows.RelocateHighlight();
      windows.ShowSelectedSample();
      break;
  }
  RedrawIntervals();
  windows.Redraw();
  windows.UpdatePlotFrame();
  windows.RedrawSamples();
}

void CIntervalsDlg::OnMouseMove(Point client, fw::KeyState keys) {
  ProgramState& state = context_.state;
  if (!keys.LeftButtonAlone() || !state.intervals.dragging_mu) return;
  state.population.hypothesised_mean =
      DraggedMean(state, state.population.hypothesised_mean, client.x - state.intervals.mu_drag_x);
  // The anchor follows the pointer so each move passes only its own distance: from 200 to 203
  // passes 3, then on to 204 passes 1. With a fixed anchor the second move would add 4.
  state.intervals.mu_drag_x = client.x;
  MuMoved();
}

void CIntervalsDlg::MuMoved() {
  RedrawIntervals();
  // The strip is invalidated after the image is rebuilt, and UpdateWindow paints it at once, so
  // the curve keeps up with the pointer during a drag.
  InvalidateRect(context_.state.intervals.intervals_strip_rect, fw::EraseBackground::kNo);
  UpdateWindow();
}

// --- Window

void CIntervalsDlg::OnPaint(fw::DeviceContext& dc) {
  const Rect client = GetClientRect();
  // Painting only copies the off-screen image, so a change of state becomes visible only after a
  // redraw has put it into that image.
  dc.BitBlt(0, 0, client.Width(), client.Height(), context_.gfx.intervals_image, 0, 0);
}

std::vector<fw::PicturePart> CIntervalsDlg::OnPictureParts() {
  const ProgramState& state = context_.state;
  return {{"Intervals", state.intervals.intervals_plot_rect, MissesReading(state, SampleSize())},
          {"Selected interval", state.intervals.intervals_strip_rect}};
}

void CIntervalsDlg::OnMove() {
  context_.state.options.active_window_tag = ActiveWindow::kIntervals;
}

void CIntervalsDlg::OnClose() {
  // The window is hidden, not destroyed, so its fields and settings survive; the cleared flag is
  // what tells other code that it is closed.
  Hide();
  context_.state.options.intervals_window_open = 0;
}

}  // namespace orvane
