// The program-wide drawing objects every window uses: the solid pens and brushes of the palette
// (usable from construction), the eight fonts and the four off-screen pictures (made by
// CreateSharedImages when the Population window initialises). Each picture is a memory device
// context addressed in its window's client coordinates; what a routine selects in it stays
// selected.
#pragma once

#include "framework/device_context.h"
#include "framework/gdi_objects.h"

namespace orvane {

struct DrawingResources {
  // Pens (all solid), by colour and width in pixels.
  fw::Pen pen_red_1{1, {255, 0, 0}};
  fw::Pen pen_green_1{1, {0, 255, 100}};
  fw::Pen pen_blue_1{1, {0, 0, 255}};
  fw::Pen pen_purple_1{1, {160, 2, 190}};
  fw::Pen pen_black_1{1, {0, 0, 0}};
  fw::Pen pen_white_1{1, {250, 250, 250}};
  fw::Pen pen_grey190_1{1, {190, 190, 190}};
  fw::Pen pen_grey150_1{1, {150, 150, 150}};
  fw::Pen pen_yellow_1{1, {255, 255, 0}};
  fw::Pen pen_yellow_1b{1, {255, 255, 0}};
  fw::Pen pen_red_2{2, {255, 0, 0}};
  fw::Pen pen_green_2{2, {0, 255, 100}};
  fw::Pen pen_blue_2{2, {0, 0, 255}};
  fw::Pen pen_purple_2{2, {160, 2, 190}};
  fw::Pen pen_black_2{2, {0, 0, 0}};
  fw::Pen pen_white_2{2, {250, 250, 250}};
  fw::Pen pen_black_4{4, {0, 0, 0}};
  fw::Pen pen_yellow_4{4, {255, 255, 0}};
  fw::Pen pen_red_4{4, {255, 0, 0}};

  // Solid brushes. The program's white is (250,250,250); brush_stock_white is the platform's
  // pure white that clears a fresh picture.
  fw::Brush brush_red{fw::Color{255, 0, 0}};
  fw::Brush brush_orange{fw::Color{255, 75, 0}};
  fw::Brush brush_green{fw::Color{0, 255, 100}};
  fw::Brush brush_blue{fw::Color{0, 0, 255}};
  fw::Brush brush_purple{fw::Color{160, 2, 190}};
  fw::Brush brush_black{fw::Color{0, 0, 0}};
  fw::Brush brush_white{fw::Color{250, 250, 250}};
  fw::Brush brush_grey210{fw::Color{210, 210, 210}};
  fw::Brush brush_grey190{fw::Color{190, 190, 190}};
  fw::Brush brush_grey150{fw::Color{150, 150, 150}};
  fw::Brush brush_stock_white{fw::kStockWhite};

  // Fonts, not created until CreateSharedImages.
  fw::Font font_arial_6;
  fw::Font font_arial_6_5;
  fw::Font font_arial_7_5;
  fw::Font font_arial_9_5;
  fw::Font font_symbol_8;
  fw::Font font_symbol_10;
  fw::Font font_arial_bold_7_5;
  fw::Font font_arial_bold_9_5;

  // The off-screen pictures: Population and Binomial share the first.
  fw::MemoryDC population_image;
  fw::MemoryDC distribution_image;
  fw::MemoryDC samples_image;
  fw::MemoryDC intervals_image;

  // Creates the four pictures white, each max(screen, min) wide and high (the caller passes as
  // min the largest window client size at the current scale, so every client point of every
  // window has picture behind it), then the eight fonts at the display scale in the order above.
  // Calling it again recreates them.
  void CreateSharedImages(int screen_width, int screen_height, double display_scale, int min_width,
                          int min_height);
};

}  // namespace orvane
