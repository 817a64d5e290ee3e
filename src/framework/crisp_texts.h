// The texts of a zoomed picture drawn again at the zoomed size, so that an enlarged window's
// labels are as sharp as those of a window built at that scale. The picture itself stays as the
// window drew it (its pixels are what the window computes with); only what the screen shows
// changes. Each text the picture's record lists is found on the picture first: where its ink is
// not there as drawn (covered, clipped, drawn over), the scaled picture is shown as it is.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/gdi_objects.h"
#include "framework/image.h"

namespace orvane::fw {

class CrispTexts {
 public:
  // Draws the picture scaled into the target rectangle of the painter, with its recorded texts
  // drawn again in fonts made at the zoom; the picture's fonts were made at display_scale. What
  // the screen shows is kept from one paint to the next while the picture and the zoom stay.
  void Paint(QPainter& painter, const Image& picture, double display_scale, const QRectF& target);

  // A line of a recorded text and where its cell starts on the picture.
  struct Line {
    std::string shown;
    Point at;
  };

 private:
  // A recorded text as found on the picture.
  struct Found {
    bool usable = false;  // its ink is on the picture as drawn
    QRect reach;          // where its glyphs may reach on the picture
    QImage mask;          // its ink over the reach
    QRgb background = 0;  // what most of the reach around the ink shows
    QRgb ink = 0;
    std::vector<Line> lines;
    Font zoomed;  // its font at the zoom
    bool seen = false;
  };
  Found Find(const QImage& pixels, const RecordedText& text, double display_scale) const;
  void Compose(const Image& picture, double display_scale, QSize size);

  double zoom_y_ = 0;
  double scale_ = 0;
  std::unordered_map<std::string, Found> texts_;
  QImage shown_;
  // What shown_ was composed from.
  QImage composed_from_;
  std::vector<RecordedText> composed_texts_;
};

}  // namespace orvane::fw
