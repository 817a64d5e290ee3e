// The Distribution window's plot: its scale and geometry, the outlines shown over the histogram,
// and the sample size and standard error the axis is laid out for.
#pragma once

#include "logic/base/rect.h"

namespace orvane {

struct DistributionPlotState {
  float dist_x_scale = 1.0f;
  float dist_y_scale = 1.0f;
  Rect plot_frame;
  int axis_left = 0;
  int axis_right = 0;
  int axis_top = 0;
  int axis_baseline = 0;
  int plot_height = 0;
  int tick_spacing_px = 0;
  int zoom_level = 0;
  int scroll_max = 151;
  int show_normal_outline = 0;
  int show_population_outline = 0;
  int dist_sample_size = 1;
  float standard_error = 0;
  int standard_error_px = 0;
  int mean_axis_x = 0;
};

}  // namespace orvane
