// The Samples window (dialog 138): the samples of the series one large or six to a page. This is
// its shell: the window with its controls and bound fields over its off-screen image, the
// registry behaviour (tag, open flag, close box) and the operations the engine and the other
// windows call, which do not draw anything yet.
#pragma once

#include <string>

#include "framework/dialog.h"
#include "window_common/window_context.h"

namespace orvane {

class CSamplesDlg : public fw::Dialog {
 public:
  // Creates the window hidden.
  CSamplesDlg(const WindowContext& context, fw::WindowArea& area);

  // Rebuilds the off-screen image and repaints the window.
  void RedrawSamples();
  // Draws sample `record` of the store large into the image.
  void DrawSampleLarge(int record);
  // Checks the speed button of draw_speed and clears the others.
  void SyncSpeedButtons();
  // Scrolls to the selected sample (samples_scroll_pos and the scroll box); draws nothing.
  void ShowSelectedSample();

  // Bound fields.
  std::string sample_size_text;   // 1045
  std::string sample_count_text;  // 1046

 protected:
  void OnInitDialog() override;
  void OnPaint(fw::DeviceContext& dc) override;
  void OnLButtonDown(Point client, fw::KeyState keys) override;
  void OnMove() override;
  void OnClose() override;

 private:
  WindowContext context_;
};

}  // namespace orvane
