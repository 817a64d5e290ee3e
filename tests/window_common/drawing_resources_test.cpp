// The shared drawing resources: the four pictures cover the screen and every window, start white,
// and the eight fonts follow the display scale.
#include "window_common/drawing_resources.h"

#include <gtest/gtest.h>

#include "support/pixels.h"

namespace orvane {
namespace {

TEST(GfxResourcesTest, PicturesCoverScreenAndLargestWindowAndStartWhite) {
  DrawingResources gfx;
  // Before creation: pens and brushes usable, pictures empty, fonts not created.
  EXPECT_EQ(gfx.pen_red_2.width, 2);
  EXPECT_TRUE(gfx.distribution_image.GetImage().IsEmpty());
  EXPECT_FALSE(gfx.font_arial_7_5.IsCreated());

  // A screen narrower than the largest window (624 x 446 at scale 2) but taller.
  gfx.CreateSharedImages(1024, 1000, 2.0, 1248, 892);
  for (const fw::MemoryDC* picture :
       {&gfx.population_image, &gfx.distribution_image, &gfx.samples_image, &gfx.intervals_image}) {
    const fw::Image& image = picture->GetImage();
    EXPECT_EQ(image.Width(), 1248);
    EXPECT_EQ(image.Height(), 1000);
    EXPECT_EQ(fw::testing::CountOtherThan(image, {0, 0, 1248, 1000}, fw::kStockWhite), 0);
  }
}

TEST(GfxResourcesTest, FontsHaveTheirFacesAndScaledSizes) {
  DrawingResources gfx;
  gfx.CreateSharedImages(640, 480, 2.0, 0, 0);
  const struct {
    const fw::Font& font;
    const char* face;
    int tenths;
  } fonts[] = {
      {gfx.font_arial_6, "Arial", 60},
      {gfx.font_arial_6_5, "Arial", 65},
      {gfx.font_arial_7_5, "Arial", 75},
      {gfx.font_arial_9_5, "Arial", 95},
      {gfx.font_symbol_8, "Symbol", 80},
      {gfx.font_symbol_10, "Symbol", 100},
      {gfx.font_arial_bold_7_5, "Arial Bold", 75},
      {gfx.font_arial_bold_9_5, "Arial Bold", 95},
  };
  for (const auto& f : fonts) {
    EXPECT_EQ(f.font.Face(), f.face);
    EXPECT_EQ(f.font.TenthsOfPoint(), f.tenths);
    // At scale 2 a point is 10/3 pixels.
    EXPECT_NEAR(f.font.PixelSize(), f.tenths / 3.0, 0.5) << f.face << ' ' << f.tenths;
  }
}

TEST(GfxResourcesTest, SelectedObjectsStayWithAPicture) {
  DrawingResources gfx;
  gfx.CreateSharedImages(100, 100, 1.0, 0, 0);
  gfx.samples_image.SelectPen(gfx.pen_blue_1);
  gfx.samples_image.SelectFont(gfx.font_symbol_8);
  // A later routine that selects nothing draws with what was left selected.
  gfx.samples_image.MoveTo(0, 3);
  gfx.samples_image.LineTo(5, 3);
  EXPECT_EQ(gfx.samples_image.GetImage().PixelAt(4, 3), gfx.pen_blue_1.color);
  EXPECT_EQ(gfx.samples_image.CurrentFont(), gfx.font_symbol_8);
  EXPECT_EQ(gfx.population_image.CurrentPen(), fw::Pen());
}

}  // namespace
}  // namespace orvane
