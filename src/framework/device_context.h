// A device context draws on an Image with the conventions the window code is written for:
// rectangles are right- and bottom-exclusive, a line stops one pixel short of its end point, a
// 1-pixel frame lies inside its rectangle, text is placed by the top-left corner of its cell and,
// in opaque mode, fills that cell with the background colour. Lines and fills are never
// antialiased; text may be smoothed. The selected pen, brush and font stay selected until
// replaced, so a routine that needs one selects it first.
//
// Wide pens: a pen of width w > 1 stamps a w x w square on every pixel (x, y) of the 1-pixel
// line, covering x - w/2 .. x - w/2 + w - 1 and the same in y (integer division). So a 2-pixel
// horizontal line covers its own row and the row above; a 4-pixel one the two rows above, its
// own and the one below. Like the thin line, it stops short of the end point.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/colour.h"
#include "framework/gdi_objects.h"
#include "framework/image.h"
#include "framework/region.h"
#include "logic/base/rect.h"

namespace orvane::fw {

enum class BackgroundMode { kOpaque, kTransparent };

struct TextSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const TextSize&, const TextSize&) = default;
};

class DeviceContext {
 public:
  // Draws on the image, which must outlive the context. The context starts with the black
  // 1-pixel pen, the stock white brush, the default font, black text on a stock white
  // background, opaque mode, no clipping, current point (0, 0).
  explicit DeviceContext(Image& target, double display_scale = 1.0);

  Image& Target() { return *target_; }
  const Image& Target() const { return *target_; }

  // Selection. Each returns the object it replaces.
  Pen SelectPen(const Pen& pen);
  Brush SelectBrush(const Brush& brush);
  Font SelectFont(const Font& font);
  const Pen& CurrentPen() const { return pen_; }
  // The selected font, or DefaultFont(display_scale) while none (or one not yet created) is.
  Font CurrentFont() const;

  Color SetTextColor(Color c);
  Color SetBkColor(Color c);
  BackgroundMode SetBkMode(BackgroundMode mode);

  // Drawing is limited to the clip rectangle (and always to the image).
  void SetClipRect(const Rect& clip) { clip_ = clip; }
  void ClearClip() { clip_.reset(); }
  // Limits the pixels of every drawing to `limit` as well, whatever clip the drawing sets itself,
  // while the record of texts changes as it would without the limit: a picture drawn again only
  // where it changed keeps the record that drawing it whole gives.
  void SetPixelLimit(const Rect& limit) { limit_ = limit; }
  void ClearPixelLimit() { limit_.reset(); }

  // Lines with the current pen from the current point. LineTo draws from the current point up to,
  // but not including, (x, y) and makes (x, y) the current point.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  Point CurrentPosition() const { return current_; }
  // Segments through the points, each stopping short of its end, so the last point is not drawn.
  // Neither uses nor moves the current point.
  void Polyline(std::span<const Point> points);

  // Fills the rectangle (right and bottom excluded) with the brush.
  void FillRect(const Rect& r, const Brush& brush);
  // A 1-pixel frame along the inside of the rectangle, in the brush's colour.
  void FrameRect(const Rect& r, const Brush& brush);
  // Fills the whole image with the brush (clipping does not apply).
  void FillWhole(const Brush& brush);
  // The rectangle filled with the current brush and outlined with the current pen through the
  // corners (left, top), (right - 1, top), (right - 1, bottom - 1), (left, bottom - 1): a 1-pixel
  // pen outlines exactly the pixels FrameRect would; wider pens stamp around that outline.
  void Rectangle(const Rect& r);
  // As Rectangle, with corners rounded by an ellipse of corner_width x corner_height.
  void RoundRect(const Rect& r, int corner_width, int corner_height);

  // Text at the top-left corner of its cell, in the current font and text colour; opaque mode
  // fills the cell with the background colour first.
  void TextOut(int x, int y, std::string_view text);
  // Width and height of the text's cell in the current font (the Symbol face measures the
  // Greek letters it shows).
  TextSize GetTextExtent(std::string_view text) const;
  // Lines split at "\n", each centred horizontally in the rectangle, the first at its top, and
  // clipped to it. Opaque mode fills each line's cell with the background colour.
  void DrawText(std::string_view text, const Rect& r);

  // Copies width x height pixels from (source_x, source_y) of the source to (x, y) here. The
  // source may be this context; overlapping copies work as if through a temporary.
  void BitBlt(int x, int y, int width, int height, const DeviceContext& source, int source_x,
              int source_y);

  // Paths: between BeginPath and EndPath, MoveTo and LineTo record an outline instead of
  // drawing; CloseFigure ends the current figure (figures are closed in any case).
  // PathToRegion turns the recorded figures into a region by the alternate rule and forgets them.
  void BeginPath();
  void CloseFigure();
  void EndPath();
  Region PathToRegion();

  void FillRgn(const Region& region, const Brush& brush);

 private:
  Rect ClipBounds() const;
  // Where fills and copies change the text record: the clip without the pixel limit.
  Rect RecordBounds() const;
  void PutSpan(int y, int x_begin, int x_end, Color c, const Rect& clip);
  void DrawThinLine(Point from, Point to);
  struct LineSteps;
  static LineSteps StepsWithin(Point from, Point to, const Rect& reach);
  static bool MinorWithin(const LineSteps& l, long long minor, const Rect& reach);
  void FillStraightLine(const LineSteps& l, const Rect& reach, const Rect& clip);
  void StampSlopedLine(const LineSteps& l, const Rect& reach, const Rect& clip);
  void Stamp(int x, int y, const Rect& clip);
  void FillClipped(const Rect& r, Color c, const Rect& clip);
  Point AnchorOnImage(Point anchor) const;
  void DropTexts(const Rect& filled);
  void PaintText(const Font::Data& font, const std::string& shown, int x, int y, const Rect& clip);
  // Returns the line's cell. An opaque cell drops the texts it covers within record_clip.
  Rect DrawLine(const std::string& shown, int x, int y, const Font& font, const Rect& clip,
                const Rect& record_clip);
  void Record(std::string_view text, Point anchor, const Rect& cell, const Font& font);
  // A copy's change to the text record: the entries in `from` of the source moved to `to`.
  void CopyTexts(const DeviceContext& source, const std::pair<Rect, Rect>& from_to);

  Image* target_;
  double display_scale_;
  Pen pen_;
  Brush brush_;
  Font font_;
  Color text_color_ = kBlack;
  Color bk_color_ = kStockWhite;
  BackgroundMode bk_mode_ = BackgroundMode::kOpaque;
  std::optional<Rect> clip_;
  std::optional<Rect> limit_;
  Point current_;
  // The rows a drawing of many spans stamped already (see StampedRows).
  class StampedRows;
  Rect stamped_;
  bool in_path_ = false;
  bool figure_closed_ = false;
  std::vector<std::vector<Point>> figures_;
};

// An image with its own device context that lives as long as it: the program's off-screen
// pictures, whose selected objects persist from one drawing routine to the next.
class MemoryDC : public DeviceContext {
 public:
  MemoryDC() : DeviceContext(image_) {}
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;

  // A white image of the given size (the selected objects stay as they are).
  void Create(int width, int height) { image_.Create(width, height); }
  Image& GetImage() { return image_; }
  const Image& GetImage() const { return image_; }

 private:
  Image image_;
};

}  // namespace orvane::fw
