#include "framework/text_blocks.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "framework/font_data.h"

namespace orvane::fw {

namespace {

// Enough for every label, caption and read-out of all windows at once, many times over; the
// pixels bound is 4 MB per font.
constexpr std::size_t kMaxTexts = 4096;
constexpr std::size_t kMaxPixels = std::size_t{1} << 20;
// Colour pairs kept per text: the same label drawn on a few backgrounds (a selected row, say).
constexpr std::size_t kMaxBlocksPerText = 4;

bool use_blocks = true;
long long texts_put = 0;

const std::uint32_t* Row(const QImage& image, int y) {
  return reinterpret_cast<const std::uint32_t*>(image.constBits() + y * image.bytesPerLine());
}

}  // namespace

TextBlocks::Entry& TextBlocks::Sight(const std::string& shown) {
  auto it = entries_.find(shown);
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxTexts) {
      entries_.clear();
      kept_pixels_ = 0;
    }
    it = entries_.emplace(shown, Entry{}).first;
  }
  Entry& entry = it->second;
  entry.sightings = std::min(entry.sightings + 1, 2);
  return entry;
}

const TextBlocks::Block* TextBlocks::Find(const Entry& entry, std::uint32_t text,
                                          std::uint32_t background) {
  for (const Block& block : entry.blocks)
    if (block.text == text && block.background == background) return &block;
  return nullptr;
}

void TextBlocks::Store(Entry& entry, Block block) {
  if (kept_pixels_ + block.pixels.size() > kMaxPixels) {
    // Only the pixels go: the entries (and references to them) stay.
    for (auto& [shown, each] : entries_) each.blocks.clear();
    kept_pixels_ = 0;
  }
  if (entry.blocks.size() >= kMaxBlocksPerText) {
    kept_pixels_ -= entry.blocks.front().pixels.size();
    entry.blocks.erase(entry.blocks.begin());
  }
  kept_pixels_ += block.pixels.size();
  entry.blocks.push_back(std::move(block));
}

std::optional<Rect> MeasureInkBox(const Font::Data& font, const std::string& shown) {
  // The bounding rectangle is relative to the baseline's start; the cell's top lies an ascent
  // above it.
  const QRect ink = font.metrics.boundingRect(QString::fromStdString(shown));
  const int ascent = font.metrics.ascent();
  Rect box{ink.x(), ink.y() + ascent, ink.x() + ink.width(), ink.y() + ascent + ink.height()};
  if (box.IsEmpty()) box = {};
  // White on black, so that any coverage at all shows; the margin is wide enough for any
  // overhang the rectangle might have missed.
  const int margin = 2 + font.pixel_size / 2;
  const Rect around = box.Inflated(margin);
  QImage trial(around.Width(), around.Height(), QImage::Format_RGB32);
  trial.fill(Qt::black);
  {
    QPainter painter(&trial);
    painter.setFont(font.font);
    painter.setPen(Qt::white);
    painter.drawStaticText(QPoint(-around.left, -around.top), font.Prepared(shown));
  }
  const Rect inside = box.Offset(-around.left, -around.top);
  for (int y = 0; y < trial.height(); ++y) {
    const std::uint32_t* row = Row(trial, y);
    for (int x = 0; x < trial.width(); ++x)
      if (!inside.Contains({x, y}) && (row[x] & 0xffffffu) != 0) return std::nullopt;
  }
  return box;
}

std::optional<std::uint32_t> UniformColour(const QImage& image, const Rect& area) {
  const std::uint32_t colour = Row(image, area.top)[area.left];
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* row = Row(image, y);
    // Whole rows without an early exit: the compiler turns this into vector code.
    std::uint32_t differs = 0;
    for (int x = area.left; x < area.right; ++x) differs |= row[x] ^ colour;
    if (differs != 0) return std::nullopt;
  }
  return colour;
}

std::vector<std::uint32_t> CopyPixels(const QImage& image, const Rect& area) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(area.Width()) * area.Height());
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* row = Row(image, y);
    pixels.insert(pixels.end(), row + area.left, row + area.right);
  }
  return pixels;
}

void PutBlock(QImage& image, const TextBlocks::Block& block, const Rect& box, const Rect& part) {
  ++texts_put;
  const qsizetype stride = image.bytesPerLine();
  uchar* bits = image.bits();
  const std::size_t width = static_cast<std::size_t>(part.Width());
  for (int y = part.top; y < part.bottom; ++y) {
    const std::uint32_t* from = block.pixels.data() +
                                static_cast<std::size_t>(y - box.top) * box.Width() +
                                (part.left - box.left);
    std::memcpy(reinterpret_cast<std::uint32_t*>(bits + y * stride) + part.left, from,
                width * sizeof(std::uint32_t));
  }
}

void UseTextBlocks(bool on) {
  use_blocks = on;
}
bool TextBlocksInUse() {
  return use_blocks;
}
long long TextsPutFromBlocks() {
  return texts_put;
}

}  // namespace orvane::fw
