// The Distribution window: the histogram's interval width and scale, the selection, the plot
// geometry, the outlines and the proportion sliders.
#pragma once

#include "logic/base/rect.h"

namespace orvane {

// The four interval widths of the histogram, by their number of bins.
enum class HistogramWidth { k21, k51, k101, k201 };

struct DistributionViewState {
  // Histogram display.
  HistogramWidth histogram_width = HistogramWidth::k51;
  float pixels_per_count = 4.0f;
  int y_tick_count = 3;
  int y_tick_step = 25;
  int highlight_pending = 0;
  Rect highlight_rect;
  int sample_selected = 0;
  int selected_rank = 0;
  Rect bar_rects[200];
  int bar_bins[200] = {};

  // Geometry and outlines.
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

  // Sliders.
  float slider1_z = 0;
  float slider2_z = 0;
  float slider1_value = 0;
  float slider2_value = 0;
  // The display transform the two values above were written in, as x * scale + offset.
  double slider_values_scale = 1;
  double slider_values_offset = 0;
  int slider1_off_scale = 0;
  int slider2_off_scale = 0;
  Rect slider1_rect;
  Rect slider2_rect;
  int dragging_slider1 = 0;
  int dragging_slider2 = 0;
  int count_at_or_below_1 = 0;
  int count_at_or_below_2 = 0;
};

}  // namespace orvane
