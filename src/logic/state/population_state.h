// The population the samples are drawn from: the measurement mode and the height of each point.
// Its statistics and the display transform the Settings dialog sets are parts of their own.
#pragma once

#include "logic/population/measurement_mode.h"
#include "logic/population/population_points.h"

namespace orvane {

struct PopulationState {
  MeasurementMode measurement_mode = MeasurementMode::kContinuous;

  // What is stored and computed from: the height of each point above the axis in design units
  // (pixels of the window at scale 1), the same at every display scale. The tops in pixels of the
  // Population window follow from it (PlacePopulationTops).
  int population_height[kPopulationSlots] = {};
  int point_values[kDiscretePoints] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  int discrete_value_step = 1;
  int show_handles = 1;
  float hypothesised_mean = 5.0f;
};

inline bool IsContinuous(const PopulationState& state) {
  return state.measurement_mode == MeasurementMode::kContinuous;
}
inline bool IsDiscrete(const PopulationState& state) {
  return state.measurement_mode == MeasurementMode::kDiscrete;
}
inline bool IsBinomial(const PopulationState& state) {
  return state.measurement_mode == MeasurementMode::kBinomial;
}

}  // namespace orvane
