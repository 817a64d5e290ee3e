// The Confidence Intervals window (dialog 149): one interval per sample and the coverage counts.
// This is its shell: the window with its controls and bound fields over its off-screen image, its
// scales, the registry behaviour (tag, open flag, close box) and the operations the engine and
// the other windows call, which do not draw anything yet.
#pragma once

#include <string>

#include "framework/dialog.h"
#include "window_common/window_context.h"

namespace orvane {

class CIntervalsDlg : public fw::Dialog {
 public:
  // Creates the window hidden.
  CIntervalsDlg(const WindowContext& context, fw::WindowArea& area);

  // Rebuilds the off-screen image and repaints the window.
  void RedrawIntervals();
  // The critical value of the confidence level into the state and field 1101.
  void ComputeCriticalValue();
  // The plot of the current page: axis, population mean, rows and labels.
  void DrawIntervalPage();
  // The interval of `record` for samples of size `sample_size`.
  void DrawIntervalRow(int sample_size, int record);
  // Counts the intervals that contain the population mean.
  void CountCoverage();
  // Checks the speed button of draw_speed and clears the others.
  void SyncSpeedButtons();

  // Bound fields.
  std::string sample_size_text;       // 1087
  std::string sample_count_text;      // 1088
  std::string confidence_level_text;  // 1090
  std::string critical_value_text;    // 1101
  std::string total_drawn_text;       // 1103
  std::string in_count_text;          // 1104
  std::string in_percent_text;        // 1105
  std::string out_count_text;         // 1106
  std::string out_percent_text;       // 1107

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
