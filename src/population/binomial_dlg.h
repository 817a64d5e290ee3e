// The Binomial window, which stands in for the Population window in Binomial mode: two wide bars
// for the proportions of 0 and 1 over a 0..1 scale, the statistics panel below, twenty buttons
// that set p in steps of .05 and CLEAR. Dragging either bar top sets p; the other bar follows so
// that the two always fill the full height. It draws into the picture it shares with the
// Population window and uses that window's geometry.
#pragma once

#include "framework/dialog.h"
#include "window_common/window_context.h"

namespace orvane {

class CBinomialDlg : public fw::Dialog {
 public:
  // Creates the window from its template and shows it. The Population window must have been
  // initialised first (its geometry and the shared pictures).
  CBinomialDlg(const WindowContext& context, fw::WindowArea& area);

  // Draws the whole picture (bars, axis, hover band, panel) into the population picture; the
  // caller invalidates and updates the window.
  void DrawBinomial();
  // After the switch into Binomial mode: handles, DrawBinomial, then the window repainted at once.
  void RefreshAfterModeChange();

 protected:
  void OnInitDialog() override;
  void OnPaint(fw::DeviceContext& dc) override;
  void OnLButtonDown(Point client, fw::KeyState keys) override;
  void OnMouseMove(Point client, fw::KeyState keys) override;
  void OnCommand(int id) override;

 private:
  // The right edge the panel's labels keep within.
  int PanelRightEdge() const;
  // Invalidates the plot area and repaints it at once.
  void RepaintPlot();
  void RefreshDistribution();

  WindowContext ctx_;
};

}  // namespace orvane
