// A draw in a running application, as DRAW SAMPLES makes it once the Distribution window's fields
// hold n and k: the Normal shape loaded, the fields written, the engine run.
#pragma once

#include <vector>

#include "app/orvane_app.h"
#include "logic/core/program_state.h"

namespace orvane::test {

void DrawNormalSamples(COrvaneApp& app, int n, int k);

std::vector<float> SeriesMeans(const ProgramState& state);

}  // namespace orvane::test
