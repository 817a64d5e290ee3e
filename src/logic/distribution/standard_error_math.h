// The standard error of the sample statistic for the sample size in the Distribution window's
// field 1012, its read-out, and how the sliders follow a new standard error: in observed values a
// slider keeps the value it shows and its z moves; in z or t values its z stays and the value it
// stands for moves.
#pragma once

#include <string>

namespace orvane {

struct ProgramState;

// For n >= 1: standard_error = population_sd / √n (ten times that for proportions) and
// standard_error_px; answers the read-out ("%.3f" in displayed units, "%.4f" for proportions).
// For n <= 0 the standard error stays as it was and the read-out is empty. Then the sliders are
// brought in line with the standard error (a slider's z is left alone, and its displayed value
// follows it, while there is none or there was none before).
std::string UpdateStandardErrorState(ProgramState& state, int n);

}  // namespace orvane
