// The Binomial window as a student uses it: the p buttons, CLEAR, dragging a bar top (the other
// bar follows), the hover band and the panel, and its first picture after the switch. At the
// default size the full bar height is D = 270 - 10 = 260 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "population/population_session.h"

namespace orvane::testing {
namespace {

class PopulationBinomial : public ::testing::Test {
 protected:
  void SetUp() override { session_.Choose(res::kCmdMeasureBinomial); }

  void Press(int id) { ASSERT_TRUE(fwt::Click(session_.Binomial(), id)); }
  // The p button for p = hundredths / 100 (.05 is button 2, 1.00 is button 21).
  void PressP(int hundredths) { Press(1 + hundredths / 5); }

  bool PanelShows(const std::string& text) {
    const std::vector<std::string> panel = session_.TextsIn(session_.PanelStrip());
    return std::find(panel.begin(), panel.end(), text) != panel.end();
  }

  PopulationSession session_;
};

// Entering Binomial mode empties the population; the window's first picture is its own (two
// empty bars over the 0..1 scale, p = 0), not what the Population window left in the picture.
TEST_F(PopulationBinomial, FirstPictureShowsTwoEmptyBarsOverTheProportionScale) {
  EXPECT_FALSE(session_.Population().IsVisible());
  EXPECT_TRUE(session_.Binomial().IsVisible());
  EXPECT_EQ(session_.Heights(2), (std::vector<int>{0, 0}));
  EXPECT_EQ(
      session_.TextsIn(session_.AxisLabelRow()),
      (std::vector<std::string>{"0", ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9", "1.0"}));
  EXPECT_TRUE(PanelShows("p = "));
  EXPECT_TRUE(PanelShows("0.000"));
  const fw::Image shown = fwt::GrabWindow(session_.Binomial());
  EXPECT_EQ(shown.PixelAt(100, 200), kWhite);
  EXPECT_EQ(shown.PixelAt(40, 200), kBlack);  // the vertical axis
}

TEST_F(PopulationBinomial, ButtonsSetTheBarsToTheNearestPixelOfTheFullHeight) {
  struct Case {
    int hundredths;
    std::vector<int> heights;
    double mean, sd;
    const char* p_label;
    const char* sd_label;
  };
  const Case cases[] = {
      {5, {247, 13}, 0.05, 0.2179, "0.050", "0.218"},
      {30, {182, 78}, 0.30, 0.4583, "0.300", "0.458"},
      {50, {130, 130}, 0.50, 0.5, "0.500", "0.500"},
      {100, {0, 260}, 1.0, 0.0, "1.000", "0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hundredths);
    PressP(c.hundredths);
    EXPECT_EQ(session_.Heights(2), c.heights);
    EXPECT_NEAR(session_.State().population_stats.population_mean, c.mean, 1e-4);
    EXPECT_NEAR(session_.State().population_stats.population_sd, c.sd, 1e-4);
    EXPECT_TRUE(PanelShows("p = ") || PanelShows(" = p"));
    EXPECT_TRUE(PanelShows(c.p_label));
    EXPECT_TRUE(PanelShows(c.sd_label));
  }
}

TEST_F(PopulationBinomial, EveryButtonEmptiesTheSeriesEvenWhenPIsUnchanged) {
  PressP(50);
  session_.PretendSamplesDrawn();
  PressP(50);
  EXPECT_EQ(session_.Heights(2), (std::vector<int>{130, 130}));
  EXPECT_TRUE(session_.SamplesWereReset());

  session_.PretendSamplesDrawn();
  Press(res::binomial::kClear);
  EXPECT_EQ(session_.Heights(2), (std::vector<int>{0, 0}));
  EXPECT_FLOAT_EQ(session_.State().population_stats.population_mean, 0);
  EXPECT_FLOAT_EQ(session_.State().population_stats.population_cum[2], 0);
  EXPECT_TRUE(session_.SamplesWereReset());
  EXPECT_TRUE(PanelShows("0.000"));
}

TEST_F(PopulationBinomial, DraggingABarTopMovesTheOtherAndStopsAtThePlotTop) {
  ProgramState& state = session_.State();
  PressP(50);
  // Bar 2's handle is centred on its top at 140.
  session_.PretendSamplesDrawn();
  fwt::PressMouse(session_.Binomial(), {200, 140});
  EXPECT_TRUE(session_.SamplesWereReset());
  EXPECT_EQ(state.population_view.binom_dragged, 2);

  // The press emptied the series; the drag itself does not.
  session_.PretendSamplesDrawn();
  fwt::MoveMouse(session_.Binomial(), {200, 192}, {fw::KeyState::kLeftButton});
  EXPECT_EQ(session_.Heights(2), (std::vector<int>{182, 78}));
  EXPECT_NEAR(state.population_stats.population_mean, 0.3, 1e-6);
  EXPECT_FALSE(session_.SamplesWereReset());

  fwt::MoveMouse(session_.Binomial(), {200, -30}, {fw::KeyState::kLeftButton});
  EXPECT_EQ(state.population_view.population_top_y[2], 10);
  EXPECT_EQ(state.population_view.population_top_y[1], 270);
  EXPECT_FLOAT_EQ(state.population_stats.population_mean, 1);
}

TEST_F(PopulationBinomial, HoverBandOverABarTopAndTheGreySurround) {
  PressP(30);
  // Bar 1 (value 0) has its top at 270 - 182 = 88, its handle band 79..96 across x 50..148.
  fwt::MoveMouse(session_.Binomial(), {100, 90});
  EXPECT_EQ(session_.State().population_view.binom_hover, 1);
  fw::Image shown = fwt::GrabWindow(session_.Binomial());
  EXPECT_EQ(shown.PixelAt(100, 82), kBlack);

  fwt::MoveMouse(session_.Binomial(), {100, 20});
  EXPECT_EQ(session_.State().population_view.binom_hover, 0);
  shown = fwt::GrabWindow(session_.Binomial());
  EXPECT_EQ(shown.PixelAt(100, 82), kWhite);
  EXPECT_EQ(shown.PixelAt(100, 92), kGrey150);
  // White plot down to 325, grey below it and beside the buttons.
  EXPECT_EQ(shown.PixelAt(20, 320), kWhite);
  EXPECT_EQ(shown.PixelAt(20, 335), kGrey190);
}

// A window 351 pixels high (A = 219, top 8, D = 211): .05 of 211 is 10.55, which goes up to 11.
// In a smaller window (351 pixels high, sy = 0.8125) the bars are the same share of the plot:
// ".05" gives a proportion of exactly 0.05, the bars 13 and 247 design units, drawn 11 and 201
// pixels high.
TEST(PopulationBinomialSmall, TheProportionIsTheOneChosenAtAnySize) {
  PopulationSession session(351.0 / 432.0);
  ASSERT_EQ(session.Population().GetClientRect().Height(), 351);
  session.Choose(res::kCmdMeasureBinomial);
  ASSERT_EQ(session.State().population_view.pop_axis_y, 219);
  ASSERT_EQ(session.State().population_view.binom_plot_area.top, 8);

  ASSERT_TRUE(fwt::Click(session.Binomial(), 2));
  EXPECT_EQ(session.Heights(2), (std::vector<int>{201, 11}));
  EXPECT_NEAR(session.State().population_stats.population_mean, 0.05, 1e-6);
}

// At 540 pixels high (A = 337, top 12, D = 325) the follower's top, trunc(280 sy) - top = 350 -
// 12, would lie a pixel below the axis when bar 1 is dragged to the top: a negative height and a
// negative p. It is held on the axis instead.
TEST(PopulationBinomialLarger, DraggedToTheTopTheOtherBarStopsOnTheAxis) {
  PopulationSession session(1.25);
  session.Choose(res::kCmdMeasureBinomial);
  ProgramState& state = session.State();
  ASSERT_EQ(state.population_view.pop_axis_y, 337);
  ASSERT_EQ(state.population_view.binom_plot_area.top, 12);
  ASSERT_TRUE(fwt::Click(session.Binomial(), 11));  // p = .50

  session.DragHandle(session.Binomial(), 1, -50);
  EXPECT_EQ(session.Heights(2), (std::vector<int>{325, 0}));
  EXPECT_FLOAT_EQ(state.population_stats.population_mean, 0);
  EXPECT_FLOAT_EQ(state.population_stats.population_cum[1], 1);
  const std::vector<std::string> panel = session.TextsIn(session.PanelStrip());
  EXPECT_NE(std::find(panel.begin(), panel.end(), "0.000"), panel.end());
  for (const std::string& text : panel) EXPECT_NE(text.front(), '-') << text;
}

}  // namespace
}  // namespace orvane::testing
