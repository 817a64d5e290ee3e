#include "logic/base/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <charconv>
#endif

namespace orvane {
namespace {

// The digits and the decimal exponent of a number in the exponent form printf writes for
// "%.*e": "d.ddde+XX".
struct DecimalDigits {
  std::string digits;  // no leading zero, no trailing zeros
  int exponent = 0;    // of the first digit
};

DecimalDigits SplitExponentForm(const char* text) {
  DecimalDigits split;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') split.digits += *p;
  }
  split.exponent = std::atoi(p + 1);
  while (split.digits.size() > 1 && split.digits.back() == '0') split.digits.pop_back();
  return split;
}

// The number with `digits` significant digits nearest to `value` (a positive float held exactly
// in a double).
DecimalDigits Rounded(double value, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
  return SplitExponentForm(text);
}

// The neighbour of `decimal` one unit in its `digits`-th digit up or down.
DecimalDigits Neighbour(DecimalDigits decimal, int digits, bool up) {
  std::string& d = decimal.digits;
  d.resize(static_cast<std::size_t>(digits), '0');
  // In the integer of `digits` digits: add or take one, carrying.
  int i = digits - 1;
  if (up) {
    while (i >= 0 && d[static_cast<std::size_t>(i)] == '9') d[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      d.insert(d.begin(), '1');
      d.pop_back();
      ++decimal.exponent;
    } else {
      ++d[static_cast<std::size_t>(i)];
    }
  } else {
    while (i >= 0 && d[static_cast<std::size_t>(i)] == '0') d[static_cast<std::size_t>(i--)] = '9';
    --d[static_cast<std::size_t>(i)];
    if (d[0] == '0') {
      d.erase(d.begin());
      d.push_back('9');
      --decimal.exponent;
    }
  }
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  return decimal;
}

std::string ExponentText(const DecimalDigits& decimal) {
  std::string text(1, decimal.digits[0]);
  if (decimal.digits.size() > 1) text += '.' + decimal.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", decimal.exponent < 0 ? '-' : '+',
                std::abs(decimal.exponent));
  return text + exponent;
}

std::string PlainText(const DecimalDigits& decimal, double exact) {
  const std::string& d = decimal.digits;
  const int count = static_cast<int>(d.size());
  if (decimal.exponent < 0)
    return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + d;
  if (count <= decimal.exponent + 1) {
    // A whole number is written with all of its digits, not the shortest ones and zeros.
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", exact);
    return text;
  }
  const auto point = static_cast<std::size_t>(decimal.exponent + 1);
  return d.substr(0, point) + '.' + d.substr(point);
}

float ReadFloat(const DecimalDigits& decimal) {
  return std::strtof(ExponentText(decimal).c_str(), nullptr);
}

// A text of the form from_chars reads: an optional '-', digits with an optional '.' (at least one
// digit), an optional exponent with an optional sign and at least one digit.
bool IsDecimalText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

bool HasNonzeroDigit(std::string_view text) {
  for (const char c : text) {
    if (c == 'e' || c == 'E') return false;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

}  // namespace

std::string ShortestTextFromPrintf(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const float magnitude = std::fabs(value);
  const double exact = magnitude;
  DecimalDigits shortest;
  // The fewest digits that read back: the nearest number of that many digits, or, where the
  // float's rounding interval is wider on the other side (at a power of two), its neighbour there.
  for (int digits = 1; digits <= 9; ++digits) {
    const DecimalDigits nearest = Rounded(exact, digits);
    if (ReadFloat(nearest) == magnitude) {
      shortest = nearest;
      break;
    }
    const bool nearest_above = std::strtod(ExponentText(nearest).c_str(), nullptr) > exact;
    const DecimalDigits other = Neighbour(nearest, digits, !nearest_above);
    if (ReadFloat(other) == magnitude) {
      shortest = other;
      break;
    }
  }
  const std::string plain = PlainText(shortest, exact);
  const std::string exponent = ExponentText(shortest);
  return sign + (plain.size() <= exponent.size() ? plain : exponent);
}

std::optional<double> ReadDecimalWithStrtod(std::string_view text) {
  if (!IsDecimalText(text)) return std::nullopt;
  const std::string copy(text);
  const double value = std::strtod(copy.c_str(), nullptr);
  if (!std::isfinite(value) || (value == 0 && HasNonzeroDigit(text))) return std::nullopt;
  return value;
}

#ifdef __EMSCRIPTEN__

std::string ShortestText(float value) {
  return ShortestTextFromPrintf(value);
}

std::optional<double> ReadDecimal(std::string_view text) {
  return ReadDecimalWithStrtod(text);
}

#else

std::string ShortestText(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::optional<double> ReadDecimal(std::string_view text) {
  if (!IsDecimalText(text)) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

#endif

}  // namespace orvane
