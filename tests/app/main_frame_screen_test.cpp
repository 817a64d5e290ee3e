// What the screen shows while a student arranges the floating windows: after windows are shown,
// dragged by their title bars, hidden and stacked over one another, every pixel of the frame on
// the screen equals a fresh painting of the frame, so that no part keeps an old picture (a
// window's former place, a covered window's former contents). Runs under the offscreen platform
// and on a real X server (QT_QPA_PLATFORM=xcb with DISPLAY set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "distribution/distribution_dlg.h"
#include "intervals/intervals_dlg.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "population/population_session.h"
#include "samples/samples_dlg.h"

namespace orvane::testing {
namespace {

class AppScreenTest : public ::testing::Test {
 protected:
  // Fails with the number of pixels where the screen differs from a fresh painting, and keeps
  // both pictures in the temporary folder for a look.
  void ExpectScreenIsFresh(const std::string& step) {
    const fw::Image screen = fwt::GrabScreen(session_.Frame());
    const fw::Image fresh = fwt::GrabWindow(session_.Frame());
    ASSERT_EQ(screen.Width(), fresh.Width()) << step;
    ASSERT_EQ(screen.Height(), fresh.Height()) << step;
    int stale = 0;
    for (int y = 0; y < fresh.Height(); ++y) {
      for (int x = 0; x < fresh.Width(); ++x) stale += screen.PixelAt(x, y) != fresh.PixelAt(x, y);
    }
    if (stale > 0) {
      const char* dir = std::getenv("TMPDIR");
      const std::string base = std::string(dir != nullptr ? dir : "/tmp") + "/orvane_screen_";
      screen.SavePng(base + "shown.png");
      fresh.SavePng(base + "fresh.png");
    }
    EXPECT_EQ(stale, 0) << step << ": pixels still showing an old picture";
  }

  struct Step {
    std::string name;
    std::function<void()> act;
  };
  void RunAndCheck(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      step.act();
      ExpectScreenIsFresh(step.name);
    }
  }

  void Choose(int command) { ASSERT_TRUE(fwt::ChooseMenuCommand(session_.Frame(), command)); }

  PopulationSession session_;
};

// The Population window's move refreshes the Distribution window; the place it left must not
// keep its picture.
TEST_F(AppScreenTest, DraggingThePopulationWindowWhileTheDistributionWindowIsShownLeavesNoGhost) {
  RunAndCheck({
      {"Distribution shown", [&] { Choose(res::kCmdWindowDistribution); }},
      {"Population dragged down", [&] { fwt::DragTitleBar(session_.Population(), 200, 400); }},
      {"Population dragged back", [&] { fwt::DragTitleBar(session_.Population(), -150, -380); }},
  });
}

TEST_F(AppScreenTest, ShowingMovingStackingAndHidingWindowsLeavesNoOldPicture) {
  RunAndCheck({
      {"Distribution, Samples, Intervals and Settings shown",
       [&] {
         Choose(res::kCmdWindowDistribution);
         Choose(res::kCmdWindowSamples);
         Choose(res::kCmdWindowIntervals);
         Choose(res::kCmdWindowSettings);
       }},
      {"Normal chosen", [&] { session_.ChooseShape(res::kCmdShapeNormal); }},
      {"SET 100 and 15",
       [&] {
         session_.TypeSettings("100", "15");
         session_.ClickSettings(res::settings::kSet);
       }},
      {"Distribution dragged over the Population window",
       [&] { fwt::DragTitleBar(*session_.Frame().DistributionWindow(), -250, 300); }},
      {"Population dragged over the others",
       [&] { fwt::DragTitleBar(session_.Population(), 400, 120); }},
      {"Samples dragged", [&] { fwt::DragTitleBar(*session_.Frame().SamplesWindow(), 120, 60); }},
      {"Intervals dragged",
       [&] { fwt::DragTitleBar(*session_.Frame().IntervalsWindow(), 300, 200); }},
      {"Samples closed by its close box",
       [&] { fwt::CloseWindow(*session_.Frame().SamplesWindow()); }},
      {"Population closed by Close Window", [&] { Choose(res::kCmdWindowClose); }},
      {"Population shown again", [&] { Choose(res::kCmdWindowPopulation); }},
      {"Binomial in its place", [&] { Choose(res::kCmdMeasureBinomial); }},
      {"Continuous again", [&] { Choose(res::kCmdMeasureContinuous); }},
      {"Distribution brought to the front", [&] { Choose(res::kCmdWindowDistribution); }},
      {"Population dragged under the menu bar's corner",
       [&] { fwt::DragTitleBar(session_.Population(), -400, -400); }},
  });
}

// Drawing, selecting and relabelling repaint the windows' pictures under their fields, buttons
// and read-outs; the controls whose pictures under them changed must show the new ones, the others
// keep theirs.
TEST_F(AppScreenTest, DrawingSelectingAndRelabellingLeavesNoOldPicture) {
  CDistributionDlg* dist = nullptr;
  const auto type_and_draw = [&](const char* n, const char* k, int speed) {
    fwt::TypeText(*dist, res::dist::kSampleSize, n);
    fwt::TypeText(*dist, res::dist::kNumberOfSamples, k);
    fwt::Click(*dist, speed);
    fwt::Click(*dist, res::dist::kDrawSamples);
  };
  const auto select_in_bar = [&](int bin, int up) {
    const Rect& bar = session_.State().distribution_view.bar_rects[bin];
    fwt::PressMouse(
        *dist, {(bar.left + bar.right) / 2, session_.State().distribution_plot.axis_baseline - up});
    fwt::ReleaseMouse(
        *dist, {(bar.left + bar.right) / 2, session_.State().distribution_plot.axis_baseline - up});
  };
  const auto drag_slider = [&](int dx) {
    const Rect& grip = session_.State().distribution_sliders.slider1_rect;
    const Point from{(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2};
    fwt::PressMouse(*dist, from);
    fwt::MoveMouse(*dist, {from.x + dx / 2, from.y}, {fw::KeyState::kLeftButton});
    fwt::MoveMouse(*dist, {from.x + dx, from.y}, {fw::KeyState::kLeftButton});
    fwt::ReleaseMouse(*dist, {from.x + dx, from.y});
  };
  RunAndCheck({
      {"Distribution, Samples and Intervals shown",
       [&] {
         Choose(res::kCmdWindowDistribution);
         Choose(res::kCmdWindowSamples);
         Choose(res::kCmdWindowIntervals);
         dist = session_.Frame().DistributionWindow();
         session_.ChooseShape(res::kCmdShapeNormal);
       }},
      {"300 samples of 25 drawn at F", [&] { type_and_draw("25", "300", res::dist::kSpeedF); }},
      {"a sample selected in a bar", [&] { select_in_bar(25, 5); }},
      {"another sample selected", [&] { select_in_bar(26, 12); }},
      {"201 bins", [&] { fwt::Click(*dist, res::dist::kWidth201); }},
      {"21 bins", [&] { fwt::Click(*dist, res::dist::kWidth21); }},
      {"both outlines off and on",
       [&] {
         fwt::Click(*dist, res::dist::kNormalOutline);
         fwt::Click(*dist, res::dist::kPopulationOutline);
       }},
      {"T values with two sliders",
       [&] {
         Choose(res::kCmdOptionsTValues);
         Choose(res::kCmdOptionsTwoSlidersSeparate);
       }},
      {"slider dragged", [&] { drag_slider(-30); }},
      {"Samples window's view toggled",
       [&] { fwt::Click(*session_.Frame().SamplesWindow(), res::samples::kViewToggle); }},
      {"Settings SET 100 and 15",
       [&] {
         Choose(res::kCmdWindowSettings);
         session_.TypeSettings("100", "15");
         session_.ClickSettings(res::settings::kSet);
       }},
      {"a new sample size empties the series",
       [&] { fwt::TypeText(*dist, res::dist::kSampleSize, "10"); }},
      {"40 samples drawn at 4", [&] { type_and_draw("10", "40", res::dist::kSpeed4); }},
      {"ADD MORE at 3",
       [&] {
         fwt::Click(*dist, res::dist::kSeriesMode);
         type_and_draw("10", "5", res::dist::kSpeed3);
       }},
  });
}

}  // namespace
}  // namespace orvane::testing
