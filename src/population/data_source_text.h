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

// The two lines, or none while the population is not the data's.
std::vector<std::string> DataSourceLines(const ProgramState& state);

void DrawDataSource(const ProgramState& state, DrawingResources& gfx);

}  // namespace orvane
