// The windows in front of a class: Window > Arrange lays the shown windows side by side without
// overlap on any screen and at any --scale, and a window shown larger or smaller (its corner
// dragged, Arrange, F11) shows the very numbers it shows at its built size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "app/start_population.h"
#include "distribution/distribution_dlg.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/state/intervals_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_types.h"
#include "samples/samples_dlg.h"
#include "support/rects.h"
#include "support/session_options.h"
#include "support/test_driver.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;
using testing::Overlap;

// The order matters: the tests below take index 0 as the Population window and index 1 as the
// Distribution window, and DrawnAt joins the windows' texts in this order so that two runs compare
// entry by entry.
std::vector<fw::Dialog*> PlotWindows(CMainFrame& frame) {
  return {frame.PopulationWindow(), frame.DistributionWindow(), frame.SamplesWindow(),
          frame.IntervalsWindow()};
}

// Opens the three windows that need a menu command; the Population window is not among them, as
// start-up already shows it. Distribution comes last, which leaves it the active window that the
// full-screen test expects to see enlarged.
void ShowPlotWindows(CMainFrame& frame) {
  for (int command :
       {res::kCmdWindowSamples, res::kCmdWindowIntervals, res::kCmdWindowDistribution}) {
    // A failed ASSERT returns from this helper only, so the calling test still runs on after the
    // failure is recorded.
    ASSERT_TRUE(fwt::ChooseMenuCommand(frame, command));
  }
}

// One case for ArrangeTest: width and height size the main frame, and scale goes to the session's
// options.
struct Screen {
  int width;
  int height;
  double scale;
};

class ArrangeTest : public ::testing::TestWithParam<Screen> {};

TEST_P(ArrangeTest, TheShownWindowsLieSideBySideInsideTheAreaAtOneZoom) {
  const Screen screen = GetParam();
  COrvaneApp app(test::SeededSession(1234, screen.scale));
  app.InitInstance();
  CMainFrame& frame = app.Frame();
  frame.SetGeometry(0, 0, screen.width, screen.height - 55);
  fwt::ProcessEvents();
  ShowPlotWindows(frame);
  ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdWindowArrange));
  fwt::ProcessEvents();

  const Rect area = frame.Area().ScreenRect();
  const std::vector<fw::Dialog*> windows = PlotWindows(frame);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const Rect r = windows[i]->GetWindowRect();
    SCOPED_TRACE(windows[i]->Caption());
    EXPECT_TRUE(windows[i]->IsVisible());
    EXPECT_DOUBLE_EQ(windows[i]->Zoom(), windows[0]->Zoom());
    EXPECT_GE(r.left, area.left);
    EXPECT_GE(r.top, area.top);
    EXPECT_LE(r.right, area.right);
    EXPECT_LE(r.bottom, area.bottom);
    // Starting j below i checks each pair once: four windows give six pairs.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(Overlap(r, windows[j]->GetWindowRect())) << windows[j]->Caption();
    }
  }
  // The Population window at the top-left corner, the Distribution window beside it.
  const Rect population = windows[0]->GetWindowRect();
  // The extra parentheses keep the preprocessor from taking the commas inside the braces as
  // separators of the macro's arguments.
  EXPECT_EQ((Point{population.left, population.top}), (Point{area.left, area.top}));
  EXPECT_EQ(windows[1]->GetWindowRect().left, population.right);
  // The area is used: the windows could not all be larger.
  const bool large_screen = screen.width >= 1920 && screen.scale == 1.0;
  // Two of the four cases must enlarge the windows (1920 and 3840 wide at scale 1.0) and the 1366
  // one must shrink them. For 1920 at scale 1.5 neither is asked, only that the windows fit, lie
  // apart and share one zoom.
  if (large_screen) {
    EXPECT_GT(windows[0]->Zoom(), 1.0);
  }
  if (screen.width == 1366) {
    EXPECT_LT(windows[0]->Zoom(), 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ArrangeTest,
                         ::testing::Values(Screen{1366, 768, 1.0}, Screen{1920, 1080, 1.0},
                                           Screen{3840, 2160, 1.0}, Screen{1920, 1080, 1.5}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // scale is written times ten: 1.5 gives "1920x1080_scale15", which also
                           // keeps it distinct from "1920x1080_scale10".
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height) + "_scale" +
                                  std::to_string(static_cast<int>(info.param.scale * 10));
                         });

// Everything a window shows that a student reads: the texts of its picture with their places in
// the window's own pixels, and the texts of its controls.
std::vector<std::string> ShownTexts(const fw::Dialog& window) {
  std::vector<std::string> shown;
  for (const fw::RecordedText& t : window.Surface().Texts().Entries()) {
    // The anchor is part of the entry, so a text that keeps its words but moves by a single pixel
    // also makes two lists differ.
    shown.push_back(t.text + " @" + std::to_string(t.anchor.x) + "," + std::to_string(t.anchor.y));
  }
  for (const res::ControlTemplate& c : window.Template().controls) {
    // The id in front tells which control differs when a comparison fails; controls with an id of
    // 0 or less are left out.
    if (c.id > 0) shown.push_back(std::to_string(c.id) + ": " + window.GetControlText(c.id));
  }
  return shown;
}

// A series of 1,000 samples of 25 from Normal drawn with every window shown at the zoom, then the
// windows shown at zoom_after (as a drag of their corners leaves them) and the sliders read again.
std::vector<std::string> DrawnAt(double zoom, double zoom_after) {
  // The seed is fixed and each call builds its own program, so two calls draw the same samples and
  // a difference in the result can come only from the zooms.
  CommandLine options = test::SeededSession(1234);
  options.shape_command = res::kCmdShapeNormal;
  COrvaneApp app(options);
  app.InitInstance();
  SetUpStartPopulation(app, options);
  CMainFrame& frame = app.Frame();
  ShowPlotWindows(frame);
  // Set before the draw, so that the series is drawn and its read-outs are filled while the
  // windows are zoomed.
  for (fw::Dialog* window : PlotWindows(frame)) window->SetZoom(zoom);
  CDistributionDlg& dist = *frame.DistributionWindow();
  namespace id = res::dist;
  dist.SetControlText(id::kSampleSize, "25");
  dist.SetControlText(id::kNumberOfSamples, "1000");
  dist.ClickButton(id::kSpeedF);
  dist.ClickButton(id::kDrawSamples);
  for (fw::Dialog* window : PlotWindows(frame)) window->SetZoom(zoom_after);
  fwt::ProcessEvents();
  // ShownTexts reads the texts recorded with each window's picture, so the painting has to come
  // before the reading.
  frame.PaintNow();
  std::vector<std::string> shown;
  for (fw::Dialog* window : PlotWindows(frame)) {
    const std::vector<std::string> texts = ShownTexts(*window);
    shown.insert(shown.end(), texts.begin(), texts.end());
  }
  return shown;
}

// At start-up the windows are placed apart but never enlarged, so the text stays as crisp as the
// window draws it; Window > Arrange enlarges them on request.
TEST(ArrangeAtStartUp, PlacesTheWindowsApartAtTheirOwnSize) {
  COrvaneApp app(test::SeededSession(1234, 1.0));
  app.InitInstance();
  CMainFrame& frame = app.Frame();
  frame.SetGeometry(0, 0, 1920, 1080 - 55);
  fwt::ProcessEvents();
  // Called while windows such as Samples are still hidden: the places given here must hold until
  // ShowPlotWindows opens them.
  frame.ArrangeAtStartup();
  ShowPlotWindows(frame);
  const std::vector<fw::Dialog*> windows = PlotWindows(frame);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(windows[i]->Caption());
    // ArrangeTest expects a zoom above 1.0 from the menu command on a screen of this same size;
    // start-up must stay at exactly 1.0.
    EXPECT_DOUBLE_EQ(windows[i]->Zoom(), 1.0);
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(Overlap(windows[i]->GetWindowRect(), windows[j]->GetWindowRect()))
          << windows[j]->Caption();
    }
  }
}

TEST(ZoomedWindows, ShowTheNumbersTheyShowAtTheirBuiltSize) {
  const std::vector<std::string> built = DrawnAt(1.0, 1.0);
  // Guards the comparisons below, since two empty lists would also be equal.
  ASSERT_GT(built.size(), 100u);
  EXPECT_EQ(DrawnAt(2.0, 2.0), built);
  EXPECT_EQ(DrawnAt(0.6, 0.6), built);
  // The last two cases change the zoom after the draw, once down and once up; the two before them
  // keep one zoom throughout.
  EXPECT_EQ(DrawnAt(2.0, 1.0), built);
  EXPECT_EQ(DrawnAt(1.0, 2.7), built);
}

TEST(FullScreen, ShowsTheActiveWindowAloneAndGivesEveryWindowBack) {
  COrvaneApp app(test::SeededSession(1234));
  app.InitInstance();
  CMainFrame& frame = app.Frame();
  ShowPlotWindows(frame);
  fwt::ProcessEvents();
  fw::Dialog& dist = *frame.DistributionWindow();
  const Rect before = dist.GetWindowRect();
  ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdWindowFullScreen));
  fwt::ProcessEvents();
  EXPECT_TRUE(frame.IsFullScreen());
  EXPECT_GT(dist.Zoom(), 1.0);
  const Rect area = frame.Area().ScreenRect();
  const Rect alone = dist.GetWindowRect();
  // One side matching is enough: the window grows in proportion, so it normally meets the area's
  // width or its height, not both.
  EXPECT_TRUE(alone.Width() == area.Width() || alone.Height() == area.Height());
  // The key goes to the main frame, not to the enlarged window.
  ASSERT_TRUE(fwt::PressKey(frame, "Escape"));
  fwt::ProcessEvents();
  EXPECT_FALSE(frame.IsFullScreen());
  EXPECT_EQ(dist.GetWindowRect(), before);
  EXPECT_DOUBLE_EQ(dist.Zoom(), 1.0);
  for (fw::Dialog* window : PlotWindows(frame)) EXPECT_TRUE(window->IsVisible());
}

TEST(ZoomedWindows, AHiddenWindowZoomedTwiceShowsAtTheLastZoomAndTheBinomialWindowTakesIt) {
  COrvaneApp app(test::SeededSession(1234));
  app.InitInstance();
  CMainFrame& frame = app.Frame();
  fw::Dialog& samples = *frame.SamplesWindow();
  ASSERT_FALSE(samples.IsVisible());
  const Point extent = samples.FrameExtent();
  // Two zooms while hidden must not build on each other: the window has to open at 2.0, not at 1.5
  // times 2.0, which is 3.0.
  samples.SetZoom(1.5);
  samples.SetZoom(2.0);
  ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdWindowSamples));
  fwt::ProcessEvents();
  const Rect client = samples.GetClientRect();
  EXPECT_DOUBLE_EQ(samples.Zoom(), 2.0);
  // The client rectangle stays in built-size pixels and the frame around it is not zoomed. A
  // client 400 wide with a frame extent of 10 gives 810 at zoom 2.0, not 820.
  EXPECT_EQ(samples.GetWindowRect().Width(), 2 * client.Width() + extent.x);
  EXPECT_EQ(samples.GetWindowRect().Height(), 2 * client.Height() + extent.y);

  frame.PopulationWindow()->SetZoom(1.25);
  // Going to Binomial and back twice would show a zoom applied anew at each opening: 1.25 would
  // become 1.5625 at the second.
  for (int twice = 0; twice < 2; ++twice) {
    ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdMeasureBinomial));
    ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdMeasureContinuous));
  }
  ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdMeasureBinomial));
  fwt::ProcessEvents();
  fw::Dialog& binomial = *frame.BinomialWindow();
  EXPECT_DOUBLE_EQ(binomial.Zoom(), 1.25);
  // The zoomed width can be a fraction, so it is rounded to the nearest pixel: 301 times 1.25 is
  // 376.25, giving 376, and 302 gives 377.5, so 378.
  EXPECT_EQ(binomial.GetWindowRect().Width(),
            static_cast<int>(std::lround(binomial.GetClientRect().Width() * 1.25)) +
                binomial.FrameExtent().x);
}

TEST(ZoomedWindows, PossibleMuGrowsAZoomedIntervalsWindowAndKeepsItsZoom) {
  COrvaneApp app(test::SeededSession(1234));
  app.InitInstance();
  CMainFrame& frame = app.Frame();
  ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdWindowIntervals));
  fw::Dialog& intervals = *frame.IntervalsWindow();
  intervals.SetZoom(1.5);
  // Both rectangles are taken after the zoom is set, so they are the state the second toggle has
  // to restore.
  const Rect client = intervals.GetClientRect();
  const Rect outer = intervals.GetWindowRect();
  ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdOptionsPossibleMu));
  EXPECT_DOUBLE_EQ(intervals.Zoom(), 1.5);
  // The extra height is counted in the client's own pixels, so it is added without multiplying by
  // 1.5.
  EXPECT_EQ(intervals.GetClientRect().Height(),
            client.Height() + app.State().intervals.possible_mu_extra_height);
  EXPECT_EQ(intervals.GetClientRect().Width(), client.Width());
  // The same command switches the option off again; both sizes must come back exactly, with no
  // pixel left over from rounding at 1.5.
  ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdOptionsPossibleMu));
  EXPECT_EQ(intervals.GetClientRect(), client);
  EXPECT_EQ(intervals.GetWindowRect(), outer);
}

}  // namespace
}  // namespace orvane
