// Drives the program's windows the way a student does, for tests: typing into fields, clicking
// controls, pressing and moving the mouse, choosing menu items and scrolling, through the same
// toolkit events the real input produces. Also captures what would block a test (message boxes,
// popup menus, modal dialogs) through the framework's window interceptor, and grabs what a window
// shows. Test support, not part of the program.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog.h"
#include "framework/file_dialog.h"
#include "framework/image.h"
#include "framework/menu.h"
#include "logic/base/rect.h"

namespace orvane::fw {
class MainFrame;
}  // namespace orvane::fw

namespace orvane::fw::testing {

// Selects the field's text and types the new text key by key, as the user would: every key
// that changes the text runs the dialog's OnEditChange. An empty text deletes the selection.
// Returns false (and types nothing) if the id is not an enabled, visible edit of a shown window.
bool TypeText(Dialog& dialog, int id, std::string_view text);
// Puts the cursor at the end of the field's text and types the text key by key after it, as the
// user who clicks behind a number and goes on typing. Returns false as TypeText does.
bool AppendText(Dialog& dialog, int id, std::string_view text);
// Replaces the field's text by the text in one change, as pasting over a selection does.
bool PasteText(Dialog& dialog, int id, std::string_view text);
// Presses and releases the left button over the middle of the control. Returns false if the
// control does not exist, is hidden or disabled, or its window is hidden (nothing happens then).
bool Click(Dialog& dialog, int id);
// Mouse messages on the dialog's client area at a client point.
void PressMouse(Dialog& dialog, Point client, KeyState keys = {KeyState::kLeftButton});
void ReleaseMouse(Dialog& dialog, Point client, KeyState keys = {});
void MoveMouse(Dialog& dialog, Point client, KeyState keys = {});
// A double click with the left button at a client point, as the toolkit reports one: press,
// release, the double-click press, release.
void DoubleClickMouse(Dialog& dialog, Point client);
// Clicks the dialog's close box.
void CloseWindow(Dialog& dialog);
// Drags a floating window by its title bar by (dx, dy) window pixels, as the user moves it.
void DragTitleBar(Dialog& dialog, int dx, int dy);
// A drag of a floating window's bottom-right corner, as the user resizes it: made, it presses
// the corner; each MoveBy moves the mouse (dx, dy) window pixels from where it pressed and runs
// the repaints that causes; destroyed, it lets go there.
class CornerDrag {
 public:
  explicit CornerDrag(Dialog& dialog);
  ~CornerDrag();
  CornerDrag(const CornerDrag&) = delete;
  CornerDrag& operator=(const CornerDrag&) = delete;
  void MoveBy(int dx, int dy);

 private:
  Dialog& dialog_;
  Point moved_;
};
// A scroll-bar notification from bar `id`, as the bar sends it: line and page requests go
// through the bar itself (which does not move), the others are reported with pos.
void Scroll(Dialog& dialog, int id, ScrollCode code, int pos = 0);

// Input that arrives later, as from an impatient student: queued now and delivered when the
// program next takes in its events (during a draw's pauses, or back in the event loop).
void PostClick(Dialog& dialog, int id);
void PostTyping(Dialog& dialog, int id, std::string_view text);
// An Escape key press on the dialog, queued after `delay_ms` milliseconds of event processing.
void PostEscape(Dialog& dialog, int delay_ms = 0);
// Runs `action` once, the first time the program takes in its events after `delay_ms`
// milliseconds: during a draw (its pauses, or its checks for Escape) or back in the event loop.
void RunLater(int delay_ms, std::function<void()> action);

// Presses and releases a key as the user types it, sent to the control that has the keyboard
// focus in the frame's window (or the window itself), or in a modal dialog's window. Keys are
// written as the menus write them: "Ctrl+C", "Tab", "Shift+Tab", "Space", "Return", "Right".
// Accelerators and shortcuts see the key first, as they see a real one. Returns false for a key
// it cannot read.
bool PressKey(MainFrame& frame, std::string_view key);
bool PressKey(Dialog& dialog, std::string_view key);
// The control of the dialog that has the keyboard focus in its window, or 0.
int FocusedControl(const Dialog& dialog);
// Gives the frame's window the keyboard, as clicking into it does.
void ActivateWindow(MainFrame& frame);

// Chooses a menu-bar item as the user would: command update runs first, a disabled item does
// nothing. Returns false for a disabled or missing item.
bool ChooseMenuCommand(MainFrame& frame, int id);
// What the item shows when its menu opens (command update runs).
struct MenuItemState {
  bool found = false;
  std::string text;
  bool checked = false;
  bool enabled = false;
};
MenuItemState GetMenuItemState(MainFrame& frame, int id);

// What is on screen: the dialog's client area with its controls, or the whole frame, in
// window pixels.
Image GrabWindow(const Dialog& dialog);
Image GrabWindow(const MainFrame& frame);
// What the window system shows of the frame: on a real display the pixels read back from the
// screen, offscreen the toolkit's backing store. Waiting events (repaints, exposures) run first.
// Compared with GrabWindow(frame), which paints the frame afresh, it shows whether every part
// of the screen was repainted when it should have been.
Image GrabScreen(const MainFrame& frame);
// The same for the window that holds a window area.
Image GrabScreen(const WindowArea& area);

// Runs the events that are waiting (posted repaints, moves), user input included.
void ProcessEvents();

// The picture on the clipboard (empty if there is none).
Image ClipboardImage();

// While one exists, ShowMessageBox records its text instead of showing a window and returns at
// once. Captures nest: the newest one records.
class MessageBoxCapture {
 public:
  MessageBoxCapture();
  ~MessageBoxCapture();
  MessageBoxCapture(const MessageBoxCapture&) = delete;
  MessageBoxCapture& operator=(const MessageBoxCapture&) = delete;

  struct Message {
    std::string caption;
    std::string text;
  };
  const std::vector<Message>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

  // For the interceptor: records one message box.
  void Record(std::string_view caption, std::string_view text);

 private:
  std::vector<Message> messages_;
};

// While one exists, TrackPopupMenu records that it opened and picks the queued command (if any)
// instead of showing a menu, unless told to open the next one. Captures nest: the newest one
// answers.
class PopupMenuCapture {
 public:
  PopupMenuCapture();
  ~PopupMenuCapture();
  PopupMenuCapture(const PopupMenuCapture&) = delete;
  PopupMenuCapture& operator=(const PopupMenuCapture&) = delete;

  // The next opening picks this command (once); without one, the menu is dismissed.
  void ChooseNext(int command_id) { next_choice_ = command_id; }
  // Every opening without a queued command asks the chooser, which is given the offered items
  // and answers the command to run (0: dismiss).
  void ChooseWith(std::function<int(const std::vector<int>&)> chooser) {
    chooser_ = std::move(chooser);
  }
  // The next opening shows the real menu, to be worked by keyboard or through accessibility (from
  // a timer that fires while it is open); the menu's own choice counts.
  void OpenNext() { open_next_ = true; }

  struct Opening {
    Point screen;
    std::vector<int> item_ids;  // the command items the menu offered, in order
  };
  const std::vector<Opening>& Openings() const { return openings_; }

  // For the interceptor: records one opening and returns the command to run (0: none), or nothing
  // to show the menu.
  std::optional<int> Answer(Point screen, std::vector<int> item_ids);

 private:
  int next_choice_ = 0;
  std::function<int(const std::vector<int>&)> chooser_;
  bool open_next_ = false;
  std::vector<Opening> openings_;
};

// While one exists, DoModal shows the dialog without blocking and calls the handler, which may
// look at it, grab it or click in it. The run's result is what EndDialog was given if the handler
// ended the dialog (clicking OK, say), else the handler's return value; without a handler it is
// 1 (OK). Captures nest: the newest one answers.
class ModalCapture {
 public:
  explicit ModalCapture(std::function<int(Dialog&)> handler = {});
  ~ModalCapture();
  ModalCapture(const ModalCapture&) = delete;
  ModalCapture& operator=(const ModalCapture&) = delete;

  // Template ids of the dialogs run, in order.
  const std::vector<int>& Runs() const { return runs_; }

  // For the interceptor: records one run and returns its result.
  int Answer(Dialog& dialog);

 private:
  std::function<int(Dialog&)> handler_;
  std::vector<int> runs_;
};

// While one exists, GetSaveFileName records the request and answers with the queued path (once)
// instead of showing a dialog; without one queued it answers as a cancel. Captures nest: the
// newest one answers.
class SaveDialogCapture {
 public:
  SaveDialogCapture();
  ~SaveDialogCapture();
  SaveDialogCapture(const SaveDialogCapture&) = delete;
  SaveDialogCapture& operator=(const SaveDialogCapture&) = delete;

  // The next request gets this path (nothing: it is cancelled).
  void ChooseNext(std::optional<std::string> path) { next_path_ = std::move(path); }
  const std::vector<SaveFileRequest>& Requests() const { return requests_; }

  // For the interceptor: records one request and returns the path to save to.
  std::optional<std::string> Answer(const SaveFileRequest& request);

 private:
  std::optional<std::string> next_path_;
  std::vector<SaveFileRequest> requests_;
};

}  // namespace orvane::fw::testing
