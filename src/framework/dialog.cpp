// The dialog's window, placement, painting and modal run. Controls and data exchange live in
// controls.cpp and data_exchange.cpp.
#include "framework/dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "framework/application.h"
#include "framework/browser.h"
#include "framework/window_glue.h"
#include "framework/window_interceptor.h"
#include "resources/resource_types.h"

namespace orvane::fw {
namespace {

// No owner-drawn button may have this id, because ShowOnScreen tests for it before it looks a
// control up.
constexpr int kClientArea = -1;  // ShowOnScreen's id for the client area itself

// An unknown id prints a message and aborts, so callers get a reference they need not test.
const res::DialogTemplate& LookUp(int template_id) {
  const res::DialogTemplate* t = res::FindDialogTemplate(template_id);
  if (t == nullptr) {
    std::fprintf(stderr, "no dialog template %d\n", template_id);
    std::abort();
  }
  return *t;
}

// Rectangles that are apart or only touch give an all-zero Rect instead of one with crossed edges.
// For example, spans 0 to 10 and 10 to 20 share no pixel, since right edges are exclusive.
Rect Intersection(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  return r.IsEmpty() ? Rect{} : r;
}

// An empty rectangle adds nothing. Without the two tests, joining {} with {50, 50, 60, 60} would
// give {0, 0, 60, 60} and repaint far too much.
Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// A template without a design size of its own gets two pixels per dialog unit, so a width of 200
// becomes 400.
int DesignWidth(const res::DialogTemplate& t) {
  return t.design_width > 0 ? t.design_width : 2 * t.width;
}
int DesignHeight(const res::DialogTemplate& t) {
  return t.design_height > 0 ? t.design_height : 2 * t.height;
}

// Repaints a widget now, or from the event loop when a paint is already running (the toolkit
// refuses to paint inside a paint).
// A paint running, or a draw holding the user's input: the screen is asked to show it with the
// next events taken in (see UpdateWindow).
bool ShowLater(const Dialog::Impl& impl) {
  return impl.paint_depth > 0 || UserInputHold::Held();
}

void RepaintNow(QWidget* w, const Dialog::Impl& impl) {
  if (w == nullptr) return;
  if (ShowLater(impl)) {
    w->update();
  } else {
    w->repaint();
  }
}

void RepaintNow(QWidget* w, const Dialog::Impl& impl, const QRegion& region) {
  if (w == nullptr || region.isEmpty()) return;
  if (ShowLater(impl)) {
    w->update(region);
  } else {
    w->repaint(region);
  }
}

// Repaints a region of the client widget and the whole of some buttons in one pass of the
// toolkit: every repaint paints and flushes everything waiting in the frame window, so the others
// are only marked and the last one repaints them all together.
void RepaintTogether(QWidget* client, const QRegion& region, const std::vector<QWidget*>& buttons,
                     const Dialog::Impl& impl) {
  if (buttons.empty()) return RepaintNow(client, impl, region);
  if (client != nullptr && !region.isEmpty()) client->update(region);
  for (std::size_t i = 0; i + 1 < buttons.size(); ++i) buttons[i]->update();
  RepaintNow(buttons.back(), impl);
}

// Byte for byte; pixels still shared (nothing written since one was copied from the other) are
// not compared at all.
bool SamePixels(const QImage& a, const QImage& b) {
  if (a.constBits() == b.constBits()) return true;
  if (a.size() != b.size() || a.format() != b.format()) return false;
  const auto row_bytes = static_cast<std::size_t>(a.width()) * sizeof(QRgb);
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), row_bytes) != 0) return false;
  }
  return true;
}

// Click and value areas draw at most a focus frame over the picture; every other control paints
// its place over (or draws texts on it that cost more to lay out than the picture around them).
bool CoversItsPlace(const Control& c) {
  return c.widget && !c.widget->isHidden() && c.Kind() != res::ControlKind::kClickArea &&
         c.Kind() != res::ControlKind::kValueArea && c.Kind() != res::ControlKind::kCellArea;
}

// The client pixels under a widget's place, with a pixel's margin for places that do not fall on
// whole pixels at the display's scale.
Rect PixelsUnder(const QRect& place) {
  // The far edges come from left + width because QRect::right() is one less: a place at 10 that is
  // 20 wide has right() 29, while the exclusive edge needed here is 30.
  return Rect{FromToolkit(place.left()), FromToolkit(place.top()),
              FromToolkit(place.left() + place.width()), FromToolkit(place.top() + place.height())}
      .Inflated(1);
}

}  // namespace

// --- Widgets of the dialog window.

ClientWidget::ClientWidget(Dialog& dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {
  // Without tracking, the toolkit sends mouse moves only while a button is held down.
  setMouseTracking(true);
  // This promises the toolkit that paintEvent covers every pixel it is asked for, so the
  // background is not cleared first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// Parts far apart: the region's rectangle around them is more than twice their area.
bool FarApart(const QRegion& parts) {
  if (parts.rectCount() < 2) return false;
  qint64 area = 0;
  for (const QRect& part : parts) area += qint64{part.width()} * part.height();
  const QRect around = parts.boundingRect();
  return qint64{around.width()} * around.height() > 2 * area;
}

}  // namespace

void PaintEachPart(QWidget& widget, const QPaintEvent& event,
                   const std::function<void(const QRect&)>& paint) {
  const QRegion& parts = event.region();
  QPaintEngine* engine = nullptr;
  QTransform to_device;
  if (FarApart(parts)) {
    const QPainter probe(&widget);
    engine = probe.paintEngine();
    to_device = probe.deviceTransform();
  }
  if (engine == nullptr) return paint(event.rect());
  const QRegion whole = engine->systemClip();
  for (const QRect& part : parts) {
    engine->setSystemClip(to_device.map(QRegion(part)) & whole);
    paint(part);
  }
  engine->setSystemClip(whole);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  Dialog::Impl& impl = DialogAccess::Of(dialog_);
  ++impl.paint_depth;
  impl.ShowInvalid();
  --impl.paint_depth;
  if (impl.zoom != 1.0) {
    QPainter painter(this);
    return impl.PaintAtZoom(painter);
  }
  const double dpr = CurrentDevicePixelRatio();
  PaintEachPart(*this, *event, [&](const QRect& part) {
    QPainter painter(this);
    const QRectF target = part;
    const QRectF source(target.x() * dpr, target.y() * dpr, target.width() * dpr,
                        target.height() * dpr);
    painter.drawImage(target, dialog_.Surface().Qt(), source);
  });
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  DialogAccess::LButtonDown(dialog_, PixelOf(event->position()),
                            KeyStateOf(event->buttons(), event->modifiers()));
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  DialogAccess::LButtonDblClk(dialog_, PixelOf(event->position()),
                              KeyStateOf(event->buttons(), event->modifiers()));
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  DialogAccess::LButtonUp(dialog_, PixelOf(event->position()),
                          KeyStateOf(event->buttons(), event->modifiers()));
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) {
  DialogAccess::MouseMove(dialog_, PixelOf(event->position()),
                          KeyStateOf(event->buttons(), event->modifiers()));
}

DialogSubWindow::DialogSubWindow(Dialog& dialog, QWidget* parent)
    : QMdiSubWindow(parent), dialog_(dialog) {
  setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Closing must not delete the window, since the Dialog owns it and deletes it in its destructor.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setSystemMenu(nullptr);
}

void DialogSubWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the toolkit from closing the window itself; the dialog's close
  // handling decides what happens.
  event->ignore();
  DialogAccess::Close(dialog_);
}

// Reports each new position once, although a drag can reach this both from mouseMoveEvent and from
// the queued call.
void DialogSubWindow::ReportMove() {
  Dialog::Impl& impl = DialogAccess::Of(dialog_);
  if (pos() == impl.last_reported_pos) return;
  // Stored before the handler runs, so a nested report of the same position stops at the test
  // above.
  impl.last_reported_pos = pos();
  DialogAccess::Move(dialog_);
}

void DialogSubWindow::moveEvent(QMoveEvent* event) {
  QMdiSubWindow::moveEvent(event);
  // Moves that arrive before the queued call has run share one report, which reads the position at
  // that time.
  if (report_posted_) return;
  report_posted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before reporting, so that a move made by the handler can post a report of its
        // own.
        report_posted_ = false;
        ReportMove();
      },
      Qt::QueuedConnection);
}

void DialogSubWindow::mouseMoveEvent(QMouseEvent* event) {
  QMdiSubWindow::mouseMoveEvent(event);
  // The base class has already moved the window for this event, so a drag is reported at once
  // instead of waiting for the queued call.
  ReportMove();
}

// A double click on the title bar fills the window area with the window, or gives the window
// back its place and size; the toolkit's own maximising would stretch it out of its aspect.
void DialogSubWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) dialog_.ToggleFillArea();
}

ModalWindow::ModalWindow(Dialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
}

// Escape asks the dialog to cancel, as a Cancel button would.
void ModalWindow::reject() {
  DialogAccess::Command(dialog_, 2);
}

void ModalWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  DialogAccess::Close(dialog_);
}

// --- Painting.

std::optional<std::vector<Rect>> Dialog::Impl::PaintInvalid() {
  if (invalid.IsEmpty()) return std::nullopt;
  const Rect r = invalid;
  const bool erase = erase_pending;
  invalid = {};
  erase_pending = false;
  self.surface_.StartTracking();
  DeviceContext dc(self.surface_, self.scale_);
  if (erase) dc.FillRect(r, Brush(kDialogFace));
  dc.SetClipRect(r);
  ++paint_depth;
  DialogAccess::Paint(self, dc);
  --paint_depth;
  AnnouncePictureTexts(self);
  if (paint_depth == 0) {
    PlaceValueAreas();
  } else if (!value_areas_pending) {
    // Widgets are not moved or hidden from inside the toolkit's paint.
    value_areas_pending = true;
    QMetaObject::invokeMethod(
        client,
        [this] {
          value_areas_pending = false;
          PlaceValueAreas();
        },
        Qt::QueuedConnection);
  }
  // A paint that only copied a picture changed just the rows where the picture differs.
  if (self.surface_.DrawnOnSinceTracking()) return std::vector<Rect>{r};
  std::vector<Rect> changed;
  for (const Rect& band : self.surface_.CopiedBands()) {
    const Rect in = Intersection(band, r);
    if (!in.IsEmpty()) changed.push_back(in);
  }
  return changed;
}

// Tells whether the picture under a control differs from the copy kept at the last call, and
// brings the copy up to date. The rectangle must lie inside the surface, as rows are read without
// a bounds check; ChangedBackdrops clips it to the client area first.
bool Control::KeepBackdrop(const QImage& surface, const Rect& under) {
  const auto width = static_cast<std::size_t>(under.Width());
  // A moved or resized place cannot be compared with the old copy, so it counts as changed and is
  // copied whole.
  bool same = under == backdrop_rect && backdrop.size() == width * under.Height();
  if (!same) {
    backdrop_rect = under;
    backdrop.resize(width * under.Height());
  }
  QRgb* kept = backdrop.data();
  for (int y = under.top; y < under.bottom; ++y, kept += width) {
    const auto* row = reinterpret_cast<const QRgb*>(surface.constScanLine(y)) + under.left;
    // Rows are compared only until the first difference, then all later ones are just copied. If
    // row 5 of 20 differs, rows 0 to 4 are already equal and rows 5 to 19 are copied, so the copy
    // ends up complete.
    if (same && std::equal(row, row + width, kept)) continue;
    same = false;
    std::copy(row, row + width, kept);
  }
  return !same;
}

QRegion Dialog::Impl::WithoutControls(const std::vector<Rect>& bands) const {
  QRegion region;
  for (const Rect& band : bands) region += ToToolkit(band);
  for (const auto& c : controls) {
    if (CoversItsPlace(*c)) region -= c->widget->geometry();
  }
  return region;
}

QRegion Dialog::Impl::ChangedBackdrops(const std::vector<Rect>& painted) {
  QRegion changed;
  const Rect client_rect = self.GetClientRect();
  for (auto& c : controls) {
    if (!CoversItsPlace(*c)) continue;
    const QRect place = c->widget->geometry();
    const Rect under = Intersection(PixelsUnder(place), client_rect);
    if (std::all_of(painted.begin(), painted.end(),
                    [&](const Rect& band) { return Intersection(under, band).IsEmpty(); })) {
      continue;
    }
    if (c->KeepBackdrop(std::as_const(self.surface_).Qt(), under)) changed += place;
  }
  return changed;
}

QRegion Dialog::Impl::ToShow(const std::vector<Rect>& changed) {
  // A zoomed picture is shown whole: its changed part covers other screen pixels than its own.
  if (zoom != 1.0) return QRegion(client->rect());
  return WithoutControls(changed) + ChangedBackdrops(changed);
}

void Dialog::Impl::ShowInvalid() {
  const std::optional<std::vector<Rect>> changed = PaintInvalid();
  // A stale face is painted when the toolkit paints its button, which it does not for a button
  // that other windows cover.
  for (auto& c : controls) {
    if (c->Kind() == res::ControlKind::kOwnerDrawButton && !c->face_valid && c->widget) {
      c->widget->update();
    }
  }
  if (!changed || !client) return;
  const QRegion region = ToShow(*changed);
  if (!region.isEmpty()) client->update(region);
}

void Dialog::Impl::PostShowInvalid() {
  // Several invalidations before the event loop runs lead to a single call, which paints their
  // common bounding rectangle.
  if (show_invalid_posted || !client) return;
  show_invalid_posted = true;
  QMetaObject::invokeMethod(
      client,
      [this] {
        show_invalid_posted = false;
        // For a hidden window the invalid rectangle is left as it is; Show invalidates the whole
        // client area and posts again.
        if (shown) ShowInvalid();
      },
      Qt::QueuedConnection);
}

bool Dialog::Impl::PaintFace(Control& c) {
  c.face_valid = true;
  // The pixels before, shared with the face until the paint first writes to it.
  const QImage before = std::as_const(c.face).Qt();
  {
    // A face is painted whole, so what it says is only what this paint writes.
    c.face.Texts().Clear();
    DeviceContext dc(c.face, self.scale_);
    ++paint_depth;
    DialogAccess::DrawItem(self, c.Id(), dc);
    --paint_depth;
  }
  AnnounceFaceName(self, c);
  return !SamePixels(before, std::as_const(c.face).Qt());
}

// A stale face is painted again before the screen shows its button: by UpdateWindow, which
// repaints the button only if the face changed (most repaints of a window leave its buttons as
// they were), or by the button's own paint.
void Dialog::Impl::MarkFacesStale(const Rect& r) {
  for (auto& c : controls) {
    if (c->Kind() != res::ControlKind::kOwnerDrawButton) continue;
    if (Intersection(c->rect, r).IsEmpty()) continue;
    c->face_valid = false;
  }
}

std::vector<QWidget*> Dialog::Impl::PaintStaleFaces() {
  std::vector<QWidget*> changed;
  for (auto& c : controls) {
    if (c->Kind() != res::ControlKind::kOwnerDrawButton || c->face_valid) continue;
    if (!c->widget || c->widget->isHidden()) continue;
    if (PaintFace(*c)) changed.push_back(c->widget);
  }
  return changed;
}

// Create fills one of the two pointers, according to the template; before that the result is null,
// which callers have to test.
QWidget* Dialog::Impl::Window() const {
  if (sub_window) return sub_window;
  return modal_window;
}

// --- Dialog.

Dialog::Dialog(int template_id, WindowArea& area) : Dialog(LookUp(template_id), area) {}

// The template is kept by address, so it must outlive the dialog. The scale is read once here, and
// all later sizes use it.
Dialog::Dialog(const res::DialogTemplate& dialog_template, WindowArea& area)
    : template_(&dialog_template),
      area_(&area),
      scale_(area.DisplayScale()),
      impl_(std::make_unique<Impl>(*this)) {}

Dialog::~Dialog() {
  // The windows go while impl_ still exists, since their event handlers reach it through the
  // dialog. Deleting the pointer of the kind that was not built does nothing.
  delete impl_->sub_window.data();
  delete impl_->modal_window.data();
}

Rect Dialog::DialogUnitsToClient(int x, int y, int width, int height) const {
  const double fx = static_cast<double>(DesignWidth(*template_)) / template_->width * scale_;
  const double fy = static_cast<double>(DesignHeight(*template_)) / template_->height * scale_;
  // The far edge is scaled from x + width, not from the width alone, so neighbours meet after
  // truncation. With a factor of 1.5, a control at 1 of width 1 spans 1 to 3, and the next one at
  // 2 starts at 3; a width scaled alone would end at 2 and leave a gap.
  return {static_cast<int>(x * fx), static_cast<int>(y * fy), static_cast<int>((x + width) * fx),
          static_cast<int>((y + height) * fy)};
}

void Dialog::Create(Visibility visibility) {
  if (impl_->created) return;
  impl_->created = true;
  const int width = static_cast<int>(DesignWidth(*template_) * scale_);
  const int height = static_cast<int>(DesignHeight(*template_) * scale_);
  surface_.Create(width, height);
  // What is drawn on the client area is what screen readers read of its picture.
  surface_.EnableTextRecord();
  const QSize client_size(ToToolkit(width), ToToolkit(height));
  QWidget* area_widget = DialogAccess::Widget(*area_);
  if (template_->modal) {
    impl_->modal_window = new ModalWindow(*this, area_widget->window());
    impl_->client = new ClientWidget(*this, impl_->modal_window);
    impl_->client->setFixedSize(client_size);
    impl_->modal_window->setFixedSize(client_size);
    impl_->modal_window->setWindowTitle(ToQString(template_->caption));
  } else {
    auto* sub = new DialogSubWindow(*this, nullptr);
    sub->setStyle(WindowStyleFor(scale_));
    impl_->sub_window = sub;
    impl_->client = new ClientWidget(*this, nullptr);
    impl_->client->setFixedSize(client_size);
    sub->setWidget(impl_->client);
    sub->setWindowTitle(ToQString(template_->caption));
    qobject_cast<QMdiArea*>(area_widget)->addSubWindow(sub);
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    impl_->frame_extent = sub->size() - impl_->client->size();
    AllowResizing(*sub, *impl_->client);
    sub->hide();
    const Rect at = DialogUnitsToClient(template_->x, template_->y, 0, 0);
    sub->move(ToToolkit(Point{at.left, at.top}));
    impl_->last_reported_pos = sub->pos();
  }
  impl_->BuildControls();
  Invalidate(EraseBackground::kYes);
  OnInitDialog();
  if (visibility == Visibility::kShown) Show();
}

bool Dialog::IsCreated() const {
  return impl_->created;
}

int Dialog::DoModal() {
  Create(Visibility::kHidden);
  ModalWindow* window = impl_->modal_window;
  if (window == nullptr) return -1;
  impl_->modal_result = 0;
  impl_->shown = true;
  Invalidate(EraseBackground::kYes);
  if (QWidget* owner = window->parentWidget()) {
    window->move(owner->geometry().center() - window->rect().center());
  }
  int result = 0;
  WindowInterceptor* interceptor = CurrentWindowInterceptor();
  if (interceptor != nullptr && interceptor->InterceptsModal()) {
    impl_->modal_ended = false;
    window->show();
    result = interceptor->InterceptModal(*this);
    if (impl_->modal_ended) result = impl_->modal_result;
    window->hide();
  } else if (InBrowser() && QApplication::activeModalWidget() != nullptr) {
    // FIXME: a page can wait for one answer at a time, so a dialog asked for from inside another
    // is refused (as if cancelled). No window does that today.
    result = -1;
  } else {
    window->exec();
    result = impl_->modal_result;
  }
  impl_->shown = false;
  return result;
}

void Dialog::EndDialog(int result) {
  // On a modeless dialog, or before Create, the result is dropped.
  if (impl_->modal_window == nullptr) {
    Hide();
    return;
  }
  impl_->modal_result = result;
  impl_->modal_ended = true;
  impl_->shown = false;
  // The state above is complete before the modal loop ends. done() does not pass through reject(),
  // which would send the Cancel command again.
  impl_->modal_window->done(result);
}

void Dialog::Show() {
  if (!impl_->created || impl_->shown) return;
  // Set before OnShowWindow, so that an UpdateWindow call in that handler already paints.
  impl_->shown = true;
  Invalidate(EraseBackground::kYes);
  OnShowWindow(true);
  impl_->Window()->show();
}

void Dialog::Hide() {
  if (!impl_->created || !impl_->shown) return;
  // Cleared before the handler, so an UpdateWindow call made from it paints nothing.
  impl_->shown = false;
  OnShowWindow(false);
  impl_->Window()->hide();
}

bool Dialog::IsVisible() const {
  return impl_->shown;
}

void Dialog::BringToTop() {
  QWidget* w = impl_->Window();
  if (w == nullptr) return;
  w->raise();
  // Only a floating window that is shown is made active in its area; a modal or hidden one is just
  // raised.
  if (impl_->sub_window && impl_->sub_window->mdiArea() && impl_->shown) {
    impl_->sub_window->mdiArea()->setActiveSubWindow(impl_->sub_window);
  }
}

void Dialog::MoveTo(Point screen_top_left) {
  QWidget* w = impl_->Window();
  if (w == nullptr) return;
  QPoint target = ToToolkit(screen_top_left);
  // A floating window's position is relative to its parent, so the screen point is mapped first; a
  // top-level window takes it unchanged.
  if (w->parentWidget() != nullptr && !w->isWindow()) {
    target = w->parentWidget()->mapFromGlobal(target);
  }
  // The toolkit reports the move of a visible window at once; this call reports it itself.
  impl_->last_reported_pos = target;
  w->move(target);
  // The window may end up somewhere other than asked. Keeping its real position makes the queued
  // report find nothing new, so OnMove runs once for this call.
  impl_->last_reported_pos = w->pos();
  OnMove();
}

void Dialog::Resize(int outer_width, int outer_height) {
  QWidget* w = impl_->Window();
  if (w == nullptr) return;
  // The sizes asked for are those of the window at its built size; a zoomed window grows by the
  // same picture pixels and keeps its zoom.
  const double zoom = impl_->zoom;
  const Point extent = FrameExtent();
  const int width = std::max(0, outer_width - extent.x);
  const int height = std::max(0, outer_height - extent.y);
  const Rect old_client = GetClientRect();
  Image grown(width, height);
  {
    QPainter painter(&grown.Qt());
    painter.drawImage(0, 0, surface_.Qt());
  }
  grown.EnableTextRecord(surface_.TextRecordEnabled());
  grown.Texts() = surface_.Texts();
  surface_ = std::move(grown);
  for (auto& c : impl_->controls) c->backdrop_rect = {};
  if (zoom == 1.0 || impl_->sub_window == nullptr) {
    impl_->client->setFixedSize(ToToolkit(width), ToToolkit(height));
    w->setFixedSize(ToToolkit(outer_width), ToToolkit(outer_height));
    if (impl_->sub_window) AllowResizing(*impl_->sub_window, *impl_->client);
  } else {
    impl_->FitWindowToZoom();
  }
  if (width > old_client.right) InvalidateRect({old_client.right, 0, width, height});
  if (height > old_client.bottom) InvalidateRect({0, old_client.bottom, width, height});
  impl_->last_reported_pos = w->pos();
}

Rect Dialog::GetWindowRect() const {
  QWidget* w = impl_->Window();
  if (w == nullptr) return {};
  // For a top-level window geometry() leaves out the title bar and border, so frameGeometry() is
  // used. A floating window draws its own frame inside its geometry.
  QRect g = w->isWindow() ? w->frameGeometry() : w->geometry();
  QPoint top_left = g.topLeft();
  if (!w->isWindow() && w->parentWidget() != nullptr) {
    top_left = w->parentWidget()->mapToGlobal(top_left);
  }
  const Point p = FromToolkit(top_left);
  return {p.x, p.y, p.x + FromToolkit(g.width()), p.y + FromToolkit(g.height())};
}

Image Dialog::Capture() const {
  return GrabWidget(impl_->client);
}

Rect Dialog::GetClientRect() const {
  return {0, 0, surface_.Width(), surface_.Height()};
}

Point Dialog::ClientToScreen(Point client) const {
  if (!impl_->client) return client;
  const double z = impl_->zoom;
  const Point zoomed{static_cast<int>(std::lround(client.x * z)),
                     static_cast<int>(std::lround(client.y * z))};
  return FromToolkitF(impl_->client->mapToGlobal(ToToolkitF(zoomed)));
}

Point Dialog::ScreenToClient(Point screen) const {
  if (!impl_->client) return screen;
  const Point zoomed = FromToolkitF(impl_->client->mapFromGlobal(ToToolkitF(screen)));
  const double z = impl_->zoom;
  return {static_cast<int>(std::lround(zoomed.x / z)), static_cast<int>(std::lround(zoomed.y / z))};
}

void Dialog::SetCaption(std::string_view caption) {
  if (QWidget* w = impl_->Window()) w->setWindowTitle(ToQString(caption));
}

std::string Dialog::Caption() const {
  QWidget* w = impl_->Window();
  // Until a window exists, the template's caption stands in for the window title.
  return w != nullptr ? FromQString(w->windowTitle()) : std::string(template_->caption);
}

void Dialog::InvalidateRect(const Rect& r, EraseBackground erase) {
  const Rect clipped = Intersection(r, GetClientRect());
  if (clipped.IsEmpty()) return;
  impl_->invalid = Union(impl_->invalid, clipped);
  // The flag covers the whole accumulated rectangle: one call with kYes makes the next paint erase
  // the parts invalidated with kNo as well.
  if (erase == EraseBackground::kYes) impl_->erase_pending = true;
  impl_->MarkFacesStale(clipped);
  impl_->PostShowInvalid();
}

void Dialog::Invalidate(EraseBackground erase) {
  InvalidateRect(GetClientRect(), erase);
}

void Dialog::UpdateWindow() {
  if (!impl_->created || !impl_->shown) return;
  const std::optional<std::vector<Rect>> changed = impl_->PaintInvalid();
  const QRegion region = changed ? impl_->ToShow(*changed) : QRegion();
  RepaintTogether(impl_->client, region, impl_->PaintStaleFaces(), *impl_);
}

Image& Dialog::OwnerDrawSurface(int id) {
  Control* c = impl_->Find(id);
  // An id that is no owner-drawn button gets a spare image, so drawing through a ClientDC needs no
  // test and leaves the real faces alone.
  if (c == nullptr || c->Kind() != res::ControlKind::kOwnerDrawButton) return impl_->no_face;
  return c->face;
}

void Dialog::ShowOnScreen(int control_id) {
  if (control_id == kClientArea) {
    RepaintNow(impl_->client, *impl_, impl_->ToShow({GetClientRect()}));
    return;
  }
  Control* c = impl_->Find(control_id);
  if (c == nullptr) return;
  c->face_valid = true;
  RepaintNow(c->widget, *impl_);
}

void Dialog::OnInitDialog() {
  UpdateData(DataExchange::kToFields);
}
void Dialog::OnPaint(DeviceContext&) {}
void Dialog::OnDrawItem(int, DeviceContext&) {}
void Dialog::OnLButtonDown(Point, KeyState) {}
void Dialog::OnLButtonDblClk(Point client, KeyState keys) {
  OnLButtonDown(client, keys);
}
void Dialog::OnLButtonUp(Point, KeyState) {}
void Dialog::OnMouseMove(Point, KeyState) {}
void Dialog::OnMove() {}
void Dialog::OnShowWindow(bool) {}
void Dialog::OnEditChange(int) {}
std::string Dialog::OnShowStaticText(int, std::string_view text) {
  return std::string(text);
}
void Dialog::OnHScroll(int, ScrollCode, int) {}
void Dialog::OnVScroll(int, ScrollCode, int) {}
std::vector<PicturePart> Dialog::OnPictureParts() {
  return {};
}
AreaValue Dialog::OnQueryValue(int) {
  return {};
}
void Dialog::OnSetValue(int, double) {}
void Dialog::OnStepValue(int, int) {}
PlotCells Dialog::OnQueryCells(int) {
  return {};
}
void Dialog::OnClearCells(int) {}

void Dialog::OnClose() {
  if (impl_->modal_window) {
    EndDialog(2);
  } else {
    Hide();
  }
}

void Dialog::OnCommand(int id) {
  if (impl_->modal_window && (id == 1 || id == 2)) EndDialog(id);
}

ClientDC::ClientDC(Dialog& dialog)
    : DeviceContext(dialog.surface_, dialog.scale_), dialog_(dialog), control_id_(kClientArea) {}

ClientDC::ClientDC(Dialog& dialog, int owner_draw_id)
    : DeviceContext(dialog.OwnerDrawSurface(owner_draw_id), dialog.scale_),
      dialog_(dialog),
      control_id_(owner_draw_id) {}

ClientDC::~ClientDC() {
  // The dialog must still exist at this point, so a ClientDC may not outlive the dialog it draws
  // on.
  dialog_.ShowOnScreen(control_id_);
}

}  // namespace orvane::fw
