// The confidence intervals: their settings and coverage counts, and the Intervals window's
// geometry, page, captions and Possible Mu drag.
#pragma once

#include <string>

#include "logic/base/rect.h"

namespace orvane {

struct IntervalsState {
  // Settings and results.
  int sigma_known = 1;
  int one_sided = 0;
  int low_end = 0;
  int use_z = 1;
  int sort_intervals = 0;
  int confidence_level = 95;
  float critical_value = 0;
  int t_degrees_of_freedom = 0;
  int intervals_in_count = 0;
  int intervals_out_count = 0;
  float selected_low = 0;
  float selected_high = 10;

  // Window geometry and state.
  float intervals_scale_x = 1.0f;
  float intervals_scale_y = 1.0f;
  Rect intervals_plot_rect;
  Rect intervals_strip_rect;
  int ci_axis_left = 0;
  int ci_axis_right = 0;
  float ci_px_per_unit = 0;
  int mu_px_per_unit = 0;
  int intervals_first_shown = 1;
  int intervals_scroll_pos = 1;
  int intervals_selected_row = 1;
  std::string known_caption;
  std::string sided_caption;
  std::string end_caption;
  std::string critical_caption;
  int possible_mu_extra_height = 0;
  int intervals_window_width = 0;
  int intervals_window_height = 0;
  int mu_plausible = 1;
  int dragging_mu = 0;
  int mu_drag_x = 0;
};

}  // namespace orvane
