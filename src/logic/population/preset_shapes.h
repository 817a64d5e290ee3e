// The named population shapes: tables of tops, tables of heights and formula shapes, each written
// into population_top_y for the current mode (Continuous or Discrete) at the Population window's
// vertical scale. Statistics are left to the caller.
#pragma once

namespace orvane {

struct ProgramState;

enum class PresetShape {
  kNormal,
  kBimodal,
  kTrimodal,
  kSkewPlus,
  kSkewMinus,
  kUShaped,
  kUniform,
  kExample1,
  kExample2,
  kExample3,
  kExample4,
};

// Continuous mode writes points 1..51 and leaves the statistics as they are; Discrete mode first
// clears the population (ClearPopulation) and writes points 1..11. Binomial mode has no presets:
// nothing changes. Uses pop_scale_y and population_baseline_y (InitialisePopulationGeometry).
void ApplyPresetShape(ProgramState& state, PresetShape shape);

}  // namespace orvane
