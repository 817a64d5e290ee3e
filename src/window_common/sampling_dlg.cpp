/*
 * Binds the two number fields the sampling windows share, and turns a check's optional correction
 * into a message and a new field text.
 */
#include "window_common/sampling_dlg.h"

#include "logic/base/format.h"
#include "logic/core/program_windows.h"

namespace orvane {

CSamplingDlg::CSamplingDlg(int template_id, fw::WindowArea& area, int sample_size_id,
                           int sample_count_id)
    : fw::Dialog(template_id, area) {
  BindText(sample_size_id, &sample_size_text);
  BindText(sample_count_id, &sample_count_text);
}

bool CSamplingDlg::HoldToLimit(ProgramWindows& windows, std::string& text,
                               std::optional<int> corrected, std::string_view message) {
  // An empty `corrected` means the number stood: no box, text untouched.
  if (!corrected) return false;
  windows.ShowMessage(message);
  text = Format("%i", *corrected);
  return true;
}

}  // namespace orvane
