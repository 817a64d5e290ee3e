/*
 * Carries out one user event at a time on a running program and answers the windows that event
 * opens. Apply keeps a pointer to the event while it runs. The callback given to answers_ leads to
 * Answer, which reads through that pointer how to close a message box, menu or dialog, so an
 * answer comes in the middle of the action that opened the window. Around this, the session
 * collects the texts the user has entered and measures how long the program was busy, for the
 * checks a caller makes after Apply returns.
 */
#include "app/random_session.h"

#include <time.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "distribution/distribution_dlg.h"
#include "framework/clipboard.h"
#include "intervals/intervals_dlg.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/control_ids.h"
#include "resources/resource_types.h"
#include "samples/samples_dlg.h"
#include "support/reader.h"
#include "window_common/drawing_resources.h"

namespace orvane::testing {
namespace {

namespace fwt = fw::testing;
using Kind = RandomEvent::Kind;

// The wall clock and this thread's processor time, read together.
struct Moment {
  std::chrono::steady_clock::time_point wall;
  // Counts only the thread that called Now, so both ends of a measured span must be taken on the
  // same thread.
  std::chrono::nanoseconds processor;
};

Moment Now() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return {std::chrono::steady_clock::now(),
          std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)};
}

RandomSession::ActionTime Since(const Moment& start) {
  const Moment now = Now();
  return {now.wall - start.wall, now.processor - start.processor};
}

// The two maxima are taken apart, so the result may mix two actions: 40 ms wall with 5 ms
// processor against 30 and 20 gives 40 and 20.
RandomSession::ActionTime Longer(const RandomSession::ActionTime& a,
                                 const RandomSession::ActionTime& b) {
  return {std::max(a.wall, b.wall), std::max(a.processor, b.processor)};
}

// The program's seed is the same for every session, whatever seed the event stream has; only the
// scale differs.
CommandLine Options(double scale) {
  CommandLine options;
  options.seed = 20261222;
  options.scale = scale;
  return options;
}

}  // namespace

// The values are matched to the fields by position, so their order must follow the declaration of
// SeriesControls.
const SeriesControls kSeriesControls[3] = {
    {WindowName::kDistribution, res::dist::kSampleSize, res::dist::kNumberOfSamples,
     res::dist::kDrawSamples, res::dist::kSpeedF, res::dist::kSeriesMode},
    {WindowName::kSamples, res::samples::kSampleSize, res::samples::kNumberOfSamples,
     res::samples::kDrawSamples, res::samples::kSpeedF, res::samples::kSeriesMode},
    {WindowName::kIntervals, res::intervals::kSampleSize, res::intervals::kNumberOfSamples,
     res::intervals::kDrawSamples, res::intervals::kSpeedF, res::intervals::kSeriesMode},
};

// The folder name is read for config_ before it is moved into scratch_. Members are initialised in
// the order the class declares them, not the order written here, so scratch_ must stay declared
// after config_.
RandomSession::RandomSession(double scale, std::string scratch)
    : config_(std::filesystem::path(scratch) / "config"),
      scale_(scale),
      app_(Options(scale)),
      answers_([this](fwt::WaitingWindow& w) { Answer(w); }),
      scratch_(std::move(scratch)) {
  app_.InitInstance();
  // Switched on before the queued start-up events run below, so whatever they paint is drawn with
  // the record already on.
  for (fw::MemoryDC* picture : {&Graphics().population_image, &Graphics().distribution_image,
                                &Graphics().samples_image, &Graphics().intervals_image}) {
    picture->GetImage().EnableTextRecord();
  }
  fwt::ProcessEvents();
}

// Callers must expect null: Apply then delivers nothing, and NoteFocusedText passes on to the next
// window.
fw::Dialog* RandomSession::Window(WindowName name) {
  CMainFrame& frame = Frame();
  switch (name) {
    case WindowName::kPopulation:
      return frame.PopulationWindow();
    case WindowName::kBinomial:
      return frame.BinomialWindow();
    case WindowName::kDistribution:
      return frame.DistributionWindow();
    case WindowName::kSamples:
      return frame.SamplesWindow();
    case WindowName::kIntervals:
      return frame.IntervalsWindow();
    case WindowName::kSettings:
      return frame.SettingsDialog();
  }
  return nullptr;
}

// The event's plan for what it opens. A message box is closed as the event says (a click on OK,
// Return, Escape or Space); a popup menu picks its N-th item or is dismissed; a modal dialog gets
// the text typed into its field, then its N-th push button clicked (N = -1: Escape); a save dialog
// gets the path typed and Return, or Escape. Outside an event everything is dismissed.
void RandomSession::Answer(fwt::WaitingWindow& window) {
  using WaitingKind = fwt::WaitingWindow::Kind;
  const RandomEvent* e = current_;
  switch (window.WhatKind()) {
    case WaitingKind::kMessageBox:
      // The remainder folds larger numbers into the four replies: 5 gives 1, Return.
      fwt::ReplyToBox(
          window, e != nullptr ? fwt::kAllBoxReplies[e->box_reply % 4] : fwt::BoxReply::kEscape);
      return;
    case WaitingKind::kPopupMenu:
      if (e != nullptr && e->popup_choice >= 0) {
        window.ChooseItem(e->popup_choice);
      } else {
        window.PressKey("Escape");
      }
      return;
    case WaitingKind::kDialog:
      // A break leads to the Escape after the switch, while a return means the window has had its
      // answer. Without a text the dialog is closed at once, even if the event names a button.
      if (e == nullptr || !e->modal_text) break;
      if (window.TypeIntoField(*e->modal_text)) typed_texts_.insert(*e->modal_text);
      if (e->modal_button < 0) break;
      window.ClickButton(e->modal_button);
      return;
    case WaitingKind::kSaveDialog:
      if (e == nullptr || !e->file) break;
      {
        std::string path = *e->file;
        // Only the first <scratch> is replaced, 9 being its length: with the folder /t/seed3,
        // "<scratch>/a.txt" becomes "/t/seed3/a.txt".
        if (const std::size_t at = path.find("<scratch>"); at != std::string::npos) {
          path.replace(at, 9, scratch_);
        }
        // The time spent typing the path is added up here so that Apply can take it off the
        // event's time. The Return that follows stays counted, as the program's answer to it is
        // what matters.
        const Moment typing = Now();
        window.TypeIntoField(path);
        const ActionTime typed = Since(typing);
        typed_in_dialogs_.wall += typed.wall;
        typed_in_dialogs_.processor += typed.processor;
      }
      window.PressKey("Return");
      return;
  }
  window.PressKey("Escape");
}

// windows_checked_ is kept between calls, so each window is judged once: with two of three
// checked, only the third is looked at. One window can yield both faults.
std::vector<std::string> RandomSession::TakeWaitingWindowFaults() {
  std::vector<std::string> faults;
  const auto& opened = answers_.Windows();
  for (; windows_checked_ < opened.size(); ++windows_checked_) {
    const fwt::UserAnswers::Opened& w = opened[windows_checked_];
    const std::string name = w.kind == fwt::WaitingWindow::Kind::kMessageBox
                                 ? "the message box \"" + w.text + "\""
                                 : "a waiting window \"" + w.text + "\"";
    if (w.while_input_held) faults.push_back(name + " opened while a draw held the input");
    if (!w.closed_by_user) faults.push_back(name + " could not be closed by a click or a key");
  }
  return faults;
}

// Typing and pasting replace the field's content, so the event's text stands alone; appending to
// "12" the text "7" records "127". That is why the caller must read the old text before it
// delivers the event.
void RandomSession::NoteTypedText(const RandomEvent& e, const std::string& before) {
  switch (e.kind) {
    case Kind::kType:
    case Kind::kPaste:
      typed_texts_.insert(e.text);
      return;
    case Kind::kAppend:
      typed_texts_.insert(before + e.text);
      return;
    default:
      return;
  }
}

// A key may have changed the field that has the focus: what it shows is the student's.
void RandomSession::NoteFocusedText() {
  for (WindowName name : kAllWindows) {
    fw::Dialog* w = Window(name);
    if (w == nullptr) continue;
    const int id = fwt::FocusedControl(*w);
    for (const res::ControlTemplate& c : w->Template().controls) {
      // The focus may be on a button or on nothing, so only an edit field of this window's
      // template counts.
      if (c.id == id && id > 0 && c.kind == res::ControlKind::kEdit) {
        typed_texts_.insert(w->GetControlText(id));
      }
    }
  }
}

// A screen reader's request: "press" a control, or set a value area to a number.
bool RandomSession::AskReader(fw::Dialog& dialog, int id, const std::string& request) {
  if (!dialog.IsVisible() || !dialog.HasControl(id) || !dialog.IsControlVisible(id)) return false;
  QAccessibleInterface* reader = fwt::Reader(dialog, id);
  if (reader == nullptr) return false;
  if (request == "press") {
    QAccessibleActionInterface* actions = reader->actionInterface();
    if (actions == nullptr) return false;
    // True from here on means that the request was made, not that the control reacted to it.
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
  }
  QAccessibleValueInterface* value = reader->valueInterface();
  if (value == nullptr) return false;
  value->setCurrentValue(std::atof(request.c_str()));
  return true;
}

// Typing as TypeText types, each key timed on its own.
bool RandomSession::TypeKeyByKey(fw::Dialog& dialog, int id, const std::string& text) {
  // The first key goes through TypeText, which replaces the old text, and the rest are appended:
  // "1e9" arrives as "1", "e", "9". If the first is refused, typing_longest_ stays unset and Apply
  // times the whole event instead.
  const Moment start = Now();
  if (!fwt::TypeText(dialog, id, text.substr(0, 1))) return false;
  ActionTime longest = Since(start);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const Moment key = Now();
    fwt::AppendText(dialog, id, text.substr(i, 1));
    longest = Longer(longest, Since(key));
  }
  typing_longest_ = longest;
  return true;
}

// The result tells whether the event reached the program. False is no failure, since a random
// event may aim at a hidden window or a missing control.
bool RandomSession::Apply(const RandomEvent& e) {
  const Moment start = Now();
  // Both are cleared first, or the times of the previous event would enter this one's.
  typing_longest_.reset();
  typed_in_dialogs_ = {};
  current_ = &e;
  bool delivered = false;
  if (e.kind == Kind::kMenu) {
    if (e.clipboard) {
      std::string text = *e.clipboard;
      std::replace(text.begin(), text.end(), '|', '\n');
      fw::CopyTextToClipboard(text);
    }
    delivered = fwt::ChooseMenuCommand(Frame(), e.id);
  } else if (e.kind == Kind::kKey) {
    // A key goes to the main frame and whatever has the focus, so the event's window plays no
    // part.
    delivered = fwt::PressKey(Frame(), e.text);
    NoteFocusedText();
  } else if (fw::Dialog* w = Window(e.window)) {
    const std::string before = w->HasControl(e.id) ? w->GetControlText(e.id) : std::string();
    switch (e.kind) {
      case Kind::kType:
        delivered = TypeKeyByKey(*w, e.id, e.text);
        break;
      case Kind::kPaste:
        delivered = fwt::PasteText(*w, e.id, e.text);
        break;
      case Kind::kAppend:
        delivered = fwt::AppendText(*w, e.id, e.text);
        break;
      case Kind::kFocus:
        delivered = w->IsVisible() && w->HasControl(e.id) && w->IsControlVisible(e.id) &&
                    w->IsControlEnabled(e.id);
        if (delivered) fwt::FocusControl(Frame(), *w, e.id);
        break;
      case Kind::kReader:
        delivered = AskReader(*w, e.id, e.text);
        break;
      case Kind::kClick:
        delivered = fwt::Click(*w, e.id);
        break;
      case Kind::kPress:
        fwt::PressMouse(*w, e.at, e.keys);
        delivered = w->IsVisible();
        break;
      case Kind::kMove:
        fwt::MoveMouse(*w, e.at, e.keys);
        delivered = w->IsVisible();
        break;
      case Kind::kRelease:
        fwt::ReleaseMouse(*w, e.at, e.keys);
        delivered = w->IsVisible();
        break;
      case Kind::kDoubleClick:
        fwt::DoubleClickMouse(*w, e.at);
        delivered = w->IsVisible();
        break;
      case Kind::kScroll:
        fwt::Scroll(*w, e.id, e.code, e.pos);
        delivered = w->IsVisible() && w->HasControl(e.id);
        break;
      case Kind::kCloseBox:
        // Visibility is read before the click, because afterwards the window may be gone from the
        // screen.
        delivered = w->IsVisible();
        fwt::CloseWindow(*w);
        break;
      case Kind::kTitleDrag:
        delivered = w->IsVisible();
        if (delivered) fwt::DragTitleBar(*w, e.at.x, e.at.y);
        break;
      case Kind::kEscapeDraw: {
        // Taken before the Escape is queued, so the wait below covers its full delay. With a delay
        // of 20 ms and a draw done after 5, events are processed for about 15 ms more; a draw
        // longer than the delay needs no wait.
        const auto posted = std::chrono::steady_clock::now();
        fwt::PostEscape(*w, e.pos);
        delivered = fwt::Click(*w, e.id);
        // An Escape that came after the draw ended arrives now, with this event, not later.
        while (std::chrono::steady_clock::now() - posted <= std::chrono::milliseconds(e.pos)) {
          fwt::ProcessEvents();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        break;
      }
      case Kind::kMenu:
      case Kind::kKey:
        break;
    }
    if (delivered) NoteTypedText(e, before);
  }
  // Runs while current_ is still set, so a window opened by queued work is still answered by this
  // event's plan.
  fwt::ProcessEvents();
  current_ = nullptr;
  // Typed text counts by its slowest key, so a long text does not look like a slow program.
  // Otherwise the whole event counts, less the path typing: 900 ms with 300 of typing gives 600.
  if (typing_longest_) {
    longest_action_ = *typing_longest_;
  } else {
    const ActionTime whole = Since(start);
    longest_action_ = {whole.wall - typed_in_dialogs_.wall,
                       whole.processor - typed_in_dialogs_.processor};
  }
  return delivered;
}

}  // namespace orvane::testing
