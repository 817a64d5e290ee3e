// Renders the Intervals window to PNG files for a person to look at: `orvane_tool pictures
// intervals`. The files go to $ORVANE_RENDER_DIR (default /tmp), drawn at the display scale
// $ORVANE_RENDER_SCALE (default 1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "distribution/distribution_dlg.h"
#include "intervals/intervals_session.h"
#include "logic/core/sampling_engine.h"
#include "logic/state/population_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "pictures/picture_files.h"

namespace orvane::testing {
namespace {

std::string RenderPath(const std::string& name) {
  return ScaledPicturePath("intervals_", name);
}

void Save(IntervalsSession& s, const std::string& name) {
  SaveWindow(s.Window(), RenderPath(name));
}

TEST(IntervalsPictures, Render) {
  IntervalsSession s(PictureScale());
  Save(s, "startup");
  s.Click(iv::kSpeedF);
  s.Draw("25", "100");
  Save(s, "100_two_sided_95");
  s.Click(iv::kSided);
  Save(s, "one_sided_high_end");
  s.Click(iv::kEnd);
  Save(s, "one_sided_low_end");
  s.Click(iv::kEnd);
  s.Click(iv::kSided);
  s.Type(iv::kConfidenceLevel, "80");
  Save(s, "level_80");
  s.Type(iv::kConfidenceLevel, "99");
  Save(s, "level_99");
  s.Type(iv::kConfidenceLevel, "95");
  s.Click(iv::kCriticalKind);
  s.Click(iv::kSigmaKnown);
  Save(s, "t_sigma_unknown");
  s.Click(iv::kSigmaKnown);
  s.Click(iv::kCriticalKind);
  s.PressAt(s.OnRow(40));
  Save(s, "selected");
  s.Click(iv::kSortOn);
  Save(s, "sorted_on");
  s.Click(iv::kSortOff);

  s.SetSeries(5.0f, 2.0f, "25", {5.40f}, {2.0f});
  s.PressAt(s.OnRow(1));
  s.Choose(res::kCmdOptionsPossibleMu);
  Save(s, "possible_mu_plausible");
  s.State().population.hypothesised_mean = 6.5f;
  s.Window().RedrawIntervals();
  Save(s, "possible_mu_not_plausible");
  s.State().population.hypothesised_mean = 0.5f;
  s.Window().RedrawIntervals();
  Save(s, "possible_mu_left_edge");
  s.Choose(res::kCmdOptionsPossibleMu);

  s.Click(iv::kSpeed3);
  s.Type(iv::kNumberOfSamples, "300");
  CDistributionDlg& dist = *s.Frame().DistributionWindow();
  dist.sample_count_text = "300";
  dist.UpdateData(fw::DataExchange::kToFields);
  s.Population().ChooseShape(res::kCmdShapeSkewPlus);
  WatchingTheRows watching(s, [&s](int rows) {
    if (rows == 150) Save(s, "mid_draw_speed_3");
  });
  DrawSamples(s.State(), watching);

  s.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(s.Population().Binomial(), 7));
  s.Click(iv::kSpeedF);
  s.Draw("40", "100");
  s.PressAt(s.OnRow(30));
  Save(s, "binomial_selected");
}

// A Binomial series of small samples (n = 10, p = 0.30) by each proportion method, a sample with
// no successes selected: Wald's interval of it is the point 0, a miss; the others reach past p.
TEST(IntervalsPictures, RenderProportionMethods) {
  IntervalsSession s(PictureScale());
  s.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(s.Population().Binomial(), 7));
  s.Click(iv::kSpeedF);
  s.Draw("10", "150");
  int row = 1;
  while (row < s.State().series_totals.samples_drawn &&
         s.State().series_store.sample_store[row].mean != 0.0f)
    ++row;
  s.PressAt(s.OnRow(row));
  const struct {
    int command;
    const char* name;
  } methods[] = {{res::kCmdIntervalWald, "method_wald"},
                 {res::kCmdIntervalWilson, "method_wilson"},
                 {res::kCmdIntervalAgrestiCoull, "method_agresti_coull"},
                 {res::kCmdIntervalClopperPearson, "method_clopper_pearson"}};
  for (const auto& method : methods) {
    s.Choose(method.command);
    Save(s, method.name);
  }
}

}  // namespace
}  // namespace orvane::testing
