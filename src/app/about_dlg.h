// The About box (dialog 100): the icon, the version line and a line about the program. Modal; OK
// closes it.
#pragma once

#include "framework/dialog.h"

namespace orvane {

class CAboutDlg : public fw::Dialog {
 public:
  explicit CAboutDlg(fw::WindowArea& area);
};

}  // namespace orvane
