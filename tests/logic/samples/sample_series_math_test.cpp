// The Samples window's arithmetic over the series: scrolling in both views, the selection, the
// Intervals page kept in view, the common scale, and the two limits with their read-out.
#include "logic/samples/sample_series_math.h"

#include <gtest/gtest.h>

#include <memory>

#include "logic/core/program_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/planted_values.h"

namespace orvane {
namespace {

// Results run from 1 up to the number drawn, and an empty series also answers 1.
TEST(SamplesSeries, ScrollingStaysInsideTheSeries) {
  struct Case {
    SamplesView view;
    ScrollStep request;
    int from;
    // Read for kThumb only: the kOther row carries a thumb of 3 and still stays at 7.
    int thumb;
    int drawn;
    int to;
  };
  using enum ScrollStep;
  constexpr SamplesView kSingle = SamplesView::kSingle;
  constexpr SamplesView kSix = SamplesView::kSix;
  // The single view moves 1 by a line and 3 by a page (10 to 13), and a thumb at 25 is held to the
  // 20 drawn. The six view moves 2 by a line, so 15 goes to 17 with fewer than six samples left,
  // while a page down stays at 15, which is 20 - 5.
  const Case cases[] = {
      {kSingle, kLineUp, 20, 0, 20, 19}, {kSingle, kLineDown, 20, 0, 20, 20},
      {kSingle, kPageUp, 2, 0, 20, 1},   {kSingle, kPageDown, 10, 0, 20, 13},
      {kSingle, kThumb, 5, 25, 20, 20},  {kSingle, kOther, 7, 3, 20, 7},
      {kSix, kLineDown, 15, 0, 20, 17},  {kSix, kLineUp, 15, 0, 20, 13},
      {kSix, kPageDown, 15, 0, 20, 15},  {kSix, kPageUp, 15, 0, 20, 1},
      {kSix, kLineDown, 3, 0, 4, 1},  // 4 samples: 4 - 5 = -1, then 1
      {kSix, kThumb, 1, 9, 20, 9},       {kSingle, kLineDown, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrolledPosition(c.view, c.request, c.from, c.thumb, c.drawn), c.to)
        << static_cast<int>(c.request) << " from " << c.from;
  }
}

class SamplesSeriesState : public ::testing::Test {
 protected:
  SamplesSeriesState() {
    s.samples_view.samples_scale_x = 1.0f;
    s.samples_view.samples_scale_y = 1.0f;
    // The grips have to be placed at the scale set above, since dragging one is limited by the
    // rectangle of the other.
    s.samples_view.limit_low_rect = StartLowGrip({1.0f, 1.0f});
    s.samples_view.limit_high_rect = StartHighGrip({1.0f, 1.0f});
  }

  // Declared before s, which refers into it: members are initialised in the order of declaration,
  // and both are ready before the constructor body runs.
  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  ProgramState& s = *state_;
};

TEST_F(SamplesSeriesState, SelectionFindsTheLastSortedPositionAndNeedsASelectedSample) {
  s.series_totals.samples_drawn = 3;
  s.series_store.sorted_rows[1] = 2;
  s.series_store.sorted_rows[2] = 3;
  s.series_store.sorted_rows[3] = 1;
  s.series_store.sorted_rows[4] = 3;  // stale, above the series
  // Position 4 also holds 3, but the search is bounded by samples_drawn, so position 2 is the
  // answer.
  EXPECT_EQ(SortedPositionOf(s, 3), 2);
  EXPECT_EQ(SortedPositionOf(s, 4), std::nullopt);

  s.distribution_view.selected_rank = 3;
  // Rank 3 leads through sorted_rows[3] to sample 1, so the selection is shown at position 1.
  EXPECT_EQ(PositionShowingSelection(s), 1);
  EXPECT_FALSE(IsSelectedRecord(s, 1));  // no sample selected yet
  s.distribution_view.sample_selected = 1;
  EXPECT_TRUE(IsSelectedRecord(s, 1));
  s.distribution_view.selected_rank = 4;  // beyond the series: nothing is selected there
  EXPECT_FALSE(IsSelectedRecord(s, 3));
  // A rank past the series falls back to position 1 instead of following the stale entry to sample
  // 3.
  EXPECT_EQ(PositionShowingSelection(s), 1);
  s.distribution_view.selected_rank = 0;
  EXPECT_FALSE(IsSelectedRecord(s, 0));
}

TEST_F(SamplesSeriesState, TheIntervalsPageMovesToAHundredRowsBeforeARowOutOfView) {
  s.series_totals.samples_drawn = 1000;
  s.intervals.intervals_first_shown = 1;
  s.intervals.intervals_selected_row = 211;  // the page's last row: stays
  EXPECT_EQ(KeepSelectedRowOnIntervalsPage(s), std::nullopt);
  s.intervals.intervals_selected_row = 301;
  // The page starts at 301 - 100 = 201. The scroll position runs against the rows: 1000 - 201 + 1
  // = 800, while a page starting at row 1 gives 1000.
  EXPECT_EQ(KeepSelectedRowOnIntervalsPage(s), 1000 - 201 + 1);
  EXPECT_EQ(s.intervals.intervals_first_shown, 201);
  EXPECT_EQ(s.intervals.intervals_scroll_pos, 800);
  s.intervals.intervals_selected_row = 50;  // before the page, and fewer than 100 rows in
  // 50 - 100 would start the page at -50, so the first row is held at 1.
  EXPECT_EQ(KeepSelectedRowOnIntervalsPage(s), 1000);
  EXPECT_EQ(s.intervals.intervals_first_shown, 1);
}

TEST_F(SamplesSeriesState, FullestCellCountsOnlyTheCellsOfTheMode) {
  s.series_store.sample_store[1].cell_counts[4] = 3;
  s.series_store.sample_store[1].cell_counts[21] = 9;
  EXPECT_EQ(FullestCell(s.series_store.sample_store[1], false), 9);
  // The 9 in cell 21 is still there, so an answer of 4 shows that it is passed over.
  s.series_store.sample_store[1].cell_counts[2] = 4;
  EXPECT_EQ(FullestCell(s.series_store.sample_store[1], true), 4);  // Binomial: cells 1 and 2
}

TEST_F(SamplesSeriesState, LowGripStopsAtTheAxisStartAndAtTheHighGrip) {
  DragLowLimit(s, -50);
  EXPECT_EQ(s.samples_view.limit_low, 0.0f);
  EXPECT_EQ(LowLimitLabel(s), "0");
  EXPECT_EQ(s.samples_view.limit_low_rect, (Rect{31, 260, 37, 278}));
  // At scale 1 the axis starts at 35 and a unit is 22 pixels wide: (145 - 35) / 22 = 5.
  DragLowLimit(s, 145);
  EXPECT_FLOAT_EQ(s.samples_view.limit_low, 5.0f);
  EXPECT_EQ(LowLimitLabel(s), "5.00");
  // The limit is marked 4 pixels in from the grip's left edge: 31 + 4 = 35 at the axis start, 251
  // + 4 = 255 at the high grip.
  DragLowLimit(s, 400);
  EXPECT_EQ(s.samples_view.limit_low_rect.left,
            255 - 4);  // its bracket on the high grip's left edge
}

TEST_F(SamplesSeriesState, HighGripStopsAtTheAxisEndWithTenAndAtTheLowGrip) {
  // An enlargement whose axis end does not fall on a whole pixel.
  s.samples_view.samples_scale_x = 1.234f;
  // The fixture placed the low grip for scale 1, so it is placed again here; the high grip's stop
  // depends on it.
  s.samples_view.limit_low_rect = StartLowGrip({1.234f, 1.0f});
  DragHighLimit(s, 2000);
  // Compared exactly, because a limit worked back from a rounded pixel could miss 10 by a little.
  EXPECT_EQ(s.samples_view.limit_high, 10.0f);
  EXPECT_EQ(HighLimitLabel(s), "10");
  DragHighLimit(s, 0);
  EXPECT_EQ(s.samples_view.limit_high_rect.left, s.samples_view.limit_low_rect.right - 2);
  EXPECT_GT(s.samples_view.limit_high, 0.0f);
}

TEST_F(SamplesSeriesState, ReadoutCountsTheValuesBetweenTheLimitsEndsIncluded) {
  // One sample of four values, so each value weighs 25%.
  testing::PlantSeries(s, {{0.0f, 2.5f, 5.0f, 10.0f}});
  s.samples_view.samples_scroll_pos = 1;
  // Sets both limits and turns a missing count into -1, a figure no percentage can take.
  auto percent = [&](float low, float high, int n) {
    s.samples_view.limit_low = low;
    s.samples_view.limit_high = high;
    const std::optional<LimitsCount> c = CountBetweenLimits(s, n);
    return c ? c->Percent() : -1.0;
  };
  EXPECT_EQ(percent(0.0f, 10.0f, 4), 100.0);
  EXPECT_EQ(percent(2.5f, 5.0f, 4), 50.0);  // both values on a limit count
  EXPECT_EQ(percent(2.6f, 4.9f, 4), 0.0);
  EXPECT_EQ(percent(0.0f, 10.0f, 0), -1.0);  // no sample size: no read-out
  s.samples_view.samples_scroll_pos = 2;     // beyond the series
  EXPECT_EQ(percent(0.0f, 10.0f, 4), -1.0);

  EXPECT_EQ(ReadoutFirstLine(40.0), "40% of observed values fall");
  EXPECT_EQ(ReadoutLead(40.0), "40% ");
}

}  // namespace
}  // namespace orvane
