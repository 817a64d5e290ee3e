// The Distribution window's histogram: its interval width and scale, its bars and the selected
// sample. The plot's geometry and the sliders are parts of their own.
#pragma once

#include "logic/base/rect.h"
#include "logic/distribution/histogram_width.h"

namespace orvane {

struct DistributionViewState {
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
};

}  // namespace orvane
