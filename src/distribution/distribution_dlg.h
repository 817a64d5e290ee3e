// The Distribution window (dialog 137): the histogram of the sample statistic with its outlines,
// sliders and read-outs. This is its shell: the window with its controls and bound fields over
// its off-screen image, the registry behaviour (tag, open flag, close box) and the operations the
// other windows and the engine call, which do not draw anything yet.
#pragma once

#include <string>

#include "framework/dialog.h"
#include "window_common/window_context.h"

namespace orvane {

class CDistributionDlg : public fw::Dialog {
 public:
  // Creates the window hidden.
  CDistributionDlg(const WindowContext& context, fw::WindowArea& area);

  // Redraw, repaint the whole window from its image at once, RefreshFaces.
  void Refresh();
  // Rebuilds the whole off-screen image.
  void Redraw();
  // Repaints the outline buttons' faces and brings the standard error up to date.
  void RefreshFaces();
  // Recounts the histogram for the selected interval width.
  void Rebin();
  void PlotHistogram();
  // slider is 1 or 2.
  void PlaceSlider(int slider);
  // The engine's per-sample slab on the newest bar.
  void UpdateLatestBar();

  // Bound fields.
  std::string sample_size_text;          // 1012
  std::string sample_count_text;         // 1013
  std::string total_drawn_text;          // 1021
  std::string mean_of_means_text;        // 1022
  std::string mean_of_sds_text;          // 1023
  std::string sd_of_means_text;          // 1024
  std::string sd_of_sds_text;            // 1025
  std::string standard_error_text;       // 1026
  std::string observed_count_text;       // 1027
  std::string observed_proportion_text;  // 1028
  std::string normal_count_text;         // 1029
  std::string normal_proportion_text;    // 1030
  std::string t_count_text;              // 1031
  std::string t_proportion_text;         // 1032

  // Checks the speed button of draw_speed and clears the others.
  void SyncSpeedButtons();

 protected:
  void OnInitDialog() override;
  void OnPaint(fw::DeviceContext& dc) override;
  void OnLButtonDown(Point client, fw::KeyState keys) override;
  void OnMove() override;
  void OnShowWindow(bool shown) override;
  void OnClose() override;

 private:
  WindowContext context_;
};

}  // namespace orvane
