/*
 * Formats printf-style arguments into a string, after a first pass over a copy of them that looks
 * for a floating-point value that is not finite. That pass must take each argument with the type
 * its conversion names, since va_arg cannot check it and one wrong type would misread what
 * follows. Each pass over the arguments needs a va_list of its own: the scan, the try in a fixed
 * buffer and the repeat for a long text.
 */
#include "logic/base/format.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace orvane {
namespace {

enum class Length { kDefault, kChar, kShort, kLong, kLongLong, kMax, kSize, kPtrdiff, kLongDouble };

// Leaves p on the conversion letter, past the length modifier: "lld" gives kLongLong with p on
// 'd'.
Length ReadLength(const char*& p) {
  switch (*p) {
    case 'h':
      ++p;
      if (*p == 'h') return ++p, Length::kChar;
      return Length::kShort;
    case 'l':
      ++p;
      if (*p == 'l') return ++p, Length::kLongLong;
      return Length::kLong;
    case 'j':
      return ++p, Length::kMax;
    case 'z':
      return ++p, Length::kSize;
    case 't':
      return ++p, Length::kPtrdiff;
    case 'L':
      return ++p, Length::kLongDouble;
    default:
      return Length::kDefault;
  }
}

void SkipInteger(Length length, va_list& args) {
  switch (length) {
    case Length::kLong:
      va_arg(args, long);
      return;
    case Length::kLongLong:
      va_arg(args, long long);
      return;
    case Length::kMax:
      va_arg(args, std::intmax_t);
      return;
    case Length::kSize:
      va_arg(args, std::size_t);
      return;
    case Length::kPtrdiff:
      va_arg(args, std::ptrdiff_t);
      return;
    // char and short are promoted to int when passed through "...", so they are read as int.
    case Length::kDefault:
    case Length::kChar:
    case Length::kShort:
    case Length::kLongDouble:
      va_arg(args, int);
      return;
  }
}

// Whether a floating-point argument is not finite. Walks the conversions as printf does; the
// compiler has checked the arguments against the format.
bool HasNonFiniteArgument(const char* format, va_list& args) {
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) ++p;
    // A '*' takes an int of its own ahead of the value: "%*.*f" uses up two ints, then a double.
    if (*p == '*') {
      va_arg(args, int);
      ++p;
    }
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        va_arg(args, int);
        ++p;
      }
      while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    }
    const Length length = ReadLength(p);
    switch (*p) {
      case 'd':
      case 'i':
      case 'o':
      case 'u':
      case 'x':
      case 'X':
      case 'c':
        SkipInteger(length, args);
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        // A float arrives promoted to double, so only 'L' needs another type.
        if (length == Length::kLongDouble) {
          if (!std::isfinite(va_arg(args, long double))) return true;
        } else if (!std::isfinite(va_arg(args, double))) {
          return true;
        }
        break;
      case 's':
      case 'p':
      case 'n':
        va_arg(args, void*);
        break;
      // The format ended inside a conversion; going on would let the loop's ++p step past the
      // terminator.
      case '\0':
        return false;
      default:
        break;
    }
  }
  return false;
}

}  // namespace

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list scan;
  va_copy(scan, args);
  const bool refused = HasNonFiniteArgument(format, scan);
  va_end(scan);
  std::string result;
  if (!refused) {
    // The first vsnprintf uses up args, so the copy for a second one is taken before it.
    va_list again;
    va_copy(again, args);
    char buffer[256];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    // length leaves out the terminator: 255 characters fit the buffer, 256 go to the second call.
    // A negative length, an error, leaves the result empty.
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer) {
      result.assign(buffer, static_cast<std::size_t>(length));
    } else if (length >= 0) {
      // One place more for the terminator vsnprintf writes, dropped again below.
      result.resize(static_cast<std::size_t>(length) + 1);
      std::vsnprintf(result.data(), result.size(), format, again);
      result.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
  }
  va_end(args);
  return result;
}

std::string WithoutNegativeZero(std::string text) {
  // "-0.00" loses its sign; "-0.01" keeps it because of the 1, and a lone "-" is left alone by the
  // size test.
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace orvane
