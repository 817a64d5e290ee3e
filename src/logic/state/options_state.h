// Which windows are open and active, and the choices of the Options menu.
#pragma once

#include <string_view>

namespace orvane {

// The window the Window > Close command hides: the one last chosen, clicked or moved.
enum class ActiveWindow { kPopulation, kDistribution, kSamples, kIntervals, kSettings };

// The tag of each window as the program names it: "POP", "CLT", "SAMPLE", "CI", "CONT_SETTINGS".
std::string_view ActiveWindowTag(ActiveWindow window);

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
