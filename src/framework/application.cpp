// The application object, the display scale, waiting without input, and the conversions between
// window pixels and the toolkit's device-independent pixels.
#include "framework/application.h"

#include <QApplication>
#include <QByteArrayView>
#include <QEventLoop>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMessageLogContext>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/browser.h"
#include "framework/runtime_folder.h"
#include "framework/screen.h"
#include "framework/window_glue.h"
#include "resources/app_icon.h"

namespace orvane::fw {
namespace {

Application* g_application = nullptr;

// While the toolkit looks for its window system. It ends a start without one in a fatal message
// (and an abort) that advises reinstalling the program: say instead that no display answered.
// Its notes on the way (the display that did not connect, the plugin that could not load) are
// kept back and passed on only if the start succeeds.
struct StartWatch {
  QtMessageHandler previous = nullptr;
  std::string program;
  struct Note {
    QtMsgType type;
    const char* category;
    QString text;
  };
  std::vector<Note> held_notes;
};
StartWatch* g_start_watch = nullptr;

std::string NoDisplayMessage(const std::string& program) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string message = program + ": ";
  if (platform != nullptr && *platform != '\0' &&
      std::string_view(platform).substr(0, 3) != "xcb") {
    message +=
        "the window system QT_QPA_PLATFORM=" + std::string(platform) + " names did not start";
  } else if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
    message += "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  } else {
    message += "no display answers at ";
    message += display != nullptr && *display != '\0' ? "DISPLAY=" + std::string(display)
                                                      : "WAYLAND_DISPLAY=" + std::string(wayland);
    message += " (has its X server stopped, or is this a remote shell without X forwarding?)";
  }
  return message + ". " + std::string(kApplicationTitle) +
         " is a desktop program: start it on a desktop, or in a remote shell with X forwarding "
         "(ssh -X).\n";
}

void WatchStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(NoDisplayMessage(g_start_watch->program).c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (QByteArrayView(context.category).startsWith("qt.qpa")) {
    g_start_watch->held_notes.push_back({type, context.category, text});
    return;
  }
  g_start_watch->previous(type, context, text);
}

// The font of the menus, the status bar and the title bars: the desktop's. A system with few fonts
// can give the toolkit a monospaced face for its sans-serif (with only the Liberation fonts,
// Liberation Mono); then Arial, which fontconfig maps to Liberation Sans, the face of the windows'
// own texts.
QFont ChooseUiFont() {
  QFont font = QApplication::font();
  if (QFontInfo(font).fixedPitch()) {
    font.setFamilies({QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
  }
  return font;
}

}  // namespace

struct Application::Impl {
  std::unique_ptr<QApplication> qt;
  QFont base_font;  // the menus' and status bar's, before any enlargement
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  if (g_application != nullptr) {
    std::fprintf(stderr, "a second fw::Application\n");
    std::abort();
  }
  EnsureRuntimeFolder();
  StartWatch watch;
  watch.program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "orvane";
  g_start_watch = &watch;
  watch.previous = qInstallMessageHandler(WatchStart);
  impl_->qt = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(watch.previous);
  g_start_watch = nullptr;
  for (const StartWatch::Note& note : watch.held_notes) {
    watch.previous(note.type, QMessageLogContext(nullptr, 0, nullptr, note.category), note.text);
  }
  QApplication::setApplicationName(ToQString(kApplicationTitle));
  QApplication::setWindowIcon(AppIcon());
  LoadBrowserFonts();
  KeepKeyboardInPage();
  impl_->base_font = ChooseUiFont();
  QApplication::setFont(impl_->base_font);
  InstallAccessibility();
  g_application = this;
}

Application::~Application() {
  g_application = nullptr;
}

Application& Application::Instance() {
  if (g_application == nullptr) {
    std::fprintf(stderr, "no fw::Application\n");
    std::abort();
  }
  return *g_application;
}

bool Application::Exists() {
  return g_application != nullptr;
}

void Application::UseStandardStyle() {
  QApplication::setStyle(QStringLiteral("Fusion"));
}

int Application::Run() {
  return QApplication::exec();
}

// exit() rather than quit(): quit() would first ask every window to close.
void Application::Quit(int exit_code) {
  QApplication::exit(exit_code);
}

void Application::SetUserScale(double factor) {
  user_scale_ = std::isfinite(factor) ? std::clamp(factor, 0.25, 8.0) : 1.0;
  // What the toolkit draws with its own font (the menu bar and menus, the status bar, the
  // floating windows' title bars, message boxes) grows with the windows.
  QFont font = impl_->base_font;
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * user_scale_);
  } else {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * user_scale_))));
  }
  QApplication::setFont(font);
}

double Application::DevicePixelRatio() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// --- Holding user input back.

struct UserInputHold::Filter : QObject {
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!IsUserInput(event->type())) return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      escape_pressed = true;
    }
    // A modal window open during the hold must still be answered.
    if (QWidget* modal = QApplication::activeModalWidget()) return !BelongsTo(receiver, modal);
    return true;
  }

  // The window system hands a click or a key first to the toolkit window under the mouse or with
  // the focus, which passes it on to the widget: both roads into the modal window are its own.
  static bool BelongsTo(QObject* receiver, QWidget* modal) {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) {
      return widget == modal || modal->isAncestorOf(widget);
    }
    auto* window = qobject_cast<QWindow*>(receiver);
    return window != nullptr && window == modal->windowHandle();
  }

  static bool IsUserInput(QEvent::Type type) {
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::NonClientAreaMouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::InputMethod:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::TabletMove:
        return true;
      default:
        return false;
    }
  }

  bool escape_pressed = false;
  std::chrono::steady_clock::time_point last_taken_in = std::chrono::steady_clock::now();
};

namespace {

UserInputHold::Filter* g_input_hold = nullptr;

// Runs what is waiting; during a hold the input among it reaches the filter and is dropped. In the
// browser, the page is painted and its keys arrive only while the browser has a turn: it gets one
// about once a frame.
void TakeInWaitingEvents() {
  if (InBrowser()) {
    static auto last_turn = std::chrono::steady_clock::now();
    const auto now = std::chrono::steady_clock::now();
    if (now - last_turn >= std::chrono::milliseconds(16)) {
      YieldToBrowser();
      last_turn = std::chrono::steady_clock::now();
    }
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(g_input_hold != nullptr ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents);
  if (g_input_hold != nullptr) g_input_hold->last_taken_in = std::chrono::steady_clock::now();
}

}  // namespace

UserInputHold::UserInputHold() {
  if (g_input_hold != nullptr || QCoreApplication::instance() == nullptr) return;
  owner_ = true;
  g_input_hold = new Filter;
  QCoreApplication::instance()->installEventFilter(g_input_hold);
  MarkForBrowser("draw-start");
}

UserInputHold::~UserInputHold() {
  if (!owner_) return;
  TakeInWaitingEvents();
  QCoreApplication::instance()->removeEventFilter(g_input_hold);
  delete g_input_hold;
  g_input_hold = nullptr;
  MarkForBrowser("draw-end");
}

bool UserInputHold::Held() {
  return g_input_hold != nullptr;
}

bool UserInputHold::EscapePressed() {
  if (g_input_hold == nullptr) return false;
  // Taking input in costs a trip to the window system; a few times a second is quick enough.
  constexpr auto kInterval = std::chrono::milliseconds(10);
  if (std::chrono::steady_clock::now() - g_input_hold->last_taken_in >= kInterval) {
    TakeInWaitingEvents();
  }
  return g_input_hold->escape_pressed;
}

void WaitWithoutInput(int milliseconds) {
  TakeInWaitingEvents();
  if (milliseconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(g_input_hold != nullptr ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  if (g_input_hold != nullptr) g_input_hold->last_taken_in = std::chrono::steady_clock::now();
}

void ProcessPendingEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

ScreenSize GetScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QSize size = screen->geometry().size();
  return {FromToolkit(size.width()), FromToolkit(size.height())};
}

QIcon AppIcon() {
  QImage image(res::kAppIconSize, res::kAppIconSize, QImage::Format_ARGB32);
  for (int y = 0; y < res::kAppIconSize; ++y) {
    for (int x = 0; x < res::kAppIconSize; ++x) image.setPixel(x, y, res::AppIconPixel(x, y));
  }
  return QIcon(QPixmap::fromImage(image));
}

// --- Units.

double CurrentDevicePixelRatio() {
  return Application::Exists() ? Application::Instance().DevicePixelRatio() : 1.0;
}

int ToToolkit(int window_pixels) {
  return static_cast<int>(std::lround(window_pixels / CurrentDevicePixelRatio()));
}

int FromToolkit(double toolkit_pixels) {
  return static_cast<int>(std::lround(toolkit_pixels * CurrentDevicePixelRatio()));
}

QRect ToToolkit(const Rect& r) {
  const int left = ToToolkit(r.left);
  const int top = ToToolkit(r.top);
  return QRect(left, top, ToToolkit(r.right) - left, ToToolkit(r.bottom) - top);
}

Point FromToolkit(const QPoint& p) {
  return {FromToolkit(p.x()), FromToolkit(p.y())};
}

QPoint ToToolkit(Point p) {
  return QPoint(ToToolkit(p.x), ToToolkit(p.y));
}

QPointF ToToolkitF(Point p) {
  const double dpr = CurrentDevicePixelRatio();
  return QPointF(p.x / dpr, p.y / dpr);
}

Point FromToolkitF(const QPointF& p) {
  const double dpr = CurrentDevicePixelRatio();
  return {static_cast<int>(std::lround(p.x() * dpr)), static_cast<int>(std::lround(p.y() * dpr))};
}

Point PixelAt(const QPointF& p) {
  const double dpr = CurrentDevicePixelRatio();
  return {static_cast<int>(std::floor(p.x() * dpr)), static_cast<int>(std::floor(p.y() * dpr))};
}

KeyState KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  unsigned flags = KeyState::kNone;
  if (buttons & Qt::LeftButton) flags |= KeyState::kLeftButton;
  if (buttons & Qt::RightButton) flags |= KeyState::kRightButton;
  if (buttons & Qt::MiddleButton) flags |= KeyState::kMiddleButton;
  if (modifiers & Qt::ShiftModifier) flags |= KeyState::kShift;
  if (modifiers & Qt::ControlModifier) flags |= KeyState::kControl;
  return {flags};
}

}  // namespace orvane::fw
