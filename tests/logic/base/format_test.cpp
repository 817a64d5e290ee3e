// printf-style formatting: printf's digits at any length, and nothing at all for a number that
// is not finite, wherever it stands among the arguments; a zero never shown with a minus.
#include "logic/base/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace orvane {
namespace {

TEST(BaseFormat, FormatFollowsPrintfAtAnyLength) {
  EXPECT_EQ(Format("%i", 42), "42");
  EXPECT_EQ(Format("%.3f", 1.95996), "1.960");
  EXPECT_EQ(Format("%s%.2f", "low = ", 4.6249), "low = 4.62");
  EXPECT_EQ(Format("%s", ""), "");
  const std::string long_text(1000, 'x');
  EXPECT_EQ(Format("<%s>", long_text.c_str()), "<" + long_text + ">");
}

TEST(BaseFormat, ANumberThatIsNotFiniteLeavesTheTextEmpty) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Format("%s%.2f", "  ", std::nan("")), "");
  EXPECT_EQ(Format("%i of %.3f", 3, -inf), "");
  EXPECT_EQ(Format("%5.1f%%, %s %ld %Lf", 2.25, "x", 7L, 1.5L), "  2.2%, x 7 1.500000");
  EXPECT_EQ(Format("%s %Lf", "x", static_cast<long double>(inf)), "");
}

TEST(BaseFormat, ATextThatRoundsToZeroLosesItsMinus) {
  EXPECT_EQ(WithoutNegativeZero(Format("%.1f", -0.04)), "0.0");
  EXPECT_EQ(WithoutNegativeZero(Format("%.0f", -0.4)), "0");
  EXPECT_EQ(WithoutNegativeZero(Format("%.1f", -0.05)), "-0.1");
  EXPECT_EQ(WithoutNegativeZero(Format("%.0f", -10.0)), "-10");
  EXPECT_EQ(WithoutNegativeZero("-"), "-");
}

}  // namespace
}  // namespace orvane
