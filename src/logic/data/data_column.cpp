#include "logic/data/data_column.h"

#include "logic/base/format.h"
#include "logic/base/text.h"
#include "logic/data/data_number.h"

namespace orvane {
namespace {

using Kind = DataNumber::Kind;

// The characters of a cell a message quotes: enough to find it, never a screenful.
constexpr std::size_t kLongestQuotedCell = 30;
// The characters of each first value the column dialog lists.
constexpr std::size_t kLongestListedCell = 12;

// The first cell of a column that reads as a number with a decimal point ("2.5"), and the first
// that reads as a number only with a decimal comma ("2,5"); empty when there is none.
struct DecimalCells {
  std::string point;
  std::string comma;
};

DecimalCells FirstDecimalCells(const DataColumn& column) {
  DecimalCells first;
  for (const std::string& cell : column.cells) {
    const bool point = ReadDataNumber(cell, DecimalMark::kPoint).kind != Kind::kNotNumber;
    if (point && cell.find('.') != std::string::npos && first.point.empty()) first.point = cell;
    if (!point && ReadDataNumber(cell, DecimalMark::kComma).kind != Kind::kNotNumber &&
        first.comma.empty()) {
      first.comma = cell;
    }
  }
  return first;
}

}  // namespace

ColumnValues ReadColumnValues(const DataColumn& column) {
  ColumnValues values;
  const DecimalCells decimals = FirstDecimalCells(column);
  if (!decimals.point.empty() && !decimals.comma.empty()) {
    // Either way some of its values would be misread.
    values.error = Format("%s mixes decimal points (\"%s\") and decimal commas (\"%s\")",
                          column.name.c_str(), CutText(decimals.point, kLongestQuotedCell).c_str(),
                          CutText(decimals.comma, kLongestQuotedCell).c_str());
    return values;
  }
  const DecimalMark mark = decimals.comma.empty() ? DecimalMark::kPoint : DecimalMark::kComma;
  values.decimal_comma = mark == DecimalMark::kComma;
  std::vector<std::string> texts;
  for (const std::string& cell : column.cells) {
    if (cell.empty()) continue;
    const DataNumber number = ReadDataNumber(cell, mark);
    switch (number.kind) {
      case Kind::kNumber:
        values.numbers.push_back(number.value);
        break;
      case Kind::kNotNumber:
        texts.push_back(cell);
        break;
      case Kind::kNotFinite:
        values.error = Format("the value \"%s\" (%s) is not a finite number",
                              CutText(cell, kLongestQuotedCell).c_str(), column.name.c_str());
        return values;
    }
  }
  if (values.numbers.empty()) {
    values.labels = std::move(texts);
  } else {
    values.skipped_cells = static_cast<int>(texts.size());
  }
  return values;
}

std::string DescribeColumn(const DataColumn& column) {
  std::string first;
  int count = 0;
  for (const std::string& cell : column.cells) {
    if (cell.empty()) continue;
    ++count;
    if (count <= 3) first += (count > 1 ? ", " : "") + CutText(cell, kLongestListedCell);
  }
  if (count > 3) first += ", ...";
  return Format("%s: %s (%i %s)", column.name.c_str(), first.c_str(), count,
                count == 1 ? "value" : "values");
}

}  // namespace orvane
