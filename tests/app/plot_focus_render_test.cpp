// Not a check: renders the keyboard focus on the plot windows' sliders, limits and m to PNG files
// for a person to look at: slider 1 moved by the arrow keys, slider 2 of two, a limit of the
// Samples window and Possible Mu's m. Run it with --gtest_also_run_disabled_tests
// --gtest_filter='*RenderPlotFocusPictures*'; the files go to $ORVANE_RENDER_DIR (default /tmp),
// drawn at the display scale $ORVANE_RENDER_SCALE (default 1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "distribution/distribution_session.h"
#include "support/reader.h"

namespace orvane::testing {
namespace {

void Save(const fw::Dialog& window, const std::string& name) {
  const char* dir = std::getenv("ORVANE_RENDER_DIR");
  const char* scale = std::getenv("ORVANE_RENDER_SCALE");
  const std::string path =
      std::string(dir ? dir : "/tmp") + "/focus_" + name + "_x" + (scale ? scale : "1") + ".png";
  EXPECT_TRUE(fwt::GrabWindow(window).SavePng(path)) << path;
}

TEST(PlotFocusRender, DISABLED_RenderPlotFocusPictures) {
  const char* scale = std::getenv("ORVANE_RENDER_SCALE");
  DistributionSession s(scale ? std::atof(scale) : 1.0);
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

  s.Choose(res::kCmdOptionsPossibleMu);
  fwt::FocusControl(s.Frame(), s.Intervals(), res::intervals::kPossibleMu);
  fwt::PressKeys(s.Frame(), "PgUp", 3);
  Save(s.Intervals(), "possible_mu");
}

}  // namespace
}  // namespace orvane::testing
