// The desktop's own dialog for choosing where to save a file. It asks before it lets the user
// replace an existing file. A window interceptor (the tests') may answer it instead.
#pragma once

#include <cstddef>
#include <functional>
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
  // The most the command reads of a file; a page copies no more than one byte beyond it (see
  // ChooseFileToOpen).
  std::size_t largest_bytes = 64 * 1024 * 1024;
};

// The file chosen (typed names need not exist), or nothing when the user cancelled. The dialog
// opens in the folder last opened from in this session (at first the home folder).
std::optional<std::string> GetOpenFileName(const OpenFileRequest& request);

// Lets the user choose a file to open and runs `chosen` with its path; nothing at all happens when
// the user cancels. On the desktop (and whenever an interceptor answers) this is GetOpenFileName,
// and `chosen` has run when it returns. In the browser it is the browser's own file picker, which
// answers later, if ever: the command that asked has returned long before. The file is then copied
// into the page's own file system under its name on the computer (at most largest_bytes + 1 bytes
// of it, so that the command's own size check refuses a larger file without the page holding it
// all), and `chosen` runs from the event loop with that name as the path, once no draw, menu or
// modal window is in the way. A later pick replaces one that has not answered.
void ChooseFileToOpen(const OpenFileRequest& request,
                      std::function<void(const std::string&)> chosen);

}  // namespace orvane::fw
