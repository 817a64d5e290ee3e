#include "framework/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "framework/application.h"
#include "framework/window_glue.h"
#include "framework/window_interceptor.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <unistd.h>

#include <QTimer>
#include <filesystem>
#include <fstream>
#include <utility>
#endif

namespace orvane::fw {

std::optional<std::string> GetSaveFileName(const SaveFileRequest& request) {
  if (WindowInterceptor* interceptor = CurrentWindowInterceptor()) {
    std::optional<std::string> path;
    if (interceptor->InterceptSaveFile(request, path)) return path;
  }
  // Kept between calls and moved only by an accepted choice, so a cancelled or intercepted request
  // leaves the next starting folder unchanged.
  static QString last_folder = QDir::homePath();
  QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title),
                     QDir(last_folder).filePath(ToQString(request.suggested_name)),
                     ToQString(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(ToQString(request.suffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().front();
  last_folder = QFileInfo(chosen).absolutePath();
  return FromQString(chosen);
}

std::optional<std::string> GetOpenFileName(const OpenFileRequest& request) {
  if (WindowInterceptor* interceptor = CurrentWindowInterceptor()) {
    std::optional<std::string> path;
    if (interceptor->InterceptOpenFile(request, path)) return path;
  }
  static QString last_folder = QDir::homePath();
  QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title), last_folder,
                     ToQString(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Any name may be typed: one that is not there gets the program's own answer, naming it.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().front();
  last_folder = QFileInfo(chosen).absolutePath();
  return FromQString(chosen);
}

#ifdef __EMSCRIPTEN__
namespace {

// The picker's file types from a dialog filter: ".csv,.tsv" from "Data files (*.csv *.tsv)";
// nothing (every file) when a group takes all files, as "All files (*)" does.
std::string AcceptList(const std::string& filter) {
  std::string accept;
  std::size_t open = filter.find('(');
  while (open != std::string::npos) {
    const std::size_t close = filter.find(')', open);
    if (close == std::string::npos) break;
    std::size_t start = open + 1;
    while (start < close) {
      std::size_t end = filter.find(' ', start);
      if (end == std::string::npos || end > close) end = close;
      const std::string pattern = filter.substr(start, end - start);
      if (pattern == "*" || pattern == "*.*") return {};
      if (pattern.size() > 2 && pattern.compare(0, 2, "*.") == 0) {
        accept += (accept.empty() ? "" : ",") + pattern.substr(1);
      }
      start = end + 1;
    }
    open = filter.find('(', close);
  }
  return accept;
}

// The pick the browser may still answer, and the bytes of its answer on their way in.
struct Pick {
  int number = 0;
  std::function<void(const std::string&)> chosen;
  std::string arriving;
};

Pick& CurrentPick() {
  static Pick pick;
  return pick;
}

// Runs `chosen` once nothing waits for an answer and no draw runs: a box the command opens must
// not nest inside another, nor a new session or population arrive in the middle of a series.
void HandOver(const std::string& path, const std::function<void(const std::string&)>& chosen) {
  if (UserInputHold::Held() || QApplication::activeModalWidget() != nullptr ||
      QApplication::activePopupWidget() != nullptr) {
    QTimer::singleShot(100, qApp, [path, chosen] { HandOver(path, chosen); });
    return;
  }
  chosen(path);
}

// Picked files are kept in a folder of their own, which the page then works in, so that a file is
// known by the name it has on the computer (and its messages name it so).
void EnterPickedFolder() {
  static const bool entered = [] {
    std::error_code error;
    std::filesystem::create_directories("/picked", error);
    return chdir("/picked") == 0;
  }();
  (void)entered;
}

// The name the picked file is kept under in the picked folder: the browser's name without any
// folder part, so that no name can reach a file outside that folder.
std::string PickedFileName(const std::string& browser_name) {
  const std::string name = std::filesystem::path(browser_name).filename().string();
  if (name.empty() || name == "." || name == "..") return "picked file";
  return name;
}

}  // namespace

extern "C" {

// Room for the picked file's name followed by its bytes (or by nothing, when it was unreadable).
EMSCRIPTEN_KEEPALIVE char* orvane_picked_file_room(int bytes) {
  std::string& arriving = CurrentPick().arriving;
  arriving.assign(static_cast<std::size_t>(bytes), '\0');
  return arriving.data();
}

// The browser's answer to pick `number`, in the room above: a name of name_bytes, then the file's
// bytes when the file could be read. An unreadable file is handed over as a name with no file
// behind it, which the command refuses as it refuses a file it cannot open.
EMSCRIPTEN_KEEPALIVE void orvane_picked_file(int number, int name_bytes, int readable) {
  Pick& pick = CurrentPick();
  std::string arriving = std::move(pick.arriving);
  pick.arriving.clear();
  if (number != pick.number || !pick.chosen) return;
  const std::string name = PickedFileName(arriving.substr(0, static_cast<std::size_t>(name_bytes)));
  EnterPickedFolder();
  std::error_code error;
  std::filesystem::remove(name, error);
  if (readable) {
    std::ofstream file(name, std::ios::binary);
    file.write(arriving.data() + name_bytes,
               static_cast<std::streamsize>(arriving.size()) - name_bytes);
  }
  // The browser's callback returns at once; the command goes on from the event loop.
  QTimer::singleShot(0, qApp, [name, chosen = std::move(pick.chosen)] { HandOver(name, chosen); });
}

}  // extern "C"

// The page opens the browser's picker on a hidden file input. Only its change event answers (a
// cancel sends none, or one with no file); at most `largest` + 1 bytes of the file are read.
// clang-format off
EM_JS(void, OpenBrowserPicker, (int number, const char* accept, double largest), {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = UTF8ToString(accept);
  input.style.display = "none";
  input.addEventListener("change", function() {
    const file = input.files && input.files[0];
    if (!file) return;
    const name = new TextEncoder().encode(file.name);
    const deliver = function(bytes, readable) {
      const room = _orvane_picked_file_room(name.length + bytes.length);
      HEAPU8.set(name, room);
      HEAPU8.set(bytes, room + name.length);
      _orvane_picked_file(number, name.length, readable);
    };
    file.slice(0, largest + 1).arrayBuffer().then(
        function(buffer) { deliver(new Uint8Array(buffer), 1); },
        function() { deliver(new Uint8Array(0), 0); });
  });
  document.body.appendChild(input);
  input.click();
  document.body.removeChild(input);
});
// clang-format on

void ChooseFileToOpen(const OpenFileRequest& request,
                      std::function<void(const std::string&)> chosen) {
  if (CurrentWindowInterceptor() == nullptr) {
    Pick& pick = CurrentPick();
    ++pick.number;
    pick.chosen = std::move(chosen);
    OpenBrowserPicker(pick.number, AcceptList(request.filter).c_str(),
                      static_cast<double>(request.largest_bytes));
    return;
  }
  if (const std::optional<std::string> path = GetOpenFileName(request)) chosen(*path);
}
#else
void ChooseFileToOpen(const OpenFileRequest& request,
                      std::function<void(const std::string&)> chosen) {
  if (const std::optional<std::string> path = GetOpenFileName(request)) chosen(*path);
}
#endif

}  // namespace orvane::fw
