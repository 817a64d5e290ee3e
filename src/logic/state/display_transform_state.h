// How a population value is shown, as the Settings dialog sets it:
// shown = (x - display_center) * display_scale + display_mean.
#pragma once

namespace orvane {

struct DisplayTransformState {
  float display_scale = 1.0f;
  float display_center = 0;
  float display_mean = 0;
  float display_shift = 0;
};

}  // namespace orvane
