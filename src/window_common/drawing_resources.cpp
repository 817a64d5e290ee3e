/*
 * Makes the pictures and fonts, which depend on the screen size and display scale and so cannot be
 * ready at construction.
 */
#include "window_common/drawing_resources.h"

#include <algorithm>

namespace orvane {

void DrawingResources::CreateSharedImages(int screen_width, int screen_height, double display_scale,
                                          int min_width, int min_height) {
  // Width and height are decided separately: a 1024x768 screen with a minimum of 900x1000 gives
  // 1024x1000.
  const int width = std::max(screen_width, min_width);
  const int height = std::max(screen_height, min_height);
  for (fw::MemoryDC* picture :
       {&population_image, &distribution_image, &samples_image, &intervals_image}) {
    picture->Create(width, height);
    // The texts of the pictures go with them to the windows, where screen readers read them.
    picture->GetImage().EnableTextRecord();
    // Stays selected after the fill, as the picture's brush until a routine selects another.
    picture->SelectBrush(brush_stock_white);
    picture->FillWhole(brush_stock_white);
  }
  // Sizes are passed in tenths: 65 makes the 6.5 of font_arial_6_5.
  font_arial_6.Create("Arial", 60, display_scale);
  font_arial_6_5.Create("Arial", 65, display_scale);
  font_arial_7_5.Create("Arial", 75, display_scale);
  font_arial_9_5.Create("Arial", 95, display_scale);
  font_symbol_8.Create("Symbol", 80, display_scale);
  font_symbol_10.Create("Symbol", 100, display_scale);
  font_arial_bold_7_5.Create("Arial Bold", 75, display_scale);
  font_arial_bold_9_5.Create("Arial Bold", 95, display_scale);
}

}  // namespace orvane
