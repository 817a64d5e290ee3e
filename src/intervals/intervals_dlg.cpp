#include "intervals/intervals_dlg.h"

#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/design_sizes.h"
#include "window_common/drawing_resources.h"
#include "window_common/speed_buttons.h"

namespace orvane {
namespace {

namespace id = res::intervals;

constexpr SpeedButtons kSpeedButtons = {id::kSpeedF, id::kSpeed4, id::kSpeed3, id::kSpeed2,
                                        id::kSpeedS};

}  // namespace

CIntervalsDlg::CIntervalsDlg(const WindowContext& context, fw::WindowArea& area)
    : fw::Dialog(res::kDialogIntervals, area), context_(context) {
  BindText(id::kSampleSize, &sample_size_text);
  BindText(id::kNumberOfSamples, &sample_count_text);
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
  const Rect client = GetClientRect();
  const float sx = static_cast<float>(client.Width()) * (1.0f / res::kIntervalsDesign.width);
  const float sy = static_cast<float>(client.Height()) * (1.0f / res::kIntervalsDesign.height);
  state.intervals_scale_x = sx;
  state.intervals_scale_y = sy;
  state.intervals_plot_rect = {static_cast<int>(180 * sx), client.top,
                               client.right - static_cast<int>(20 * sx),
                               static_cast<int>(456 * sy)};
  state.intervals_strip_rect = {0, static_cast<int>(456 * sy), client.right, client.bottom};
  state.intervals_scroll_pos = 1;
  SetScrollRange(id::kScrollBar, 1, 1);
  state.intervals_selected_row = 1;
  state.intervals_first_shown = 1;
  sample_size_text = context_.windows.FieldText(EngineField::kDistSampleSize);
  sample_count_text = context_.windows.FieldText(EngineField::kDistSampleCount);
  confidence_level_text = "95";
  UpdateData(fw::DataExchange::kToFields);
  RedrawIntervals();
  SyncSpeedButtons();
}

void CIntervalsDlg::SyncSpeedButtons() {
  CheckSpeedButton(*this, kSpeedButtons, context_.state.draw_speed);
}

// FIXME: the intervals, the critical value and the coverage are the window's later work; until
// then these leave the image and the counts as they are.
void CIntervalsDlg::RedrawIntervals() {}
void CIntervalsDlg::ComputeCriticalValue() {}
void CIntervalsDlg::DrawIntervalPage() {}
void CIntervalsDlg::DrawIntervalRow(int, int) {}
void CIntervalsDlg::CountCoverage() {}

void CIntervalsDlg::OnPaint(fw::DeviceContext& dc) {
  const Rect client = GetClientRect();
  dc.BitBlt(0, 0, client.Width(), client.Height(), context_.gfx.intervals_image, 0, 0);
}

void CIntervalsDlg::OnLButtonDown(Point, fw::KeyState) {
  context_.state.active_window_tag = ActiveWindow::kIntervals;
}

void CIntervalsDlg::OnMove() {
  context_.state.active_window_tag = ActiveWindow::kIntervals;
}

void CIntervalsDlg::OnClose() {
  Hide();
  context_.state.intervals_window_open = 0;
}

}  // namespace orvane
