#include "framework/crt.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <limits>

#include "logic/base/c_number_text.h"
#include "logic/base/number_text.h"
#include "logic/base/random15.h"

namespace orvane::fw {

int Rand() {
  return ProgramRandom().Next();
}
void Srand(unsigned seed) {
  ProgramRandom().Seed(seed);
}
std::int64_t Time() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

int Atoi(std::string_view text) {
  return ReadLeadingInteger<int>(text);
}
long Atol(std::string_view text) {
  return ReadLeadingInteger<long>(text);
}

double Atof(std::string_view text) {
  bool negative = false;
  std::size_t i = SkipBlanksAndSign(text, negative);

  // Copy the part that reads as a number into a clean form for ReadDecimal, which ignores the
  // locale and accepts neither blanks nor words like "inf".
  std::string number;
  int int_digits = 0;     // significant digits before the point
  int leading_zeros = 0;  // zeros after the point before the first significant digit
  bool any_digit = false;
  bool nonzero = false;
  for (; i < text.size() && IsCDigit(text[i]); ++i) {
    any_digit = true;
    if (text[i] != '0') nonzero = true;
    if (nonzero) {
      ++int_digits;
      number += text[i];
    }
  }
  if (number.empty()) number.push_back('0');
  if (i < text.size() && text[i] == '.') {
    ++i;
    number += '.';
    for (; i < text.size() && IsCDigit(text[i]); ++i) {
      any_digit = true;
      if (text[i] != '0') nonzero = true;
      if (!nonzero) ++leading_zeros;
      number += text[i];
    }
  }
  if (!any_digit || !nonzero) return 0.0;

  // The exponent counts only with at least one digit after "e" and its sign.
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      exponent_negative = text[j] == '-';
      ++j;
    }
    if (j < text.size() && IsCDigit(text[j])) {
      for (; j < text.size() && IsCDigit(text[j]); ++j)
        exponent = std::min(exponent * 10 + (text[j] - '0'), 1000000LL);
      if (exponent_negative) exponent = -exponent;
    }
  }

  // Decimal order of magnitude of the first significant digit; beyond the limit there is no need
  // to convert (and ReadDecimal would refuse the overflow).
  const long long magnitude = (int_digits > 0 ? int_digits - 1 : -leading_zeros - 1) + exponent;
  double value = 0.0;
  if (magnitude > 30) {
    value = kAtofLimit;
  } else {
    number += 'e';
    number += std::to_string(exponent);
    // Nothing read is an underflow: smaller than any double.
    value = std::min(ReadDecimal(number).value_or(0.0), kAtofLimit);
  }
  if (value == 0.0) return 0.0;
  return negative ? -value : value;
}

}  // namespace orvane::fw
