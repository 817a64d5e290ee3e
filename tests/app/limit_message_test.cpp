// The 10,000-sample message that a draw in ADD MORE mode can meet, answered as the student answers
// it: the real box, closed through the window system by a click on OK, Return, Escape or Space,
// whichever road started the draw. Once it is closed the draw fills the series up to 10,000 and the
// program goes on answering.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
#include "support/session_options.h"
#include "support/test_driver.h"
#include "support/user_answers.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;
namespace dist = res::dist;

// Population example 1, the three sampling windows shown (Distribution last, so it is the one
// worked in), n = 7 typed into the Distribution window and speed F.
void StartLesson(COrvaneApp& app) {
  app.InitInstance();
  CMainFrame& f = app.Frame();
  fwt::ActivateWindow(f);
  ASSERT_TRUE(fwt::Click(*f.PopulationWindow(), res::population::kExample1));
  for (const char* key : {"Ctrl+2", "Ctrl+4", "Ctrl+3"}) ASSERT_TRUE(fwt::PressKey(f, key));
  ASSERT_TRUE(fwt::TypeText(*f.DistributionWindow(), dist::kSampleSize, "7"));
  ASSERT_TRUE(fwt::Click(*f.DistributionWindow(), dist::kSpeedF));
}

struct DrawRoad {
  const char* name;
  std::function<void(CMainFrame&)> draw;
};

TEST(AppLimitMessageTest, TheBoxAfterADrawPastTenThousandClosesAndTheSeriesIsFilled) {
  const DrawRoad roads[] = {
      {"the Distribution window's DRAW SAMPLES",
       [](CMainFrame& f) { fwt::Click(*f.DistributionWindow(), dist::kDrawSamples); }},
      {"the Samples window's DRAW SAMPLES",
       [](CMainFrame& f) { fwt::Click(*f.SamplesWindow(), res::samples::kDrawSamples); }},
      {"the Intervals window's DRAW SAMPLES",
       [](CMainFrame& f) { fwt::Click(*f.IntervalsWindow(), res::intervals::kDrawSamples); }},
      {"Ctrl+D", [](CMainFrame& f) { fwt::PressKey(f, "Ctrl+D"); }},
      {"Draw > Draw Samples",
       [](CMainFrame& f) { fwt::ChooseMenuCommand(f, res::kCmdDrawSamples); }},
  };
  int i = 0;
  for (const DrawRoad& road : roads) {
    const fwt::BoxReply reply = fwt::kAllBoxReplies[i++ % std::size(fwt::kAllBoxReplies)];
    const std::string what =
        std::string(road.name) + ", closed by " + std::string(fwt::NameOf(reply));
    COrvaneApp app(test::SeededSession(1));
    StartLesson(app);
    CMainFrame& f = app.Frame();
    CDistributionDlg& d = *f.DistributionWindow();
    ASSERT_TRUE(fwt::TypeText(d, dist::kNumberOfSamples, "9999"));
    ASSERT_TRUE(fwt::Click(d, dist::kSeriesMode));
    ASSERT_EQ(app.State().series_mode.add_more_mode, 1);
    ASSERT_TRUE(fwt::Click(d, dist::kDrawSamples));
    ASSERT_EQ(app.State().series_totals.samples_drawn, 9999);

    fwt::UserAnswers answers([reply](fwt::WaitingWindow& w) { fwt::ReplyToBox(w, reply); });
    road.draw(f);
    ASSERT_EQ(answers.Windows().size(), 1u) << what;
    EXPECT_EQ(answers.Windows()[0].text, kSampleCountLimitMessage) << what;
    EXPECT_TRUE(answers.Windows()[0].closed_by_user) << what;
    EXPECT_FALSE(answers.Windows()[0].while_input_held) << what;
    EXPECT_EQ(app.State().series_totals.samples_drawn, 10000) << what;
    EXPECT_EQ(d.GetControlText(dist::kNumberOfSamples), "1") << what;
    EXPECT_EQ(f.SamplesWindow()->GetControlText(res::samples::kNumberOfSamples), "1") << what;

    // The program answers again: the series is full, and the next press brings the box back. (The
    // offscreen platform gives the keyboard back to no window when a box closes; a desktop gives it
    // to the frame.)
    fwt::ActivateWindow(f);
    road.draw(f);
    ASSERT_EQ(answers.Windows().size(), 2u) << what;
    EXPECT_TRUE(answers.Windows()[1].closed_by_user) << what;
    EXPECT_EQ(d.GetControlText(dist::kNumberOfSamples), "0") << what;
  }
}

TEST(AppLimitMessageTest, TheBoxesOfTheFieldAndOfTheModeToggleClose) {
  COrvaneApp app(test::SeededSession(1));
  StartLesson(app);
  CDistributionDlg& d = *app.Frame().DistributionWindow();
  ASSERT_TRUE(fwt::TypeText(d, dist::kNumberOfSamples, "9999"));
  ASSERT_TRUE(fwt::Click(d, dist::kDrawSamples));

  fwt::UserAnswers answers(
      [](fwt::WaitingWindow& w) { fwt::ReplyToBox(w, fwt::BoxReply::kClickOk); });
  // NEW SERIES: the field takes at most 10,000.
  ASSERT_TRUE(fwt::TypeText(d, dist::kNumberOfSamples, "10001"));
  EXPECT_EQ(d.GetControlText(dist::kNumberOfSamples), "10000");
  // Into ADD MORE with 9,999 drawn: one more fits.
  ASSERT_TRUE(fwt::Click(d, dist::kSeriesMode));
  ASSERT_EQ(answers.Windows().size(), 2u);
  for (const fwt::UserAnswers::Opened& box : answers.Windows()) {
    EXPECT_EQ(box.text, kSampleCountLimitMessage);
    EXPECT_TRUE(box.closed_by_user);
    EXPECT_FALSE(box.while_input_held);
  }
  EXPECT_EQ(app.State().series_mode.add_more_mode, 1);
  EXPECT_EQ(d.GetControlText(dist::kNumberOfSamples), "1");
}

}  // namespace
}  // namespace orvane
