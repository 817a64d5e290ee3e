// The browser build's float texts (from printf and strtod) against the C++ library's to_chars and
// from_chars, on a table of floats that covers every exponent, the powers of two (where a float's
// rounding interval is lopsided), the subnormals and values of the kind a series holds.
#include "logic/base/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace orvane {
namespace {

std::vector<float> FloatTable() {
  std::vector<float> table = {0.0f,
                              -0.0f,
                              1.0f,
                              0.1f,
                              0.2f,
                              0.3f,
                              1e10f,
                              1e-10f,
                              123456790.0f,
                              16777216.0f,
                              1e15f,
                              1e16f,
                              1e-5f,
                              1e-4f,
                              0.001f,
                              1234567.0f,
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::epsilon()};
  // Every power of two and its two neighbours.
  for (int e = -149; e <= 127; ++e) {
    const float p = std::ldexp(1.0f, e);
    table.insert(table.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, 1e38f)});
  }
  std::mt19937 random(20270102);
  // Any bit pattern that is a finite float: every exponent alike.
  std::uniform_int_distribution<std::uint32_t> bits;
  while (table.size() < 60000) {
    const float f = std::bit_cast<float>(bits(random));
    if (std::isfinite(f)) table.push_back(f);
  }
  // Sample values: a few decimals, in the ranges the windows show.
  std::uniform_real_distribution<double> uniform(-1000, 1000);
  for (int i = 0; i < 30000; ++i) table.push_back(static_cast<float>(uniform(random)));
  for (int i = 0; i < 20000; ++i) {
    table.push_back(static_cast<float>(std::round(uniform(random) * 100) / 100));
  }
  return table;
}

TEST(NumberText, PrintfFormsMatchTheLibraryOnAFloatTableAndReadBack) {
  const std::vector<float> table = FloatTable();
  ASSERT_GE(table.size(), 100000u);
  int mismatches = 0;
  for (const float f : table) {
    const std::string text = ShortestText(f);
    const std::string from_printf = ShortestTextFromPrintf(f);
    const std::optional<double> read = ReadDecimal(text);
    const std::optional<double> read_strtod = ReadDecimalWithStrtod(text);
    const bool same = from_printf == text && read && read_strtod && *read == *read_strtod &&
                      static_cast<float>(*read) == f && std::signbit(*read) == std::signbit(f);
    if (!same && ++mismatches <= 10) {
      ADD_FAILURE() << "float bits " << std::bit_cast<std::uint32_t>(f) << ": to_chars " << text
                    << ", printf " << from_printf;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(NumberText, ReadsTheTextsTheLibraryReadsAndRefusesTheOthers) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"0", 0.0},
      {"-0", -0.0},
      {"1.5", 1.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.25", -0.25},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"2.5e-3", 0.0025},
      {"0.1", 0.1},
      {"1e308", 1e308},
      {"4.9e-324", 4.9e-324},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e309", std::nullopt},
      {"-1e999", std::nullopt},
      {"1e-999", std::nullopt},
      {"1.2.3", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadDecimal(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ReadDecimalWithStrtod(c.text), c.value) << '"' << c.text << '"';
  }
  // Long texts round once, to the nearest double.
  EXPECT_EQ(ReadDecimalWithStrtod("0.30000000000000001665334536937734810635447502136230468751"),
            ReadDecimal("0.30000000000000001665334536937734810635447502136230468751"));
}

}  // namespace
}  // namespace orvane
