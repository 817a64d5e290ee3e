// The texts the Distribution window composes: captions that follow the options, titles, the
// x-axis tick labels of each width and display, and the selected sample's label.
#include "logic/distribution/distribution_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/core/program_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "support/distribution_state.h"

namespace orvane {
namespace {

std::vector<std::string> Texts(const std::array<TickLabel, 11>& labels) {
  std::vector<std::string> texts;
  for (const TickLabel& label : labels) texts.push_back(label.drawn ? label.text : "-");
  return texts;
}

TEST(DistributionTexts, CaptionsFollowTheSliderOptionsAndTheDisplay) {
  ProgramState state;
  struct Case {
    int one_slider, above;
    const char* number;
    const char* proportion;
  };
  for (const Case& c : {Case{1, 1, "Number\nAbove", "Proportion\nAbove"},
                        Case{1, 0, "Number\nBelow", "Proportion\nBelow"},
                        Case{0, 0, "Number\nBetween", "Proportion\nBetween"},
                        Case{0, 1, "Number\nOutside", "Proportion\nOutside"}}) {
    state.options.one_slider = c.one_slider;
    state.options.proportion_above = c.above;
    EXPECT_EQ(NumberCaption(state), c.number);
    EXPECT_EQ(ProportionCaption(state), c.proportion);
  }
  EXPECT_EQ(ActualCaption(state), "Actual (x)");
  EXPECT_EQ(XAxisTitle(state).text, "Values of Sample Means ( x )");
  EXPECT_TRUE(XAxisTitle(state).bar_over_letter);
  EXPECT_EQ(HistogramTitle(state), "Distribution of Sample Means");
  state.population.measurement_mode = MeasurementMode::kBinomial;
  EXPECT_EQ(XAxisTitle(state).text, "Values of Sample Proportions ( p )");
  EXPECT_EQ(HistogramTitle(state), "Distribution of Sample Proportions");
  state.options.show_z_values = 1;
  EXPECT_EQ(ActualCaption(state), "Actual (z)");
  EXPECT_EQ(XAxisTitle(state).text, "Sample z-Values");
  EXPECT_FALSE(XAxisTitle(state).bar_over_letter);
  state.options.show_z_values = 0;
  state.options.show_t_values = 1;
  EXPECT_EQ(ActualCaption(state), "Actual (t)");
  EXPECT_EQ(XAxisTitle(state).text, "Sample t-Values");
}

TEST(DistributionTickLabels, EachWidthAndScrollPosition) {
  auto state = StateAtScaleOne();
  const auto at51 = XTickLabels(*state, AxisViewOf(HistogramWidth::k51, 1));
  EXPECT_EQ(at51[0].text, "0.0");
  EXPECT_EQ(at51[0].centre, 254);
  EXPECT_EQ(at51[10].text, "10.0");
  EXPECT_EQ(at51[10].centre, 604);

  // 101 bins at position 7 (f = 1, r0 = 1): the first label, 0.5, is centred 4 pixels left of
  // the axis, where bin 6 would stand; at position 9 (f = 3) it would be 18 left and is not drawn.
  const auto at7 = XTickLabels(*state, AxisViewOf(HistogramWidth::k101, 7));
  EXPECT_TRUE(at7[0].drawn);
  EXPECT_EQ(at7[0].centre, 247);
  EXPECT_EQ(at7[0].text, "0.5");
  const auto at9 = XTickLabels(*state, AxisViewOf(HistogramWidth::k101, 9));
  EXPECT_FALSE(at9[0].drawn);
  EXPECT_EQ(at9[1].centre, 268);
  EXPECT_EQ(at9[1].text, "1.0");

  EXPECT_EQ(Texts(XTickLabels(*state, AxisViewOf(HistogramWidth::k201, 1)))[1], "0.25");
  state->population.measurement_mode = MeasurementMode::kBinomial;
  EXPECT_EQ(Texts(XTickLabels(*state, AxisViewOf(HistogramWidth::k21, 1)))[3], "0.3");
  EXPECT_EQ(Texts(XTickLabels(*state, AxisViewOf(HistogramWidth::k101, 1)))[1], "0.05");
  EXPECT_EQ(Texts(XTickLabels(*state, AxisViewOf(HistogramWidth::k201, 1)))[1], "0.025");
}

// After SET with a mean of 100 and an SD of 15 on a population of mean 5 and SD 2, samples of 4
// (standard error 1): the z label under the population mean reads 0.0, one unit right 1.0.
TEST(DistributionTickLabels, ZValuesUnderADisplayTransform) {
  auto state = StateAtScaleOne();
  state->population_stats.population_mean = 5.0f;
  state->display_transform.display_center = 5.0f;
  state->display_transform.display_mean = 100.0f;
  state->display_transform.display_scale = 7.5f;
  state->distribution_plot.standard_error = 1.0f;
  const AxisView view = AxisViewOf(HistogramWidth::k51, 1);
  EXPECT_EQ(Texts(XTickLabels(*state, view))[5], "100.0");
  state->options.show_z_values = 1;
  const std::vector<std::string> z = Texts(XTickLabels(*state, view));
  EXPECT_EQ(z[4], "-1.0");
  EXPECT_EQ(z[5], "0.0");
  EXPECT_EQ(z[6], "1.0");
  // A z that rounds to zero from below reads 0.0 too, and no standard error gives no labels.
  state->population_stats.population_mean = 5.00001f;
  EXPECT_EQ(Texts(XTickLabels(*state, view))[5], "0.0");
  state->distribution_plot.standard_error = 0.0f;
  EXPECT_EQ(Texts(XTickLabels(*state, view))[6], "");
}

TEST(DistributionTexts, SelectedSampleLabelInDisplayedUnits) {
  ProgramState state;
  state.series_totals.samples_drawn = 1;
  state.series_store.sorted_rows[1] = 1;
  state.distribution_view.selected_rank = 1;
  state.series_store.sample_store[1].mean = 5.1234f;
  state.series_store.sample_store[1].sd = 1.5f;
  EXPECT_EQ(SelectedSampleLabel(state), "x = 5.12, s = 1.50");
  state.display_transform.display_center = 5.0f;
  state.display_transform.display_mean = 100.0f;
  state.display_transform.display_scale = 2.0f;
  EXPECT_EQ(SelectedSampleLabel(state), "x = 100.25, s = 3.00");
  state.series_store.sample_store[1].sd = -1.0f;  // a sample of one value
  EXPECT_EQ(SelectedSampleLabel(state), "x = 100.25");
  state.population.measurement_mode = MeasurementMode::kBinomial;
  state.series_store.sample_store[1].mean = 0.3f;
  state.series_store.sample_store[1].sd = 0.47f;
  EXPECT_EQ(SelectedSampleLabel(state), "p = 0.30, s = 0.47");
  state.distribution_view.selected_rank = 2;  // beyond the series: no label
  EXPECT_EQ(SelectedSampleLabel(state), "");
}

// With the median or variance shown, the label adds the sample's value of it.
TEST(DistributionTexts, SelectedSampleLabelAddsTheStatisticShown) {
  ProgramState state;
  state.series_totals.samples_drawn = 1;
  state.series_store.sorted_rows[1] = 1;
  state.distribution_view.selected_rank = 1;
  state.series_store.sample_store[1].mean = 5.5f;
  state.series_store.sample_store[1].sd = 1.5f;
  state.series_store.sample_store[1].median = 4.9f;
  state.statistic_choice.sample_statistic = SampleStatistic::kMedian;
  EXPECT_EQ(SelectedSampleLabel(state), "x = 5.50, s = 1.50, med = 4.90");
  state.statistic_choice.sample_statistic = SampleStatistic::kVariance;
  EXPECT_EQ(SelectedSampleLabel(state), "x = 5.50, s = 1.50, s\u00b2 = 2.25");
  state.statistic_choice.sample_statistic = SampleStatistic::kSd;
  EXPECT_EQ(SelectedSampleLabel(state), "x = 5.50, s = 1.50");
}

}  // namespace
}  // namespace orvane
