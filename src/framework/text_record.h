// A record of the texts drawn on an image, so that tests can read the labels of a window without
// reading glyph pixels. Each entry keeps the text as the program passed it (before any Symbol
// mapping), its anchor (the top-left corner of its cell), its cell, colour and font.
//
// Rule for what stays in the record: an opaque fill (FillRect, FillWhole, FillRgn, Rectangle,
// RoundRect, an opaque text's cell, or the destination of BitBlt) drops every entry whose anchor
// lies in the filled area; BitBlt carries the source's entries whose anchors lie in the copied
// rectangle over to the destination. Lines never drop texts. So the record lists the texts that
// are currently visible in the sense that nothing was filled over their top-left corner. A text
// is recorded wherever it is placed, even where the clip or the image edge hides it; an anchor
// beyond an edge of the image counts as covered when the nearest point of the image is.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/colour.h"
#include "logic/base/rect.h"

namespace orvane::fw {

struct RecordedText {
  std::string text;
  Point anchor;
  Rect cell;
  Color color;
  std::string font_face;
  int font_tenths = 0;
  friend bool operator==(const RecordedText&, const RecordedText&) = default;
};

class TextRecord {
 public:
  const std::vector<RecordedText>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }
  void Add(RecordedText entry) { entries_.push_back(std::move(entry)); }

  // Drops the entries whose anchor the predicate accepts (a fill covered it).
  template <typename Covered>
  void DropCovered(Covered covered) {
    std::erase_if(entries_, [&](const RecordedText& e) { return covered(e.anchor); });
  }
  void DropInside(const Rect& r) {
    DropCovered([&](Point p) { return r.Contains(p); });
  }

  // The first entry with exactly this text, or nullptr.
  const RecordedText* Find(std::string_view text) const {
    for (const RecordedText& e : entries_)
      if (e.text == text) return &e;
    return nullptr;
  }
  // Every entry whose anchor lies in the rectangle, in drawing order.
  std::vector<RecordedText> InRect(const Rect& r) const {
    std::vector<RecordedText> found;
    for (const RecordedText& e : entries_)
      if (r.Contains(e.anchor)) found.push_back(e);
    return found;
  }

 private:
  std::vector<RecordedText> entries_;
};

}  // namespace orvane::fw
