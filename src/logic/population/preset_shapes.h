// The named population shapes: tables of tops, tables of heights and formula shapes, each made in
// the window at scale 1 and written into population_height for the current mode (Continuous or
// Discrete), so that a shape is the same at every display scale; the window's tops follow.
// Statistics are left to the caller.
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
// nothing changes. The tops in pixels use pop_scale_y and pop_axis_y
// (InitialisePopulationGeometry).
void ApplyPresetShape(ProgramState& state, PresetShape shape);

}  // namespace orvane
