#include "framework/capture.h"

#include <QPixmap>

#include "framework/window_glue.h"

namespace orvane::fw {
namespace {

// The widget as it paints itself, one image pixel per window pixel.
Image Grab(QWidget* w) {
  if (w == nullptr) return {};
  QImage grabbed = w->grab().toImage();
  grabbed.setDevicePixelRatio(1.0);
  Image image(grabbed.width(), grabbed.height());
  image.Qt() = grabbed.convertToFormat(image.Qt().format());
  return image;
}

}  // namespace

Image CaptureWindow(const Dialog& dialog) {
  return Grab(DialogAccess::Of(dialog).client);
}

Image CaptureWindow(const MainFrame& frame) {
  return Grab(frame.Widget());
}

}  // namespace orvane::fw
