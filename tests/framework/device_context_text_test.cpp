// Text: placement by the top-left corner of the cell, the opaque cell, measuring, centred
// multi-line text, the Symbol face's Greek letters, and the record of drawn texts with its
// clearing rule.
#include <gtest/gtest.h>

#include "framework/device_context.h"
#include "support/pixels.h"

namespace orvane::fw {
namespace {

constexpr Color kGrey{190, 190, 190};
constexpr Color kRed{255, 0, 0};

// Smallest rectangle holding the pixels of the area that are not the background colour.
Rect InkBounds(const Image& image, const Rect& area, Color background) {
  // Starts inside out, so the first pixel found sets all four edges: one at (10, 20) gives {10,
  // 20, 11, 21}, with right and bottom exclusive. An area without ink returns the inverted start,
  // such as {200, 80, 0, 0}, which equals no real cell.
  Rect ink{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (image.PixelAt(x, y) != background)
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
               std::max(ink.bottom, y + 1)};
  return ink;
}

class GfxTextTest : public ::testing::Test {
 protected:
  // The record is off on a new image, so it is switched on before a test draws anything. The body
  // runs after all members are built, so arial is usable here although it is declared below dc.
  GfxTextTest() {
    image.EnableTextRecord();
    dc.SelectFont(arial);
  }
  // Must stay above dc, which is constructed on this image; members are initialised in the order
  // of declaration.
  Image image{200, 80};
  DeviceContext dc{image};
  // The size is in tenths of a point: 95 is 9.5 pt, or 15.83 pixels, which rounds to 16.
  Font arial{"Arial", 95};
  Font symbol{"Symbol", 95};
};

// The scale is applied before rounding: 7.5 pt is 12.5 pixels, so scale 2 gives exactly 25, where
// doubling the rounded 13 would give 26.
TEST_F(GfxTextTest, FontPixelSizeIsFiveThirdsOfThePointSizeTimesTheScale) {
  const struct {
    const char* face;
    int tenths;
    double scale;
    int pixels;
  } cases[] = {
      {"Arial", 60, 1.0, 10},                                // 6 pt
      {"Arial", 75, 1.0, 13},                                // 12.5 rounds up
      {"Arial", 75, 2.0, 25},      {"Symbol", 80, 1.0, 13},  // 13.33
      {"Arial Bold", 95, 1.5, 24},                           // 23.75
  };
  for (const auto& c : cases) {
    const Font font(c.face, c.tenths, c.scale);
    EXPECT_EQ(font.PixelSize(), c.pixels) << c.face << ' ' << c.tenths << ' ' << c.scale;
    EXPECT_EQ(font.IsBold(), std::string(c.face) == "Arial Bold");
    EXPECT_EQ(font.IsSymbol(), std::string(c.face) == "Symbol");
  }
  // Text in the larger font is proportionally wider.
  const int small = dc.GetTextExtent("Sample Means").width;
  dc.SelectFont(Font("Arial", 95, 2.0));
  // Glyph widths need not double exactly when the font does, hence the slack of 4 pixels.
  EXPECT_NEAR(dc.GetTextExtent("Sample Means").width, 2 * small, 4);
}

TEST_F(GfxTextTest, OpaqueTextFillsItsCellFromTheTopLeftCorner) {
  dc.SetBkColor(kGrey);
  dc.TextOut(10, 20, "x = 4");
  const TextSize size = dc.GetTextExtent("x = 4");
  // Rules out an empty or tiny measurement, which would make the comparison of the cell below
  // meaningless.
  ASSERT_GT(size.width, 20);
  ASSERT_GT(size.height, 10);
  // The cell is exactly the grey area (the glyphs lie inside it).
  EXPECT_EQ(InkBounds(image, {0, 0, 200, 80}, kStockWhite),
            (Rect{10, 20, 10 + size.width, 20 + size.height}));
  EXPECT_EQ(image.PixelAt(10, 20), kGrey);
  // Pixels that are not grey inside the cell are the glyphs; without this check a plain grey box
  // would pass.
  EXPECT_GT(testing::CountOtherThan(image, {10, 20, 10 + size.width, 20 + size.height}, kGrey), 10);
}

TEST_F(GfxTextTest, TransparentTextLeavesTheBackgroundAndMovesWithItsAnchor) {
  dc.SetBkMode(BackgroundMode::kTransparent);
  dc.SetTextColor(kRed);
  dc.TextOut(10, 10, "M");
  // The two letters are searched for on either side of x = 100, so neither can widen the other's
  // bounds.
  const Rect first = InkBounds(image, {0, 0, 100, 80}, kStockWhite);
  dc.TextOut(130, 37, "M");
  const Rect second = InkBounds(image, {100, 0, 200, 80}, kStockWhite);
  // The anchors differ by (130 - 10, 37 - 10) = (120, 27), and the ink must move by exactly that.
  EXPECT_EQ(second, first.Offset(120, 27));
  // The glyph sits inside its cell and the cell's corner stays white.
  const TextSize size = dc.GetTextExtent("M");
  EXPECT_GE(first.left, 10);
  EXPECT_GE(first.top, 10);
  // The ink may pass the measured width by one column; the other three sides allow no overhang.
  EXPECT_LE(first.right, 10 + size.width + 1);
  EXPECT_LE(first.bottom, 10 + size.height);
  EXPECT_EQ(image.PixelAt(10, 10), kStockWhite);
}

// Each text is drawn twice, in Symbol with Latin letters and in Arial with the Greek ones. Equal
// extents and equal pixels show that the mapping affects both measuring and drawing, while the
// record keeps the Latin source.
TEST_F(GfxTextTest, SymbolFaceShowsGreekLettersButRecordsTheTextAsWritten) {
  const struct {
    const char* latin;
    const char* greek;
  } cases[] = {{"m = ", "μ = "}, {"s = ", "σ = "}, {"a", "α"}, {"W", "Ω"}, {"S 2.0", "Σ 2.0"}};
  for (const auto& c : cases) {
    Image mapped(120, 40);
    Image direct(120, 40);
    DeviceContext with_symbol(mapped);
    DeviceContext with_arial(direct);
    with_symbol.SelectFont(symbol);
    with_arial.SelectFont(arial);
    mapped.EnableTextRecord();
    with_symbol.TextOut(5, 5, c.latin);
    with_arial.TextOut(5, 5, c.greek);
    EXPECT_EQ(with_symbol.GetTextExtent(c.latin), with_arial.GetTextExtent(c.greek)) << c.latin;
    EXPECT_TRUE(testing::SamePixels(mapped, direct)) << c.latin;
    // Two blank images would also be equal, so something must have been drawn.
    EXPECT_GT(testing::CountOtherThan(mapped, {0, 0, 120, 40}, kStockWhite), 0);
    ASSERT_EQ(mapped.Texts().Entries().size(), 1u);
    EXPECT_EQ(mapped.Texts().Entries()[0].text, c.latin);
    EXPECT_EQ(mapped.Texts().Entries()[0].font_face, "Symbol");
  }
  // Measured as Greek: mu is narrower than m.
  dc.SelectFont(symbol);
  const int mu = dc.GetTextExtent("m").width;
  dc.SelectFont(arial);
  EXPECT_LT(mu, dc.GetTextExtent("m").width);
}

TEST_F(GfxTextTest, DrawTextCentresEachLineFromTheTop) {
  dc.SetBkColor(kGrey);
  const Rect box{20, 10, 120, 70};
  dc.DrawText("DRAW\nSAMPLES", box);
  const TextSize first = dc.GetTextExtent("DRAW");
  const TextSize second = dc.GetTextExtent("SAMPLES");
  const int first_left = box.left + (box.Width() - first.width) / 2;
  const int second_left = box.left + (box.Width() - second.width) / 2;
  // Grey cell and glyphs both count as ink against white, so the bounds are those of the cell. The
  // search is split at the bottom of the first line, which also proves that the second starts
  // there without a gap.
  EXPECT_EQ(InkBounds(image, {0, 0, 200, 10 + first.height}, kStockWhite),
            (Rect{first_left, 10, first_left + first.width, 10 + first.height}));
  EXPECT_EQ(InkBounds(image, {0, 10 + first.height, 200, 80}, kStockWhite),
            (Rect{second_left, 10 + first.height, second_left + second.width,
                  10 + first.height + second.height}));
  const RecordedText* entry = image.Texts().Find("DRAW\nSAMPLES");
  ASSERT_NE(entry, nullptr);
  // Both lines make one entry, anchored at the corner of the first line even when a longer second
  // line begins further left.
  EXPECT_EQ(entry->anchor, (Point{first_left, 10}));
}

TEST_F(GfxTextTest, DrawTextClipsToItsRectangle) {
  dc.SetBkColor(kGrey);
  const Rect box{50, 10, 60, 20};  // far too small for the text
  dc.DrawText("A long caption\nand more", box);
  // The first line's cell is larger than the 10 by 10 box, so after clipping the ink fills the box
  // exactly.
  EXPECT_EQ(InkBounds(image, {0, 0, 200, 80}, kStockWhite), box);
}

TEST_F(GfxTextTest, RecordKeepsTextPositionColourAndFont) {
  dc.SetTextColor(kRed);
  dc.TextOut(3, 4, "M = 5.0");
  dc.SelectFont(symbol);
  dc.SetTextColor(kBlack);
  dc.TextOut(50, 4, "s = ");
  const auto& entries = image.Texts().Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, "M = 5.0");
  EXPECT_EQ(entries[0].anchor, (Point{3, 4}));
  EXPECT_EQ(entries[0].color, kRed);
  EXPECT_EQ(entries[0].font_face, "Arial");
  EXPECT_EQ(entries[0].font_tenths, 95);
  EXPECT_EQ(entries[1].font_face, "Symbol");
  // GetTextExtent measures in the selected font, so this relies on symbol still being selected.
  EXPECT_EQ(entries[1].cell.Width(), dc.GetTextExtent("s = ").width);
}

TEST_F(GfxTextTest, FillsOverAnAnchorDropTheTextAndLinesDoNot) {
  dc.TextOut(10, 10, "kept");
  dc.TextOut(60, 10, "filled over");
  dc.TextOut(120, 10, "replaced");
  dc.TextOut(10, 50, "in region");
  // Starts one pixel right of and below the anchor (10, 10), so the entry survives although its
  // glyphs are painted over.
  dc.FillRect({11, 11, 40, 30}, Brush(kGrey));  // covers the first text's glyphs, not its anchor
  dc.FillRect({60, 10, 61, 11}, Brush(kGrey));  // exactly the second's anchor
  dc.TextOut(120, 10, "new");                   // opaque text over the same anchor
  // Runs straight through the anchor (10, 50) of "in region", which must stay recorded.
  dc.MoveTo(0, 50);
  dc.LineTo(200, 50);
  std::vector<std::string> texts;
  for (const RecordedText& e : image.Texts().Entries()) texts.push_back(e.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"kept", "in region", "new"}));

  // The region contains (10, 50) but not (10, 10), so only "in region" is dropped here.
  dc.FillRgn(Region::FromRect({0, 45, 30, 60}), Brush(kGrey));
  EXPECT_EQ(image.Texts().Find("in region"), nullptr);
  dc.FillWhole(Brush(kStockWhite));
  EXPECT_TRUE(image.Texts().Entries().empty());
}

// A label pushed past the image's left edge shows from the edge on, and is covered there: drawn
// again at the same place it replaces itself instead of piling up.
TEST_F(GfxTextTest, ATextAnchoredOffTheImageIsCoveredWhereTheImageBegins) {
  for (int i = 0; i < 3; ++i) dc.TextOut(-7, 20, "0.00");
  ASSERT_EQ(image.Texts().Entries().size(), 1u);
  // The anchor (-7, 20) counts as (0, 20) for covering, and this fill includes that pixel.
  dc.FillRect({0, 20, 5, 25}, Brush(kGrey));
  EXPECT_TRUE(image.Texts().Entries().empty());
}

TEST_F(GfxTextTest, BitBltCarriesTheTextsOfTheCopiedArea) {
  Image screen(200, 80);
  screen.EnableTextRecord();
  DeviceContext screen_dc(screen);
  screen_dc.TextOut(150, 60, "stale");
  dc.TextOut(10, 10, "inside");
  dc.TextOut(150, 10, "outside");
  // Copies x 0 to 100 and y 0 to 30 to (100, 50). "inside" moves from (10, 10) to (110, 60),
  // "outside" at x = 150 is not copied, and "stale" at (150, 60) is dropped because the copy
  // covers its anchor.
  screen_dc.BitBlt(100, 50, 100, 30, dc, 0, 0);
  ASSERT_EQ(screen.Texts().Entries().size(), 1u);
  EXPECT_EQ(screen.Texts().Entries()[0].text, "inside");
  EXPECT_EQ(screen.Texts().Entries()[0].anchor, (Point{110, 60}));
  // Nothing is recorded where the record is off.
  Image quiet(50, 50);
  DeviceContext(quiet).TextOut(1, 1, "unseen");
  EXPECT_TRUE(quiet.Texts().Entries().empty());
}

// A picture drawn again under a pixel limit, over the last whole drawing, changes only the pixels
// inside the limit (those a whole drawing gives there), whatever clip the drawing sets itself,
// and keeps the record of texts a whole drawing gives.
TEST_F(GfxTextTest, ADrawingUnderAPixelLimitChangesOnlyItsPixelsAndRecordsAsAWholeOne) {
  const auto draw = [](DeviceContext& on, const char* label, Color cell) {
    on.SelectFont(Font("Arial", 95));
    on.FillRect({0, 0, 200, 80}, Brush(kStockWhite));
    on.TextOut(5, 5, label);
    on.FillRect({20, 40, 60, 70}, Brush(cell));
    on.SetClipRect({0, 0, 150, 80});
    on.TextOut(120, 40, "clipped at 150");
    on.DrawText("centred", {100, 60, 200, 80});
    on.ClearClip();
    on.SetBkMode(BackgroundMode::kTransparent);
    on.TextOut(25, 45, "on the cell");
    on.TextOut(90, 32, "beside");
    Image copied(30, 20);
    copied.EnableTextRecord();
    DeviceContext(copied).TextOut(0, 0, "copy");
    on.BitBlt(160, 5, 30, 20, DeviceContext(copied), 0, 0);
    on.SetBkMode(BackgroundMode::kOpaque);
  };
  draw(dc, "old label", kRed);
  Image whole(200, 80);
  whole.EnableTextRecord();
  DeviceContext whole_dc(whole);
  draw(whole_dc, "new label", kGrey);

  // The label's band and the cell: the parts that differ, each drawn on its own.
  for (const Rect& part : {Rect{0, 0, 200, 30}, Rect{18, 38, 62, 72}}) {
    dc.SetPixelLimit(part);
    draw(dc, "new label", kGrey);
    dc.ClearPixelLimit();
  }
  EXPECT_TRUE(testing::SamePixels(image, whole));
  EXPECT_EQ(image.Texts().Entries(), whole.Texts().Entries());
}

TEST_F(GfxTextTest, TextAndCopiesFarOutsideTheImageDrawNothing) {
  // Positions computed from absurd values: nothing drawn, nothing overflows, still recorded.
  dc.TextOut(2147483600, 10, "far right");
  dc.TextOut(-2147483600, -2147483600, "far left");
  dc.DrawText("wide", {2147483000, 0, 2147483647, 30});
  dc.DrawText("tall", {0, -2147483647, 200, -2147483000});
  dc.BitBlt(2147483600, 0, 2147483647, 50, dc, -2147483600, 0);
  // The destination overlaps the image but the source lies far beyond it, so there are no pixels
  // to copy.
  dc.BitBlt(-10, -10, 2147483647, 2147483647, dc, 2147483600, 2147483600);
  EXPECT_EQ(testing::CountOtherThan(image, {0, 0, 200, 80}, kStockWhite), 0);
  // Recording does not depend on whether any pixel of the text landed on the image.
  EXPECT_NE(image.Texts().Find("far right"), nullptr);
  EXPECT_NE(image.Texts().Find("far left"), nullptr);
}

TEST_F(GfxTextTest, UncreatedFontFallsBackToTheDefault) {
  // A default-constructed Font has no face or size; selecting it puts DefaultFont in its place, so
  // measuring, drawing and the record all use Arial Bold.
  dc.SelectFont(Font());
  EXPECT_EQ(dc.CurrentFont(), DefaultFont());
  EXPECT_GT(dc.GetTextExtent("x").width, 0);
  dc.TextOut(1, 1, "x");
  EXPECT_EQ(image.Texts().Entries()[0].font_face, "Arial Bold");
}

}  // namespace
}  // namespace orvane::fw
