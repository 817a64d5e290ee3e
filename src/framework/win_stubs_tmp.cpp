// Temporary bodies so that the window half links while it is being written.
#include <cstdlib>

#include "framework/application.h"
#include "framework/dialog.h"
#include "framework/main_frame.h"
#include "framework/message_box.h"
#include "framework/screen.h"
#include "framework/test_driver.h"
#include "resources/resource_types.h"

namespace orvane::fw {

// Holds nothing, but has to be a complete type here, because make_unique creates one and the
// unique_ptr in the destructor deletes it.
struct Application::Impl {};
namespace {
// The running application, not owned: the constructor sets it, the destructor clears it, and
// Instance and Exists read it.
Application* g_app = nullptr;
}
Application::Application(int&, char**) : impl_(std::make_unique<Impl>()) {
  g_app = this;
}
Application::~Application() {
  g_app = nullptr;
}
// Never gives a null reference: without a live Application the program aborts. Code that may run
// before construction or after destruction asks Exists first.
Application& Application::Instance() {
  if (!g_app) std::abort();
  return *g_app;
}
bool Application::Exists() {
  return g_app != nullptr;
}
// Returns exit code 0 at once, without entering an event loop, so the caller goes straight on to
// its own shutdown.
int Application::Run() {
  return 0;
}
void Application::Quit(int) {}
// Only the factor is stored; nothing is laid out or repainted from here.
void Application::SetUserScale(double f) {
  user_scale_ = f;
}
double Application::DevicePixelRatio() const {
  return 1.0;
}
void WaitWithoutInput(int) {}
void ProcessPendingEvents() {}
ScreenSize GetScreenSize() {
  return {800, 600};
}

void ShowMessageBox(std::string_view) {}

// The one image that OwnerDrawSurface hands out, whatever the control id.
struct Dialog::Impl {
  Image empty;
};
// Looks the template up by id and aborts when there is none, so template_ is non-null in every
// dialog that finishes construction.
Dialog::Dialog(int template_id, WindowArea& area)
    : template_(res::FindDialogTemplate(template_id)),
      area_(&area),
      impl_(std::make_unique<Impl>()) {
  if (!template_) std::abort();
}
// Keeps the addresses of the template and the area, not copies, so both have to outlive the
// dialog.
Dialog::Dialog(const res::DialogTemplate& t, WindowArea& area)
    : template_(&t), area_(&area), impl_(std::make_unique<Impl>()) {}
Dialog::~Dialog() = default;
// Runs OnInitDialog before returning and ignores the visibility. Whatever OnInitDialog reads must
// therefore be ready before Create is called.
void Dialog::Create(Visibility) {
  OnInitDialog();
}
bool Dialog::IsCreated() const {
  return true;
}
// One dialog unit counts as one pixel. The result holds edges, not a size: x 10, y 20, w 30, h 40
// gives {10, 20, 40, 60}.
Rect Dialog::DialogUnitsToClient(int x, int y, int w, int h) const {
  return {x, y, x + w, y + h};
}
// Answers 1 without showing anything or waiting. EndDialog keeps no result, so it cannot change
// this answer.
int Dialog::DoModal() {
  return 1;
}
void Dialog::EndDialog(int) {}
void Dialog::Show() {}
void Dialog::Hide() {}
bool Dialog::IsVisible() const {
  return false;
}
void Dialog::BringToTop() {}
void Dialog::MoveTo(Point) {}
void Dialog::Resize(int, int) {}
Rect Dialog::GetWindowRect() const {
  return {};
}
Rect Dialog::GetClientRect() const {
  return {};
}
// Client and screen coordinates coincide here, so this and ScreenToClient both return the point
// unchanged and undo each other.
Point Dialog::ClientToScreen(Point p) const {
  return p;
}
Point Dialog::ScreenToClient(Point p) const {
  return p;
}
void Dialog::SetCaption(std::string_view) {}
std::string Dialog::Caption() const {
  return {};
}
void Dialog::InvalidateRect(const Rect&, EraseBackground) {}
void Dialog::Invalidate(EraseBackground) {}
void Dialog::UpdateWindow() {}
bool Dialog::HasControl(int) const {
  return false;
}
Rect Dialog::ControlRect(int) const {
  return {};
}
void Dialog::SetControlText(int, std::string_view) {}
std::string Dialog::GetControlText(int) const {
  return {};
}
void Dialog::ShowControl(int, Visibility) {}
bool Dialog::IsControlVisible(int) const {
  return false;
}
void Dialog::EnableControl(int) {}
void Dialog::DisableControl(int) {}
bool Dialog::IsControlEnabled(int) const {
  return false;
}
void Dialog::SetCheck(int, bool) {}
bool Dialog::GetCheck(int) const {
  return false;
}
void Dialog::RedrawControl(int) {}
void Dialog::SetScrollRange(int, int, int) {}
void Dialog::SetScrollPos(int, int) {}
int Dialog::GetScrollPos(int) const {
  return 0;
}
int Dialog::GetScrollMin(int) const {
  return 0;
}
int Dialog::GetScrollMax(int) const {
  return 0;
}
// No address is kept, and UpdateData moves nothing, so a bound string holds whatever the program
// last put into it.
void Dialog::BindText(int, std::string*) {}
void Dialog::UpdateData(DataExchange) {}
void Dialog::TrackPopupMenu(const res::MenuTemplate&, Point) {}
void Dialog::OnInitDialog() {}
void Dialog::OnPaint(DeviceContext&) {}
void Dialog::OnDrawItem(int, DeviceContext&) {}
void Dialog::OnLButtonDown(Point, KeyState) {}
void Dialog::OnLButtonUp(Point, KeyState) {}
void Dialog::OnMouseMove(Point, KeyState) {}
void Dialog::OnMove() {}
void Dialog::OnShowWindow(bool) {}
void Dialog::OnClose() {}
void Dialog::OnCommand(int) {}
void Dialog::OnEditChange(int) {}
void Dialog::OnHScroll(int, ScrollCode, int) {}
void Dialog::OnVScroll(int, ScrollCode, int) {}
// Every id gets the same image by reference. It belongs to the dialog's Impl, so the reference is
// good only while the dialog lives.
Image& Dialog::OwnerDrawSurface(int) {
  return impl_->empty;
}
void Dialog::ShowOnScreen(int) {}
// Draws on the dialog's own surface at the dialog's scale; control id 0 stands for the client area
// as a whole.
ClientDC::ClientDC(Dialog& d) : DeviceContext(d.surface_, d.scale_), dialog_(d), control_id_(0) {}
// Takes the surface of one control instead and remembers its id.
ClientDC::ClientDC(Dialog& d, int id)
    : DeviceContext(d.OwnerDrawSurface(id), d.scale_), dialog_(d), control_id_(id) {}
ClientDC::~ClientDC() = default;

// Defined ahead of the constructors and the destructor, which need the complete type to create and
// delete it.
struct WindowArea::Impl {};
WindowArea::WindowArea(int, int) : impl_(std::make_unique<Impl>()) {}
// Takes over an Impl built by the caller, whose pointer is empty afterwards.
WindowArea::WindowArea(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowArea::~WindowArea() = default;
Rect WindowArea::ScreenRect() const {
  return {};
}
double WindowArea::DisplayScale() const {
  return 1.0;
}
QWidget* WindowArea::Widget() const {
  return nullptr;
}

struct MainFrame::Impl {};
// The frame owns its window area, so dialogs placed in the area must be gone before the frame is
// destroyed.
MainFrame::MainFrame()
    : impl_(std::make_unique<Impl>()), area_(std::make_unique<WindowArea>(1, 1)) {}
MainFrame::~MainFrame() = default;
void MainFrame::SetMenu(const res::MenuTemplate&) {}
void MainFrame::SetTitle(std::string_view) {}
std::string MainFrame::Title() const {
  return {};
}
void MainFrame::SetStatusText(std::string_view) {}
std::string MainFrame::StatusText() const {
  return {};
}
std::vector<std::string> MainFrame::StatusPanes() const {
  return {};
}
void MainFrame::SetGeometry(int, int, int, int) {}
Rect MainFrame::GetWindowRect() const {
  return {};
}
void MainFrame::Show() {}
bool MainFrame::IsVisible() const {
  return false;
}
void MainFrame::Close() {}
// Passes DoModal's result straight through, so the caller sees the same value either way.
int MainFrame::RunModal(Dialog& d) {
  return d.DoModal();
}
bool MainFrame::ChooseCommand(int) {
  return false;
}
// Gives a default state without asking OnUpdateCommand.
CommandUi MainFrame::QueryCommand(int) {
  return {};
}
QWidget* MainFrame::Widget() const {
  return nullptr;
}
void MainFrame::OnCommand(int) {}
void MainFrame::OnUpdateCommand(int, CommandUi&) {}
void MainFrame::OnClose() {}

namespace testing {
bool TypeText(Dialog&, int, std::string_view) {
  return false;
}
bool Click(Dialog&, int) {
  return false;
}
void PressMouse(Dialog&, Point, KeyState) {}
void ReleaseMouse(Dialog&, Point, KeyState) {}
void MoveMouse(Dialog&, Point, KeyState) {}
void CloseWindow(Dialog&) {}
void Scroll(Dialog&, int, ScrollCode, int) {}
bool ChooseMenuCommand(MainFrame&, int) {
  return false;
}
MenuItemState GetMenuItemState(MainFrame&, int) {
  return {};
}
Image GrabWindow(const Dialog&) {
  return {};
}
Image GrabWindow(const MainFrame&) {
  return {};
}
void ProcessEvents() {}
MessageBoxCapture::MessageBoxCapture() = default;
MessageBoxCapture::~MessageBoxCapture() = default;
// Copies both views into strings, because the caller's text may be gone by the time a test reads
// the messages.
void MessageBoxCapture::Record(std::string_view c, std::string_view t) {
  messages_.push_back({std::string(c), std::string(t)});
}
PopupMenuCapture::PopupMenuCapture() = default;
PopupMenuCapture::~PopupMenuCapture() = default;
// The prepared choice serves one menu only. With next_choice_ at 5, the first call returns 5 and
// resets it, and the next returns 0, which dismisses the menu.
int PopupMenuCapture::Answer(Point p, std::vector<int> ids) {
  openings_.push_back({p, std::move(ids)});
  int c = next_choice_;
  next_choice_ = 0;
  return c;
}
ModalCapture::ModalCapture(std::function<int(Dialog&)> h) : handler_(std::move(h)) {}
ModalCapture::~ModalCapture() = default;
// Notes the template id before running the handler, so when a handler opens another modal dialog
// the outer one is listed first. Without a handler the result is 1, as from DoModal.
int ModalCapture::Answer(Dialog& d) {
  runs_.push_back(d.Template().id);
  return handler_ ? handler_(d) : 1;
}
}  // namespace testing

}  // namespace orvane::fw
