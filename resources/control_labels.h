// What screen readers call the controls whose captions do not say it (picture buttons, edit
// fields, read-outs, scroll bars, the one-letter speed buttons), and a line on what a control
// does. Data for the framework's accessibility; the windows never read it.
#pragma once

#include <string_view>

namespace orvane::res {

struct ControlLabel {
  int dialog_id;
  int control_id;
  std::string_view name;         // empty: the caption, or the text drawn on the control, names it
  std::string_view description;  // empty: none
};

// The label of a control of a dialog, or nullptr when it has none.
const ControlLabel* FindControlLabel(int dialog_id, int control_id);

}  // namespace orvane::res
