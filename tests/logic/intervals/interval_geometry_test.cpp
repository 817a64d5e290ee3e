// Where the Intervals window draws: the plot and its axis, the rows of a page and their lines, the
// row a click picks, the scroll position, and the enlarged selected interval. At the design size
// 509 x 540 one design unit is one pixel, so the expected pixels are worked by hand: the axis runs
// from x = 190 (value 0) at 28.9 pixels a unit, the enlarged scale from x = 70 at 40 a unit.
#include "logic/intervals/interval_geometry.h"

#include <gtest/gtest.h>

#include <memory>

#include "logic/core/program_state.h"
#include "logic/intervals/enlarged_interval.h"
#include "logic/intervals/interval_logic.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

constexpr Rect kClient{0, 0, 509, 540};

class IntervalsGeometry : public ::testing::Test {
 protected:
  IntervalsGeometry() { SetIntervalsGeometry(s, kClient); }

  // μ 5, σ 2, n 25 (standard error 0.4) and z = 1.96: a half-width of 0.784.
  void SetSeries(const std::vector<float>& means, const std::vector<float>& sds) {
    s.population_stats.population_mean = 5.0f;
    s.population_stats.population_sd = 2.0f;
    s.intervals.critical_value = 1.96f;
    for (std::size_t i = 0; i < means.size(); ++i) {
      s.series_store.sample_store[i + 1].mean = means[i];
      s.series_store.sample_store[i + 1].sd = sds[i];
      s.series_store.sorted_rows[i + 1] = static_cast<int>(i + 1);
    }
    s.series_totals.samples_drawn = static_cast<int>(means.size());
  }

  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  ProgramState& s = *state_;
};

TEST_F(IntervalsGeometry, LayoutAtTheDesignSizeAndTwiceIt) {
  EXPECT_EQ(s.intervals.intervals_plot_rect, (Rect{180, 0, 489, 456}));
  EXPECT_EQ(s.intervals.intervals_strip_rect, (Rect{0, 456, 509, 540}));
  EXPECT_EQ(s.intervals.ci_axis_left, 190);
  EXPECT_EQ(s.intervals.ci_axis_right, 479);
  EXPECT_NEAR(s.intervals.ci_px_per_unit, 28.9f, 1e-5);
  EXPECT_EQ(s.intervals.mu_px_per_unit, 40);  // trunc(289 x 0.14)
  EXPECT_EQ(AxisLabelSpacing(s), 28);
  // 28.9 in single precision is a hair under it, so 10 lands a pixel short of the axis end.
  EXPECT_EQ(PlotX(s, 10.0), 478);

  SetIntervalsGeometry(s, {0, 0, 1018, 1080});
  EXPECT_EQ(s.intervals.intervals_plot_rect, (Rect{360, 0, 978, 912}));
  EXPECT_EQ(s.intervals.ci_axis_left, 380);
  EXPECT_NEAR(s.intervals.ci_px_per_unit, 57.8f, 1e-5);
  EXPECT_EQ(s.intervals.mu_px_per_unit, 80);  // trunc(578 x 0.14)
}

TEST_F(IntervalsGeometry, RowsStackUpwardFromTheAxis) {
  s.series_totals.samples_drawn = 300;
  s.intervals.intervals_first_shown = 211;
  EXPECT_EQ(RowY(s, 211), 430);
  EXPECT_EQ(RowY(s, 216), 420);
  EXPECT_EQ(LastRowOnPage(s), 300);
  s.intervals.intervals_first_shown = 1;
  EXPECT_EQ(LastRowOnPage(s), 211);
  EXPECT_EQ(RowY(s, 211), 10);
}

TEST_F(IntervalsGeometry, RowLinesAreCutAtTheAxisAndOneSidedOnesRunToTheirOpenEnd) {
  // 5.4 ± 0.784 and 0.3 ± 0.784 (which reaches below 0) and 9.8 ± 0.784 (beyond 10).
  SetSeries({5.4f, 0.3f, 9.8f}, {1, 1, 1});
  struct Case {
    int one_sided, low_end, row;
    int left, right, mean_x;
    bool covers;
  };
  const Case cases[] = {
      // two-sided: 190 + trunc(28.9 x 4.616) = 323, 190 + trunc(28.9 x 6.184) = 368.
      {0, 0, 1, 323, 368, 346, true},
      {0, 0, 2, 190, 221, 198, false},
      {0, 0, 3, 450, 479, 473, false},
      // High End: from the axis's left end; Low End: to its right end.
      {1, 0, 1, 190, 368, 346, true},
      {1, 1, 1, 323, 479, 346, true},
      {1, 0, 3, 190, 479, 473, true},
      {1, 1, 2, 190, 479, 198, true},
  };
  for (const Case& c : cases) {
    s.intervals.one_sided = c.one_sided;
    s.intervals.low_end = c.low_end;
    const auto line = RowLineOf(s, c.row, 25);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->left, c.left) << c.one_sided << c.low_end << c.row;
    EXPECT_EQ(line->right, c.right) << c.one_sided << c.low_end << c.row;
    EXPECT_EQ(line->mean_x, c.mean_x) << c.row;
    EXPECT_EQ(line->y, 432 - 2 * c.row);
  }
  s.intervals.one_sided = 0;
  EXPECT_FALSE(RowLineOf(s, 4, 25)) << "beyond the series";
  s.intervals.sigma_known = 0;
  s.series_store.sample_store[1].sd = -1.0f;
  EXPECT_FALSE(RowLineOf(s, 1, 1)) << "a sample of one has no SD to estimate σ from";
}

TEST_F(IntervalsGeometry, AClickPicksTheRowBelowItOrDropsTheSelection) {
  s.series_totals.samples_drawn = 300;
  using Kind = RowPick::Kind;
  struct Case {
    int first;
    Point at;
    Kind kind;
    int row;
  };
  const Case cases[] = {
      {211, {300, 420}, Kind::kRow, 216},        // 10 units above the first row: five rows up
      {211, {300, 431}, Kind::kRow, 211},        // between the first row and the axis
      {211, {300, 433}, Kind::kRow, 211},        // one spacing below the first row
      {211, {300, 435}, Kind::kDeselect, 0},     // further below, on the axis labels
      {211, {300, 252}, Kind::kRow, 300},        // the last row of the series
      {211, {300, 250}, Kind::kDeselect, 0},     // above it
      {1, {300, 2}, Kind::kDeselect, 0},         // above the page's last row, 211
      {1, {300, 450}, Kind::kDeselect, 0},       //
      {211, {100, 420}, Kind::kOutsidePlot, 0},  // in the control column
      {211, {300, 470}, Kind::kOutsidePlot, 0},  // in the strip under the plot
  };
  for (const Case& c : cases) {
    s.intervals.intervals_first_shown = c.first;
    const RowPick pick = PickRow(s, c.at);
    EXPECT_EQ(pick.kind, c.kind) << c.first << " " << c.at.y;
    EXPECT_EQ(pick.row, c.row) << c.first << " " << c.at.y;
  }
  s.series_totals.samples_drawn = 0;
  s.intervals.intervals_first_shown = 1;
  EXPECT_EQ(PickRow(s, {300, 431}).kind, Kind::kDeselect) << "an empty series has no row 1";
}

TEST(IntervalsScroll, StepsClampAndTheBoxAtTheTopShowsTheNewest) {
  struct Case {
    int position;
    ScrollStep step;
    int thumb;
    int expected;
  };
  const Case cases[] = {
      {90, ScrollStep::kLineDown, 0, 91},  {90, ScrollStep::kLineUp, 0, 89},
      {90, ScrollStep::kPageDown, 0, 290}, {150, ScrollStep::kPageDown, 0, 300},
      {90, ScrollStep::kPageUp, 0, 1},     {1, ScrollStep::kLineUp, 0, 1},
      {90, ScrollStep::kThumb, 17, 17},    {90, ScrollStep::kOther, 17, 90},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrolledPosition(c.position, c.step, c.thumb, 300), c.expected) << c.position;
  }
  EXPECT_EQ(ScrolledPosition(5, ScrollStep::kLineDown, 0, 0), 1) << "an empty series";
  EXPECT_EQ(FirstShownAt(90, 300), 211);
  EXPECT_EQ(FirstShownAt(1, 300), 300);
  EXPECT_EQ(FirstShownAt(1, 0), 1);
}

TEST_F(IntervalsGeometry, TheEnlargedIntervalOfTheSelectedRow) {
  SetSeries({5.4f}, {1.5f});
  s.intervals.intervals_selected_row = 1;
  auto e = EnlargedIntervalOf(s, 25, kClient);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->low_text, "low = 4.62");
  EXPECT_EQ(e->high_text, "high = 6.18");
  EXPECT_EQ(e->mean_text, "5.40");
  EXPECT_EQ(e->sd_text, "s = 1.50");
  EXPECT_TRUE(e->covers);
  // x0 = 70, k = 40: the line from 70 + trunc(40 x 4.616 + 2) to 70 + trunc(40 x 6.184).
  EXPECT_EQ(e->line_left, 256);
  EXPECT_EQ(e->line_right, 317);
  EXPECT_EQ(e->mean_x, 286);
  EXPECT_EQ(e->mu_x, 270);
  EXPECT_EQ(e->line_y, 500);  // 540 - 15 - 25
  EXPECT_EQ(e->end_label_top, 461);
  EXPECT_EQ(LowLabelLeft(*e, s, 50), 70 + 184 - 2 - 50);
  EXPECT_EQ(HighLabelLeft(*e, s, 50), 317);
  EXPECT_EQ(HighLabelLeft(*e, s, 200), 489 - 12 - 200) << "it would run past the plot";
  EXPECT_EQ(MeanLabelLeft(*e, s, 31), 286 - 3 - 15);

  // Possible Mu on: the labels move down with the taller window.
  s.options.possible_mu = 1;
  s.intervals.possible_mu_extra_height = 100;
  e = EnlargedIntervalOf(s, 25, {0, 0, 509, 640});
  EXPECT_EQ(e->end_label_top, 561);
  EXPECT_EQ(e->line_y, 600);

  // One-sided High End: only the upper end, and the line from the scale's start.
  s.intervals.one_sided = 1;
  s.intervals.critical_value = 1.645f;
  e = EnlargedIntervalOf(s, 25, kClient);
  EXPECT_FALSE(e->has_low);
  EXPECT_TRUE(e->has_high);
  EXPECT_EQ(e->line_left, 70);
  EXPECT_EQ(e->high_text, "high = 6.06");

  // A sample of one value: no SD to show.
  s.series_store.sample_store[1].sd = -1.0f;
  EXPECT_EQ(EnlargedIntervalOf(s, 1, kClient)->sd_text, "");
}

TEST_F(IntervalsGeometry, BinomialEndsAndMeanShowThreeDecimalsOfTheProportion) {
  s.population.measurement_mode = MeasurementMode::kBinomial;
  s.population_stats.population_mean = 0.5f;
  s.intervals.critical_value = 1.96f;
  // p̂ = 0.4 of n = 100: √(0.24 / 100) = 0.049, so 0.4 ± 0.096.
  s.series_store.sample_store[1].mean = 0.4f;
  s.series_store.sample_store[1].sd = 0.49f;
  s.series_totals.samples_drawn = 1;
  s.intervals.intervals_selected_row = 1;
  const auto e = EnlargedIntervalOf(s, 100, kClient);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->low_text, "low = 0.304");
  EXPECT_EQ(e->high_text, "high = 0.496");
  EXPECT_EQ(e->mean_text, "0.400");
  EXPECT_FALSE(e->covers);
  EXPECT_EQ(AxisLabel(s, 7), "0.7");
}

}  // namespace
}  // namespace orvane
