/*
 * Turns one event record at a time into driver calls on the running application and reports
 * whether the event landed. Apply publishes the event through current_, and the popup and modal
 * callbacks installed by the constructor read their answers from it while the delivery is still in
 * progress. It then runs the posted work, withdraws the event and updates the message count and
 * the timing. Texts put into fields along the way collect in typed_texts_ for the whole session.
 */
#include "app/random_session.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "distribution/distribution_dlg.h"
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

CommandLine Options(double scale) {
  CommandLine options;
  options.seed = 20261222;
  options.scale = scale;
  return options;
}

bool IsPushButton(res::ControlKind kind) {
  return kind == res::ControlKind::kPushButton || kind == res::ControlKind::kDefaultPushButton;
}

}  // namespace

const SeriesControls kSeriesControls[3] = {
    {WindowName::kDistribution, res::dist::kSampleSize, res::dist::kNumberOfSamples,
     res::dist::kDrawSamples, res::dist::kSpeedF},
    {WindowName::kSamples, res::samples::kSampleSize, res::samples::kNumberOfSamples,
     res::samples::kDrawSamples, res::samples::kSpeedF},
    {WindowName::kIntervals, res::intervals::kSampleSize, res::intervals::kNumberOfSamples,
     res::intervals::kDrawSamples, res::intervals::kSpeedF},
};

// The callbacks hold `this`, so the object must stay where it was built. They are installed before
// InitInstance runs; anything opened during startup finds current_ null and gets the no-plan
// answer.
RandomSession::RandomSession(double scale, std::string scratch)
    : scale_(scale),
      app_(Options(scale)),
      modal_dialogs_([this](fw::Dialog& d) { return AnswerModal(d); }),
      scratch_(std::move(scratch)) {
  popup_menus_.ChooseWith([this](const std::vector<int>& items) {
    // The negative test must come before the modulo: items.size() is unsigned, so a negative
    // choice would be converted to a huge index rather than mean "no choice". With 3 items, a
    // popup_choice of 7 picks items[1].
    if (current_ == nullptr || current_->popup_choice < 0 || items.empty()) return 0;
    return items[current_->popup_choice % items.size()];
  });
  app_.InitInstance();
  for (fw::MemoryDC* picture : {&Graphics().population_image, &Graphics().distribution_image,
                                &Graphics().samples_image, &Graphics().intervals_image}) {
    picture->GetImage().EnableTextRecord();
  }
  fwt::ProcessEvents();
}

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

// The event's plan for a modal dialog: its text into the first edit, then its N-th push button;
// without a plan (or N < 0) the dialog is closed as its close box would.
int RandomSession::AnswerModal(fw::Dialog& dialog) {
  // modal_text decides whether there is a plan at all: without it, modal_button is ignored too.
  if (current_ == nullptr || !current_->modal_text) return 2;
  std::vector<int> buttons;
  bool typed = false;
  for (const res::ControlTemplate& c : dialog.Template().controls) {
    if (c.id < 0) continue;
    if (c.kind == res::ControlKind::kEdit && !typed) {
      // `typed` turns true only when the driver accepts the text, so an edit that refuses it
      // leaves the next edit in the template to be tried.
      typed = fwt::TypeText(dialog, c.id, *current_->modal_text);
      if (typed) typed_texts_.insert(*current_->modal_text);
    }
    if (IsPushButton(c.kind)) buttons.push_back(c.id);
  }
  if (current_->modal_button < 0 || buttons.empty()) return 2;
  // Buttons count in template order and the choice wraps: with 3 push buttons, modal_button 4
  // clicks the second.
  fwt::Click(dialog, buttons[current_->modal_button % buttons.size()]);
  return 2;
}

// Records the text the event meant to leave, not what the field shows now, so a value the program
// substituted does not pass for typed. Appending "3" to a field that showed "12" records "123".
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
  // The key went to the frame, not to a named window, so each window is asked for its focused
  // control, and only an edit field counts.
  for (WindowName name : kAllWindows) {
    fw::Dialog* w = Window(name);
    if (w == nullptr) continue;
    const int id = fwt::FocusedControl(*w);
    for (const res::ControlTemplate& c : w->Template().controls) {
      if (c.id == id && id > 0 && c.kind == res::ControlKind::kEdit) {
        typed_texts_.insert(w->GetControlText(id));
      }
    }
  }
}

// A screen reader's request: "press" a control, or set a value area to a number.
bool RandomSession::AskReader(fw::Dialog& dialog, int id, const std::string& request) {
  // A disabled control is not turned away here, only one that is hidden or absent. True means the
  // request was made, not that anything changed.
  if (!dialog.IsVisible() || !dialog.HasControl(id) || !dialog.IsControlVisible(id)) return false;
  QAccessibleInterface* reader = fwt::Reader(dialog, id);
  if (reader == nullptr) return false;
  if (request == "press") {
    QAccessibleActionInterface* actions = reader->actionInterface();
    if (actions == nullptr) return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
  }
  QAccessibleValueInterface* value = reader->valueInterface();
  if (value == nullptr) return false;
  // Any request other than "press" is read as a number; atof gives 0 for text that does not start
  // with one.
  value->setCurrentValue(std::atof(request.c_str()));
  return true;
}

// Typing as TypeText types, each key timed on its own.
bool RandomSession::TypeKeyByKey(fw::Dialog& dialog, int id, const std::string& text) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // The first character replaces the old content and the rest are appended: "105" is typed as "1",
  // then "0", then "5". Empty text still makes this one call.
  if (!fwt::TypeText(dialog, id, text.substr(0, 1))) return false;
  std::chrono::nanoseconds longest = Clock::now() - start;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const auto key = Clock::now();
    fwt::AppendText(dialog, id, text.substr(i, 1));
    // The template argument is spelled out because the clock's own duration type need not be
    // nanoseconds, and std::max needs both arguments of one type.
    longest = std::max<std::chrono::nanoseconds>(longest, Clock::now() - key);
  }
  typing_longest_ = longest;
  return true;
}

bool RandomSession::Apply(const RandomEvent& e) {
  const auto start = std::chrono::steady_clock::now();
  // Left set, an earlier typing event's time would be reported for this one.
  typing_longest_.reset();
  current_ = &e;
  messages_.Clear();
  bool delivered = false;
  if (e.file) {
    std::string path = *e.file;
    if (const std::size_t at = path.find("<scratch>"); at != std::string::npos) {
      // 9 is the length of "<scratch>"; only its first occurrence is replaced.
      path.replace(at, 9, scratch_);
    }
    save_dialogs_.ChooseNext(path);
  }
  if (e.kind == Kind::kMenu) {
    delivered = fwt::ChooseMenuCommand(Frame(), e.id);
  } else if (e.kind == Kind::kKey) {
    delivered = fwt::PressKey(Frame(), e.text);
    NoteFocusedText();
  } else if (fw::Dialog* w = Window(e.window)) {
    // Read before delivery, since an append must be noted together with the text it extended.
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
        // Visibility is read before closing, because afterwards the window may already be hidden.
        delivered = w->IsVisible();
        fwt::CloseWindow(*w);
        break;
      case Kind::kTitleDrag:
        delivered = w->IsVisible();
        if (delivered) fwt::DragTitleBar(*w, e.at.x, e.at.y);
        break;
      case Kind::kEscapeDraw: {
        // The clock starts before the Escape is posted. With e.pos 30 and a click that returns
        // after 12 ms, the loop below keeps handling events for about 18 ms more.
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
  fwt::ProcessEvents();
  // Cleared only after the posted work has run, so a dialog or menu opened by that work is still
  // answered from this event's plan.
  current_ = nullptr;
  message_count_ += static_cast<long>(messages_.Messages().size());
  // A save dialog the event did not open must not take its path later.
  save_dialogs_.ChooseNext(std::nullopt);
  longest_action_ = typing_longest_ ? *typing_longest_ : std::chrono::steady_clock::now() - start;
  return delivered;
}

}  // namespace orvane::testing
