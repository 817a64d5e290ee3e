// Where the windows that would wait for the user (the message box, a popup menu, a modal dialog,
// the save dialog)
// can be answered at once by whatever drives the program without a user: the test support
// installs one. While one is installed the framework asks it first; what it declines is shown as
// usual.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/file_dialog.h"
#include "logic/base/rect.h"

namespace orvane::fw {

class Dialog;

class WindowInterceptor {
 public:
  virtual ~WindowInterceptor() = default;

  // A message box with this caption and text; true when it was answered (nothing is shown).
  virtual bool InterceptMessageBox(std::string_view caption, std::string_view text) = 0;
  // A popup menu at the screen point offering these command items in order: the command to run
  // (0 dismisses the menu), or nothing to show the menu.
  virtual std::optional<int> InterceptPopupMenu(Point screen, const std::vector<int>& item_ids) = 0;
  // Whether InterceptModal runs the next modal dialog instead of its own event loop.
  virtual bool InterceptsModal() const = 0;
  // Runs a modal dialog that is shown but does not block; returns its result (unless the dialog
  // ended itself, whose result counts).
  virtual int InterceptModal(Dialog& dialog) = 0;
  // The save dialog for the request: true when answered, with `path` the file chosen (nothing:
  // cancelled); false to show the dialog.
  virtual bool InterceptSaveFile(const SaveFileRequest& request,
                                 std::optional<std::string>& path) = 0;
  // The open dialog, the same way; by default it is shown.
  virtual bool InterceptOpenFile(const OpenFileRequest& request, std::optional<std::string>& path) {
    (void)request;
    (void)path;
    return false;
  }
};

// Installs the interceptor (nullptr removes it); returns the one it replaces.
WindowInterceptor* SetWindowInterceptor(WindowInterceptor* interceptor);
WindowInterceptor* CurrentWindowInterceptor();

}  // namespace orvane::fw
