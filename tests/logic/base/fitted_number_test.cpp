// The decimals a number keeps in a room of a given width.
#include "logic/base/fitted_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orvane {
namespace {

// Every character 5 pixels wide, so that a room of 5 x c pixels holds c characters.
int FiveEach(std::string_view text) {
  return 5 * static_cast<int>(text.size());
}

TEST(FittedNumber, KeepsTheDescribedDecimalsWhereTheyFitElseLosesThemOneAtATime) {
  struct Case {
    double value;
    int decimals, chars;
    const char* prefix;
    const char* shown;
  };
  for (const Case& c : {
           Case{4.867, 3, 8, "", "4.867"},         // fits as described
           Case{3244.4031, 3, 8, "", "3244.403"},  // exactly the room
           Case{3244.4031, 3, 7, "", "3244.40"},   // one decimal less
           Case{3244.4031, 3, 6, "", "3244.4"},
           Case{3244.4031, 3, 5, "", "3244"},  // a decimal point alone is no help
           Case{973861.2165, 3, 7, "", "973861"},
           Case{189520.1604, 3, 8, "", "189520.2"},          // rounded afresh, not cut
           Case{2114673.5, 2, 13, "Q3 = ", "Q3 = 2114674"},  // the prefix counts
           Case{-999999.0004, 2, 7, "", "-999999"},
           Case{1000000.0, 3, 4, "", "1000000"},  // too wide even whole: given whole
           Case{0.00149, 3, 2, "", "0"},          // the largest of none
           Case{0.0015, 4, 6, "", "0.0015"},
       }) {
    EXPECT_EQ(FitNumber(c.value, c.decimals, 5 * c.chars, FiveEach, c.prefix), c.shown)
        << c.value << " in " << c.chars << " characters";
  }
  EXPECT_EQ(FitNumber(50000.0, 2, 55, FiveEach, "x = ", ")"), "x = 50000)");
  EXPECT_EQ(FitNumber(std::nan(""), 2, 60, FiveEach), "");
  EXPECT_EQ(FitNumber(INFINITY, 2, 60, FiveEach), "");
}

}  // namespace
}  // namespace orvane
