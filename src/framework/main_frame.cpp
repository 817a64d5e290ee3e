// The main frame (menu bar, status bar, window area) and the window area itself.
#include "framework/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "framework/application.h"
#include "framework/browser.h"
#include "framework/dialog.h"
#include "framework/window_glue.h"
#include "resources/resource_types.h"

namespace orvane::fw {
namespace {

constexpr const char* kLockIndicators[] = {"CAP", "NUM", "SCRL"};

// The area behind the floating windows is the empty view's white.
QMdiArea* NewArea(QWidget* parent) {
  auto* area = new QMdiArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setBackground(QBrush(Qt::white));
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setActivationOrder(QMdiArea::StackingOrder);
  return area;
}

}  // namespace

// --- Window area.

struct WindowArea::Impl {
  QPointer<QMdiArea> area;
  std::unique_ptr<QMdiArea> owned;  // a stand-alone area is its own window
};

WindowArea::WindowArea(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->owned.reset(NewArea(nullptr));
  impl_->area = impl_->owned.get();
  impl_->owned->setWindowTitle(ToQString(kApplicationTitle));
  impl_->owned->resize(ToToolkit(width), ToToolkit(height));
  impl_->owned->show();
}

WindowArea::WindowArea(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

WindowArea::~WindowArea() = default;

Rect WindowArea::ScreenRect() const {
  if (!impl_->area) return {};
  QWidget* viewport = impl_->area->viewport();
  const Point top_left = FromToolkit(viewport->mapToGlobal(QPoint(0, 0)));
  return {top_left.x, top_left.y, top_left.x + FromToolkit(viewport->width()),
          top_left.y + FromToolkit(viewport->height())};
}

double WindowArea::DisplayScale() const {
  return Application::Exists() ? Application::Instance().DisplayScale() : 1.0;
}

QWidget* DialogAccess::Widget(const WindowArea& a) {
  return a.impl_->area;
}

Image GrabWidget(QWidget* widget) {
  if (widget == nullptr) return {};
  QImage grabbed = widget->grab().toImage();
  grabbed.setDevicePixelRatio(1.0);
  Image image(grabbed.width(), grabbed.height());
  image.Qt() = grabbed.convertToFormat(image.Qt().format());
  return image;
}

// --- Main frame.

void FrameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  DialogAccess::FrameClose(frame_);
}

namespace {

// The one local file a drag carries, or an empty string.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void FrameWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!UserInputHold::Held() && !DroppedFile(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void FrameWindow::dropEvent(QDropEvent* event) {
  const QString file = DroppedFile(event->mimeData());
  if (file.isEmpty() || UserInputHold::Held()) return;
  event->acceptProposedAction();
  DialogAccess::FrameDropFile(frame_, FromQString(file));
}

MainFrame::Impl::MenuCommand* MainFrame::Impl::Find(int id) {
  for (MenuCommand& c : commands) {
    if (c.id == id && c.action) return &c;
  }
  return nullptr;
}

CommandUi MainFrame::Impl::Update(MenuCommand& command) {
  CommandUi ui;
  ui.id = command.id;
  ui.text = command.text;
  DialogAccess::FrameUpdate(self, command.id, ui);
  QAction* action = command.action;
  action->setText(ToQString(ui.text));
  // Only a checked item is checkable, so an unchecked one shows no empty box.
  action->setCheckable(ui.checked);
  action->setChecked(ui.checked);
  action->setEnabled(ui.enabled);
  return ui;
}

MainFrame::MainFrame() : impl_(std::make_unique<Impl>(*this)) {
  impl_->window = std::make_unique<FrameWindow>(*this);
  impl_->window->setAcceptDrops(true);
  FrameWindow& window = *impl_->window;
  window.setWindowTitle(ToQString(kApplicationTitle));

  auto area_impl = std::make_unique<WindowArea::Impl>();
  area_impl->area = NewArea(&window);
  window.setCentralWidget(area_impl->area);
  area_ = std::unique_ptr<WindowArea>(new WindowArea(std::move(area_impl)));

  QStatusBar* status = window.statusBar();
  status->setSizeGripEnabled(false);
  impl_->message_pane = new QLabel(ToQString(kStatusReady), status);
  status->addWidget(impl_->message_pane, 1);
  // The toolkit cannot tell whether a lock key is on, so the indicators stay greyed rather than
  // claim that all three are.
  for (const char* text : kLockIndicators) {
    auto* pane = new QLabel(QString::fromLatin1(text), status);
    pane->setEnabled(false);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
    status->addPermanentWidget(pane);
    impl_->indicators.emplace_back(pane);
  }
  window.menuBar();
}

MainFrame::~MainFrame() {
  // The floating windows belong to the area's widgets; the dialogs that own them have gone
  // (or hold guarded pointers) by now.
  area_.reset();
  impl_->window.reset();
}

// The key named after an item's tab ("&Copy\tCtrl+C") chooses it from anywhere in the frame, as
// if from the menu: command update first, nothing when the item is disabled. A key the focused
// control uses itself (Ctrl+C in a field with a selection) stays the control's.
void MainFrame::AddAccelerator(const res::MenuItemTemplate& command) {
  const std::size_t tab = command.text.find('\t');
  if (tab == std::string_view::npos) return;
  const QKeySequence keys(ToQString(command.text.substr(tab + 1)));
  if (keys.isEmpty()) return;
  auto* shortcut = new QShortcut(keys, impl_->window.get());
  shortcut->setContext(Qt::WindowShortcut);
  const int id = command.id;
  QObject::connect(shortcut, &QShortcut::activated, shortcut, [this, id] { ChooseCommand(id); });
  impl_->accelerators.emplace_back(shortcut);
}

void MainFrame::SetMenu(const res::MenuTemplate& menu) {
  QMenuBar* bar = impl_->window->menuBar();
  bar->clear();
  impl_->commands.clear();
  for (const QPointer<QShortcut>& accelerator : impl_->accelerators) delete accelerator.data();
  impl_->accelerators.clear();
  std::size_t i = 0;
  const auto& items = menu.items;
  while (i < items.size()) {
    const res::MenuItemTemplate& item = items[i++];
    if (item.kind != res::MenuItemTemplate::Kind::kSubmenuBegin) continue;
    QMenu* sub = bar->addMenu(ToQString(item.text));
    FillMenu(*sub, items, i, [this](QAction* action, const res::MenuItemTemplate& command) {
      impl_->commands.push_back({command.id, std::string(command.text), action});
      const int id = command.id;
      // The command runs from the event loop right after the trigger: a screen reader that
      // pressed the item gets its answer at once, before a dialog the command opens waits for
      // the user. (A click or key on the menu sees no difference: the menu has closed by then.)
      QObject::connect(action, &QAction::triggered, action, [this, action, id] {
        QTimer::singleShot(0, action, [this, id] {
          if (!UserInputHold::Held()) DialogAccess::FrameCommand(*this, id);
        });
      });
      AddAccelerator(command);
    });
  }
  // Command update before every opening, for the menu's own items and its submenus'.
  for (QMenu* menu_widget : bar->findChildren<QMenu*>()) {
    QObject::connect(menu_widget, &QMenu::aboutToShow, menu_widget, [this, menu_widget] {
      for (QAction* action : menu_widget->actions()) {
        if (action->isSeparator() || action->menu() != nullptr) continue;
        if (Impl::MenuCommand* c = impl_->Find(action->data().toInt())) impl_->Update(*c);
      }
    });
  }
}

void MainFrame::SetTitle(std::string_view title) {
  impl_->window->setWindowTitle(ToQString(title));
}

std::string MainFrame::Title() const {
  return FromQString(impl_->window->windowTitle());
}

void MainFrame::SetStatusText(std::string_view text) {
  if (impl_->message_pane) impl_->message_pane->setText(ToQString(text));
  ReportToBrowser("status", text);
}

std::string MainFrame::StatusText() const {
  return impl_->message_pane ? FromQString(impl_->message_pane->text()) : std::string();
}

std::vector<std::string> MainFrame::StatusPanes() const {
  std::vector<std::string> panes{StatusText()};
  for (const auto& pane : impl_->indicators) {
    if (pane) panes.push_back(FromQString(pane->text()));
  }
  return panes;
}

void MainFrame::SetGeometry(int x, int y, int width, int height) {
  FrameWindow& window = *impl_->window;
  // The toolkit sizes the inside of a top-level window; take off what the window system adds,
  // which is known once the window exists.
  window.winId();
  const QSize decoration = window.frameGeometry().size() - window.geometry().size();
  window.move(ToToolkit(Point{x, y}));
  window.resize(ToToolkit(width) - decoration.width(), ToToolkit(height) - decoration.height());
}

Rect MainFrame::GetWindowRect() const {
  const QRect g = impl_->window->frameGeometry();
  const Point p = FromToolkit(g.topLeft());
  return {p.x, p.y, p.x + FromToolkit(g.width()), p.y + FromToolkit(g.height())};
}

void MainFrame::Show() {
  impl_->window->show();
}

bool MainFrame::IsVisible() const {
  return impl_->window->isVisible();
}

void MainFrame::Close() {
  OnClose();
}

int MainFrame::RunModal(Dialog& dialog) {
  return dialog.DoModal();
}

bool MainFrame::ChooseCommand(int id) {
  Impl::MenuCommand* c = impl_->Find(id);
  if (c == nullptr || !impl_->Update(*c).enabled) return false;
  OnCommand(id);
  return true;
}

CommandUi MainFrame::QueryCommand(int id) {
  Impl::MenuCommand* c = impl_->Find(id);
  return c != nullptr ? impl_->Update(*c) : CommandUi{};
}

QWidget* DialogAccess::Widget(const MainFrame& f) {
  return f.impl_->window.get();
}

void MainFrame::PaintNow() {
  ProcessPendingEvents();
  impl_->window->repaint();
}

// Qt leaves a widget with updates disabled, and every widget in it, unpainted, and paints all
// of them when they are enabled again. A frame the window system has not shown yet (a lesson file
// opened at start-up) has nothing on screen to hold, and is not held: Qt would drop its first
// expose under the hold and leave it black until something covered and uncovered it.
void MainFrame::HoldScreen() {
  if (impl_->screen_holds++ > 0) return;
  const QWindow* shown = impl_->window->windowHandle();
  impl_->screen_held = shown != nullptr && shown->isExposed();
  if (impl_->screen_held) impl_->window->setUpdatesEnabled(false);
}

void MainFrame::ReleaseScreen() {
  if (impl_->screen_holds > 0 && --impl_->screen_holds == 0 && impl_->screen_held) {
    impl_->screen_held = false;
    impl_->window->setUpdatesEnabled(true);
  }
}

Image MainFrame::Capture() const {
  return GrabWidget(impl_->window.get());
}

void MainFrame::OnCommand(int) {}
void MainFrame::OnUpdateCommand(int, CommandUi&) {}

void MainFrame::OnDropFile(const std::string&) {}

void MainFrame::OnClose() {
  // A page ends with its tab: File > Exit leaves it as it is rather than blank.
  if (InBrowser()) return;
  impl_->window->hide();
  // Only a running event loop can be left. Asked outside one (a test that closes its frame), the
  // toolkit would keep the request and end every later loop at once: popup menus, modal dialogs
  // and waits would return before anyone could answer them. (The browser build has no loop level
  // to ask for, nor an exit.)
#ifndef __EMSCRIPTEN__
  if (Application::Exists() && QThread::currentThread()->loopLevel() > 0) {
    Application::Instance().Quit();
  }
#endif
}

}  // namespace orvane::fw
