// Texts kept as the pixels that drawing them gave. A redraw draws the same axis numbers, captions
// and labels again and again, each on a background of one colour; drawing a text through a
// painter costs far more than copying its pixels. A block holds the pixels of a text's ink box
// (every pixel its glyphs can touch) drawn in one text colour over one background colour, so it
// can stand in for the drawing wherever the target shows that background in the whole visible
// part of the box. The device context decides when; this file keeps the blocks and measures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/gdi_objects.h"
#include "logic/base/rect.h"

class QImage;

namespace orvane::fw {

// The blocks of one font, by the text as shown. Bounded: past a number of texts or of kept pixels
// it starts afresh, so read-outs with ever new numbers cannot make it grow without end.
class TextBlocks {
 public:
  struct Block {
    std::uint32_t text = 0;  // 32-bit pixels as the image holds them
    std::uint32_t background = 0;
    std::vector<std::uint32_t> pixels;  // the ink box, row by row
  };
  struct Entry {
    int sightings = 0;  // counts up to 2: a text drawn once is not worth keeping yet
    bool measured = false;
    // The ink box relative to the top-left corner of the text's cell; empty when the text draws
    // nothing. Unset when the box could not be shown to hold every glyph pixel.
    std::optional<Rect> box;
    std::vector<Block> blocks;  // one per text and background colour pair met
  };

  // The entry of the text, counting this sighting. It stays valid until the next Sight.
  Entry& Sight(const std::string& shown);
  static const Block* Find(const Entry& entry, std::uint32_t text, std::uint32_t background);
  void Store(Entry& entry, Block block);

  std::size_t TextCount() const { return entries_.size(); }
  std::size_t KeptPixels() const { return kept_pixels_; }

 private:
  std::unordered_map<std::string, Entry> entries_;
  std::size_t kept_pixels_ = 0;
};

// The box, relative to the top-left corner of the cell, that holds every pixel drawing the shown
// text in the font can change: the font's bounding rectangle of the text, checked by drawing the
// text once with a margin around the box that must stay untouched. Unset if it does not.
std::optional<Rect> MeasureInkBox(const Font::Data& font, const std::string& shown);

// The colour of every pixel of the area (inside the image), or unset if they differ.
std::optional<std::uint32_t> UniformColour(const QImage& image, const Rect& area);
// The pixels of the area (inside the image), row by row.
std::vector<std::uint32_t> CopyPixels(const QImage& image, const Rect& area);
// Puts the part of the block (whose box lies at `box` on the image) that falls in `part`.
void PutBlock(QImage& image, const TextBlocks::Block& block, const Rect& box, const Rect& part);

// On by default. Tests turn it off to compare with every text drawn afresh, and count the texts
// put from blocks to see that they were used.
void UseTextBlocks(bool on);
bool TextBlocksInUse();
long long TextsPutFromBlocks();

}  // namespace orvane::fw
