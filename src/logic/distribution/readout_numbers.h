// The numbers behind the Distribution window's read-outs of the series and the standard error,
// with the decimals they are described with, so that a read-out too narrow for its text can be
// written afresh from its value with fewer decimals.
#pragma once

#include <optional>

namespace orvane {

struct ProgramState;

struct ReadoutNumber {
  double value = 0;  // displayed units
  int decimals = 0;
};

// For the read-outs 1022 to 1026 (`sample_size` is field 1012's number, for the standard error):
// the value each shows and its decimals; nothing for any other id, or for a standard error
// without a sample size.
std::optional<ReadoutNumber> SeriesReadoutNumber(const ProgramState& state, int id,
                                                 int sample_size);

}  // namespace orvane
