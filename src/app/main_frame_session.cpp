// Lesson files: File > Open Session, Open Recent, Save Session and Save Session As. A file is
// read whole (size-capped) and checked field by field before anything changes, so a refused
// file leaves the session exactly as it was; a saved file replaces the old one only once it is
// complete on disk.
#include <string>

#include "app/main_frame.h"
#include "app/session_frame.h"
#include "app/session_places.h"
#include "framework/application.h"
#include "framework/browser.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "logic/base/file_replace.h"
#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/session/session_file.h"

namespace orvane {
namespace {

constexpr const char* kSessionFilter = "Orvane sessions (*.orvane)";

// The name a file is shown by in the menu: its last path component.
std::string FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string CMainFrame::ReadAndApplySessionFile(const std::string& path, Report report) {
  std::string error;
  const std::optional<std::string> text = ReadFileCapped(path, kMaxSessionFileBytes, error);
  const SessionReading reading =
      text ? ReadSessionText(*text) : SessionReading{std::nullopt, error};
  if (!reading.session) {
    const std::string message =
        Format("%s cannot be opened: %s.", path.c_str(), reading.problem.c_str());
    if (report == Report::kMessageBox) fw::ShowMessageBox(message);
    return message;
  }
  ApplySession(*this, state_, context_.windows, *reading.session);
  return {};
}

std::string CMainFrame::OpenSessionFile(const std::string& path, Report report) {
  std::string problem = ReadAndApplySessionFile(path, report);
  if (!problem.empty()) return problem;
  session_path_ = path;
  RememberSessionFile(path);
  SetStatusText(Format("Session opened from %s", path.c_str()));
  return {};
}

std::string CMainFrame::RestoreSessionFile(const std::string& path) {
  std::string problem = ReadAndApplySessionFile(path, Report::kMessageBox);
  if (problem.empty()) SetStatusText("The last session is back");
  return problem;
}

void CMainFrame::AskForSessionToOpen() {
  fw::ChooseFileToOpen({"Open Session", kSessionFilter, kMaxSessionFileBytes},
                       [this](const std::string& path) { OpenSessionFile(path); });
}

void CMainFrame::OpenRecentSession(int index) {
  const std::vector<std::string> files = RecentSessionFiles();
  if (index < static_cast<int>(files.size())) OpenSessionFile(files[index]);
}

std::string CMainFrame::RecentItemText(int index) const {
  const std::vector<std::string> files = RecentSessionFiles();
  if (index >= static_cast<int>(files.size())) return {};
  return Format("&%i %s", index + 1, FileName(files[index]).c_str());
}

void CMainFrame::SaveSession() {
  // A page cannot write to the disk: every save there is a download (SaveSessionAs).
  if (session_path_.empty() || fw::InBrowser()) return SaveSessionAs();
  WriteSessionFile(session_path_);
}

void CMainFrame::SaveSessionAs() {
  const std::string suggested = session_path_.empty() ? "lesson.orvane" : FileName(session_path_);
  if (fw::InBrowser()) {
    fw::OfferDownload(suggested, WriteSessionText(SessionOfFrame(*this, state_)));
    SetStatusText(Format("Session saved as %s in the browser's downloads", suggested.c_str()));
    return;
  }
  const std::optional<std::string> path =
      fw::GetSaveFileName({"Save Session", suggested, kSessionFilter, "orvane"});
  if (path) WriteSessionFile(*path);
}

void CMainFrame::WriteSessionFile(const std::string& path) {
  const std::string text = WriteSessionText(SessionOfFrame(*this, state_));
  if (const std::string error = ReplaceFile(path, text); !error.empty()) {
    fw::ShowMessageBox(
        Format("The session could not be saved in %s: %s.", path.c_str(), error.c_str()));
    return;
  }
  session_path_ = path;
  RememberSessionFile(path);
  SetStatusText(Format("Session saved in %s", path.c_str()));
}

}  // namespace orvane
