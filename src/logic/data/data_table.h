// Reading a table of data from text: CSV (comma or semicolon), TSV, or plain text with one value a
// line, as a spreadsheet copies or saves it. Finds the separator, reads quoted cells, detects a
// header row and hands back the columns as cell texts; what the cells mean is ReadColumnValues'
// job. Refuses text that is no table (binary bytes, uneven rows, a quote left open) with the first
// problem in words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The characters of a header cell kept as the column's name, enough to tell columns apart.
inline constexpr std::size_t kLongestColumnName = 40;

struct DataColumn {
  // The header cell (cut to kLongestColumnName characters), or "column 2" when there is no header.
  std::string name;
  std::vector<std::string> cells;  // every row under the header, trimmed, empty cells included
};

struct DataTable {
  std::vector<DataColumn> columns;
  char separator = 0;  // ',', ';', '\t', or 0 for one value a line
};

struct DataTableResult {
  DataTable table;
  std::string error;  // empty when the text is a table: "line 4 has 3 cells where line 1 has 2"
};

// `bytes`: UTF-8, UTF-16 with its byte-order mark, or Windows-1252 (see DecodeText).
DataTableResult ReadDataTable(std::string_view bytes);

}  // namespace orvane
