// The Possible Mu display's arithmetic: the curve of the sample mean around m, its central region,
// the plausibility of m for the selected interval, the verdict's side and the drag. At the design
// size the enlarged scale has 40 pixels a unit from x = 70; with σ = 2 and n = 25 the standard
// error is 0.4, 16 pixels, so the numbers below are worked by hand.
#include "logic/intervals/possible_mu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "logic/core/program_state.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"

namespace orvane {
namespace {

class PossibleMu : public ::testing::Test {
 protected:
  PossibleMu() {
    SetIntervalsGeometry(s, {0, 0, 509, 540});
    s.population_stats.population_mean = 5.0f;
    s.population_stats.population_sd = 2.0f;
    s.intervals.critical_value = 1.96f;
  }
  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  ProgramState& s = *state_;
};

TEST_F(PossibleMu, TheCurveAroundMAndItsCentralRegion) {
  const MuCurve curve = MuCurveOf(s, 25, 5.0);
  ASSERT_TRUE(curve.has_curve);
  EXPECT_EQ(curve.xc, 270);
  EXPECT_EQ(curve.yb, 536);
  EXPECT_DOUBLE_EQ(curve.spread_px, 16.0);
  EXPECT_EQ(curve.half_width, 31);     // trunc(16 x 1.96)
  EXPECT_EQ(curve.right_line_x, 303);  // 270 + trunc(31.36 + 2)
  EXPECT_EQ(curve.peak_height, 75);
  EXPECT_EQ(CurveHeight(curve, 16), 45);  // trunc(75 / √e)
  EXPECT_EQ(CurveHeight(curve, -16), 45);

  // Across the strip 4 pixels a step, from x = 1 to the first step past 508.
  const std::vector<Point> points = CurvePoints(curve, s.intervals.intervals_strip_rect);
  ASSERT_EQ(points.size(), 128u);
  EXPECT_EQ(points.front(), (Point{1, 536}));
  EXPECT_EQ(points.back().x, 509);
  EXPECT_EQ(points[67], (Point{269, 536 - 74}));  // one pixel off the peak

  // Up at 270 - 31, along the curve 2 pixels a step to 303, down to the base.
  const std::vector<Point> outline = CentralRegionOutline(curve);
  ASSERT_EQ(outline.size(), 35u);
  EXPECT_EQ(outline[0], (Point{239, 536}));
  EXPECT_EQ(outline[1], (Point{239, 536 - 11}));
  EXPECT_EQ(outline[outline.size() - 2].x, 303);
  EXPECT_EQ(outline.back(), (Point{303, 536}));
}

TEST_F(PossibleMu, NoCurveWithoutAStandardError) {
  for (const auto& [n, sd] : {std::pair{0, 2.0f}, std::pair{-5, 2.0f}, std::pair{25, 0.0f}}) {
    s.population_stats.population_sd = sd;
    const MuCurve curve = MuCurveOf(s, n, 5.0);
    EXPECT_FALSE(curve.has_curve) << n << " " << sd;
    EXPECT_EQ(curve.xc, 270) << "m is still placed";
    EXPECT_TRUE(CurvePoints(curve, s.intervals.intervals_strip_rect).empty());
    EXPECT_TRUE(CentralRegionOutline(curve).empty());
  }
}

TEST_F(PossibleMu, AMeanDraggedFarOffStaysWithinReach) {
  const MuCurve curve = MuCurveOf(s, 25, 1e12);
  EXPECT_EQ(curve.xc, kFarOffWindow);
  EXPECT_EQ(CurvePoints(curve, s.intervals.intervals_strip_rect).size(), 128u);
  EXPECT_EQ(CurveHeight(curve, 1 - curve.xc), 0);
  EXPECT_EQ(CentralRegionOutline(curve).size(), 35u);
}

TEST_F(PossibleMu, MIsPlausibleWithinTheSelectedIntervalEndsIncluded) {
  s.intervals.selected_low = 4.62f;
  s.intervals.selected_high = 6.18f;
  struct Case {
    int one_sided, low_end;
    double m;
    bool plausible;
  };
  const Case cases[] = {
      {0, 0, 5.0, true},   {0, 0, 6.5, false},   {0, 0, 4.62f, true}, {0, 0, 6.18f, true},
      {0, 0, 4.6, false},  {1, 0, -100.0, true}, {1, 0, 6.18f, true}, {1, 0, 6.19, false},
      {1, 1, 100.0, true}, {1, 1, 4.62f, true},  {1, 1, 4.61, false},
  };
  for (const Case& c : cases) {
    s.intervals.one_sided = c.one_sided;
    s.intervals.low_end = c.low_end;
    EXPECT_EQ(MuPlausible(s, c.m), c.plausible) << c.one_sided << c.low_end << " m = " << c.m;
  }
}

TEST_F(PossibleMu, TheVerdictStandsLeftOfTheCurveUnlessItWouldRunOffTheWindow) {
  // Two standard errors (32 pixels) from m, the second line 60 pixels wide, the first 70.
  const Verdict left = VerdictFor(s, MuCurveOf(s, 25, 5.0), true, 70, 60);
  EXPECT_EQ(left.first, "PLAUSIBLE");
  EXPECT_EQ(left.second, "ORVANE");
  EXPECT_EQ(left.second_at, (Point{270 - 32 - 60, 481}));
  EXPECT_EQ(left.first_at, (Point{270 - 32 - 30 - 35, 466}));

  const Verdict right = VerdictFor(s, MuCurveOf(s, 25, 0.5), false, 70, 60);
  EXPECT_EQ(right.first, "ORVANE");
  EXPECT_EQ(right.second, "NOT PLAUSIBLE");
  EXPECT_EQ(right.second_at, (Point{90 + 32, 481}));
  EXPECT_EQ(right.first_at, (Point{90 + 32 + 30 - 35, 466}));

  // An odd width: the first line centres on the second's middle rounded toward m.
  EXPECT_EQ(VerdictFor(s, MuCurveOf(s, 25, 5.0), true, 70, 61).first_at.x, 270 - 32 - 30 - 35);
}

TEST_F(PossibleMu, DraggingMovesMByPixelsOfTheScaleAndProportionsShareTheTenfoldAxis) {
  EXPECT_FLOAT_EQ(DraggedMean(s, 5.0f, 60), 6.5f);
  EXPECT_FLOAT_EQ(DraggedMean(s, 5.0f, -200), 0.0f);
  EXPECT_EQ(MuLabel(s, 5.0), "m = 5.00");

  s.population.measurement_mode = MeasurementMode::kBinomial;
  s.population_stats.population_mean = 0.5f;
  s.population_stats.population_sd = 0.5f;
  // √(0.25 / 25) = 0.1 as a proportion, one unit of the tenfold axis.
  const MuCurve curve = MuCurveOf(s, 25, 0.5);
  EXPECT_EQ(curve.xc, 270);
  EXPECT_DOUBLE_EQ(curve.spread_px, 40.0);
  EXPECT_FLOAT_EQ(DraggedMean(s, 0.5f, 40), 0.6f);
  EXPECT_EQ(MuLabel(s, 0.5), "m = 0.500");
}

}  // namespace
}  // namespace orvane
