#include "samples/samples_dlg.h"

#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/design_sizes.h"
#include "window_common/drawing_resources.h"
#include "window_common/speed_buttons.h"

namespace orvane {
namespace {

namespace id = res::samples;

constexpr SpeedButtons kSpeedButtons = {id::kSpeedF, id::kSpeed4, id::kSpeed3, id::kSpeed2,
                                        id::kSpeedS};

}  // namespace

CSamplesDlg::CSamplesDlg(const WindowContext& context, fw::WindowArea& area)
    : fw::Dialog(res::kDialogSamples, area), context_(context) {
  BindText(id::kSampleSize, &sample_size_text);
  BindText(id::kNumberOfSamples, &sample_count_text);
  Create(fw::Visibility::kHidden);
}

void CSamplesDlg::OnInitDialog() {
  ProgramState& state = context_.state;
  const Rect client = GetClientRect();
  state.samples_scale_x = static_cast<float>(client.Width()) * (1.0f / res::kSamplesDesign.width);
  state.samples_scale_y = static_cast<float>(client.Height()) * (1.0f / res::kSamplesDesign.height);
  SyncSpeedButtons();
  state.samples_single_view = 1;
  state.samples_strip_only = 0;
  state.dragging_limit_low = 0;
  state.dragging_limit_high = 0;
  state.samples_scroll_pos = 1;
  SetScrollRange(id::kScrollBar, 1, 1);
  sample_size_text = context_.windows.FieldText(EngineField::kDistSampleSize);
  sample_count_text = context_.windows.FieldText(EngineField::kDistSampleCount);
  UpdateData(fw::DataExchange::kToFields);
  RedrawSamples();
}

void CSamplesDlg::SyncSpeedButtons() {
  CheckSpeedButton(*this, kSpeedButtons, context_.state.draw_speed);
}

// FIXME: the sample histograms are drawn by the window's later work; until then the image stays
// as it is.
void CSamplesDlg::RedrawSamples() {}
void CSamplesDlg::DrawSampleLarge(int) {}

void CSamplesDlg::OnPaint(fw::DeviceContext& dc) {
  const Rect client = GetClientRect();
  dc.BitBlt(0, 0, client.Width(), client.Height(), context_.gfx.samples_image, 0, 0);
}

void CSamplesDlg::OnLButtonDown(Point, fw::KeyState) {
  context_.state.active_window_tag = ActiveWindow::kSamples;
}

void CSamplesDlg::OnMove() {
  context_.state.active_window_tag = ActiveWindow::kSamples;
}

void CSamplesDlg::OnClose() {
  Hide();
  context_.state.samples_window_open = 0;
}

}  // namespace orvane
