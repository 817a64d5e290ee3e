// Toolkit side of the window half, shared by its source files, the framework's own tests and the
// test support:
// the widgets a dialog is made of, the dialog's private state, and conversions between window
// pixels (what the program uses) and the toolkit's device-independent pixels. Window code never
// includes this header.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QRegion>
#include <QScrollBar>
#include <QShortcut>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/crisp_texts.h"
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
  static AreaValue QueryValue(Dialog& d, int id) { return d.OnQueryValue(id); }
  static std::vector<PicturePart> PictureParts(Dialog& d) { return d.OnPictureParts(); }
  static void SetValue(Dialog& d, int id, double value) { d.OnSetValue(id, value); }
  static void StepValue(Dialog& d, int id, int pixels) { d.OnStepValue(id, pixels); }
  static PlotCells QueryCells(Dialog& d, int id) { return d.OnQueryCells(id); }
  static void ClearCells(Dialog& d, int id) { d.OnClearCells(id); }
  static void Paint(Dialog& d, DeviceContext& dc) { d.OnPaint(dc); }

  static void FrameCommand(MainFrame& f, int id) { f.OnCommand(id); }
  static void FrameUpdate(MainFrame& f, int id, CommandUi& ui) { f.OnUpdateCommand(id, ui); }
  static void FrameClose(MainFrame& f) { f.OnClose(); }
  static void FrameDropFile(MainFrame& f, const std::string& path) { f.OnDropFile(path); }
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
  Dialog& OwnerDialog() const { return dialog_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The client pixel under a point of the widget, the zoom taken off.
  Point PixelOf(const QPointF& p) const;

  Dialog& dialog_;
};

struct Control;

// The font of a template's controls at a display scale (controls.cpp).
QFont ControlFont(const res::DialogTemplate& t, double display_scale);
// Places a static text at its rectangle at the zoom, widened to show its whole text (controls.cpp).
void FitStaticText(Control& c, double zoom);
// A rectangle of client pixels on its widget at the zoom, in toolkit pixels (dialog_zoom.cpp).
QRect ZoomedToToolkit(const Rect& r, double zoom);
// Lets the user resize a floating window built at a fixed size (dialog_zoom.cpp).
void AllowResizing(QMdiSubWindow& sub, QWidget& client);

// Paints the rectangles of a paint event's region each on its own (paint is given it) when they
// lie far apart, clipped by the paint engine's clip as the toolkit clips any paint (a painter's
// clip gives other edge pixels); else the whole region at once (paint is given its bounds). Parts
// far apart are cheaper so: the toolkit draws through a region of several rectangles span by
// span, and spreads the spans of a tall one over other threads.
void PaintEachPart(QWidget& widget, const QPaintEvent& event,
                   const std::function<void(const QRect&)>& paint);

// Draws the keyboard focus mark just inside the rectangle: a dotted black frame on a white one,
// which shows on any face.
void PaintFocusFrame(QPainter& painter, const QRect& rect);

// Return and Enter click a focused button, as Space does.
template <typename Button>
class EnterClicks : public Button {
 public:
  using Button::Button;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      if (!event->isAutoRepeat()) this->click();
      event->accept();
      return;
    }
    Button::keyPressEvent(event);
  }
};

using DialogPushButton = EnterClicks<QPushButton>;

// A button whose face the dialog paints (OnDrawItem) into the button's own surface. Given a check
// (Dialog::SetCheck) it is a toggle whose state only the program sets.
class OwnerDrawButton : public EnterClicks<QAbstractButton> {
 public:
  OwnerDrawButton(Dialog& dialog, int id, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void nextCheckState() override {}

 private:
  Dialog& dialog_;
  int id_;
};

// A part of the client area that the window draws and the mouse clicks. It paints only the focus
// mark and lets the mouse through to the client area; a click from the keyboard or a screen
// reader presses and releases the left button at its middle, as the mouse would.
class ClickArea : public EnterClicks<QAbstractButton> {
 public:
  ClickArea(Dialog& dialog, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A part of the client area that the mouse drags along an axis, reached by Tab and worked as a
// slider: the arrow keys step it a pixel of the window's normal size, the page keys ten, Home and
// End put it at its ends. It paints only the focus mark and lets the mouse through; where it
// stands and what it holds the window tells (Dialog::OnQueryValue).
class ValueArea : public QWidget {
 public:
  ValueArea(Dialog& dialog, int id, QWidget* parent);
  AreaValue Query() const;
  // The value held to the area's ends, set by the window.
  void Set(double value);
  // Steps of one pixel at the window's normal size.
  void Step(int steps);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Workable() const;

  Dialog& dialog_;
  int id_;
};

// A plot whose cells the keyboard walks, reached by Tab: the arrow keys move the current cell
// (right and up to the next, left and down to the one before, the page keys ten, Home and End to
// the ends), Enter and Space click it as the mouse would, Escape clears the selection. It paints
// only the focus frame round the current cell and lets the mouse through; the cells the window
// tells (Dialog::OnQueryCells).
class CellArea : public QWidget {
 public:
  CellArea(Dialog& dialog, int id, QWidget* parent);
  PlotCells Query() const;
  // Moves the current cell by `cells` (held to the ends).
  void Move(int cells);
  void MoveToEnd(bool last);
  void Choose();
  void Clear();
  // The current cell as a screen reader reads it, with the selection after it.
  std::string CurrentText() const;
  // The current cell's index now (-1 for none), and cell i as a screen reader reads it, with the
  // selection after it when the cell holds it.
  int CurrentIndex() const { return Current(Query()); }
  std::string CellText(int index) const;
  // Puts the area over the plot and tells screen readers of a changed current cell.
  void Place();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool Workable() const;
  // The current cell held to the cells there are now (-1 for none).
  int Current(const PlotCells& cells) const;
  void Changed();

  Dialog& dialog_;
  int id_;
  int current_ = -1;
};

// Radio buttons and check boxes whose check only the program sets.
class ProgramCheckedRadio : public EnterClicks<QRadioButton> {
 public:
  using EnterClicks<QRadioButton>::EnterClicks;

 protected:
  void nextCheckState() override {}
};
// The speed buttons are too small for the style's own focus mark to be seen from the back of a
// room; they carry the dotted frame too.
class ProgramCheckedPushRadio : public EnterClicks<QPushButton> {
 public:
  using EnterClicks<QPushButton>::EnterClicks;

 protected:
  void nextCheckState() override {}
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    PaintFocusFrame(painter, rect());
  }
};
class ProgramCheckedBox : public EnterClicks<QCheckBox> {
 public:
  using EnterClicks<QCheckBox>::EnterClicks;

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
  int ProgramMin() const { return program_min_; }
  int ProgramMax() const { return program_max_; }
  // While held, the range and position calls only keep their values; Release shows the last
  // ones. A long run of calls that nobody sees then costs no repaint each.
  void Hold() { held_ = true; }
  void Release();
  // Reports a request as the bar would (line, page, top and bottom go through the bar's own
  // action path; the others are reported with pos).
  void Request(ScrollCode code, int pos);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void sliderChange(SliderChange change) override;

 private:
  void OnAction(int action);
  void ReturnToProgramPos();
  void PaintPartByPart(QPaintEvent* event);
  // The thumb's place on the bar as the style puts it now.
  QRect ThumbRect() const;

  Notify notify_;
  int program_min_ = 0;
  int program_max_ = 0;
  int program_pos_ = 0;
  bool held_ = false;
  // The thumb's place, the bar's size and the position when the bar was last asked to show a
  // change (an empty place before the first).
  QRect shown_thumb_;
  QSize shown_size_;
  int shown_pos_ = 0;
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
  Dialog& Owner() const { return dialog_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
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
  CrispTexts face_texts;         // the face's texts at the zoom
  std::string accessible_name;   // as screen readers were last told it
  std::string accessible_value;  // value and cell areas: the text screen readers were last told
  // The client pixels under the control when the screen last showed it over them.
  Rect backdrop_rect;
  std::vector<QRgb> backdrop;

  int Id() const { return tmpl->id; }
  // Keeps the surface's pixels in `under` as the control's backdrop; true when they differ from
  // the backdrop kept before.
  bool KeepBackdrop(const QImage& surface, const Rect& under);
  res::ControlKind Kind() const { return tmpl->kind; }
};

struct Dialog::Impl {
  explicit Impl(Dialog& d) : self(d) {}

  // Building (controls.cpp).
  void BuildControls();
  void BuildControl(Control& c);
  // The widget of each kind of control, its signals connected to the dialog's handlers.
  std::function<void()> CommandOf(const Control& c);
  QWidget* BuildPushButton(const Control& c);
  QWidget* BuildOwnerDrawButton(Control& c);
  QWidget* BuildRadio(const Control& c);
  QWidget* BuildCheckBox(const Control& c);
  QWidget* BuildStaticText(const Control& c);
  QWidget* BuildEdit(const Control& c);
  DialogScrollBar* BuildScrollBar(const Control& c);
  QWidget* BuildIcon(const Control& c);
  Control* Find(int id);
  const Control* Find(int id) const;
  Control* FindByWidget(const QObject* widget);
  // A click on an automatic radio: checks it and clears the other automatic radios of its group.
  void CheckAutoRadio(const Control& clicked);
  // Puts each value area where the window says it stands, shown or hidden, and tells screen
  // readers of a changed value. Run after each paint of the client area (later, from the event
  // loop, when the paint ran inside the toolkit's own).
  void PlaceValueAreas();
  // The same for the cell areas (cell_area.cpp).
  void PlaceCellAreas();

  // Painting (dialog.cpp).
  // Runs OnPaint for the invalid part; gives what the paint changed in it, in bands top to bottom
  // (nothing when no part was invalid).
  std::optional<std::vector<Rect>> PaintInvalid();
  // Runs OnDrawItem into the face; true when its pixels changed.
  bool PaintFace(Control& c);
  void MarkFacesStale(const Rect& r);
  // Paints the stale faces of the shown buttons again; gives the buttons whose face changed.
  std::vector<QWidget*> PaintStaleFaces();
  QWidget* Window() const;  // the sub-window or the modal window

  // What the screen shows again after the picture changed in some bands (client pixels).
  // Controls that cover their place are repainted only where the picture under them changed: a
  // repaint of the client area repaints every control in it, and redrawing an unchanged read-out
  // or field costs more than the picture around it. WithoutControls is the bands less every such
  // control's place; ChangedBackdrops gives the places of those whose pixels under them changed
  // since the screen last showed them.
  QRegion WithoutControls(const std::vector<Rect>& bands) const;
  QRegion ChangedBackdrops(const std::vector<Rect>& painted);
  // What the screen must show again after a paint changed the bands.
  QRegion ToShow(const std::vector<Rect>& changed);
  // Paints the invalid part and asks the screen to show what changed. From the event loop
  // (posted by InvalidateRect) or from the toolkit's own paint.
  void ShowInvalid();
  void PostShowInvalid();

  Dialog& self;
  QPointer<DialogSubWindow> sub_window;
  QPointer<ModalWindow> modal_window;
  QPointer<ClientWidget> client;
  std::vector<std::unique_ptr<Control>> controls;
  std::vector<std::pair<int, std::string*>> bindings;
  Rect invalid;
  bool erase_pending = false;
  // A mirrored write is running: the edits' changes are not reported.
  bool edit_changes_quiet = false;
  // Paints running anywhere in the program (any dialog's client area or button face). A repaint
  // asked for meanwhile is left to the toolkit's next paint: the toolkit must not be asked to
  // paint while it paints, not even another window.
  static inline int paint_depth = 0;
  bool shown = false;
  bool created = false;
  QPoint last_reported_pos{-100000, -100000};
  // Size on screen (dialog_zoom.cpp).
  double zoom = 1.0;
  bool fitting_to_zoom = false;  // FitWindowToZoom is sizing the window
  // The user drags an edge or a corner: the picture is shown scaled until the drag settles.
  bool resizing = false;
  CrispTexts crisp_texts;  // the picture's texts at the zoom
  bool sharpen_posted = false;
  // Whether a zoomed paint draws the texts sharp now: not while a drag of the corner or a draw
  // runs (each of their steps shows the picture scaled only); a repaint is posted for after.
  bool TextsSharpNow();
  // The client area's picture at the zoom.
  void PaintAtZoom(QPainter& painter);
  // What the sub-window's title bar and borders add to the client widget (toolkit pixels), fixed
  // when it is built: a hidden window lays out its client only when it is shown.
  QSize frame_extent;
  bool filled = false;  // ToggleFillArea filled the area; where it was before:
  QPoint pos_before_fill;
  double zoom_before_fill = 1.0;
  // Where a rectangle of client pixels lies on the client widget at the zoom (toolkit pixels).
  QRect OnScreen(const Rect& r) const;
  // Places every control at the zoom, its font and marks scaled with it.
  void PlaceControlsAtZoom();
  // The zoom a client widget of the given size (toolkit pixels) shows, keeping the aspect: from
  // the side that changed more.
  double ZoomForClientSize(QSize size) const;
  // Sizes the sub-window so that its client area is the picture at the zoom.
  void FitWindowToZoom();
  int modal_result = 0;
  bool modal_ended = false;
  Image no_face;
  std::string accessible_description;  // as screen readers were last told it
  bool value_areas_pending = false;    // PlaceValueAreas waits for the event loop
  bool show_invalid_posted = false;    // ShowInvalid waits for the event loop
};

// The main frame's window: its close box runs the frame's close handler.
class FrameWindow : public QMainWindow {
 public:
  explicit FrameWindow(MainFrame& frame) : frame_(frame) {}

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Full screen: the window shown alone follows the screen's size (main_frame_full_screen.cpp).
  void resizeEvent(QResizeEvent* event) override;
  // A file dragged from the desktop onto the frame or one of its windows.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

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
  std::vector<QPointer<QShortcut>> accelerators;
  int screen_holds = 0;      // HoldScreen calls not yet released
  bool screen_held = false;  // the first of them disabled the frame's updates

  // F11's full screen and what it puts back (main_frame_full_screen.cpp).
  struct FullScreen {
    bool on = false;
    QRect frame_geometry;
    Qt::WindowStates frame_states;
    QPointer<DialogSubWindow> shown;  // the window shown alone
    QPoint shown_pos;
    double shown_zoom = 1.0;
    std::vector<QPointer<QMdiSubWindow>> hidden;  // the others, hidden meanwhile
    QPointer<QShortcut> escape;
  };
  FullScreen full_screen;
  // Zooms the window shown alone to the area and centres it.
  void FitFullScreenWindow();
};

// Adds the template's items from index i to the end of the current submenu (the matching
// kSubmenuEnd, or the end of the list) to the menu, nested submenus included, and leaves i after
// that end. Each command item's action carries its id as data and is passed to on_command.
void FillMenu(QMenu& menu, std::span<const res::MenuItemTemplate> items, std::size_t& i,
              const std::function<void(QAction*, const res::MenuItemTemplate&)>& on_command);

// The application icon as the toolkit wants it (application.cpp).
QIcon AppIcon();

// --- Accessibility (accessibility.cpp): what screen readers learn of the dialogs.

// Serves the accessible interfaces of the dialogs' client areas, buttons and scroll bars from
// now on. The application installs it once.
void InstallAccessibility();
// What screen readers call the control: the texts drawn on an owner-drawn face, else its label,
// else its caption; for a click area the texts drawn under it first.
std::string AccessibleName(const Dialog& dialog, const Control& control);
// The texts drawn on the client area, in reading order, part by part ("Plot: ... . Panel: ..."):
// what its picture says.
std::string PictureDescription(Dialog& dialog);
// Tells screen readers, if one listens, that the face's name or the picture's texts changed.
void AnnounceFaceName(const Dialog& dialog, Control& control);
void AnnouncePictureTexts(Dialog& dialog);
void AnnounceValue(Control& control, const AreaValue& value);
void AnnounceCurrentCell(QWidget* area);

}  // namespace orvane::fw
