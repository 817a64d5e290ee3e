#include "population/population_dlg.h"

#include "resources/command_ids.h"

namespace orvane {

CPopulationDlg::CPopulationDlg(const WindowContext& context, fw::WindowArea& area)
    : fw::Dialog(res::kDialogPopulation, area), ctx_(context) {
  Create(fw::Visibility::kShown);
}

void CPopulationDlg::UpdateHandleRects() {}
void CPopulationDlg::PopulationRefresh() {}
void CPopulationDlg::SetShapeName(std::string_view name) {
  shape_name_ = name;
}
void CPopulationDlg::ApplyShapeCommand(int) {}
void CPopulationDlg::DrawContinuousPopulation() {}
void CPopulationDlg::DrawDiscretePopulation() {}
void CPopulationDlg::DrawAxes() {}
void CPopulationDlg::DrawExampleButton(int) {}
void CPopulationDlg::PaintExampleButton(int, fw::DeviceContext&) {}
void CPopulationDlg::OnInitDialog() {
  fw::Dialog::OnInitDialog();
}
void CPopulationDlg::OnPaint(fw::DeviceContext&) {}
void CPopulationDlg::OnDrawItem(int, fw::DeviceContext&) {}
void CPopulationDlg::OnLButtonDown(Point, fw::KeyState) {}
void CPopulationDlg::OnMouseMove(Point, fw::KeyState) {}
void CPopulationDlg::OnMove() {}
void CPopulationDlg::OnClose() {
  Hide();
}
void CPopulationDlg::OnCommand(int) {}

}  // namespace orvane
