// Pixel conventions of the device context on small images: fills exclude the right and bottom
// edges, lines stop one pixel short of their end, frames lie inside their rectangle, wide pens
// stamp squares, copies move pixels, clipping limits everything.
#include "framework/device_context.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

#include "support/pixels.h"

namespace orvane::fw {
namespace {

using testing::Picture;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
const std::map<char, Color> kLegend = {{'#', kBlack}, {'r', kRed}, {'b', kBlue}};

class GfxDrawingTest : public ::testing::Test {
 protected:
  std::string Shot(Rect area = {0, 0, 8, 6}) const {
    return Picture(image, area, kStockWhite, kLegend);
  }
  Image image{8, 6};
  DeviceContext dc{image};
};

TEST_F(GfxDrawingTest, NewImageIsWhiteAndReadsBlackOutside) {
  EXPECT_EQ(image.PixelAt(0, 0), kStockWhite);
  EXPECT_EQ(image.PixelAt(7, 5), kStockWhite);
  EXPECT_EQ(image.PixelAt(8, 0), kBlack);
  EXPECT_EQ(image.PixelAt(0, -1), kBlack);
}

TEST_F(GfxDrawingTest, FillRectExcludesRightAndBottom) {
  dc.FillRect({1, 1, 4, 3}, Brush(kRed));
  EXPECT_EQ(Shot(),
            "........\n"
            ".rrr....\n"
            ".rrr....\n"
            "........\n"
            "........\n"
            "........\n");
}

// Every length and start of a span gets the whole 32-bit colour (its two halves differ, so a fill
// of 16-bit units would show) and nothing beside it changes.
TEST(GfxFill, SpansOfEveryLengthAndStartGetTheWholeColour) {
  constexpr Color kTeal{0x12, 0x34, 0x56};
  for (int start = 0; start < 4; ++start) {
    for (int length = 1; length <= 40; ++length) {
      Image image(48, 3);
      DeviceContext dc(image);
      dc.FillRect({start, 1, start + length, 2}, Brush(kTeal));
      EXPECT_EQ(testing::CountOtherThan(image, {start, 1, start + length, 2}, kTeal), 0)
          << start << "+" << length;
      EXPECT_EQ(testing::CountOtherThan(image, {0, 0, 48, 3}, kStockWhite), length)
          << start << "+" << length;
    }
  }
}

TEST_F(GfxDrawingTest, EmptyAndReversedRectanglesFillNothing) {
  for (Rect r : {Rect{3, 3, 3, 5}, Rect{3, 3, 5, 3}, Rect{5, 5, 2, 2}}) {
    dc.FillRect(r, Brush(kRed));
    dc.FrameRect(r, Brush(kRed));
    dc.Rectangle(r);
  }
  EXPECT_EQ(testing::CountOtherThan(image, {0, 0, 8, 6}, kStockWhite), 0);
}

TEST_F(GfxDrawingTest, FrameRectLiesInsideItsRectangle) {
  dc.FrameRect({1, 1, 6, 5}, Brush(kBlue));
  EXPECT_EQ(Shot(),
            "........\n"
            ".bbbbb..\n"
            ".b...b..\n"
            ".b...b..\n"
            ".bbbbb..\n"
            "........\n");
}

TEST_F(GfxDrawingTest, LineToStopsOnePixelShortAndMovesTheCurrentPoint) {
  dc.MoveTo(1, 1);
  dc.LineTo(5, 1);
  EXPECT_EQ(dc.CurrentPosition(), (Point{5, 1}));
  dc.LineTo(5, 4);
  dc.MoveTo(0, 5);
  dc.LineTo(0, 5);  // zero length: nothing
  EXPECT_EQ(Shot(),
            "........\n"
            ".#####..\n"  // (5, 1) is the second line's first pixel
            ".....#..\n"
            ".....#..\n"
            "........\n"
            "........\n");
}

TEST_F(GfxDrawingTest, LinesRunInEveryDirection) {
  // Right to left and bottom to top stop short of their end too; a diagonal steps evenly.
  dc.MoveTo(6, 0);
  dc.LineTo(2, 0);
  dc.MoveTo(7, 5);
  dc.LineTo(7, 1);
  dc.MoveTo(0, 1);
  dc.LineTo(4, 5);
  EXPECT_EQ(Shot(),
            "...####.\n"
            "#.......\n"
            ".#.....#\n"
            "..#....#\n"
            "...#...#\n"
            ".......#\n");
}

TEST_F(GfxDrawingTest, ShallowLineRoundsHalvesTowardsItsStart) {
  // From (0,0) to (8,2): the ideal row is 0.25 x, so x = 2 (0.5) stays on row 0 and x = 6 (1.5)
  // on row 1.
  dc.MoveTo(0, 0);
  dc.LineTo(8, 2);
  EXPECT_EQ(Shot({0, 0, 8, 3}),
            "###.....\n"
            "...####.\n"
            ".......#\n");
}

TEST_F(GfxDrawingTest, WidePensStampSquaresUpAndLeftOfTheThinLine) {
  dc.SelectPen(Pen(2, kRed));
  dc.MoveTo(1, 2);
  dc.LineTo(4, 2);
  dc.SelectPen(Pen(4, kBlue));
  dc.MoveTo(7, 3);
  dc.LineTo(9, 3);  // runs off the image
  EXPECT_EQ(Shot(),
            "........\n"
            "rrrr.bbb\n"
            "rrrr.bbb\n"
            ".....bbb\n"
            ".....bbb\n"
            "........\n");
}

TEST_F(GfxDrawingTest, WideVerticalLinesStampTheSameSquaresDownAndUp) {
  dc.SelectPen(Pen(2, kRed));
  dc.MoveTo(1, 1);
  dc.LineTo(1, 4);
  dc.MoveTo(5, 4);
  dc.LineTo(5, 1);
  EXPECT_EQ(Shot(),
            "rr......\n"
            "rr..rr..\n"
            "rr..rr..\n"
            "rr..rr..\n"
            "....rr..\n"
            "........\n");
}

TEST_F(GfxDrawingTest, PolylineDrawsEverySegmentButNotTheLastPoint) {
  const Point points[] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}};
  dc.MoveTo(7, 0);
  dc.Polyline(points);
  EXPECT_EQ(dc.CurrentPosition(), (Point{7, 0}));
  EXPECT_EQ(Shot(),
            "........\n"
            ".####...\n"
            "....#...\n"
            "....#...\n"
            "..###...\n"
            "........\n");
}

TEST_F(GfxDrawingTest, RectangleFillsWithTheBrushAndOutlinesLikeFrameRect) {
  dc.SelectBrush(Brush(kBlue));
  dc.Rectangle({1, 0, 6, 4});
  dc.Rectangle({7, 0, 8, 3});  // one pixel wide: a column of pen
  EXPECT_EQ(Shot(),
            ".#####.#\n"
            ".#bbb#.#\n"
            ".#bbb#.#\n"
            ".#####..\n"
            "........\n"
            "........\n");
}

TEST_F(GfxDrawingTest, RoundRectWithSmallCornersIsARectangleAndLargeCornersCut) {
  Image big(12, 8);
  DeviceContext round(big);
  round.RoundRect({0, 0, 5, 4}, 2, 2);
  round.SelectBrush(Brush(kBlue));
  round.RoundRect({5, 0, 12, 8}, 8, 8);
  EXPECT_EQ(Picture(big, {0, 0, 12, 8}, kStockWhite, kLegend),
            "#####..###..\n"
            "#...#.#bbb#.\n"
            "#...##bbbbb#\n"
            "######bbbbb#\n"
            ".....#bbbbb#\n"
            ".....#bbbbb#\n"
            "......#bbb#.\n"
            ".......###..\n");
}

TEST_F(GfxDrawingTest, FillWholeIgnoresTheClip) {
  dc.SetClipRect({0, 0, 2, 2});
  dc.FillWhole(Brush(kRed));
  EXPECT_EQ(testing::CountOtherThan(image, {0, 0, 8, 6}, kRed), 0);
}

TEST_F(GfxDrawingTest, ClipLimitsFillsAndLines) {
  dc.SetClipRect({2, 1, 5, 4});
  dc.FillRect({0, 0, 8, 2}, Brush(kRed));
  dc.MoveTo(0, 3);
  dc.LineTo(8, 3);
  dc.ClearClip();
  dc.MoveTo(0, 5);
  dc.LineTo(8, 5);
  EXPECT_EQ(Shot(),
            "........\n"
            "..rrr...\n"
            "........\n"
            "..###...\n"
            "........\n"
            "########\n");
}

TEST_F(GfxDrawingTest, HugeCoordinatesAreClippedWithoutHanging) {
  // Lines a few billion pixels long across the image, and a fill far wider than it.
  dc.MoveTo(-2000000000, 2);
  dc.LineTo(2000000000, 2);
  dc.MoveTo(3, -2000000000);
  dc.LineTo(3, 2000000000);
  dc.FillRect({-2000000000, 4, 2000000000, 5}, Brush(kRed));
  EXPECT_EQ(Shot(),
            "...#....\n"
            "...#....\n"
            "########\n"
            "...#....\n"
            "rrrrrrrr\n"
            "...#....\n");
  // Outlines far outside the image; only their (white) brush reaches it.
  const Rect huge{-2000000000, -2000000000, 2000000000, 2000000000};
  dc.FrameRect(huge, Brush(kRed));
  dc.Rectangle(huge);
  dc.RoundRect(huge, 4, 4);
  EXPECT_EQ(testing::CountOtherThan(image, {0, 0, 8, 6}, kStockWhite), 0);
}

TEST_F(GfxDrawingTest, BitBltCopiesBetweenImagesAndWithinOne) {
  Image source(4, 4);
  DeviceContext src(source);
  src.FillRect({0, 0, 2, 2}, Brush(kRed));
  src.FillRect({2, 2, 4, 4}, Brush(kBlue));
  dc.BitBlt(1, 1, 4, 4, src, 0, 0);
  // Overlapping copy within the same image: as if through a temporary.
  dc.BitBlt(2, 1, 4, 4, dc, 1, 1);
  EXPECT_EQ(Shot(),
            "........\n"
            ".rrr....\n"
            ".rrr....\n"
            "....bb..\n"
            "....bb..\n"
            "........\n");
}

TEST_F(GfxDrawingTest, BitBltClipsAtBothImagesEdges) {
  Image source(4, 4);
  DeviceContext src(source);
  src.FillWhole(Brush(kRed));
  dc.BitBlt(6, -1, 10, 10, src, -2, 0);  // only the source's pixels exist; the rest is left alone
  EXPECT_EQ(Shot(),
            "........\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n");
  dc.BitBlt(6, 4, 10, 10, src, 0, 0);
  EXPECT_EQ(Shot({4, 3, 8, 6}),
            "....\n"
            "..rr\n"
            "..rr\n");
}

// A repeated copy from a picture compares only rows that one of the two images drew on since:
// what it reports changed, and the pixels it leaves, are those of a full comparison.
TEST(GfxCopyAgain, ReportsAndCopiesExactlyTheRowsThatChanged) {
  struct Case {
    const char* drawn;
    std::function<void(Image& source, Image& target)> draw;
    Rect changed;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Image&, Image&) {}, {}},
      {"a fill on the source",
       [](Image& source, Image&) {
         DeviceContext(source).FillRect({1, 2, 3, 3}, Brush(kRed));
       },
       {0, 2, 8, 3}},
      {"a fill on the target",
       [](Image&, Image& target) {
         DeviceContext(target).FillRect({0, 4, 8, 5}, Brush(kBlue));
       },
       {0, 4, 8, 5}},
      {"the source's pixels through the toolkit",
       [](Image& source, Image&) { source.Qt().setPixel(5, 1, 0xff0000ffu); },
       {0, 1, 8, 2}},
      {"the same blue again on the source",
       [](Image& source, Image&) {
         DeviceContext(source).FillRect({2, 3, 6, 5}, Brush(kBlue));
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    Image source(8, 6);
    Image target(8, 6);
    DeviceContext(source).FillRect({2, 3, 6, 5}, Brush(kBlue));
    DeviceContext to(target);
    to.BitBlt(0, 0, 8, 6, DeviceContext(source), 0, 0);
    c.draw(source, target);
    target.StartTracking();
    to.BitBlt(0, 0, 8, 6, DeviceContext(source), 0, 0);
    EXPECT_EQ(target.CopiedSinceTracking(), c.changed);
    EXPECT_EQ(Picture(target, {0, 0, 8, 6}, kStockWhite, kLegend),
              Picture(source, {0, 0, 8, 6}, kStockWhite, kLegend));
  }
}

}  // namespace
}  // namespace orvane::fw
