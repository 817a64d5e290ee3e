// The column dialog (modal), when a data file or paste holds several columns that could give a
// population: one choice per column with its name, first values and count, the first checked;
// OK takes the checked one, Cancel or Escape none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/dialog.h"

namespace orvane {

// The dialog lists this many columns at most.
// FIXME: a table with more columns that hold values offers only its first eight here (--column
// reaches the others); a scrolled list would offer them all.
inline constexpr int kMostColumnsListed = 8;

class CColumnDlg : public fw::Dialog {
 public:
  // `caption`: the command's name ("Open Data"); `source_name`: what the prompt asks about
  // ("heights.csv", "the pasted data"); `descriptions`: one line per column ("height: 172, 168,
  // 181, ... (120 values)"), the first kMostColumnsListed of them shown.
  CColumnDlg(fw::WindowArea& area, std::string caption, std::string source_name,
             std::vector<std::string> descriptions);

  // The index of the column chosen with OK.
  std::optional<int> Chosen() const { return chosen_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id) override;

 private:
  std::string caption_;
  std::string source_name_;
  std::vector<std::string> descriptions_;
  std::optional<int> chosen_;
};

// Shows the dialog over the area and returns the column chosen, or nothing when cancelled.
std::optional<int> AskForColumn(fw::WindowArea& area, const std::string& caption,
                                const std::string& source_name,
                                const std::vector<std::string>& descriptions);

}  // namespace orvane
