// The current series as CSV, for a spreadsheet or a statistics package: a header row, then one row
// per sample in the order drawn.
//
//   sample, sorted_position, mean, sd, median, x1..xn  the values as the windows show them (the
//                                                      display transform applied)
//   raw_mean, raw_sd, raw_median, raw_x1..raw_xn       the same in the program's internal units
//                                                      (0..10; Binomial 0 and 1, mean = p-hat)
//
// sorted_position is the sample's place among the means in ascending order (1 = smallest; equal
// means in the order the series keeps them). Numbers are written in the shortest form that reads
// back as the same single-precision value, with a point as the decimal mark; the SD of a sample of
// one value does not exist and is an empty cell.
#pragma once

#include <functional>
#include <string_view>

namespace orvane {

struct ProgramState;

// Writes the CSV text of records 1..samples_drawn to `out`, one row (with its line end) per call.
void WriteSeriesCsv(const ProgramState& state, const std::function<void(std::string_view)>& out);

}  // namespace orvane
