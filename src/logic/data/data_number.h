// One cell of data read as a number: a point as the decimal mark, or a comma when the whole
// column writes its decimals so ("2,5"), an optional sign and exponent, blanks around it allowed.
#pragma once

#include <string_view>

namespace orvane {

enum class DecimalMark { kPoint, kComma };

struct DataNumber {
  enum class Kind { kNumber, kNotNumber, kNotFinite };
  Kind kind = Kind::kNotNumber;
  double value = 0;
};

// "inf", "nan" and numbers too large for a double are kNotFinite; anything else that is not a
// whole number with at most one decimal mark of the given kind is kNotNumber.
DataNumber ReadDataNumber(std::string_view cell, DecimalMark mark);

}  // namespace orvane
