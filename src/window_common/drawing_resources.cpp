/*
 * Gives the four pictures their bitmaps and the eight fonts their faces. The entry with one common
 * size only works out that size and hands over to the one with a size for each picture, so both
 * end in the same state.
 */
#include "window_common/drawing_resources.h"

#include <algorithm>

namespace orvane {

void DrawingResources::CreateSharedImages(int screen_width, int screen_height, double display_scale,
                                          int min_width, int min_height) {
  // Width and height are taken separately: a screen of 1280 x 1024 with a minimum of 1500 x 900
  // gives 1500 x 1024.
  const PictureSize size{std::max(screen_width, min_width), std::max(screen_height, min_height)};
  CreatePictures({size, size, size, size}, display_scale);
}

void DrawingResources::CreatePictures(const std::array<PictureSize, 4>& sizes,
                                      double display_scale) {
  // The order must stay that of `sizes`, as entry i of one is matched with entry i of the other.
  const std::array<fw::MemoryDC*, 4> pictures{&population_image, &distribution_image,
                                              &samples_image, &intervals_image};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    fw::MemoryDC* picture = pictures[i];
    picture->Create(sizes[i].width, sizes[i].height);
    // The texts of the pictures go with them to the windows, where screen readers read them.
    picture->GetImage().EnableTextRecord();
    picture->SelectBrush(brush_stock_white);
    picture->FillWhole(brush_stock_white);
  }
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
