// The four intervals of a proportion against an independent library, including the samples with
// no successes and with no failures, where the methods differ most.
#include "logic/intervals/proportion_intervals.h"

#include <gtest/gtest.h>

#include "logic/core/program_state.h"
#include "logic/intervals/interval_logic.h"

namespace orvane {
namespace {

struct Bounds {
  double low, high;
};

struct Case {
  int x, n, level;
  double z;  // the two-sided normal quantile of the level
  Bounds wilson, agresti_coull, clopper_pearson;
};

// Computed once with SciPy 1.10.1 (Debian's python3-scipy): z = norm.ppf(1 - α/2); Wilson and
// Clopper-Pearson from binomtest(x, n).proportion_ci(level, method="wilson" / "exact");
// Agresti-Coull (not in SciPy) from its formula with SciPy's z, p̃ = (x + z²/2)/(n + z²),
// p̃ ± z√(p̃(1 - p̃)/(n + z²)) clipped to 0..1.
constexpr Case kCases[] = {
    {0, 10, 95, 1.959963985, {0.0, 0.277532800}, {0.0, 0.320887306}, {0.0, 0.308497108}},
    {10, 10, 95, 1.959963985, {0.722467200, 1.0}, {0.679112694, 1.0}, {0.691502892, 1.0}},
    {3,
     10,
     95,
     1.959963985,
     {0.107791267, 0.603221853},
     {0.103338418, 0.607674702},
     {0.066739511, 0.652452850}},
    {1,
     20,
     90,
     1.644853627,
     {0.011234817, 0.196007237},
     {0.0, 0.208824743},
     {0.002561379, 0.216106164}},
    {19,
     20,
     90,
     1.644853627,
     {0.803992763, 0.988765183},
     {0.791175257, 1.0},
     {0.783893836, 0.997438621}},
    {50,
     100,
     95,
     1.959963985,
     {0.403831530, 0.596168470},
     {0.403831530, 0.596168470},
     {0.398321130, 0.601678870}},
    {0, 1, 95, 1.959963985, {0.0, 0.793450686}, {0.0, 0.832500515}, {0.0, 0.975000000}},
    {1, 1, 99, 2.575829304, {0.130977543, 1.0}, {0.103397256, 1.0}, {0.005000000, 1.0}},
    {5,
     1000,
     95,
     1.959963985,
     {0.002137536, 0.011650955},
     {0.001775581, 0.012012910},
     {0.001625420, 0.011629471}},
    {500,
     1000,
     99,
     2.575829304,
     {0.459407005, 0.540592995},
     {0.459407005, 0.540592995},
     {0.458852553, 0.541147447}},
    {7,
     25,
     80,
     1.281551566,
     {0.181260572, 0.405863315},
     {0.180494768, 0.406629119},
     {0.163170911, 0.425824169}},
    {25, 25, 99, 2.575829304, {0.790266531, 1.0}, {0.754820692, 1.0}, {0.809019147, 1.0}},
};

// The closed forms agree to rounding; the exact interval is searched on the single-precision
// incomplete beta function, which holds about six significant digits.
constexpr double kClosedForm = 1e-8;
constexpr double kExact = 2e-6;

TEST(ProportionIntervals, MatchTheIndependentValues) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << " of " << c.n << " at " << c.level << "%");
    const double tail = TailOfLevel(c.level, true);
    const struct {
      ProportionIntervalMethod method;
      Bounds expected;
      double tolerance;
    } methods[] = {
        {ProportionIntervalMethod::kWilson, c.wilson, kClosedForm},
        {ProportionIntervalMethod::kAgrestiCoull, c.agresti_coull, kClosedForm},
        {ProportionIntervalMethod::kClopperPearson, c.clopper_pearson, kExact},
    };
    for (const auto& m : methods) {
      const ProportionBounds b = ProportionInterval(m.method, c.x, c.n, c.z, tail);
      EXPECT_NEAR(b.low, m.expected.low, m.tolerance) << static_cast<int>(m.method);
      EXPECT_NEAR(b.high, m.expected.high, m.tolerance) << static_cast<int>(m.method);
    }
  }
}

// Wald is today's interval: centred on p̂ and not clipped, so 0 of n gives the empty interval
// [0, 0] and 1 of 20 at 90% reaches below 0.
TEST(ProportionIntervals, WaldIsCentredAndUnclipped) {
  const ProportionBounds none = ProportionInterval(ProportionIntervalMethod::kWald, 0, 10, 1.96, 0);
  EXPECT_DOUBLE_EQ(none.low, 0.0);
  EXPECT_DOUBLE_EQ(none.high, 0.0);
  const ProportionBounds one =
      ProportionInterval(ProportionIntervalMethod::kWald, 1, 20, 1.644853627, 0);
  EXPECT_NEAR(one.low, -0.030160250, kClosedForm);
  EXPECT_NEAR(one.high, 0.130160250, kClosedForm);
}

TEST(ProportionIntervals, TailOfLevel) {
  EXPECT_DOUBLE_EQ(TailOfLevel(95, true), 0.025);
  EXPECT_DOUBLE_EQ(TailOfLevel(95, false), 0.05);
  EXPECT_DOUBLE_EQ(TailOfLevel(30, false), 0.3);
  EXPECT_DOUBLE_EQ(TailOfLevel(100, true), 0.0);
  EXPECT_DOUBLE_EQ(TailOfLevel(150, true), 0.0);
}

// A sample's interval on the 0..10 axis follows the chosen method, and its coverage with it: 0
// successes of 10 when p = 0.1 is a miss for Wald (the interval [0, 0]) and a hit for the others.
TEST(ProportionIntervals, SampleIntervalFollowsTheMethod) {
  IntervalSettings settings;
  settings.critical_value = 1.96f;
  settings.statistic = IntervalStatistic::kProportion;
  settings.sample_size = 10;
  settings.population_mean = 0.1f;
  settings.tail = 0.025;
  for (ProportionIntervalMethod method :
       {ProportionIntervalMethod::kWald, ProportionIntervalMethod::kWilson,
        ProportionIntervalMethod::kAgrestiCoull, ProportionIntervalMethod::kClopperPearson}) {
    settings.method = method;
    const std::optional<ConfidenceInterval> interval = SampleInterval(settings, 0.0f, 0.0f);
    ASSERT_TRUE(interval);
    EXPECT_DOUBLE_EQ(interval->Low(), 0.0);
    const bool wald = method == ProportionIntervalMethod::kWald;
    EXPECT_EQ(CoversPopulationMean(settings, *interval), !wald) << static_cast<int>(method);
  }
  settings.method = ProportionIntervalMethod::kClopperPearson;
  EXPECT_NEAR(SampleInterval(settings, 0.3f, 0.0f)->High(), 6.52452850, 1e-4);
}

}  // namespace
}  // namespace orvane
