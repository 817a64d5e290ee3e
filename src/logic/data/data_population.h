// The population a column of data gives, chosen by what the data are:
// - two different values only (0/1, yes/no, any two labels): Binomial, p the share of the value
//   counted as a success (the larger number, the word that says yes, else the later in
//   alphabetical order);
// - whole numbers on at most 11 consecutive values (dice, a 1..5 scale, counts): Discrete with
//   exactly the data's shares, the values shifted onto 0..10 when they lie elsewhere;
// - anything else: Continuous, the curve the data's histogram over a round range that holds every
//   value, shown on the 0..10 axis through a display transform that reads in the data's units.
// Planning is pure and refuses data no population can come from (too few values, no spread); only
// SetDataPopulation changes the state, and the caller has switched to the plan's mode first.
#pragma once

#include <string>

#include "logic/data/data_column.h"
#include "logic/population/measurement_mode.h"
#include "logic/population/population_points.h"

namespace orvane {

struct ProgramState;

struct DataPopulationPlan {
  MeasurementMode mode = MeasurementMode::kContinuous;
  int value_count = 0;
  int skipped_cells = 0;
  double data_mean = 0;  // Binomial: the share of successes
  double data_sd = 0;    // divisor N
  // Points 1..51 (Continuous) or 1..11 (Discrete), in design units.
  int heights[kPopulationSlots] = {};
  // Discrete and Binomial: the exact share of each point (1-based).
  double shares[kDiscretePoints + 1] = {};
  // Continuous: the axis 0..10 shows range_low..range_high. Discrete: point 1 (internal 0) stands
  // for range_low.
  double range_low = 0;
  double range_high = 10;
  std::string success_label;
  std::string failure_label;
};

struct DataPlanResult {
  DataPopulationPlan plan;
  std::string error;  // "all 12 values are equal (3): a population needs some spread"
};

DataPlanResult PlanDataPopulation(const ColumnValues& values);

// "312 values read; 3 cells were not numbers and were skipped".
std::string ReadSummary(const DataPopulationPlan& plan);

// Writes the plan into the state: heights, statistics (the exact shares for Discrete and
// Binomial), the display transform of the data's units, hypothesised_mean and the data source.
// The measurement mode must be plan.mode and the Population (and, for Binomial, the Binomial)
// window's geometry laid out.
void SetDataPopulation(ProgramState& state, const DataPopulationPlan& plan,
                       const std::string& source_name, const std::string& column_name);

// The population is the one the data gave: same mode, same heights.
bool DataPopulationInForce(const ProgramState& state);

// DEFAULT: the data's units while the data's population is in force, else the internal scale.
void ResetToDefaultUnits(ProgramState& state);

// Binomial from data: the other value counts as the success, p becomes 1 - p.
void SwapSuccessAndFailure(ProgramState& state);

}  // namespace orvane
