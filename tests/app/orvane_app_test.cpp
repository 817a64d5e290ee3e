// The application as the shell builds it: the Distribution, Samples and Intervals windows (their
// close boxes, their fields, their speed buttons, painting from their pictures), the About box, the
// message box the engine's limits use, the fixed clock of a --seed session and the display scale.
#include "app/orvane_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_frame.h"
#include "distribution/distribution_dlg.h"
#include "framework/application.h"
#include "framework/crt.h"
#include "framework/main_frame.h"
#include "framework/screen.h"
#include "intervals/intervals_dlg.h"
#include "logic/app/screen_fit.h"
#include "logic/base/format.h"
#include "logic/base/random15.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
#include "logic/population/preset_shapes.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_types.h"
#include "samples/samples_dlg.h"
#include "support/test_driver.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;

class AppWindowsTest : public ::testing::Test {
 protected:
  AppWindowsTest() { app_.InitInstance(); }

  ProgramState& state() { return app_.State(); }
  CMainFrame& frame() { return app_.Frame(); }

  COrvaneApp app_;
};

TEST_F(AppWindowsTest, CloseBoxHidesTheWindowAndCountsItClosed) {
  struct Case {
    int command;
    int OptionsState::*open_flag;
    fw::Dialog* (*window)(CMainFrame&);
  };
  const Case cases[] = {
      {res::kCmdWindowDistribution, &OptionsState::distribution_window_open,
       [](CMainFrame& f) -> fw::Dialog* { return f.DistributionWindow(); }},
      {res::kCmdWindowSamples, &OptionsState::samples_window_open,
       [](CMainFrame& f) -> fw::Dialog* { return f.SamplesWindow(); }},
      {res::kCmdWindowIntervals, &OptionsState::intervals_window_open,
       [](CMainFrame& f) -> fw::Dialog* { return f.IntervalsWindow(); }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(fwt::ChooseMenuCommand(frame(), c.command));
    fw::Dialog& window = *c.window(frame());
    ASSERT_TRUE(window.IsVisible());
    fwt::CloseWindow(window);
    EXPECT_FALSE(window.IsVisible()) << c.command;
    EXPECT_EQ(state().options.*c.open_flag, 0) << c.command;
  }
}

TEST_F(AppWindowsTest, ClickingOrMovingAWindowMakesItTheActiveOne) {
  struct Case {
    int command;
    fw::Dialog* window;
    std::string tag;
  };
  const Case cases[] = {{res::kCmdWindowDistribution, frame().DistributionWindow(), "CLT"},
                        {res::kCmdWindowSamples, frame().SamplesWindow(), "SAMPLE"},
                        {res::kCmdWindowIntervals, frame().IntervalsWindow(), "CI"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(fwt::ChooseMenuCommand(frame(), res::kCmdWindowSettings));
    ASSERT_TRUE(fwt::ChooseMenuCommand(frame(), c.command));
    state().options.active_window_tag = ActiveWindow::kSettings;
    fwt::PressMouse(*c.window, {5, 5});
    EXPECT_EQ(ActiveWindowTag(state().options.active_window_tag), c.tag);
    state().options.active_window_tag = ActiveWindow::kSettings;
    const Rect r = c.window->GetWindowRect();
    c.window->MoveTo({r.left + 3, r.top + 4});
    EXPECT_EQ(ActiveWindowTag(state().options.active_window_tag), c.tag);
  }
}

// The sample-size and number-of-samples fields start at 1 in all three windows; the Intervals
// window's confidence level at 95; what the student types reaches the bound members.
TEST_F(AppWindowsTest, FieldsStartFilledAndTypingReachesTheMembers) {
  CDistributionDlg& dist = *frame().DistributionWindow();
  CSamplesDlg& samples = *frame().SamplesWindow();
  CIntervalsDlg& intervals = *frame().IntervalsWindow();
  EXPECT_EQ(dist.GetControlText(res::dist::kSampleSize), "1");
  EXPECT_EQ(dist.GetControlText(res::dist::kNumberOfSamples), "1");
  EXPECT_EQ(samples.GetControlText(res::samples::kSampleSize), "1");
  EXPECT_EQ(samples.GetControlText(res::samples::kNumberOfSamples), "1");
  EXPECT_EQ(intervals.GetControlText(res::intervals::kSampleSize), "1");
  EXPECT_EQ(intervals.GetControlText(res::intervals::kNumberOfSamples), "1");
  EXPECT_EQ(intervals.GetControlText(res::intervals::kConfidenceLevel), "95");
  EXPECT_EQ(state().distribution_plot.dist_sample_size, 1);

  ASSERT_TRUE(fwt::ChooseMenuCommand(frame(), res::kCmdWindowDistribution));
  ASSERT_TRUE(fwt::TypeText(dist, res::dist::kNumberOfSamples, "250"));
  dist.UpdateData(fw::DataExchange::kFromFields);
  EXPECT_EQ(dist.sample_count_text, "250");

  ASSERT_TRUE(fwt::ChooseMenuCommand(frame(), res::kCmdWindowIntervals));
  ASSERT_TRUE(fwt::TypeText(intervals, res::intervals::kConfidenceLevel, "90"));
  intervals.UpdateData(fw::DataExchange::kFromFields);
  EXPECT_EQ(intervals.confidence_level_text, "90");

  // The engine writes read-outs through the interface; the label shows them after the exchange.
  app_.Windows().SetFieldText(EngineField::kDistTotalDrawn, "17");
  app_.Windows().UpdateData(SamplingWindow::kDistribution, DataDirection::kToControls);
  EXPECT_EQ(dist.GetControlText(res::dist::kTotalDrawn), "17");
  // The number of samples typed in the Distribution window is copied to the other two.
  EXPECT_EQ(app_.Windows().FieldText(EngineField::kIntervalsSampleCount), "250");
  EXPECT_EQ(app_.Windows().FieldText(EngineField::kSamplesSampleCount), "250");
}

// At start-up the speed is 2, the button captioned "4" in all three groups.
TEST_F(AppWindowsTest, SpeedButtonOfTheStartSpeedIsChecked) {
  struct Case {
    fw::Dialog* window;
    int checked;
    std::vector<int> unchecked;
  };
  const Case cases[] = {
      {frame().DistributionWindow(),
       res::dist::kSpeed4,
       {res::dist::kSpeedF, res::dist::kSpeed3, res::dist::kSpeed2, res::dist::kSpeedS}},
      {frame().SamplesWindow(),
       res::samples::kSpeed4,
       {res::samples::kSpeedF, res::samples::kSpeed3, res::samples::kSpeed2,
        res::samples::kSpeedS}},
      {frame().IntervalsWindow(),
       res::intervals::kSpeed4,
       {res::intervals::kSpeedF, res::intervals::kSpeed3, res::intervals::kSpeed2,
        res::intervals::kSpeedS}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.window->GetCheck(c.checked)) << c.window->Caption();
    for (int id : c.unchecked) EXPECT_FALSE(c.window->GetCheck(id)) << id;
  }
}

// A speed set elsewhere reaches each window's group when the interface asks it to follow.
TEST_F(AppWindowsTest, EachWindowsSpeedButtonsFollowTheSharedSpeedWhenAsked) {
  state().series_mode.draw_speed = DrawSpeed::kS;
  app_.Windows().SyncDistributionSpeedButtons();
  app_.Windows().SyncSamplesSpeedButtons();
  EXPECT_TRUE(frame().DistributionWindow()->GetCheck(res::dist::kSpeedS));
  EXPECT_FALSE(frame().DistributionWindow()->GetCheck(res::dist::kSpeed4));
  EXPECT_TRUE(frame().SamplesWindow()->GetCheck(res::samples::kSpeedS));
  // The Intervals window was not asked and still shows the start speed.
  EXPECT_TRUE(frame().IntervalsWindow()->GetCheck(res::intervals::kSpeed4));
  app_.Windows().SyncIntervalsSpeedButtons();
  EXPECT_TRUE(frame().IntervalsWindow()->GetCheck(res::intervals::kSpeedS));
  EXPECT_FALSE(frame().IntervalsWindow()->GetCheck(res::intervals::kSpeed4));
}

// The windows' radios check themselves when clicked, each within its own group.
TEST_F(AppWindowsTest, ARadioChecksItselfWhenClicked) {
  struct Case {
    int command;
    fw::Dialog* window;
    int clicked;
    std::vector<int> cleared;
  };
  const Case cases[] = {
      {res::kCmdWindowDistribution,
       frame().DistributionWindow(),
       res::dist::kSpeed2,
       {res::dist::kSpeedF, res::dist::kSpeed4, res::dist::kSpeed3, res::dist::kSpeedS}},
      {res::kCmdWindowSamples,
       frame().SamplesWindow(),
       res::samples::kSpeedS,
       {res::samples::kSpeedF, res::samples::kSpeed4, res::samples::kSpeed3,
        res::samples::kSpeed2}},
      {res::kCmdWindowIntervals,
       frame().IntervalsWindow(),
       res::intervals::kSpeedF,
       {res::intervals::kSpeedS, res::intervals::kSpeed2, res::intervals::kSpeed3,
        res::intervals::kSpeed4}},
      {res::kCmdWindowIntervals,
       frame().IntervalsWindow(),
       res::intervals::kSortOn,
       {res::intervals::kSortOff}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(fwt::ChooseMenuCommand(frame(), c.command));
    for (int id : c.cleared) c.window->SetCheck(id, true);
    ASSERT_TRUE(fwt::Click(*c.window, c.clicked)) << c.clicked;
    EXPECT_TRUE(c.window->GetCheck(c.clicked)) << c.clicked;
    for (int id : c.cleared) EXPECT_FALSE(c.window->GetCheck(id)) << c.clicked << " " << id;
  }
  // The two groups of the Intervals window stay apart.
  EXPECT_TRUE(frame().IntervalsWindow()->GetCheck(res::intervals::kSpeedF));
}

// Each window shows its own picture: a mark drawn into it appears on screen at the same client
// point after a repaint.
TEST_F(AppWindowsTest, EachWindowPaintsItsOwnPicture) {
  DrawingResources& gfx = app_.Graphics();
  struct Case {
    int command;
    fw::Dialog* window;
    fw::MemoryDC* picture;
    Point mark;  // a client point clear of the window's controls
  };
  const Case cases[] = {
      {res::kCmdWindowDistribution,
       frame().DistributionWindow(),
       &gfx.distribution_image,
       {500, 200}},
      {res::kCmdWindowSamples, frame().SamplesWindow(), &gfx.samples_image, {150, 150}},
      {res::kCmdWindowIntervals, frame().IntervalsWindow(), &gfx.intervals_image, {350, 250}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(fwt::ChooseMenuCommand(frame(), c.command));
    ASSERT_FALSE(c.picture->GetImage().IsEmpty());
    c.picture->FillRect({c.mark.x, c.mark.y, c.mark.x + 4, c.mark.y + 4}, gfx.brush_purple);
    c.window->Invalidate();
    c.window->UpdateWindow();
    const fw::Image shown = fwt::GrabWindow(*c.window);
    EXPECT_EQ(shown.PixelAt(c.mark.x + 1, c.mark.y + 1), (fw::Color{160, 2, 190}))
        << c.window->Caption();
    EXPECT_NE(shown.PixelAt(c.mark.x + 6, c.mark.y + 1), (fw::Color{160, 2, 190}));
  }
}

TEST_F(AppWindowsTest, AboutBoxShowsTheVersionAndClosesWithOk) {
  std::string caption;
  std::vector<std::string> texts;
  bool text_drawn = false;
  fwt::ModalCapture modal([&](fw::Dialog& about) {
    caption = about.Caption();
    for (const res::ControlTemplate& control : about.Template().controls) {
      if (control.kind == res::ControlKind::kStaticText) texts.emplace_back(control.caption);
    }
    // Some dark pixels of the version line are on screen.
    const fw::Image shown = fwt::GrabWindow(about);
    const Rect line = about.DialogUnitsToClient(40, 10, 119, 8);
    for (int y = line.top; y < line.bottom; ++y) {
      for (int x = line.left; x < line.right; ++x) {
        const fw::Color c = shown.PixelAt(x, y);
        if (c.red < 100 && c.green < 100 && c.blue < 100) text_drawn = true;
      }
    }
    return fwt::Click(about, res::about::kOk) ? 1 : 0;
  });
  ASSERT_TRUE(fwt::ChooseMenuCommand(frame(), res::kCmdHelpAbout));
  EXPECT_EQ(modal.Runs(), (std::vector<int>{res::kDialogAbout}));
  EXPECT_EQ(caption, "About Orvane");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Orvane Version 5.3");
  EXPECT_FALSE(texts[1].empty());
  EXPECT_TRUE(text_drawn);
}

TEST_F(AppWindowsTest, EngineMessagesGoToAMessageBoxTitledWithTheProgram) {
  fwt::MessageBoxCapture boxes;
  app_.Windows().ShowMessage(kSampleCountLimitMessage);
  ASSERT_EQ(boxes.Messages().size(), 1u);
  EXPECT_EQ(boxes.Messages()[0].caption, "Orvane");
  EXPECT_EQ(boxes.Messages()[0].text, "The total number of samples cannot exceed 10,000");
}

// --seed chooses the seed of the draws once the windows are built: the first draw is seeded with
// exactly that number. The clock stays the calendar time.
TEST(AppSeed, ASeededSessionChoosesTheSeedAndKeepsTheClock) {
  CommandLine seeded;
  seeded.seed = 42;
  COrvaneApp fixed(seeded);
  fixed.InitInstance();
  EXPECT_EQ(fixed.State().series_seeds.chosen_seed, 42u);
  EXPECT_EQ(fixed.State().series_seeds.seed_offset, 0);

  COrvaneApp clock;
  EXPECT_FALSE(clock.State().series_seeds.chosen_seed.has_value());
  const std::int64_t before = fw::Time();
  const std::int64_t now = clock.Windows().CalendarTime();
  EXPECT_GE(now, before);
  EXPECT_LE(now, fw::Time());
}

// One draw of 20 samples of 5 from the Normal shape, as a fresh process with --seed makes it (the
// program-wide generator starts from its default seed in every process).
struct SeededDraw {
  std::vector<float> means;
  std::string mean_of_means, sd_of_means, mean_of_sds, sd_of_sds, total, intervals_total;
  int samples_scroll_max = 0, samples_scroll_pos = 0;
  int intervals_scroll_max = 0, intervals_scroll_pos = 0;
};

SeededDraw DrawTwentySeeded(std::uint32_t seed) {
  ProgramRandom().Seed(1);
  CommandLine seeded;
  seeded.seed = seed;
  COrvaneApp app(seeded);
  app.InitInstance();
  ProgramState& state = app.State();
  ApplyPresetShape(state, PresetShape::kNormal);
  ComputeContinuousStatistics(state);
  CDistributionDlg& dist = *app.Frame().DistributionWindow();
  // One field at a time, as typing would: a change of the sample size runs the window's handler,
  // which reads every field back from the controls.
  dist.sample_size_text = "5";
  dist.UpdateData(fw::DataExchange::kToFields);
  dist.sample_count_text = "20";
  dist.UpdateData(fw::DataExchange::kToFields);
  DrawSamples(state, app.Windows());

  SeededDraw draw;
  for (int r = 1; r <= state.series_totals.samples_drawn; ++r)
    draw.means.push_back(state.series_store.sample_store[r].mean);
  draw.mean_of_means = dist.GetControlText(res::dist::kMeanOfMeans);
  draw.sd_of_means = dist.GetControlText(res::dist::kSdOfMeans);
  draw.mean_of_sds = dist.GetControlText(res::dist::kMeanOfSds);
  draw.sd_of_sds = dist.GetControlText(res::dist::kSdOfSds);
  draw.total = dist.GetControlText(res::dist::kTotalDrawn);
  draw.intervals_total = app.Frame().IntervalsWindow()->GetControlText(res::intervals::kTotalDrawn);
  draw.samples_scroll_max = app.Frame().SamplesWindow()->GetScrollMax(res::samples::kScrollBar);
  draw.samples_scroll_pos = app.Frame().SamplesWindow()->GetScrollPos(res::samples::kScrollBar);
  draw.intervals_scroll_max =
      app.Frame().IntervalsWindow()->GetScrollMax(res::intervals::kScrollBar);
  draw.intervals_scroll_pos =
      app.Frame().IntervalsWindow()->GetScrollPos(res::intervals::kScrollBar);

  // The read-outs show the series summary in the formats of their labels.
  EXPECT_EQ(draw.mean_of_means,
            Format("%.2f", DisplayValue(state, state.series_totals.mean_of_means)));
  EXPECT_EQ(draw.sd_of_means, Format("%.3f", state.series_totals.sd_of_means *
                                                 state.display_transform.display_scale));
  EXPECT_EQ(draw.mean_of_sds, Format("%.3f", state.series_totals.mean_of_sds *
                                                 state.display_transform.display_scale));
  EXPECT_EQ(draw.sd_of_sds,
            Format("%.3f", state.series_totals.sd_of_sds * state.display_transform.display_scale));
  return draw;
}

TEST(AppSeed, ADrawReachesTheWindowsAndASeedRepeatsIt) {
  const SeededDraw first = DrawTwentySeeded(42);
  ASSERT_EQ(first.means.size(), 20u);
  EXPECT_EQ(first.total, "20");
  EXPECT_EQ(first.intervals_total, "20");
  EXPECT_EQ(first.samples_scroll_max, 20);
  EXPECT_EQ(first.samples_scroll_pos, 20);
  EXPECT_EQ(first.intervals_scroll_max, 20);
  EXPECT_EQ(first.intervals_scroll_pos, 20);

  const SeededDraw again = DrawTwentySeeded(42);
  EXPECT_EQ(again.means, first.means);
  EXPECT_EQ(again.mean_of_means, first.mean_of_means);
  // Another seed, other samples: the draw does follow the seed and not the clock.
  EXPECT_NE(DrawTwentySeeded(43).means, first.means);
}

// --scale F multiplies every window's design space; the placement still follows the Population
// window.
TEST(AppScale, TheScaleEnlargesEveryWindow) {
  CommandLine enlarged;
  enlarged.scale = 1.5;
  COrvaneApp app(enlarged);
  app.InitInstance();
  ProgramState& state = app.State();
  struct Case {
    fw::Dialog* window;
    int width, height;
  };
  const Case cases[] = {{app.Frame().PopulationWindow(), 450, 648},
                        {app.Frame().DistributionWindow(), 936, 669},
                        {app.Frame().SamplesWindow(), 480, 603},
                        {app.Frame().IntervalsWindow(), 763, 810}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.window->GetClientRect().Width(), c.width) << c.window->Caption();
    EXPECT_EQ(c.window->GetClientRect().Height(), c.height) << c.window->Caption();
  }
  EXPECT_EQ(state.intervals.possible_mu_extra_height, 150);
  EXPECT_EQ(app.Frame().SamplesWindow()->GetWindowRect().left,
            app.Frame().PopulationWindow()->GetWindowRect().right);
  // Later windows are built at the scale of the next start-up, not this one.
  fw::Application::Instance().SetUserScale(1.0);
}

// --scale enlarges what the toolkit draws around the windows as well: the menu bar, the status
// bar and the floating windows' title bars grow with their texts, so that on a projector the
// menus are as readable as the windows.
TEST(AppScale, TheScaleEnlargesTheMenuBarTheStatusBarAndTheTitleBars) {
  struct Chrome {
    int menu_bar, status_bar, title_bar;
  };
  auto measure = [](double scale) {
    CommandLine options;
    options.scale = scale;
    COrvaneApp app(options);
    app.InitInstance();
    const Rect frame = app.Frame().GetWindowRect();
    const Rect area = app.Frame().Area().ScreenRect();
    const fw::Dialog& population = *app.Frame().PopulationWindow();
    const int title_bar = population.ClientToScreen({0, 0}).y - population.GetWindowRect().top;
    return Chrome{area.top - frame.top, frame.bottom - area.bottom, title_bar};
  };
  const Chrome plain = measure(1.0);
  const Chrome doubled = measure(2.0);
  fw::Application::Instance().SetUserScale(1.0);
  EXPECT_GE(doubled.menu_bar * 2, plain.menu_bar * 3) << plain.menu_bar << " " << doubled.menu_bar;
  EXPECT_GE(doubled.status_bar * 2, plain.status_bar * 3)
      << plain.status_bar << " " << doubled.status_bar;
  EXPECT_GE(doubled.title_bar * 2, plain.title_bar * 3)
      << plain.title_bar << " " << doubled.title_bar;
}

// The program started with a factor its screen cannot hold builds the windows at the largest one
// that fits and says so in the status bar.
TEST(AppScreenFit, TheProgramLowersAScaleTheScreenCannotHoldAndSaysSo) {
  CommandLine options;
  options.scale = 4.0;
  options.fit_to_screen = true;
  const fw::ScreenSize screen = fw::GetScreenSize();
  const double fitted = FitUserScale(4.0, screen.width, screen.height,
                                     fw::Application::Instance().DevicePixelRatio());
  ASSERT_LT(fitted, 4.0);
  COrvaneApp app(options);
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Frame().PopulationWindow()->GetClientRect().Height(),
            static_cast<int>(432 * fitted * fw::Application::Instance().DevicePixelRatio()));
  EXPECT_NE(app.Frame().StatusText(), fw::kStatusReady);
  fw::Application::Instance().SetUserScale(1.0);
}

}  // namespace
}  // namespace orvane
