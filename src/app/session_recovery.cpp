/*
 * Stores the running session from a repeating timer and, at start-up, offers the file a former run
 * left behind. KeepNow compares the session's text with the text last stored and skips the disk
 * when they are equal. An empty path turns all of it off: no timer, no writing, no removal and no
 * question.
 */
#include "app/session_recovery.h"

#include <filesystem>
#include <system_error>

#include "app/main_frame.h"
#include "app/session_frame.h"
#include "framework/application.h"
#include "framework/message_box.h"
#include "framework/repeating_timer.h"
#include "logic/base/file_replace.h"
#include "logic/session/session_file.h"

namespace orvane {

SessionRecovery::SessionRecovery(CMainFrame& frame, ProgramState& state, std::string path)
    : frame_(frame), state_(state), path_(std::move(path)) {
  if (path_.empty()) return;
  timer_ =
      std::make_unique<fw::RepeatingTimer>(kRecoveryIntervalMilliseconds, [this] { KeepNow(); });
}

SessionRecovery::~SessionRecovery() {
  // Stopped first, so that no tick can write the file again after it is removed.
  timer_.reset();
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::remove(std::filesystem::u8path(path_), error);
}

void SessionRecovery::KeepNow() {
  // A draw lets the windows repaint between samples, and this runs then too: a series half drawn
  // is no session.
  if (path_.empty() || fw::UserInputHold::Held()) return;
  std::string text = WriteSessionText(SessionOfFrame(frame_, state_));
  if (text == written_) return;
  // Remembered only once the file is replaced; after a failure the next tick tries again.
  if (ReplaceFile(path_, text).empty()) written_ = std::move(text);
}

void OfferRecovery(CMainFrame& frame, const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(std::filesystem::u8path(path), error)) return;
  frame.PaintNow();
  if (fw::AskYesNo(kRestoreQuestion)) frame.RestoreSessionFile(path);
}

}  // namespace orvane
