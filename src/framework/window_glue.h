// Toolkit side of the window half, shared by its source files, the framework's own tests and the
// test support:
// the widgets a dialog is made of, the dialog's private state, and conversions between window
// pixels (what the program uses) and the toolkit's device-independent pixels. Window code never
// includes this header.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog.h"
#include "framework/image.h"
#include "framework/main_frame.h"
#include "logic/base/rect.h"
#include "resources/resource_types.h"

namespace orvane::fw {

// Reaches the protected handlers and the widgets of dialogs and frames for the toolkit glue and
// the test driver.
struct DialogAccess {
  static Dialog::Impl& Of(Dialog& d) { return *d.impl_; }
  static const Dialog::Impl& Of(const Dialog& d) { return *d.impl_; }
  static WindowArea& AreaOf(Dialog& d) { return *d.area_; }
  static void Close(Dialog& d) { d.OnClose(); }
  static void Command(Dialog& d, int id) { d.OnCommand(id); }
  static void EditChange(Dialog& d, int id) { d.OnEditChange(id); }
  static void LButtonDown(Dialog& d, Point p, KeyState k) { d.OnLButtonDown(p, k); }
  static void LButtonDblClk(Dialog& d, Point p, KeyState k) { d.OnLButtonDblClk(p, k); }
  static void LButtonUp(Dialog& d, Point p, KeyState k) { d.OnLButtonUp(p, k); }
  static void MouseMove(Dialog& d, Point p, KeyState k) { d.OnMouseMove(p, k); }
  static void Move(Dialog& d) { d.OnMove(); }
  static void HScroll(Dialog& d, int id, ScrollCode c, int pos) { d.OnHScroll(id, c, pos); }
  static void VScroll(Dialog& d, int id, ScrollCode c, int pos) { d.OnVScroll(id, c, pos); }
  static void DrawItem(Dialog& d, int id, DeviceContext& dc) { d.OnDrawItem(id, dc); }
  static void Paint(Dialog& d, DeviceContext& dc) { d.OnPaint(dc); }

  static void FrameCommand(MainFrame& f, int id) { f.OnCommand(id); }
  static void FrameUpdate(MainFrame& f, int id, CommandUi& ui) { f.OnUpdateCommand(id, ui); }
  static void FrameClose(MainFrame& f) { f.OnClose(); }
  static MainFrame::Impl& Of(MainFrame& f) { return *f.impl_; }
  static const MainFrame::Impl& Of(const MainFrame& f) { return *f.impl_; }
  static QWidget* Widget(const MainFrame& f);
  static QWidget* Widget(const WindowArea& a);
};

// What the widget shows, with its children, in window pixels (empty for no widget).
Image GrabWidget(QWidget* widget);

// --- Units. Window pixels are device pixels; the toolkit lays widgets out in device-independent
// pixels (window pixels / device-pixel ratio).
double CurrentDevicePixelRatio();
int ToToolkit(int window_pixels);
int FromToolkit(double toolkit_pixels);
QRect ToToolkit(const Rect& r);
Point FromToolkit(const QPoint& p);
QPoint ToToolkit(Point p);
// Exact forms for points that go to the toolkit and back (screen conversions).
QPointF ToToolkitF(Point p);
Point FromToolkitF(const QPointF& p);
// The window pixel under a toolkit position (mouse positions).
Point PixelAt(const QPointF& p);

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQString(const QString& text) {
  return text.toStdString();
}

KeyState KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// The style a window built at this display scale draws its title bar and its radio buttons and
// check boxes with (controls.cpp).
QStyle* WindowStyleFor(double display_scale);

// --- Widgets.

// The dialog's client area: shows the dialog's surface and reports mouse messages.
class ClientWidget : public QWidget {
 public:
  ClientWidget(Dialog& dialog, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Dialog& dialog_;
};

// A button whose face the dialog paints (OnDrawItem) into the button's own surface.
class OwnerDrawButton : public QAbstractButton {
 public:
  OwnerDrawButton(Dialog& dialog, int id, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Dialog& dialog_;
  int id_;
};

// Radio buttons and check boxes whose check only the program sets.
class ProgramCheckedRadio : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {}
};
class ProgramCheckedPushRadio : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void nextCheckState() override {}
};
class ProgramCheckedBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override {}
};

// A scroll bar that reports requests instead of moving: after each request it returns to the
// position the program set, except while the thumb is being dragged.
class DialogScrollBar : public QScrollBar {
 public:
  using Notify = std::function<void(ScrollCode, int)>;
  DialogScrollBar(Qt::Orientation orientation, QWidget* parent, Notify notify);

  void SetProgramRange(int min, int max);
  void SetProgramPos(int pos);
  int ProgramPos() const { return program_pos_; }
  // Reports a request as the bar would (line, page, top and bottom go through the bar's own
  // action path; the others are reported with pos).
  void Request(ScrollCode code, int pos);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void OnAction(int action);
  void ReturnToProgramPos();

  Notify notify_;
  int program_pos_ = 0;
};

// The floating window around a modeless dialog in the window area.
//
// Its moves reach the dialog (OnMove) only once the toolkit has finished moving it. The toolkit
// sends its move event from the middle of the move, while it still counts the window as covering
// its old place; a handler that repaints from there (the Population window's refreshes the
// Distribution window) makes the toolkit flush the frame without painting the uncovered part, and
// the window's old picture stays on screen. A drag is reported as soon as the mouse move that
// made it has been handled; any other move from the event loop right after.
class DialogSubWindow : public QMdiSubWindow {
 public:
  DialogSubWindow(Dialog& dialog, QWidget* parent);

  // Reports a move that happened since the last report (nothing when the window is where it was
  // last reported).
  void ReportMove();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Dialog& dialog_;
  bool report_posted_ = false;
};

// The window of a modal dialog.
class ModalWindow : public QDialog {
 public:
  ModalWindow(Dialog& dialog, QWidget* parent);
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Dialog& dialog_;
};

// --- The dialog's private state.

struct Control {
  const res::ControlTemplate* tmpl = nullptr;
  Rect rect;  // client pixels
  QPointer<QWidget> widget;
  DialogScrollBar* scroll_bar = nullptr;  // set for scroll bars
  Image face;                             // owner-drawn buttons: what the face shows
  bool face_valid = false;

  int Id() const { return tmpl->id; }
  res::ControlKind Kind() const { return tmpl->kind; }
};

struct Dialog::Impl {
  explicit Impl(Dialog& d) : self(d) {}

  // Building (controls.cpp).
  void BuildControls();
  void BuildControl(Control& c);
  Control* Find(int id);
  const Control* Find(int id) const;
  // A click on an automatic radio: checks it and clears the other automatic radios of its group.
  void CheckAutoRadio(const Control& clicked);

  // Painting (dialog.cpp).
  bool PaintInvalid();         // runs OnPaint for the invalid part; false when none
  void PaintFace(Control& c);  // runs OnDrawItem into the face
  void MarkFacesStale(const Rect& r);
  QWidget* Window() const;  // the sub-window or the modal window

  Dialog& self;
  QPointer<DialogSubWindow> sub_window;
  QPointer<ModalWindow> modal_window;
  QPointer<ClientWidget> client;
  std::vector<std::unique_ptr<Control>> controls;
  std::vector<std::pair<int, std::string*>> bindings;
  Rect invalid;
  bool erase_pending = false;
  // Paints running anywhere in the program (any dialog's client area or button face). A repaint
  // asked for meanwhile is left to the toolkit's next paint: the toolkit must not be asked to
  // paint while it paints, not even another window.
  static inline int paint_depth = 0;
  bool shown = false;
  bool created = false;
  QPoint last_reported_pos{-100000, -100000};
  int modal_result = 0;
  bool modal_ended = false;
  Image no_face;
};

// The main frame's window: its close box runs the frame's close handler.
class FrameWindow : public QMainWindow {
 public:
  explicit FrameWindow(MainFrame& frame) : frame_(frame) {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MainFrame& frame_;
};

struct MainFrame::Impl {
  explicit Impl(MainFrame& f) : self(f) {}

  struct MenuCommand {
    int id = 0;
    std::string text;  // as in the template
    QPointer<QAction> action;
  };
  MenuCommand* Find(int id);
  // Asks the frame for the item's state and shows it on the item.
  CommandUi Update(MenuCommand& command);

  MainFrame& self;
  std::unique_ptr<FrameWindow> window;
  QPointer<QLabel> message_pane;
  std::vector<QPointer<QLabel>> indicators;
  std::vector<MenuCommand> commands;
};

// Adds the template's items from index i to the end of the current submenu (the matching
// kSubmenuEnd, or the end of the list) to the menu, nested submenus included, and leaves i after
// that end. Each command item's action carries its id as data and is passed to on_command.
void FillMenu(QMenu& menu, std::span<const res::MenuItemTemplate> items, std::size_t& i,
              const std::function<void(QAction*, const res::MenuItemTemplate&)>& on_command);

// The application icon as the toolkit wants it (application.cpp).
QIcon AppIcon();

}  // namespace orvane::fw
