/*
 * Works the sample listing from state to screen in two steps: handlers change the shared
 * ProgramState, then RedrawSamples rebuilds an off-screen image from it and invalidates the part
 * that changed, and OnPaint merely copies that image. Painting also leaves results behind, the
 * slot rectangles of the six view and the areas of the two limit labels, which later clicks and
 * value queries read, so a view has to be painted before it can be picked from. Changes of size,
 * count, mode, speed or selection are passed on through ProgramWindows to the other sampling
 * windows, which show the same values.
 */
#include "samples/samples_dlg.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/core/series_limits.h"
#include "logic/population/population_model.h"
#include "logic/samples/sample_plot_math.h"
#include "logic/samples/sample_series_math.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/design_sizes.h"
#include "samples/samples_drawing.h"
#include "window_common/draw_samples_button.h"
#include "window_common/drawing_resources.h"
#include "window_common/scroll_step_of.h"
#include "window_common/speed_buttons.h"

namespace orvane {
namespace {

namespace id = res::samples;

// The position in this list is the DrawSpeed value: SpeedChosen casts the index, so kSpeed3 at
// index 2 stores static_cast<DrawSpeed>(2). Reordering the buttons would change the speed each one
// sets.
constexpr SpeedButtons kSpeedButtons = {id::kSpeedF, id::kSpeed4, id::kSpeed3, id::kSpeed2,
                                        id::kSpeedS};

}  // namespace

// The context is stored before Create makes the dialog, because OnInitDialog and the other
// handlers reach the program state through it.
CSamplesDlg::CSamplesDlg(const WindowContext& context, fw::WindowArea& area)
    : CSamplingDlg(res::kDialogSamples, area, id::kSampleSize, id::kNumberOfSamples),
      context_(context) {
  Create(fw::Visibility::kHidden);
}

void CSamplesDlg::OnInitDialog() {
  ProgramState& state = context_.state;
  const Rect client = GetClientRect();
  // Client size over design size: a client area one and a half times the design width gives 1.5.
  // Both factors are stored before the grips are placed below, since those are laid out from
  // ScaleOf(state).
  state.samples_view.samples_scale_x =
      static_cast<float>(client.Width()) * (1.0f / res::kSamplesDesign.width);
  state.samples_view.samples_scale_y =
      static_cast<float>(client.Height()) * (1.0f / res::kSamplesDesign.height);
  state.samples_view.limit_low_rect = StartLowGrip(ScaleOf(state));
  state.samples_view.limit_low = 0;
  state.samples_view.limit_high_rect = StartHighGrip(ScaleOf(state));
  state.samples_view.limit_high = 10.0f;
  SyncSpeedButtons();
  state.samples_view.samples_single_view = 1;
  state.samples_view.samples_strip_only = 0;
  state.samples_view.dragging_limit_low = 0;
  state.samples_view.dragging_limit_high = 0;
  state.samples_view.samples_scroll_pos = 1;
  // The range is the single position 1 at the start, matching the scroll position just set.
  SetScrollRange(id::kScrollBar, 1, 1);
  sample_size_text = context_.windows.FieldText(EngineField::kDistSampleSize);
  sample_count_text = context_.windows.FieldText(EngineField::kDistSampleCount);
  UpdateData(fw::DataExchange::kToFields);
  // Set only after the fields have been written. Set any earlier, the filling would pass for
  // typing, and SampleSizeChanged would reset the series and write to the other windows.
  fields_filled_ = true;
  RedrawSamples();
}

void CSamplesDlg::SyncSpeedButtons() {
  CheckSpeedButton(*this, kSpeedButtons, context_.state.series_mode.draw_speed);
}

// --- Drawing

void CSamplesDlg::RedrawSamples() {
  ProgramState& state = context_.state;
  DrawingResources& gfx = context_.gfx;
  const Rect client = GetClientRect();
  const SamplesScale scale = ScaleOf(state);
  const Rect strip = ControlStrip(client, scale);
  // The window's grey: right of the listing (which the views fill white) at every redraw; in the
  // strip, with its captions, once, since they never change and nothing else draws there.
  gfx.samples_image.FillRect(
      {ListingArea(client, scale).right, client.top, client.right, strip.top}, gfx.brush_grey190);
  if (!strip_drawn_) {
    gfx.samples_image.FillRect(strip, gfx.brush_grey190);
    PaintStripCaptions(state, gfx);
    strip_drawn_ = true;
  }

  if (state.samples_view.samples_single_view) {
    // The scroll position can point at no sample: it starts at 1 while samples_drawn is still 0.
    // In that case 0 is handed on, which PaintSingleView turns into the empty listing.
    const int shown = state.samples_view.samples_scroll_pos;
    const bool in_series = shown >= 1 && shown <= state.series_totals.samples_drawn;
    PaintSingleView(in_series ? shown : 0);
    // The frame comes after the sample because painting a sample first fills the whole listing
    // white. The six view frames its selected slot itself, in PaintSamplePage.
    if (in_series && IsSelectedRecord(state, shown)) {
      state.samples_view.samples_highlight_rect = SingleHighlightRect(client, scale);
      gfx.samples_image.FrameRect(state.samples_view.samples_highlight_rect, gfx.brush_black);
    }
  } else {
    DrawSamplePage();
  }

  // The series-mode button names the mode in force, also after a reset that changed the mode
  // without a click on any series-mode button.
  SetControlText(id::kSeriesMode, state.series_mode.add_more_mode ? "ADD" : "NEW");
  // Drawn last for the same reason: the white fill of the listing would wipe out the grips and
  // their labels. It also renews limit_areas_ for OnQueryValue.
  if (LimitsShown()) DrawLimitsReadout();

  if (state.samples_view.samples_strip_only) {
    InvalidateRect(strip, fw::EraseBackground::kYes);
    UpdateWindow();
    state.samples_view.samples_strip_only = 0;
  } else {
    // Only the part above the strip and left of the scroll bar changes; repainting the whole
    // window would redraw every control too. (The selection frame reaches a pixel past the
    // listing.)
    InvalidateRect({client.left, client.top, client.right - Px(20, scale.sx), strip.top},
                   fw::EraseBackground::kNo);
    UpdateWindow();
  }
}

void CSamplesDlg::PaintSingleView(int record) {
  const ProgramState& state = context_.state;
  const Rect client = GetClientRect();
  // The bound here is what the store may hold, not how many samples are drawn. RedrawSamples makes
  // the narrower check against samples_drawn before it calls; a caller of DrawSampleLarge has to
  // pass a record that is already filled.
  if (record >= 1 && record <= kMaxSamples) {
    PaintSampleLarge(state, context_.gfx, client, record);
  } else {
    PaintEmptyListing(state, context_.gfx, client);
  }
}

void CSamplesDlg::DrawSampleLarge(int record) {
  // Neither the selection frame nor the limits are added here, and the scroll position stays where
  // it was; the next RedrawSamples brings the picture back in line with the state.
  PaintSingleView(record);
  InvalidateRect(ListingArea(GetClientRect(), ScaleOf(context_.state)), fw::EraseBackground::kNo);
  UpdateWindow();
}

void CSamplesDlg::DrawSamplePage() {
  // Takes the state as writable, because the paint records each slot's rectangle in
  // samples_slot_rects, where PickSample and OnQueryCells look for the samples of the page.
  PaintSamplePage(context_.state, context_.gfx, GetClientRect());
}

void CSamplesDlg::DrawLimitsReadout() {
  // The sample size comes from sample_size_text, the text as of the last UpdateData, not straight
  // from the control. Only the image changes here, so the caller still has to get it onto the
  // screen.
  limit_areas_ =
      PaintLimitsReadout(context_.state, context_.gfx, ReadFieldInteger(sample_size_text),
                         ListingArea(GetClientRect(), ScaleOf(context_.state)));
}

bool CSamplesDlg::LimitsShown() const {
  const ProgramState& state = context_.state;
  // RedrawSamples and OnQueryValue both ask this, so the keyboard and screen readers are offered
  // the limits exactly when a redraw paints them.
  return state.samples_view.samples_single_view && state.series_totals.samples_exist &&
         !IsBinomial(state.population) && state.series_totals.samples_drawn >= 1;
}

void CSamplesDlg::OnPaint(fw::DeviceContext& dc) {
  const Rect client = GetClientRect();
  dc.BitBlt(0, 0, client.Width(), client.Height(), context_.gfx.samples_image, 0, 0);
}

void CSamplesDlg::OnDrawItem(int control, fw::DeviceContext& dc) {
  const Rect r = ControlRect(control);
  // The face is the control's rectangle moved to the origin, since the drawing starts at the
  // control's own corner: one from 10 to 34 across gives 0 to 24.
  const Rect face{0, 0, r.Width(), r.Height()};
  if (control == id::kViewToggle) {
    // Checked while six samples are shown to a page, for screen readers.
    SetCheck(control, context_.state.samples_view.samples_single_view == 0);
    PaintViewButton(context_.state, context_.gfx, dc, face);
  }
  if (control == id::kDrawSamples) DrawDrawSamplesFace(dc, face, context_.gfx);
}

// --- Controls

void CSamplesDlg::OnCommand(int control) {
  switch (control) {
    case id::kDrawSamples:
      return DrawSamplesButton();
    case id::kSeriesMode:
      return SeriesModeButton();
    case id::kViewToggle:
      // Flips between 1 and 0. The button is redrawn as well because OnDrawItem picks its picture
      // and its checked state from this flag.
      context_.state.samples_view.samples_single_view =
          1 - context_.state.samples_view.samples_single_view;
      RedrawSamples();
      return RedrawControl(id::kViewToggle);
    case id::kSpeedF:
    case id::kSpeed4:
    case id::kSpeed3:
    case id::kSpeed2:
    case id::kSpeedS:
      return SpeedChosen(control);
    default:
      return;
  }
}

void CSamplesDlg::DrawSamplesButton() {
  // The pressed face stands while DrawSamplesClicked runs; RedrawControl afterwards has OnDrawItem
  // put the ordinary face back.
  ShowDrawSamplesPressed(*this, id::kDrawSamples, context_.gfx);
  DrawSamplesClicked(context_.state, context_.windows, SamplingWindow::kSamples);
  RedrawControl(id::kDrawSamples);
  context_.windows.UpdatePlotFrame();
}

void CSamplesDlg::SeriesModeButton() {
  ProgramState& state = context_.state;
  ProgramWindows& windows = context_.windows;
  // Fetches what is typed now, because the toggle checks the count against the limit and may hand
  // back a corrected one.
  UpdateData(fw::DataExchange::kFromFields);
  const std::optional<int> corrected = ToggleSeriesMode(state, ReadFieldInteger(sample_count_text));
  state.series_mode.add_more_caption = state.series_mode.add_more_mode ? "ADD" : "NEW";
  if (corrected) {
    windows.ShowMessage(kSampleCountLimitMessage);
    sample_count_text = Format("%i", *corrected);
    UpdateData(fw::DataExchange::kToFields);
    windows.SetFieldText(EngineField::kDistSampleCount, sample_count_text);
    windows.UpdateData(SamplingWindow::kDistribution, DataDirection::kToControls);
  }
  // RedrawSamples still rebuilds the image but sends only the strip to the screen. It then clears
  // the flag, so the redraw after this one covers the listing again.
  state.samples_view.samples_strip_only = 1;
  RedrawSamples();
  // The Intervals window follows the mode whether it is shown or not.
  windows.RedrawIntervals();
  if (state.options.distribution_window_open) windows.Refresh();
}

void CSamplesDlg::SpeedChosen(int control) {
  for (int speed = 0; speed < 5; ++speed) {
    if (kSpeedButtons[speed] == control)
      context_.state.series_mode.draw_speed = static_cast<DrawSpeed>(speed);
  }
  // The speed is shared by the three sampling windows, so it is stored before the other two are
  // told to bring their buttons in line.
  context_.windows.SyncDistributionSpeedButtons();
  context_.windows.SyncIntervalsSpeedButtons();
}

void CSamplesDlg::OnEditChange(int control) {
  // Filling the fields when the window is made is no edit: nothing to check, copy or reset yet.
  if (!fields_filled_) return;
  if (control == id::kSampleSize) SampleSizeChanged();
  if (control == id::kNumberOfSamples) SampleCountChanged();
}

void CSamplesDlg::SampleSizeChanged() {
  ProgramState& state = context_.state;
  ProgramWindows& windows = context_.windows;
  if (state.options.distribution_window_open) {
    windows.PlaceSlider(1);
    if (!state.options.one_slider) windows.PlaceSlider(2);
    windows.Refresh();
  }
  UpdateData(fw::DataExchange::kFromFields);
  // When the typed size is over the limit the text is replaced, and the control, which still shows
  // the typed number, has to be written again.
  if (HoldToLimit(windows, sample_size_text, CheckSampleSize(ReadFieldInteger(sample_size_text)),
                  kSampleSizeLimitMessage)) {
    UpdateData(fw::DataExchange::kToFields);
  }
  // Comes after the limit check, so that the other two windows receive the size in force rather
  // than the one typed.
  MirrorToTwins(windows, sample_size_text, EngineField::kDistSampleSize,
                EngineField::kIntervalsSampleSize);
  // The stored samples were drawn at the old size, so the series starts afresh before the
  // intervals are redrawn.
  ResetSamples(state, windows);
  windows.RedrawIntervals();
}

void CSamplesDlg::SampleCountChanged() {
  ProgramState& state = context_.state;
  ProgramWindows& windows = context_.windows;
  if (state.options.distribution_window_open) {
    windows.RepaintDistribution();
    windows.RefreshFaces();
  }
  UpdateData(fw::DataExchange::kFromFields);
  const int k = ReadFieldInteger(sample_count_text);
  if (HoldToLimit(windows, sample_count_text, CheckSampleCount(state, k),
                  kSampleCountLimitMessage)) {
    UpdateData(fw::DataExchange::kToFields);
  }
  // Unlike a new sample size, a new count leaves the series standing: it says how many samples to
  // draw, not what the drawn ones are like.
  MirrorToTwins(windows, sample_count_text, EngineField::kDistSampleCount,
                EngineField::kIntervalsSampleCount);
}

void CSamplesDlg::OnVScroll(int control, fw::ScrollCode code, int pos) {
  if (control != id::kScrollBar) return;
  ProgramState& state = context_.state;
  // The position is a record number counted from 1 in both views: the sample shown in the single
  // view, the first of the page in the six view. The scroll box is set from the stored result
  // rather than from `pos`, so the two agree.
  state.samples_view.samples_scroll_pos =
      ScrolledPosition(ViewOf(state), StepOf(code), state.samples_view.samples_scroll_pos, pos,
                       state.series_totals.samples_drawn);
  SetScrollPos(id::kScrollBar, state.samples_view.samples_scroll_pos);
  RedrawSamples();
}

// --- Selection and the limits

void CSamplesDlg::PickSample(Point client) {
  ProgramState& state = context_.state;
  ProgramWindows& windows = context_.windows;
  // Selects `record` when it is in the series.
  auto select = [&](int record) {
    const std::optional<int> position = SortedPositionOf(state, record);
    if (!position) return;
    // The rank is the place in sorted order, while the intervals row depends on how that window is
    // ordered. Record 7 at sorted position 3 gives rank 3, and row 3 with sorting on or row 7 with
    // it off.
    state.distribution_view.selected_rank = *position;
    state.intervals.intervals_selected_row = state.intervals.sort_intervals ? *position : record;
  };
  if (state.samples_view.samples_single_view) {
    if (SinglePickRect(GetClientRect(), ScaleOf(state)).Contains(client)) {
      select(state.samples_view.samples_scroll_pos);
    }
  } else {
    const SamplePage page = PageOf(state);
    // Slots count from 0 and records from page.first: a page of records 7 to 9 uses slots 0 to 2.
    // Rectangles beyond the page's last record are left out, as they may stem from an earlier,
    // fuller page.
    for (int j = 0; j <= page.last - page.first; ++j) {
      if (state.samples_view.samples_slot_rects[j].Contains(client)) select(page.first + j);
    }
  }

  // Set before the redraw, so that the redraw frames the sample just selected. A click beside
  // the samples keeps the selection in force; without one (an empty series, a selection the last
  // draw or a click elsewhere cleared) nothing is selected, rather than a stale or empty position.
  state.distribution_view.sample_selected = SelectedRecord(state) ? 1 : 0;
  RedrawSamples();
  windows.RelocateHighlight();
  if (state.options.distribution_window_open) windows.Refresh();
  if (state.distribution_view.sample_selected) {
    // Done before the intervals are redrawn, so that they are drawn at the new scroll position. No
    // value means the scroll bar can stay where it is.
    if (const std::optional<int> scroll = KeepSelectedRowOnIntervalsPage(state)) {
      windows.SetScrollPos(EngineScrollBar::kIntervals, *scroll);
    }
  }
  if (state.options.intervals_window_open) windows.RedrawIntervals();
}

void CSamplesDlg::ShowSelectedSample() {
  ProgramState& state = context_.state;
  state.samples_view.samples_scroll_pos = PositionShowingSelection(state);
  SetScrollPos(id::kScrollBar, state.samples_view.samples_scroll_pos);
}

void CSamplesDlg::OnLButtonDown(Point client, fw::KeyState) {
  ProgramState& state = context_.state;
  state.options.active_window_tag = ActiveWindow::kSamples;
  // This class has no handler for the button's release. A drag stops because OnMouseMove ignores
  // moves without the left button held, and the flags it leaves set are cleared here at the next
  // press.
  state.samples_view.dragging_limit_low = 0;
  state.samples_view.dragging_limit_high = 0;
  PickSample(client);
  // Tested apart from the selection and from the other grip, so one press can select the sample
  // and also take hold of a limit.
  if (state.samples_view.limit_low_rect.Contains(client)) state.samples_view.dragging_limit_low = 1;
  if (state.samples_view.limit_high_rect.Contains(client))
    state.samples_view.dragging_limit_high = 1;
}

void CSamplesDlg::OnMouseMove(Point client, fw::KeyState keys) {
  ProgramState& state = context_.state;
  if (!keys.LeftButtonAlone()) return;
  // Proportions have no limits: the drag redraws, the limits stay.
  if (state.samples_view.dragging_limit_low) {
    if (!IsBinomial(state.population)) {
      DragLowLimit(state, client.x);
      DrawLimitsReadout();
    }
    RedrawSamples();
  }
  if (state.samples_view.dragging_limit_high) {
    if (!IsBinomial(state.population)) {
      DragHighLimit(state, client.x);
      DrawLimitsReadout();
    }
    RedrawSamples();
  }
}

std::vector<fw::PicturePart> CSamplesDlg::OnPictureParts() {
  const Rect client = GetClientRect();
  const SamplesScale scale = ScaleOf(context_.state);
  return {{"Samples", ListingArea(client, scale)}, {"Controls", ControlStrip(client, scale)}};
}

// A limit worked from the keyboard or by a screen reader, in displayed units on the axis 0..10; it
// moves within the bounds of a drag and is shown as a drag shows it.
fw::AreaValue CSamplesDlg::OnQueryValue(int control) {
  const ProgramState& state = context_.state;
  const bool low = control == id::kLowLimit;
  if ((!low && control != id::kHighLimit) || !LimitsShown()) return {};
  // At least one whole pixel: a display scale of 0.4 rounds to 0 and is raised to 1, while 1.6
  // gives 2.
  const int pixel = std::max(1, static_cast<int>(std::lround(DisplayScale())));
  fw::AreaValue area;
  area.shown = true;
  area.rect = low ? limit_areas_.low : limit_areas_.high;
  area.value =
      DisplayValue(state, low ? state.samples_view.limit_low : state.samples_view.limit_high);
  // A negative display scale turns the axis round, so either end can be the smaller: if 0 shows as
  // 5 and 10 as -15, the range is -15 to 5.
  area.minimum = std::min(DisplayValue(state, 0), DisplayValue(state, 10));
  area.maximum = std::max(DisplayValue(state, 0), DisplayValue(state, 10));
  // The displayed distance that `pixel` pixels cover. With a display scale of 2, one pixel and a
  // window scale of 1 it is 2 / 22, about 0.09; the absolute value keeps it positive on a reversed
  // axis.
  area.step = std::fabs(state.display_transform.display_scale) * pixel /
              (22.0 * state.samples_view.samples_scale_x);
  area.text = low ? LowLimitLabel(state) : HighLimitLabel(state);
  return area;
}

void CSamplesDlg::OnSetValue(int control, double value) {
  ProgramState& state = context_.state;
  // The value arrives in the displayed units OnQueryValue reports, but the limits are stored on
  // the internal axis, so it is converted back first.
  const auto internal = static_cast<float>(InternalValue(state, value));
  if (control == id::kLowLimit) SetLowLimit(state, internal);
  if (control == id::kHighLimit) SetHighLimit(state, internal);
  LimitMoved();
}

void CSamplesDlg::OnStepValue(int control, int pixels) {
  ProgramState& state = context_.state;
  // Turns the limit into its pixel, shifts that and hands it to the function a mouse drag uses, so
  // that keys and mouse follow the same rules.
  if (control == id::kLowLimit)
    DragLowLimit(state, LimitPixel(state, state.samples_view.limit_low) + pixels);
  if (control == id::kHighLimit) {
    DragHighLimit(state, LimitPixel(state, state.samples_view.limit_high) + pixels);
  }
  LimitMoved();
}

void CSamplesDlg::LimitMoved() {
  DrawLimitsReadout();
  RedrawSamples();
}

void CSamplesDlg::OnMove() {
  context_.state.options.active_window_tag = ActiveWindow::kSamples;
}

// While the window is hidden the series can change without it (the engine and ResetSamples redraw
// only an open window), so it shows the series as it is now, not its last picture.
void CSamplesDlg::OnShowWindow(bool shown) {
  if (shown) RedrawSamples();
}

void CSamplesDlg::OnClose() {
  // The window is hidden and not destroyed, so its fields and view survive until it is shown
  // again. Clearing the open flag tells the rest of the program to stop redrawing it.
  Hide();
  context_.state.options.samples_window_open = 0;
}

}  // namespace orvane
