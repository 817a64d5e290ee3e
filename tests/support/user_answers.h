// Answers the windows that wait for the user (message boxes, modal dialogs, save dialogs, popup
// menus) the way a user does: the real window is shown, and clicks and keys reach it through the
// window system's own input path, the road a mouse or a keyboard takes, not sent to its widgets
// directly. A window the user could not close that way is reported, then closed by force so that
// the test goes on and fails instead of hanging. Test support, not part of the program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::fw::testing {

// A window that is open and waiting, as the user sees it.
class WaitingWindow {
 public:
  enum class Kind { kMessageBox, kDialog, kSaveDialog, kPopupMenu };

  struct Impl;
  explicit WaitingWindow(Impl& impl) : impl_(impl) {}

  Kind WhatKind() const;
  // The message of a box; the title of a dialog; empty for a menu.
  std::string Text() const;
  // The window's push buttons, in the order its layout shows them (left to right).
  int ButtonCount() const;

  // A click on the index-th push button (taken modulo their number; nothing without buttons).
  void ClickButton(int index);
  // A click on the push button with this caption (its mnemonic's & left out); false when there is
  // none.
  bool ClickButton(std::string_view caption);
  // A key pressed and released as the menus write it ("Return", "Escape", "Space", "Down",
  // "Ctrl+A"), reaching the control that has the keyboard focus.
  void PressKey(std::string_view key);
  // A click into the text field that has the keyboard focus (or else the first one), its text
  // selected with Ctrl+A and the text typed over it key by key. False when there is no field.
  bool TypeIntoField(std::string_view text);
  // For a popup menu: the index-th item (modulo the number of items) chosen with the arrow keys
  // and Return.
  void ChooseItem(int index);

 private:
  Impl& impl_;
};

// While one exists, every window that waits for the user is shown and given to `reply` once it is
// open. A reply that leaves the window open is tried twice more; after that the window counts as
// one the user could not close.
class UserAnswers {
 public:
  using Reply = std::function<void(WaitingWindow&)>;
  explicit UserAnswers(Reply reply);
  ~UserAnswers();
  UserAnswers(const UserAnswers&) = delete;
  UserAnswers& operator=(const UserAnswers&) = delete;

  struct Opened {
    WaitingWindow::Kind kind;
    std::string text;
    bool closed_by_user = false;
    // Opened while a draw held the user's input back, which the program must never do.
    bool while_input_held = false;
  };
  // Every waiting window answered so far, in the order they opened.
  const std::vector<Opened>& Windows() const;
  // How many of them the user could not close.
  long Unclosable() const;
  long Count(WaitingWindow::Kind kind) const;

  struct Watcher;

 private:
  std::unique_ptr<Watcher> watcher_;
};

// The usual replies: a message box closed by a click on OK, by Return, Escape or Space; anything
// else dismissed with Escape.
enum class BoxReply { kClickOk, kReturn, kEscape, kSpace };
void ReplyToBox(WaitingWindow& window, BoxReply reply);
std::string_view NameOf(BoxReply reply);
inline constexpr BoxReply kAllBoxReplies[] = {BoxReply::kClickOk, BoxReply::kReturn,
                                              BoxReply::kEscape, BoxReply::kSpace};

}  // namespace orvane::fw::testing
