// The Samples window: its scale, scroll position, view and the two draggable limits.
#pragma once

#include "logic/base/rect.h"

namespace orvane {

struct SamplesViewState {
  float samples_scale_x = 1.0f;
  float samples_scale_y = 1.0f;
  int samples_scroll_pos = 0;
  int samples_single_view = 1;
  int samples_strip_only = 0;
  Rect samples_highlight_rect;
  Rect samples_slot_rects[6];
  float limit_low = 0;
  float limit_high = 10;
  Rect limit_low_rect;
  Rect limit_high_rect;
  int dragging_limit_low = 0;
  int dragging_limit_high = 0;
};

}  // namespace orvane
