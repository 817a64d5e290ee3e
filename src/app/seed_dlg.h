// The Seed dialog (dialog 151, modal), from Options > Seed...: the seed of the next draws, typed as
// a whole number or left empty for the clock, and the seed that drew the current series. OK with
// text that is no seed keeps the dialog open and says why under the field; nothing changes.
#pragma once

#include <string>

#include "framework/dialog.h"

namespace orvane {

struct ProgramState;

class CSeedDlg : public fw::Dialog {
 public:
  CSeedDlg(ProgramState& state, fw::WindowArea& area);

 protected:
  void OnInitDialog() override;
  void OnCommand(int id) override;

 private:
  ProgramState& state_;
  std::string seed_text_;
  std::string refusal_text_;
  std::string series_text_;
};

}  // namespace orvane
