// The statistics computed from the population's heights: its total, mean, SD, quartiles and the
// cumulative shares the draw samples from.
#pragma once

#include "logic/population/population_points.h"

namespace orvane {

struct PopulationStatsState {
  float population_cum[kPopulationSlots] = {};
  float population_total = 0;
  float population_mean = 0;
  float population_sd = 0;
  float population_median = 0;
  float population_q1 = 0;
  float population_q3 = 0;
};

}  // namespace orvane
