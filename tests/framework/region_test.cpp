// Regions: which pixels an outline covers (pixel centres inside, alternate rule), how regions
// combine, point tests, and regions recorded as paths and filled by a device context.
#include "framework/region.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/device_context.h"
#include "support/pixels.h"

namespace orvane::fw {
namespace {

constexpr Color kGreen{0, 255, 100};

std::string Shot(const Region& region, Rect area = {0, 0, 8, 6}) {
  Image image(area.right, area.bottom);
  DeviceContext dc(image);
  dc.FillRgn(region, Brush(kGreen));
  return testing::Picture(image, area, kStockWhite, {{'g', kGreen}});
}

TEST(GfxRegionTest, RectangularOutlineCoversTheSamePixelsAsTheRectangle) {
  const std::vector<Point> outline = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  const Region from_outline = Region::FromPolygon(outline);
  EXPECT_EQ(from_outline, Region::FromRect({1, 1, 5, 4}));
  EXPECT_EQ(from_outline.Area(), 12);
  EXPECT_EQ(from_outline.Bounds(), (Rect{1, 1, 5, 4}));
  EXPECT_EQ(Shot(from_outline),
            "........\n"
            ".gggg...\n"
            ".gggg...\n"
            ".gggg...\n"
            "........\n"
            "........\n");
}

TEST(GfxRegionTest, TriangleCoversThePixelsWhoseCentresLieInside) {
  // Right triangle (0,0), (6,0), (0,6): at the centre height y + 0.5 of row y the hypotenuse is
  // at x = 5.5 - y, so pixel x is inside when x + 0.5 < 5.5 - y and row y holds 5 - y pixels. The
  // centre of pixel 5 - y lies exactly on the hypotenuse, a right edge: outside.
  const std::vector<Point> triangle = {{0, 0}, {6, 0}, {0, 6}};
  const Region region = Region::FromPolygon(triangle);
  EXPECT_EQ(Shot(region, {0, 0, 7, 6}),
            "ggggg..\n"
            "gggg...\n"
            "ggg....\n"
            "gg.....\n"
            "g......\n"
            ".......\n");
  EXPECT_TRUE(region.Contains({0, 0}));
  EXPECT_TRUE(region.Contains({4, 0}));
  EXPECT_FALSE(region.Contains({5, 0}));
  EXPECT_FALSE(region.Contains({0, 5}));
  EXPECT_FALSE(region.Contains({-1, 0}));
}

TEST(GfxRegionTest, EitherWindingGivesTheSameRegionAndSelfCrossingUsesTheAlternateRule) {
  const std::vector<Point> clockwise = {{1, 0}, {5, 2}, {1, 5}};
  const std::vector<Point> anticlockwise = {{1, 5}, {5, 2}, {1, 0}};
  EXPECT_EQ(Region::FromPolygon(clockwise), Region::FromPolygon(anticlockwise));
  // Two figures, the second inside the first: a hole.
  const std::vector<std::vector<Point>> ring = {{{0, 0}, {7, 0}, {7, 5}, {0, 5}},
                                                {{2, 1}, {5, 1}, {5, 4}, {2, 4}}};
  EXPECT_EQ(Shot(Region::FromPolygons(ring)),
            "ggggggg.\n"
            "gg...gg.\n"
            "gg...gg.\n"
            "gg...gg.\n"
            "ggggggg.\n"
            "........\n");
}

TEST(GfxRegionTest, DegenerateOutlinesAreEmpty) {
  EXPECT_TRUE(Region::FromPolygon(std::vector<Point>{}).IsEmpty());
  EXPECT_TRUE(Region::FromPolygon(std::vector<Point>{{3, 3}}).IsEmpty());
  EXPECT_TRUE(Region::FromPolygon(std::vector<Point>{{0, 2}, {6, 2}}).IsEmpty());
  EXPECT_TRUE(Region::FromPolygon(std::vector<Point>{{0, 0}, {3, 3}, {6, 6}}).IsEmpty());
  EXPECT_TRUE(Region::FromRect({4, 4, 4, 9}).IsEmpty());
  EXPECT_EQ(Region().Bounds(), Rect{});
}

TEST(GfxRegionTest, CombineUnionIntersectionAndDifference) {
  const Region a = Region::FromRect({0, 0, 4, 4});
  const Region b = Region::FromRect({2, 2, 6, 5});
  EXPECT_EQ(Shot(a.Combine(b, CombineMode::kUnion)),
            "gggg....\n"
            "gggg....\n"
            "gggggg..\n"
            "gggggg..\n"
            "..gggg..\n"
            "........\n");
  EXPECT_EQ(a.Combine(b, CombineMode::kIntersect), Region::FromRect({2, 2, 4, 4}));
  EXPECT_EQ(Shot(a.Combine(b, CombineMode::kDifference)),
            "gggg....\n"
            "gggg....\n"
            "gg......\n"
            "gg......\n"
            "........\n"
            "........\n");
  // Touching rectangles unite into single spans; a region minus itself is empty.
  EXPECT_EQ(
      Region::FromRect({0, 0, 2, 1}).Combine(Region::FromRect({2, 0, 5, 1}), CombineMode::kUnion),
      Region::FromRect({0, 0, 5, 1}));
  EXPECT_TRUE(a.Combine(a, CombineMode::kDifference).IsEmpty());
  EXPECT_TRUE(a.Combine(Region(), CombineMode::kIntersect).IsEmpty());
  EXPECT_EQ(a.Combine(Region(), CombineMode::kUnion), a);
}

TEST(GfxRegionTest, PathRecordsAnOutlineInsteadOfDrawing) {
  Image image(8, 6);
  DeviceContext dc(image);
  dc.BeginPath();
  dc.MoveTo(1, 1);
  dc.LineTo(6, 1);
  dc.LineTo(6, 5);
  dc.LineTo(1, 5);
  dc.CloseFigure();
  dc.EndPath();
  EXPECT_EQ(testing::CountOtherThan(image, {0, 0, 8, 6}, kStockWhite), 0);
  const Region region = dc.PathToRegion();
  EXPECT_EQ(region, Region::FromRect({1, 1, 6, 5}));
  // The path is used up; lines draw again.
  EXPECT_TRUE(dc.PathToRegion().IsEmpty());
  dc.MoveTo(0, 0);
  dc.LineTo(3, 0);
  EXPECT_EQ(image.PixelAt(2, 0), kBlack);
}

TEST(GfxRegionTest, FillRgnRespectsTheClipAndRegionsMove) {
  Image image(8, 6);
  DeviceContext dc(image);
  dc.SetClipRect({0, 0, 3, 6});
  dc.FillRgn(Region::FromRect({1, 1, 3, 3}).Offset(1, 2), Brush(kGreen));
  EXPECT_EQ(testing::Picture(image, {0, 0, 8, 6}, kStockWhite, {{'g', kGreen}}),
            "........\n"
            "........\n"
            "........\n"
            "..g.....\n"
            "..g.....\n"
            "........\n");
}

TEST(GfxRegionTest, HugeOutlinesStayBounded) {
  // A curve computed from a huge height: far beyond any screen in both directions.
  const std::vector<Point> spike = {{0, 5}, {3, -2000000000}, {6, 5}};
  const Region region = Region::FromPolygon(spike);
  EXPECT_TRUE(region.Contains({3, 4}));
  EXPECT_TRUE(region.Contains({3, -1000}));
  EXPECT_LE(region.Bounds().Height(), 70000);
}

}  // namespace
}  // namespace orvane::fw
