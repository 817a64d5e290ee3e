// How the next draw adds to the series (NEW SERIES or ADD MORE) and how it is animated.
#pragma once

#include <string>

#include "logic/base/rect.h"

namespace orvane {

// The five draw speeds, named by the captions of their buttons, fastest first ("F" draws nothing
// per sample; "4", "3", "2" and "S" draw each sample and pause longer and longer after it).
enum class DrawSpeed { kF, k4, k3, k2, kS };

struct SeriesModeState {
  int add_more_mode = 1;
  std::string add_more_caption = "ADD";
  DrawSpeed draw_speed = DrawSpeed::k4;
  int bar_erase_pending = 1;
  Rect bar_increment_rect;
  int shading_enabled = 1;
};

}  // namespace orvane
