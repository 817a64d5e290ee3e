// What the Distribution, Samples and Intervals windows share: the sample size and number of
// samples fields, bound before the window's other fields, and the step of their change handlers
// that holds a typed number to its limit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/dialog.h"

namespace orvane {

class ProgramWindows;

class CSamplingDlg : public fw::Dialog {
 public:
  // Bound fields.
  std::string sample_size_text;
  std::string sample_count_text;

 protected:
  CSamplingDlg(int template_id, fw::WindowArea& area, int sample_size_id, int sample_count_id);

  // A typed number its check corrected: the box that says so, then the field's text set to the
  // corrected number (the caller writes the fields back as its window does). Returns whether
  // there was a correction.
  static bool HoldToLimit(ProgramWindows& windows, std::string& text, std::optional<int> corrected,
                          std::string_view message);
};

}  // namespace orvane
