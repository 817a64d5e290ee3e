// The Population Settings dialog: the student gives the population a mean and a standard
// deviation for display (say 100 and 15). SET changes only the display transform, DEFAULT returns
// to the internal scale, CANCEL puts back the values in force; each then redraws every window.
// A SET that cannot give a sound transform is refused with the reason in the status bar.
#pragma once

#include <string>

#include "framework/dialog.h"
#include "window_common/window_context.h"

namespace orvane {

namespace fw {
class MainFrame;
}  // namespace fw

class CSettingsDlg : public fw::Dialog {
 public:
  // Creates the dialog from its template, hidden.
  CSettingsDlg(const WindowContext& context, fw::WindowArea& area);

  // Where a refused SET says why; without one the refusal is silent.
  void SetStatusFrame(fw::MainFrame* frame) { status_frame_ = frame; }

  // Empties both fields (members and controls).
  void ClearFields();

  // The texts of the mean (1113) and SD (1114) fields, exchanged by UpdateData.
  std::string mean_text;
  std::string sd_text;

 protected:
  void OnLButtonDown(Point client, fw::KeyState keys) override;
  void OnCommand(int id) override;

 private:
  void Set();
  void Default();
  void Cancel();
  void RedrawAll();

  WindowContext ctx_;
  fw::MainFrame* status_frame_ = nullptr;
};

}  // namespace orvane
