// Help > Getting Started: a short page with a first session, what the four windows show and the
// keys, drawn in the windows' own fonts and colours. Modal; OK or Escape closes it.
#pragma once

#include "framework/dialog.h"

namespace orvane {

class CGettingStartedDlg : public fw::Dialog {
 public:
  explicit CGettingStartedDlg(fw::WindowArea& area);

 protected:
  void OnPaint(fw::DeviceContext& dc) override;
};

}  // namespace orvane
