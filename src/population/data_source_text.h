// Where a population made from data came from, in two lines at the top of the Population
// window's plot, above the data's bars or curve: the source and the number of values, then the
// data's own mean and SD in its units, to set beside the population's μ and σ under the axis
// (they differ a little where the curve smooths the data's histogram).
#pragma once

#include <string>
#include <vector>

namespace orvane {

struct ProgramState;
struct DrawingResources;

// The lines, or none while the population is not the data's: the source, then N with the data's
// mean and SD (Binomial: N, the successes and the failures).
std::vector<std::string> DataSourceLines(const ProgramState& state);

void DrawDataSource(const ProgramState& state, DrawingResources& gfx);

// The Binomial window's bars named from inside, at their feet: the failure's value on the
// value-0 bar, the success's on the value-1 bar, so that the class sees which counts as p.
// `bar_left` and `bar_width` are in pixels.
void DrawBinomialValueNames(const ProgramState& state, DrawingResources& gfx, int bar_left[2],
                            int bar_width);

}  // namespace orvane
