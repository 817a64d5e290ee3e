// The C-library helpers: number reading by the C rules without overflow or non-finite results,
// and the program-wide generator.
#include "framework/crt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>

#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "support/junk_texts.h"

namespace orvane::fw {
namespace {

struct IntegerCase {
  const char* text;
  int as_int;
  long long as_long;  // before clamping to long, which has 32 bits on Windows and 64 on Linux
};

TEST(GfxCrtTest, AtoiAndAtolReadTheLeadingIntegerAndClamp) {
  const IntegerCase cases[] = {
      {"42", 42, 42},
      {"  +7x", 7, 7},
      {"\t\n -15 apples", -15, -15},
      {"", 0, 0},
      {"abc", 0, 0},
      {"-", 0, 0},
      {"+-3", 0, 0},
      {"- 3", 0, 0},
      {"-0", 0, 0},
      {"12.9", 12, 12},
      {"2147483647", INT_MAX, 2147483647L},
      {"2147483648", INT_MAX, 2147483648LL},
      {"-2147483648", INT_MIN, -2147483648LL},
      {"-2147483649", INT_MIN, -2147483649LL},
      {"1234567890123456789012345678901234567890", INT_MAX, LONG_MAX},
      {"-1234567890123456789012345678901234567890", INT_MIN, LONG_MIN},
      {"0000000000000000000000000000000000000012", 12, 12},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(Atoi(c.text), c.as_int) << '"' << c.text << '"';
    EXPECT_EQ(Atol(c.text), std::clamp<long long>(c.as_long, LONG_MIN, LONG_MAX))
        << '"' << c.text << '"';
  }
}

TEST(GfxCrtTest, AtofReadsDecimalsAndExponentsAndStaysFinite) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"3.25", 3.25},
      {"  -2.5e2kg", -250.0},
      {"+.5", 0.5},
      {"7.", 7.0},
      {".", 0.0},
      {"1e", 1.0},  // an exponent needs digits
      {"1e+", 1.0},
      {"2E-1", 0.2},
      {"  +7x", 7.0},
      {"nan", 0.0},  // words are not numbers here
      {"inf", 0.0},
      {"-infinity", 0.0},
      {"0x1A", 0.0},  // no hexadecimal either: reads the 0
      {"1e999", kAtofLimit},
      {"-1e999", -kAtofLimit},
      {"1e31", kAtofLimit},
      {"1e-999", 0.0},
      {"1234567890123456789012345678901234567890", kAtofLimit},
      {"0.000000000000000000000000000000000000001234", 1.234e-39},
      {"1e99999999999999999999999", kAtofLimit},
  };
  for (const auto& c : cases) {
    const double v = Atof(c.text);
    EXPECT_TRUE(std::isfinite(v)) << c.text;
    EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
  }
}

TEST(GfxCrtTest, AtofNeverGivesMinusZero) {
  for (const char* text : {"-0", "-0.000", "-1e-999", "  -0e5"}) {
    const double v = Atof(text);
    EXPECT_EQ(v, 0.0) << text;
    EXPECT_FALSE(std::signbit(v)) << text;
    EXPECT_EQ(Format("%.2f", v), "0.00") << text;
  }
}

// 300 characters of digits, as the junk table has them.
std::string DigitWall() {
  std::string wall;
  while (wall.size() < 300) wall += "1234567890";
  return wall;
}

// The junk students type (the table every typed field is tested with) as each reader reads it.
// Every text of the table has its line here, so a text added there needs its answers here.
TEST(GfxCrtTest, TheJunkTableReadsAsTheCLibraryWouldWithoutOverflow) {
  struct Reading {
    int as_int;
    double as_double;
  };
  const std::map<std::string, Reading> readings = {
      {"", {0, 0}},
      {"abc", {0, 0}},
      {"-", {0, 0}},
      {"+", {0, 0}},
      {"1e999", {1, kAtofLimit}},
      {"-1e999", {-1, -kAtofLimit}},
      {"nan", {0, 0}},
      {"inf", {0, 0}},
      {"0", {0, 0}},
      {"-0", {0, 0}},
      {"99999999999999999999", {INT_MAX, 1e20}},
      {"   ", {0, 0}},
      {" 12 ", {12, 12}},
      {"1000", {1000, 1000}},
      {"1001", {1001, 1001}},
      {"10000", {10000, 10000}},
      {"10001", {10001, 10001}},
      {"2.5", {2, 2.5}},
      {"-3.75", {-3, -3.75}},
      {".5", {0, 0.5}},
      {"0.001", {0, 0.001}},
      {DigitWall(), {INT_MAX, kAtofLimit}},
      {std::string(300, 'x'), {0, 0}},
  };
  for (const std::string& text : orvane::testing::JunkTexts()) {
    const auto reading = readings.find(text);
    ASSERT_NE(reading, readings.end()) << '"' << text << "\" has no answers here";
    EXPECT_EQ(Atoi(text), reading->second.as_int) << '"' << text << '"';
    EXPECT_EQ(Atol(text), reading->second.as_int == INT_MAX ? LONG_MAX : reading->second.as_int)
        << '"' << text << '"';
    EXPECT_EQ(ReadFieldInteger(text), reading->second.as_int) << '"' << text << '"';
    EXPECT_DOUBLE_EQ(Atof(text), reading->second.as_double) << '"' << text << '"';
    EXPECT_FALSE(std::signbit(Atof(text)) && Atof(text) == 0) << '"' << text << '"';
  }
}

TEST(GfxCrtTest, RandIsFifteenBitAndSrandRepeatsTheSequence) {
  Srand(12345);
  int first[20];
  int low = 32767;
  int high = 0;
  for (int& v : first) v = Rand();
  for (int i = 0; i < 20000; ++i) {
    const int v = Rand();
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // 20,000 draws from 32,768 values: the extremes lie within a few hundred of the ends.
  EXPECT_GE(low, 0);
  EXPECT_LT(low, 500);
  EXPECT_LE(high, 32767);
  EXPECT_GT(high, 32267);
  Srand(12345);
  for (int v : first) EXPECT_EQ(Rand(), v);
}

TEST(GfxCrtTest, TimeIsTheCalendarClock) {
  // Any date after 2020-01-01 (1577836800) is a plausible clock.
  EXPECT_GT(Time(), 1577836800);
}

}  // namespace
}  // namespace orvane::fw
