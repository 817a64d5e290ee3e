// The application object, the display scale, waiting without input, and the conversions between
// window pixels and the toolkit's device-independent pixels.
#include "framework/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/screen.h"
#include "framework/window_glue.h"
#include "resources/app_icon.h"

namespace orvane::fw {
namespace {

Application* g_application = nullptr;

}  // namespace

struct Application::Impl {
  std::unique_ptr<QApplication> qt;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  if (g_application != nullptr) {
    std::fprintf(stderr, "a second fw::Application\n");
    std::abort();
  }
  impl_->qt = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(ToQString(kApplicationTitle));
  QApplication::setWindowIcon(AppIcon());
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

int Application::Run() {
  return QApplication::exec();
}

// exit() rather than quit(): quit() would first ask every window to close.
void Application::Quit(int exit_code) {
  QApplication::exit(exit_code);
}

void Application::SetUserScale(double factor) {
  user_scale_ = std::isfinite(factor) ? std::clamp(factor, 0.25, 8.0) : 1.0;
}

double Application::DevicePixelRatio() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

void WaitWithoutInput(int milliseconds) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (milliseconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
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
