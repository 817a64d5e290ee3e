// The Distribution window's sliders: their grips on the axis, their labels, the read-outs of the
// region they mark, the red shading of that region and the mouse that moves them.
#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "logic/distribution/slider_math.h"

namespace orvane {

void CDistributionDlg::PlaceSlider(int slider) {
  orvane::PlaceSlider(context_.state, View(), slider);
}

// FIXME: the slider lines, labels and region read-outs (fields 1027 to 1032), the red shading and
// the dragging of the grips come with the sliders' own work; until then the sliders stay where
// they are and draw nothing.
void CDistributionDlg::UpdateSliderReadouts() {}
void CDistributionDlg::ShadeRegion() {}
void CDistributionDlg::PressSliderGrips(Point) {}
void CDistributionDlg::DragSlider(Point) {}

}  // namespace orvane
