// The program-wide drawing objects every window uses: the solid pens and brushes of the palette
// (usable from construction), the eight fonts and the four off-screen pictures (made by
// CreateSharedImages when the Population window initialises). Each picture is a memory device
// context addressed in its window's client coordinates; what a routine selects in it stays
// selected.
#pragma once

#include <array>

#include "framework/device_context.h"
#include "framework/gdi_objects.h"

namespace orvane {

// The palette by name: the pens and brushes below are made of it, and the windows colour their
// texts with it.
namespace palette {
inline constexpr fw::Color kRed{255, 0, 0};
inline constexpr fw::Color kOrange{255, 75, 0};
inline constexpr fw::Color kGreen{0, 255, 100};
inline constexpr fw::Color kBlue{0, 0, 255};
inline constexpr fw::Color kPurple{160, 2, 190};
inline constexpr fw::Color kYellow{255, 255, 0};
// The program's white, a shade off the platform's pure white (fw::kStockWhite).
inline constexpr fw::Color kWhite{250, 250, 250};
inline constexpr fw::Color kGrey210{210, 210, 210};
inline constexpr fw::Color kGrey190{190, 190, 190};
inline constexpr fw::Color kGrey150{150, 150, 150};
// The texts of a mean and an SD in the Distribution and Samples windows, a shade darker than the
// pens of the lines they label.
inline constexpr fw::Color kMeanBlue{0, 0, 250};
inline constexpr fw::Color kSdRed{250, 0, 0};
}  // namespace palette

struct DrawingResources {
  // Pens (all solid), by colour and width in pixels.
  fw::Pen pen_red_1{1, palette::kRed};
  fw::Pen pen_green_1{1, palette::kGreen};
  fw::Pen pen_blue_1{1, palette::kBlue};
  fw::Pen pen_purple_1{1, palette::kPurple};
  fw::Pen pen_black_1{1, fw::kBlack};
  fw::Pen pen_white_1{1, palette::kWhite};
  fw::Pen pen_grey190_1{1, palette::kGrey190};
  fw::Pen pen_grey150_1{1, palette::kGrey150};
  fw::Pen pen_yellow_1{1, palette::kYellow};
  fw::Pen pen_yellow_1b{1, palette::kYellow};
  fw::Pen pen_red_2{2, palette::kRed};
  fw::Pen pen_green_2{2, palette::kGreen};
  fw::Pen pen_blue_2{2, palette::kBlue};
  fw::Pen pen_purple_2{2, palette::kPurple};
  fw::Pen pen_black_2{2, fw::kBlack};
  fw::Pen pen_white_2{2, palette::kWhite};
  fw::Pen pen_black_4{4, fw::kBlack};
  fw::Pen pen_yellow_4{4, palette::kYellow};
  fw::Pen pen_red_4{4, palette::kRed};

  // Solid brushes. brush_stock_white is the platform's pure white that clears a fresh picture.
  fw::Brush brush_red{palette::kRed};
  fw::Brush brush_orange{palette::kOrange};
  fw::Brush brush_green{palette::kGreen};
  fw::Brush brush_blue{palette::kBlue};
  fw::Brush brush_purple{palette::kPurple};
  fw::Brush brush_black{fw::kBlack};
  fw::Brush brush_white{palette::kWhite};
  fw::Brush brush_grey210{palette::kGrey210};
  fw::Brush brush_grey190{palette::kGrey190};
  fw::Brush brush_grey150{palette::kGrey150};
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

  // Creates the four pictures white, each max(screen, min) wide and high, then the eight fonts
  // at the display scale in the order above. Calling it again recreates them.
  void CreateSharedImages(int screen_width, int screen_height, double display_scale, int min_width,
                          int min_height);

  struct PictureSize {
    int width = 0;
    int height = 0;
  };
  // As above, each picture of its own size, in the order of the pictures above: the size of its
  // window's client area, so that every client point has picture behind it and no picture holds
  // pixels that no window shows (at a ratio of 2, four pictures of the largest window's size took
  // 26 MB, of their own 13 MB).
  void CreatePictures(const std::array<PictureSize, 4>& sizes, double display_scale);
};

}  // namespace orvane
