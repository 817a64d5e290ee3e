// printf-style formatting into a string, the one formatter of every number the program shows.
#pragma once

#include <string>

namespace orvane {

// printf of the arguments into a string, at any length. A floating-point argument that is not
// finite makes the result empty: a read-out shows nothing rather than "inf" or "nan".
#ifdef __MINGW32__
// mingw checks formats against the older system library unless told it is the standard one.
std::string Format(const char* format, ...) __attribute__((format(gnu_printf, 1, 2)));
#else
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
#endif

// A number's text that rounds to zero reads as zero, never "-0" or "-0.0".
std::string WithoutNegativeZero(std::string text);

}  // namespace orvane
