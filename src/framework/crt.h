// The C-library helpers the windows use: the program-wide 15-bit random generator behind
// rand/srand, the calendar clock and reading numbers from typed text (printf-style formatting is
// Format of logic/base/format.h).
// Reading follows the C rules (leading blanks, optional sign, digits, stop at the first character
// that does not fit, no digits gives 0) without their undefined behaviour: integers clamp to the
// limits of their type, and Atof always gives a finite number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::fw {

// 0..32767 from orvane::ProgramRandom().
int Rand();
void Srand(unsigned seed);
// Seconds since the epoch.
std::int64_t Time();

int Atoi(std::string_view text);
long Atol(std::string_view text);

// The largest magnitude Atof returns: larger values (and "1e999") read as +-kAtofLimit. It
// leaves a float field room for arithmetic with ordinary factors before it could overflow.
inline constexpr double kAtofLimit = 1e30;

// Reads blanks, sign, digits, an optional decimal part and an optional exponent ("e" or "E",
// sign, digits). Words such as "nan" and "inf" have no digits and read as 0; so does "-0" (never
// minus zero, which would show as "-0.00").
double Atof(std::string_view text);

}  // namespace orvane::fw
