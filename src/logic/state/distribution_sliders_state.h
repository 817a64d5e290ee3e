// The Distribution window's proportion sliders: where each stands, the values and counts they
// show, and a drag in progress.
#pragma once

#include "logic/base/rect.h"

namespace orvane {

struct DistributionSlidersState {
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
