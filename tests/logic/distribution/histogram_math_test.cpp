// The recount of the series into bins, the visible bins and bars of each interval width, and the
// vertical scale of the histogram.
#include "logic/distribution/histogram_math.h"

#include <gtest/gtest.h>

#include <memory>

#include "logic/core/program_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/distribution_state.h"

namespace orvane {
namespace {

class DistributionHistogram : public ::testing::Test {
 protected:
  void AddSample(float mean, float sd) {
    const int r = ++state_->series_totals.samples_drawn;
    state_->series_store.sample_store[r].mean = mean;
    state_->series_store.sample_store[r].sd = sd;
  }
  void SelectWidth(HistogramWidth width) { state_->distribution_view.histogram_width = width; }

  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
};

TEST_F(DistributionHistogram, RebinCountsMeansByTheNearestBinCentre) {
  AddSample(0.1f, 1.0f);  // halfway between 0 and 0.2: the upper bin
  AddSample(0.0f, 1.0f);
  AddSample(10.0f, 1.0f);
  AddSample(10.0f, 1.0f);
  state_->series_store.bin_counts[7] = 99;  // stale counts go
  Rebin(*state_);
  EXPECT_EQ(state_->series_store.bin_counts[1], 1);
  EXPECT_EQ(state_->series_store.bin_counts[2], 1);
  EXPECT_EQ(state_->series_store.bin_counts[51], 2);
  EXPECT_EQ(state_->series_store.bin_counts[7], 0);
}

TEST_F(DistributionHistogram, RebinPutsAProportionOfOneInTheLastBinOfEveryWidth) {
  state_->population.measurement_mode = MeasurementMode::kBinomial;
  state_->options.show_t_values = 1;  // ignored for proportions
  AddSample(1.0f, 0.0f);
  struct Case {
    HistogramWidth width;
    int last_bin;
  };
  for (const Case& c : {Case{HistogramWidth::k21, 21}, Case{HistogramWidth::k51, 51},
                        Case{HistogramWidth::k101, 101}, Case{HistogramWidth::k201, 201}}) {
    SelectWidth(c.width);
    Rebin(*state_);
    EXPECT_EQ(state_->series_store.bin_counts[c.last_bin], 1) << c.last_bin;
  }
}

TEST_F(DistributionHistogram, RebinOfTValuesLeavesOutSamplesWithoutOne) {
  ProgramState& s = *state_;
  s.options.show_t_values = 1;
  s.population_stats.population_mean = 5.0f;
  s.distribution_plot.standard_error = 0.5f;
  s.distribution_plot.dist_sample_size = 4;
  // t = (5.5 - 5) / (2 / √4) = 0.5, drawn at 5 + 0.5 × 0.5 = 5.25: bin 1 + floor(26.25 + 0.5).
  AddSample(5.5f, 2.0f);
  AddSample(5.5f, 0.0f);   // all values equal: no t
  AddSample(5.5f, -1.0f);  // one value: no t
  AddSample(9.9f, 0.01f);  // t = 980, far beyond the last bin
  Rebin(s);
  EXPECT_EQ(s.series_store.bin_counts[27], 1);
  int total = 0;
  for (int b = 0; b <= kMaxBins; ++b) total += s.series_store.bin_counts[b];
  EXPECT_EQ(total, 1);
}

TEST(DistributionAxisView, VisibleBinsOfEachWidth) {
  struct Case {
    HistogramWidth width;
    int scroll;
    int first;
    int last;
    int zoom;
  };
  const Case cases[] = {
      {HistogramWidth::k21, 9, 1, 21, 1},       {HistogramWidth::k51, 9, 1, 51, 1},
      {HistogramWidth::k101, 7, 7, 58, 2},      {HistogramWidth::k101, 0, 1, 52, 2},
      {HistogramWidth::k201, 180, 180, 201, 4},
  };
  for (const Case& c : cases) {
    const AxisView view = AxisViewOf(c.width, c.scroll);
    EXPECT_EQ(view.first_bin, c.first) << c.scroll;
    EXPECT_EQ(view.last_bin, c.last) << c.scroll;
    EXPECT_EQ(view.zoom, c.zoom) << c.scroll;
  }
}

TEST(DistributionAxisView, BarsOf21BinsAlternatePitches18And17) {
  // sx = 1.5: after a pitches of 18 and b of 17 the left edge is 100 + trunc(27a) + trunc(25.5b);
  // the width is 24.
  const int lefts[] = {100, 127, 152, 179, 205};
  for (int j = 0; j < 5; ++j) {
    const BarSpan bar = BarSpanOf(HistogramWidth::k21, j, 100, 1.5f);
    EXPECT_EQ(bar.left, lefts[j]) << j;
    EXPECT_EQ(bar.width, 24);
  }
  const BarSpan narrow = BarSpanOf(HistogramWidth::k101, 3, 100, 1.5f);
  EXPECT_EQ(narrow.left, 131);
  EXPECT_EQ(narrow.width, 9);
}

TEST(DistributionVerticalScale, TickStepsDoubleUntilTenTicksSuffice) {
  struct Case {
    int tallest;
    int plot_height;
    float sy;
    float pixels_per_count;
    int ticks;
    int step;
  };
  const Case cases[] = {
      // 94 × 4 > 373: rescaled, then fitted to 4 ticks of 25 with one count of headroom each.
      {94, 373, 1.0f, 374.0f / 104, 4, 25},
      // 300: 12 ticks of 25 are too many; 7 of 50.
      {300, 373, 1.0f, 374.0f / 357, 7, 50},
      // 1000: 25, 50, 100, then 6 ticks of 200.
      {1000, 373, 1.0f, 374.0f / 1206, 6, 200},
      // A short histogram, and an empty one, keep the first fit: 4 ticks of 25.
      {10, 373, 1.0f, 374.0f / 104, 4, 25},
      {0, 373, 1.0f, 374.0f / 104, 4, 25},
      // At sy = 2 the plot is twice as high and so are the bars: the same ticks as at sy = 1.
      {94, 746, 2.0f, 747.0f / 104, 4, 25},
      {50, 746, 2.0f, 747.0f / 104, 4, 25},
      {300, 746, 2.0f, 747.0f / 357, 7, 50},
      // No plot yet: the start-up scale.
      {50, 0, 1.0f, 4.0f, 3, 25},
  };
  for (const Case& c : cases) {
    const HistogramScale scale = VerticalScale(c.tallest, c.plot_height, c.sy);
    EXPECT_FLOAT_EQ(scale.pixels_per_count, c.pixels_per_count) << c.tallest;
    EXPECT_EQ(scale.y_tick_count, c.ticks) << c.tallest;
    EXPECT_EQ(scale.y_tick_step, c.step) << c.tallest;
  }
}

TEST_F(DistributionHistogram, ScaleFollowsTheTallestBarOfAllBinsOfTheWidth) {
  ProgramState& s = *state_;
  s.distribution_plot.plot_height = 373;
  s.series_store.bin_counts[80] = 300;  // beyond the 51 bins of the 51-bin width
  s.series_store.bin_counts[20] = 94;
  ApplyVerticalScale(s);
  EXPECT_EQ(s.distribution_view.y_tick_step, 25);
  SelectWidth(HistogramWidth::k101);
  ApplyVerticalScale(s);
  EXPECT_EQ(s.distribution_view.y_tick_count, 7);
  EXPECT_EQ(s.distribution_view.y_tick_step, 50);
  EXPECT_FLOAT_EQ(s.distribution_view.pixels_per_count, 374.0f / 357);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST(DistributionGeometry, PlotAndAxisAtScaleOneAndTwo) {
  auto state = StateAtScaleOne();
  EXPECT_EQ(state->distribution_plot.plot_frame, (Rect{200, 2, 618, 425}));
  EXPECT_EQ(state->distribution_plot.axis_left, 251);
  EXPECT_EQ(state->distribution_plot.axis_right, 616);
  EXPECT_EQ(state->distribution_plot.axis_top, 20);
  EXPECT_EQ(state->distribution_plot.axis_baseline, 393);
  EXPECT_EQ(state->distribution_plot.plot_height, 373);
  EXPECT_EQ(state->distribution_plot.tick_spacing_px, 35);
  state->distribution_plot.dist_x_scale = state->distribution_plot.dist_y_scale = 2.0f;
  InitialiseDistributionGeometry(*state);
  EXPECT_EQ(state->distribution_plot.plot_frame, (Rect{400, 4, 1236, 850}));
  EXPECT_EQ(state->distribution_plot.plot_height, 746);
}

TEST(DistributionGeometry, BarsSlabsAndMarkersShareTheirColumns) {
  auto state = StateAtScaleOne();
  state->distribution_view.pixels_per_count = 4.0f;
  const AxisView at51 = AxisViewOf(HistogramWidth::k51, 1);
  // Bin 26 (centre 5.0) is the 26th bar: 252 + 25 × 7; ten counts stand 40 pixels high.
  EXPECT_EQ(BarRect(*state, at51, 26, 10), (Rect{427, 353, 433, 393}));
  EXPECT_EQ(SlabRect(*state, at51, 26, 10), (Rect{427, 353, 433, 357}));
  // The mean 5 stands in the middle of its bar.
  EXPECT_EQ(AxisMarkerX(*state, at51, 5.0f), 429);

  // 101 bins scrolled to position 5: bins 5..56 are shown, bin 3 is not, and the mean's bar (bin
  // 51) is the 47th with the mean's line again inside it.
  const AxisView at101 = AxisViewOf(HistogramWidth::k101, 5);
  EXPECT_FALSE(BarRect(*state, at101, 3, 1));
  EXPECT_FALSE(SlabRect(*state, at101, 57, 1));
  EXPECT_EQ(BarRect(*state, at101, 5, 0), (Rect{252, 393, 258, 393}));
  EXPECT_EQ(BarRect(*state, at101, 51, 1)->left, 574);
  EXPECT_EQ(AxisMarkerX(*state, at101, 5.0f), 576);

  state->population.measurement_mode = MeasurementMode::kBinomial;
  EXPECT_EQ(AxisMarkerX(*state, at51, 0.3f), 359);
}

TEST(DistributionScrollBar, PositionsCarryOverBetweenTheFineWidths) {
  struct Step {
    HistogramWidth width;
    bool shown;
    int range_max;
    int zoom_level;
    int position;
  };
  // From position 20 at 101 bins: 201 bins at 60, back to 101 at 20; the coarse widths hide the
  // bar and keep the position, which 201 bins then converts from the 101-bin width last used.
  const Step steps[] = {
      {HistogramWidth::k101, true, 51, 1, 20},  {HistogramWidth::k201, true, 151, 2, 60},
      {HistogramWidth::k101, true, 51, 1, 20},  {HistogramWidth::k21, false, 51, 1, 20},
      {HistogramWidth::k201, true, 151, 2, 60}, {HistogramWidth::k51, false, 151, 2, 60},
      {HistogramWidth::k201, true, 151, 2, 60},
  };
  int zoom_level = 0;
  int range_max = 151;
  int position = 20;
  for (const Step& step : steps) {
    const WidthScroll scroll = ScrollForWidth(step.width, zoom_level, range_max, position);
    EXPECT_EQ(scroll.shown, step.shown);
    EXPECT_EQ(scroll.range_max, step.range_max);
    EXPECT_EQ(scroll.zoom_level, step.zoom_level);
    EXPECT_EQ(scroll.position, step.position);
    zoom_level = scroll.zoom_level;
    range_max = scroll.range_max;
    position = scroll.position;
  }
  // The 201-bin position far right converts from itself, not from the 51 the 101-bin bar holds.
  EXPECT_EQ(ScrollForWidth(HistogramWidth::k101, 2, 151, 140).position, 46);
  EXPECT_EQ(ScrollForWidth(HistogramWidth::k201, 1, 51, 51).position, 151);
}

TEST(DistributionScrollBar, RequestsStayInTheRange) {
  struct Case {
    HistogramWidth width;
    ScrollRequest request;
    int p;
    int tracked;
    int max;
    int want;
  };
  const Case cases[] = {
      {HistogramWidth::k201, ScrollRequest::kPageRight, 140, 0, 151, 151},
      {HistogramWidth::k201, ScrollRequest::kPageLeft, 10, 0, 151, 1},
      {HistogramWidth::k201, ScrollRequest::kLineLeft, 1, 0, 151, 1},
      {HistogramWidth::k101, ScrollRequest::kLineRight, 51, 0, 51, 51},
      {HistogramWidth::k101, ScrollRequest::kLineRight, 7, 0, 51, 8},
      {HistogramWidth::k101, ScrollRequest::kTrack, 5, 33, 51, 33},
      {HistogramWidth::k101, ScrollRequest::kTrack, 5, 99, 51, 51},
      {HistogramWidth::k101, ScrollRequest::kStay, 9, 33, 51, 9},
      {HistogramWidth::k51, ScrollRequest::kPageRight, 30, 0, 151, 1},
      {HistogramWidth::k21, ScrollRequest::kTrack, 30, 40, 151, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrolledPosition(c.width, c.request, c.p, c.tracked, c.max), c.want) << c.p;
  }
}

}  // namespace
}  // namespace orvane
