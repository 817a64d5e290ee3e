// Smoothing of the drawn Continuous curve: the worked cases (steady rise, single raised point,
// flat line) and, for every combination of the step before, the segment and the step after, the
// share of the segment covered at each of its four inner points.
#include "logic/population/smoothing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/core/program_state.h"
#include "logic/state/population_state.h"

namespace orvane {
namespace {

// Heights (design units) of control points 1..11 (points 1, 6, ..., 51); the points between
// start at -1 so that a point the smoothing forgets shows up.
void SetControlHeights(ProgramState& state, const std::vector<int>& heights) {
  for (int k = 1; k <= kContinuousPoints; ++k) state.population.population_height[k] = -1;
  for (int j = 1; j <= 11; ++j) state.population.population_height[5 * j - 4] = heights[j - 1];
}

// Heights of the four inner points of segment j, as offsets above the segment's lower end.
std::vector<int> InnerRise(const ProgramState& state, int j) {
  const int a = 5 * j - 4;
  const int low =
      std::min(state.population.population_height[a], state.population.population_height[a + 5]);
  std::vector<int> offsets;
  for (int t = 1; t <= 4; ++t) offsets.push_back(state.population.population_height[a + t] - low);
  return offsets;
}

TEST(PopulationSmoothing, FlatLineAtAnyHeight) {
  for (int height : {0, 37, 260}) {
    ProgramState state;
    SetControlHeights(state, std::vector<int>(11, height));
    SmoothCurve(state);
    for (int k = 1; k <= kContinuousPoints; ++k) {
      ASSERT_EQ(state.population.population_height[k], height) << "height " << height << " k " << k;
    }
  }
}

TEST(PopulationSmoothing, SteadyRise) {
  ProgramState state;
  SetControlHeights(state, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  SmoothCurve(state);
  // The first segment leaves a flat start (valley ease), the last approaches a flat end (peak
  // ease), the rest rise straight.
  EXPECT_EQ(InnerRise(state, 1), (std::vector<int>{0, 1, 3, 6}));
  for (int j = 2; j <= 9; ++j) EXPECT_EQ(InnerRise(state, j), (std::vector<int>{2, 4, 6, 8})) << j;
  EXPECT_EQ(InnerRise(state, 10), (std::vector<int>{3, 6, 8, 9}));
}

TEST(PopulationSmoothing, SingleRaisedPoint) {
  ProgramState state;
  SetControlHeights(state, {0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0});
  SmoothCurve(state);
  EXPECT_EQ(InnerRise(state, 5), (std::vector<int>{5, 16, 83, 94}));
  // The fall mirrors the rise, 5, 16, 83 and 94 below the peak; truncating the y values rounds
  // the other way here.
  EXPECT_EQ(InnerRise(state, 6), (std::vector<int>{95, 84, 17, 6}));
  for (int k = 1; k <= kContinuousPoints; ++k) {
    if (k > 21 && k < 31) continue;
    EXPECT_EQ(state.population.population_height[k], 0) << k;
  }
  EXPECT_EQ(state.population.population_height[26], 100);
}

enum Dir { kUp = 1, kFlat = 0, kDown = -1 };

// All 27 combinations on segment 5 (points 21..26), with a step of 1000 pixels so that the
// truncations move each share by at most a thousandth. Where the three steps go the same way, the
// step after is half, equal to or one and a half times the segment's step. The expected shares of
// the segment covered from its start at t = 1..4 are those worked out for each family of eases;
// a flat segment takes the height of its end.
TEST(PopulationSmoothing, EveryDirectionCombination) {
  using Shares = std::vector<double>;
  const Shares kStraight = {0.2, 0.4, 0.6, 0.8};
  const Shares kSlowStart = {0.158, 0.337, 0.537, 0.758};
  const Shares kFastStart = {0.242, 0.463, 0.663, 0.842};
  const Shares kIntoTurn = {0.379, 0.651, 0.833, 0.943};
  const Shares kOutOfTurn = {0.057, 0.167, 0.349, 0.621};
  const Shares kS = {0.057, 0.167, 0.833, 0.943};

  for (int in : {kUp, kFlat, kDown}) {
    for (int out : {kUp, kFlat, kDown}) {
      for (int next : {kUp, kFlat, kDown}) {
        const bool steady = in == out && out == next && out != kFlat;
        for (double ratio : steady ? Shares{0.5, 1.0, 1.5} : Shares{1.0}) {
          // Heights of control points 4..7 (P, C, N, N2); a rise increases the height.
          const int c = 5000;
          const int p = c - 500 * in;
          const int n = c + 1000 * out;
          const int n2 = n + static_cast<int>(1000 * ratio) * next;
          std::vector<int> heights(11, n2);
          for (int j = 0; j < 4; ++j) heights[j] = p;
          heights[4] = c;
          heights[5] = n;
          ProgramState state;
          SetControlHeights(state, heights);
          SmoothCurve(state);

          Shares expected;
          if (steady && ratio == 1.0) {
            expected = kStraight;
          } else if (steady) {
            // A step after that is larger than this one: the curve starts slowly.
            expected = ratio > 1 ? kSlowStart : kFastStart;
          } else if (out != kFlat && in == out) {
            expected = kIntoTurn;
          } else if (out != kFlat && next == out) {
            expected = kOutOfTurn;
          } else if (out != kFlat) {
            expected = kS;
          }
          const std::string label = "in " + std::to_string(in) + " out " + std::to_string(out) +
                                    " next " + std::to_string(next) + " ratio " +
                                    std::to_string(ratio);
          for (int t = 1; t <= 4; ++t) {
            const int height = state.population.population_height[21 + t];
            if (expected.empty()) {
              EXPECT_EQ(height, n) << label << " t " << t;
            } else {
              EXPECT_NEAR((height - c) / static_cast<double>(n - c), expected[t - 1], 0.0015)
                  << label << " t " << t;
            }
          }
          EXPECT_EQ(state.population.population_height[21], c) << label;
          EXPECT_EQ(state.population.population_height[26], n) << label;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orvane
