// Selecting a sample by its cell: which sample a cell holds in observed and in t display, where
// the selected sample's cell lies, the cell rectangles, and the Intervals window's row and page.
#include "logic/distribution/selection_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "logic/core/program_state.h"
#include "logic/distribution/histogram_math.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

class DistributionSelection : public ::testing::Test {
 protected:
  // Sorted position p holds record `row` with the given mean and SD.
  void Place(int p, int row, float mean, float sd) {
    state_->series_store.sorted_rows[p] = row;
    state_->series_store.sorted_means[p] = mean;
    state_->series_store.sample_store[row].mean = mean;
    state_->series_store.sample_store[row].sd = sd;
    state_->series_totals.samples_drawn = std::max(state_->series_totals.samples_drawn, p);
  }

  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
};

// Observed means at 51 bins (width 0.2): 5.0, 5.0 and 5.05 share bin 26 in sorted order, 5.2 is in
// bin 27; equal means stand in the order of sorted_means.
TEST_F(DistributionSelection, ObservedBarsStackTheirSamplesInSortedOrder) {
  Place(1, 2, 5.0f, 1.0f);
  Place(2, 1, 5.0f, 1.0f);
  Place(3, 3, 5.05f, 1.0f);
  Place(4, 4, 5.2f, 1.0f);
  Rebin(*state_);
  EXPECT_EQ(RankInBar(*state_, 26, 0), 1);
  EXPECT_EQ(RankInBar(*state_, 26, 2), 3);
  EXPECT_FALSE(RankInBar(*state_, 26, 3));
  EXPECT_EQ(RankInBar(*state_, 27, 0), 4);
  for (int rank = 1; rank <= 4; ++rank) {
    const auto cell = CellOfRank(*state_, rank);
    ASSERT_TRUE(cell);
    EXPECT_EQ(RankInBar(*state_, cell->bin, cell->index), rank);
  }
  EXPECT_FALSE(CellOfRank(*state_, 5));
}

// With T-Values (mean 5, standard error 1, n = 4) the bars count t values, which need not follow
// the means: in bin 27 (5.1 to 5.3) the samples stand at 5.15, 5.18 and 5.24, which are the 2nd,
// 3rd and 1st smallest means. The sample with SD 0 has no t value and no cell.
TEST_F(DistributionSelection, TBarsStackTheirSamplesInOrderOfT) {
  ProgramState& s = *state_;
  s.options.show_t_values = 1;
  s.population_stats.population_mean = 5.0f;
  s.distribution_plot.standard_error = 1.0f;
  s.distribution_plot.dist_sample_size = 4;
  Place(1, 3, 5.12f, 1.0f);  // t = 0.24
  Place(2, 1, 5.15f, 2.0f);  // t = 0.15
  Place(3, 2, 5.36f, 4.0f);  // t = 0.18
  Place(4, 4, 5.4f, 0.0f);
  EXPECT_EQ(RankInBar(s, 27, 0), 2);
  EXPECT_EQ(RankInBar(s, 27, 1), 3);
  EXPECT_EQ(RankInBar(s, 27, 2), 1);
  EXPECT_FALSE(RankInBar(s, 27, 3));
  const auto top = CellOfRank(s, 1);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->bin, 27);
  EXPECT_EQ(top->index, 2);
  EXPECT_FALSE(CellOfRank(s, 4));
}

TEST(DistributionSelectionCells, ClickedAndRelocatedCells) {
  auto state = std::make_unique<ProgramState>();
  InitialiseDistributionGeometry(*state);  // baseline 393 at scale 1
  state->distribution_view.pixels_per_count = 4.0f;
  // A bar of 3 counts: 12 pixels from y = 381; its stored rectangle reaches 394.
  const Rect bar{300, 381, 306, 394};
  EXPECT_EQ(CellAtClick(*state, bar, 3, 392).q, 0);
  EXPECT_EQ(CellAtClick(*state, bar, 3, 392).rect, (Rect{300, 389, 306, 393}));
  EXPECT_EQ(CellAtClick(*state, bar, 3, 382).rect, (Rect{300, 381, 306, 385}));
  EXPECT_EQ(CellAtClick(*state, bar, 3, 300).q, 2) << "above the bar: the top cell";
  EXPECT_EQ(CellOfIndex(*state, bar, 0), (Rect{300, 389, 306, 393}));
  EXPECT_EQ(CellOfIndex(*state, bar, 2), (Rect{300, 381, 306, 385}));
  // Below a pixel per sample a cell is drawn two pixels high so that it shows.
  state->distribution_view.pixels_per_count = 0.5f;
  const Rect tall{300, 343, 306, 394};
  EXPECT_EQ(CellAtClick(*state, tall, 100, 392).rect, (Rect{300, 390, 306, 392}));
  EXPECT_EQ(CellOfIndex(*state, tall, 2).Height(), 2);
}

TEST_F(DistributionSelection, IntervalsRowAndPageFollowTheSelection) {
  ProgramState& s = *state_;
  for (int p = 1; p <= 400; ++p) Place(p, 401 - p, 1.0f + p * 0.01f, 1.0f);
  s.intervals.intervals_first_shown = 1;
  s.distribution_view.selected_rank = 251;  // record 150: on the first page
  EXPECT_FALSE(PointIntervalsAtSelection(s));
  EXPECT_EQ(s.intervals.intervals_selected_row, 150);
  s.distribution_view.selected_rank =
      101;  // record 300: the page moves to start 100 rows before it
  EXPECT_TRUE(PointIntervalsAtSelection(s));
  EXPECT_EQ(s.intervals.intervals_selected_row, 300);
  EXPECT_EQ(s.intervals.intervals_first_shown, 200);
  EXPECT_EQ(s.intervals.intervals_scroll_pos, 201);
  // Sorted by sample averages the Intervals window addresses the rank itself.
  s.intervals.sort_intervals = 1;
  s.distribution_view.selected_rank = 20;
  EXPECT_TRUE(PointIntervalsAtSelection(s));
  EXPECT_EQ(s.intervals.intervals_selected_row, 20);
  EXPECT_EQ(s.intervals.intervals_first_shown, 1);
}

}  // namespace
}  // namespace orvane
