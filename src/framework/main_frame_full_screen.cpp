// F11: one floating window alone on the whole screen, for the back row of a classroom.
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "framework/main_frame.h"
#include "framework/window_glue.h"

namespace orvane::fw {
namespace {

// The active window when it is shown, else the topmost shown one.
DialogSubWindow* WindowToShowAlone(QMdiArea& area) {
  auto* active = dynamic_cast<DialogSubWindow*>(area.activeSubWindow());
  if (active != nullptr && active->isVisible()) return active;
  const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
  // The stacking order runs from bottom to top, so the walk starts at the back to meet the topmost
  // window first.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    auto* sub = dynamic_cast<DialogSubWindow*>(*it);
    if (sub != nullptr && sub->isVisible()) return sub;
  }
  return nullptr;
}

}  // namespace

// While full screen is on, each resize of the frame refits the window shown alone, including those
// that ToggleFullScreen causes itself.
void FrameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  MainFrame::Impl& impl = DialogAccess::Of(frame_);
  if (impl.full_screen.on) impl.FitFullScreenWindow();
}

// Takes the smaller of the width and height ratios so that the whole client fits beside the fixed
// frame extent. With 1000 by 800 of room at pixel ratio 1, an extent of 10 by 30 and a client of
// 330 by 220, the ratios are 3.0 and 3.5, and the zoom is 3.0.
void MainFrame::Impl::FitFullScreenWindow() {
  DialogSubWindow* sub = full_screen.shown;
  if (sub == nullptr || sub->mdiArea() == nullptr) return;
  Dialog& dialog = sub->Owner();
  const double dpr = CurrentDevicePixelRatio();
  const QSize room = sub->mdiArea()->viewport()->size();
  const Point extent = dialog.FrameExtent();
  const Rect client = dialog.GetClientRect();
  // An empty client would make the divisions below divide by zero.
  if (client.IsEmpty()) return;
  const double zoom = std::min((room.width() * dpr - extent.x) / client.Width(),
                               (room.height() * dpr - extent.y) / client.Height());
  dialog.SetZoom(zoom);
  // Centred with the size read after SetZoom; a window larger than the room is pinned to the
  // top-left corner.
  sub->move(std::max(0, (room.width() - sub->width()) / 2),
            std::max(0, (room.height() - sub->height()) / 2));
}

bool MainFrame::IsFullScreen() const {
  return impl_->full_screen.on;
}

void MainFrame::ToggleFullScreen() {
  Impl::FullScreen& fs = impl_->full_screen;
  FrameWindow& window = *impl_->window;
  auto* area = qobject_cast<QMdiArea*>(window.centralWidget());
  if (area == nullptr) return;
  if (fs.on) {
    // Cleared before the frame changes size, or resizeEvent would fit the window to the screen
    // again during the restore.
    fs.on = false;
    if (fs.escape) fs.escape->setEnabled(false);
    window.setWindowState(fs.frame_states);
    window.setGeometry(fs.frame_geometry);
    window.menuBar()->show();
    window.statusBar()->show();
    if (DialogSubWindow* sub = fs.shown) {
      sub->Owner().SetZoom(fs.shown_zoom);
      sub->move(fs.shown_pos);
    }
    // Holds just the windows hidden on entry, so those already hidden before stay hidden.
    for (const QPointer<QMdiSubWindow>& other : fs.hidden) {
      if (other) other->show();
    }
    fs.hidden.clear();
    if (fs.shown) area->setActiveSubWindow(fs.shown);
    return;
  }
  DialogSubWindow* alone = WindowToShowAlone(*area);
  if (alone == nullptr) return;
  fs.on = true;
  fs.shown = alone;
  // Position, zoom and frame state must be saved before the steps below change them.
  fs.shown_pos = alone->pos();
  fs.shown_zoom = alone->Owner().Zoom();
  fs.frame_geometry = window.geometry();
  fs.frame_states = window.windowState();
  for (QMdiSubWindow* sub : area->subWindowList()) {
    if (sub == alone || !sub->isVisible()) continue;
    sub->hide();
    fs.hidden.emplace_back(sub);
  }
  // Created once and then only enabled or disabled, which leaves Escape to the dialogs outside
  // full screen.
  if (!fs.escape) {
    fs.escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    fs.escape->setContext(Qt::WindowShortcut);
    QObject::connect(fs.escape, &QShortcut::activated, fs.escape, [this] {
      if (impl_->full_screen.on) ToggleFullScreen();
    });
  }
  fs.escape->setEnabled(true);
  window.menuBar()->hide();
  window.statusBar()->hide();
  window.showFullScreen();
  // Without a window manager nobody grants the full-screen state: take the screen directly.
  if (QScreen* screen = window.screen()) window.setGeometry(screen->geometry());
  impl_->FitFullScreenWindow();
  area->setActiveSubWindow(alone);
}

}  // namespace orvane::fw
