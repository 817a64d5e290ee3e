// Reading the numbers of the engine's text fields: integers read the way the C library's atol
// reads them, but without overflow. (The read-outs are written with Format of logic/base/format.h.)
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

}  // namespace orvane
