// Checks on the texts a picture records.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/text_record.h"

namespace orvane::testing {

// The first two texts of a row (left to right) whose cells touch or overlap, as "a | b", or ""
// when every two stand apart.
inline std::string TextsRunTogether(std::vector<fw::RecordedText> row) {
  std::sort(row.begin(), row.end(), [](const fw::RecordedText& a, const fw::RecordedText& b) {
    return a.cell.left < b.cell.left;
  });
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i].cell.left <= row[i - 1].cell.right) return row[i - 1].text + " | " + row[i].text;
  }
  return {};
}

}  // namespace orvane::testing
