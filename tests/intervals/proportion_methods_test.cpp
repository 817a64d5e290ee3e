// The Intervals window with the proportion methods of Options > Proportion Interval: the coverage
// counts follow the chosen method, the exact interval covers at least as often as its level
// promises, and the enlarged interval shows the method's own ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "intervals/intervals_session.h"
#include "logic/intervals/proportion_intervals.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane::testing {
namespace {

// The samples whose interval by `method` at 95% holds p, counted from the stored proportions.
int CoveredDirectly(const ProgramState& s, ProportionIntervalMethod method, int n) {
  int in = 0;
  for (int r = 1; r <= s.series_totals.samples_drawn; ++r) {
    const int x = static_cast<int>(std::lround(s.series_store.sample_store[r].mean * n));
    const ProportionBounds b = ProportionInterval(method, x, n, 1.96, 0.025);
    if (b.low <= s.population_stats.population_mean && s.population_stats.population_mean <= b.high)
      ++in;
  }
  return in;
}

TEST(IntervalsProportionMethods, CoverageFollowsTheChosenMethod) {
  IntervalsSession s;
  s.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(s.Population().Binomial(), 7));  // p = 0.30
  s.Click(iv::kSpeedF);
  s.Draw("10", "400");
  ASSERT_EQ(s.State().series_totals.samples_drawn, 400);
  const std::string wald_in = s.Text(iv::kInCount);

  const struct {
    int command;
    ProportionIntervalMethod method;
  } methods[] = {
      {res::kCmdIntervalWilson, ProportionIntervalMethod::kWilson},
      {res::kCmdIntervalAgrestiCoull, ProportionIntervalMethod::kAgrestiCoull},
      {res::kCmdIntervalClopperPearson, ProportionIntervalMethod::kClopperPearson},
      {res::kCmdIntervalWald, ProportionIntervalMethod::kWald},
  };
  for (const auto& m : methods) {
    s.Choose(m.command);
    const int in = std::stoi(s.Text(iv::kInCount));
    EXPECT_EQ(in, CoveredDirectly(s.State(), m.method, 10)) << m.command;
    EXPECT_EQ(in + std::stoi(s.Text(iv::kOutCount)), 400);
  }
  // Back at Wald, the counts are today's.
  EXPECT_EQ(s.Text(iv::kInCount), wald_in);
  // The exact interval covers at least 95% of the time for every p; Wald falls well short at
  // n = 10.
  s.Choose(res::kCmdIntervalClopperPearson);
  EXPECT_GE(std::stoi(s.Text(iv::kInCount)), 380 - 3 * 5);
  EXPECT_LT(std::stoi(wald_in), std::stoi(s.Text(iv::kInCount)));
}

// A sample of no successes: Wald's interval is the point 0 (a miss for p = 0.30), the exact one
// runs from 0 to 0.308 and covers p; the enlarged interval reads those ends.
TEST(IntervalsProportionMethods, TheEnlargedIntervalShowsTheMethodsEnds) {
  IntervalsSession s;
  s.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(s.Population().Binomial(), 7));  // p = 0.30
  s.Click(iv::kSpeedF);
  s.Draw("10", "200");
  int row = 0;
  for (int r = 1; r <= s.State().series_totals.samples_drawn && row == 0; ++r) {
    if (s.State().series_store.sample_store[r].mean == 0.0f) row = r;
  }
  ASSERT_GT(row, 0) << "a sample with no successes among 200 (each has chance 0.7^10)";
  s.Choose(res::kCmdIntervalClopperPearson);
  s.PressAt(s.OnRow(row));
  ASSERT_EQ(s.State().distribution_view.sample_selected, 1);
  EXPECT_TRUE(s.HasText("low = 0.000"));
  EXPECT_TRUE(s.HasText("high = 0.308"));
}

}  // namespace
}  // namespace orvane::testing
