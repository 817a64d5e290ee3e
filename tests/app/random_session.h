// The whole program for the random-input test: the application started as a student starts it
// (with a fixed seed, so a run can be repeated), every picture recording its texts, and the user
// events of random_events.h delivered to it through the test driver. Message boxes, popup menus,
// modal dialogs and save dialogs are shown for real and answered as each event says, with clicks
// and keys that take the window system's road, as a user's do.
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "app/random_events.h"
#include "framework/dialog.h"
#include "logic/core/program_state.h"
#include "support/config_folder.h"
#include "support/test_driver.h"
#include "support/user_answers.h"

namespace orvane::testing {

// The three windows that draw samples, with their copies of the two series fields and their
// DRAW SAMPLES and speed buttons.
struct SeriesControls {
  WindowName window;
  int sample_size;
  int sample_count;
  int draw_samples;
  int speed_f;
  int series_mode;
};
extern const SeriesControls kSeriesControls[3];

class RandomSession {
 public:
  // Files the student saves go into `scratch` (what "<scratch>" in an event's file stands for).
  RandomSession(double scale, std::string scratch);
  RandomSession(const RandomSession&) = delete;
  RandomSession& operator=(const RandomSession&) = delete;

  // Delivers the event and lets the program run what it posted meanwhile, as its event loop
  // would before the next input. False when the event did not reach the program (a hidden
  // window, a control it does not have).
  bool Apply(const RandomEvent& event);
  // How long the longest user action of the last event took to be answered: the whole event
  // less the path typed into a file dialog, or for typing the slowest key. The processor time is
  // the program's own thread's, which other work on a busy machine does not stretch.
  struct ActionTime {
    std::chrono::nanoseconds wall{0};
    std::chrono::nanoseconds processor{0};
  };
  ActionTime LongestAction() const { return longest_action_; }

  ProgramState& State() { return app_.State(); }
  CMainFrame& Frame() { return app_.Frame(); }
  DrawingResources& Graphics() { return app_.Graphics(); }
  double Scale() const { return scale_; }
  // nullptr for the Binomial window before Binomial mode was first chosen.
  fw::Dialog* Window(WindowName name);
  // The message boxes shown since the session began.
  long MessageCount() const {
    return answers_.Count(fw::testing::WaitingWindow::Kind::kMessageBox);
  }
  // The modal dialogs, save dialogs and popup menus opened since the session began.
  long ModalCount() const {
    return answers_.Count(fw::testing::WaitingWindow::Kind::kDialog) +
           answers_.Count(fw::testing::WaitingWindow::Kind::kSaveDialog);
  }
  long PopupCount() const { return answers_.Count(fw::testing::WaitingWindow::Kind::kPopupMenu); }
  // What went wrong with the waiting windows opened since the last call: one the user could not
  // close, or one opened while a draw held the user's input back.
  std::vector<std::string> TakeWaitingWindowFaults();

  // Texts that the user's keys left in some field: a field showing one of them shows what the
  // student typed, not something the program wrote.
  const std::set<std::string>& TypedTexts() const { return typed_texts_; }

 private:
  void Answer(fw::testing::WaitingWindow& window);
  bool TypeKeyByKey(fw::Dialog& dialog, int id, const std::string& text);
  void NoteTypedText(const RandomEvent& event, const std::string& before);
  void NoteFocusedText();
  bool AskReader(fw::Dialog& dialog, int id, const std::string& request);

  // The recent lesson files are the run's own too.
  test::ConfigFolder config_;
  double scale_;
  COrvaneApp app_;
  fw::testing::UserAnswers answers_;
  std::size_t windows_checked_ = 0;  // of answers_.Windows()
  std::string scratch_;
  const RandomEvent* current_ = nullptr;
  ActionTime longest_action_;
  std::optional<ActionTime> typing_longest_;
  // The time spent typing a path into a file dialog during the event: the student's typing, key
  // by key through the window system, not the program's answer.
  ActionTime typed_in_dialogs_;
  std::set<std::string> typed_texts_;
};

}  // namespace orvane::testing
