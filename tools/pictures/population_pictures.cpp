// Renders the population windows to PNG files for a person to look at. Run it with `orvane_tool
// pictures population`; the files go to $ORVANE_RENDER_DIR (default /tmp), drawn at the display
// scale $ORVANE_RENDER_SCALE (default 1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "logic/state/population_view_state.h"
#include "pictures/picture_files.h"
#include "population/population_session.h"

namespace orvane::testing {
namespace {

std::string RenderPath(const std::string& name) {
  return PicturePath(name);
}

void Save(const fw::Dialog& window, const std::string& name) {
  SaveWindow(window, RenderPath(name));
}

TEST(PopulationPictures, Render) {
  PopulationSession session(PictureScale());
  Save(session.Population(), "population_startup");
  session.ChooseShape(res::kCmdShapeNormal);
  Save(session.Population(), "population_continuous_normal");

  session.Choose(res::kCmdWindowSettings);
  session.TypeSettings("100", "15");
  session.ClickSettings(res::settings::kSet);
  Save(session.Population(), "population_after_set");
  Save(session.Settings(), "population_settings");

  session.Choose(res::kCmdMeasureDiscrete);
  session.ChooseShape(res::kCmdShapeBimodal);
  const Rect& bar3 = session.State().population_view.handle_rects[3];
  fwt::MoveMouse(session.Population(), {(bar3.left + bar3.right) / 2, bar3.top + 2});
  Save(session.Population(), "population_discrete_bimodal");

  session.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(session.Binomial(), 7));
  Save(session.Binomial(), "population_binomial_030");
}

}  // namespace
}  // namespace orvane::testing
