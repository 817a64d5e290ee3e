#include "population/binomial_dlg.h"

#include "resources/command_ids.h"

namespace orvane {

CBinomialDlg::CBinomialDlg(const WindowContext& context, fw::WindowArea& area)
    : fw::Dialog(res::kDialogBinomial, area), ctx_(context) {
  Create(fw::Visibility::kShown);
}

void CBinomialDlg::DrawBinomial() {}
void CBinomialDlg::RefreshAfterModeChange() {}
void CBinomialDlg::OnInitDialog() {
  fw::Dialog::OnInitDialog();
}
void CBinomialDlg::OnPaint(fw::DeviceContext&) {}
void CBinomialDlg::OnLButtonDown(Point, fw::KeyState) {}
void CBinomialDlg::OnMouseMove(Point, fw::KeyState) {}
void CBinomialDlg::OnCommand(int) {}

}  // namespace orvane
