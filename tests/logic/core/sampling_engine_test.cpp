// The sampling engine: what it asks of the windows and in which order, the series it builds
// (modes, limits, sorted means, bins, cells, read-outs), the draws of each measurement mode and
// the cases that draw nothing.
#include "logic/core/sampling_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "logic/base/format.h"
#include "logic/base/random15.h"
#include "logic/core/bin_rule.h"
#include "logic/core/field_text.h"
#include "logic/core/series_limits.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/recording_windows.h"

namespace orvane {
namespace {

using Calls = std::vector<std::string>;

struct Engine {
  explicit Engine(MeasurementMode mode = MeasurementMode::kContinuous)
      : state(MakePopulationState(mode)), windows(*state) {}

  void SetHeights(const std::vector<int>& heights) {
    for (std::size_t i = 0; i < heights.size(); ++i) {
      state->population.population_height[i + 1] = heights[i];
    }
    ComputePopulationStatistics(*state);
  }
  void Normal() {
    ApplyPresetShape(*state, PresetShape::kNormal);
    ComputePopulationStatistics(*state);
  }
  void OpenWindows(int distribution, int samples, int intervals) {
    state->options.distribution_window_open = distribution;
    state->options.samples_window_open = samples;
    state->options.intervals_window_open = intervals;
  }
  void Draw(int n, int k) { Draw(std::to_string(n), std::to_string(k)); }
  void Draw(const std::string& n, const std::string& k) {
    windows.fields[EngineField::kDistSampleSize] = n;
    windows.fields[EngineField::kDistSampleCount] = k;
    windows.calls.clear();
    DrawSamples(*state, windows);
  }
  std::string Field(EngineField field) { return windows.fields[field]; }

  std::unique_ptr<ProgramState> state;
  RecordingWindows windows;
};

std::vector<int> Heights(int points, int at, int height) {
  std::vector<int> heights(points, 0);
  heights[at - 1] = height;
  return heights;
}

// The whole conversation of a two-sample draw at the slowest speed with every window open.
TEST(CoreEngineOrder, SlowestSpeedAllWindowsOpen) {
  Engine e;
  e.Normal();
  e.OpenWindows(1, 1, 1);
  e.state->series_mode.draw_speed = DrawSpeed::kS;
  e.Draw(3, 2);
  Calls expected = {"Set 1104=",
                    "Set 1106=",
                    "Set 1105=",
                    "Set 1107=",
                    "ToControls Intervals",
                    "Clock",
                    "Set 1022=",
                    "Set 1023=",
                    "Set 1024=",
                    "Set 1025=",
                    "ToControls Distribution",
                    "FromControls Distribution",
                    "PlotHistogram",
                    "UpdatePlotFrame",
                    "ComputeCriticalValue",
                    "RedrawIntervals"};
  for (int r : {1, 2}) {
    const std::string s = std::to_string(r);
    const Calls sample = {"UpdateLatestBar",       "Pause 8",
                          "Set 1021=" + s,         "ToControls Distribution",
                          "Set 1103=" + s,         "ToControls Intervals",
                          "Range Samples 1.." + s, "Pos Samples " + s,
                          "DrawSampleLarge " + s,  "Range Intervals 1.." + s,
                          "Pos Intervals " + s,    "DrawIntervalRow 3 " + s,
                          "UpdateIntervalPlot"};
    expected.insert(expected.end(), sample.begin(), sample.end());
  }
  const Calls end = {"Range Samples 1..2", "Pos Samples 2", "DrawSampleLarge 2", "Set 1021=2",
                     "ToControls Distribution", "Set 1022=x.x", "Set 1023=x.x", "Set 1024=x.x",
                     "Set 1025=x.x", "Set 1013=2", "ToControls Distribution", "PlaceSlider 1",
                     "Refresh", "RedrawSamples", "Redraw", "RedrawSamples", "CountCoverage",
                     "RedrawIntervals",
                     // The recorder's clock plus its seed offset.
                     "Status Series seed 1012345"};
  expected.insert(expected.end(), end.begin(), end.end());
  EXPECT_EQ(e.windows.calls, expected);
}

TEST(CoreEngineOrder, FastestSpeedOnlySetsScrollBarsPerSample) {
  Engine e;
  e.Normal();
  e.OpenWindows(1, 1, 1);
  e.state->options.one_slider = 0;
  e.Draw(3, 2);
  const Calls& calls = e.windows.calls;
  const auto first = std::find(calls.begin(), calls.end(), "RedrawIntervals");
  const auto last = std::find(calls.begin(), calls.end(), "DrawSampleLarge 2");
  ASSERT_NE(last, calls.end());
  const Calls per_sample(first + 1, last - 2);
  EXPECT_EQ(per_sample, (Calls{"Range Samples 1..1", "Pos Samples 1", "Range Intervals 1..1",
                               "Pos Intervals 1", "Range Samples 1..2", "Pos Samples 2",
                               "Range Intervals 1..2", "Pos Intervals 2"}));
  EXPECT_EQ(
      e.windows.WindowCalls(),
      (Calls{"PlotHistogram", "UpdatePlotFrame", "ComputeCriticalValue", "RedrawIntervals",
             "DrawSampleLarge 2", "PlaceSlider 1", "PlaceSlider 2", "Refresh", "RedrawSamples",
             "Redraw", "RedrawSamples", "CountCoverage", "RedrawIntervals"}));
}

// One-sample draws (n = 4) at each speed with windows open or closed: what is drawn per sample,
// and that the pause belongs to the Distribution window's step.
TEST(CoreEngineOrder, SpeedsAndOpenWindows) {
  struct Case {
    DrawSpeed speed;
    int distribution, samples, intervals;
    int add_more;
    Calls expected;
  };
  const Calls kStart = {"PlotHistogram", "UpdatePlotFrame", "ComputeCriticalValue"};
  const Case cases[] = {
      {DrawSpeed::k4,
       1,
       1,
       1,
       0,
       {"RedrawIntervals", "UpdateLatestBar", "DrawSampleLarge 1", "DrawIntervalRow 4 1",
        "UpdateIntervalPlot", "DrawSampleLarge 1", "PlaceSlider 1", "Refresh", "RedrawSamples",
        "Redraw", "RedrawSamples", "CountCoverage", "RedrawIntervals"}},
      {DrawSpeed::k3,
       1,
       0,
       0,
       0,
       {"UpdateLatestBar", "Pause 1", "DrawSampleLarge 1", "PlaceSlider 1", "Refresh", "Redraw",
        "CountCoverage"}},
      {DrawSpeed::k2,
       1,
       0,
       1,
       0,
       {"RedrawIntervals", "UpdateLatestBar", "Pause 4", "DrawIntervalRow 4 1",
        "UpdateIntervalPlot", "DrawSampleLarge 1", "PlaceSlider 1", "Refresh", "Redraw",
        "CountCoverage", "RedrawIntervals"}},
      // Distribution closed: the other two draw each sample, without pause.
      {DrawSpeed::kS,
       0,
       1,
       1,
       0,
       {"RedrawIntervals", "DrawSampleLarge 1", "DrawIntervalRow 4 1", "UpdateIntervalPlot",
        "DrawSampleLarge 1", "RedrawSamples", "RedrawSamples", "CountCoverage", "RedrawIntervals"}},
      {DrawSpeed::kS, 0, 0, 0, 0, {"DrawSampleLarge 1", "CountCoverage"}},
      // ADD MORE redraws the current intervals page before the first new sample.
      {DrawSpeed::k4,
       0,
       0,
       1,
       1,
       {"DrawIntervalPage", "RedrawIntervals", "DrawIntervalRow 4 1", "UpdateIntervalPlot",
        "DrawSampleLarge 1", "CountCoverage", "RedrawIntervals"}},
      {DrawSpeed::kF,
       0,
       0,
       1,
       1,
       {"RedrawIntervals", "DrawSampleLarge 1", "CountCoverage", "RedrawIntervals"}},
  };
  for (const Case& c : cases) {
    Engine e;
    e.Normal();
    e.OpenWindows(c.distribution, c.samples, c.intervals);
    e.state->series_mode.draw_speed = c.speed;
    e.state->series_mode.add_more_mode = c.add_more;
    e.Draw(4, 1);
    Calls expected = kStart;
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(e.windows.WindowCalls(), expected)
        << "speed " << static_cast<int>(c.speed) << " open " << c.distribution << c.samples
        << c.intervals << " add more " << c.add_more;
  }
}

// The slider region is not shaded while samples arrive; shading returns before the final refresh,
// and also when the Distribution window is closed, so that it is there once the window is shown.
TEST(CoreEngineOrder, ShadingIsOffWhileTheDrawRuns) {
  for (int open : {1, 0}) {
    Engine e;
    e.Normal();
    e.OpenWindows(open, 0, 0);
    e.state->series_mode.draw_speed = DrawSpeed::k4;
    e.Draw(4, 3);
    const std::map<std::string, int> expected =
        open ? std::map<std::string, int>{{"PlotHistogram", 0},
                                          {"UpdateLatestBar", 0},
                                          {"PlaceSlider 1", 0},
                                          {"Refresh", 1}}
             : std::map<std::string, int>{{"PlotHistogram", 0}};
    EXPECT_EQ(e.windows.shading_seen, expected) << open;
    EXPECT_EQ(e.state->series_mode.shading_enabled, 1) << open;
  }
}

TEST(CoreEngineOrder, ResetSamplesRedrawsOpenWindowsOnly) {
  for (int open : {0, 1}) {
    Engine e;
    e.Normal();
    e.state->series_mode.add_more_mode = 1;
    e.Draw(5, 4);
    e.OpenWindows(open, open, open);
    e.state->distribution_view.sample_selected = 1;
    e.state->distribution_view.selected_rank = 2;
    e.windows.calls.clear();
    ResetSamples(*e.state, e.windows);
    const Calls redraws = {"Refresh", "RedrawIntervals", "RedrawSamples"};
    EXPECT_EQ(e.windows.WindowCalls(), open ? redraws : Calls{});
    const ProgramState& s = *e.state;
    EXPECT_EQ(s.series_totals.samples_drawn, 0);
    EXPECT_EQ(s.series_totals.series_sample_size, 0);
    EXPECT_EQ(s.series_totals.samples_exist, 0);
    EXPECT_EQ(s.series_mode.add_more_mode, 0);
    EXPECT_EQ(s.series_mode.bar_erase_pending, 1);
    EXPECT_EQ(s.distribution_view.pixels_per_count, 4.0f);
    EXPECT_EQ(s.distribution_view.y_tick_count, 3);
    EXPECT_EQ(s.series_totals.sum_of_means, 0);
    EXPECT_EQ(s.distribution_view.selected_rank, 0);
    EXPECT_EQ(s.distribution_view.sample_selected, 0);
    EXPECT_EQ(
        std::accumulate(s.series_store.bin_counts, s.series_store.bin_counts + kMaxBins + 1, 0), 0);
  }
}

void ExpectSortedSeries(const ProgramState& s) {
  std::vector<int> rows(s.series_store.sorted_rows + 1,
                        s.series_store.sorted_rows + s.series_totals.samples_drawn + 1);
  for (int p = 1; p <= s.series_totals.samples_drawn; ++p) {
    ASSERT_EQ(s.series_store.sorted_means[p],
              s.series_store.sample_store[s.series_store.sorted_rows[p]].mean)
        << p;
    if (p > 1) {
      ASSERT_LE(s.series_store.sorted_means[p - 1], s.series_store.sorted_means[p]) << p;
    }
  }
  std::sort(rows.begin(), rows.end());
  std::vector<int> all(s.series_totals.samples_drawn);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(rows, all);
  double sum = 0;
  for (int r = 1; r <= s.series_totals.samples_drawn; ++r)
    sum += s.series_store.sample_store[r].mean;
  // sum_of_means is a running single-precision sum: a few units in its 7th digit.
  EXPECT_NEAR(s.series_totals.sum_of_means, sum, 1e-3 + 1e-5 * sum);
  EXPECT_EQ(std::accumulate(s.series_store.bin_counts, s.series_store.bin_counts + kMaxBins + 1, 0),
            s.series_totals.samples_drawn);
}

TEST(CoreEngineSeries, NewSeriesReplacesAndAddMoreContinues) {
  for (int add_more : {0, 1}) {
    Engine e;
    e.Normal();
    e.state->series_mode.add_more_mode = add_more;
    e.Draw(10, 5);
    e.Draw(10, 7);
    EXPECT_EQ(e.state->series_totals.samples_drawn, add_more ? 12 : 7);
    EXPECT_EQ(e.state->series_totals.samples_target, add_more ? 12 : 7);
    EXPECT_EQ(e.Field(EngineField::kDistTotalDrawn), add_more ? "12" : "7");
    ExpectSortedSeries(*e.state);
  }
  // ADD MORE with another sample size starts a new series.
  Engine e;
  e.Normal();
  e.state->series_mode.add_more_mode = 1;
  e.Draw(10, 5);
  e.Draw(11, 7);
  EXPECT_EQ(e.state->series_totals.samples_drawn, 7);
  EXPECT_EQ(e.state->series_totals.series_sample_size, 11);
}

// A draw refused for its sample size (below 1, or past 1000 where a field did not correct it)
// starts no series of that size: the series' size reads "none", and ADD MORE then continues
// nothing.
TEST(CoreEngineSeries, AnImpossibleSampleSizeLeavesNoSeriesSize) {
  for (const char* n : {"-4", "0", "", "1001"}) {
    Engine e;
    e.Normal();
    e.Draw(10, 5);
    e.Draw(n, "5");
    EXPECT_EQ(e.state->series_totals.series_sample_size, 0) << n;
    EXPECT_EQ(e.state->series_totals.samples_drawn, 0) << n;
    e.state->series_mode.add_more_mode = 1;
    e.Draw(n, "5");
    EXPECT_EQ(e.state->series_totals.series_sample_size, 0) << n;
  }
}

// The series' fullest cell is kept as samples arrive: the largest over the stored records, from
// the first sample of each new series on, and none after a reset.
TEST(CoreEngineSeries, FullestCellOfTheSeriesFollowsItsSamples) {
  Engine e;
  e.Normal();
  auto scanned = [&] {
    int fullest = 0;
    for (int r = 1; r <= e.state->series_totals.samples_drawn; ++r) {
      const int* cells = e.state->series_store.sample_store[r].cell_counts;
      fullest = std::max(fullest, *std::max_element(cells + 1, cells + kSampleCells + 1));
    }
    return fullest;
  };
  e.Draw(400, 6);
  EXPECT_EQ(e.state->series_store.series_fullest_cell, scanned());
  e.Draw(3, 6);  // a new series of small samples: at most 3 in a cell
  EXPECT_EQ(e.state->series_store.series_fullest_cell, scanned());
  EXPECT_LE(e.state->series_store.series_fullest_cell, 3);
  ResetSamples(*e.state, e.windows);
  EXPECT_EQ(e.state->series_store.series_fullest_cell, 0);
}

TEST(CoreEngineSeries, EqualMeansGoBeforeStoredOnes) {
  // Every value is 3, so every mean is 3: each new sample goes first.
  Engine e(MeasurementMode::kDiscrete);
  e.SetHeights(Heights(11, 4, 100));
  e.state->series_mode.add_more_mode = 1;
  e.Draw(5, 3);
  e.Draw(5, 2);
  ASSERT_EQ(e.state->series_totals.samples_drawn, 5);
  EXPECT_EQ(std::vector<int>(e.state->series_store.sorted_rows + 1,
                             e.state->series_store.sorted_rows + 6),
            (std::vector<int>{5, 4, 3, 2, 1}));

  // Values 0 and 1 with n = 2: only three means, so ties everywhere. Inserting each new mean before
  // the equal ones leaves the means ascending and, among equals, the later sample first.
  Engine ties(MeasurementMode::kDiscrete);
  ties.SetHeights({100, 100});
  ties.state->series_mode.add_more_mode = 1;
  ties.Draw(2, 40);
  ties.Draw(2, 60);
  const ProgramState& s = *ties.state;
  ASSERT_EQ(s.series_totals.samples_drawn, 100);
  std::vector<int> expected(100);
  std::iota(expected.begin(), expected.end(), 1);
  std::sort(expected.begin(), expected.end(), [&](int a, int b) {
    const float ma = s.series_store.sample_store[a].mean;
    const float mb = s.series_store.sample_store[b].mean;
    return ma < mb || (ma == mb && a > b);
  });
  EXPECT_EQ(std::vector<int>(s.series_store.sorted_rows + 1, s.series_store.sorted_rows + 101),
            expected);
}

TEST(CoreEngineSeries, LimitOfTenThousandSamplesInAddMoreMode) {
  Engine e;
  e.Normal();
  e.Draw(1, 9990);
  ASSERT_EQ(e.state->series_totals.samples_drawn, 9990);
  e.state->series_mode.add_more_mode = 1;
  for (EngineField f : {EngineField::kDistSampleCount, EngineField::kSamplesSampleCount,
                        EngineField::kIntervalsSampleCount}) {
    e.windows.fields[f] = "50";
  }
  e.windows.calls.clear();
  DrawSamplesClicked(*e.state, e.windows, SamplingWindow::kSamples);
  EXPECT_EQ(e.windows.messages, std::vector<std::string>{std::string(kSampleCountLimitMessage)});
  EXPECT_EQ(Calls(e.windows.calls.begin(), e.windows.calls.begin() + 10),
            (Calls{"Message", "Set 1046=10", "ToControls Samples", "Set 1013=10",
                   "ToControls Distribution", "Set 1088=10", "ToControls Intervals", "BeginDraw",
                   "Pause 5", "Clock"}));
  EXPECT_EQ(e.windows.calls.back(), "EndDraw");
  EXPECT_EQ(e.state->series_totals.samples_drawn, 10000);
  ExpectSortedSeries(*e.state);

  // A full series: the click leaves 0 samples to draw, and the draw runs with it.
  e.windows.messages.clear();
  DrawSamplesClicked(*e.state, e.windows, SamplingWindow::kDistribution);
  EXPECT_EQ(e.windows.messages.size(), 1u);
  EXPECT_EQ(e.Field(EngineField::kDistSampleCount), "0");
  EXPECT_EQ(e.state->series_totals.samples_drawn, 10000);

  // Called without the front end's check, the draw still stops at the store's last record.
  e.Draw(1, 50);
  EXPECT_EQ(e.state->series_totals.samples_drawn, 10000);
  EXPECT_EQ(e.state->series_totals.samples_target, 10000);
  ExpectSortedSeries(*e.state);
}

// Asked to stop after the 5th of 50 animated samples in ADD MORE mode on a series of 10: the
// series holds 15 samples with every invariant of a finished one, the end of the draw runs on
// them, and the status bar says how many this draw added.
TEST(CoreEngineSeries, StopRequestedEndsTheDrawAfterTheCurrentSample) {
  Engine e;
  e.Normal();
  e.OpenWindows(1, 1, 1);
  e.Draw(4, 10);
  e.state->series_mode.add_more_mode = 1;
  e.state->series_mode.draw_speed = DrawSpeed::k3;
  e.windows.stop_after = 4;
  e.Draw(4, 50);
  const ProgramState& s = *e.state;
  EXPECT_EQ(s.series_totals.samples_drawn, 15);
  EXPECT_EQ(s.series_totals.samples_target, 15);
  ExpectSortedSeries(s);
  EXPECT_EQ(std::accumulate(s.series_store.bin_counts, s.series_store.bin_counts + kMaxBins + 1, 0),
            15);
  EXPECT_EQ(e.Field(EngineField::kDistTotalDrawn), "15");
  EXPECT_EQ(e.windows.status_text, "Draw stopped after 5 samples");
  const Calls calls = e.windows.WindowCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateLatestBar"), 5);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Refresh"), 1);
  EXPECT_EQ(e.windows.calls.back(), "Status Draw stopped after 5 samples");

  // At "F" nothing is drawn per sample and nothing asks to stop.
  e.state->series_mode.draw_speed = DrawSpeed::kF;
  e.windows.stop_after = 0;
  e.Draw(4, 50);
  EXPECT_EQ(e.state->series_totals.samples_drawn, 65);
}

// A selection made before an ADD MORE draw still names the same sample afterwards, however many
// new means landed below it, and its cell is found again at the next plot.
TEST(CoreEngineSeries, AddMoreKeepsTheSelectedSample) {
  Engine e;
  e.Normal();
  e.Draw(4, 30);
  ProgramState& s = *e.state;
  s.distribution_view.sample_selected = 1;
  s.distribution_view.selected_rank = 15;
  const int record = s.series_store.sorted_rows[15];
  s.series_mode.add_more_mode = 1;
  e.Draw(4, 200);
  ASSERT_EQ(s.series_totals.samples_drawn, 230);
  EXPECT_EQ(s.series_store.sorted_rows[s.distribution_view.selected_rank], record);
  EXPECT_GT(s.distribution_view.selected_rank, 15);
  EXPECT_EQ(s.distribution_view.highlight_pending, 1);
}

TEST(CoreEngineSeries, LimitChecksAndModeToggle) {
  ProgramState state;
  EXPECT_EQ(CheckSampleSize(1500), 1000);
  EXPECT_EQ(CheckSampleSize(1000), std::nullopt);
  state.series_totals.samples_drawn = 9990;
  state.series_mode.add_more_mode = 0;
  EXPECT_EQ(CheckSampleCount(state, 50), std::nullopt);
  EXPECT_EQ(CheckSampleCount(state, 10001), 10000);
  state.series_mode.add_more_mode = 1;
  EXPECT_EQ(CheckSampleCount(state, 50), 10);
  EXPECT_EQ(CheckSampleCount(state, 10), std::nullopt);
  EXPECT_EQ(CheckSampleCount(state, 2147483647), 10);

  // ADD MORE -> NEW SERIES checks against 10,000; NEW SERIES -> ADD MORE against what is left.
  EXPECT_EQ(ToggleSeriesMode(state, 50), std::nullopt);
  EXPECT_EQ(state.series_mode.add_more_mode, 0);
  EXPECT_EQ(state.series_mode.bar_erase_pending, 1);
  EXPECT_EQ(ToggleSeriesMode(state, 50), 10);
  EXPECT_EQ(state.series_mode.add_more_mode, 1);
  EXPECT_EQ(state.series_mode.bar_erase_pending, 0);
  EXPECT_EQ(ToggleSeriesMode(state, 20000), 10000);
}

TEST(CoreEngineReadouts, SampleSizeOneAndSingleSampleSeries) {
  Engine e;
  e.Normal();
  e.Draw(1, 20);
  for (int r = 1; r <= 20; ++r) EXPECT_EQ(e.state->series_store.sample_store[r].sd, -1) << r;
  EXPECT_NE(e.Field(EngineField::kDistMeanOfMeans), "");
  EXPECT_NE(e.Field(EngineField::kDistSdOfMeans), "");
  EXPECT_EQ(e.Field(EngineField::kDistMeanOfSds), "");
  EXPECT_EQ(e.Field(EngineField::kDistSdOfSds), "");

  e.Draw(10, 1);
  EXPECT_NE(e.Field(EngineField::kDistMeanOfMeans), "");
  EXPECT_NE(e.Field(EngineField::kDistMeanOfSds), "");
  EXPECT_EQ(e.Field(EngineField::kDistSdOfMeans), "");
  EXPECT_EQ(e.Field(EngineField::kDistSdOfSds), "");
}

TEST(CoreEngineReadouts, SummaryOfAKnownSeries) {
  // Every value is 10: means 10, SDs 0. Shown through a display scale of 2 around 5 -> 50.
  Engine e(MeasurementMode::kDiscrete);
  e.SetHeights(Heights(11, 11, 80));
  e.state->display_transform.display_center = 5;
  e.state->display_transform.display_mean = 50;
  e.state->display_transform.display_scale = 2;
  e.Draw(6, 3);
  EXPECT_EQ(e.Field(EngineField::kDistMeanOfMeans), "60.00");
  EXPECT_EQ(e.Field(EngineField::kDistSdOfMeans), "0.000");
  EXPECT_EQ(e.Field(EngineField::kDistMeanOfSds), "0.000");
  EXPECT_EQ(e.Field(EngineField::kDistSdOfSds), "0.000");
  EXPECT_EQ(e.state->series_store.sample_store[2].cell_counts[21], 6);
  float values[kMaxSampleSize + 1];
  DrawRecordValues(*e.state, 2, values);
  EXPECT_EQ(values[6], 10.0f);
}

// Values 9 and 10, half each, n = 100: means near 9.5 with an SD of 0.05, so the SD of the means is
// a small difference of two sums near N x 90, and a hundred ADD MORE draws make the running sums
// long. The summary must still be that of the stored records, worked out here in two passes.
TEST(CoreEngineReadouts, SummaryMatchesTheStoredRecords) {
  Engine e(MeasurementMode::kDiscrete);
  std::vector<int> heights(11, 0);
  heights[9] = heights[10] = 100;
  e.SetHeights(heights);
  e.state->series_mode.add_more_mode = 1;
  for (int draw = 0; draw < 100; ++draw) e.Draw(100, 20);
  const ProgramState& s = *e.state;
  ASSERT_EQ(s.series_totals.samples_drawn, 2000);

  auto mean_and_sd = [&](float SampleRecord::*field) {
    double sum = 0;
    for (int r = 1; r <= s.series_totals.samples_drawn; ++r)
      sum += s.series_store.sample_store[r].*field;
    const double mean = sum / s.series_totals.samples_drawn;
    double squares = 0;
    for (int r = 1; r <= s.series_totals.samples_drawn; ++r) {
      const double d = s.series_store.sample_store[r].*field - mean;
      squares += d * d;
    }
    return std::pair<double, double>{mean,
                                     std::sqrt(squares / (s.series_totals.samples_drawn - 1))};
  };
  const auto [mean_of_means, sd_of_means] = mean_and_sd(&SampleRecord::mean);
  const auto [mean_of_sds, sd_of_sds] = mean_and_sd(&SampleRecord::sd);
  ASSERT_NEAR(sd_of_means, 0.05, 0.005);
  // Single-precision results: a few parts in 10^7.
  EXPECT_NEAR(s.series_totals.mean_of_means, mean_of_means, 1e-6 * mean_of_means);
  EXPECT_NEAR(s.series_totals.sd_of_means, sd_of_means, 1e-6 * sd_of_means);
  EXPECT_NEAR(s.series_totals.mean_of_sds, mean_of_sds, 1e-6 * mean_of_sds);
  EXPECT_NEAR(s.series_totals.sd_of_sds, sd_of_sds, 1e-6 * sd_of_sds);
  EXPECT_EQ(e.Field(EngineField::kDistSdOfMeans), Format("%.3f", s.series_totals.sd_of_means));
}

TEST(CoreEngineReadouts, NothingToDrawLeavesReadoutsEmpty) {
  struct Case {
    const char* name;
    bool empty_population;
    std::string n, k;
  };
  const Case cases[] = {
      {"n = 0", false, "0", "10"},          {"n empty", false, "", "10"},
      {"n letters", false, "abc", "10"},    {"n negative", false, "-4", "10"},
      {"n too large", false, "1001", "10"}, {"k = 0", false, "5", "0"},
      {"k negative", false, "5", "-3"},     {"empty population", true, "5", "10"},
  };
  for (const Case& c : cases) {
    Engine e;
    if (!c.empty_population) e.Normal();
    e.Draw(c.n, c.k);
    const ProgramState& s = *e.state;
    EXPECT_EQ(s.series_totals.samples_drawn, 0) << c.name;
    EXPECT_EQ(s.series_totals.samples_exist, 0) << c.name;
    EXPECT_EQ(e.Field(EngineField::kDistTotalDrawn), "0") << c.name;
    for (EngineField f : {EngineField::kDistMeanOfMeans, EngineField::kDistMeanOfSds,
                          EngineField::kDistSdOfMeans, EngineField::kDistSdOfSds}) {
      EXPECT_EQ(e.Field(f), "") << c.name << " field " << ControlId(f);
    }
    EXPECT_TRUE(std::isfinite(s.series_totals.mean_of_means) &&
                std::isfinite(s.series_totals.sd_of_means))
        << c.name;
    EXPECT_EQ(s.series_totals.mean_of_means, 0) << c.name;
  }
}

// Fields are read the way atol reads them, without overflow; read-outs never show "inf" or "nan",
// and a huge number is written out in full rather than cut short.
TEST(CoreEngineReadouts, FieldTexts) {
  const std::pair<const char*, int> readings[] = {
      {"  12abc", 12},
      {"+7", 7},
      {"\t-3", -3},
      {"", 0},
      {"x1", 0},
      {"- 4", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"2147483647", INT_MAX},
  };
  for (const auto& [text, value] : readings) EXPECT_EQ(ReadFieldInteger(text), value) << text;

  EXPECT_EQ(Format("%.3f", 0.0617), "0.062");
  EXPECT_EQ(Format("%.3f", std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(Format("%.2f", std::nan("")), "");
  const std::string huge = Format("%.3f", 1e300);
  EXPECT_EQ(huge.size(), 305u);
  EXPECT_EQ(huge.substr(huge.size() - 4), ".000");
}

TEST(CoreEngineBins, CellsAndBinsOfEachMode) {
  // Binomial p = 1/2 with n = 2: proportions 0, 0.5 and 1 fall in bins 1, 26 and 51.
  Engine b(MeasurementMode::kBinomial);
  InitialiseBinomialGeometry(*b.state, 300);
  SetBinomialProportion(*b.state, 0.5f);
  b.Draw(2, 400);
  int counted[4] = {};
  for (int r = 1; r <= 400; ++r) {
    const SampleRecord& record = b.state->series_store.sample_store[r];
    const int successes = static_cast<int>(record.mean * 2);
    ASSERT_EQ(record.cell_counts[2], successes);
    ASSERT_EQ(record.cell_counts[1], 2 - successes);
    ++counted[successes];
  }
  EXPECT_EQ(b.state->series_store.bin_counts[1], counted[0]);
  EXPECT_EQ(b.state->series_store.bin_counts[26], counted[1]);
  EXPECT_EQ(b.state->series_store.bin_counts[51], counted[2]);
  EXPECT_GT(counted[1], 0);

  // Continuous values go to half-unit cells trunc(2x + 1).
  Engine c;
  c.Normal();
  c.Draw(50, 20);
  for (int r = 1; r <= 20; ++r) {
    const SampleRecord& record = c.state->series_store.sample_store[r];
    float values[kMaxSampleSize + 1];
    DrawRecordValues(*c.state, r, values);
    int cells[22] = {};
    for (int j = 1; j <= 50; ++j) ++cells[static_cast<int>(2.0 * values[j] + 1)];
    for (int cell = 1; cell <= 21; ++cell) ASSERT_EQ(record.cell_counts[cell], cells[cell]);
  }
}

TEST(CoreEngineBins, TValuesWithoutSdAreLeftOut) {
  // Every sample of a one-point population has SD 0 and so no t value.
  Engine e(MeasurementMode::kDiscrete);
  e.SetHeights(Heights(11, 6, 100));
  e.state->options.show_t_values = 1;
  e.state->distribution_plot.standard_error = 0.1f;
  e.Draw(5, 8);
  EXPECT_EQ(e.state->series_totals.samples_drawn, 8);
  EXPECT_EQ(std::accumulate(e.state->series_store.bin_counts,
                            e.state->series_store.bin_counts + kMaxBins + 1, 0),
            0);
  EXPECT_EQ(e.state->series_store.last_bin, 0);
  // Observed values count them.
  e.state->options.show_t_values = 0;
  e.Draw(5, 8);
  EXPECT_EQ(e.state->series_store.bin_counts[26], 8);  // mean 5 at width 0.2
}

// T values are binned by the standard error of the draw's own n and population, also when the
// state holds one left from an earlier population (the Distribution window, closed, did not bring
// it up to date).
TEST(CoreEngineBins, TValuesUseTheStandardErrorOfTheDraw) {
  Engine e;
  e.Normal();
  e.state->options.show_t_values = 1;
  e.state->distribution_plot.standard_error = 5.0f;
  e.Draw(25, 200);
  const ProgramState& s = *e.state;
  EXPECT_FLOAT_EQ(s.distribution_plot.standard_error, s.population_stats.population_sd / 5);
  int expected[kMaxBins + 1] = {};
  for (int r = 1; r <= 200; ++r) {
    const SampleRecord& record = s.series_store.sample_store[r];
    ++expected[SampleBin(s, record, 25, SelectedBinWidth(s))];
  }
  for (int b = 1; b <= kMaxBins; ++b)
    ASSERT_EQ(s.series_store.bin_counts[b], expected[b]) << "bin " << b;
}

TEST(CoreEngineBins, BinRule) {
  const BinWidth w51 = BinWidthOf(HistogramWidth::k51, false);
  EXPECT_EQ(BinOf(0.1f, w51), 2);
  EXPECT_EQ(BinOf(0.0, w51), 1);
  EXPECT_EQ(BinOf(10.0, w51), 51);
  EXPECT_EQ(BinOf(0.5f, BinWidthOf(HistogramWidth::k51, true)), 26);
  EXPECT_EQ(BinOf(10.0, BinWidthOf(HistogramWidth::k201, false)), 201);
  EXPECT_EQ(BinOf(1.0, BinWidthOf(HistogramWidth::k21, true)), 21);
  EXPECT_EQ(BinOf(std::nan(""), w51), 0);
  EXPECT_EQ(BinOf(1e300, w51), 0);
}

// With T-Values a sample lands at mu + t x standard_error: here mu = 5 and a standard error of 0.2,
// so t = 1 is 5.2 (bin 27 at width 0.2) and t = -2 is 4.6 (bin 24). Worked by hand.
TEST(CoreEngineBins, StatisticOfASample) {
  struct Case {
    const char* name;
    int binomial, t_values;
    float mean, sd;
    int bin;
  };
  const Case cases[] = {
      {"observed mean", 0, 0, 5.3f, 1.2f, 28},
      {"t = 1", 0, 1, 5.3f, 1.2f, 27},
      {"t = -2", 0, 1, 4.4f, 1.2f, 24},
      {"t = 100 beyond the last bin", 0, 1, 5.3f, 0.012f, 0},
      {"t = -40 below the first bin", 0, 1, 4.7f, 0.03f, 0},
      {"no SD", 0, 1, 5.3f, 0.0f, 0},
      {"n = 1", 0, 1, 5.3f, -1.0f, 0},
      {"proportion, T-Values ignored", 1, 1, 0.5f, 0.5f, 26},
  };
  for (const Case& c : cases) {
    ProgramState state;
    state.population_stats.population_mean = 5;
    state.distribution_plot.standard_error = 0.2f;
    state.population.measurement_mode =
        c.binomial ? MeasurementMode::kBinomial : MeasurementMode::kContinuous;
    state.options.show_t_values = c.t_values;
    static SampleRecord record;
    record.mean = c.mean;
    record.sd = c.sd;
    EXPECT_EQ(SampleBin(state, record, 16, SelectedBinWidth(state)), c.bin) << c.name;
  }
}

// At a speed that shows each sample (at "F" the new page is left to the end of the draw).
TEST(CoreEngineIntervals, TwoHundredEleventhSampleStartsANewPage) {
  for (int k : {210, 211}) {
    Engine e;
    e.Normal();
    e.OpenWindows(0, 0, 1);
    e.state->series_mode.draw_speed = DrawSpeed::k4;
    e.Draw(2, k);
    const bool new_page = k == 211;
    EXPECT_EQ(e.state->intervals.intervals_first_shown, new_page ? 211 : 1) << k;
    EXPECT_EQ(e.state->intervals.intervals_scroll_pos, new_page ? 1 : 210) << k;
    EXPECT_EQ(e.windows.page_drawn_with, new_page ? std::vector<int>{211} : std::vector<int>{});
    if (new_page) {
      const auto page =
          std::find(e.windows.calls.begin(), e.windows.calls.end(), "DrawIntervalPage");
      EXPECT_EQ(*(page - 1), "ClearIntervalPlot");
      EXPECT_EQ(*(page - 2), "Pos Intervals 1");
    }
    EXPECT_EQ(e.state->series_totals.samples_drawn, k);
  }
}

// At "F" no page is shown while the series grows: only the end of the draw draws the last one,
// unless a selected sample's enlarged interval is placed by each page.
TEST(CoreEngineIntervals, UnseenPagesAreLeftToTheEndOfTheDraw) {
  for (const int selected : {0, 1}) {
    Engine e;
    e.Normal();
    e.OpenWindows(0, 0, 1);
    e.state->series_mode.draw_speed = DrawSpeed::kF;
    e.Draw(2, 5);
    e.state->series_mode.add_more_mode = 1;
    e.state->distribution_view.sample_selected = selected;
    e.Draw(2, 445);
    const Calls& calls = e.windows.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ClearIntervalPlot"), selected ? 2 : 0);
    const std::vector<int> pages = selected ? std::vector<int>{211, 421} : std::vector<int>{};
    EXPECT_EQ(e.windows.page_drawn_with, pages);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RedrawIntervals"), 2);
    EXPECT_EQ(e.state->intervals.intervals_first_shown, 421) << selected;
  }
}

// Seeding: the calendar time plus seed_offset, which then takes the generator's next output.
TEST(CoreEngineSeeding, SameClockAndOffsetSameSeries) {
  Engine a;
  Engine b;
  a.Normal();
  b.Normal();
  a.Draw(5, 3);
  b.Draw(5, 3);
  float a_values[kMaxSampleSize + 1];
  float b_values[kMaxSampleSize + 1];
  DrawRecordValues(*a.state, 3, a_values);
  DrawRecordValues(*b.state, 3, b_values);
  EXPECT_EQ(a_values[5], b_values[5]);
  Random15 expected(static_cast<std::uint32_t>(1'000'000 + 12345));
  EXPECT_EQ(a.state->series_seeds.seed_offset, expected.Next());
  b.windows.clock += 1;
  b.Draw(5, 3);
  a.Draw(5, 3);
  EXPECT_NE(a.state->series_store.sample_store[3].mean, b.state->series_store.sample_store[3].mean);
}

}  // namespace
}  // namespace orvane
