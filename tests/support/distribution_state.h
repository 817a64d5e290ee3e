// A program state with the Distribution window's geometry at scale 1: plot frame (200, 2)-(618,
// 425), axis from x = 251 to 616 with its baseline at y = 393 and 373 pixels of height, 35 pixels
// per internal unit.
#pragma once

#include <memory>

#include "logic/core/program_state.h"
#include "logic/distribution/histogram_math.h"

namespace orvane {

inline std::unique_ptr<ProgramState> StateAtScaleOne() {
  auto state = std::make_unique<ProgramState>();
  InitialiseDistributionGeometry(*state);
  return state;
}

}  // namespace orvane
