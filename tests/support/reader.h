// A screen reader's and a keyboard user's view of the program's windows, for tests: the accessible
// interface of a control or of a window's client area, what the picture is read as, and the walk
// of the Tab key through a window. Test support, not part of the program.
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <string>
#include <vector>

#include "framework/main_frame.h"
#include "framework/window_glue.h"
#include "support/test_driver.h"

namespace orvane::fw::testing {

inline QAccessibleInterface* Reader(Dialog& dialog, int id) {
  return QAccessible::queryAccessibleInterface(DialogAccess::Of(dialog).Find(id)->widget);
}

inline QAccessibleValueInterface* ReaderValue(Dialog& dialog, int id) {
  return Reader(dialog, id)->valueInterface();
}

// The reader's request, and the event loop's turn right after, where a press or a toggle runs.
inline void ReaderAction(Dialog& dialog, int id, const QString& action) {
  Reader(dialog, id)->actionInterface()->doAction(action);
  ProcessEvents();
}

// The window's picture as a screen reader reads it.
inline std::string ReadPicture(Dialog& dialog) {
  QAccessibleInterface* client =
      QAccessible::queryAccessibleInterface(DialogAccess::Of(dialog).client.data());
  return client->text(QAccessible::Description).toStdString();
}

// Brings the window up with the keyboard in it and puts the focus on the control, as Tab would.
inline void FocusControl(MainFrame& frame, Dialog& dialog, int id) {
  ActivateWindow(frame);
  dialog.BringToTop();
  ProcessEvents();
  DialogAccess::Of(dialog).Find(id)->widget->setFocus(Qt::TabFocusReason);
  ProcessEvents();
}

// The controls Tab reaches from `start`, in order, until it comes back to `start` (at most 60).
inline std::vector<int> TabWalk(MainFrame& frame, Dialog& dialog, int start) {
  FocusControl(frame, dialog, start);
  std::vector<int> order{FocusedControl(dialog)};
  for (int i = 0; i < 60; ++i) {
    PressKey(frame, "Tab");
    if (FocusedControl(dialog) == start) break;
    order.push_back(FocusedControl(dialog));
  }
  return order;
}

inline void PressKeys(MainFrame& frame, const char* key, int times) {
  for (int i = 0; i < times; ++i) PressKey(frame, key);
}

}  // namespace orvane::fw::testing
