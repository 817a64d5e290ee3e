// Where the population came from when it was made from data (File > Open Data, Edit > Paste
// Data, a dropped file): the source, the data's own figures and the units it is shown in. It
// describes the population only while the point heights are still those the data gave: a drag,
// a shape or a mode change makes the population the student's own again (DataPopulationInForce).
#pragma once

#include <string>

#include "logic/population/measurement_mode.h"
#include "logic/population/population_points.h"

namespace orvane {

struct DataSourceState {
  bool data_loaded = false;
  std::string data_source_name;  // the file's name, or "pasted data"
  std::string data_column_name;
  MeasurementMode data_mode = MeasurementMode::kContinuous;
  int data_value_count = 0;
  // Of the values read, in their own units (divisor N); in Binomial mode the share of successes
  // and its SD.
  double data_mean = 0;
  double data_sd = 0;
  // The heights the data gave, to tell whether the population is still the data's.
  int data_heights[kPopulationSlots] = {};
  // Discrete and Binomial: each point's exact share of the values (1-based), which the sampling
  // uses instead of the shares of the rounded heights.
  double data_shares[kDiscretePoints + 1] = {};
  // The display transform that shows the data's units (what DEFAULT returns to).
  float data_display_center = 0;
  float data_display_scale = 1.0f;
  float data_display_mean = 0;
  // Binomial: the value counted as a success (point 2) and as a failure (point 1).
  std::string data_success_label;
  std::string data_failure_label;
};

}  // namespace orvane
