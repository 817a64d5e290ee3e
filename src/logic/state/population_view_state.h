// The Population and Binomial windows' geometry and mouse state, set when they initialise.
#pragma once

#include "logic/base/rect.h"
#include "logic/population/population_points.h"

namespace orvane {

struct PopulationViewState {
  // The tops of the population's points in pixels of the Population window.
  int population_top_y[kPopulationSlots] = {};
  int pop_client_width = 0;
  float pop_scale_x = 1.0f;
  float pop_scale_y = 1.0f;
  int pop_axis_y = 0;
  int population_baseline_y = 0;
  int pop_plot_left = 0;
  int pop_plot_right = 0;
  Rect pop_name_box;
  Rect pop_plot_area;
  Rect pop_plot_rect;
  Rect handle_rects[12];
  int pop_dragging = 0;
  int dragged_handle = 0;
  int hover_handle = 0;
  int hover_handle_prev = 0;
  // Binomial window.
  Rect binom_plot_area;
  int binom_hover = 0;
  int binom_hover_prev = 0;
  int binom_dragging = 0;
  int binom_dragged = 0;
};

}  // namespace orvane
