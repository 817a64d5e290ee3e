// The main frame: a top-level window with a menu bar built from a menu template, a status bar
// (message pane and the Caps, Num and Scroll Lock indicators) and, filling the rest, the window
// area in which the program's floating dialogs live. A derived frame handles the menu commands
// and sets their state each time a menu opens.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/image.h"
#include "framework/menu.h"
#include "logic/base/rect.h"

namespace orvane::res {
struct MenuTemplate;
struct MenuItemTemplate;
}  // namespace orvane::res

namespace orvane::fw {

class Dialog;
struct DialogAccess;

// The area the floating dialogs live in: they are its children, placed relative to its top-left
// corner (a template position of 0,0 is that corner) and clipped to it. The main frame owns one;
// tests and tools may build a stand-alone one in its own window.
class WindowArea {
 public:
  // A stand-alone area of the given client size in window pixels, shown in its own window.
  WindowArea(int width, int height);
  ~WindowArea();
  WindowArea(const WindowArea&) = delete;
  WindowArea& operator=(const WindowArea&) = delete;

  // The area's client rectangle in screen coordinates.
  Rect ScreenRect() const;
  double DisplayScale() const;

  struct Impl;

 private:
  friend class MainFrame;
  friend struct DialogAccess;
  explicit WindowArea(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The status bar's message pane shows this when nothing else is to be said.
inline constexpr std::string_view kStatusReady = "Ready";

class MainFrame {
 public:
  // Builds the frame hidden, with an empty menu bar and the status bar showing "Ready".
  MainFrame();
  virtual ~MainFrame();
  MainFrame(const MainFrame&) = delete;
  MainFrame& operator=(const MainFrame&) = delete;

  // Replaces the menu bar by the template's menus (submenus bracket their items).
  void SetMenu(const res::MenuTemplate& menu);
  void SetTitle(std::string_view title);
  std::string Title() const;
  // The message pane; SetStatusText(kStatusReady) puts back the idle text.
  void SetStatusText(std::string_view text);
  std::string StatusText() const;
  // Every pane's text from left to right: the message pane, then "CAP", "NUM", "SCRL" (the lock
  // indicators, always greyed).
  std::vector<std::string> StatusPanes() const;

  // Outer geometry in screen coordinates (window pixels).
  void SetGeometry(int x, int y, int width, int height);
  Rect GetWindowRect() const;
  void Show();
  bool IsVisible() const;
  // Closes the frame as File > Exit does: OnClose runs (which by default quits the event loop).
  void Close();

  WindowArea& Area() { return *area_; }
  // F11 (main_frame_full_screen.cpp): the active floating window alone, as large as the screen
  // holds it, without the menu bar and the status bar; again, or Escape, puts the frame and the
  // windows back as they were. Nothing happens when no floating window is shown.
  void ToggleFullScreen();
  bool IsFullScreen() const;
  // Runs a modal dialog over the frame and returns its result.
  int RunModal(Dialog& dialog);

  // Runs command update for the item, then its command if it is enabled. Returns false when no
  // item has the id or the item is disabled. (The test driver and keyboard paths use it.)
  bool ChooseCommand(int id);
  // The item's state after command update, as a menu about to open would show it; an id
  // without an item gives a CommandUi with id 0.
  CommandUi QueryCommand(int id);

  // Runs the repaints that are waiting and paints the frame and all its windows now, so that a
  // Capture made next is complete.
  void PaintNow();
  // What the frame shows, its windows included, in window pixels.
  Image Capture() const;

  // While the screen is held, nothing of the frame is painted on it: windows shown, moved,
  // drawn and hidden meanwhile appear once, as they stand when the last hold is released (the
  // next turn of the event loop paints them). Holds nest.
  void HoldScreen();
  void ReleaseScreen();

  struct Impl;

 protected:
  // A menu command was chosen.
  virtual void OnCommand(int id);
  // Called for every command item of a menu that is about to open, every time, with the
  // template text, no check mark and enabled; the frame changes what it must.
  virtual void OnUpdateCommand(int id, CommandUi& ui);
  // The frame's close box or Close(). Default: quits the application's event loop.
  virtual void OnClose();
  // One local file was dropped on the frame or one of its windows (never while a draw holds the
  // input). Default: nothing.
  virtual void OnDropFile(const std::string& path);

 private:
  friend struct DialogAccess;
  void AddAccelerator(const res::MenuItemTemplate& command);

  std::unique_ptr<Impl> impl_;
  std::unique_ptr<WindowArea> area_;
};

}  // namespace orvane::fw
