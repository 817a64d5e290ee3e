// The Intervals window's share of the controls the three windows mirror: the sample-size and
// number-of-samples fields with their limits, the series mode, DRAW SAMPLES and the speed
// buttons; Binomial mode; and the coverage of a seeded series against a direct count.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "distribution/distribution_dlg.h"
#include "intervals_session.h"
#include "logic/base/format.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "samples/samples_dlg.h"

namespace orvane::testing {
namespace {

struct MirroredFields {
  std::string distribution, samples, intervals;
  friend bool operator==(const MirroredFields&, const MirroredFields&) = default;
};

MirroredFields SampleSizes(IntervalsSession& s) {
  return {s.Frame().DistributionWindow()->GetControlText(res::dist::kSampleSize),
          s.Frame().SamplesWindow()->GetControlText(res::samples::kSampleSize),
          s.Text(iv::kSampleSize)};
}

MirroredFields SampleCounts(IntervalsSession& s) {
  return {s.Frame().DistributionWindow()->GetControlText(res::dist::kNumberOfSamples),
          s.Frame().SamplesWindow()->GetControlText(res::samples::kNumberOfSamples),
          s.Text(iv::kNumberOfSamples)};
}

TEST(IntervalsControls, FieldsAreCopiedToTheOtherWindowsAndHeldToTheirLimits) {
  IntervalsSession s;
  fwt::MessageBoxCapture boxes;
  s.Type(iv::kSampleSize, "25");
  EXPECT_EQ(SampleSizes(s), (MirroredFields{"25", "25", "25"}));
  s.Type(iv::kSampleSize, "1500");
  EXPECT_EQ(SampleSizes(s), (MirroredFields{"1000", "1000", "1000"}));
  s.Type(iv::kNumberOfSamples, "20000");
  EXPECT_EQ(SampleCounts(s), (MirroredFields{"10000", "10000", "10000"}));
  ASSERT_EQ(boxes.Messages().size(), 2u);
  EXPECT_EQ(boxes.Messages()[0].text, "The sample size cannot be greater than 1000");
  EXPECT_EQ(boxes.Messages()[1].text, "The total number of samples cannot exceed 10,000");
  EXPECT_EQ(boxes.Messages()[1].caption, "Orvane");
}

TEST(IntervalsControls, ANewSampleSizeEmptiesTheSeries) {
  IntervalsSession s;
  s.Click(iv::kSpeedF);
  s.Draw("5", "40");
  s.Click(iv::kSeriesMode);
  ASSERT_EQ(s.State().series_totals.samples_drawn, 40);
  s.Type(iv::kSampleSize, "6");
  EXPECT_EQ(s.State().series_totals.samples_drawn, 0);
  EXPECT_EQ(s.State().series_mode.add_more_mode, 0);
  EXPECT_EQ(s.Text(iv::kSeriesMode), "NEW SERIES");
  // Its read-outs are emptied as at start-up.
  for (int id : {iv::kTotalDrawn, iv::kInCount, iv::kOutCount, iv::kInPercent, iv::kOutPercent}) {
    EXPECT_EQ(s.Text(id), "") << id;
  }
}

// In ADD MORE mode with 10,000 drawn, DRAW SAMPLES sets the number of samples to 0 everywhere.
TEST(IntervalsControls, SeriesModeAndDrawSamplesKeepTheSeriesWithin10000) {
  IntervalsSession s;
  fwt::MessageBoxCapture boxes;
  s.Click(iv::kSpeedF);
  s.Draw("1", "9990");
  ASSERT_EQ(s.State().series_totals.samples_drawn, 9990);
  s.Click(iv::kSeriesMode);
  EXPECT_EQ(s.Text(iv::kSeriesMode), "ADD MORE");
  // The toggle sets "ADD"; the Distribution window's redraw after it writes its own caption.
  EXPECT_EQ(s.State().series_mode.add_more_caption, "ADD\nMORE");
  EXPECT_EQ(SampleCounts(s), (MirroredFields{"10", "10", "10"}));
  s.Click(iv::kDrawSamples);
  EXPECT_EQ(s.State().series_totals.samples_drawn, 10000);
  EXPECT_EQ(s.Text(iv::kTotalDrawn), "10000");
  ASSERT_EQ(boxes.Messages().size(), 1u);
  s.Click(iv::kDrawSamples);
  EXPECT_EQ(boxes.Messages().size(), 2u);
  EXPECT_EQ(SampleCounts(s), (MirroredFields{"0", "0", "0"}));
  EXPECT_EQ(s.State().series_totals.samples_drawn, 10000);

  s.Click(iv::kSeriesMode);
  EXPECT_EQ(s.Text(iv::kSeriesMode), "NEW SERIES");
  EXPECT_EQ(s.State().series_mode.add_more_caption, "NEW\nSERIES");
}

TEST(IntervalsControls, ASpeedChosenHereIsCheckedInTheOtherWindows) {
  IntervalsSession s;
  s.Click(iv::kSpeed3);
  EXPECT_EQ(s.State().series_mode.draw_speed, DrawSpeed::k3);
  EXPECT_TRUE(s.Frame().SamplesWindow()->GetCheck(res::samples::kSpeed3));
  EXPECT_FALSE(s.Frame().SamplesWindow()->GetCheck(res::samples::kSpeed4));
  EXPECT_TRUE(s.Frame().DistributionWindow()->GetCheck(res::dist::kSpeed3));
  s.Click(iv::kSpeedS);
  EXPECT_EQ(s.State().series_mode.draw_speed, DrawSpeed::kS);
  EXPECT_TRUE(s.Frame().DistributionWindow()->GetCheck(res::dist::kSpeedS));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "d.ddd", maybe negative, maybe after "low = " or "high = ": a number shown to three decimals.
bool IsThreeDecimals(std::string_view text) {
  for (std::string_view label : {"low = ", "high = "}) {
    if (text.starts_with(label)) {
      text.remove_prefix(label.size());
      break;
    }
  }
  if (text.starts_with('-')) text.remove_prefix(1);
  return text.size() == 5 && IsDigit(text[0]) && text[1] == '.' && IsDigit(text[2]) &&
         IsDigit(text[3]) && IsDigit(text[4]);
}

TEST(IntervalsControls, BinomialIntervalsUseZAndShowProportions) {
  IntervalsSession s;
  s.Click(iv::kCriticalKind);
  ASSERT_EQ(s.Text(iv::kCriticalKind), "t-value =");
  s.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(s.Population().Binomial(), 7));  // p = 0.30
  EXPECT_FLOAT_EQ(s.State().population.hypothesised_mean, 0.3f)
      << "Possible Mu's m follows the population";
  EXPECT_EQ(s.Text(iv::kCriticalKind), "z-value =");
  s.Click(iv::kCriticalKind);
  EXPECT_EQ(s.Text(iv::kCriticalKind), "z-value =");
  EXPECT_EQ(s.Text(iv::kCriticalValue), "1.960");

  s.Click(iv::kSpeedF);
  s.Draw("20", "30");
  s.PressAt(s.OnRow(1));
  ASSERT_EQ(s.State().distribution_view.sample_selected, 1);
  std::vector<std::string> numbers;
  for (const std::string& text : s.TextsIn(s.State().intervals.intervals_strip_rect)) {
    if (text.find('=') != std::string::npos && text.rfind("s = ", 0) != 0) numbers.push_back(text);
  }
  ASSERT_EQ(numbers.size(), 2u);
  for (const std::string& text : numbers) EXPECT_TRUE(IsThreeDecimals(text)) << text;
  EXPECT_TRUE(s.HasText("1.0"));
  EXPECT_FALSE(s.HasText("10.0"));
}

// Direct count over the stored samples: the interval c ± z e with e = σ / √n, σ the population's
// or the sample's, one-sided ones open toward one end.
struct DirectCount {
  int in = 0, out = 0;
};
DirectCount CountDirectly(const ProgramState& s, int n) {
  DirectCount count;
  for (int r = 1; r <= s.series_totals.samples_drawn; ++r) {
    const SampleRecord& sample = s.series_store.sample_store[r];
    const double sigma = s.intervals.sigma_known ? s.population_stats.population_sd : sample.sd;
    const double h = s.intervals.critical_value * sigma / std::sqrt(n);
    const double mu = s.population_stats.population_mean;
    bool covers = sample.mean - h <= mu && mu <= sample.mean + h;
    if (s.intervals.one_sided)
      covers = s.intervals.low_end ? sample.mean - h <= mu : mu <= sample.mean + h;
    ++(covers ? count.in : count.out);
  }
  return count;
}

TEST(IntervalsControls, CoverageOfASeededSeriesIsNearItsLevelAndMatchesADirectCount) {
  IntervalsSession s;
  s.Click(iv::kSpeedF);
  s.Draw("25", "1000");
  const ProgramState& state = s.State();
  ASSERT_EQ(state.series_totals.samples_drawn, 1000);
  // 3 standard errors of a proportion 0.95 over 1000 intervals.
  const double tolerance = 3 * std::sqrt(0.95 * 0.05 / 1000);
  EXPECT_NEAR(state.intervals.intervals_in_count / 1000.0, 0.95, tolerance);
  EXPECT_EQ(s.Text(iv::kInPercent), Format("%.0f%%", state.intervals.intervals_in_count / 10.0));

  struct Toggle {
    const char* name;
    int button;
  };
  for (const Toggle& t : {Toggle{"t", iv::kCriticalKind}, Toggle{"one-sided", iv::kSided},
                          Toggle{"low end", iv::kEnd}, Toggle{"σ unknown", iv::kSigmaKnown}}) {
    s.Click(t.button);
    const DirectCount direct = CountDirectly(state, 25);
    EXPECT_EQ(state.intervals.intervals_in_count, direct.in) << t.name;
    EXPECT_EQ(state.intervals.intervals_out_count, direct.out) << t.name;
    EXPECT_EQ(s.Text(iv::kInCount), std::to_string(direct.in)) << t.name;
  }
  EXPECT_NEAR(state.intervals.critical_value, 1.711f, 1e-3)
      << "one-sided t with 24 degrees of freedom";
}

// A level of 100% has no finite z: the table's random value from 3.6 to 5.0 is drawn when the level
// is set, and the redraws that follow (the series mode here, a drag of m, a draw) keep it, so that
// the intervals drawn and the coverage counts go on agreeing. A new setting draws a new one.
TEST(IntervalsControls, AHundredPercentLevelKeepsItsCriticalValueAcrossRedraws) {
  IntervalsSession s;
  s.Click(iv::kSpeedF);
  s.Type(iv::kConfidenceLevel, "100");
  s.Draw("25", "400");
  const ProgramState& state = s.State();
  const float z = state.intervals.critical_value;
  EXPECT_GE(z, 3.6f);
  EXPECT_LE(z, 5.0f);
  for (int i = 0; i < 4; ++i) {
    s.Click(iv::kSeriesMode);
    EXPECT_EQ(state.intervals.critical_value, z) << "after redraw " << i;
    const DirectCount direct = CountDirectly(state, 25);
    EXPECT_EQ(state.intervals.intervals_in_count, direct.in) << "after redraw " << i;
    EXPECT_EQ(state.intervals.intervals_out_count, direct.out) << "after redraw " << i;
  }
  s.Click(iv::kSided);
  s.Click(iv::kSided);
  const DirectCount direct = CountDirectly(state, 25);
  EXPECT_EQ(state.intervals.intervals_in_count, direct.in);
  EXPECT_EQ(s.Text(iv::kCriticalValue), Format("%.3f", state.intervals.critical_value));
}

}  // namespace
}  // namespace orvane::testing
