// Menu command state as the program sets it when a menu opens: check mark, enabled state and
// item text of one command. The main frame's OnUpdateCommand fills one for every item, each time
// its menu opens.
#pragma once

#include <string>
#include <string_view>

namespace orvane::fw {

struct CommandUi {
  int id = 0;
  std::string text;  // starts as the template's text ("&" marks the mnemonic, "\t" the shortcut)
  bool checked = false;
  bool enabled = true;

  void SetCheck(bool on) { checked = on; }
  void Enable(bool on) { enabled = on; }
  void SetText(std::string_view t) { text = t; }
};

}  // namespace orvane::fw
