// One user action on the running program, as the random-input test generates it, with a text
// form of one line that can be read back: a failure prints the last events in this form, and
// pasted into a file (ORVANE_RANDOM_SCRIPT) they run again on a fresh program.
//
//   type samples 1045 "1e999"        select the field's text and type the text key by key
//   paste samples 1045 "1e999"       replace the field's text in one change
//   append distribution 1013 "7"     type after the field's text
//   focus intervals 1088             the keyboard focus put on a control, as Tab puts it
//   key "Backspace"                  a key pressed, as the menus write it ("Ctrl+D", "Left"), on
//                                    the control with the focus (accelerators see it first)
//   reader distribution 1036 "2.5"   a screen reader sets a value area to 2.5 (or "press"es a
//                                    control)
//   click distribution 1001          a click on a control
//   press population 120 233 L       the left button pressed at a client point (L, R, M: buttons
//   move population 130 240 L        held; S, C: Shift, Ctrl; - : nothing), moved, released
//   release population 130 240 -
//   dblclick distribution 300 200 L  a double click
//   scroll samples 1047 thumbtrack 17
//   menu 32776                       a menu-bar command
//   close samples                    the window's close box
//   title samples 30 -40             the window dragged by its title bar
//   escape-draw samples 1002 20      Escape queued for 20 ms into a draw, then a click on 1002
//   scale 1.5                        (first line of a script) the display scale of the program
//
// Any event may end with `box N` (a message box it opens is closed by reply N: 0 a click on OK, 1
// Return, 2 Escape, 3 Space; none: 0), `popup N` (a popup menu it opens picks its N-th item; none:
// dismissed),
// `modal "text" N` (a modal dialog it opens gets the text typed into its first field, then its
// N-th push button clicked; N = -1 closes it) and `file "path"` (a save dialog it opens is
// answered with the path, where <scratch> stands for a folder of the run's own; none: cancelled).
// A menu event may carry `clipboard "1|2,5|x"`: the text put on the clipboard before the command
// runs (Edit > Paste Data's junk), each | a line break.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/dialog.h"
#include "logic/base/rect.h"
#include "support/test_driver.h"

namespace orvane::testing {

enum class WindowName { kPopulation, kBinomial, kDistribution, kSamples, kIntervals, kSettings };
inline constexpr WindowName kAllWindows[] = {WindowName::kPopulation,   WindowName::kBinomial,
                                             WindowName::kDistribution, WindowName::kSamples,
                                             WindowName::kIntervals,    WindowName::kSettings};

struct RandomEvent {
  enum class Kind {
    kType,
    kPaste,
    kAppend,
    kFocus,
    kKey,
    kReader,
    kClick,
    kPress,
    kMove,
    kRelease,
    kDoubleClick,
    kScroll,
    kMenu,
    kCloseBox,
    kTitleDrag,
    kEscapeDraw,
  };
  Kind kind = Kind::kClick;
  WindowName window = WindowName::kPopulation;
  int id = 0;        // control or command
  std::string text;  // typed
  Point at;          // client point; the title drag's offset
  fw::KeyState keys;
  fw::ScrollCode code = fw::ScrollCode::kLineDown;
  int pos = 0;  // scroll position; the Escape's delay in milliseconds
  int box_reply = 0;
  int popup_choice = -1;
  std::optional<std::string> modal_text;
  int modal_button = -1;
  std::optional<std::string> file;
  std::optional<std::string> clipboard;
};

std::string_view NameOf(WindowName window);
std::string ToText(const RandomEvent& event);
// nullopt for a line that is no event (a blank line, a comment, a typing slip).
std::optional<RandomEvent> ParseEvent(std::string_view line);

}  // namespace orvane::testing
