// Plain data types for the program's resources: dialog templates (controls in dialog units),
// menus and popup menus. The framework builds real windows from them; nothing here knows Qt.
#pragma once

#include <span>
#include <string_view>

namespace orvane::res {

enum class ControlKind {
  kPushButton,         // ordinary push button; a "\n" in the caption breaks the line
  kDefaultPushButton,  // push button that Enter presses (the About box's OK)
  kOwnerDrawButton,    // the dialog paints the face through its draw-item handler
  kRadioButton,        // plain radio button; the program sets its check (see kAutoRadio)
  kPushLikeRadio,      // radio button that looks like a push button (the speed buttons)
  kCheckBox,
  kStaticText,
  kEdit,
  kHorizontalScrollBar,
  kVerticalScrollBar,
  kIcon,  // the application icon
  kGroupBox,
  // A part of the client area that the window draws and the mouse clicks (the shape-name box).
  // It draws nothing; it lets the keyboard and screen readers reach that part as a button.
  kClickArea,
  // A part of the client area that the window draws and the mouse drags along an axis (a slider's
  // grip, a limit). The window places it; the keyboard and screen readers work it as a slider.
  // The template's rectangle is only where it stands until the window first says.
  kValueArea,
  // A plot whose cells the keyboard walks (histogram bars, samples, interval rows): the arrow
  // keys move among them, Enter clicks the current one, Escape clears the selection. The window
  // says where the plot and its cells are; screen readers hear the current cell.
  kCellArea,
};

// Style bits of a control; any combination.
enum ControlStyle : unsigned {
  kStyleNone = 0,
  kAlignLeft = 1u << 0,    // static text, edit
  kAlignCenter = 1u << 1,  // static text, push button caption
  kAlignRight = 1u << 2,   // static text, edit
  kMultiline = 1u << 3,    // push button caption on several lines
  kAutoHScroll = 1u << 4,  // edit scrolls its text horizontally
  kHidden = 1u << 5,       // created hidden
  kGroupStart = 1u << 6,   // first control of a radio group
  kBorder = 1u << 7,       // thin frame around a static text
  kReadOnly = 1u << 8,     // edit that the user cannot type into
  kDisabled = 1u << 9,
  // Radio button that checks itself when clicked and clears the other automatic radios of its
  // group (the run of radios from a kGroupStart one), before the window hears of the click.
  // Without it a click only reports, and the window sets the checks.
  kAutoRadio = 1u << 10,
};

struct ControlTemplate {
  int id;  // -1 for controls the program never addresses (static captions)
  ControlKind kind;
  std::string_view caption;
  int x, y, width, height;  // dialog units
  unsigned style = kStyleNone;
};

struct DialogTemplate {
  int id;
  std::string_view caption;
  int x, y;           // position in dialog units, relative to the owner's client area
  int width, height;  // client size in dialog units
  // The window's drawing space in design units (design_sizes.h gives those of the plot windows).
  // The client area is this size times the display scale, and a control at dialog unit (x, y) sits
  // at (x * design_width / width, y * design_height / height) times the display scale. 0 means
  // twice the template size.
  int design_width = 0, design_height = 0;
  std::string_view font_face;
  int font_points;
  std::span<const ControlTemplate> controls;
  bool modal = false;  // the About box; all other dialogs are modeless
};

struct MenuItemTemplate {
  enum class Kind { kCommand, kSeparator, kSubmenuBegin, kSubmenuEnd };
  Kind kind;
  int id;  // command id, 0 for separators and submenus
  std::string_view text;
};

// A menu is a flat list; submenus are bracketed by kSubmenuBegin (with the submenu's title) and
// kSubmenuEnd.
struct MenuTemplate {
  int id;
  std::span<const MenuItemTemplate> items;
};

// Looks a dialog or menu up by its resource id; nullptr when there is none.
const DialogTemplate* FindDialogTemplate(int id);
const MenuTemplate* FindMenuTemplate(int id);

}  // namespace orvane::res
