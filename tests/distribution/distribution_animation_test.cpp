// The Distribution window during an animated draw: the black slab of the newest sample over the
// green of the older ones, the replot when a bar outgrows the plot, a bin scrolled out of view,
// and the population mean's line through the slab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "distribution_session.h"
#include "logic/core/bin_rule.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane::testing {
namespace {

class DistributionAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    s_.ChooseShape(res::kCmdShapeNormal);
    s_.Draw("25", "100");
  }
  // What the engine does for one more sample in `bin`, as far as this window sees it.
  void AddToBin(int bin) {
    ++s_.State().series_store.bin_counts[bin];
    s_.State().series_store.last_bin = bin;
    s_.Dist().UpdateLatestBar();
  }
  fw::Color At(const Rect& r) { return s_.Picture().PixelAt(r.left, r.top); }

  DistributionSession s_;
};

TEST_F(DistributionAnimation, NewestSlabBlackOlderOnesGreen) {
  ProgramState& state = s_.State();
  const int bin = 20;
  AddToBin(bin);
  const Rect first = state.series_mode.bar_increment_rect;
  EXPECT_EQ(first, *SlabRect(state, s_.View(), bin, state.series_store.bin_counts[bin]));
  EXPECT_EQ(At(first), kSlabBlack);
  AddToBin(bin);
  EXPECT_EQ(At(first), kBarGreen);
  EXPECT_EQ(At(state.series_mode.bar_increment_rect), kSlabBlack);
  EXPECT_EQ(state.series_mode.bar_increment_rect.bottom, first.top);
  // On screen too, at once.
  const fw::Image shown = fwt::GrabWindow(s_.Dist());
  EXPECT_EQ(shown.PixelAt(state.series_mode.bar_increment_rect.left,
                          state.series_mode.bar_increment_rect.top),
            kSlabBlack);
}

TEST_F(DistributionAnimation, TheMeansLineRunsThroughItsSlab) {
  ProgramState& state = s_.State();
  const int bin = BinOf(state.population_stats.population_mean, SelectedBinWidth(state));
  AddToBin(bin);
  const Rect slab = state.series_mode.bar_increment_rect;
  const int x = AxisMarkerX(state, s_.View(), state.population_stats.population_mean);
  ASSERT_GE(x, slab.left);
  ASSERT_LT(x, slab.right);
  for (int y = slab.top; y < slab.bottom; ++y) {
    EXPECT_EQ(s_.Picture().PixelAt(x, y), kMeanLineBlue) << y;
  }
  EXPECT_EQ(s_.Picture().PixelAt(x - 1, slab.top), kSlabBlack);
}

// A bar that no longer fits replots the histogram at a smaller scale; the slab drawn before the
// replot is not painted green afterwards, where the picture now shows empty plot.
TEST_F(DistributionAnimation, AReplotDuringADrawMakesTheNextSlabErase) {
  ProgramState& state = s_.State();
  AddToBin(20);
  const Rect old_slab = state.series_mode.bar_increment_rect;
  const float scale_before = state.distribution_view.pixels_per_count;
  state.series_store.bin_counts[30] = static_cast<int>(state.distribution_plot.plot_height /
                                                       state.distribution_view.pixels_per_count);
  AddToBin(30);
  EXPECT_LT(state.distribution_view.pixels_per_count, scale_before);
  EXPECT_EQ(state.series_mode.bar_erase_pending, 1);
  EXPECT_EQ(At(old_slab), kPlotWhite);
  AddToBin(30);
  EXPECT_EQ(state.series_mode.bar_erase_pending, 0);
  EXPECT_EQ(At(old_slab), kPlotWhite);
  EXPECT_EQ(At(state.series_mode.bar_increment_rect), kSlabBlack);
}

// 101 bins at scroll position 5: a sample in bin 3 lies left of the bars shown; nothing is drawn
// and the previous slab keeps its colour.
TEST_F(DistributionAnimation, ABinScrolledOutOfViewDrawsNothing) {
  ProgramState& state = s_.State();
  s_.Click(dist_id::kWidth101);
  fwt::Scroll(s_.Dist(), dist_id::kScrollBar, fw::ScrollCode::kThumbTrack, 5);
  AddToBin(40);
  const Rect previous = state.series_mode.bar_increment_rect;
  ASSERT_EQ(At(previous), kSlabBlack);
  AddToBin(3);
  EXPECT_EQ(state.series_mode.bar_increment_rect, previous);
  EXPECT_EQ(At(previous), kSlabBlack);
}

// At speed "4" every sample gets its slab as it arrives: seen in the middle of a long draw.
TEST_F(DistributionAnimation, AtSpeed4TheNewestSlabIsBlackMidDraw) {
  ProgramState& state = s_.State();
  s_.Type(dist_id::kNumberOfSamples, "5000");
  s_.Click(dist_id::kSpeed4);
  bool seen = false;
  // While the samples arrive: looked at once the first has been shown (on a loaded machine the
  // button's own pause may outlast the first look), and not right after a sample whose bar outgrew
  // the plot, which replots instead of drawing a slab.
  std::function<void()> look = [&] {
    const std::string drawn = s_.Dist().GetControlText(dist_id::kTotalDrawn);
    const bool first_shown = state.series_totals.samples_drawn > 0 || std::atoi(drawn.c_str()) > 0;
    if (!first_shown || state.series_mode.bar_erase_pending == 1) return fwt::RunLater(10, look);
    seen = true;
    EXPECT_EQ(state.series_mode.shading_enabled, 0);
    EXPECT_FALSE(state.series_mode.bar_increment_rect.IsEmpty());
    EXPECT_EQ(At(state.series_mode.bar_increment_rect), kSlabBlack);
    EXPECT_GT(std::atoi(drawn.c_str()), 0);
    EXPECT_LT(std::atoi(drawn.c_str()), 5000);
  };
  fwt::RunLater(80, look);
  s_.Click(dist_id::kDrawSamples);
  EXPECT_TRUE(seen);
  EXPECT_EQ(state.series_totals.samples_drawn, 5000);
  // The end of the draw paints every bar green again: no black slab is left.
  EXPECT_NE(At(state.series_mode.bar_increment_rect), kSlabBlack);
}

// At "F" nothing is drawn per sample: no slab appears.
TEST_F(DistributionAnimation, AtSpeedFNoSlabIsDrawn) {
  ProgramState& state = s_.State();
  state.series_mode.bar_increment_rect = Rect{};
  s_.Draw("25", "500", dist_id::kSpeedF);
  EXPECT_TRUE(state.series_mode.bar_increment_rect.IsEmpty());
}

}  // namespace
}  // namespace orvane::testing
