// The application object: owns the program state, the drawing resources, the cross-window
// interface and the main frame, and runs the start-up. The framework's Application (the event
// loop) must exist first.
#pragma once

#include <memory>

#include "app/app_program_windows.h"
#include "logic/app/command_line.h"
#include "window_common/drawing_resources.h"

namespace orvane {

struct ProgramState;
class CMainFrame;

inline constexpr std::string_view kFrameTitle = "Orvane Program";

class COrvaneApp {
 public:
  explicit COrvaneApp(const CommandLine& options = {});
  ~COrvaneApp();
  COrvaneApp(const COrvaneApp&) = delete;
  COrvaneApp& operator=(const COrvaneApp&) = delete;

  // Creates the main frame (which creates and places the windows), sets the title and shows the
  // frame. Returns false when the frame could not be made.
  bool InitInstance();

  ProgramState& State() { return *state_; }
  DrawingResources& Graphics() { return gfx_; }
  ProgramWindows& Windows() { return windows_; }
  // Valid after InitInstance.
  CMainFrame& Frame() { return *frame_; }

 private:
  CommandLine options_;
  std::unique_ptr<ProgramState> state_;
  DrawingResources gfx_;
  AppProgramWindows windows_;
  std::unique_ptr<CMainFrame> frame_;
};

}  // namespace orvane
