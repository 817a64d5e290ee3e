// The desktop's own dialog for choosing where to save a file. It asks before it lets the user
// replace an existing file. A window interceptor (the tests') may answer it instead.
#pragma once

#include <optional>
#include <string>

namespace orvane::fw {

struct SaveFileRequest {
  std::string title;           // "Export Samples"
  std::string suggested_name;  // "samples.csv"
  std::string filter;          // "CSV files (*.csv)"
  std::string suffix;          // "csv": added to a name typed without one
};

// The path chosen, or nothing when the user cancelled. The dialog opens in the folder last saved
// to in this session (at first the home folder).
std::optional<std::string> GetSaveFileName(const SaveFileRequest& request);

// The desktop's own dialog for choosing a file to open.
struct OpenFileRequest {
  std::string title;   // "Open Data"
  std::string filter;  // "Data files (*.csv *.tsv *.txt);;All files (*)"
};

// The file chosen (typed names need not exist), or nothing when the user cancelled. The dialog
// opens in the folder last opened from in this session (at first the home folder).
std::optional<std::string> GetOpenFileName(const OpenFileRequest& request);

}  // namespace orvane::fw
