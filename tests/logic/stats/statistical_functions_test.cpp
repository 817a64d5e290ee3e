// ln Γ, the incomplete beta function and the tail probabilities against values computed
// independently of this code.
#include "logic/stats/statistical_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane {
namespace {

TEST(StatsLogGamma, KnownValues) {
  // ln Γ(1) = ln Γ(2) = 0, ln Γ(0.5) = ln √π, ln Γ(5) = ln 24, ln Γ(10.5) from python3 math.lgamma.
  // The six-term series is good to about 2e-10 relative.
  struct Case {
    float x;
    double expected;
  };
  const Case cases[] = {
      {1.0f, 0.0},
      {2.0f, 0.0},
      {0.5f, 0.5723649429247001},
      {5.0f, std::log(24.0)},
      {10.5f, 13.940625219403763},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LogGamma(c.x), c.expected, 1e-9) << "x = " << c.x;
  }
}

// References: mpmath.betainc(a, b, 0, x, regularized=True) at 30 digits, evaluated at the float
// values of a, b and x; (1, 1, x) is x itself and (3, 7, 0.2) + (7, 3, 0.8) = 1 by symmetry.
// Tolerance: 2e-6 relative for small a. For a of 500 and more the float steps of the continued
// fraction leave up to 6e-5 relative, so 1e-4 there; that still catches ln Γ(a + b) rounded to
// float before the difference is taken, which is off by 7e-4 to 4e-3 relative at a = 2500.
TEST(StatsIncompleteBeta, MatchesReferenceValues) {
  struct Case {
    float a;
    float b;
    float x;
    double expected;
    double relative_tolerance;
  };
  const Case cases[] = {
      {0.5f, 0.5f, 0.3f, 0.3690101278, 2e-6},        {1.0f, 1.0f, 0.3f, 0.3000000119, 2e-6},
      {3.0f, 7.0f, 0.2f, 0.2618025039, 2e-6},        {7.0f, 3.0f, 0.8f, 0.7381975355, 2e-6},
      {2.5f, 0.5f, 0.9f, 0.4895896899, 2e-6},        {0.5f, 3.0f, 0.01f, 0.1862537479, 2e-6},
      {12.0f, 0.5f, 0.5f, 5.370758946e-5, 2e-6},     {12.0f, 0.5f, 0.95f, 0.2721705302, 2e-6},
      {0.5f, 0.5f, 0.999f, 0.979865088, 2e-6},       {500.0f, 0.5f, 0.999f, 0.3173135642, 1e-4},
      {2500.0f, 0.5f, 0.9992f, 0.04546603373, 1e-4}, {2500.0f, 0.5f, 0.9995f, 0.113810735, 1e-4},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(IncompleteBeta(c.a, c.b, c.x), c.expected, c.expected * c.relative_tolerance)
        << "a = " << c.a << ", b = " << c.b << ", x = " << c.x;
  }
}

TEST(StatsIncompleteBeta, EndsOfTheRangeAreExact) {
  for (const float a : {0.5f, 1.0f, 12.0f, 2500.0f}) {
    for (const float b : {0.5f, 3.0f}) {
      EXPECT_EQ(IncompleteBeta(a, b, 0.0f), 0.0f) << a << ", " << b;
      EXPECT_EQ(IncompleteBeta(a, b, 1.0f), 1.0f) << a << ", " << b;
    }
  }
}

TEST(StatsIncompleteBeta, ArgumentOutsideTheRangeIsReportedAndAnsweredWithTheNearerEnd) {
  int reports = 0;
  const auto previous = SetIncompleteBetaRangeHandler([&reports] { ++reports; });
  EXPECT_EQ(IncompleteBeta(2.0f, 0.5f, -0.25f), 0.0f);
  EXPECT_EQ(IncompleteBeta(2.0f, 0.5f, 1.5f), 1.0f);
  EXPECT_EQ(IncompleteBeta(2.0f, 0.5f, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_EQ(reports, 3);
  IncompleteBeta(2.0f, 0.5f, 0.5f);
  EXPECT_EQ(reports, 3) << "an argument inside 0..1 is not reported";
  SetIncompleteBetaRangeHandler(previous);
}

// The program's normal distribution is t with 5000 degrees of freedom. References: upper tails
// from mpmath.betainc(d/2, 1/2, 0, d/(d + z²), regularized=True)/2 at 30 digits with the float
// value of z; they agree with the published 2.5% and 5% points t(24) = 2.064 and t(4) = 2.132, and
// the d = 5000 ones with Φ (mpmath.ncdf) to 3e-5. Tolerance 1e-5: float arithmetic, well below
// the fourth decimal the read-outs show.
TEST(StatsTailProbability, MatchesReferenceValues) {
  struct Case {
    float z;
    TailSide side;
    TailReference reference;
    int sample_size;
    double expected;
  };
  const Case cases[] = {
      {1.96f, TailSide::kLower, TailReference::kNormal, 0, 0.9749743761},
      {-1.96f, TailSide::kLower, TailReference::kNormal, 0, 0.02502562392},
      {1.96f, TailSide::kUpper, TailReference::kNormal, 0, 0.02502562392},
      {-1.0f, TailSide::kUpper, TailReference::kNormal, 0, 0.8413205502},
      {0.5f, TailSide::kLower, TailReference::kNormal, 0, 0.6914514596},
      {3.0f, TailSide::kLower, TailReference::kNormal, 0, 0.9986434455},
      // Near the centre d/(d + z²) lies within a few float steps of 1; these catch a 1 - x formed
      // from a rounded x (that gave 0.5195 and 0.4919).
      {0.05f, TailSide::kLower, TailReference::kNormal, 0, 0.5199378076},
      {0.02f, TailSide::kUpper, TailReference::kStudentT, 1000, 0.4920236833},
      {1.0f, TailSide::kUpper, TailReference::kStudentT, 2, 0.25},
      {2.064f, TailSide::kUpper, TailReference::kStudentT, 25, 0.02499481039},
      {-2.132f, TailSide::kLower, TailReference::kStudentT, 5, 0.04999138809},
      {0.5f, TailSide::kLower, TailReference::kStudentT, 10, 1.0 - 0.3145356499},
      {1.962f, TailSide::kUpper, TailReference::kStudentT, 1000, 0.02501990018},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TailProbability(c.z, c.side, c.reference, c.sample_size), c.expected, 1e-5)
        << "z = " << c.z << ", n = " << c.sample_size;
  }
}

TEST(StatsTailProbability, HalfAtZeroOnBothSides) {
  for (const TailSide side : {TailSide::kLower, TailSide::kUpper}) {
    EXPECT_FLOAT_EQ(TailProbability(0.0f, side, TailReference::kNormal), 0.5f);
    EXPECT_FLOAT_EQ(TailProbability(0.0f, side, TailReference::kStudentT, 2), 0.5f);
  }
}

TEST(StatsTailProbability, LargeProbabilitiesAreCappedJustBelowOne) {
  EXPECT_EQ(TailProbability(4.0f, TailSide::kLower, TailReference::kNormal), 0.9999f);
  EXPECT_EQ(TailProbability(-4.0f, TailSide::kUpper, TailReference::kNormal), 0.9999f);
  EXPECT_EQ(TailProbability(1e30f, TailSide::kLower, TailReference::kStudentT, 3), 0.9999f);
  EXPECT_LT(TailProbability(3.7f, TailSide::kLower, TailReference::kNormal), 0.9999f);
}

TEST(StatsTailProbability, StudentTNeedsTwoValuesPerSample) {
  for (const int n : {1, 0, -5, std::numeric_limits<int>::min()}) {
    EXPECT_EQ(TailProbability(1.0f, TailSide::kLower, TailReference::kStudentT, n),
              kNoTailProbability)
        << n;
  }
}

}  // namespace
}  // namespace orvane
