// The values of one column of data: its numbers (with a point, or a comma when the whole column
// writes its decimals so), or, in a column of words, its labels ("yes", "no"). Empty cells are
// skipped; cells that are not numbers in a column of numbers are counted and skipped.
#pragma once

#include <string>
#include <vector>

#include "logic/data/data_table.h"

namespace orvane {

struct ColumnValues {
  std::vector<double> numbers;
  // A column without a single number: its cells that hold text, in order.
  std::vector<std::string> labels;
  int skipped_cells = 0;  // text cells left out of a column of numbers
  bool decimal_comma = false;
  // What refuses the column: a cell that is not finite, or decimal points and commas mixed.
  std::string error;
};

ColumnValues ReadColumnValues(const DataColumn& column);

// What the column dialog and the message say about a column: "height: 172, 168, 181, ... (120
// values)"; labels are counted as values.
std::string DescribeColumn(const DataColumn& column);

}  // namespace orvane
