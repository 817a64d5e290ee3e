// A floating window's size on screen: its picture and controls shown at a zoom while the window
// itself keeps computing in the pixels it was built with, the user's resizing, and the title
// bar's double click that fills the window area.
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "framework/application.h"
#include "framework/dialog.h"
#include "framework/window_glue.h"

namespace orvane::fw {
namespace {

double HeldZoom(double zoom) {
  if (!(zoom > 0)) return 1.0;
  return std::clamp(zoom, Dialog::kMinZoom, Dialog::kMaxZoom);
}

// A window shrunk this far still shows its captions large enough to find it again.
constexpr int kSmallestClient = 40;

}  // namespace

QRect ZoomedToToolkit(const Rect& r, double zoom) {
  if (zoom == 1.0) return ToToolkit(r);
  const auto at = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
  return ToToolkit(Rect{at(r.left), at(r.top), at(r.right), at(r.bottom)});
}

void Dialog::Impl::PaintAtZoom(QPainter& painter) {
  const QImage& picture = self.surface_.Qt();
  const double dpr = CurrentDevicePixelRatio();
  const QRectF target(0, 0, picture.width() * zoom / dpr, picture.height() * zoom / dpr);
  const QRect all = painter.viewport();
  const QColor face(kDialogFace.red, kDialogFace.green, kDialogFace.blue);
  if (all.width() > target.width()) {
    painter.fillRect(QRectF(target.right(), 0, all.width() - target.width(), all.height()), face);
  }
  if (all.height() > target.height()) {
    painter.fillRect(QRectF(0, target.bottom(), all.width(), all.height() - target.height()), face);
  }
  if (TextsSharpNow()) return crisp_texts.Paint(painter, self.surface_, self.scale_, target);
  // Smooth scaling keeps the thin lines and the texts of a shrunk window readable.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(target, picture);
}

bool Dialog::Impl::TextsSharpNow() {
  if (!resizing && !UserInputHold::Held()) return true;
  if (!sharpen_posted && client) {
    sharpen_posted = true;
    // Often enough to look sharp at once after a draw, seldom enough to cost nothing during one.
    constexpr int kMilliseconds = 200;
    QTimer::singleShot(kMilliseconds, client, [this] {
      sharpen_posted = false;
      if (client) client->update();
    });
  }
  return false;
}

void AllowResizing(QMdiSubWindow& sub, QWidget& client) {
  client.setMinimumSize(kSmallestClient, kSmallestClient);
  client.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  sub.setMinimumSize(0, 0);
  sub.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QRect Dialog::Impl::OnScreen(const Rect& r) const {
  return ZoomedToToolkit(r, zoom);
}

void Dialog::Impl::PlaceControlsAtZoom() {
  if (!client) return;
  client->setFont(ControlFont(*self.template_, self.scale_ * zoom));
  QStyle* built_style = WindowStyleFor(self.scale_);
  for (auto& c : controls) {
    if (!c->widget) continue;
    // Radio marks and check boxes are sized by the window's style; it follows the zoom.
    if (c->widget->style() == built_style || c->widget->property("zoomed_style").toBool()) {
      c->widget->setStyle(WindowStyleFor(self.scale_ * zoom));
      c->widget->setProperty("zoomed_style", true);
    }
    c->widget->setGeometry(OnScreen(c->rect));
    FitStaticText(*c, zoom);
    c->backdrop_rect = {};
    c->face_valid = false;
  }
  client->update();
}

double Dialog::Impl::ZoomForClientSize(QSize size) const {
  const double dpr = CurrentDevicePixelRatio();
  const double by_width = size.width() * dpr / std::max(1, self.surface_.Width());
  const double by_height = size.height() * dpr / std::max(1, self.surface_.Height());
  const double wanted =
      std::abs(by_width - zoom) >= std::abs(by_height - zoom) ? by_width : by_height;
  // Within a pixel of the built size is the built size, drawn pixel for pixel.
  const int longer = std::max(self.surface_.Width(), self.surface_.Height());
  if (std::abs(wanted - 1.0) * longer < 1.0) return 1.0;
  return HeldZoom(wanted);
}

void Dialog::Impl::FitWindowToZoom() {
  if (!sub_window || !client) return;
  const double dpr = CurrentDevicePixelRatio();
  const QSize picture(static_cast<int>(std::lround(self.surface_.Width() * zoom / dpr)),
                      static_cast<int>(std::lround(self.surface_.Height() * zoom / dpr)));
  AllowResizing(*sub_window, *client);
  // The size follows the zoom here, not the other way round (rounding would nudge it).
  fitting_to_zoom = true;
  sub_window->resize(picture + frame_extent);
  fitting_to_zoom = false;
}

void Dialog::SetZoom(double zoom) {
  if (!impl_->sub_window) return;
  impl_->zoom = HeldZoom(zoom);
  impl_->FitWindowToZoom();
  impl_->PlaceControlsAtZoom();
}

double Dialog::Zoom() const {
  return impl_->zoom;
}

Point Dialog::FrameExtent() const {
  QWidget* w = impl_->Window();
  if (w == nullptr || !impl_->client) return {};
  const QSize extent =
      impl_->sub_window ? impl_->frame_extent : w->frameGeometry().size() - impl_->client->size();
  return {FromToolkit(extent.width()), FromToolkit(extent.height())};
}

void Dialog::ToggleFillArea() {
  DialogSubWindow* sub = impl_->sub_window;
  if (sub == nullptr || sub->mdiArea() == nullptr) return;
  if (impl_->filled) {
    impl_->filled = false;
    SetZoom(impl_->zoom_before_fill);
    sub->move(impl_->pos_before_fill);
    return;
  }
  impl_->filled = true;
  impl_->pos_before_fill = sub->pos();
  impl_->zoom_before_fill = impl_->zoom;
  const QSize room = sub->mdiArea()->viewport()->size();
  const Point extent = FrameExtent();
  const double dpr = CurrentDevicePixelRatio();
  const double zoom = std::min((room.width() * dpr - extent.x) / surface_.Width(),
                               (room.height() * dpr - extent.y) / surface_.Height());
  sub->move(0, 0);
  SetZoom(zoom);
}

// --- The widgets' side.

Point ClientWidget::PixelOf(const QPointF& p) const {
  const double zoom = DialogAccess::Of(dialog_).zoom;
  return PixelAt(zoom == 1.0 ? p : p / zoom);
}

void ClientWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Dialog::Impl& impl = DialogAccess::Of(dialog_);
  if (!impl.sub_window || impl.fitting_to_zoom || dialog_.Surface().Width() == 0) return;
  const double zoom = impl.ZoomForClientSize(event->size());
  if (std::abs(zoom - impl.zoom) < 1e-9) return;
  impl.zoom = zoom;
  impl.PlaceControlsAtZoom();
}

// While a drag of an edge or a corner runs, each step shows the picture scaled, which costs one
// scaled copy; the texts are drawn sharp again when it ends.
void DialogSubWindow::mousePressEvent(QMouseEvent* event) {
  QMdiSubWindow::mousePressEvent(event);
  DialogAccess::Of(dialog_).resizing = event->button() == Qt::LeftButton;
}

// A drag of an edge or a corner ends with the window at its picture's size: the aspect kept.
void DialogSubWindow::mouseReleaseEvent(QMouseEvent* event) {
  QMdiSubWindow::mouseReleaseEvent(event);
  Dialog::Impl& impl = DialogAccess::Of(dialog_);
  impl.resizing = false;
  if (impl.zoom != 1.0) {
    impl.FitWindowToZoom();
    if (impl.client) impl.client->update();
  }
}

}  // namespace orvane::fw
