// Reading and writing the numbers of the engine's text fields: integers read the way the C
// library's atol reads them, but without overflow, and the printf-style formats of the read-outs.
#pragma once

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvane {

// Leading blanks skipped, an optional sign, then digits up to the first other character; no digits
// reads as 0. Values beyond the int range are held at its ends.
inline int ReadFieldInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// printf of one number into a string; `format` must take exactly one argument of the given type.
// A number that is not finite gives the empty string: a read-out shows nothing rather than "inf".
template <typename T>
std::string FormatNumber(const char* format, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::string();
  }
  // Wide enough for "%.3f" of the largest double.
  char buffer[320];
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  if (length < 0) return std::string();
  return std::string(buffer, static_cast<std::size_t>(length) < sizeof buffer
                                 ? static_cast<std::size_t>(length)
                                 : sizeof buffer - 1);
}

}  // namespace orvane
