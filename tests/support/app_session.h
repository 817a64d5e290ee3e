// What every window's test session starts from: the real application object, started as a
// student starts it (with a fixed seed) at a display scale, its state and frame, menu commands,
// and the picture the session's window draws into with the texts recorded on it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "logic/core/program_state.h"
#include "support/session_options.h"
#include "support/test_driver.h"
#include "window_common/drawing_resources.h"

namespace orvane::testing {

class AppSession {
 public:
  // picture: the window's off-screen picture among the drawing resources.
  AppSession(double scale, fw::MemoryDC DrawingResources::*picture)
      : app_(test::SeededSession(1234, scale)), picture_(picture) {
    app_.InitInstance();
  }

  ProgramState& State() { return app_.State(); }
  CMainFrame& Frame() { return app_.Frame(); }
  COrvaneApp& App() { return app_; }
  ProgramWindows& Windows() { return app_.Windows(); }
  fw::Image& Picture() { return (app_.Graphics().*picture_).GetImage(); }

  void Choose(int command) { ASSERT_TRUE(fw::testing::ChooseMenuCommand(Frame(), command)); }

  // The texts recorded in the rectangle, and whether one reads `text`.
  std::vector<std::string> TextsIn(const Rect& r) {
    std::vector<std::string> texts;
    for (const fw::RecordedText& t : Picture().Texts().InRect(r)) texts.push_back(t.text);
    return texts;
  }
  bool HasText(std::string_view text) { return Picture().Texts().Find(text) != nullptr; }

 private:
  COrvaneApp app_;
  fw::MemoryDC DrawingResources::*picture_;
};

}  // namespace orvane::testing
