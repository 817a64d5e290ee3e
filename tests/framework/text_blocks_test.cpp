// Texts copied from kept blocks: the pixels and the record are exactly those of drawing every
// text afresh, and the blocks kept stay bounded.
#include "framework/text_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/device_context.h"
#include "support/pixels.h"

namespace orvane::fw {
namespace {

constexpr Color kGrey{190, 190, 190};
constexpr Color kWhite{250, 250, 250};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};

struct FontSpec {
  const char* face;
  int tenths;
  double scale;
};
constexpr FontSpec kFonts[] = {{"Arial", 60, 1.0},      {"Arial", 95, 1.0},
                               {"Arial Bold", 80, 1.0}, {"Symbol", 95, 1.0},
                               {"Arial Bold", 95, 2.0}, {"Arial", 75, 1.5}};
constexpr const char* kTexts[] = {"0.0", "10.0",     "Sample Means", "m = 5.00", "s = 1.805",
                                  "",    "Qgjy|(W)", "   ",          "M",        "-0.25%"};

struct Look {
  Color text;
  Color background;
  BackgroundMode mode;
};
constexpr Look kLooks[] = {{kBlack, kStockWhite, BackgroundMode::kOpaque},
                           {kRed, kGrey, BackgroundMode::kOpaque},
                           {kBlue, kWhite, BackgroundMode::kTransparent},
                           {kWhite, kBlack, BackgroundMode::kTransparent},
                           {kGrey, kGrey, BackgroundMode::kOpaque}};

constexpr int kWidth = 1100;
constexpr int kHeight = 330;
constexpr int kRow = 40;
constexpr int kColumn = 110;

// A picture with bands of colour and lines under the texts, so that some texts land on one
// colour, some on another and some across a line; the first column starts left of the image and
// the last runs past its right edge, the first row past the top and the lowest texts past the
// bottom.
class Scene {
 public:
  Scene() {
    image.EnableTextRecord();
    for (const FontSpec& f : kFonts) fonts.emplace_back(f.face, f.tenths, f.scale);
  }

  void Draw() {
    dc.ClearClip();
    dc.FillWhole(Brush(kStockWhite));
    dc.FillRect({220, 0, 330, kHeight}, Brush(kGrey));
    dc.FillRect({440, 0, 550, kHeight}, Brush(kYellow));
    dc.FillRect({660, 0, 770, kHeight}, Brush(kBlack));
    dc.SelectPen(Pen(1, kRed));
    dc.MoveTo(0, 20);
    dc.LineTo(kWidth, kHeight - 40);
    dc.MoveTo(0, 3 * kRow + 10);
    dc.LineTo(kWidth, 3 * kRow + 10);
    for (std::size_t f = 0; f < fonts.size(); ++f) {
      dc.SelectFont(fonts[f]);
      for (std::size_t t = 0; t < std::size(kTexts); ++t) {
        Select(kLooks[(f + t) % std::size(kLooks)]);
        const int x = static_cast<int>(t) * kColumn + (t == 0 ? -4 : 8);
        const int y = static_cast<int>(f) * kRow + (f == 0 ? -5 : 0);
        dc.TextOut(x, y, kTexts[t]);
      }
    }
    DrawClippedAndMultiLine();
  }

  Image image{kWidth, kHeight};
  DeviceContext dc{image};
  std::vector<Font> fonts;

 private:
  void Select(const Look& look) {
    dc.SetTextColor(look.text);
    dc.SetBkColor(look.background);
    dc.SetBkMode(look.mode);
  }

  void DrawClippedAndMultiLine() {
    const int y = static_cast<int>(fonts.size()) * kRow;
    dc.SelectFont(fonts[1]);
    Select(kLooks[0]);
    dc.SetClipRect({12, y + 3, 40, y + 12});  // through the glyphs
    dc.TextOut(10, y, "Sample Means");
    dc.SetClipRect({120, y - 10, 260, y + 40});  // around the whole text
    dc.TextOut(130, y, "Sample Means");
    dc.ClearClip();
    dc.SelectFont(fonts[3]);
    Select(kLooks[2]);
    dc.DrawText("Total m\ns Drawn", {300, y, 420, y + 60});
    dc.DrawText("Total m\ns Drawn", {460, y, 490, y + 25});  // too small: clipped to it
    dc.SelectFont(fonts[4]);
    Select(kLooks[1]);
    dc.DrawText("DRAW\nSAMPLES", {600, y, 800, y + 80});  // runs past the bottom
    dc.TextOut(kWidth - 30, kHeight - 8, "10.0");         // past the corner
  }
};

class PixelsGuard {
 public:
  ~PixelsGuard() { UseTextBlocks(true); }
};

TEST(TextBlocksTest, KeptBlocksGiveThePixelsAndRecordOfDrawingAfresh) {
  PixelsGuard restore;
  Scene kept;
  Scene afresh;
  const long long put_before = TextsPutFromBlocks();
  // The first redraw meets every text, the second keeps them and the third copies them.
  for (int redraw = 1; redraw <= 3; ++redraw) {
    UseTextBlocks(true);
    kept.Draw();
    UseTextBlocks(false);
    afresh.Draw();
    EXPECT_TRUE(testing::SamePixels(kept.image, afresh.image)) << "redraw " << redraw;
    EXPECT_EQ(kept.image.Texts().Entries(), afresh.image.Texts().Entries()) << "redraw " << redraw;
  }
  // Many texts of the last redraw came from blocks (the others lie across lines, band edges or
  // each other).
  EXPECT_GT(TextsPutFromBlocks() - put_before, 20);
}

TEST(TextBlocksTest, ReadOutsWithEverNewNumbersKeepTheBlocksBounded) {
  TextBlocks blocks;
  constexpr int kOffered = 50000;
  constexpr std::size_t kPixelsEach = 600;  // a read-out of about 60 x 10 pixels
  for (int i = 0; i < kOffered; ++i) {
    const std::string shown = "n = " + std::to_string(i);
    blocks.Sight(shown);
    TextBlocks::Entry& entry = blocks.Sight(shown);
    blocks.Store(entry, {0, 0, std::vector<std::uint32_t>(kPixelsEach)});
    ASSERT_NE(TextBlocks::Find(entry, 0, 0), nullptr);
  }
  EXPECT_LT(blocks.TextCount(), static_cast<std::size_t>(kOffered) / 10);
  EXPECT_LT(blocks.KeptPixels(), kOffered * kPixelsEach / 10);
  // One text met on many backgrounds keeps only a few of them.
  TextBlocks::Entry& label = blocks.Sight("label");
  for (std::uint32_t background = 0; background < 100; ++background)
    blocks.Store(label, {0, background, std::vector<std::uint32_t>(kPixelsEach)});
  EXPECT_LT(label.blocks.size(), 10u);
  EXPECT_NE(TextBlocks::Find(label, 0, 99), nullptr);
}

}  // namespace
}  // namespace orvane::fw
