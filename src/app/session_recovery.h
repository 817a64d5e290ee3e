// Keeps the running session in the recovery file, so that a crash, a kill or a machine that goes
// down loses at most a few seconds: every few seconds, unless a draw is running, the session is
// written again when it changed, whole or not at all. A normal end of the program removes the
// file; a program that starts and finds one asks "Restore the last session?".
#pragma once

#include <memory>
#include <string>

namespace orvane::fw {
class RepeatingTimer;
}  // namespace orvane::fw

namespace orvane {

class CMainFrame;
struct ProgramState;

inline constexpr int kRecoveryIntervalMilliseconds = 3000;
inline constexpr const char* kRestoreQuestion = "Restore the last session?";

class SessionRecovery {
 public:
  // Keeps the session of `frame` in the file at `path` (RecoveryFilePath() in the program).
  SessionRecovery(CMainFrame& frame, ProgramState& state, std::string path);
  // Removes the file: the session ended normally.
  ~SessionRecovery();
  SessionRecovery(const SessionRecovery&) = delete;
  SessionRecovery& operator=(const SessionRecovery&) = delete;

  // Writes the session now if it changed since the last write and no draw is running.
  void KeepNow();

 private:
  CMainFrame& frame_;
  ProgramState& state_;
  std::string path_;
  std::string written_;
  std::unique_ptr<fw::RepeatingTimer> timer_;
};

// At start-up, before the session is kept: when a recovery file is at `path`, asks whether to
// restore it and opens it on Yes. Either way the file is left for the new session's keeper to
// replace.
void OfferRecovery(CMainFrame& frame, const std::string& path);

}  // namespace orvane
