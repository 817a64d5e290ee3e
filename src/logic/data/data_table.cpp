#include "logic/data/data_table.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "logic/base/format.h"
#include "logic/base/text.h"
#include "logic/data/data_number.h"
#include "logic/data/text_encoding.h"

namespace orvane {
namespace {

using Row = std::vector<std::string>;

struct Line {
  int number = 0;  // 1-based line of the text where the row starts
  Row cells;
};

// The separator of the first line that holds anything, outside quotes: a tab, else a semicolon
// (the CSV of countries that write decimal commas), else a comma; 0 when it has none.
char FindSeparator(std::string_view text) {
  bool quoted = false;
  bool tab = false, semicolon = false, comma = false, content = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' && content) break;
    tab = tab || c == '\t';
    semicolon = semicolon || c == ';';
    comma = comma || c == ',';
    content = content || !std::isspace(static_cast<unsigned char>(c));
  }
  if (tab) return '\t';
  if (semicolon) return ';';
  if (comma) return ',';
  return 0;
}

// Splits the text into rows of cells, a quoted cell ("a, b" or "say ""hi""") read whole. Lines
// holding only blanks are left out. The error names the first line that is no row of cells.
std::string SplitRows(std::string_view text, char separator, std::vector<Line>& lines) {
  Line line{1, {}};
  int line_number = 1;
  std::string cell;
  bool quoted = false;       // inside a quoted cell
  bool was_quoted = false;   // the cell being read began with a quote
  bool after_quote = false;  // a quoted cell has closed; only blanks may follow
  bool row_content = false;
  auto end_cell = [&] {
    line.cells.push_back(was_quoted ? cell : std::string(Trimmed(cell)));
    row_content = row_content || was_quoted || !line.cells.back().empty();
    cell.clear();
    was_quoted = after_quote = false;
  };
  auto end_row = [&] {
    end_cell();
    if (row_content) lines.push_back(std::move(line));
    line = Line{line_number + 1, {}};
    row_content = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        after_quote = true;
      } else {
        if (c == '\n') ++line_number;
        cell += c;
      }
      continue;
    }
    if (c == '\r') continue;
    if (c == '\n') {
      end_row();
      ++line_number;
      continue;
    }
    if (separator != 0 && c == separator) {
      end_cell();
      continue;
    }
    if (c == '"') {
      if (!Trimmed(cell).empty() || after_quote) {
        return Format("line %i has a quote inside a cell", line_number);
      }
      cell.clear();
      quoted = was_quoted = true;
      continue;
    }
    if (after_quote && !std::isspace(static_cast<unsigned char>(c))) {
      return Format("line %i has text after a quoted cell", line_number);
    }
    cell += c;
  }
  if (quoted) return Format("line %i opens a quote that is never closed", line.number);
  end_row();
  return {};
}

bool IsNumberCell(const std::string& cell) {
  return ReadDataNumber(cell, DecimalMark::kPoint).kind != DataNumber::Kind::kNotNumber ||
         ReadDataNumber(cell, DecimalMark::kComma).kind != DataNumber::Kind::kNotNumber;
}

// The labels of column c below the first row, in lower case, when none of its cells is a number.
std::set<std::string> WordsBelow(const std::vector<Line>& lines, std::size_t c) {
  std::set<std::string> words;
  for (std::size_t r = 1; r < lines.size(); ++r) {
    const std::string& cell = lines[r].cells[c];
    if (IsNumberCell(cell)) return {};
    if (!cell.empty()) words.insert(Lower(cell));
  }
  return words;
}

// The first row names the columns when none of its cells is a number or empty, and below each of
// them stands either a number or a text the first row does not repeat, and never one word only:
// "smoker" over "yes" and "no" is a header, "yes" over "no" and "yes" is not, nor "yes" over "no"
// and "no" (a column of two answers).
bool FirstRowIsHeader(const std::vector<Line>& lines) {
  if (lines.size() < 2) return false;
  const Row& first = lines[0].cells;
  for (std::size_t c = 0; c < first.size(); ++c) {
    if (first[c].empty() || IsNumberCell(first[c])) return false;
  }
  for (std::size_t c = 0; c < first.size(); ++c) {
    if (WordsBelow(lines, c).size() == 1) return false;
    const std::string name = Lower(first[c]);
    for (std::size_t r = 1; r < lines.size(); ++r) {
      if (Lower(lines[r].cells[c]) == name) return false;
    }
  }
  return true;
}

// Leaves out the columns that are empty on every line, as a separator at the end of every line
// ("height,weight,") makes one.
void DropEmptyColumns(std::vector<Line>& lines) {
  for (std::size_t c = lines.front().cells.size(); c-- > 0;) {
    const bool empty = std::all_of(lines.begin(), lines.end(),
                                   [&](const Line& line) { return line.cells[c].empty(); });
    if (!empty) continue;
    for (Line& line : lines) line.cells.erase(line.cells.begin() + static_cast<long>(c));
  }
}

// Rows whose cells do not line up: the first line whose count differs from the first row's.
const Line* UnevenRow(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (line.cells.size() != lines.front().cells.size()) return &line;
  }
  return nullptr;
}

// Rows of one cell each, none with more than one comma: a column of numbers with decimal commas.
bool AtMostOneComma(const std::vector<Line>& lines) {
  return std::all_of(lines.begin(), lines.end(), [](const Line& line) {
    return line.cells.size() == 1 &&
           std::count(line.cells[0].begin(), line.cells[0].end(), ',') <= 1;
  });
}

// Every row a single number written with a decimal comma ("2,5" over "3,1"). Two columns of whole
// numbers would come from a spreadsheet, which names its columns in a header row; a list of
// decimals is what a hand or a decimal-comma spreadsheet writes one to a line.
bool DecimalCommaNumbers(const std::vector<Line>& lines) {
  return std::all_of(lines.begin(), lines.end(), [](const Line& line) {
    return line.cells.size() == 1 &&
           std::count(line.cells[0].begin(), line.cells[0].end(), ',') == 1 &&
           ReadDataNumber(line.cells[0], DecimalMark::kComma).kind == DataNumber::Kind::kNumber;
  });
}

// Comma-separated rows that are one value a line written with decimal commas: rows of one or two
// cells ("2,5" under "3"), or every row a number with its decimal comma.
bool ReadAsOneColumn(std::string_view text, const std::vector<Line>& lines,
                     std::vector<Line>& single) {
  if (!SplitRows(text, 0, single).empty()) return false;
  return UnevenRow(lines) != nullptr ? AtMostOneComma(single) : DecimalCommaNumbers(single);
}

}  // namespace

DataTableResult ReadDataTable(std::string_view bytes) {
  const std::optional<std::string> decoded = DecodeText(bytes);
  if (!decoded) return {{}, "it is not a text file"};
  const std::string_view text = *decoded;
  DataTableResult result;
  char separator = FindSeparator(text);
  std::vector<Line> lines;
  if (std::string error = SplitRows(text, separator, lines); !error.empty()) {
    return {{}, error};
  }
  if (lines.empty()) return {{}, "it is empty"};
  if (std::vector<Line> single; separator == ',' && ReadAsOneColumn(text, lines, single)) {
    separator = 0;
    lines = std::move(single);
  }
  if (const Line* uneven = UnevenRow(lines)) {
    return {{},
            Format("line %i has %i cells where line %i has %i", uneven->number,
                   static_cast<int>(uneven->cells.size()), lines.front().number,
                   static_cast<int>(lines.front().cells.size()))};
  }
  DropEmptyColumns(lines);
  const bool header = FirstRowIsHeader(lines);
  const std::size_t width = lines.front().cells.size();
  result.table.separator = separator;
  result.table.columns.resize(width);
  for (std::size_t c = 0; c < width; ++c) {
    DataColumn& column = result.table.columns[c];
    column.name = header ? CutText(lines.front().cells[c], kLongestColumnName)
                         : Format("column %i", static_cast<int>(c) + 1);
    for (std::size_t r = header ? 1 : 0; r < lines.size(); ++r) {
      column.cells.push_back(std::move(lines[r].cells[c]));
    }
  }
  return result;
}

}  // namespace orvane
