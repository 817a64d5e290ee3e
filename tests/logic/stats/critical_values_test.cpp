// The normal table read backwards and the t step search.
#include "logic/stats/critical_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "logic/base/random15.h"
#include "logic/stats/statistical_functions.h"

namespace orvane {
namespace {

// Rows a student checks against a printed table of Φ to four decimals, and the rows read by hand.
TEST(StatsZCritical, TableRows) {
  struct Case {
    int q;
    float z;
  };
  const Case cases[] = {
      // By the rounding rule: Φ(0.25) = 0.5987, Φ(0.26) = 0.6026; Φ(1.96) = 0.9750,
      // Φ(1.97) = 0.9756; Φ(2.05) = 0.9798, Φ(2.06) = 0.9803; Φ(2.17) = 0.9850, Φ(2.18) = 0.9854.
      {5000, 0.00f},
      {5001, 0.00f},
      {6000, 0.25f},
      {8000, 0.84f},
      {9750, 1.96f},
      {9800, 2.05f},
      {9850, 2.17f},
      {9947, 2.55f},
      // Rows that differ from the rule.
      {7500, 0.674f},
      {7501, 0.68f},
      {7516, 0.68f},
      {9000, 1.282f},
      {9013, 1.285f},
      {9014, 1.29f},
      {9500, 1.645f},
      {9504, 1.65f},
      {9754, 1.97f},
      {9755, 1.97f},
      {9900, 2.326f},
      {9932, 2.46f},
      {9950, 2.576f},
      {9987, 3.00f},
      {9989, 3.05f},
      {9995, 3.291f},
      {9998, 3.55f},
  };
  Random15 random(7);
  for (const Case& c : cases) {
    EXPECT_EQ(ZCritical(c.q, random), c.z) << "q = " << c.q;
  }
}

TEST(StatsZCritical, RuleRowsAreAscending) {
  Random15 random(7);
  float previous = 0.0f;
  for (int q = kZTableFirst; q < 9974; ++q) {
    const float z = *ZCritical(q, random);
    EXPECT_GE(z, previous) << "q = " << q;
    previous = z;
  }
}

TEST(StatsZCritical, CoinRowsTakeOneOfTheirTwoNeighbours) {
  Random15 random(11);
  std::set<float> seen;
  for (int i = 0; i < 64; ++i) seen.insert(*ZCritical(9974, random));
  EXPECT_EQ(seen, (std::set<float>{2.79f, 2.80f}));
}

TEST(StatsZCritical, TopRowsAreRandomBetween3Point6And5) {
  // 3.6 + r / 23400 for r = 0..32767: the largest output reaches 5.0003.
  const float highest = 3.6f + 32767.0f / 23400.0f + 1e-5f;
  Random15 random(3);
  for (const int q : {9999, 10000}) {
    for (int i = 0; i < 200; ++i) {
      const float z = *ZCritical(q, random);
      EXPECT_GE(z, 3.6f);
      EXPECT_LE(z, highest);
    }
  }
  // One fresh output per read: the same seed gives the same value.
  Random15 a(5);
  Random15 b(5);
  EXPECT_EQ(ZCritical(10000, a), ZCritical(10000, b));
}

TEST(StatsZCritical, NoValueOutsideTheTable) {
  for (const int q : {4999, 0, -100, 10001, 20000}) EXPECT_FALSE(ZCritical(q)) << q;
}

// References: the published two-sided 95% and one-sided 95% points of t (t(1) = 12.706,
// t(24) = 2.064, t(4) = 2.132, t(999) = 1.962, t(9) at 80% two-sided 1.383). The search answers
// in thousandths, so the tolerance 2e-4 tells neighbouring thousandths apart.
TEST(StatsTCritical, PublishedPoints) {
  struct Case {
    float p;
    int degrees_of_freedom;
    float t;
  };
  const Case cases[] = {
      {0.025f, 1, 12.706f}, {0.025f, 24, 2.064f}, {0.025f, 999, 1.962f},
      {0.05f, 4, 2.132f},   {0.10f, 9, 1.383f},   {0.975f, 24, 2.064f},
  };
  for (const Case& c : cases) {
    const auto t = TCritical(c.p, c.degrees_of_freedom);
    ASSERT_TRUE(t) << c.p << ", " << c.degrees_of_freedom;
    EXPECT_NEAR(*t, c.t, 2e-4) << c.p << ", " << c.degrees_of_freedom;
  }
}

TEST(StatsTCritical, ResultIsTheThousandthWithTheNearestTail) {
  for (const int nu : {1, 3, 24, 200}) {
    for (const float p : {0.3f, 0.1f, 0.02f, 0.005f}) {
      const float t = *TCritical(p, nu);
      const float here = std::fabs(0.5f * TwoSidedTail(t, nu) - p);
      EXPECT_LE(here, std::fabs(0.5f * TwoSidedTail(t - 0.001f, nu) - p)) << p << ", " << nu;
      EXPECT_LE(here, std::fabs(0.5f * TwoSidedTail(t + 0.001f, nu) - p)) << p << ", " << nu;
    }
  }
}

TEST(StatsTCritical, HalfGivesZero) {
  EXPECT_EQ(TCritical(0.5f, 10), 0.0f);
}

TEST(StatsTCritical, NoFiniteValueEndsWithNone) {
  const float nan = std::nanf("");
  for (const float p : {0.0f, -0.05f, 1.0f, 1.5f, nan, 1e-30f}) {
    EXPECT_FALSE(TCritical(p, 1)) << p;
  }
  EXPECT_FALSE(TCritical(0.025f, 0));
  EXPECT_FALSE(TCritical(0.025f, -3));
}

}  // namespace
}  // namespace orvane
