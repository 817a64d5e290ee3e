/*
 * Formats and measures the complete text once per precision, from the most decimals down, and
 * stops at the first that fits.
 */
#include "logic/base/fitted_number.h"

#include <cmath>

#include "logic/base/format.h"

namespace orvane {

std::string FitNumber(double value, int decimals, int width, const TextWidth& measure,
                      std::string_view prefix, std::string_view suffix) {
  if (!std::isfinite(value)) return {};
  std::string text;
  // Negative decimals count as 0, so at least one text is built.
  for (int d = decimals < 0 ? 0 : decimals; d >= 0; --d) {
    text = std::string(prefix) + Format("%.*f", d, value) + std::string(suffix);
    if (measure(text) <= width) break;
  }
  return text;
}

}  // namespace orvane
