// The Population window as a student meets it: the start-up picture, the shape menu behind the
// name box, the example buttons, dragging handles and bars, the Discrete hover mark and the
// statistics panel's labels. All at the default size, 300 x 432 pixels, where one design unit is
// one pixel, so the expected positions can be worked out by hand from the layout.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "framework/crt.h"
#include "framework/window_glue.h"
#include "logic/base/format.h"
#include "logic/population/population_geometry.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "population/population_session.h"

namespace orvane::testing {
namespace {

// The handle of control point j is centred at x = 50 + 20 (j - 1), six pixels wide.
int HandleX(int j) {
  return 50 + 20 * (j - 1);
}

TEST(PopulationWindow, StartsWithEmptyAxesRedHandlesOnTheAxisAndAnEmptyPanel) {
  PopulationSession session;
  ProgramState& state = session.State();
  ASSERT_EQ(session.Population().GetClientRect(), (Rect{0, 0, 300, 432}));
  ASSERT_EQ(state.population_view.pop_axis_y, 270);
  // The picture was drawn before the record was switched on; any repaint draws it again.
  session.Population().DrawContinuousPopulation();

  EXPECT_EQ(session.Population().ShapeName(), "DISTRIBUTION");
  // The handles lying on the axis cover the top-left corners of the first ten labels, so the
  // labels are found by their ink under each slot.
  const fw::Image picture = fwt::GrabWindow(session.Population());
  for (int i = 0; i <= 10; ++i) {
    int ink = 0;
    for (int x = 44 + 20 * i; x <= 56 + 20 * i; ++x) {
      for (int y = 274; y < 284; ++y) ink += picture.PixelAt(x, y).red < 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 3) << "label " << i;
  }
  EXPECT_TRUE(session.HasText("10"));
  // Every statistic of the empty population is 0, so every label sits right of x(0).
  EXPECT_EQ(session.TextsIn(session.PanelStrip()),
            (std::vector<std::string>{"M = ", "0.0", " = Q1", "0.00", "Q3 = ", "0.00",
                                      "m = ", "0.00", "s = ", "0.000"}));

  const fw::Image shown = fwt::GrabWindow(session.Population());
  for (int j = 1; j <= 11; ++j) {
    // The left column of each handle; the markers at x(0) cover the middle of the first one.
    EXPECT_EQ(shown.PixelAt(HandleX(j) - 3, 268), kRed) << "handle " << j;
    EXPECT_EQ(state.population_view.handle_rects[j],
              (Rect{HandleX(j) - 3, 266, HandleX(j) + 3, 273}));
  }
  // The name box: black outline, shape name written inside.
  EXPECT_EQ(shown.PixelAt(85, 357), kBlack);
  int dark = 0;
  for (int x = 86; x < 214; ++x) {
    for (int y = 347; y < 369; ++y) dark += shown.PixelAt(x, y).red < 128 ? 1 : 0;
  }
  EXPECT_GT(dark, 50);
}

TEST(PopulationWindow, NameBoxMenuLoadsTheNormalCurve) {
  PopulationSession session;
  fwt::PopupMenuCapture menu;
  menu.ChooseNext(res::kCmdShapeNormal);
  fwt::PressMouse(session.Population(), session.NameBoxCentre());

  ASSERT_EQ(menu.Openings().size(), 1u);
  EXPECT_EQ(menu.Openings()[0].screen,
            session.Population().ClientToScreen(session.NameBoxCentre()));
  EXPECT_EQ(menu.Openings()[0].item_ids,
            (std::vector<int>{res::kCmdShapeBimodal, res::kCmdShapeNormal, res::kCmdShapeSkewMinus,
                              res::kCmdShapeSkewPlus, res::kCmdShapeTrimodal, res::kCmdShapeUShaped,
                              res::kCmdShapeUniform, res::kCmdShapeClear}));

  // The bell curve's heights at one pixel per design unit, rising to 174 at point 26.
  std::vector<int> bell = {2,  4,  7,   10,  13,  17,  22,  28,  35,  42,  50,  59,  69,
                           80, 90, 101, 112, 123, 134, 143, 152, 160, 166, 170, 173, 174};
  bell.insert(bell.end(), bell.rbegin() + 1, bell.rend());
  EXPECT_EQ(session.Heights(51), bell);
  EXPECT_EQ(session.Population().ShapeName(), "NORMAL");
  EXPECT_EQ(session.TextsIn(session.AxisLabelRow()),
            (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(session.MeanField(), "  5.00");
  EXPECT_EQ(session.SdField(), "  1.805");
  EXPECT_NEAR(session.State().population_stats.population_sd, 1.8048, 1e-4);
  EXPECT_FLOAT_EQ(session.State().population.hypothesised_mean,
                  session.State().population_stats.population_mean);

  // Point 18 is at x = 46 + 4 x 18 = 118 with its top at 270 - 123 = 147.
  const fw::Image shown = fwt::GrabWindow(session.Population());
  EXPECT_EQ(shown.PixelAt(118, 140), kWhite);
  EXPECT_EQ(shown.PixelAt(118, 147), kBlack);
  EXPECT_EQ(shown.PixelAt(118, 200), kGrey210);
  for (int j = 1; j <= 11; ++j) {
    const Rect& handle = session.State().population_view.handle_rects[j];
    EXPECT_EQ(handle.top, session.State().population_view.population_top_y[5 * j - 4] - 4) << j;
    EXPECT_EQ(shown.PixelAt(handle.left, handle.top + 2), kRed) << j;
  }
}

// The filled curve ends under the last handle and starts four design units left of the first, as
// at one pixel per unit, whatever the display scale; then every control point lies under the
// handle that moves it.
TEST(PopulationWindow, CurveLinesUpWithItsHandlesAtEveryScale) {
  for (const double scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    PopulationSession session(scale);
    session.ChooseShape(res::kCmdShapeUniform);
    const ProgramState& state = session.State();
    // A row through the fill, below the handles of the flat top and above the axis.
    const int y = state.population_view.pop_axis_y - Scaled(20, state.population_view.pop_scale_y);
    const fw::Image shown = fwt::GrabWindow(session.Population());
    int first_grey = -1;
    int last_grey = -1;
    for (int x = state.population_view.pop_plot_left + 1; x < shown.Width(); ++x) {
      if (shown.PixelAt(x, y) != kGrey210) continue;
      if (first_grey < 0) first_grey = x;
      last_grey = x;
    }
    const Rect& first = state.population_view.handle_rects[1];
    const Rect& last = state.population_view.handle_rects[11];
    EXPECT_EQ(first_grey,
              (first.left + first.right) / 2 - Scaled(4, state.population_view.pop_scale_x));
    EXPECT_EQ(last_grey + 1, (last.left + last.right) / 2);
  }
}

// Every menu item and example button loads its shape under its name; Discrete shapes are small
// tables, so the whole shape can be checked.
TEST(PopulationWindow, EveryShapeCommandLoadsItsShapeAndName) {
  struct Case {
    int id;
    bool is_button;
    const char* name;
    std::vector<int> heights;
  };
  const Case cases[] = {
      {res::kCmdShapeNormal, false, "NORMAL", {5, 20, 57, 120, 188, 218, 188, 120, 57, 20, 5}},
      {res::kCmdShapeBimodal, false, "BIMODAL", {20, 118, 240, 130, 85, 50, 85, 130, 240, 118, 20}},
      {res::kCmdShapeSkewPlus, false, "SKEWED +", {20, 118, 240, 130, 85, 50, 30, 20, 10, 10, 10}},
      {res::kCmdShapeSkewMinus, false, "SKEWED -", {10, 10, 10, 20, 30, 50, 85, 130, 240, 118, 20}},
      {res::kCmdShapeTrimodal,
       false,
       "TRIMODAL",
       {16, 104, 160, 44, 58, 202, 136, 44, 110, 126, 16}},
      {res::kCmdShapeUShaped, false, "U-SHAPED", {223, 82, 31, 12, 5, 2, 5, 12, 31, 82, 223}},
      {res::kCmdShapeUniform, false, "UNIFORM", std::vector<int>(11, 150)},
      {res::kCmdShapeClear, false, "DISTRIBUTION", std::vector<int>(11, 0)},
      // Tops 242, 86, 54, ... and so on, as heights above the axis at 270.
      {res::population::kExample1,
       true,
       "DISTRIBUTION",
       {28, 184, 216, 158, 86, 33, 50, 68, 119, 70, 15}},
      {res::population::kExample2,
       true,
       "DISTRIBUTION",
       {16, 166, 104, 96, 26, 14, 26, 144, 80, 202, 22}},
      {res::population::kExample3,
       true,
       "DISTRIBUTION",
       {2, 218, 68, 28, 126, 54, 40, 88, 28, 144, 28}},
      {res::population::kExample4,
       true,
       "DISTRIBUTION",
       {90, 14, 160, 66, 18, 4, 14, 46, 0, 198, 24}},
  };
  PopulationSession session;
  session.Choose(res::kCmdMeasureDiscrete);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.ChooseShape(res::kCmdShapeNormal == c.id ? res::kCmdShapeUniform
                                                     : res::kCmdShapeNormal);
    session.PretendSamplesDrawn();
    if (c.is_button) {
      ASSERT_TRUE(fwt::Click(session.Population(), c.id));
    } else {
      session.ChooseShape(c.id);
    }
    EXPECT_EQ(session.Heights(11), c.heights);
    EXPECT_EQ(session.Population().ShapeName(), c.name);
    EXPECT_TRUE(session.SamplesWereReset());
    const bool cleared = c.id == res::kCmdShapeClear;
    EXPECT_EQ(session.MeanField(),
              cleared ? "" : Format("  %.2f", session.State().population_stats.population_mean));
  }
}

TEST(PopulationWindow, PressingAHandleRenamesAtOnceAndDragsAreHeldInsideThePlot) {
  PopulationSession session;
  ProgramState& state = session.State();
  session.ChooseShape(res::kCmdShapeNormal);
  session.PretendSamplesDrawn();

  // Handle 6 is control point 26, the peak, with its top at 96.
  const Point peak{150, 95};
  fwt::PressMouse(session.Population(), peak);
  EXPECT_EQ(session.Population().ShapeName(), "DISTRIBUTION");
  EXPECT_TRUE(session.SamplesWereReset());
  EXPECT_EQ(state.population_view.dragged_handle, 6);

  // Only the left button alone drags.
  fwt::MoveMouse(session.Population(), {150, 200},
                 {fw::KeyState::kLeftButton | fw::KeyState::kShift});
  EXPECT_EQ(state.population_view.population_top_y[26], 96);

  struct Case {
    int y;
    int top;
  };
  for (const Case c : {Case{-40, 10}, Case{400, 270}, Case{150, 150}}) {
    fwt::MoveMouse(session.Population(), {150, c.y}, {fw::KeyState::kLeftButton});
    EXPECT_EQ(state.population_view.population_top_y[26], c.top) << c.y;
  }
  // The drag keeps the curve smooth and the statistics and fields current.
  EXPECT_GT(state.population_view.population_top_y[25], state.population_view.population_top_y[21]);
  EXPECT_EQ(session.MeanField(), Format("  %.2f", state.population_stats.population_mean));
  EXPECT_EQ(session.SdField(), Format("  %.3f", state.population_stats.population_sd));

  // A press off the handles ends the drag: a move with the button held changes nothing.
  fwt::PressMouse(session.Population(), {120, 30});
  fwt::MoveMouse(session.Population(), {150, 60}, {fw::KeyState::kLeftButton});
  EXPECT_EQ(state.population_view.population_top_y[26], 150);

  // A Discrete bar dragged above the plot stops at the plot top.
  session.Choose(res::kCmdMeasureDiscrete);
  session.ChooseShape(res::kCmdShapeUniform);
  session.DragHandle(session.Population(), 4, -100);
  EXPECT_EQ(state.population_view.population_top_y[4], 10);
  EXPECT_EQ(session.Heights(4), (std::vector<int>{150, 150, 150, 260}));
}

TEST(PopulationWindow, DiscreteHoverMarkAppearsOverABarTopAndGoes) {
  PopulationSession session;
  session.Choose(res::kCmdMeasureDiscrete);
  session.ChooseShape(res::kCmdShapeUniform);
  // Bar 4 spans x 101..117 with its top at 120; its handle reaches three pixels above. (The
  // quartile lines stand at x(2) = 90 and x(8) = 210, the mean and median at 150.)
  fwt::MoveMouse(session.Population(), {106, 120});
  EXPECT_EQ(session.State().population_view.hover_handle, 4);
  EXPECT_EQ(fwt::GrabWindow(session.Population()).PixelAt(106, 118), kBlack);

  fwt::MoveMouse(session.Population(), {106, 200});
  EXPECT_EQ(session.State().population_view.hover_handle, 0);
  const fw::Image shown = fwt::GrabWindow(session.Population());
  EXPECT_EQ(shown.PixelAt(106, 118), kWhite);
  EXPECT_EQ(shown.PixelAt(106, 121), kGrey150);

  // A mark left over when the mode changes from the menu does not come back on the new bars.
  fwt::MoveMouse(session.Population(), {106, 120});
  session.Choose(res::kCmdMeasureContinuous);
  session.Choose(res::kCmdMeasureDiscrete);
  EXPECT_EQ(session.State().population_view.hover_handle, 0);
  EXPECT_NE(fwt::GrabWindow(session.Population()).PixelAt(106, 268), kBlack);
}

// What the student draws is kept in design units: the same curve drawn at another display scale
// has the same statistics, and a preset shows its scale-1 SD (Normal: 1.805, not 1.811 at 1.5).
TEST(PopulationWindow, ADrawnCurveHasTheSameStatisticsAtEveryScale) {
  struct Statistics {
    float mean, median, q1, q3, sd;
    bool operator==(const Statistics&) const = default;
  };
  auto drawn = [](double scale) {
    PopulationSession session(scale);
    const ProgramState& state = session.State();
    // Handle 6 (point 26) to 170 and handle 9 (point 41) to 60 design units above the axis.
    session.DragHandle(session.Population(), 6,
                       state.population_view.pop_axis_y - static_cast<int>(170 * scale));
    session.DragHandle(session.Population(), 9,
                       state.population_view.pop_axis_y - static_cast<int>(60 * scale));
    return Statistics{state.population_stats.population_mean,
                      state.population_stats.population_median,
                      state.population_stats.population_q1, state.population_stats.population_q3,
                      state.population_stats.population_sd};
  };
  const Statistics at_one = drawn(1.0);
  ASSERT_GT(at_one.sd, 0);
  for (double scale : {1.5, 2.0}) EXPECT_TRUE(drawn(scale) == at_one) << scale;

  PopulationSession enlarged(1.5);
  enlarged.ChooseShape(res::kCmdShapeNormal);
  EXPECT_TRUE(enlarged.HasText("1.805"));
  EXPECT_FALSE(enlarged.HasText("1.811"));
}

// No panel label is cut by the window's edge: one that would cross it moves inside, and the
// quartile label it then runs into (both quartiles at one end) makes room.
TEST(PopulationWindow, NoPanelLabelCrossesTheWindowsEdges) {
  struct Case {
    const char* what;
    void (*set_up)(PopulationSession&);
  };
  const Case cases[] = {
      {"empty population at start-up", [](PopulationSession&) {}},
      {"Continuous U-Shaped", [](PopulationSession& s) { s.ChooseShape(res::kCmdShapeUShaped); }},
      {"Discrete U-Shaped",
       [](PopulationSession& s) {
         s.Choose(res::kCmdMeasureDiscrete);
         s.ChooseShape(res::kCmdShapeUShaped);
       }},
      {"Discrete, all on 0",
       [](PopulationSession& s) {
         s.Choose(res::kCmdMeasureDiscrete);
         s.DragHandle(s.Population(), 1, 0);
       }},
      {"Discrete, all on 10",
       [](PopulationSession& s) {
         s.Choose(res::kCmdMeasureDiscrete);
         s.DragHandle(s.Population(), 11, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PopulationSession session;
    c.set_up(session);
    session.Picture().Texts().Clear();
    session.Population().Repaint();
    const int width = session.Population().GetClientRect().Width();
    const std::vector<fw::RecordedText> panel =
        session.Picture().Texts().InRect(session.PanelStrip());
    ASSERT_FALSE(panel.empty());
    for (const fw::RecordedText& t : panel) {
      EXPECT_GE(t.cell.left, 0) << t.text;
      EXPECT_LE(t.cell.right, width) << t.text;
    }
    // The quartile row: the texts of Q1's label, then Q3's, none covering another.
    const int quartile_y = session.State().population_view.pop_axis_y + 56;
    std::vector<Rect> row;
    for (const fw::RecordedText& t : panel) {
      if (t.anchor.y == quartile_y) row.push_back(t.cell);
    }
    ASSERT_EQ(row.size(), 4u);
    std::sort(row.begin(), row.end(), [](const Rect& a, const Rect& b) { return a.left < b.left; });
    for (size_t i = 1; i < row.size(); ++i) EXPECT_LE(row[i - 1].right, row[i].left) << i;
  }
}

TEST(PopulationWindow, LabelsAtTheRightEdgeMoveLeftOfTheirMarkers) {
  PopulationSession session;
  session.Choose(res::kCmdMeasureDiscrete);
  session.ChooseShape(res::kCmdShapeClear);
  // All the height on value 10: every marker at x(10) = 250, 40 pixels from the edge.
  session.DragHandle(session.Population(), 11, 0);
  ASSERT_FLOAT_EQ(session.State().population_stats.population_mean, 10);

  const std::vector<std::string> panel = session.TextsIn(session.PanelStrip());
  for (const char* right_name : {"M = ", "m = ", "s = "}) {
    EXPECT_EQ(std::count(panel.begin(), panel.end(), right_name), 0) << right_name;
  }
  for (const char* left_name : {" = M", " = m", " = s", " = Q1", "Q3 = "}) {
    EXPECT_EQ(std::count(panel.begin(), panel.end(), left_name), 1) << left_name;
  }
  // A label on the left ends at its marker.
  const fw::RecordedText* mean = session.Picture().Texts().Find(" = m");
  ASSERT_NE(mean, nullptr);
  EXPECT_NEAR(mean->cell.right, 250, 1);
  int values_before_name = 0;
  for (const fw::RecordedText& t : session.Picture().Texts().Entries()) {
    if (t.anchor.y == mean->anchor.y && t.text == "10.00" && t.cell.right == mean->anchor.x) {
      ++values_before_name;
    }
  }
  EXPECT_EQ(values_before_name, 1);
}

// Skew + spreads the four markers apart: median 2.6, Q1 1.8, mean 3.1851, Q3 4.0, at x(v) =
// trunc(50 + 20 v) = 102, 86, 113 and 130. A 2-pixel line covers its x and the column left of it.
TEST(PopulationWindow, PanelMarksEachStatisticInItsColourWithGreekNamesForMeanAndSd) {
  PopulationSession session;
  session.ChooseShape(res::kCmdShapeSkewPlus);
  const fw::Color green{0, 255, 100};
  struct Marker {
    int x;
    fw::Color color;
  };
  const fw::Image shown = fwt::GrabWindow(session.Population());
  for (const Marker m :
       {Marker{102, kRed}, Marker{86, green}, Marker{113, kBlue}, Marker{130, green}}) {
    EXPECT_EQ(shown.PixelAt(m.x, 200), m.color) << m.x;
    EXPECT_EQ(shown.PixelAt(m.x - 1, 200), m.color) << m.x;
  }

  // Top to bottom under the axis at 270: mean, SD, median, quartiles. A name right of its marker
  // starts at it; the SD's starts three pixels past the bracket's end, 113 + trunc(200 x 2.0629 /
  // 10) = 154. Values follow their names (x not checked, -1).
  struct Label {
    const char* text;
    fw::Color color;
    const char* face;
    int tenths;
    int x, y;
  };
  const Label labels[] = {
      {"m = ", kBlue, "Symbol", 80, 113, 284},  {"3.19", kBlue, "Symbol", 80, -1, 284},
      {"s = ", kBlack, "Symbol", 80, 157, 297}, {"2.063", kBlack, "Symbol", 80, -1, 297},
      {"M = ", kRed, "Arial", 75, 102, 312},    {"2.6", kRed, "Arial", 75, -1, 312},
      {" = Q1", kBlack, "Arial", 75, -1, 326},  {"1.80", kBlack, "Arial", 75, -1, 326},
      {"Q3 = ", kBlack, "Arial", 75, 130, 326}, {"4.00", kBlack, "Arial", 75, -1, 326},
  };
  for (const Label& l : labels) {
    const fw::RecordedText* text = session.Picture().Texts().Find(l.text);
    ASSERT_NE(text, nullptr) << l.text;
    EXPECT_EQ(text->color, l.color) << l.text;
    EXPECT_EQ(text->font_face, l.face) << l.text;
    EXPECT_EQ(text->font_tenths, l.tenths) << l.text;
    EXPECT_EQ(text->anchor.y, l.y) << l.text;
    if (l.x >= 0) {
      EXPECT_EQ(text->anchor.x, l.x) << l.text;
    }
  }
  // Q1's label is always on the left: it ends at its marker.
  EXPECT_NEAR(session.Picture().Texts().Find(" = Q1")->cell.right, 86, 1);
}

TEST(PopulationWindow, ExampleButtonsShowMiniaturesInTheirColourAndNothingInBinomialMode) {
  PopulationSession session;
  const Rect face = session.Population().ControlRect(res::population::kExample1);
  auto count_red = [&] {
    const fw::Image shown = fwt::GrabWindow(session.Population());
    int red = 0;
    for (int x = face.left; x < face.right; ++x) {
      for (int y = face.top; y < face.bottom; ++y) red += shown.PixelAt(x, y) == kRed ? 1 : 0;
    }
    return red;
  };
  const int line = count_red();
  EXPECT_GT(line, 40);

  session.Choose(res::kCmdMeasureDiscrete);
  const int bars = count_red();
  EXPECT_GT(bars, 4 * line);

  session.Choose(res::kCmdMeasureBinomial);
  session.Population().PopulationRefresh();
  EXPECT_EQ(count_red(), 0);
  EXPECT_EQ(fwt::GrabWindow(session.Population())
                .PixelAt((face.left + face.right) / 2, (face.top + face.bottom) / 2),
            kGrey210);
}

// Tab reaches the shape-name box first, then the four examples; Space on the box opens the menu
// of shapes as a click does. A screen reader hears the box by the name it shows and the
// examples by their labels, and its presses are the clicks.
TEST(PopulationWindow, TheKeyboardAndScreenReadersReachTheShapeBoxAndTheExamples) {
  PopulationSession session;
  CPopulationDlg& window = session.Population();
  fwt::ActivateWindow(session.Frame());
  window.BringToTop();
  fwt::ProcessEvents();
  namespace id = res::population;
  // The eleven heights on the plot first, then the box and the examples under it.
  std::vector<int> cycle;
  for (int v = 0; v < id::kHeightCount; ++v) cycle.push_back(id::kHeight0 + v);
  for (int c : {id::kShapeName, id::kExample1, id::kExample2, id::kExample3, id::kExample4}) {
    cycle.push_back(c);
  }
  std::vector<int> order;
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    fwt::PressKey(session.Frame(), "Tab");
    order.push_back(fwt::FocusedControl(window));
  }
  // Wherever the focus started, the walk goes round in this order.
  const auto start = std::find(cycle.begin(), cycle.end(), order[0]);
  ASSERT_NE(start, cycle.end());
  std::vector<int> expected(start, cycle.end());
  expected.insert(expected.end(), cycle.begin(), start);
  EXPECT_EQ(order, expected);

  while (fwt::FocusedControl(window) != id::kShapeName) fwt::PressKey(session.Frame(), "Tab");
  {
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(res::kCmdShapeSkewPlus);
    fwt::PressKey(session.Frame(), "Space");
    ASSERT_EQ(menu.Openings().size(), 1u);
  }
  EXPECT_EQ(window.ShapeName(), "SKEWED +");

  auto reader = [&window](int control) {
    return QAccessible::queryAccessibleInterface(
        fw::DialogAccess::Of(window).Find(control)->widget);
  };
  EXPECT_EQ(reader(id::kShapeName)->text(QAccessible::Name), "SKEWED +");
  EXPECT_EQ(reader(id::kShapeName)->text(QAccessible::Description), "Opens the menu of shapes");
  EXPECT_EQ(reader(id::kExample3)->text(QAccessible::Name), "Example shape 3");

  // The box's press opens the real menu, from the event loop right after the reader's call,
  // where the reader chooses Normal.
  {
    fwt::PopupMenuCapture menu;
    menu.OpenNext();
    reader(id::kShapeName)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTimer::singleShot(0, [] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(popup, nullptr);
      QAccessibleInterface* items = QAccessible::queryAccessibleInterface(popup);
      for (int i = 0; i < items->childCount(); ++i) {
        if (items->child(i)->text(QAccessible::Name) != "Normal") continue;
        items->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      }
      if (popup->isVisible()) popup->close();
    });
    fwt::ProcessEvents();
  }
  EXPECT_EQ(window.ShapeName(), "NORMAL");
  EXPECT_EQ(reader(id::kShapeName)->text(QAccessible::Name), "NORMAL");

  // An example pressed by the reader loads what a click on it loads.
  reader(id::kExample2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  fwt::ProcessEvents();
  const std::vector<int> pressed = session.Heights(51);
  PopulationSession clicked;
  ASSERT_TRUE(fwt::Click(clicked.Population(), id::kExample2));
  EXPECT_EQ(pressed, clicked.Heights(51));
  EXPECT_NE(pressed, std::vector<int>(51, 0));
}

// What the picture shows is what a screen reader reads of the window: the shape's name, the axis
// labels and the statistics panel with its Greek names.
TEST(PopulationWindow, ThePictureIsReadAsTheWindowsDescription) {
  PopulationSession session;
  session.ChooseShape(res::kCmdShapeNormal);
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(
      fw::DialogAccess::Of(session.Population()).client.data());
  const std::string description = client->text(QAccessible::Description).toStdString();
  for (const char* text : {"NORMAL", "0 1 2 3 4 5 6 7 8 9 10", "μ = 5.00", "σ = 1.805"}) {
    EXPECT_NE(description.find(text), std::string::npos) << text << " in " << description;
  }
}

}  // namespace
}  // namespace orvane::testing
