// Which windows are open and active, and the choices of the Options menu.
#pragma once

#include "logic/app/active_window.h"

namespace orvane {

struct OptionsState {
  // Open flags and the active window.
  int distribution_window_open = 0;
  int samples_window_open = 0;
  int intervals_window_open = 0;
  ActiveWindow active_window_tag = ActiveWindow::kDistribution;

  int show_z_values = 0;
  int show_t_values = 0;
  int proportion_above = 0;
  int one_slider = 1;
  int sliders_tandem = 0;
  int possible_mu = 0;
};

}  // namespace orvane
