// The main frame as a student meets it: what start-up shows and where, the Window menu's show and
// Close Window commands, the Measurement commands' swap of the Population and Binomial windows,
// and the menus' check marks, greying and changing texts.
#include "app/main_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "framework/screen.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "samples/samples_dlg.h"
#include "support/test_driver.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;

// GoogleTest builds a new fixture for each test, so every test starts with its own application in
// the start-up state and nothing a test changes reaches the next one. The helpers all go through
// app_, which lets a test choose a menu command and then compare the windows with the program
// state that the same command changed.
class AppFrameTest : public ::testing::Test {
 protected:
  // app_ is a member, so it is already constructed when this body runs. The tests take references
  // to the windows straight away, so start-up has to be finished before a test body begins.
  AppFrameTest() { app_.InitInstance(); }

  ProgramState& state() { return app_.State(); }
  CMainFrame& frame() { return app_.Frame(); }
  // Returns false when the command cannot be chosen, as for the greyed Print items below. That is
  // why the tests wrap it in ASSERT_TRUE: a command that did not run would make the expectations
  // after it meaningless.
  bool Choose(int command) { return fwt::ChooseMenuCommand(frame(), command); }
  fwt::MenuItemState Item(int command) { return fwt::GetMenuItemState(frame(), command); }

  // The floating windows by the tag that names them.
  fw::Dialog* WindowOf(const std::string& tag) {
    // "POP" means whichever window the measurement mode uses at the moment of the call, so ask
    // again after a Measurement command instead of keeping the pointer. The casts give both
    // branches the one type that the conditional operator needs.
    if (tag == "POP") {
      return IsBinomial(state().population) ? static_cast<fw::Dialog*>(frame().BinomialWindow())
                                            : static_cast<fw::Dialog*>(frame().PopulationWindow());
    }
    if (tag == "CLT") return frame().DistributionWindow();
    if (tag == "SAMPLE") return frame().SamplesWindow();
    if (tag == "CI") return frame().IntervalsWindow();
    // Any tag not matched above ends here, which is how "CONT_SETTINGS" reaches the Settings
    // window. A new window needs its own branch before this line.
    return frame().SettingsDialog();
  }

  COrvaneApp app_;
};

TEST_F(AppFrameTest, StartUpShowsOnlyTheFrameAndThePopulationWindow) {
  EXPECT_TRUE(frame().IsVisible());
  EXPECT_EQ(frame().Title(), "Orvane Program");
  EXPECT_EQ(frame().StatusPanes(), (std::vector<std::string>{"Ready", "CAP", "NUM", "SCRL"}));
  const fw::ScreenSize screen = fw::GetScreenSize();
  // The frame starts at the screen's corner, takes its full width and ends 55 pixels above its
  // bottom: on a 1920 by 1080 screen the expected rectangle is 0, 0, 1920, 1025.
  EXPECT_EQ(frame().GetWindowRect(), (Rect{0, 0, screen.width, screen.height - 55}));

  EXPECT_TRUE(frame().PopulationWindow()->IsVisible());
  EXPECT_FALSE(frame().DistributionWindow()->IsVisible());
  EXPECT_FALSE(frame().SamplesWindow()->IsVisible());
  EXPECT_FALSE(frame().IntervalsWindow()->IsVisible());
  EXPECT_FALSE(frame().SettingsDialog()->IsVisible());
  // The Binomial window does not exist until Measurement > Binomial is chosen, so code that asks
  // for it must expect null before then.
  EXPECT_EQ(frame().BinomialWindow(), nullptr);

  // The hidden windows already count as open, and Measurement > Continuous emptied the series.
  EXPECT_EQ(state().options.distribution_window_open, 1);
  EXPECT_EQ(state().options.samples_window_open, 1);
  EXPECT_EQ(state().options.intervals_window_open, 1);
  EXPECT_EQ(state().series_mode.add_more_mode, 0);
  // The tag names the Settings window although that window is hidden: being the active window in
  // the state does not imply being visible.
  EXPECT_EQ(ActiveWindowTag(state().options.active_window_tag), "CONT_SETTINGS");

  // The extra height is 100 units at the window's vertical scale, cut to whole pixels by the cast:
  // a scale of 1.5 gives 150.
  EXPECT_EQ(state().intervals.possible_mu_extra_height,
            static_cast<int>(100 * state().intervals.intervals_scale_y));
  // The state holds the size of the whole window with its title bar and borders, not that of the
  // client area.
  const Rect intervals = frame().IntervalsWindow()->GetWindowRect();
  EXPECT_EQ(state().intervals.intervals_window_width, intervals.Width());
  EXPECT_EQ(state().intervals.intervals_window_height, intervals.Height());
}

TEST_F(AppFrameTest, WindowsAppearRightOfThePopulationWindowWhenFirstChosen) {
  const Rect population = frame().PopulationWindow()->GetWindowRect();
  const Rect area = frame().Area().ScreenRect();
  struct Case {
    int command;
    std::string tag;
  };
  // No window is closed between the cases, so all four end up stacked at the same corner. This
  // shows that a window's place follows the Population window and not the windows shown before it.
  const Case cases[] = {{res::kCmdWindowSamples, "SAMPLE"},
                        {res::kCmdWindowDistribution, "CLT"},
                        {res::kCmdWindowIntervals, "CI"},
                        {res::kCmdWindowSettings, "CONT_SETTINGS"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Choose(c.command)) << c.tag;
    fw::Dialog* window = WindowOf(c.tag);
    EXPECT_TRUE(window->IsVisible()) << c.tag;
    EXPECT_EQ(ActiveWindowTag(state().options.active_window_tag), c.tag);
    const Rect r = window->GetWindowRect();
    EXPECT_EQ(r.left, population.right) << c.tag;
    // Their templates put them at the top of the frame's area, one dialog unit above the
    // Population window.
    EXPECT_EQ(r.top, area.top) << c.tag;
    EXPECT_LT(r.top, population.top) << c.tag;
  }
  EXPECT_TRUE(frame().PopulationWindow()->IsVisible());
}

TEST_F(AppFrameTest, CloseWindowHidesTheWindowTheTagNames) {
  struct Case {
    int command;
    std::string tag;
    // A pointer to member lets each row name its own flag, which the loop then reads from the live
    // state after the command.
    int OptionsState::*open_flag;  // nullptr: the window has no open flag
  };
  // The Settings row relies on the fixture starting in Continuous mode, because the other two
  // modes grey that command.
  const Case cases[] = {
      {res::kCmdWindowSamples, "SAMPLE", &OptionsState::samples_window_open},
      {res::kCmdWindowDistribution, "CLT", &OptionsState::distribution_window_open},
      {res::kCmdWindowIntervals, "CI", &OptionsState::intervals_window_open},
      {res::kCmdWindowSettings, "CONT_SETTINGS", nullptr},
      {res::kCmdWindowPopulation, "POP", nullptr},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Choose(c.command));
    // Without this check a window that never appeared would pass the hidden test below.
    ASSERT_TRUE(WindowOf(c.tag)->IsVisible()) << c.tag;
    ASSERT_TRUE(Choose(res::kCmdWindowClose));
    EXPECT_FALSE(WindowOf(c.tag)->IsVisible()) << c.tag;
    if (c.open_flag) {
      EXPECT_EQ(state().options.*c.open_flag, 0) << c.tag;
    }
    // Closing hides the window but leaves the tag on it, so the tag still names the window chosen
    // last.
    EXPECT_EQ(ActiveWindowTag(state().options.active_window_tag), c.tag);
  }
  // Choosing a closed window again shows it and counts it as open.
  ASSERT_TRUE(Choose(res::kCmdWindowSamples));
  EXPECT_TRUE(frame().SamplesWindow()->IsVisible());
  EXPECT_EQ(state().options.samples_window_open, 1);
}

TEST_F(AppFrameTest, BinomialWindowTakesThePopulationWindowsPlaceAndBack) {
  CPopulationDlg& population = *frame().PopulationWindow();
  // Somewhere the template would not put either window, so a wrong corner shows.
  population.MoveTo({population.GetWindowRect().left + 37, population.GetWindowRect().top + 23});
  // Taken after the move, so it holds the shifted corner that the Binomial window has to take
  // over.
  const Rect before = population.GetWindowRect();

  ASSERT_TRUE(Choose(res::kCmdMeasureBinomial));
  // An ASSERT, since the next line dereferences the pointer.
  ASSERT_NE(frame().BinomialWindow(), nullptr);
  CBinomialDlg& binomial = *frame().BinomialWindow();
  EXPECT_EQ(state().population.measurement_mode, MeasurementMode::kBinomial);
  EXPECT_FALSE(population.IsVisible());
  EXPECT_TRUE(binomial.IsVisible());
  // Only the corner is handed over; the sizes of the two windows are not compared.
  EXPECT_EQ(binomial.GetWindowRect().left, before.left);
  EXPECT_EQ(binomial.GetWindowRect().top, before.top);

  // In Binomial mode Window > Population and Close Window mean the Binomial window.
  ASSERT_TRUE(Choose(res::kCmdWindowPopulation));
  EXPECT_EQ(ActiveWindowTag(state().options.active_window_tag), "POP");
  ASSERT_TRUE(Choose(res::kCmdWindowClose));
  EXPECT_FALSE(binomial.IsVisible());
  // Closing in Binomial mode must not bring the Population window back in its place.
  EXPECT_FALSE(population.IsVisible());
  ASSERT_TRUE(Choose(res::kCmdWindowPopulation));
  EXPECT_TRUE(binomial.IsVisible());

  // Moving the Binomial window separates two outcomes: the Population window must appear at the
  // Binomial window's present corner, not at the one it had when it was hidden.
  binomial.MoveTo({before.left + 11, before.top + 5});
  // Discrete and Continuous share the Population window, so leaving Binomial for either one swaps
  // the windows back.
  ASSERT_TRUE(Choose(res::kCmdMeasureDiscrete));
  EXPECT_EQ(state().population.measurement_mode, MeasurementMode::kDiscrete);
  EXPECT_FALSE(binomial.IsVisible());
  EXPECT_TRUE(population.IsVisible());
  EXPECT_EQ(population.GetWindowRect().left, before.left + 11);
  EXPECT_EQ(population.GetWindowRect().top, before.top + 5);
}

TEST_F(AppFrameTest, MenusGreyCheckAndNameTheirItemsFromTheState) {
  for (int print : {res::kCmdFilePrint, res::kCmdFilePrintPreview, res::kCmdFilePrintSetup}) {
    EXPECT_TRUE(Item(print).found) << print;
    EXPECT_FALSE(Item(print).enabled) << print;
    EXPECT_FALSE(Choose(print)) << print;
  }
  struct ModeCase {
    int command;
    bool settings_enabled;
  };
  // The order makes every choice a real change of mode, since start-up is Continuous, and it
  // leaves Continuous in force for the checks below. The type is spelled out in each entry because
  // a range-for cannot deduce it from bare braces.
  for (const ModeCase& c :
       {ModeCase{res::kCmdMeasureDiscrete, false}, ModeCase{res::kCmdMeasureBinomial, false},
        ModeCase{res::kCmdMeasureContinuous, true}}) {
    ASSERT_TRUE(Choose(c.command));
    EXPECT_EQ(Item(res::kCmdWindowSettings).enabled, c.settings_enabled) << c.command;
    EXPECT_FALSE(Item(res::kCmdFilePrint).enabled);
    for (int mode :
         {res::kCmdMeasureBinomial, res::kCmdMeasureDiscrete, res::kCmdMeasureContinuous}) {
      // The three modes behave as a radio group: after each choice exactly the chosen one is
      // checked.
      EXPECT_EQ(Item(mode).checked, mode == c.command) << c.command << " " << mode;
    }
  }

  EXPECT_EQ(Item(res::kCmdOptionsProportionAbove).text, "Proportion &Above");
  EXPECT_EQ(Item(res::kCmdOptionsProportionBelow).text, "Proportion &Below");
  // The same two commands carry different texts depending on the number of sliders: Above and
  // Below with one, Outside and Between with two.
  ASSERT_TRUE(Choose(res::kCmdOptionsTwoSlidersSeparate));
  EXPECT_EQ(Item(res::kCmdOptionsProportionAbove).text, "Proportion &Outside");
  EXPECT_EQ(Item(res::kCmdOptionsProportionBelow).text, "Proportion &Between");
  ASSERT_TRUE(Choose(res::kCmdOptionsOneSlider));
  EXPECT_EQ(Item(res::kCmdOptionsProportionAbove).text, "Proportion &Above");

  // Each Options command and the check marks it leaves on its group.
  struct OptionCase {
    int command;
    std::vector<int> checked;
  };
  const std::vector<int> values = {res::kCmdOptionsObservedValues, res::kCmdOptionsZValues,
                                   res::kCmdOptionsTValues};
  const std::vector<int> sides = {res::kCmdOptionsProportionAbove, res::kCmdOptionsProportionBelow};
  const std::vector<int> sliders = {res::kCmdOptionsOneSlider, res::kCmdOptionsTwoSlidersSeparate,
                                    res::kCmdOptionsTwoSlidersTandem};
  const OptionCase cases[] = {
      {res::kCmdOptionsZValues, {res::kCmdOptionsZValues}},
      {res::kCmdOptionsTValues, {res::kCmdOptionsTValues}},
      {res::kCmdOptionsObservedValues, {res::kCmdOptionsObservedValues}},
      {res::kCmdOptionsProportionAbove, {res::kCmdOptionsProportionAbove}},
      {res::kCmdOptionsProportionBelow, {res::kCmdOptionsProportionBelow}},
      {res::kCmdOptionsTwoSlidersTandem, {res::kCmdOptionsTwoSlidersTandem}},
      {res::kCmdOptionsTwoSlidersSeparate, {res::kCmdOptionsTwoSlidersSeparate}},
      {res::kCmdOptionsOneSlider, {res::kCmdOptionsOneSlider}},
  };
  for (const OptionCase& c : cases) {
    ASSERT_TRUE(Choose(c.command));
    for (const auto* group : {&values, &sides, &sliders}) {
      // A command is compared only with the group it belongs to. Choosing T values, for instance,
      // expects observed and Z unchecked and T checked, and says nothing about the sides or the
      // sliders.
      if (std::find(group->begin(), group->end(), c.command) == group->end()) continue;
      for (int item : *group) {
        EXPECT_EQ(Item(item).checked, item == c.command) << c.command << " " << item;
      }
    }
  }
  // Possible mu belongs to no group: it is a toggle, off at first and checked after one choice.
  EXPECT_FALSE(Item(res::kCmdOptionsPossibleMu).checked);
  ASSERT_TRUE(Choose(res::kCmdOptionsPossibleMu));
  EXPECT_TRUE(Item(res::kCmdOptionsPossibleMu).checked);
}

TEST_F(AppFrameTest, TwoSliderCommandsCorrectTheSliderPositions) {
  struct Case {
    int command;
    float z1, z2;
    float want_z1, want_z2;
  };
  // Separate needs the first slider below the second: 1.0 against 0.5 is pulled to 0.4, just under
  // it, while 0.2 is already below and stays. Tandem mirrors the pair around zero from the first
  // slider alone: 0.8 becomes -0.8 and 0.8, and -0.3 gives -0.3 and 0.3 whatever the second one
  // held.
  const Case cases[] = {
      {res::kCmdOptionsTwoSlidersSeparate, 1.0f, 0.5f, 0.4f, 0.5f},
      {res::kCmdOptionsTwoSlidersSeparate, 0.2f, 0.5f, 0.2f, 0.5f},
      {res::kCmdOptionsTwoSlidersTandem, 0.8f, 0.0f, -0.8f, 0.8f},
      {res::kCmdOptionsTwoSlidersTandem, -0.3f, 2.0f, -0.3f, 0.3f},
  };
  // Round numbers: mean 5 and a standard error of 0.5 (an SD of 0.5 at the sample size 1 of the
  // Distribution window's field) put z = 0.4 at 5.2 on the identity display.
  state().population_stats.population_mean = 5.0f;
  state().population_stats.population_sd = 0.5f;
  state().distribution_plot.standard_error = 0.5f;
  ResetDisplayTransform(state());
  for (const Case& c : cases) {
    // Going back to one slider makes each case start from the same option. The positions are
    // written after it and right before the command under test, so that the command finds exactly
    // these values.
    ASSERT_TRUE(Choose(res::kCmdOptionsOneSlider));
    state().distribution_sliders.slider1_z = c.z1;
    state().distribution_sliders.slider2_z = c.z2;
    ASSERT_TRUE(Choose(c.command));
    EXPECT_EQ(state().options.one_slider, 0);
    // The refresh after the command keeps each slider at the value it shows (a float) and
    // recomputes its z from it: equal to a few units in the 7th digit.
    EXPECT_NEAR(state().distribution_sliders.slider1_z, c.want_z1, 1e-5)
        << c.command << " " << c.z1;
    EXPECT_NEAR(state().distribution_sliders.slider2_z, c.want_z2, 1e-5)
        << c.command << " " << c.z1;
    // A value is the mean plus z standard errors: z = -0.8 gives 5 - 0.4 = 4.6, and z = 0.8 gives
    // 5.4.
    EXPECT_NEAR(state().distribution_sliders.slider1_value, 5.0 + 0.5 * c.want_z1, 1e-5);
    EXPECT_NEAR(state().distribution_sliders.slider2_value, 5.0 + 0.5 * c.want_z2, 1e-5);
  }
}

// A population the tests can recognise after a Measurement command.
void GiveThePopulationAShape(ProgramState& state) {
  // The points are counted from 1 up to and including kContinuousPoints; entry 0 is left alone.
  // Each height differs from its neighbours, so point 7 is recognised by 107.
  for (int k = 1; k <= kContinuousPoints; ++k) state.population_view.population_top_y[k] = 100 + k;
  state.population_stats.population_mean = 3.25f;
  state.population_stats.population_total = 42.0f;
}

TEST_F(AppFrameTest, ChoosingTheModeInForceKeepsThePopulationButEmptiesTheSeries) {
  // Continuous is already in force at start-up, while Binomial has to be entered first, so that
  // the second choice of it is the repeated one.
  for (int mode : {res::kCmdMeasureContinuous, res::kCmdMeasureBinomial}) {
    if (mode == res::kCmdMeasureBinomial) {
      ASSERT_TRUE(Choose(mode));
    }
    // Comes after the mode is entered, because a real change of mode clears the population.
    GiveThePopulationAShape(state());
    // Leftovers of a series in progress, both non-zero so that their reset can be seen.
    state().series_totals.samples_drawn = 5;
    state().series_mode.add_more_mode = 1;
    ASSERT_TRUE(Choose(mode));
    EXPECT_EQ(state().population_view.population_top_y[7], 107) << mode;
    EXPECT_FLOAT_EQ(state().population_stats.population_mean, 3.25f) << mode;
    EXPECT_EQ(state().series_totals.samples_drawn, 0) << mode;
    EXPECT_EQ(state().series_mode.add_more_mode, 0) << mode;
  }
}

TEST_F(AppFrameTest, ANewModeClearsThePopulationAndTheSettings) {
  CPopulationDlg& population = *frame().PopulationWindow();
  CSettingsDlg& settings = *frame().SettingsDialog();
  // Shown while the mode is still Continuous, so that its hiding by the new mode can be observed.
  ASSERT_TRUE(Choose(res::kCmdWindowSettings));
  GiveThePopulationAShape(state());
  population.SetShapeName("NORMAL");
  // A scale and shift other than 1 and 0, as otherwise the return to the identity display would
  // prove nothing.
  state().display_transform.display_scale = 8.0f;
  state().display_transform.display_shift = 95.0f;
  settings.mean_text = "  100.00";
  // Copies the member into the edit field, so the window holds the text in both places before the
  // mode changes.
  settings.UpdateData(fw::DataExchange::kToFields);

  ASSERT_TRUE(Choose(res::kCmdMeasureDiscrete));
  EXPECT_EQ(state().population_stats.population_total, 0.0f);
  EXPECT_EQ(state().population_stats.population_mean, 0.0f);
  // "DISTRIBUTION" is the name the window carries once no shape is in force.
  EXPECT_EQ(population.ShapeName(), "DISTRIBUTION");
  EXPECT_FALSE(settings.IsVisible());
  EXPECT_EQ(settings.mean_text, "");
  EXPECT_EQ(state().display_transform.display_scale, 1.0f);
  EXPECT_EQ(state().display_transform.display_shift, 0.0f);
}

TEST_F(AppFrameTest, PossibleMuMakesTheIntervalsWindowTallerAndBack) {
  CIntervalsDlg& intervals = *frame().IntervalsWindow();
  ASSERT_TRUE(Choose(res::kCmdWindowIntervals));
  const Rect start = intervals.GetWindowRect();
  // With an extra height of zero the comparison below would hold even if the window never grew.
  ASSERT_GT(state().intervals.possible_mu_extra_height, 0);

  ASSERT_TRUE(Choose(res::kCmdOptionsPossibleMu));
  EXPECT_EQ(state().options.possible_mu, 1);
  Rect r = intervals.GetWindowRect();
  EXPECT_EQ(r.left, start.left);
  EXPECT_EQ(r.top, start.top);
  EXPECT_EQ(r.Width(), start.Width());
  EXPECT_EQ(r.Height(), start.Height() + state().intervals.possible_mu_extra_height);
  // The strip must reach the bottom of the client area after growing as well as after shrinking,
  // so its rectangle has to be recomputed on each change of height.
  EXPECT_EQ(state().intervals.intervals_strip_rect.bottom, intervals.GetClientRect().bottom);

  ASSERT_TRUE(Choose(res::kCmdOptionsPossibleMu));
  EXPECT_EQ(state().options.possible_mu, 0);
  // The whole rectangle is compared, so growing and shrinking must use the same amount, or the
  // window would drift in size with each toggle.
  EXPECT_EQ(intervals.GetWindowRect(), start);
  EXPECT_EQ(state().intervals.intervals_strip_rect.bottom, intervals.GetClientRect().bottom);

  // Growing in place is no move: Close Window still means the window chosen last.
  ASSERT_TRUE(Choose(res::kCmdWindowPopulation));
  ASSERT_TRUE(Choose(res::kCmdOptionsPossibleMu));
  // Moving the Intervals window would turn the tag into "CI", and Close Window would then hide the
  // wrong window.
  EXPECT_EQ(ActiveWindowTag(state().options.active_window_tag), "POP");
}

}  // namespace
}  // namespace orvane
