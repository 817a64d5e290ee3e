// The population the samples are drawn from: the measurement mode, the height of each point, the
// statistics computed from the heights, and the display transform the Settings dialog sets.
#pragma once

namespace orvane {

// Population points: 51 in Continuous, 11 in Discrete, 2 in Binomial mode.
inline constexpr int kContinuousPoints = 51;
inline constexpr int kDiscretePoints = 11;
inline constexpr int kBinomialPoints = 2;
inline constexpr int kPopulationSlots = 202;

enum class MeasurementMode { kContinuous, kDiscrete, kBinomial };

struct PopulationState {
  MeasurementMode measurement_mode = MeasurementMode::kContinuous;

  // What is stored and computed from: the height of each point above the axis in design units
  // (pixels of the window at scale 1), the same at every display scale. The tops in pixels of the
  // Population window follow from it (PlacePopulationTops).
  int population_height[kPopulationSlots] = {};
  int population_top_y[kPopulationSlots] = {};
  float population_cum[kPopulationSlots] = {};
  int point_values[kDiscretePoints] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  float population_total = 0;
  float population_mean = 0;
  float population_sd = 0;
  float population_median = 0;
  float population_q1 = 0;
  float population_q3 = 0;
  int discrete_value_step = 1;
  int show_handles = 1;
  float hypothesised_mean = 5.0f;

  // Display transform: shown = (x - display_center) * display_scale + display_mean.
  float display_scale = 1.0f;
  float display_center = 0;
  float display_mean = 0;
  float display_shift = 0;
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
