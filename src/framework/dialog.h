// The base of every window of the program: a dialog built from a resource template, with its
// controls placed by the template, its client area as a pixel surface the window paints into,
// and virtual handlers for the messages windows react to. The framework owns the toolkit side;
// a derived window only reads and writes through these operations.
//
// Coordinates are window pixels: a template's design space times the display scale. "Screen"
// points are in the coordinate system of the whole display (what ClientToScreen gives, what a
// popup menu opens at, what MoveTo and GetWindowRect use for the outer window).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/device_context.h"
#include "framework/image.h"
#include "logic/base/rect.h"

namespace orvane::res {
struct DialogTemplate;
struct MenuTemplate;
}  // namespace orvane::res

namespace orvane::fw {

class WindowArea;
struct DialogAccess;

enum class Visibility { kHidden, kShown };
enum class EraseBackground { kNo, kYes };

// UpdateData(kFromFields) copies every bound field's text into its member; UpdateData(kToFields)
// writes the members into the fields.
// kMirrorToFields writes as kToFields but runs no OnEditChange: the program copying a text that
// another window has already handled into its twin fields here.
enum class DataExchange { kFromFields, kToFields, kMirrorToFields };

// What a scroll bar reports. A horizontal bar reports kLineUp for "line left" and kPageUp for
// "page left", and so on; the bar does not move by itself: the window sets the new position.
enum class ScrollCode {
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kThumbTrack,     // the thumb is being dragged; pos is where it is now
  kThumbPosition,  // the thumb was released at pos
  kTop,
  kBottom,
  kEndScroll,  // the user let go of the bar
};

// The mouse buttons and modifier keys held while a mouse message arrives (Alt is not reported).
struct KeyState {
  enum Flag : unsigned {
    kNone = 0,
    kLeftButton = 1u << 0,
    kRightButton = 1u << 1,
    kMiddleButton = 1u << 2,
    kShift = 1u << 3,
    kControl = 1u << 4,
  };
  unsigned flags = kNone;

  bool Has(Flag f) const { return (flags & f) != 0; }
  // The left button and nothing else: no other button, no Shift, no Ctrl.
  bool LeftButtonAlone() const { return flags == kLeftButton; }
  friend bool operator==(const KeyState&, const KeyState&) = default;
};

// A value area (res::ControlKind::kValueArea) as its window shows it now: a part of the picture
// that the mouse drags along an axis (a slider's grip), which the keyboard and screen readers
// work as a slider.
struct AreaValue {
  bool shown = false;  // false: not in the picture now; the keyboard passes it by
  Rect rect;           // what it covers, client pixels; the focus frame goes round it
  double value = 0;    // in the units `text` shows
  double minimum = 0;
  double maximum = 0;
  double step = 0;   // what one arrow key changes the value by (0: not even)
  std::string text;  // the value as the picture writes it ("x = 5.30")
};

// A part of a window's picture that screen readers read as one (the panel, the plot): the texts
// whose anchors lie in `rect`, under the part's name, then `content`, what the part shows that no
// text says (the bars and their counts), kept short enough to be listened to.
struct PicturePart {
  PicturePart(std::string part_name, Rect part_rect, std::string part_content = {})
      : name(std::move(part_name)), rect(part_rect), content(std::move(part_content)) {}
  std::string name;
  Rect rect;
  std::string content;
};

// One cell of a plot that the keyboard walks (res::ControlKind::kCellArea): a histogram bar, a
// sample of the listing, an interval row.
struct PlotCell {
  Rect rect;         // what it covers, client pixels; the focus frame goes round it
  Point click;       // where a click selects what it holds
  std::string text;  // what a screen reader says of it ("bar 4.8 to 5.0: 57 samples")
};

// The cells of a plot as its window shows them now, in the order the arrow keys walk them.
struct PlotCells {
  Rect area;                    // the plot, client pixels
  std::vector<PlotCell> cells;  // empty: nothing to walk
  int selected = -1;            // the cell that holds the selection, -1 for none
  std::string selection;        // the selection as read ("selected sample 312, mean 4.93")
};

// The default background of a dialog's client area, what an erasing repaint starts from.
inline constexpr Color kDialogFace{240, 240, 240};

class Dialog {
 public:
  // The template is looked up by id (res::FindDialogTemplate; an unknown id aborts). Modeless
  // dialogs live in the area as floating windows; modal ones (DoModal) sit over its window.
  // Nothing is built until Create().
  Dialog(int template_id, WindowArea& area);
  // The same with a template that is not among the program's resources (tests, tools).
  Dialog(const res::DialogTemplate& dialog_template, WindowArea& area);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Builds the window and its controls, runs OnInitDialog, then shows the window if asked.
  // Call it once, from the derived constructor, after binding the text members. The window is
  // placed at the template's position in the area and cannot be resized by the user.
  void Create(Visibility visibility);
  bool IsCreated() const;

  const res::DialogTemplate& Template() const { return *template_; }
  // The scale the window was created with (design units to pixels).
  double DisplayScale() const { return scale_; }
  // Template dialog units to client pixels: the template's design / template ratio times the
  // display scale, truncated.
  Rect DialogUnitsToClient(int x, int y, int width, int height) const;

  // Runs the dialog modally (creating it if needed) until EndDialog; returns EndDialog's result.
  int DoModal();
  // Ends a modal run with the result; on a modeless dialog it hides the window.
  void EndDialog(int result);

  // --- The window
  void Show();
  void Hide();
  bool IsVisible() const;
  // Raises the window above its siblings and activates it.
  void BringToTop();
  // Moves the outer window so that its top-left corner is at the screen point; runs OnMove.
  void MoveTo(Point screen_top_left);
  // Outer window size (title bar and border included); the client area follows. The top-left
  // corner stays, so no move is reported.
  void Resize(int outer_width, int outer_height);
  // The outer window in screen coordinates.
  Rect GetWindowRect() const;

  // --- Size on screen (dialog_zoom.cpp). A floating window is shown at a zoom: its picture and
  // its controls are scaled by the factor on the screen, while every pixel the window computes
  // with (GetClientRect, ControlRect, the mouse points its handlers get) stays as it was built,
  // so that nothing the window counts or shows depends on how large it is. Dragging an edge or a
  // corner sets the zoom from the new size, keeping the window's aspect. 1 is the size it was
  // built at; the factor is held to kMinZoom..kMaxZoom. Modal dialogs keep their size.
  static constexpr double kMinZoom = 0.25;
  static constexpr double kMaxZoom = 8.0;
  void SetZoom(double zoom);
  double Zoom() const;
  // What the title bar and the borders add to the client area, window pixels (x wide, y high).
  Point FrameExtent() const;
  // A double click on the title bar: the window fills the window area (keeping its aspect, at
  // the area's top-left corner), or, filled, goes back to the place and zoom it had.
  void ToggleFillArea();
  // (0, 0, client width, client height).
  Rect GetClientRect() const;
  Point ClientToScreen(Point client) const;
  Point ScreenToClient(Point screen) const;
  void SetCaption(std::string_view caption);
  std::string Caption() const;

  // --- Painting. The client area is kept in Surface(); OnPaint draws into it and the window
  // shows it. Child controls paint themselves on top.
  // Marks the rectangle (Invalidate: the whole client area) for repainting. Invalid parts
  // accumulate into their bounding rectangle; with kYes the repaint first fills it with
  // kDialogFace. Owner-drawn buttons under it get their faces redrawn too. Without UpdateWindow
  // the repaint happens from the event loop.
  void InvalidateRect(const Rect& r, EraseBackground erase = EraseBackground::kYes);
  void Invalidate(EraseBackground erase = EraseBackground::kYes);
  // Repaints the invalid part at once: OnPaint (clipped to it) and OnDrawItem for the stale
  // owner-drawn faces run, and the result is on screen, before this returns. Nothing invalid,
  // nothing runs; a hidden window is not painted (its invalid part waits until it is shown).
  // While a UserInputHold is in force (a draw is running) the paints run as well, but they reach
  // the screen together, when the draw next takes in its waiting events (every few
  // milliseconds, and when the hold ends): a draw at full speed paints several windows a few
  // times for every sample, and each trip to the screen costs more than the paint.
  void UpdateWindow();
  // What the client area shows (without the child controls).
  const Image& Surface() const { return surface_; }
  // What the window shows: its client area with the controls, in window pixels at the window's
  // own scale (for saving and copying its picture).
  Image Capture() const;

  // --- Controls, by id. An id the template does not have is ignored (getters return empty).
  bool HasControl(int id) const;
  // The control's rectangle in client pixels.
  Rect ControlRect(int id) const;
  void SetControlText(int id, std::string_view text);
  std::string GetControlText(int id) const;
  // How wide the text would stand in the control's font, in client pixels (0 for no control).
  int ControlTextWidth(int id, std::string_view text) const;
  void ShowControl(int id, Visibility visibility);
  bool IsControlVisible(int id) const;
  void EnableControl(int id);
  void DisableControl(int id);
  bool IsControlEnabled(int id) const;
  // Radio buttons, push-like radios and check boxes. A click changes no check by itself, except
  // on a radio the template marks automatic (res::kAutoRadio), which checks itself and clears the
  // other automatic radios of its group before OnCommand runs; otherwise the window sets it. An
  // owner-drawn button given a check is a toggle, whose state its face shows and screen readers
  // hear; only the window sets it.
  void SetCheck(int id, bool checked);
  bool GetCheck(int id) const;
  // Owner-drawn button: asks OnDrawItem for a fresh face and shows it at once.
  void RedrawControl(int id);
  // Clicks a button as the user would (keyboard shortcuts use it): the same as a mouse click on
  // it, automatic radios included. Returns false, doing nothing, when the window is hidden or the
  // control is no button, hidden or disabled.
  bool ClickButton(int id);

  // Scroll bars; each call repaints the bar. The position is clamped to the range.
  void SetScrollRange(int id, int min, int max);
  void SetScrollPos(int id, int pos);
  int GetScrollPos(int id) const;
  int GetScrollMin(int id) const;
  int GetScrollMax(int id) const;
  // Between the two, the range and position calls of the bar keep their values without showing
  // them (each would repaint it); the release shows the last ones.
  void HoldScrollBar(int id);
  void ReleaseScrollBar(int id);

  // --- Data exchange. Binds an edit or static control to a text member; the member must
  // outlive the dialog. A binding to an id the template does not have exchanges nothing.
  void BindText(int id, std::string* member);
  // kToFields: a write that changes an edit field's text runs OnEditChange for it before the
  // next field is written and before this returns; a field that already holds the text is left
  // alone and runs nothing. Typing by the user runs OnEditChange as well.
  void UpdateData(DataExchange direction);

  // --- Popup menu: opens the template's first submenu at the screen point, owned by this
  // window. A chosen item runs OnCommand(its id) once, after the menu has closed; dismissing the
  // menu runs nothing. Returns when the menu has closed.
  void TrackPopupMenu(const res::MenuTemplate& menu, Point screen);

  // The toolkit side, known only inside the framework.
  struct Impl;

 protected:
  // Default: UpdateData(kToFields).
  virtual void OnInitDialog();
  // Paints the invalid part of the client area; dc draws on Surface(), clipped to it, with the
  // default pen, brush and font of a fresh device context.
  virtual void OnPaint(DeviceContext& dc);
  // Paints an owner-drawn button's face; dc draws on the button's own surface, whose client
  // rectangle is (0, 0, width, height) of ControlRect(id).
  virtual void OnDrawItem(int id, DeviceContext& dc);
  virtual void OnLButtonDown(Point client, KeyState keys);
  // The second press of a double click, in place of its OnLButtonDown. Default: OnLButtonDown, so
  // that a window which does not care sees two presses.
  virtual void OnLButtonDblClk(Point client, KeyState keys);
  virtual void OnLButtonUp(Point client, KeyState keys);
  virtual void OnMouseMove(Point client, KeyState keys);
  // The outer window moved (by the user or by MoveTo/Resize).
  virtual void OnMove();
  // Show() or Hide() changed the window's state: shown (true, just before it appears) or hidden
  // (false).
  virtual void OnShowWindow(bool shown);
  // The close box. Default: Hide() (EndDialog(2) for a modal dialog).
  virtual void OnClose();
  // Button clicks (push, owner-drawn, radio, check box) and popup-menu commands. Default: a
  // modal dialog ends with ids 1 (OK) and 2 (Cancel); nothing otherwise.
  virtual void OnCommand(int id);
  // An edit field's text changed (typing, SetControlText, UpdateData).
  virtual void OnEditChange(int id);
  // What a static text shows when it is given `text` (SetControlText, data exchange); then
  // GetControlText answers what it shows. Default: the text itself. A window whose read-outs
  // must keep inside their frames shortens their numbers here.
  virtual std::string OnShowStaticText(int id, std::string_view text);
  // pos is the thumb's position for kThumbTrack and kThumbPosition, the bar's current position
  // otherwise.
  virtual void OnHScroll(int id, ScrollCode code, int pos);
  virtual void OnVScroll(int id, ScrollCode code, int pos);
  // The parts of the picture, in the order screen readers read them; texts outside every part are
  // read after them. Asked whenever the picture is described. Default: none, the picture is read
  // as one.
  virtual std::vector<PicturePart> OnPictureParts();
  // Value areas. The framework asks where one stands after every paint of the client area and
  // whenever a screen reader asks. Default: not shown.
  virtual AreaValue OnQueryValue(int id);
  // A screen reader (or Home and End) sets the value, already held to the area's minimum and
  // maximum; the window moves it there under the rules of a drag.
  virtual void OnSetValue(int id, double value);
  // The arrow keys move the focused area by one pixel of the window at its normal size (that is
  // DisplayScale() pixels, so that a key does as much at any scale), the page keys by ten; pixels
  // is negative to the left (down). The window moves it as a drag by that many pixels would.
  virtual void OnStepValue(int id, int pixels);
  // Cell areas. The framework asks for the cells after every paint of the client area, at each
  // key and whenever a screen reader asks. Default: none. Enter clicks the current cell's `click`
  // point, as the mouse would; Escape asks the window to clear the selection.
  virtual PlotCells OnQueryCells(int id);
  virtual void OnClearCells(int id);

 private:
  friend struct DialogAccess;
  friend class ClientDC;

  Image& OwnerDrawSurface(int id);
  void ShowOnScreen(int control_id);

  const res::DialogTemplate* template_;
  WindowArea* area_;
  double scale_ = 1.0;
  Image surface_;
  std::unique_ptr<Impl> impl_;
};

// Draws directly on a dialog's client area, or on one owner-drawn button's face, between
// paints. What was drawn is shown when the context is destroyed (at once, not from the event
// loop); the next paint of that area draws over it.
class ClientDC : public DeviceContext {
 public:
  explicit ClientDC(Dialog& dialog);
  ClientDC(Dialog& dialog, int owner_draw_id);
  ~ClientDC();
  ClientDC(const ClientDC&) = delete;
  ClientDC& operator=(const ClientDC&) = delete;

 private:
  Dialog& dialog_;
  int control_id_;
};

}  // namespace orvane::fw
