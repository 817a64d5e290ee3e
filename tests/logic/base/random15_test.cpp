// The program's generator: the three-at-once draw the engine uses must give exactly the numbers of
// three single draws, or a seeded session would no longer repeat itself.
#include "logic/base/random15.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace {

TEST(CoreRandom, ThreeAtOnceAreThreeSingleDrawsInOrder) {
  for (std::uint32_t seed : {0u, 1u, 42u, 4294967295u}) {
    Random15 single(seed);
    Random15 triple(seed);
    for (int i = 0; i < 1000; ++i) {
      const Random15::Three three = triple.NextThree();
      ASSERT_EQ(three.first, single.Next()) << "seed " << seed << " step " << i;
      ASSERT_EQ(three.second, single.Next()) << "seed " << seed << " step " << i;
      ASSERT_EQ(three.third, single.Next()) << "seed " << seed << " step " << i;
      // Mixing the two kinds of draw keeps both generators in step.
      if (i % 7 == 0) {
        ASSERT_EQ(triple.Next(), single.Next());
      }
    }
  }
}

TEST(CoreRandom, OutputsCoverZeroTo32767Evenly) {
  // 327,680 draws into 16 bins of 2048 values: each bin expects 20,480 with a standard deviation
  // of about 139, so 5 standard deviations is a bound a sound generator never reaches here.
  Random15 random(2024);
  int bins[16] = {};
  int lowest = Random15::kMax, highest = 0;
  for (int i = 0; i < 327680; ++i) {
    const int r = random.Next();
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
    ++bins[r / 2048];
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, Random15::kMax);
  for (int count : bins) EXPECT_NEAR(count, 20480, 5 * 139);
}

}  // namespace
}  // namespace orvane
