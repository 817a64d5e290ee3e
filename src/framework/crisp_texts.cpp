#include "framework/crisp_texts.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "framework/font_data.h"
#include "framework/gdi_objects.h"

namespace orvane::fw {
namespace {

using Line = CrispTexts::Line;

// The lines as the device context placed them: one under the other, each centred on the first.
std::vector<Line> LinesOf(const RecordedText& text, const Font& font) {
  std::vector<Line> lines;
  const Font::Data& data = *font.GetData();
  std::string_view rest = text.text;
  int y = text.anchor.y;
  int first_width = 0;
  for (bool first = true;; first = false) {
    const std::size_t end = rest.find('\n');
    const std::string shown = font.ShownText(rest.substr(0, end));
    const int width = data.Advance(shown);
    if (first) first_width = width;
    lines.push_back({shown, {text.anchor.x + (first_width - width) / 2, y}});
    y += data.metrics.height();
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

bool Near(QRgb a, QRgb b) {
  constexpr int kTolerance = 80;
  return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
         std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  return (hash ^ value) * 1099511628211ULL;
}

// What the patch of a text depends on: the entry and the picture's pixels around it.
std::string KeyOf(const QImage& picture, const RecordedText& text, const QRect& around) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (int y = around.top(); y <= around.bottom(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const int right = around.right();
    for (int x = around.left(); x <= right; ++x) hash = Mix(hash, row[x]);
  }
  std::string key = text.text;
  for (long long v : {0LL + text.anchor.x, 0LL + text.anchor.y, 0LL + text.cell.left,
                      0LL + text.cell.top, 0LL + text.cell.right, 0LL + text.cell.bottom,
                      0LL + text.font_tenths, static_cast<long long>(hash)}) {
    key += '|' + std::to_string(v);
  }
  return key + '|' + text.font_face + '|' + std::to_string(text.color.red) + ',' +
         std::to_string(text.color.green) + ',' + std::to_string(text.color.blue);
}

// How many of the line's solid ink pixels the picture shows in the ink's colour.
int InkFound(const QImage& pixels, const Font& font, const Line& line, QRgb ink) {
  const Font::Data& data = *font.GetData();
  const QRect cell =
      QRect(line.at.x - 1, line.at.y, data.Advance(line.shown) + 2, data.metrics.height())
          .intersected(pixels.rect());
  if (cell.isEmpty()) return 0;
  QImage mask(cell.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    p.setFont(data.font);
    p.setPen(QColor(ink));
    p.drawStaticText(QPoint(line.at.x - cell.left(), line.at.y - cell.top()),
                     data.Prepared(line.shown));
  }
  int found = 0;
  for (int y = 0; y < cell.height(); ++y) {
    const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y + cell.top()));
    for (int x = 0; x < cell.width(); ++x) {
      if (qAlpha(m[x]) >= 200 && Near(row[x + cell.left()], ink)) ++found;
    }
  }
  return found;
}

// A line under the first was centred in a rectangle the record does not keep: its place is
// within a pixel of the one centred on the first line, the one where the picture shows its ink.
void PlaceLines(std::vector<Line>& lines, const QImage& pixels, const Font& font, QRgb ink) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    Line best = lines[i];
    int best_found = InkFound(pixels, font, best, ink);
    for (int dx : {-1, 1}) {
      Line moved = lines[i];
      moved.at.x += dx;
      const int found = InkFound(pixels, font, moved, ink);
      if (found > best_found) {
        best = moved;
        best_found = found;
      }
    }
    lines[i] = best;
  }
}

// The rectangle a text's glyphs may reach (smoothed edges included): its cell and a pixel on
// each side, on the picture.
QRect ReachOf(const RecordedText& text, const QImage& picture) {
  const QRect cell(text.cell.left - 1, text.cell.top - 1, text.cell.Width() + 2,
                   text.cell.Height() + 2);
  return cell.intersected(picture.rect());
}

}  // namespace

void CrispTexts::Paint(QPainter& painter, const Image& picture, double display_scale,
                       const QRectF& target) {
  const QImage& pixels = picture.Qt();
  const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QSize size(static_cast<int>(std::lround(target.width() * dpr)),
                   static_cast<int>(std::lround(target.height() * dpr)));
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  if (pixels.isNull() || size.isEmpty() || !picture.TextRecordEnabled()) {
    painter.drawImage(target, pixels);
    return;
  }
  // A comparison of the whole picture costs a small part of composing it again.
  if (size != shown_.size() || pixels != composed_from_ || display_scale != scale_ ||
      picture.Texts().Entries() != composed_texts_) {
    Compose(picture, display_scale, size);
    composed_from_ = pixels.copy();
    scale_ = display_scale;
    composed_texts_ = picture.Texts().Entries();
  }
  shown_.setDevicePixelRatio(dpr);
  painter.drawImage(target.topLeft(), shown_);
}

void CrispTexts::Compose(const Image& picture, double display_scale, QSize size) {
  const QImage& pixels = picture.Qt();
  const double zoom_x = static_cast<double>(size.width()) / pixels.width();
  const double zoom_y = static_cast<double>(size.height()) / pixels.height();
  if (zoom_y != zoom_y_) texts_.clear();  // the sharp fonts are made for the zoom
  zoom_y_ = zoom_y;
  for (auto& [key, found] : texts_) found.seen = false;
  std::vector<const Found*> shown;
  for (const RecordedText& text : picture.Texts().Entries()) {
    const QRect reach = ReachOf(text, pixels);
    if (reach.isEmpty() || text.font_tenths <= 0) continue;
    auto [it, made] = texts_.try_emplace(KeyOf(pixels, text, reach));
    if (made) it->second = Find(pixels, text, display_scale);
    it->second.seen = true;
    if (it->second.usable) shown.push_back(&it->second);
  }
  std::erase_if(texts_, [](const auto& entry) { return !entry.second.seen; });

  // The picture without the ink of the texts drawn again, scaled as the window is shown...
  QImage cleaned = pixels.copy();
  for (const Found* found : shown) {
    for (int y = 0; y < found->mask.height(); ++y) {
      const QRgb* m = reinterpret_cast<const QRgb*>(found->mask.constScanLine(y));
      QRgb* row = reinterpret_cast<QRgb*>(cleaned.scanLine(y + found->reach.top()));
      for (int x = 0; x < found->mask.width(); ++x) {
        if (qAlpha(m[x]) != 0) row[x + found->reach.left()] = found->background;
      }
    }
  }
  shown_ = QImage(size, QImage::Format_RGB32);
  QPainter p(&shown_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QRectF(0, 0, size.width(), size.height()), cleaned);
  // ... and the texts on it in fonts made at the zoom.
  for (const Found* found : shown) {
    p.setFont(found->zoomed.GetData()->font);
    p.setPen(QColor(found->ink));
    for (const Line& line : found->lines) {
      p.drawStaticText(QPointF(line.at.x * zoom_x, line.at.y * zoom_y),
                       found->zoomed.GetData()->Prepared(line.shown));
    }
  }
}

CrispTexts::Found CrispTexts::Find(const QImage& pixels, const RecordedText& text,
                                   double display_scale) const {
  Found result;
  result.reach = ReachOf(text, pixels);
  const QRect& reach = result.reach;
  const Font font(text.font_face, text.font_tenths, display_scale);
  const QRgb ink = qRgb(text.color.red, text.color.green, text.color.blue);
  std::vector<Line> lines = LinesOf(text, font);
  PlaceLines(lines, pixels, font, ink);

  // The text's ink as the window's font lays it down, to find it on the picture.
  QImage mask(reach.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    p.setFont(font.GetData()->font);
    p.setPen(QColor(ink));
    for (const Line& line : lines) {
      p.drawStaticText(QPoint(line.at.x - reach.left(), line.at.y - reach.top()),
                       font.GetData()->Prepared(line.shown));
    }
  }
  int solid = 0;
  int found = 0;
  std::unordered_map<QRgb, int> ground;
  for (int y = 0; y < reach.height(); ++y) {
    const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y + reach.top()));
    for (int x = 0; x < reach.width(); ++x) {
      const QRgb under = row[x + reach.left()];
      if (qAlpha(m[x]) == 0) {
        ++ground[under];
      } else if (qAlpha(m[x]) >= 200) {
        ++solid;
        found += Near(under, ink) ? 1 : 0;
      }
    }
  }
  // Covered, clipped or drawn over: the picture shows the text otherwise than the record says.
  if (solid == 0 || found * 10 < solid * 9 || ground.empty()) return result;
  result.background =
      std::max_element(ground.begin(), ground.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  result.usable = true;
  result.mask = std::move(mask);
  result.lines = std::move(lines);
  result.ink = ink;
  result.zoomed = Font(text.font_face, text.font_tenths, display_scale * zoom_y_);
  return result;
}

}  // namespace orvane::fw
