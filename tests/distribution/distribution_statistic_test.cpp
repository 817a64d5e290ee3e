// The sampling distribution of another statistic than the mean, read from the Distribution
// window's panel as a student reads it: the bias of the sample SD, the unbiasedness of the sample
// variance (n - 1), and the medians of a skewed population centred on its median.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "distribution/distribution_session.h"
#include "logic/core/bin_rule.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "population/binomial_dlg.h"

namespace orvane::testing {
namespace {

class DistributionStatistic : public ::testing::Test {
 protected:
  double Number(int id) { return std::atof(s_.Text(id).c_str()); }

  DistributionSession s_;
};

// n = 10 from Normal: the mean of 5000 sample variances lies within three standard errors of σ²,
// while the mean of the SDs falls short of σ by far more than three (E[s] is about 0.973σ here).
TEST_F(DistributionStatistic, SdIsBiasedAndVarianceIsNotAsThePanelShows) {
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Choose(res::kCmdStatisticVariance);
  s_.Draw("10", "5000");
  ASSERT_EQ(s_.Text(dist_id::kTotalDrawn), "5000");
  EXPECT_TRUE(s_.HasText("Distribution of Sample Variances"));
  const double variance_of_population = Number(dist_id::kStandardError);
  const double mean_of_variances = Number(dist_id::kMeanOfMeans);
  const double sd_of_variances = Number(dist_id::kSdOfMeans);
  EXPECT_NEAR(variance_of_population, std::pow(s_.State().population_stats.population_sd, 2),
              0.001);
  EXPECT_LT(std::fabs(mean_of_variances - variance_of_population),
            3 * sd_of_variances / std::sqrt(5000.0));

  s_.Choose(res::kCmdStatisticSd);
  EXPECT_TRUE(s_.HasText("Distribution of Sample Standard Deviations"));
  const double sigma = Number(dist_id::kStandardError);
  const double mean_of_sds = Number(dist_id::kMeanOfMeans);
  const double sd_of_sds = Number(dist_id::kSdOfMeans);
  EXPECT_NEAR(sigma, s_.State().population_stats.population_sd, 0.001);
  EXPECT_LT(mean_of_sds + 3 * sd_of_sds / std::sqrt(5000.0), sigma);
  // The second row keeps the SDs whatever the first shows: the same mean.
  EXPECT_EQ(s_.Text(dist_id::kMeanOfSds), s_.Text(dist_id::kMeanOfMeans));
  // The z and t predictions describe means only.
  for (int id : {dist_id::kNormalCount, dist_id::kNormalProportion, dist_id::kTCount,
                 dist_id::kTProportion}) {
    EXPECT_EQ(s_.Text(id), "\u2014") << id;
  }
  EXPECT_FALSE(s_.Text(dist_id::kObservedCount).empty());
}

// Skew +: the medians' histogram centres on the population median M (within the half width of
// M's point, 0.1, where its values lie, plus three standard errors), its tallest bar at M's bar or
// the next, and every sample is counted.
TEST_F(DistributionStatistic, MediansOfASkewedPopulationCentreOnItsMedian) {
  s_.ChooseShape(res::kCmdShapeSkewPlus);
  s_.Choose(res::kCmdStatisticMedian);
  s_.Draw("25", "2000");
  EXPECT_TRUE(s_.HasText("Distribution of Sample Medians"));
  EXPECT_TRUE(s_.HasText("Values of Sample Medians"));
  const double median = Number(dist_id::kStandardError);
  EXPECT_NEAR(median, s_.State().population_stats.population_median, 0.001);
  const double mean_of_medians = Number(dist_id::kMeanOfMeans);
  const double sd_of_medians = Number(dist_id::kSdOfMeans);
  EXPECT_LT(std::fabs(mean_of_medians - median), 0.1 + 3 * sd_of_medians / std::sqrt(2000.0));
  // The mean is elsewhere: the medians are not the means.
  EXPECT_GT(s_.State().population_stats.population_mean - mean_of_medians, 0.3);
  EXPECT_EQ(s_.Binned(), 2000);
  const int median_bin = BinOf(median, SelectedBinWidth(s_.State()));
  EXPECT_LE(std::abs(s_.TallestVisibleBin() - median_bin), 1);

  // Back to the mean: the window is as it was before.
  s_.Choose(res::kCmdStatisticMean);
  EXPECT_TRUE(s_.HasText("Distribution of Sample Means"));
  EXPECT_NEAR(Number(dist_id::kMeanOfMeans), s_.State().population_stats.population_mean, 0.05);
  EXPECT_NE(s_.Text(dist_id::kNormalProportion), "\u2014");
}

// With another statistic the normal outline comes from the series' mean and SD of it and says so;
// the population outline, which describes single values, is not drawn.
TEST_F(DistributionStatistic, OutlinesOfAnotherStatistic) {
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Click(dist_id::kNormalOutline);
  s_.Click(dist_id::kPopulationOutline);
  s_.Choose(res::kCmdStatisticSd);
  s_.Draw("10", "1000");
  ASSERT_TRUE(s_.HasText("Normal from observed mean and SD"));
  const ProgramState& state = s_.State();
  int blue = 0;
  int purple = 0;
  for (int y = state.distribution_plot.axis_top; y < state.distribution_plot.axis_baseline; ++y) {
    for (int x = state.distribution_plot.axis_left + 1; x < state.distribution_plot.axis_right;
         ++x) {
      const fw::Color c = s_.Picture().PixelAt(x, y);
      blue += c == fw::Color{0, 0, 255};
      purple += c == fw::Color{160, 2, 190};
    }
  }
  EXPECT_GT(blue, 100);
  EXPECT_EQ(purple, 0);
  s_.Choose(res::kCmdStatisticMean);
  EXPECT_FALSE(s_.HasText("Normal from observed mean and SD"));
}

// Variances past the axis's end (U-shaped: σ² near 18 internal units) have no bar; the plot says
// how many, and the panel still counts them all.
TEST_F(DistributionStatistic, VariancesBeyondTheAxisAreCountedAndNamed) {
  s_.ChooseShape(res::kCmdShapeUShaped);
  s_.Choose(res::kCmdStatisticVariance);
  s_.Draw("10", "500");
  const int beyond = 500 - s_.Binned();
  ASSERT_GT(beyond, 0);
  EXPECT_TRUE(s_.HasText(std::to_string(beyond) + " samples beyond the axis"));
  EXPECT_GT(Number(dist_id::kMeanOfMeans), 10);
}

// A click on a bar of medians selects a sample whose median lies in that bar.
TEST_F(DistributionStatistic, AClickOnABarOfMediansSelectsASampleOfThatBar) {
  s_.ChooseShape(res::kCmdShapeSkewPlus);
  s_.Draw("9", "300");
  s_.Choose(res::kCmdStatisticMedian);
  const int bin = s_.TallestVisibleBin();
  fwt::PressMouse(s_.Dist(), s_.BarPoint(bin, 2));
  ProgramState& state = s_.State();
  ASSERT_EQ(state.distribution_view.sample_selected, 1);
  const SampleRecord& sample =
      state.series_store
          .sample_store[state.series_store.sorted_rows[state.distribution_view.selected_rank]];
  EXPECT_EQ(BinOf(sample.median, SelectedBinWidth(state)), bin);
}

// A Binomial population has only its proportion: the other statistics are greyed, and one chosen
// before shows as the proportion.
TEST_F(DistributionStatistic, BinomialOffersOnlyTheProportion) {
  s_.Choose(res::kCmdStatisticMedian);
  EXPECT_FALSE(fwt::ChooseMenuCommand(s_.Frame(), res::kCmdOptionsZValues));
  s_.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(*s_.Frame().BinomialWindow(), 7));  // p = 0.30
  for (int command : {res::kCmdStatisticMedian, res::kCmdStatisticSd, res::kCmdStatisticVariance}) {
    EXPECT_FALSE(fwt::ChooseMenuCommand(s_.Frame(), command)) << command;
  }
  s_.Draw("20", "100");
  EXPECT_TRUE(s_.HasText("Distribution of Sample Proportions"));
  EXPECT_EQ(s_.Binned(), 100);
}

}  // namespace
}  // namespace orvane::testing
