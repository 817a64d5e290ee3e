// The Samples window (dialog 138): the samples of the series one large or six to a page, with the
// mean and SD of each, two limits to drag along the large histogram's axis, a scroll bar through
// the series, and its own copies of the sample-size and number-of-samples fields, DRAW SAMPLES,
// series-mode and speed buttons. A click on a shown sample selects it program-wide; a sample
// selected in another window is brought into view and framed here.
#pragma once

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "logic/core/program_windows.h"
#include "samples/samples_drawing.h"
#include "window_common/sampling_dlg.h"
#include "window_common/window_context.h"

namespace orvane {

class CSamplesDlg : public CSamplingDlg {
 public:
  // Creates the window hidden.
  CSamplesDlg(const WindowContext& context, fw::WindowArea& area);

  // Rebuilds the off-screen image for the view shown and repaints the window (only the control
  // strip when samples_strip_only is set, which it clears).
  void RedrawSamples();
  // Draws sample `record` of the store large into the image and repaints the listing area at once
  // (the engine's call for each sample of an animated draw).
  void DrawSampleLarge(int record);
  // The page of six from samples_scroll_pos on, into the image only.
  void DrawSamplePage();
  // The grips, their labels and the read-out of the shown sample, into the image only.
  void DrawLimitsReadout();
  // The selection click at a client point.
  void PickSample(Point client);
  // Stands on the selected sample and sets the scroll box to it, without redrawing.
  void ShowSelectedSample();
  // Checks the speed button of draw_speed and clears the others.
  void SyncSpeedButtons();

 protected:
  void OnInitDialog() override;
  void OnPaint(fw::DeviceContext& dc) override;
  void OnDrawItem(int id, fw::DeviceContext& dc) override;
  void OnCommand(int id) override;
  void OnEditChange(int id) override;
  void OnVScroll(int id, fw::ScrollCode code, int pos) override;
  void OnLButtonDown(Point client, fw::KeyState keys) override;
  void OnMouseMove(Point client, fw::KeyState keys) override;
  // The listing and the control strip, for screen readers.
  std::vector<fw::PicturePart> OnPictureParts() override;
  // The limits' grips as the keyboard and screen readers work them.
  fw::AreaValue OnQueryValue(int id) override;
  void OnSetValue(int id, double value) override;
  void OnStepValue(int id, int pixels) override;
  // The plot's cells as the keyboard and screen readers walk them (samples_cells.cpp).
  fw::PlotCells OnQueryCells(int id) override;
  void OnClearCells(int id) override;
  void OnMove() override;
  void OnShowWindow(bool shown) override;
  void OnClose() override;

 private:
  void DrawSamplesButton();
  void SeriesModeButton();
  void SampleSizeChanged();
  void SampleCountChanged();
  void SpeedChosen(int id);
  // Puts sample `record` large into the image, or the empty listing when there is none.
  void PaintSingleView(int record);
  // The limits show on a large sample of measurements.
  bool LimitsShown() const;
  // The picture after a limit moved, as a drag leaves it.
  void LimitMoved();

  WindowContext context_;
  bool fields_filled_ = false;
  bool strip_drawn_ = false;
  // What each limit's grip covers with its label, as last drawn.
  LimitAreas limit_areas_;
};

}  // namespace orvane
