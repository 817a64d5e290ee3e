// The population a development session starts with (--discrete, --shape, --binomial), set up
// through the program's own commands: Measurement > Discrete, the shape's item of the name box's
// menu, Measurement > Binomial and the proportion's button.
#pragma once

namespace orvane {

class COrvaneApp;
struct CommandLine;

void SetUpStartPopulation(COrvaneApp& app, const CommandLine& options);

}  // namespace orvane
