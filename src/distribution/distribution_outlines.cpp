// The reference outlines over the Distribution window's histogram: the normal curve the theory
// predicts, with its red area for the slider region before any sample is drawn, and the shape of
// the population, both scaled to the series.
#include "distribution/distribution_dlg.h"

namespace orvane {

// FIXME: the outlines are drawn by the outlines' own work; until then the toggles only change
// their buttons' faces.
void CDistributionDlg::DrawNormalOutline(int, float) {}
void CDistributionDlg::ShadeNormalRegion(int, float) {}
void CDistributionDlg::DrawPopulationOutline(int, float) {}

}  // namespace orvane
