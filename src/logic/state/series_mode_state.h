// How the next draw adds to the series (NEW SERIES or ADD MORE) and how it is animated.
#pragma once

#include <string>

#include "logic/base/rect.h"
#include "logic/core/draw_speed.h"

namespace orvane {

struct SeriesModeState {
  int add_more_mode = 1;
  std::string add_more_caption = "ADD";
  DrawSpeed draw_speed = DrawSpeed::k4;
  int bar_erase_pending = 1;
  Rect bar_increment_rect;
  int shading_enabled = 1;
};

}  // namespace orvane
