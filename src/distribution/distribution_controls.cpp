// What the Distribution window's controls do: the interval widths and their scroll bar, the
// outline toggles, the speed buttons, the series mode, DRAW SAMPLES, the two fields, and the mouse.
#include <optional>
#include <string>

#include "distribution/distribution_dlg.h"
#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/core/series_limits.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/series_mode_state.h"
#include "resources/control_ids.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

namespace id = res::dist;

// Redrawn together after a choice, so ChooseWidth need not know which button was chosen before.
constexpr int kWidthButtons[] = {id::kWidth21, id::kWidth51, id::kWidth101, id::kWidth201};

// Turns the framework's scroll codes into the requests ScrolledPosition takes. A drag is followed
// while it happens, through kThumbTrack, so the codes that end it ask to stay where the bar
// already is. The last return covers a value outside the enumeration.
ScrollRequest RequestOf(fw::ScrollCode code) {
  switch (code) {
    case fw::ScrollCode::kLineUp:
      return ScrollRequest::kLineLeft;
    case fw::ScrollCode::kLineDown:
      return ScrollRequest::kLineRight;
    case fw::ScrollCode::kPageUp:
      return ScrollRequest::kPageLeft;
    case fw::ScrollCode::kPageDown:
      return ScrollRequest::kPageRight;
    case fw::ScrollCode::kThumbTrack:
      return ScrollRequest::kTrack;
    case fw::ScrollCode::kThumbPosition:
    case fw::ScrollCode::kTop:
    case fw::ScrollCode::kBottom:
    case fw::ScrollCode::kEndScroll:
      return ScrollRequest::kStay;
  }
  return ScrollRequest::kStay;
}

}  // namespace

void CDistributionDlg::OnCommand(int control) {
  switch (control) {
    case id::kWidth21:
      return ChooseWidth(HistogramWidth::k21);
    case id::kWidth51:
      return ChooseWidth(HistogramWidth::k51);
    case id::kWidth101:
      return ChooseWidth(HistogramWidth::k101);
    case id::kWidth201:
      return ChooseWidth(HistogramWidth::k201);
    case id::kNormalOutline:
    case id::kPopulationOutline:
      return ToggleOutline(control);
    case id::kSpeedF:
      return ChooseSpeed(DrawSpeed::kF);
    case id::kSpeed4:
      return ChooseSpeed(DrawSpeed::k4);
    case id::kSpeed3:
      return ChooseSpeed(DrawSpeed::k3);
    case id::kSpeed2:
      return ChooseSpeed(DrawSpeed::k2);
    case id::kSpeedS:
      return ChooseSpeed(DrawSpeed::kS);
    case id::kSeriesMode:
      return ToggleSeriesModeClicked();
    case id::kDrawSamples:
      return DrawSamplesClicked();
    default:
      return;
  }
}

void CDistributionDlg::OnEditChange(int control) {
  // Text put into the fields while the window is still being built is ignored; otherwise it would
  // reach ResetSamples and the twin fields too early.
  if (!initialised_) return;
  if (control == id::kSampleSize) SampleSizeChanged();
  if (control == id::kNumberOfSamples) SampleCountChanged();
}

// The scroll bar is set before the recount, so that the recount and the plot see the new axis.
void CDistributionDlg::ChooseWidth(HistogramWidth width) {
  ProgramState& state = context_.state;
  state.distribution_view.histogram_width = width;
  // Another width puts the selected sample in another bin, so its highlight has to be found
  // afresh.
  state.distribution_view.highlight_pending = 1;
  const WidthScroll scroll =
      ScrollForWidth(width, state.distribution_plot.zoom_level, state.distribution_plot.scroll_max,
                     GetScrollPos(id::kScrollBar));
  // The range is set before the position, so that the position is judged against the new range.
  // With a width that shows no scroll bar, the bar's range and position and the stored scroll_max
  // and zoom_level stay as they were.
  if (scroll.shown) {
    SetScrollRange(id::kScrollBar, 1, scroll.range_max);
    SetScrollPos(id::kScrollBar, scroll.position);
    state.distribution_plot.scroll_max = scroll.range_max;
    state.distribution_plot.zoom_level = scroll.zoom_level;
  }
  ShowControl(id::kScrollBar, scroll.shown ? fw::Visibility::kShown : fw::Visibility::kHidden);
  Rebin();
  Refresh();
  for (int button : kWidthButtons) RedrawControl(button);
}

void CDistributionDlg::OnHScroll(int control, fw::ScrollCode code, int pos) {
  if (control != id::kScrollBar) return;
  ProgramState& state = context_.state;
  // Read before the bar is set, because the test below needs the position from before the move.
  const int old = GetScrollPos(id::kScrollBar);
  const int moved = ScrolledPosition(state.distribution_view.histogram_width, RequestOf(code), old,
                                     pos, state.distribution_plot.scroll_max);
  SetScrollPos(id::kScrollBar, moved);
  // The selected sample's cell moves with its bar; found afresh, it also leaves the plot cleanly
  // when its bar scrolls out of view.
  if (moved != old) state.distribution_view.highlight_pending = 1;
  RepaintPlot();
}

void CDistributionDlg::ToggleOutline(int control) {
  ProgramState& state = context_.state;
  // A reference, so that the flip below lands in the state itself. OnCommand sends only the two
  // outline buttons here, so anything but kNormalOutline means the population outline.
  int& shown = control == id::kNormalOutline ? state.distribution_plot.show_normal_outline
                                             : state.distribution_plot.show_population_outline;
  shown = shown ? 0 : 1;
  PlaceSlider(1);
  if (!state.options.one_slider) PlaceSlider(2);
  Refresh();
}

// The speed is one value shared by three windows, so the buttons of all three are brought into
// line with it.
void CDistributionDlg::ChooseSpeed(DrawSpeed speed) {
  context_.state.series_mode.draw_speed = speed;
  SyncSpeedButtons();
  context_.windows.SyncSamplesSpeedButtons();
  context_.windows.SyncIntervalsSpeedButtons();
}

void CDistributionDlg::ToggleSeriesModeClicked() {
  ProgramState& state = context_.state;
  // Fetches what is typed in the fields first, since the count read below comes from
  // sample_count_text and not from the control.
  UpdateData(fw::DataExchange::kFromFields);
  const std::optional<int> corrected = ToggleSeriesMode(state, ReadFieldInteger(sample_count_text));
  state.series_mode.add_more_caption =
      state.series_mode.add_more_mode ? "ADD\nMORE" : "NEW\nSERIES";
  // A value comes back only when the count has to change for the new mode; without one, no message
  // is shown and the field is left alone. The corrected count goes to the other two windows
  // through CopySampleCount.
  if (corrected) {
    context_.windows.ShowMessage(kSampleCountLimitMessage);
    sample_count_text = Format("%i", *corrected);
    CopySampleCount();
  }
  Refresh();
  context_.windows.RedrawSamples();
  context_.windows.RedrawIntervals();
}

void CDistributionDlg::DrawSamplesClicked() {
  {
    // The block ends the device context before the draw starts, so it is not held while samples
    // are drawn. Its origin is the button's own corner, which is why only the width and height of
    // the face are used.
    fw::ClientDC pressed(*this, id::kDrawSamples);
    const Rect face = ControlRect(id::kDrawSamples);
    pressed.FillRect({0, 0, face.Width(), face.Height()}, context_.gfx.brush_grey210);
  }
  // The qualifier is needed: inside the class the plain name means this member, which hides the
  // engine's function.
  orvane::DrawSamplesClicked(context_.state, context_.windows, SamplingWindow::kDistribution);
}

void CDistributionDlg::SampleSizeChanged() {
  ProgramState& state = context_.state;
  Invalidate(fw::EraseBackground::kNo);
  UpdateWindow();
  RefreshFaces();
  // The nested run finds a text within the limit and goes through to the end, mirroring and
  // resetting; this run then does the same again with the same text.
  if (HoldToLimit(context_.windows, sample_size_text,
                  CheckSampleSize(ReadFieldInteger(sample_size_text)), kSampleSizeLimitMessage)) {
    // Writing the corrected text runs this handler again, for "1000".
    UpdateData(fw::DataExchange::kToFields);
  }
  MirrorToTwins(context_.windows, sample_size_text, EngineField::kSamplesSampleSize,
                EngineField::kIntervalsSampleSize);
  // Comes after the mirroring, so that the windows it redraws already hold the new sample size.
  ResetSamples(state, context_.windows);
  // ResetSamples redrew the Intervals window if it is open; a closed one is brought up to date.
  if (!state.options.intervals_window_open) context_.windows.RedrawIntervals();
}

void CDistributionDlg::SampleCountChanged() {
  ProgramState& state = context_.state;
  PlaceSlider(1);
  if (!state.options.one_slider) PlaceSlider(2);
  Refresh();
  // The result is not needed here, unlike in SampleSizeChanged, because CopySampleCount writes the
  // field whether or not the text was corrected.
  HoldToLimit(context_.windows, sample_count_text,
              CheckSampleCount(state, ReadFieldInteger(sample_count_text)),
              kSampleCountLimitMessage);
  CopySampleCount();
}

// Ends the exchange between the three count fields: once a field already holds the text, writing
// it brings no further change and the chain stops.
void CDistributionDlg::CopySampleCount() {
  // Writing a changed text runs SampleCountChanged again, which copies it on.
  UpdateData(fw::DataExchange::kToFields);
  MirrorToTwins(context_.windows, sample_count_text, EngineField::kSamplesSampleCount,
                EngineField::kIntervalsSampleCount);
}

void CDistributionDlg::OnLButtonDown(Point client, fw::KeyState) {
  ProgramState& state = context_.state;
  state.options.active_window_tag = ActiveWindow::kDistribution;
  // Both drags are dropped before the grips are tried, so a press beside them leaves no slider
  // following the mouse.
  state.distribution_sliders.dragging_slider1 = 0;
  state.distribution_sliders.dragging_slider2 = 0;
  // The same area OnQueryCells gives the keyboard's cells, so the middle of a cell always falls
  // inside it; change the two together. A click here beside every bar still goes to
  // SelectSampleAt, which clears the selection.
  const Rect selectable{state.distribution_plot.axis_left, state.distribution_plot.plot_frame.top,
                        state.distribution_plot.plot_frame.right,
                        state.distribution_plot.axis_baseline};
  if (selectable.Contains(client)) SelectSampleAt(client);
  // Tried for every press, also one that has just selected a sample.
  PressSliderGrips(client);
}

void CDistributionDlg::OnMouseMove(Point client, fw::KeyState keys) {
  // Moves with no button down, or with more than the left one, never reach the sliders.
  if (keys.LeftButtonAlone()) DragSlider(client);
}

}  // namespace orvane
