// Texts and marks that used to run into one another after a draw of 1,000 samples of 25 from
// Normal: each pair now keeps at least a pixel of the background between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "app/start_population.h"
#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "logic/distribution/distribution_texts.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
#include "support/session_options.h"
#include "support/test_driver.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;

// The cell of the first text the window's picture shows as `text`, in the font face given.
Rect CellOf(const fw::Dialog& window, std::string_view text, std::string_view face = "") {
  for (const fw::RecordedText& t : window.Surface().Texts().Entries()) {
    if (t.text == text && (face.empty() || t.font_face == face)) return t.cell;
  }
  return {};
}

// Pixels of the colour in the rectangle (held to the picture).
int CountColour(const fw::Dialog& window, const Rect& r, fw::Color colour) {
  const fw::Image& picture = window.Surface();
  int count = 0;
  for (int y = std::max(0, r.top); y < std::min(picture.Height(), r.bottom); ++y) {
    for (int x = std::max(0, r.left); x < std::min(picture.Width(), r.right); ++x) {
      if (picture.PixelAt(x, y) == colour) ++count;
    }
  }
  return count;
}

class TextsApartTest : public ::testing::Test {
 protected:
  TextsApartTest() {
    options_.shape_command = res::kCmdShapeNormal;
    app_.InitInstance();
    SetUpStartPopulation(app_, options_);
    CMainFrame& frame = app_.Frame();
    for (int command : {res::kCmdWindowSamples, res::kCmdWindowDistribution}) {
      fwt::ChooseMenuCommand(frame, command);
    }
    CDistributionDlg& dist = Dist();
    dist.SetControlText(res::dist::kSampleSize, "25");
    dist.SetControlText(res::dist::kNumberOfSamples, "1000");
    dist.ClickButton(res::dist::kSpeedF);
    dist.ClickButton(res::dist::kDrawSamples);
    frame.PaintNow();
  }
  CDistributionDlg& Dist() { return *app_.Frame().DistributionWindow(); }
  CSamplesDlg& Samples() { return *app_.Frame().SamplesWindow(); }
  const ProgramState& State() { return app_.State(); }

  CommandLine options_ = test::SeededSession(1);
  COrvaneApp app_{options_};
};

TEST_F(TextsApartTest, NoListedPairTouches) {
  struct Pair {
    const char* what;
    std::function<int()> gap;  // pixels of background between the two
    int at_least = 1;          // less is touching
  };
  const fw::Color red = palette::kRed;
  const std::vector<Pair> pairs{
      {"the slider's line and the tick labels under the axis",
       [&] {
         for (const char* label : {"4.0", "5.0", "6.0"}) {
           if (CountColour(Dist(), CellOf(Dist(), label), red) > 0) return 0;
         }
         return 1;
       }},
      {"the slider's line and mu",
       [&] {
         const Rect mu = CellOf(Dist(), "m", "Symbol");
         const Rect left_of{mu.left - 2, mu.top, mu.left, mu.bottom};
         return mu.IsEmpty() || CountColour(Dist(), left_of, red) > 0 ? 0 : 1;
       }},
      {"M and mu",
       [&] {
         const Rect m = CellOf(Dist(), "M");
         const Rect mu = CellOf(Dist(), "m", "Symbol");
         if (m.IsEmpty()) return 1;
         return m.left < mu.left ? mu.left - m.right : m.left - mu.right;
       }},
      {"10.0 and the plot's frame",
       [&] {
         return State().distribution_plot.plot_frame.right - 1 - CellOf(Dist(), "10.0").right;
       }},
      {"the tallest bar and the plot's title",
       [&] {
         int top = State().distribution_plot.plot_frame.bottom;
         for (const Rect& bar : State().distribution_view.bar_rects) {
           if (!bar.IsEmpty()) top = std::min(top, bar.top);
         }
         return top - CellOf(Dist(), "Distribution of Sample Means").bottom;
       }},
      {"NEW SERIES and the plot's frame",
       [&] {
         return State().distribution_plot.plot_frame.left -
                Dist().ControlRect(res::dist::kSeriesMode).right;
       }},
      {"the Samples window's DRAW SAMPLES and its right edge",
       [&] {
         return Samples().GetClientRect().right -
                Samples().ControlRect(res::samples::kDrawSamples).right;
       },
       // A face filled to its edge needs the margin the speed buttons' faces above it show.
       3},
  };
  for (const Pair& pair : pairs) EXPECT_GE(pair.gap(), pair.at_least) << pair.what;
}

// Where the tallest bar fills the plot (one value per sample, a series added to in an animated
// draw, which lets the bars grow to the plot's top before scaling it again, then 21 bins), here and
// at a scale where the title's cell reaches the plot's top: background stays between the title's
// lowest ink and the bar (2 rows in the first case, the tightest of some thousand draws tried).
struct FullPlot {
  const char* what;
  int shape_command;
  int binomial_button;  // 2: p = 0.05
  double scale;
};

class TallestBarTest : public ::testing::TestWithParam<FullPlot> {};

TEST_P(TallestBarTest, StaysBelowThePlotsTitle) {
  CommandLine options = test::SeededSession(1, GetParam().scale);
  options.shape_command = GetParam().shape_command;
  options.binomial_button = GetParam().binomial_button;
  COrvaneApp app(options);
  app.InitInstance();
  SetUpStartPopulation(app, options);
  fwt::ChooseMenuCommand(app.Frame(), res::kCmdWindowDistribution);
  CDistributionDlg& dist = *app.Frame().DistributionWindow();
  dist.SetControlText(res::dist::kSampleSize, "1");
  dist.SetControlText(res::dist::kNumberOfSamples, "1000");
  dist.ClickButton(res::dist::kSpeedF);
  dist.ClickButton(res::dist::kDrawSamples);
  // 200 more, animated: the bars grow up to the plot's top before the plot is scaled again.
  dist.ClickButton(res::dist::kSeriesMode);  // ADD MORE
  dist.SetControlText(res::dist::kNumberOfSamples, "200");
  dist.ClickButton(res::dist::kSpeed4);
  dist.ClickButton(res::dist::kDrawSamples);
  dist.ClickButton(res::dist::kWidth21);
  dist.ClickButton(res::dist::kSpeedF);
  dist.ClickButton(res::dist::kDrawSamples);
  app.Frame().PaintNow();
  const ProgramState& state = app.State();
  ASSERT_EQ(state.series_totals.samples_drawn, 1400);
  int bar_top = state.distribution_plot.plot_frame.bottom;
  for (const Rect& bar : state.distribution_view.bar_rects) {
    if (!bar.IsEmpty()) bar_top = std::min(bar_top, bar.top);
  }
  const Rect title = CellOf(dist, HistogramTitle(state));
  ASSERT_FALSE(title.IsEmpty());
  int ink_bottom = title.top;  // below the title's lowest black pixel
  for (int y = title.top; y < title.bottom; ++y) {
    if (CountColour(dist, {title.left, y, title.right, y + 1}, fw::kBlack) > 0) ink_bottom = y + 1;
  }
  EXPECT_GE(bar_top - ink_bottom, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TallestBarTest,
                         ::testing::Values(FullPlot{"SkewPlus", res::kCmdShapeSkewPlus, 0, 1.0},
                                           FullPlot{"SkewPlusAt06", res::kCmdShapeSkewPlus, 0, 0.6},
                                           FullPlot{"BinomialP005", 0, 2, 1.0},
                                           FullPlot{"NormalAt15", res::kCmdShapeNormal, 0, 1.5}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(EmptyPopulation, ShowsWhereTheCurveComesFromAndNoSdBracket) {
  COrvaneApp app(test::SeededSession(1));
  app.InitInstance();
  app.Frame().PaintNow();
  const fw::Dialog& population = *app.Frame().PopulationWindow();
  EXPECT_FALSE(CellOf(population, "Pick a shape in the DISTRIBUTION box,").IsEmpty());
  EXPECT_FALSE(CellOf(population, "or draw one with the mouse").IsEmpty());
  // Nothing black just left of the SD's label: the bracket of a spread of 0 is not drawn.
  const Rect sd = CellOf(population, "s = ");
  ASSERT_FALSE(sd.IsEmpty());
  EXPECT_EQ(CountColour(population, {sd.left - 4, sd.top, sd.left, sd.bottom}, fw::kBlack), 0);
  EXPECT_EQ(app.Frame().StatusText(), "Ready");
}

TEST(NextStep, TheStatusBarSaysHowToGoOnUntilASeriesIsDrawn) {
  CommandLine options = test::SeededSession(1);
  options.shape_command = res::kCmdShapeNormal;
  COrvaneApp app(options);
  app.InitInstance();
  SetUpStartPopulation(app, options);
  EXPECT_EQ(app.Frame().StatusText(), "Window > Orvane (Ctrl+3), then DRAW SAMPLES");
  EXPECT_TRUE(CellOf(*app.Frame().PopulationWindow(), "or draw one with the mouse").IsEmpty());
  fwt::ChooseMenuCommand(app.Frame(), res::kCmdWindowDistribution);
  app.Frame().DistributionWindow()->ClickButton(res::dist::kDrawSamples);
  EXPECT_NE(app.Frame().StatusText(), "Window > Orvane (Ctrl+3), then DRAW SAMPLES");
}

TEST(GettingStarted, HelpOpensThePageAndOkClosesIt) {
  COrvaneApp app(test::SeededSession(1));
  app.InitInstance();
  std::vector<std::string> texts;
  fwt::ModalCapture page([&texts](fw::Dialog& dialog) {
    dialog.UpdateWindow();
    for (const fw::RecordedText& t : dialog.Surface().Texts().Entries()) texts.push_back(t.text);
    fwt::Click(dialog, 1);
    return 0;
  });
  ASSERT_TRUE(fwt::ChooseMenuCommand(app.Frame(), res::kCmdHelpGettingStarted));
  EXPECT_EQ(page.Runs().size(), 1u);
  for (const char* heading : {"A FIRST SESSION", "THE FOUR WINDOWS", "KEYS"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), heading), texts.end()) << heading;
  }
}

}  // namespace
}  // namespace orvane
