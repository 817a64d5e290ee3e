// Renders the keyboard focus on the plot windows' sliders, limits, cells and m to PNG files
// for a person to look at: slider 1 moved by the arrow keys, slider 2 of two, a limit of the
// Samples window, a histogram bar chosen by the keys, an interval row, a population height and
// Possible Mu's m. Run it with `orvane_tool pictures plot-focus`; the files go to
// $ORVANE_RENDER_DIR (default /tmp), drawn at the display scale $ORVANE_RENDER_SCALE (default 1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "distribution/distribution_session.h"
#include "pictures/picture_files.h"
#include "support/reader.h"

namespace orvane::testing {
namespace {

void Save(const fw::Dialog& window, const std::string& name) {
  SaveWindow(window, ScaledPicturePath("focus_", name));
}

TEST(PlotFocusPictures, Render) {
  DistributionSession s(PictureScale());
  s.ChooseShape(res::kCmdShapeNormal);
  s.Draw("25", "300");
  fwt::FocusControl(s.Frame(), s.Dist(), dist_id::kSlider1);
  fwt::PressKeys(s.Frame(), "Left", 15);
  Save(s.Dist(), "slider_1");
  s.Choose(res::kCmdOptionsTwoSlidersSeparate);
  fwt::FocusControl(s.Frame(), s.Dist(), dist_id::kSlider2);
  fwt::PressKeys(s.Frame(), "PgUp", 2);
  Save(s.Dist(), "slider_2");

  fwt::FocusControl(s.Frame(), s.Samples(), res::samples::kLowLimit);
  fwt::PressKeys(s.Frame(), "Right", 40);
  Save(s.Samples(), "low_limit");

  // The plots' cells: a bar chosen by the keys, an interval row, a population height.
  fwt::FocusControl(s.Frame(), s.Dist(), dist_id::kHistogramCells);
  fwt::PressKey(s.Frame(), "Home");
  fwt::PressKeys(s.Frame(), "Right", 5);
  fwt::PressKey(s.Frame(), "Return");
  Save(s.Dist(), "bar");
  fwt::FocusControl(s.Frame(), s.Intervals(), res::intervals::kIntervalCells);
  fwt::PressKeys(s.Frame(), "Right", 3);
  Save(s.Intervals(), "interval_row");
  fwt::FocusControl(s.Frame(), *s.Frame().PopulationWindow(), res::population::kHeight0 + 3);
  fwt::PressKeys(s.Frame(), "Up", 20);
  Save(*s.Frame().PopulationWindow(), "population_height");

  s.Choose(res::kCmdOptionsPossibleMu);
  fwt::FocusControl(s.Frame(), s.Intervals(), res::intervals::kPossibleMu);
  fwt::PressKeys(s.Frame(), "PgUp", 3);
  Save(s.Intervals(), "possible_mu");
}

}  // namespace
}  // namespace orvane::testing
