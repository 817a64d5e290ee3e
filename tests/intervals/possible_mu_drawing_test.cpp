// Options > Possible Mu as a student uses it: the window grows, the curve of the sample mean
// stands around m in the strip, blue and "PLAUSIBLE" while m lies in the selected interval, red
// and "NOT PLAUSIBLE" once dragged out of it. The example: μ 5, σ 2 known, n 25, 95% z, a selected
// mean of 5.40 (interval 4.62 .. 6.18). The curve's scale has 40 pixels a unit from x = 70, its
// base at y = 536; the standard error of 0.4 is 16 pixels.
#include <gtest/gtest.h>

#include <string>

#include "intervals_session.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"

namespace orvane::testing {
namespace {

class PossibleMuDisplay : public ::testing::Test {
 protected:
  PossibleMuDisplay() {
    s.SetSeries(5.0f, 2.0f, "25", {5.40f}, {2.0f});
    s.PressAt(s.OnRow(1));
    s.Choose(res::kCmdOptionsPossibleMu);
  }

  // Presses inside the central region, 12 pixels right of m, and drags by dx.
  void DragM(int dx) {
    const int x = CurveCentre() + 12;
    ASSERT_TRUE(s.Window().MuRegion().Contains({x, 530}));
    fwt::PressMouse(s.Window(), {x, 530});
    fwt::MoveMouse(s.Window(), {x + dx, 530}, {fw::KeyState::kLeftButton});
    fwt::ReleaseMouse(s.Window(), {x + dx, 530});
  }
  int CurveCentre() { return static_cast<int>(40 * s.State().population.hypothesised_mean + 70); }
  // The left edge of the verdict's second line.
  int SecondLineLeft(const char* text) { return s.Picture().Texts().Find(text)->anchor.x; }

  IntervalsSession s;
};

TEST_F(PossibleMuDisplay, MInsideTheIntervalIsBlueAndPlausible) {
  ASSERT_EQ(s.State().options.possible_mu, 1);
  EXPECT_EQ(s.Window().GetClientRect().Height(), 640);
  EXPECT_EQ(s.State().intervals.mu_plausible, 1);
  EXPECT_TRUE(s.HasText("PLAUSIBLE"));
  EXPECT_TRUE(s.HasText("ORVANE"));
  EXPECT_FALSE(s.HasText("NOT PLAUSIBLE"));
  EXPECT_TRUE(s.HasText("m = 5.00"));
  EXPECT_EQ(s.PixelAt(282, 530), kBlue);
  EXPECT_EQ(s.PixelAt(270, 500), kBlack) << "the centre line";
  EXPECT_EQ(s.PixelAt(310, 530), kWhite) << "beyond the central region";
  // The purple lines at 270 - 31 and 270 + 33 run down towards the enlarged interval (y 600).
  EXPECT_EQ(s.PixelAt(239, 580), kPurple);
  EXPECT_EQ(s.PixelAt(303, 580), kPurple);
  // The enlarged interval moved down with the window's bottom.
  EXPECT_EQ(s.PixelAt(280, 600), kBlack);
  EXPECT_TRUE(s.HasText("low = 4.62"));
}

TEST_F(PossibleMuDisplay, DraggingMOutOfTheIntervalTurnsItRedAndNotPlausible) {
  DragM(60);
  EXPECT_FLOAT_EQ(s.State().population.hypothesised_mean, 6.5f);
  EXPECT_EQ(s.State().intervals.mu_plausible, 0);
  EXPECT_TRUE(s.HasText("NOT PLAUSIBLE"));
  EXPECT_FALSE(s.HasText("PLAUSIBLE"));
  EXPECT_TRUE(s.HasText("m = 6.50"));
  EXPECT_EQ(s.PixelAt(342, 530), kRed);
  EXPECT_EQ(s.PixelAt(282, 530), kWhite);

  // A move without the button, or after the next press outside the region, moves nothing.
  fwt::MoveMouse(s.Window(), {100, 530});
  fwt::PressMouse(s.Window(), {20, 600});
  fwt::MoveMouse(s.Window(), {100, 600}, {fw::KeyState::kLeftButton});
  EXPECT_FLOAT_EQ(s.State().population.hypothesised_mean, 6.5f);
}

TEST_F(PossibleMuDisplay, MExactlyAtAnEndOfTheIntervalIsPlausible) {
  ProgramState& state = s.State();
  for (float end : {state.intervals.selected_low, state.intervals.selected_high}) {
    state.population.hypothesised_mean = end;
    s.Window().RedrawIntervals();
    EXPECT_EQ(state.intervals.mu_plausible, 1) << end;
  }
  state.population.hypothesised_mean = state.intervals.selected_high + 0.001f;
  s.Window().RedrawIntervals();
  EXPECT_EQ(state.intervals.mu_plausible, 0);
}

// One-sided 95% (z = 1.645, 0.658 above the mean): a mean of 5.542 bounds the interval at 6.2.
TEST_F(PossibleMuDisplay, AHighEndIntervalMakesEveryMBelowItsBoundPlausible) {
  s.SetSeries(5.0f, 2.0f, "25", {5.542f}, {2.0f});
  s.Click(iv::kSided);
  s.PressAt(s.OnRow(1));
  ProgramState& state = s.State();
  EXPECT_NEAR(state.intervals.selected_high, 6.2f, 1e-4);
  for (float m : {-50.0f, 0.0f, 6.19f}) {
    state.population.hypothesised_mean = m;
    s.Window().RedrawIntervals();
    EXPECT_EQ(state.intervals.mu_plausible, 1) << m;
  }
  state.population.hypothesised_mean = 6.25f;
  s.Window().RedrawIntervals();
  EXPECT_EQ(state.intervals.mu_plausible, 0);
}

TEST_F(PossibleMuDisplay, NearTheLeftEdgeTheVerdictMovesRightOfTheCurve) {
  // Left of m = 5: the second line ends two standard errors (32 pixels) short of 270.
  const fw::RecordedText* second = s.Picture().Texts().Find("ORVANE");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->cell.right, 270 - 32);
  DragM(-180);
  ASSERT_FLOAT_EQ(s.State().population.hypothesised_mean, 0.5f);
  EXPECT_EQ(SecondLineLeft("NOT PLAUSIBLE"), 90 + 32);
}

TEST_F(PossibleMuDisplay, OffAndOnAgainKeepsMAndTheWindowReturnsToItsHeight) {
  DragM(60);
  const int width = s.Window().GetWindowRect().Width();
  s.Choose(res::kCmdOptionsPossibleMu);
  EXPECT_EQ(s.Window().GetClientRect().Height(), 540);
  EXPECT_EQ(s.Window().GetWindowRect().Width(), width);
  EXPECT_FALSE(s.HasText("NOT PLAUSIBLE"));
  EXPECT_TRUE(s.Window().MuRegion().IsEmpty()) << "nothing to drag while the curve is off";
  s.Choose(res::kCmdOptionsPossibleMu);
  EXPECT_EQ(s.Window().GetClientRect().Height(), 640);
  EXPECT_FLOAT_EQ(s.State().population.hypothesised_mean, 6.5f);
  EXPECT_TRUE(s.HasText("NOT PLAUSIBLE"));
}

TEST_F(PossibleMuDisplay, WithoutASampleSizeOnlyMIsShownAndANewPopulationBringsItBack) {
  DragM(60);
  s.Type(iv::kSampleSize, "0");
  EXPECT_TRUE(s.HasText("m = 6.50"));
  EXPECT_FALSE(s.HasText("PLAUSIBLE"));
  EXPECT_FALSE(s.HasText("NOT PLAUSIBLE"));
  EXPECT_TRUE(s.Window().MuRegion().IsEmpty());
  EXPECT_EQ(s.PixelAt(100, 535), kBlack) << "the flat base line";

  s.Population().ChooseShape(res::kCmdShapeNormal);
  EXPECT_FLOAT_EQ(s.State().population.hypothesised_mean,
                  s.State().population_stats.population_mean);
}

}  // namespace
}  // namespace orvane::testing
