// Reading numbers the C library's way (leading blanks, an optional sign, then digits up to the
// first character that does not fit; no digits reads as 0), but without overflow: an integer beyond
// the type's range is held at its end. Shared by the framework's Atoi/Atol/Atof and the pure logic
// that reads field texts.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

namespace orvane {

inline bool IsCBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool IsCDigit(char c) {
  return c >= '0' && c <= '9';
}

// Position after the leading blanks and the sign; negative is set for '-'.
inline std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && IsCBlank(text[i])) ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  return i;
}

// The leading integer of the text, saturated at the limits of T.
template <typename T>
T ReadLeadingInteger(std::string_view text) {
  bool negative = false;
  std::size_t i = SkipBlanksAndSign(text, negative);
  // Accumulate the magnitude towards the negative limit, which is one larger than the positive.
  constexpr T kMin = std::numeric_limits<T>::min();
  T value = 0;
  bool saturated = false;
  for (; i < text.size() && IsCDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    if (saturated) continue;
    if (value < (kMin + digit) / 10) {
      saturated = true;
      continue;
    }
    value = static_cast<T>(value * 10 - digit);
  }
  if (negative) return saturated ? kMin : value;
  if (saturated || value == kMin) return std::numeric_limits<T>::max();
  return static_cast<T>(-value);
}

}  // namespace orvane
