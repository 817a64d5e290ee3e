// Exact conversions between floating-point numbers and their decimal texts: the shortest text
// that reads back as the same float, and the double nearest to a decimal text. On the desktop
// they are the C++ library's to_chars and from_chars; the browser build's library has neither for
// floating point, so there they are made from printf and strtod, which round correctly, and give
// the same texts and values (the tests compare the two on a large table).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The shortest decimal text that reads back as `value`, in the plain or the exponent form,
// whichever is shorter (the plain one on a tie): "0.1", "1e+10", "-2.5", "123456790".
std::string ShortestText(float value);

// The double nearest to the whole of `text`: an optional '-', digits with an optional '.', an
// optional exponent ("e-5"). Nothing when the text is not such a number or its value lies beyond
// the range of a double (a nonzero value that would read as 0 included).
std::optional<double> ReadDecimal(std::string_view text);

// The forms made from printf and strtod, which the browser build uses; here for the tests.
std::string ShortestTextFromPrintf(float value);
std::optional<double> ReadDecimalWithStrtod(std::string_view text);

}  // namespace orvane
