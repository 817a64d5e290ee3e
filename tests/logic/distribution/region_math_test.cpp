// The region the sliders mark: its counts, its normal and t predictions and read-out texts, and
// the red shading of its bars, checked case by case and over random series.
#include "logic/distribution/region_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "logic/core/bin_rule.h"
#include "logic/core/program_state.h"
#include "logic/distribution/slider_fixture.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

using testing::DistributionSliders;

// Five means 4, 4.5, 5, 5.5, 6; slider 1 at z = 0 (value 5), slider 2 at z = 1 (value 5.5).
// Normal probabilities: Φ(0) = 0.5 and Φ(1) = 0.8413 (t with 5000 degrees of freedom: 0.84132).
TEST_F(DistributionSliders, CountsAndPredictionsOfEachRegion) {
  for (const float mean : {4.0f, 4.5f, 5.0f, 5.5f, 6.0f}) AddSample(mean);
  ProgramState& s = *state_;
  s.distribution_sliders.slider1_z = 0.0f;
  s.distribution_sliders.slider2_z = 1.0f;
  struct Case {
    SliderRegion region;
    int observed;
    const char* share;
    const char* normal_share;
    const char* normal_count;
  };
  const Case cases[] = {
      {SliderRegion::kBelow, 3, "0.6000", "0.5000", "3"},  // 2.5 rounds up
      {SliderRegion::kAbove, 2, "0.4000", "0.5000", "3"},
      {SliderRegion::kBetween, 1, "0.2000", "0.3413", "2"},
      {SliderRegion::kOutside, 4, "0.8000", "0.6587", "3"},
  };
  for (const Case& c : cases) {
    SetRegion(c.region);
    const RegionCounts counts = CountRegion(s);
    EXPECT_EQ(counts.counted, 5);
    EXPECT_EQ(counts.observed, c.observed) << c.share;
    EXPECT_EQ(s.distribution_sliders.count_at_or_below_1, 3);
    const RegionReadouts texts = ComputeRegionReadouts(s, counts, 25, 1000);
    EXPECT_EQ(texts.observed_count, std::to_string(c.observed));
    EXPECT_EQ(texts.observed_share, c.share);
    EXPECT_EQ(texts.normal_share, c.normal_share);
    EXPECT_EQ(texts.normal_count, c.normal_count) << c.share;
    EXPECT_FALSE(texts.t_share.empty());

    // A sample size of 1 has no t prediction in any region.
    const RegionReadouts no_t = ComputeRegionReadouts(s, counts, 1, 1000);
    EXPECT_TRUE(no_t.t_count.empty() && no_t.t_share.empty()) << c.share;
  }
  EXPECT_EQ(s.distribution_sliders.count_at_or_below_2, 4);
}

TEST_F(DistributionSliders, ReadoutEdgeCases) {
  ProgramState& s = *state_;
  // Before any draw: no observed texts, predictions for the number in field 1013.
  RegionReadouts texts = ComputeRegionReadouts(s, CountRegion(s), 25, 1000);
  EXPECT_TRUE(texts.observed_count.empty() && texts.observed_share.empty());
  EXPECT_EQ(texts.normal_count, "500");

  // Every sample in the region: the share shows three decimals. z = 4: capped, not 1.0000.
  AddSample(4.0f);
  AddSample(6.0f);
  s.distribution_sliders.slider1_z = 4.0f;
  texts = ComputeRegionReadouts(s, CountRegion(s), 25, 1000);
  EXPECT_EQ(texts.observed_share, "1.000");
  EXPECT_EQ(texts.normal_share, "0.9999");
  EXPECT_EQ(texts.normal_count, "2");
}

// A t value far out on either side is beyond the bins but still in its tail: it counts. A sample
// without a t value (its SD 0, or n = 1) takes no part.
TEST_F(DistributionSliders, TValuesCountOnAndOffTheAxisButNotWithoutAnSd) {
  ProgramState& s = *state_;
  s.options.show_t_values = 1;
  s.distribution_plot.dist_sample_size = 4;
  AddSample(4.0f, 2.0f);   // t = -1, at 4.5
  AddSample(6.0f, 2.0f);   // t = 1, at 5.5
  AddSample(6.0f, 0.01f);  // t = 200, at 105: far right of the axis
  AddSample(4.0f, 0.01f);  // t = -200: far left
  AddSample(6.0f, 0.0f);
  AddSample(6.0f, -1.0f);
  const RegionCounts counts = CountRegion(s);
  EXPECT_EQ(counts.counted, 4);
  EXPECT_EQ(counts.at_or_below_1, 2);
  EXPECT_EQ(ComputeRegionReadouts(s, counts, 4, 1000).observed_share, "0.5000");
}

// Bars 25, 26, 27 of the 51-bin width (centres 4.8, 5.0, 5.2) hold 4, 10 and 6 samples. Slider 1
// at 5.0 (bin 26) has 3 of bin 26's samples at or below it; slider 2 at 5.05 (also bin 26) has 8.

// Bars 25, 26, 27 of the 51-bin width (centres 4.8, 5.0, 5.2) hold 4, 10 and 6 samples. Slider 1
// stands at 5.0 (bin 26), slider 2 at 5.05 (also bin 26).
class DistributionShading : public DistributionSliders {
 protected:
  void SetUp() override {
    DistributionSliders::SetUp();
    ProgramState& s = *state_;
    s.series_store.bin_counts[25] = 4;
    s.series_store.bin_counts[26] = 10;
    s.series_store.bin_counts[27] = 6;
    s.distribution_sliders.slider1_z = 0.0f;
    s.distribution_sliders.slider2_z = 0.1f;
  }
  // in_bar1 and in_bar2: the samples of each slider's bar at or below it.
  BarShading Shade(SliderRegion region, int in_bar1, int in_bar2, int bin) {
    SetRegion(region);
    RegionCounts counts;
    counts.bin1_at_or_below = in_bar1;
    counts.bin2_at_or_below = in_bar2;
    return ShadingOfBin(PlanShading(*state_, counts), bin);
  }
  static void ExpectBand(const ShareBand& band, double low, double high) {
    EXPECT_DOUBLE_EQ(band.low, low);
    EXPECT_DOUBLE_EQ(band.high, high);
  }
};

TEST_F(DistributionShading, OneSliderPaintsItsBarAsFarAsTheRegionReaches) {
  ExpectBand(Shade(SliderRegion::kBelow, 3, 0, 25).first, 0.0, 1.0);
  ExpectBand(Shade(SliderRegion::kBelow, 3, 0, 26).first, 0.0, 0.3);
  EXPECT_TRUE(Shade(SliderRegion::kBelow, 3, 0, 27).first.IsEmpty());

  EXPECT_TRUE(Shade(SliderRegion::kAbove, 3, 0, 25).first.IsEmpty());
  ExpectBand(Shade(SliderRegion::kAbove, 3, 0, 26).first, 0.3, 1.0);
  ExpectBand(Shade(SliderRegion::kAbove, 3, 0, 27).first, 0.0, 1.0);
}

TEST_F(DistributionShading, TwoSlidersInOneBar) {
  // Between: only the samples between the sliders, 3..8 of the bar's 10.
  const BarShading between = Shade(SliderRegion::kBetween, 3, 8, 26);
  ExpectBand(between.first, 0.3, 0.8);
  EXPECT_TRUE(between.second.IsEmpty());
  EXPECT_TRUE(Shade(SliderRegion::kBetween, 3, 8, 25).first.IsEmpty());
  // Outside: the bottom 3 and the top 2.
  const BarShading outside = Shade(SliderRegion::kOutside, 3, 8, 26);
  ExpectBand(outside.first, 0.0, 0.3);
  ExpectBand(outside.second, 0.8, 1.0);
  ExpectBand(Shade(SliderRegion::kOutside, 3, 8, 27).first, 0.0, 1.0);
}

TEST_F(DistributionShading, TwoSlidersInDifferentBars) {
  state_->distribution_sliders.slider2_z = 0.4f;  // 5.2: bin 27, where 2 of 6 lie at or below it
  ExpectBand(Shade(SliderRegion::kBetween, 3, 2, 26).first, 0.3, 1.0);
  ExpectBand(Shade(SliderRegion::kBetween, 3, 2, 27).first, 0.0, 2.0 / 6);
  // Outside: the bottom of slider 1's bar and the top of slider 2's.
  ExpectBand(Shade(SliderRegion::kOutside, 3, 2, 26).first, 0.0, 0.3);
  ExpectBand(Shade(SliderRegion::kOutside, 3, 2, 27).second, 2.0 / 6, 1.0);
  EXPECT_TRUE(Shade(SliderRegion::kOutside, 3, 2, 27).first.IsEmpty());
  state_->distribution_sliders.slider2_z =
      1.0f;  // 5.5: bin 29, empty: no partial paint there, bins 27 and 28 whole
  EXPECT_TRUE(Shade(SliderRegion::kBetween, 3, 0, 29).first.IsEmpty());
  ExpectBand(Shade(SliderRegion::kBetween, 3, 0, 27).first, 0.0, 1.0);
}

TEST_F(DistributionShading, SlidersBeyondTheHistogramPaintEveryBarOfTheRegion) {
  state_->distribution_sliders.slider1_z = -30.0f;  // value -10: left of bin 1
  for (const int bin : {1, 26, 51}) {
    ExpectBand(Shade(SliderRegion::kAbove, 0, 0, bin).first, 0.0, 1.0);
    EXPECT_TRUE(Shade(SliderRegion::kBelow, 0, 0, bin).first.IsEmpty());
  }
  state_->distribution_sliders.slider1_z = 30.0f;  // value 20: right of bin 51
  ExpectBand(Shade(SliderRegion::kBelow, 0, 0, 51).first, 0.0, 1.0);
}

TEST(DistributionShadingRows, BandsBecomePixelRowsOfTheBar) {
  // 10 samples at 4 pixels: the bar covers rows 353..392 above the baseline 393.
  const ShadeRows middle = BandRows({0.3, 0.8}, 10, 4.0f, 393);
  EXPECT_EQ(middle.top, 361);
  EXPECT_EQ(middle.bottom, 381);
  const ShadeRows whole = BandRows({0.0, 1.0}, 10, 4.0f, 393);
  EXPECT_EQ(whole.top, 353);
  EXPECT_EQ(whole.bottom, 393);
  const ShadeRows none = BandRows({}, 10, 4.0f, 393);
  EXPECT_EQ(none.top, none.bottom);
}

// Random series, slider positions, regions, widths and scroll positions: the observed count is the
// count of the stored means (or t values) in the region, and each bar's red part stays inside the
// bar and stands as high as the bar's samples in the region.
TEST_F(DistributionSliders, RegionCountsAndShadingOverRandomSeries) {
  ProgramState& s = *state_;
  std::mt19937 random(20240611);
  const HistogramWidth widths[] = {HistogramWidth::k21, HistogramWidth::k51, HistogramWidth::k101,
                                   HistogramWidth::k201};
  const SliderRegion regions[] = {SliderRegion::kAbove, SliderRegion::kBelow,
                                  SliderRegion::kBetween, SliderRegion::kOutside};
  s.distribution_plot.dist_sample_size = 9;
  s.distribution_view.pixels_per_count = 1.7f;
  for (int trial = 0; trial < 200; ++trial) {
    s.series_totals.samples_drawn = 0;
    std::normal_distribution<float> mean(5.0f, 0.5f);
    std::uniform_real_distribution<float> sd(0.5f, 2.5f);
    const int n = 1 + static_cast<int>(random() % 400);
    for (int i = 0; i < n; ++i) AddSample(mean(random), sd(random));
    s.options.show_t_values = trial % 3 == 0 ? 1 : 0;
    s.distribution_view.histogram_width = widths[trial % 4];
    SetRegion(regions[(trial / 4) % 4]);
    std::uniform_real_distribution<float> z(-4.0f, 4.0f);
    s.distribution_sliders.slider1_z = z(random);
    s.distribution_sliders.slider2_z =
        s.distribution_sliders.slider1_z + std::fabs(z(random)) * 0.3f;
    Rebin(s);
    const AxisView view =
        AxisViewOf(s.distribution_view.histogram_width, 1 + static_cast<int>(random() % 151));

    const double value1 = SliderAxisValue(s, s.distribution_sliders.slider1_z);
    const double value2 = SliderAxisValue(s, s.distribution_sliders.slider2_z);
    const BinWidth w = SelectedBinWidth(s);
    const RegionCounts counts = CountRegion(s);
    const SliderRegion region = RegionOf(s);
    int expected = 0;
    std::vector<int> in_region(kMaxBins + 1, 0);
    for (int r = 1; r <= s.series_totals.samples_drawn; ++r) {
      const SampleRecord& sample = s.series_store.sample_store[r];
      double v = sample.mean;
      if (s.options.show_t_values) {
        const double t = (sample.mean - s.population_stats.population_mean) / (sample.sd / 3.0);
        v = static_cast<float>(s.population_stats.population_mean +
                               t * s.distribution_plot.standard_error);
      }
      const bool below1 = v <= value1;
      const bool below2 = v <= value2;
      const bool in = region == SliderRegion::kAbove     ? !below1
                      : region == SliderRegion::kBelow   ? below1
                      : region == SliderRegion::kBetween ? !below1 && below2
                                                         : below1 || !below2;
      if (!in) continue;
      ++expected;
      const int bin = BinOf(v, w);
      if (bin >= 1 && bin <= w.bins) ++in_region[bin];
    }
    ASSERT_EQ(counts.observed, expected) << "trial " << trial;
    ASSERT_EQ(counts.counted, s.series_totals.samples_drawn);

    const ShadingPlan plan = PlanShading(s, counts);
    for (int bin = view.first_bin; bin <= view.last_bin; ++bin) {
      const int count = s.series_store.bin_counts[bin];
      const int height = BarHeight(count, s.distribution_view.pixels_per_count);
      const BarShading shading = ShadingOfBin(plan, bin);
      int red = 0;
      for (const ShareBand& band : {shading.first, shading.second}) {
        const ShadeRows rows = BandRows(band, count, s.distribution_view.pixels_per_count,
                                        s.distribution_plot.axis_baseline);
        if (rows.top >= rows.bottom) continue;
        ASSERT_GE(rows.top, s.distribution_plot.axis_baseline - height)
            << "trial " << trial << " bin " << bin;
        ASSERT_LE(rows.bottom, s.distribution_plot.axis_baseline);
        red += rows.bottom - rows.top;
      }
      const double expected_red = in_region[bin] * s.distribution_view.pixels_per_count;
      EXPECT_NEAR(red, expected_red, 2.0) << "trial " << trial << " bin " << bin;
    }
  }
}

}  // namespace
}  // namespace orvane
