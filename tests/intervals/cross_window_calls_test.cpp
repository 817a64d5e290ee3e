// What the Intervals window asks of the other windows, and in which order: the real window under
// the offscreen platform with a recorder behind the cross-window interface, the other two windows
// open. The selection it shares with them, the fields it mirrors, the series mode, the speed and
// DRAW SAMPLES.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/main_frame.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/intervals/interval_logic.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/control_ids.h"
#include "support/recording_windows.h"
#include "support/test_driver.h"
#include "window_common/drawing_resources.h"
#include "window_common/window_context.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;
namespace iv = res::intervals;
using Calls = std::vector<std::string>;

// Fixture around one real Intervals window. Everything it asks of the other windows lands in the
// recorder as a list of strings, so the tests compare both the calls and their order.
class IntervalsCrossing : public ::testing::Test {
 protected:
  IntervalsCrossing() {
    // The images, the open flags and the field texts are set before the window is built, so it
    // meets a finished state when it is constructed and shown.
    gfx_.CreateSharedImages(1200, 900, 1.0, 509, 640);
    state_->options.distribution_window_open = 1;
    state_->options.samples_window_open = 1;
    state_->options.intervals_window_open = 1;
    windows_.fields[EngineField::kDistSampleSize] = "25";
    windows_.fields[EngineField::kDistSampleCount] = "10";
    window_ = std::make_unique<CIntervalsDlg>(context_, area_);
    window_->Show();
  }

  // Means 5.2, 4.1, 6.3 in records 1..3 (rows at y = 430, 428, 426), sorted 2, 1, 3.
  void SetSeries() {
    // Writes three samples straight into the state, with records and ranks counted from 1 and the
    // local arrays from 0.
    ProgramState& s = *state_;
    s.population_stats.population_mean = 5.0f;
    s.population_stats.population_sd = 2.0f;
    const float means[] = {5.2f, 4.1f, 6.3f};
    const int order[] = {2, 1, 3};
    for (int r = 1; r <= 3; ++r) {
      s.series_store.sample_store[r].mean = means[r - 1];
      s.series_store.sample_store[r].sd = 1.0f;
      s.series_store.sorted_rows[r] = order[r - 1];
      // A rank leads to a record and the record to its mean: rank 2 has order[1] = 1, so
      // sorted_means[2] is means[0] = 5.2, between 4.1 and 6.3.
      s.series_store.sorted_means[r] = means[order[r - 1] - 1];
    }
    s.series_totals.samples_drawn = 3;
    // The state was changed behind the window's back, so it is told to redraw before a test clicks
    // on the rows.
    window_->RedrawIntervals();
  }

  // Clears the calls first, so that what a test compares afterwards belongs to this one press and
  // release.
  void Press(Point p) {
    windows_.calls.clear();
    fwt::PressMouse(*window_, p);
    fwt::ReleaseMouse(*window_, p);
  }

  // The order of these members matters: the recorder refers to the state, and the context to the
  // state, the images and the recorder, so each is built after what it refers to.
  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  DrawingResources gfx_;
  RecordingWindows windows_{*state_};
  WindowContext context_{*state_, gfx_, windows_};
  fw::WindowArea area_{1200, 900};
  // Declared last, so it is destroyed first, while the context and area it was given still exist.
  std::unique_ptr<CIntervalsDlg> window_;
};

// The calls that end every press tested below, whether or not it changes the selection.
const Calls kOthersRedrawn = {"Redraw", "UpdatePlotFrame", "RedrawSamples"};

TEST_F(IntervalsCrossing, AClickOnARowSelectsItsSampleInTheOtherWindows) {
  SetSeries();
  ProgramState& s = *state_;
  // Rows go up by 2 pixels from y = 430, so y = 428 is row 2. Unsorted, that is record 2 with mean
  // 4.1, which sorted_rows puts at rank 1.
  Press({300, 428});
  EXPECT_EQ(windows_.calls, (Calls{"RelocateHighlight", "ShowSelectedSample", "Redraw",
                                   "UpdatePlotFrame", "RedrawSamples"}));
  EXPECT_EQ(s.distribution_view.sample_selected, 1);
  EXPECT_EQ(s.intervals.intervals_selected_row, 2);
  EXPECT_EQ(s.distribution_view.selected_rank, 1) << "record 2 has the smallest mean";

  // Sorted, row 3 is the largest mean, record 3.
  s.intervals.sort_intervals = 1;
  Press({300, 426});
  EXPECT_EQ(s.intervals.intervals_selected_row, 3);
  EXPECT_EQ(s.distribution_view.selected_rank, 3);

  // Above the last row: the selection is dropped, and the others still redraw.
  Press({300, 300});
  EXPECT_EQ(windows_.calls, kOthersRedrawn);
  EXPECT_EQ(s.distribution_view.sample_selected, 0);
  // Outside the plot: the same redraws, the selection as it was.
  s.distribution_view.sample_selected = 1;
  // Same height as the press before, only further left. The flag was set back to 1 because that
  // press had cleared it; otherwise a kept selection would look the same as a dropped one.
  Press({100, 300});
  EXPECT_EQ(windows_.calls, kOthersRedrawn);
  EXPECT_EQ(s.distribution_view.sample_selected, 1);
}

TEST_F(IntervalsCrossing, ASampleSizeIsCopiedThenTheSeriesIsEmptied) {
  windows_.calls.clear();
  ASSERT_TRUE(fwt::TypeText(*window_, iv::kSampleSize, "3"));
  // Each window's field is set before it is mirrored to its controls, and both copies are done
  // before the redraws.
  EXPECT_EQ(windows_.calls,
            (Calls{"PlaceSlider 1", "Refresh", "Set 1012=3", "MirrorToControls Distribution",
                   "Set 1045=3", "MirrorToControls Samples", "Refresh", "RedrawIntervals",
                   "RedrawSamples"}));

  ASSERT_TRUE(fwt::TypeText(*window_, iv::kSampleSize, "1500"));
  // The messages are not cleared in this test, so exactly one also means that the 3 typed earlier
  // raised none.
  EXPECT_EQ(windows_.messages, (std::vector<std::string>{std::string(kSampleSizeLimitMessage)}));
  EXPECT_EQ(windows_.fields[EngineField::kDistSampleSize], "1000");
  EXPECT_EQ(windows_.fields[EngineField::kSamplesSampleSize], "1000");
  EXPECT_EQ(window_->GetControlText(iv::kSampleSize), "1000");
}

TEST_F(IntervalsCrossing, ANumberOfSamplesIsCopiedWithoutTouchingTheSeries) {
  windows_.calls.clear();
  ASSERT_TRUE(fwt::TypeText(*window_, iv::kNumberOfSamples, "7"));
  // Unlike a sample size, this ends with the copies: no RedrawIntervals or RedrawSamples follows,
  // as the drawn series still stands.
  EXPECT_EQ(windows_.calls,
            (Calls{"RepaintDistribution", "RefreshFaces", "Set 1013=7",
                   "MirrorToControls Distribution", "Set 1046=7", "MirrorToControls Samples"}));
}

TEST_F(IntervalsCrossing, TheSeriesModeCorrectsTheNumberOfSamplesEverywhereAndRedrawsTheOthers) {
  state_->series_mode.add_more_mode = 0;
  ASSERT_TRUE(fwt::TypeText(*window_, iv::kNumberOfSamples, "10"));
  // Set only after the 10 is typed, so the correction falls to the mode click: with 9995 drawn and
  // a limit of 10,000, adding leaves room for 5.
  state_->series_totals.samples_drawn = 9995;
  windows_.calls.clear();
  ASSERT_TRUE(fwt::Click(*window_, iv::kSeriesMode));
  EXPECT_EQ(state_->series_mode.add_more_mode, 1);
  EXPECT_EQ(state_->series_mode.add_more_caption, "ADD");
  EXPECT_EQ(window_->GetControlText(iv::kNumberOfSamples), "5");
  // Writing the corrected field back is an edit of it, which copies it once; the toggle copies it
  // again (the other windows' fields then hold it already).
  const Calls copy = {"Set 1013=5", "MirrorToControls Distribution", "Set 1046=5",
                      "MirrorToControls Samples"};
  // The first copy follows RepaintDistribution and RefreshFaces, as it does when a user types in
  // the field; the second comes without them.
  Calls expected = {"Message", "RepaintDistribution", "RefreshFaces"};
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), copy.begin(), copy.end());
  expected.insert(expected.end(), {"RedrawSamples", "Refresh"});
  EXPECT_EQ(windows_.calls, expected);

  windows_.calls.clear();
  ASSERT_TRUE(fwt::Click(*window_, iv::kSeriesMode));
  EXPECT_EQ(state_->series_mode.add_more_caption, "NEW");
  // Going back to NEW corrects nothing, so no message and no copy appear, only the two closing
  // redraws.
  EXPECT_EQ(windows_.calls, (Calls{"RedrawSamples", "Refresh"}));
}

TEST_F(IntervalsCrossing, DrawSamplesTestsThisWindowsFieldAndASpeedReachesTheOthers) {
  ASSERT_TRUE(fwt::TypeText(*window_, iv::kNumberOfSamples, "10"));
  // The count is given both in the real control and in the recorder's entry for this window's
  // field.
  windows_.fields[EngineField::kIntervalsSampleCount] = "10";
  state_->series_mode.add_more_mode = 1;
  state_->series_totals.samples_drawn = 9995;
  windows_.calls.clear();
  ASSERT_TRUE(fwt::Click(*window_, iv::kDrawSamples));
  // Compares only the calls up to the first pause. 9995 + 10 would pass 10,000, so the count
  // becomes 5 in this window's field, then in the other two, all before BeginDraw.
  const Calls front(windows_.calls.begin(), windows_.calls.begin() + 9);
  EXPECT_EQ(front, (Calls{"Message", "Set 1088=5", "ToControls Intervals", "Set 1013=5",
                          "ToControls Distribution", "Set 1046=5", "ToControls Samples",
                          "BeginDraw", "Pause 5"}));
  // Checked against the state's own total, so the control must show whatever the draw has reached.
  EXPECT_EQ(window_->GetControlText(iv::kTotalDrawn),
            std::to_string(state_->series_totals.samples_drawn));

  windows_.calls.clear();
  ASSERT_TRUE(fwt::Click(*window_, iv::kSpeed2));
  EXPECT_EQ(state_->series_mode.draw_speed, DrawSpeed::k2);
  // The speed itself is in the shared state, so the other windows are only asked to bring their
  // buttons into line.
  EXPECT_EQ(windows_.calls, (Calls{"SyncSamplesSpeedButtons", "SyncDistributionSpeedButtons"}));
}

}  // namespace
}  // namespace orvane
