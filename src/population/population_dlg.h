// The Population window: shows the population of Continuous and Discrete mode as a filled curve
// with eleven red grab handles or as eleven bars, with the statistics panel under the axis, the
// shape-name box that opens the shape menu and four picture buttons that load example shapes. A
// drag of a handle, a menu choice or a button changes the population, empties the series and
// refreshes the dependent windows. Its initialisation also lays out the population geometry and
// creates the shared fonts and pictures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog.h"
#include "window_common/window_context.h"

namespace orvane {

class CPopulationDlg : public fw::Dialog {
 public:
  // Creates the window from its template and shows it.
  CPopulationDlg(const WindowContext& context, fw::WindowArea& area);

  // Recomputes handle_rects from the shape and the measurement mode.
  void UpdateHandleRects();
  // After a change of measurement mode: handles, then the plot and the name box repainted at
  // once, then the four example buttons.
  void PopulationRefresh();
  // The text of the shape-name box; the caller repaints (PopulationRefresh does).
  void SetShapeName(std::string_view name);
  const std::string& ShapeName() const { return shape_name_; }
  // One choice from the shape menu (its command ids, Clear included) or one of the four example
  // buttons (their control ids). Other ids do nothing.
  void ApplyShapeCommand(int command_id);

  // Redraw the plot area into the population picture and copy it to the window.
  void DrawContinuousPopulation();
  void DrawDiscretePopulation();
  // Clears the plot area and draws the axes with their value labels.
  void DrawAxes();
  // Repaints the face of one example button (1003, 1002, 1004 or 1005) for the current mode.
  void DrawExampleButton(int id);
  // Renders the picture from the state and repaints the whole window at once.
  void Repaint();

 protected:
  void OnInitDialog() override;
  void OnPaint(fw::DeviceContext& dc) override;
  void OnDrawItem(int id, fw::DeviceContext& dc) override;
  void OnLButtonDown(Point client, fw::KeyState keys) override;
  void OnMouseMove(Point client, fw::KeyState keys) override;
  void OnMove() override;
  void OnClose() override;
  void OnCommand(int id) override;
  // The plot, read with the heights of the shape (population_access.cpp).
  std::vector<fw::PicturePart> OnPictureParts() override;
  // The eleven heights as sliders: a key or a screen reader drags the handle as the mouse would.
  fw::AreaValue OnQueryValue(int id) override;
  void OnSetValue(int id, double value) override;
  void OnStepValue(int id, int pixels) override;

 private:
  // The shape-name box, then in Continuous and Discrete mode the plot area, drawn into the
  // population picture from the state; the paint handler only copies them.
  void RenderPicture();
  void RenderNameBox();
  // Drags handle 1..11 from where it stands to the height y, as a press, a move and a release.
  void DragHandleTo(int handle, int y);
  // Copies the plot area of the population picture to the same place on the window.
  void CopyPlot(fw::DeviceContext& dc);
  // DrawContinuousPopulation or DrawDiscretePopulation by the mode.
  void RedrawPopulation();
  void RefreshDistribution();

  WindowContext ctx_;
  std::string shape_name_ = "DISTRIBUTION";
};

}  // namespace orvane
