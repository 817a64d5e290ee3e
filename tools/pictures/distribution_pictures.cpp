// Renders the Distribution window to PNG files for a person to look at. Run it with `orvane_tool
// pictures distribution`; the files go to $ORVANE_RENDER_DIR (default /tmp), drawn at the display
// scale $ORVANE_RENDER_SCALE (default 1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "distribution/distribution_session.h"
#include "pictures/picture_files.h"
#include "population/binomial_dlg.h"
#include "population/settings_dlg.h"

namespace orvane::testing {
namespace {

std::string RenderPath(const std::string& name) {
  return ScaledPicturePath("distribution_", name);
}

void Save(const fw::Dialog& window, const std::string& name) {
  SaveWindow(window, RenderPath(name));
}

TEST(DistributionPictures, Render) {
  DistributionSession s(PictureScale());
  Save(s.Dist(), "startup");
  s.ChooseShape(res::kCmdShapeNormal);
  s.Draw("25", "1000");
  Save(s.Dist(), "normal_51");
  s.Click(dist_id::kWidth21);
  Save(s.Dist(), "normal_21");
  s.Click(dist_id::kWidth101);
  fwt::Scroll(s.Dist(), dist_id::kScrollBar, fw::ScrollCode::kThumbTrack, 30);
  Save(s.Dist(), "normal_101_scrolled");
  s.Click(dist_id::kWidth201);
  Save(s.Dist(), "normal_201_scrolled");
  s.Click(dist_id::kWidth51);
  fwt::PressMouse(s.Dist(), s.BarPoint(s.TallestVisibleBin(), 20));
  Save(s.Dist(), "normal_selected");
  s.Choose(res::kCmdOptionsZValues);
  Save(s.Dist(), "normal_z");
  s.Choose(res::kCmdOptionsTValues);
  Save(s.Dist(), "normal_t");
  s.Choose(res::kCmdOptionsObservedValues);

  s.Choose(res::kCmdWindowSettings);
  CSettingsDlg& settings = *s.Frame().SettingsDialog();
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kMeanEdit, "100"));
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kSdEdit, "15"));
  ASSERT_TRUE(fwt::Click(settings, res::settings::kSet));
  s.Choose(res::kCmdWindowDistribution);
  Save(s.Dist(), "after_set");
  s.Choose(res::kCmdOptionsZValues);
  Save(s.Dist(), "after_set_z");
  s.Choose(res::kCmdOptionsObservedValues);
  // Longer numbers, with a sample selected: its label beside the title.
  s.Choose(res::kCmdWindowSettings);
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kMeanEdit, "500"));
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kSdEdit, "100"));
  ASSERT_TRUE(fwt::Click(settings, res::settings::kSet));
  s.Choose(res::kCmdWindowDistribution);
  fwt::PressMouse(s.Dist(), s.BarPoint(s.TallestVisibleBin(), 20));
  Save(s.Dist(), "after_set_selected");

  // Mid-draw at speed "3": the newest sample's slab in black on its bar.
  s.Type(dist_id::kNumberOfSamples, "2000");
  s.Click(dist_id::kSpeed3);
  fwt::RunLater(600, [&] { Save(s.Dist(), "mid_draw_speed3"); });
  s.Click(dist_id::kDrawSamples);

  s.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(*s.Frame().BinomialWindow(), 7));  // p = 0.30
  s.Choose(res::kCmdWindowDistribution);
  s.Draw("20", "1000");
  Save(s.Dist(), "binomial_030");
}

// The distributions of the other statistics, with both outline buttons on: the normal outline
// from the series, no population outline.
TEST(DistributionPictures, RenderOtherStatistics) {
  DistributionSession s(PictureScale());
  s.ChooseShape(res::kCmdShapeSkewPlus);
  s.Click(dist_id::kNormalOutline);
  s.Click(dist_id::kPopulationOutline);
  s.Draw("25", "2000");
  const struct {
    int command;
    const char* name;
  } statistics[] = {{res::kCmdStatisticMedian, "statistic_median"},
                    {res::kCmdStatisticSd, "statistic_sd"},
                    {res::kCmdStatisticVariance, "statistic_variance"}};
  for (const auto& statistic : statistics) {
    s.Choose(statistic.command);
    Save(s.Dist(), statistic.name);
  }
}

}  // namespace
}  // namespace orvane::testing
