#include "framework/device_context.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>

#include "framework/font_data.h"
#include "framework/text_blocks.h"

namespace orvane::fw {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// A rectangle from 64-bit edges, saturated to int: text cells and copies may start far outside
// the image, where adding a width could overflow.
Rect Saturated(long long left, long long top, long long right, long long bottom) {
  auto fit = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
  };
  return {fit(left), fit(top), fit(right), fit(bottom)};
}

Rect OffsetSaturated(const Rect& r, long long dx, long long dy) {
  return Saturated(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

QRgb ToQt(Color c) {
  return qRgb(c.red, c.green, c.blue);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

DeviceContext::DeviceContext(Image& target, double display_scale)
    : target_(&target), display_scale_(display_scale) {}

Pen DeviceContext::SelectPen(const Pen& pen) {
  return std::exchange(pen_, pen);
}
Brush DeviceContext::SelectBrush(const Brush& brush) {
  return std::exchange(brush_, brush);
}
Font DeviceContext::SelectFont(const Font& font) {
  return std::exchange(font_, font);
}
Font DeviceContext::CurrentFont() const {
  return font_.IsCreated() ? font_ : DefaultFont(display_scale_);
}
Color DeviceContext::SetTextColor(Color c) {
  return std::exchange(text_color_, c);
}
Color DeviceContext::SetBkColor(Color c) {
  return std::exchange(bk_color_, c);
}
BackgroundMode DeviceContext::SetBkMode(BackgroundMode m) {
  return std::exchange(bk_mode_, m);
}

Rect DeviceContext::ClipBounds() const {
  const Rect bounds = RecordBounds();
  return limit_ ? Intersect(bounds, *limit_) : bounds;
}

Rect DeviceContext::RecordBounds() const {
  const Rect image{0, 0, target_->Width(), target_->Height()};
  return clip_ ? Intersect(image, *clip_) : image;
}

namespace {

// Pixels are 32 bits wide. Where wide characters are too (Linux), the C library's wide-character
// fill is a vectorised 32-bit fill, several times faster than the loop the compiler makes of
// std::fill; where they are 16 bits (Windows), it would write half pixels, so the loop it is.
void FillPixels(QRgb* first, int count, QRgb colour) {
  if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
    std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(colour),
                 static_cast<std::size_t>(count));
  } else {
    std::fill_n(first, count, colour);
  }
}

}  // namespace

void DeviceContext::PutSpan(int y, int x_begin, int x_end, Color c, const Rect& clip) {
  if (y < clip.top || y >= clip.bottom) return;
  x_begin = std::max(x_begin, clip.left);
  x_end = std::min(x_end, clip.right);
  if (x_begin >= x_end) return;
  QImage& pixels = y >= stamped_.top && y < stamped_.bottom ? target_->PixelsOfStampedRows()
                                                            : target_->RowsForDrawing(y, y + 1);
  auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
  FillPixels(row + x_begin, x_end - x_begin, ToQt(c));
}

// A drawing of many spans stamps the rows it may reach once, not at every span.
class DeviceContext::StampedRows {
 public:
  StampedRows(DeviceContext& dc, int top, int bottom) : dc_(dc) {
    dc.target_->RowsForDrawing(top, bottom);
    dc.stamped_ = {0, top, 0, bottom};
  }
  ~StampedRows() { dc_.stamped_ = {}; }
  StampedRows(const StampedRows&) = delete;
  StampedRows& operator=(const StampedRows&) = delete;

 private:
  DeviceContext& dc_;
};

// The rows are found from the first one: asking the image for each row costs a check that it
// is not shared, and large fills are most of what a redraw does.
void DeviceContext::FillClipped(const Rect& r, Color c, const Rect& clip) {
  const Rect area = Intersect(r, clip);
  if (area.IsEmpty()) return;
  QImage& pixels = target_->RowsForDrawing(area.top, area.bottom);
  const qsizetype stride = pixels.bytesPerLine();
  uchar* row = pixels.bits() + area.top * stride;
  const QRgb colour = ToQt(c);
  for (int y = area.top; y < area.bottom; ++y, row += stride) {
    FillPixels(reinterpret_cast<QRgb*>(row) + area.left, area.Width(), colour);
  }
}

// A text anchored off the image (a label pushed past its left edge) shows from the image's edge
// on: a fill there covers it as it would a text anchored at the edge.
Point DeviceContext::AnchorOnImage(Point anchor) const {
  return {std::clamp(anchor.x, 0, std::max(0, target_->Width() - 1)),
          std::clamp(anchor.y, 0, std::max(0, target_->Height() - 1))};
}

void DeviceContext::DropTexts(const Rect& filled) {
  if (!target_->TextRecordEnabled() || filled.IsEmpty()) return;
  // The image's size once, not for every text.
  const int last_x = std::max(0, target_->Width() - 1);
  const int last_y = std::max(0, target_->Height() - 1);
  target_->Texts().DropCovered([&](Point p) {
    return filled.Contains({std::clamp(p.x, 0, last_x), std::clamp(p.y, 0, last_y)});
  });
}

// ---- Lines ----

void DeviceContext::Stamp(int x, int y, const Rect& clip) {
  if (pen_.width <= 1) {
    PutSpan(y, x, x + 1, pen_.color, clip);
    return;
  }
  const int left = x - pen_.width / 2;
  const int top = y - pen_.width / 2;
  for (int row = top; row < top + pen_.width; ++row)
    PutSpan(row, left, left + pen_.width, pen_.color, clip);
}

// A line as its major axis (the one it runs further along) and minor axis see it.
struct DeviceContext::LineSteps {
  bool x_major;
  long long major_from, minor_from;
  long long d_major, d_minor;
  int major_step, minor_step;
  // Steps i in [first, last) lie within reach of the clip rectangle along the major axis.
  long long first = 0, last = 0;
};

// The line's steps whose major coordinate major_from + i * major_step lies in [low, high) of
// `reach`; none (first >= last) for a line of no length or one wholly outside.
DeviceContext::LineSteps DeviceContext::StepsWithin(Point from, Point to, const Rect& reach) {
  LineSteps l;
  l.x_major = std::abs(static_cast<long long>(to.x) - from.x) >=
              std::abs(static_cast<long long>(to.y) - from.y);
  l.major_from = l.x_major ? from.x : from.y;
  const long long major_to = l.x_major ? to.x : to.y;
  l.minor_from = l.x_major ? from.y : from.x;
  const long long minor_to = l.x_major ? to.y : to.x;
  l.d_major = std::abs(major_to - l.major_from);
  l.d_minor = std::abs(minor_to - l.minor_from);
  if (l.d_major == 0) return l;
  l.major_step = major_to > l.major_from ? 1 : -1;
  l.minor_step = minor_to > l.minor_from ? 1 : -1;
  const long long low = l.x_major ? reach.left : reach.top;
  const long long high = l.x_major ? reach.right : reach.bottom;
  l.last = l.d_major;
  if (l.major_step > 0) {
    l.first = std::max(l.first, low - l.major_from);
    l.last = std::min(l.last, high - l.major_from);
  } else {
    l.first = std::max(l.first, l.major_from - high + 1);
    l.last = std::min(l.last, l.major_from - low + 1);
  }
  return l;
}

// Whether a minor coordinate lies within reach of the clip rectangle.
bool DeviceContext::MinorWithin(const LineSteps& l, long long minor, const Rect& reach) {
  return minor >= (l.x_major ? reach.top : reach.left) &&
         minor < (l.x_major ? reach.bottom : reach.right);
}

// A horizontal or vertical line stamps one row (or column) of squares: one rectangle.
void DeviceContext::FillStraightLine(const LineSteps& l, const Rect& reach, const Rect& clip) {
  if (!MinorWithin(l, l.minor_from, reach)) return;
  const long long w = std::max(1, pen_.width);
  const long long lowest = l.major_step > 0 ? l.major_from + l.first : l.major_from - (l.last - 1);
  const long long highest = l.major_step > 0 ? l.major_from + l.last - 1 : l.major_from - l.first;
  const long long major_begin = lowest - w / 2;
  const long long major_end = highest - w / 2 + w;
  const long long minor_begin = l.minor_from - w / 2;
  const long long minor_end = minor_begin + w;
  FillClipped(l.x_major ? Saturated(major_begin, minor_begin, major_end, minor_end)
                        : Saturated(minor_begin, major_begin, minor_end, major_end),
              pen_.color, clip);
}

// Step i lies at major offset i and minor offset floor((2 i d_minor + d_major - 1) / (2 d_major)),
// the rounding of the ideal line with halves going back towards the start.
void DeviceContext::StampSlopedLine(const LineSteps& l, const Rect& reach, const Rect& clip) {
  for (long long i = l.first; i < l.last; ++i) {
    const auto minor = static_cast<long long>(
        (static_cast<__int128>(2) * i * l.d_minor + l.d_major - 1) / (2 * l.d_major));
    const long long major_pos = l.major_from + i * l.major_step;
    const long long minor_pos = l.minor_from + minor * l.minor_step;
    if (!MinorWithin(l, minor_pos, reach)) continue;
    if (l.x_major)
      Stamp(static_cast<int>(major_pos), static_cast<int>(minor_pos), clip);
    else
      Stamp(static_cast<int>(minor_pos), static_cast<int>(major_pos), clip);
  }
}

// Bresenham along the major axis, the end point itself not drawn. Each step's position is
// computed directly, so that a line that runs far outside the image visits only the steps within
// reach of it.
void DeviceContext::DrawThinLine(Point from, Point to) {
  const Rect clip = ClipBounds();
  const Rect reach = clip.Inflated(pen_.width);
  if (reach.IsEmpty()) return;
  const LineSteps steps = StepsWithin(from, to, reach);
  if (steps.first >= steps.last) return;
  // A wide pen's squares reach its width above and below the thin line.
  const StampedRows rows(*this, std::max(std::min(from.y, to.y) - pen_.width, clip.top),
                         std::min(std::max(from.y, to.y) + pen_.width + 1, clip.bottom));
  if (steps.d_minor == 0) {
    FillStraightLine(steps, reach, clip);
  } else {
    StampSlopedLine(steps, reach, clip);
  }
}

void DeviceContext::MoveTo(int x, int y) {
  current_ = {x, y};
  if (in_path_) figures_.push_back({current_});
}

void DeviceContext::LineTo(int x, int y) {
  if (in_path_) {
    if (figures_.empty() || figure_closed_) figures_.push_back({current_});
    figure_closed_ = false;
    figures_.back().push_back({x, y});
  } else {
    DrawThinLine(current_, {x, y});
  }
  current_ = {x, y};
}

void DeviceContext::Polyline(std::span<const Point> points) {
  for (std::size_t i = 1; i < points.size(); ++i) DrawThinLine(points[i - 1], points[i]);
}

// ---- Fills and frames ----

void DeviceContext::FillRect(const Rect& r, const Brush& brush) {
  FillClipped(r, brush.color, ClipBounds());
  DropTexts(Intersect(r, RecordBounds()));
}

void DeviceContext::FrameRect(const Rect& r, const Brush& brush) {
  if (r.IsEmpty()) return;
  const Rect clip = ClipBounds();
  FillClipped({r.left, r.top, r.right, r.top + 1}, brush.color, clip);
  FillClipped({r.left, r.bottom - 1, r.right, r.bottom}, brush.color, clip);
  FillClipped({r.left, r.top, r.left + 1, r.bottom}, brush.color, clip);
  FillClipped({r.right - 1, r.top, r.right, r.bottom}, brush.color, clip);
}

void DeviceContext::FillWhole(const Brush& brush) {
  target_->Qt().fill(ToQt(brush.color));
  target_->Texts().Clear();
}

void DeviceContext::Rectangle(const Rect& r) {
  if (r.IsEmpty()) return;
  FillRect(r, brush_);
  const Point corners[] = {{r.left, r.top},
                           {r.right - 1, r.top},
                           {r.right - 1, r.bottom - 1},
                           {r.left, r.bottom - 1},
                           {r.left, r.top}};
  Polyline(corners);
  // A one-pixel-wide rectangle has no interior; its single column or row still needs its last
  // pixel, which every segment above stops short of.
  if (r.left + 1 == r.right || r.top + 1 == r.bottom)
    Stamp(r.right - 1, r.bottom - 1, ClipBounds());
}

void DeviceContext::RoundRect(const Rect& r, int corner_width, int corner_height) {
  if (r.IsEmpty()) return;
  // A pixel belongs to the shape when its centre lies in the rectangle with its corners cut along
  // quarter ellipses of radii corner_width / 2 and corner_height / 2.
  const double rx =
      std::clamp(corner_width / 2.0, 0.0, (static_cast<double>(r.right) - r.left) / 2.0);
  const double ry =
      std::clamp(corner_height / 2.0, 0.0, (static_cast<double>(r.bottom) - r.top) / 2.0);
  auto inside = [&](int x, int y) {
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return false;
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const double ex = cx < r.left + rx ? r.left + rx : (cx > r.right - rx ? r.right - rx : cx);
    const double ey = cy < r.top + ry ? r.top + ry : (cy > r.bottom - ry ? r.bottom - ry : cy);
    if (ex == cx || ey == cy) return true;
    const double u = (cx - ex) / rx;
    const double v = (cy - ey) / ry;
    return u * u + v * v <= 1.0;
  };
  const Rect clip = ClipBounds();
  const Rect visit = Intersect(r, clip.Inflated(pen_.width));
  if (visit.IsEmpty()) return;
  const StampedRows rows(*this, visit.top - pen_.width, visit.bottom + pen_.width);
  // The shape is convex, so in each row its pixels are one run, found from its two ends; only
  // the columns next to those visited matter. A pixel of the shape is on its edge when a
  // neighbour is not: the ends of its run, and what the runs above and below do not cover.
  const int window_left = std::max(r.left, visit.left - 1);
  const int window_right = std::min(r.right, visit.right + 1);
  struct Run {
    int left = 0;
    int right = 0;
  };
  auto run_of = [&](int y) {
    Run run;
    if (y < r.top || y >= r.bottom) return run;
    run.left = window_left;
    while (run.left < window_right && !inside(run.left, y)) ++run.left;
    run.right = window_right;
    while (run.right > run.left && !inside(run.right - 1, y)) --run.right;
    return run;
  };
  // The pixels of row y off the edge, within the visited columns.
  auto interior_of = [&](int y, const Run& run) {
    const Run above = run_of(y - 1);
    const Run below = run_of(y + 1);
    return Run{std::max({run.left + 1, above.left, below.left, visit.left}),
               std::min({run.right - 1, above.right, below.right, visit.right})};
  };
  for (int y = visit.top; y < visit.bottom; ++y) {
    const Run inner = interior_of(y, run_of(y));
    if (inner.left < inner.right) PutSpan(y, inner.left, inner.right, brush_.color, clip);
  }
  DropTexts(Intersect(r, RecordBounds()));
  for (int y = visit.top; y < visit.bottom; ++y) {
    const Run run = run_of(y);
    const Run inner = interior_of(y, run);
    const int first = std::max(run.left, visit.left);
    const int last = std::min(run.right, visit.right);
    for (int x = first; x < last; ++x) {
      if (x >= inner.left && x < inner.right) continue;
      Stamp(x, y, clip);
    }
  }
}

void DeviceContext::FillRgn(const Region& region, const Brush& brush) {
  const Rect clip = ClipBounds();
  const Rect bounds = region.Bounds();
  const StampedRows rows(*this, bounds.top, bounds.bottom);
  for (const Region::Span& s : region.Spans()) PutSpan(s.y, s.x_begin, s.x_end, brush.color, clip);
  if (target_->TextRecordEnabled()) {
    const Rect record_clip = RecordBounds();
    target_->Texts().DropCovered([&](Point p) {
      const Point on_image = AnchorOnImage(p);
      return record_clip.Contains(on_image) && region.Contains(on_image);
    });
  }
}

// ---- Text ----

void DeviceContext::PaintText(const Font::Data& font, const std::string& shown, int x, int y,
                              const Rect& clip) {
  // Glyphs keep within a line's height of their cell.
  const int height = font.metrics.height();
  QPainter painter(&target_->RowsForDrawing(std::max(clip.top, y - height),
                                            std::min(clip.bottom, y + 2 * height)));
  painter.setClipRect(clip.left, clip.top, clip.Width(), clip.Height());
  painter.setFont(font.font);
  painter.setPen(QColor(ToQt(text_color_)));
  painter.drawStaticText(QPoint(x, y), font.Prepared(shown));
}

// A text that comes back is copied from the block kept for it when the visible part of its ink
// box shows one colour, the block's background: what the painter would give there.
Rect DeviceContext::DrawLine(const std::string& shown, int x, int y, const Font& font,
                             const Rect& clip, const Rect& record_clip) {
  const Font::Data& data = *font.GetData();
  const Rect cell = Saturated(x, y, 0LL + x + data.Advance(shown), 0LL + y + data.metrics.height());
  if (bk_mode_ == BackgroundMode::kOpaque) {
    FillClipped(cell, bk_color_, clip);
    DropTexts(Intersect(cell, record_clip));
  }
  if (shown.empty() || Intersect(cell, clip).IsEmpty()) return cell;
  if (!TextBlocksInUse()) {
    PaintText(data, shown, x, y, clip);
    return cell;
  }
  TextBlocks::Entry& entry = data.blocks.Sight(shown);
  if (entry.sightings >= 2 && !entry.measured) {
    entry.box = MeasureInkBox(data, shown);
    entry.measured = true;
  }
  if (!entry.box) {
    PaintText(data, shown, x, y, clip);
    return cell;
  }
  const Rect box = OffsetSaturated(*entry.box, x, y);
  const Rect visible = Intersect(box, clip);
  if (visible.IsEmpty()) return cell;  // no glyph pixel would be seen
  // An opaque cell was filled with the background just above: under an ink box inside it the
  // pixels are known without reading them.
  const bool on_filled_cell = bk_mode_ == BackgroundMode::kOpaque && Intersect(box, cell) == box;
  const std::optional<std::uint32_t> background =
      on_filled_cell ? ToQt(bk_color_) : UniformColour(std::as_const(*target_).Qt(), visible);
  if (!background) {
    PaintText(data, shown, x, y, clip);
    return cell;
  }
  const std::uint32_t text = ToQt(text_color_);
  if (const TextBlocks::Block* block = TextBlocks::Find(entry, text, *background)) {
    PutBlock(target_->RowsForDrawing(visible.top, visible.bottom), *block, box, visible);
    return cell;
  }
  PaintText(data, shown, x, y, clip);
  if (visible == box)
    data.blocks.Store(entry, {text, *background, CopyPixels(std::as_const(*target_).Qt(), box)});
  return cell;
}

void DeviceContext::Record(std::string_view text, Point anchor, const Rect& cell,
                           const Font& font) {
  if (!target_->TextRecordEnabled()) return;
  target_->Texts().Add(
      {std::string(text), anchor, cell, text_color_, font.Face(), font.TenthsOfPoint()});
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  const Font font = CurrentFont();
  const Rect cell = DrawLine(font.ShownText(text), x, y, font, ClipBounds(), RecordBounds());
  Record(text, {x, y}, cell, font);
}

TextSize DeviceContext::GetTextExtent(std::string_view text) const {
  const Font font = CurrentFont();
  const Font::Data& data = *font.GetData();
  return {data.Advance(font.ShownText(text)), data.metrics.height()};
}

void DeviceContext::DrawText(std::string_view text, const Rect& r) {
  const Font font = CurrentFont();
  const Rect clip = Intersect(ClipBounds(), r);
  const Rect record_clip = Intersect(RecordBounds(), r);
  Rect cells{r.left, r.top, r.left, r.top};
  Point anchor{r.left, r.top};
  int y = r.top;
  bool first = true;
  for (std::string_view line : SplitLines(text)) {
    const TextSize size = GetTextExtent(line);
    const int x = Saturated(r.left + (0LL + r.right - r.left - size.width) / 2, 0, 0, 0).left;
    DrawLine(font.ShownText(line), x, y, font, clip, record_clip);
    if (first) {
      anchor = {x, y};
      cells = Saturated(x, y, 0LL + x + size.width, 0LL + y + size.height);
      first = false;
    }
    cells =
        Saturated(std::min(cells.left, x), cells.top,
                  std::max<long long>(cells.right, 0LL + x + size.width), 0LL + y + size.height);
    y = Saturated(0, 0LL + y + size.height, 0, 0).top;
  }
  Record(text, anchor, cells, font);
}

// ---- Copies ----

void DeviceContext::BitBlt(int x, int y, int width, int height, const DeviceContext& source,
                           int source_x, int source_y) {
  // Clip the source rectangle to the source image and the destination to the clip, keeping the
  // two aligned.
  const Rect source_image{0, 0, source.target_->Width(), source.target_->Height()};
  const Rect source_area = Intersect(
      Saturated(source_x, source_y, 0LL + source_x + width, 0LL + source_y + height), source_image);
  const auto clipped = [&](const Rect& clip) {
    const Rect to =
        Intersect(OffsetSaturated(source_area, 0LL + x - source_x, 0LL + y - source_y), clip);
    return std::pair{OffsetSaturated(to, 0LL + source_x - x, 0LL + source_y - y), to};
  };
  if (source_area.IsEmpty()) return;
  const auto [from, to] = clipped(ClipBounds());
  CopyTexts(source, limit_ ? clipped(RecordBounds()) : std::pair{from, to});
  if (to.IsEmpty()) return;

  const QImage& source_pixels = std::as_const(*source.target_).Qt();
  const bool same = source.target_ == target_;
  const QImage copy =
      same ? source_pixels.copy(from.left, from.top, from.Width(), from.Height()) : QImage();
  // A copy from another image writes only the rows that differ and says which they were, so
  // that a repaint that copies an unchanged picture shows nothing again. A row that neither image
  // drew on since this copy last wrote it is not even compared.
  QImage& pixels = same ? target_->Qt() : target_->PixelsForCopy();
  const std::size_t row_bytes = static_cast<std::size_t>(to.Width()) * sizeof(QRgb);
  // The changed rows as bands, each noted when the next changed row lies too far below it.
  Rect band;
  const auto note_band = [&] {
    if (!same) target_->NoteCopied(band);
    band = {};
  };
  Image::CopiedRow* records = same ? nullptr : target_->CopyRecords();
  // Rows by address from the first: asking the image for each row checks that it is not shared.
  uchar* const out_bits = pixels.bits();
  const qsizetype out_stride = pixels.bytesPerLine();
  const uchar* const in_bits = source_pixels.constBits();
  const qsizetype in_stride = source_pixels.bytesPerLine();
  const std::uint64_t source_serial = source.target_->Serial();
  for (int row = 0; row < to.Height(); ++row) {
    const int y = to.top + row;
    const int source_y = from.top + row;
    Image::CopiedRow* kept = same ? nullptr : records + y;
    if (kept != nullptr && kept->source_serial == source_serial && kept->source_row == source_y &&
        kept->source_left == from.left && kept->left == to.left && kept->right == to.right &&
        kept->source_stamp == source.target_->RowStamp(source_y) &&
        kept->stamp == target_->RowStamp(y)) {
      continue;
    }
    const auto* in =
        same ? reinterpret_cast<const QRgb*>(copy.constScanLine(row))
             : reinterpret_cast<const QRgb*>(in_bits + source_y * in_stride) + from.left;
    auto* out = reinterpret_cast<QRgb*>(out_bits + y * out_stride) + to.left;
    if (same || std::memcmp(out, in, row_bytes) != 0) {
      std::memcpy(out, in, row_bytes);
      if (!band.IsEmpty() && y > band.bottom + Image::kBandGap) note_band();
      band = band.IsEmpty() ? Rect{to.left, y, to.right, y + 1}
                            : Rect{to.left, band.top, to.right, y + 1};
      if (!same) target_->StampCopiedRow(y);
    }
    if (kept != nullptr) {
      *kept = {source_serial,
               source_y,
               from.left,
               to.left,
               to.right,
               source.target_->RowStamp(source_y),
               target_->RowStamp(y)};
    }
  }
  note_band();
}

void DeviceContext::CopyTexts(const DeviceContext& source, const std::pair<Rect, Rect>& from_to) {
  const auto& [from, to] = from_to;
  if (!target_->TextRecordEnabled() || to.IsEmpty()) return;
  std::vector<RecordedText> carried;
  if (source.target_->TextRecordEnabled()) carried = source.target_->Texts().InRect(from);
  target_->Texts().DropInside(to);
  for (RecordedText& entry : carried) {
    const int dx = to.left - from.left;
    const int dy = to.top - from.top;
    entry.anchor = {entry.anchor.x + dx, entry.anchor.y + dy};
    entry.cell = OffsetSaturated(entry.cell, dx, dy);
    target_->Texts().Add(std::move(entry));
  }
}

// ---- Paths ----

void DeviceContext::BeginPath() {
  in_path_ = true;
  figure_closed_ = false;
  figures_.clear();
}

void DeviceContext::CloseFigure() {
  if (!in_path_ || figures_.empty() || figure_closed_) return;
  figure_closed_ = true;
  current_ = figures_.back().front();
}

void DeviceContext::EndPath() {
  in_path_ = false;
}

Region DeviceContext::PathToRegion() {
  in_path_ = false;
  Region region = Region::FromPolygons(figures_);
  figures_.clear();
  return region;
}

}  // namespace orvane::fw
