// Reading and writing the numbers of the engine's text fields: integers read the way the C
// library's atol reads them, but without overflow, and the printf-style formats of the read-outs.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "logic/base/c_number_text.h"

namespace orvane {

// A field's integer as the C library's atoi reads it, held at the ends of the int range.
inline int ReadFieldInteger(std::string_view text) {
  return ReadLeadingInteger<int>(text);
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
