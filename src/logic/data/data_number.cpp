#include "logic/data/data_number.h"

#include <cctype>
#include <optional>
#include <string>

#include "logic/base/number_text.h"

#include "logic/base/text.h"

namespace orvane {
namespace {

bool SameWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// sign? digits? (mark digits?)? (e sign? digits)?, with at least one digit before the exponent.
bool IsNumberText(std::string_view text, char mark) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  int digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == mark) {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

}  // namespace

DataNumber ReadDataNumber(std::string_view cell, DecimalMark mark) {
  const std::string_view text = Trimmed(cell);
  std::string_view unsigned_text = text;
  if (!unsigned_text.empty() && (unsigned_text[0] == '+' || unsigned_text[0] == '-')) {
    unsigned_text.remove_prefix(1);
  }
  if (SameWord(unsigned_text, "inf") || SameWord(unsigned_text, "infinity") ||
      SameWord(unsigned_text, "nan")) {
    return {DataNumber::Kind::kNotFinite, 0};
  }
  const char mark_char = mark == DecimalMark::kComma ? ',' : '.';
  if (!IsNumberText(text, mark_char)) return {};
  std::string plain(text[0] == '+' ? text.substr(1) : text);
  for (char& c : plain) {
    if (c == ',') c = '.';
  }
  // A number text that cannot be read lies beyond a double's range.
  const std::optional<double> read = ReadDecimal(plain);
  if (!read) {
    // Too small a number is read as 0 by people too; too large a one is not a value we can show.
    const bool tiny =
        plain.find("e-") != std::string::npos || plain.find("E-") != std::string::npos;
    return tiny ? DataNumber{DataNumber::Kind::kNumber, 0.0}
                : DataNumber{DataNumber::Kind::kNotFinite, 0};
  }
  const double value = *read;
  return {DataNumber::Kind::kNumber, value};
}

}  // namespace orvane
