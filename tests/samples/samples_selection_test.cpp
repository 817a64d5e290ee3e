// The selection shared by the three windows and the two limits, as the Samples window takes part:
// a click on a shown sample selects it (or, outside it, only redraws), the Intervals page follows
// the selected row, a selection from another window is brought into view and framed, and the
// grips drag the limits of the read-out. The calls into the other windows are pinned with a
// recorder behind the real window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/main_frame.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "samples_session.h"
#include "support/recording_windows.h"

namespace orvane::testing {
namespace {

// The real Samples window at scale 1 whose calls into other windows go to a recorder.
class RecordedSamples : public ::testing::Test {
 protected:
  RecordedSamples() {
    fw::Application::Instance().SetUserScale(1.0);
    gfx_.CreateSharedImages(1000, 800, 1.0, 640, 804);
    window_ = std::make_unique<CSamplesDlg>(WindowContext{s, gfx_, windows_}, area_);
    window_->Show();
  }
  void Put(const std::vector<std::vector<float>>& samples) {
    FillSeries(s, samples);
    window_->SetScrollRange(sid::kScrollBar, 1, s.series_totals.samples_drawn);
    window_->RedrawSamples();
  }
  void ShowSample(int r) { fwt::Scroll(*window_, sid::kScrollBar, fw::ScrollCode::kThumbTrack, r); }
  void ClickAt(Point p) {
    windows_.calls.clear();
    fwt::PressMouse(*window_, p);
    fwt::ReleaseMouse(*window_, p);
  }
  fw::Color Pixel(Point p) { return gfx_.samples_image.GetImage().PixelAt(p.x, p.y); }

  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  ProgramState& s = *state_;
  RecordingWindows windows_{s};
  fw::WindowArea area_{1000, 800};
  DrawingResources gfx_;
  std::unique_ptr<CSamplesDlg> window_;
};

// Means 5, 1 and 3: sorted, the samples stand 2, 3, 1.
const std::vector<std::vector<float>> kThreeSamples = {{5, 5}, {1, 1}, {3, 3}};

TEST_F(RecordedSamples, ClickOnTheShownSampleSelectsItForAllThreeWindows) {
  s.options.distribution_window_open = 1;
  s.options.intervals_window_open = 1;
  Put(kThreeSamples);
  ShowSample(1);
  ClickAt({150, 150});
  EXPECT_EQ(s.distribution_view.selected_rank, 3);
  EXPECT_EQ(s.series_store.sorted_rows[s.distribution_view.selected_rank], 1);
  EXPECT_EQ(s.intervals.intervals_selected_row, 1);
  EXPECT_EQ(s.distribution_view.sample_selected, 1);
  EXPECT_EQ(windows_.calls,
            (std::vector<std::string>{"RelocateHighlight", "Refresh", "RedrawIntervals"}));
  // Framed at once: the highlight rectangle's corner.
  EXPECT_EQ(s.samples_view.samples_highlight_rect, (Rect{2, 40, 300, 260}));
  EXPECT_EQ(Pixel({2, 40}), kBlack);

  // Intervals sorted by their means address the sample by its sorted position.
  s.intervals.sort_intervals = 1;
  ShowSample(3);
  ClickAt({150, 150});
  EXPECT_EQ(s.distribution_view.selected_rank, 2);
  EXPECT_EQ(s.intervals.intervals_selected_row, 2);
}

TEST_F(RecordedSamples, ClickInASlotOfTheSixViewSelectsThatSample) {
  Put(kThreeSamples);
  fwt::Click(*window_, sid::kViewToggle);
  ShowSample(1);
  const Rect slot3 = s.samples_view.samples_slot_rects[2];  // sample 3, first of the second row
  ClickAt({slot3.left + 5, slot3.top + 5});
  EXPECT_EQ(s.distribution_view.selected_rank, 2);
  EXPECT_EQ(s.intervals.intervals_selected_row, 3);
  EXPECT_EQ(s.samples_view.samples_highlight_rect, slot3);
  EXPECT_EQ(Pixel({slot3.left, slot3.top}), kBlack);
  EXPECT_EQ(windows_.calls, (std::vector<std::string>{"RelocateHighlight"}));  // both closed
}

TEST_F(RecordedSamples, ClickOutsideTheSampleSelectsNothingButStillRedrawsEverything) {
  s.options.distribution_window_open = 1;
  s.options.intervals_window_open = 1;
  Put(kThreeSamples);
  s.distribution_view.selected_rank = 2;
  // A mark in the picture that only a redraw removes.
  gfx_.samples_image.FillRect({100, 100, 101, 101}, gfx_.brush_red);
  ClickAt({3, 100});  // left of the sample's rectangle
  EXPECT_EQ(s.distribution_view.selected_rank, 2);
  EXPECT_EQ(s.distribution_view.sample_selected, 1);
  EXPECT_NE(Pixel({100, 100}), (fw::Color{255, 0, 0}));
  EXPECT_EQ(windows_.calls,
            (std::vector<std::string>{"RelocateHighlight", "Refresh", "RedrawIntervals"}));
}

// Beside the samples with nothing selected: an empty series, or a series whose selection a click
// elsewhere cleared (rank 0). The click selects nothing, and so the flag stays down: the other
// windows would otherwise show a selected sample at position 0.
TEST_F(RecordedSamples, ClickWithNothingToSelectLeavesNothingSelected) {
  s.options.intervals_window_open = 1;
  s.intervals.intervals_selected_row = 0;
  window_->RedrawSamples();
  ClickAt({150, 150});
  EXPECT_EQ(s.distribution_view.sample_selected, 0);
  EXPECT_EQ(windows_.calls, (std::vector<std::string>{"RelocateHighlight", "RedrawIntervals"}));

  Put(kThreeSamples);
  s.distribution_view.selected_rank = 0;
  ClickAt({3, 100});
  EXPECT_EQ(s.distribution_view.sample_selected, 0);
  EXPECT_EQ(s.intervals.intervals_first_shown, 1);
}

// 400 samples; the Intervals page starts at 1, so row 301 lies out of it: the page moves to start
// at 201, and the Intervals scroll box to 400 - 201 + 1.
TEST_F(RecordedSamples, SelectingARowFarPastTheIntervalsPageMovesThatPageToAHundredRowsBefore) {
  s.options.intervals_window_open = 1;
  Put(PlainSeries(400, 1));
  s.intervals.intervals_first_shown = 1;
  ShowSample(301);
  ClickAt({150, 150});
  EXPECT_EQ(s.intervals.intervals_selected_row, 301);
  EXPECT_EQ(s.intervals.intervals_first_shown, 201);
  EXPECT_EQ(s.intervals.intervals_scroll_pos, 200);
  EXPECT_EQ(windows_.calls, (std::vector<std::string>{"RelocateHighlight", "Pos Intervals 200",
                                                      "RedrawIntervals"}));
}

TEST_F(RecordedSamples, SeriesModeRedrawsTheIntervalsWindowEvenWhenItIsHidden) {
  Put(kThreeSamples);
  windows_.calls.clear();
  fwt::Click(*window_, sid::kSeriesMode);
  EXPECT_EQ(windows_.WindowCalls(), (std::vector<std::string>{"RedrawIntervals"}));
  s.options.distribution_window_open = 1;
  windows_.calls.clear();
  fwt::Click(*window_, sid::kSeriesMode);
  EXPECT_EQ(windows_.WindowCalls(), (std::vector<std::string>{"RedrawIntervals", "Refresh"}));

  // Into ADD MORE with 9990 drawn, 50 more do not fit: 10 in all three windows.
  s.series_mode.add_more_mode = 0;
  s.series_totals.samples_drawn = 9990;
  ASSERT_TRUE(fwt::TypeText(*window_, sid::kNumberOfSamples, "50"));
  fwt::Click(*window_, sid::kSeriesMode);
  EXPECT_EQ(windows_.messages,
            (std::vector<std::string>{"The total number of samples cannot exceed 10,000"}));
  EXPECT_EQ(window_->GetControlText(sid::kNumberOfSamples), "10");
  EXPECT_EQ(windows_.fields[EngineField::kDistSampleCount], "10");
  EXPECT_EQ(windows_.fields[EngineField::kIntervalsSampleCount], "10");
}

// What the Distribution and Intervals windows do with a selection of theirs: bring it into view
// here and redraw this window, which frames it.
TEST(SamplesSelection, ASampleSelectedElsewhereIsShownAndFramedInBothViews) {
  SamplesSession session;
  ProgramState& s = session.State();
  session.PutSeries({{5, 5}, {1, 1}, {3, 3}, {4, 4}});
  const Point frame_corner{session.X(2), session.Y(40)};
  EXPECT_NE(session.Picture().PixelAt(frame_corner.x, frame_corner.y), kBlack);

  s.distribution_view.selected_rank = 2;  // the second smallest mean: sample 3
  s.distribution_view.sample_selected = 1;
  session.Windows().ShowSelectedSample();
  session.Windows().RedrawSamples();
  EXPECT_EQ(s.samples_view.samples_scroll_pos, 3);
  EXPECT_EQ(session.Samples().GetScrollPos(sid::kScrollBar), 3);
  EXPECT_EQ(session.Titles(), std::vector<std::string>{"Sample 3"});
  EXPECT_EQ(session.Picture().PixelAt(frame_corner.x, frame_corner.y), kBlack);

  session.Click(sid::kViewToggle);
  const Rect first_slot = s.samples_view.samples_slot_rects[0];
  EXPECT_EQ(session.Titles(), (std::vector<std::string>{"Sample 3", "Sample 4"}));
  EXPECT_EQ(session.Picture().PixelAt(first_slot.left, first_slot.top), kBlack);
  EXPECT_EQ(s.samples_view.samples_highlight_rect, first_slot);
}

// A selection belongs to its series: a new series shows no frame until a sample is selected in it.
TEST(SamplesSelection, ANewSeriesDropsTheFrame) {
  SamplesSession session;
  session.ChooseShape(res::kCmdShapeNormal);
  session.Draw(4, 5);
  session.ClickAt({session.X(150), session.Y(150)});
  const Point frame_corner{session.X(2), session.Y(40)};
  ASSERT_EQ(session.Picture().PixelAt(frame_corner.x, frame_corner.y), kBlack);
  session.Click(sid::kDrawSamples);  // NEW SERIES: five new samples
  EXPECT_EQ(session.State().distribution_view.sample_selected, 0);
  EXPECT_NE(session.Picture().PixelAt(frame_corner.x, frame_corner.y), kBlack);
}

TEST(SamplesSelection, GripsDragTheLimitsAndTheReadOutCountsValuesOnALimit) {
  SamplesSession session;
  ProgramState& s = session.State();
  session.PutSeries({{2.5f, 5.0f, 7.5f, 10.0f}});
  ASSERT_NE(session.Text("100% of observed values fall"), nullptr);  // limits 0 and 10
  ASSERT_NE(session.Text("between the two limits"), nullptr);

  // 22 units per internal unit from 35: 2.5 at 90 and 7.5 at 200.
  session.DragGrip(s.samples_view.limit_low_rect, 90);
  session.DragGrip(s.samples_view.limit_high_rect, 200);
  EXPECT_EQ(s.samples_view.limit_low, 2.5f);
  EXPECT_EQ(s.samples_view.limit_high, 7.5f);
  EXPECT_NE(session.Text("2.50"), nullptr);
  EXPECT_NE(session.Text("7.50"), nullptr);
  EXPECT_NE(session.Text("75% of observed values fall"), nullptr);
  // The line starts so that "of" stands over "between".
  const fw::RecordedText* first = session.Text("75% of observed values fall");
  EXPECT_LT(first->anchor.x, session.X(85));
  // The dragged bracket stands on the limit's pixel.
  EXPECT_EQ(session.Picture().PixelAt(200, session.Y(270)), kGripPurple);

  // The low grip dragged to the far left: exactly 0, labelled "0".
  session.DragGrip(s.samples_view.limit_low_rect, 0);
  EXPECT_EQ(s.samples_view.limit_low, 0.0f);
  EXPECT_NE(session.Text("0"), nullptr);
  // Nor can it pass the high grip.
  session.DragGrip(s.samples_view.limit_low_rect, 300);
  EXPECT_LE(s.samples_view.limit_low_rect.left + session.X(4), s.samples_view.limit_high_rect.left);
  EXPECT_LE(s.samples_view.limit_low, s.samples_view.limit_high);
}

}  // namespace
}  // namespace orvane::testing
