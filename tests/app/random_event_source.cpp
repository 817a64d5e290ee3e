#include "app/random_event_source.h"

#include <QAccessibleValueInterface>
#include <algorithm>

#include "app/random_session.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/draw_speed.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/core/series_limits.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/command_ids.h"
#include "resources/resource_types.h"
#include "support/junk_texts.h"
#include "support/reader.h"

namespace orvane::testing {
namespace {

using Kind = RandomEvent::Kind;
using res::ControlKind;

bool IsButton(ControlKind kind) {
  switch (kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton:
    case ControlKind::kOwnerDrawButton:
    case ControlKind::kRadioButton:
    case ControlKind::kPushLikeRadio:
    case ControlKind::kCheckBox:
      return true;
    case ControlKind::kStaticText:
    case ControlKind::kEdit:
    case ControlKind::kHorizontalScrollBar:
    case ControlKind::kVerticalScrollBar:
    case ControlKind::kIcon:
    case ControlKind::kGroupBox:
    // Parts of the plot: the mouse reaches them through the plot, the keyboard through the focus.
    case ControlKind::kClickArea:
    case ControlKind::kValueArea:
    case ControlKind::kCellArea:
      return false;
  }
  return false;
}

// What the keyboard can reach: every control the user works, and the plot's parts.
bool IsFocusable(ControlKind kind) {
  return IsButton(kind) || kind == ControlKind::kEdit || kind == ControlKind::kClickArea ||
         kind == ControlKind::kValueArea || kind == ControlKind::kCellArea;
}

bool IsScrollBar(ControlKind kind) {
  return kind == ControlKind::kHorizontalScrollBar || kind == ControlKind::kVerticalScrollBar;
}

// The window's controls of the kinds the filter accepts that the user can reach now.
template <typename Filter>
std::vector<int> ReachableControls(const fw::Dialog& w, Filter accepts) {
  std::vector<int> ids;
  for (const res::ControlTemplate& c : w.Template().controls) {
    if (c.id >= 0 && accepts(c.kind) && w.IsControlVisible(c.id) && w.IsControlEnabled(c.id)) {
      ids.push_back(c.id);
    }
  }
  return ids;
}

// The samples a draw at this speed may take and still end in a fraction of a second, pauses
// included (a slow speed waits up to 40 ms after each sample).
int SampleBudget(DrawSpeed speed) {
  switch (speed) {
    case DrawSpeed::kF:
      return kMaxSamples;
    case DrawSpeed::k4:
      return 120;
    case DrawSpeed::k3:
      return 50;
    case DrawSpeed::k2:
      return 12;
    case DrawSpeed::kS:
      return 6;
  }
  return 6;
}

// Places in the plots where pressing and dragging does something, in groups of one kind (the
// bars, the handles), so that a group of many places is not chosen more often than one of a few.
using TargetGroups = std::vector<std::vector<Rect>>;

TargetGroups PlotTargets(RandomSession& session, WindowName window) {
  const ProgramState& s = session.State();
  switch (window) {
    case WindowName::kPopulation:
      return {
          {std::begin(s.population_view.handle_rects), std::end(s.population_view.handle_rects)},
          {s.population_view.pop_name_box},
          {s.population_view.pop_plot_area, s.population_view.pop_plot_rect}};
    case WindowName::kBinomial:
      return {
          {std::begin(s.population_view.handle_rects), std::end(s.population_view.handle_rects)},
          {s.population_view.binom_plot_area},
          {s.population_view.pop_name_box}};
    case WindowName::kDistribution:
      return {{s.distribution_plot.plot_frame},
              {s.distribution_sliders.slider1_rect},
              {s.distribution_sliders.slider2_rect},
              {s.distribution_view.highlight_rect},
              {std::begin(s.distribution_view.bar_rects), std::end(s.distribution_view.bar_rects)}};
    case WindowName::kSamples:
      return {{std::begin(s.samples_view.samples_slot_rects),
               std::end(s.samples_view.samples_slot_rects)},
              {s.samples_view.limit_low_rect},
              {s.samples_view.limit_high_rect},
              {s.samples_view.samples_highlight_rect}};
    case WindowName::kIntervals: {
      const auto* intervals = static_cast<CIntervalsDlg*>(session.Window(window));
      return {{s.intervals.intervals_plot_rect},
              {s.intervals.intervals_strip_rect},
              {intervals->MuRegion().Bounds()}};
    }
    case WindowName::kSettings:
      return {};
  }
  return {};
}

std::vector<int> MenuCommands(bool window_menu_only) {
  std::vector<int> ids;
  bool in_window_menu = false;
  for (const res::MenuItemTemplate& item : res::FindMenuTemplate(res::kMenuMain)->items) {
    if (item.kind == res::MenuItemTemplate::Kind::kSubmenuBegin) {
      in_window_menu = item.text == "&Window";
    }
    // Exit would end the program and the run with it.
    if (item.kind != res::MenuItemTemplate::Kind::kCommand || item.id == res::kCmdAppExit) continue;
    if (!window_menu_only || in_window_menu) ids.push_back(item.id);
  }
  return ids;
}

const SeriesControls* SeriesControlsOf(WindowName window) {
  for (const SeriesControls& c : kSeriesControls) {
    if (c.window == window) return &c;
  }
  return nullptr;
}

bool IsDrawButton(WindowName window, int id) {
  const SeriesControls* series = SeriesControlsOf(window);
  return series != nullptr && series->draw_samples == id;
}

// An event on a control (or the window itself, id 0), with a typed text where it types.
RandomEvent OnControl(Kind kind, WindowName window, int id = 0, std::string text = {}) {
  RandomEvent e;
  e.kind = kind;
  e.window = window;
  e.id = id;
  e.text = std::move(text);
  return e;
}

// A mouse event at a client point with the buttons and keys held.
RandomEvent AtPoint(Kind kind, WindowName window, Point at, fw::KeyState keys = {}) {
  RandomEvent e = OnControl(kind, window);
  e.at = at;
  e.keys = keys;
  return e;
}

}  // namespace

std::uint32_t RandomEventSource::Next32() {
  if (state_ == 0) state_ = 0x9e3779b9u;
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

RandomEvent RandomEventSource::Next(RandomSession& session) {
  while (pending_.empty()) Plan(session);
  RandomEvent e = pending_.front();
  pending_.pop_front();
  // How the student closes a message box the event brings.
  e.box_reply = Below(4);
  return e;
}

void RandomEventSource::Plan(RandomSession& session) {
  std::vector<WindowName> shown;
  for (WindowName name : kAllWindows) {
    if (fw::Dialog* w = session.Window(name); w != nullptr && w->IsVisible()) shown.push_back(name);
  }
  if (shown.empty()) return PlanMenu(session, true);
  const WindowName window = Pick(shown);
  const int roll = Below(1000);
  if (roll < 220) return PlanTyping(session, window);
  if (roll < 470) return PlanClick(session, window);
  if (roll < 640) return PlanDrag(session, window);
  if (roll < 670) return PlanHover(session, window);
  if (roll < 760) return PlanScroll(session, window);
  if (roll < 850) return PlanMenu(session, false);
  if (roll < 900) return PlanMenu(session, true);
  if (roll < 920) {
    RandomEvent e = OnControl(Kind::kCloseBox, window);
    return pending_.push_back(e);
  }
  if (roll < 940) {
    RandomEvent e = OnControl(Kind::kTitleDrag, window);
    e.at = {Between(-150, 150), Between(-150, 150)};
    return pending_.push_back(e);
  }
  if (roll < 960) return PlanFocusKeys(session, window);
  if (roll < 970) return PlanAccelerator(session);
  if (roll < 975) return PlanReader(session, window);
  if (roll < 997) return PlanEscapeDraw(session, window);
  return PlanFullDraw(session, window);
}

std::string RandomEventSource::TypedText(WindowName window) {
  if (Chance(55)) return Pick(JunkTexts());
  static const std::vector<std::string> kSeries = {"1",   "2",  "3",  "4",  "5",   "8",   "10",
                                                   "16",  "25", "30", "50", "100", "200", "500",
                                                   "999", "80", "90", "95", "99"};
  static const std::vector<std::string> kSettings = {"100", "15", "50", "10", "0.5", "-20", "3"};
  return Pick(window == WindowName::kSettings ? kSettings : kSeries);
}

void RandomEventSource::PlanModal(RandomEvent& e) {
  e.modal_text = Chance(50) ? Pick(JunkTexts()) : std::to_string(Between(-3, 3));
  e.modal_button = Between(-1, 2);
}

void RandomEventSource::PlanTyping(RandomSession& session, WindowName window) {
  const std::vector<int> edits = ReachableControls(
      *session.Window(window), [](ControlKind k) { return k == ControlKind::kEdit; });
  if (edits.empty()) return PlanClick(session, window);
  RandomEvent e = OnControl(Kind::kType, window, Pick(edits));
  const int roll = Below(100);
  if (roll < 80) {
    e.text = TypedText(window);
    // Typed key by key, or pasted at once; a wall of 300 characters mostly pasted, since typed it
    // runs the change handling 300 times.
    e.kind = roll < 65 && (e.text.size() < 100 || Chance(15)) ? Kind::kType : Kind::kPaste;
  } else if (roll < 92) {
    e.kind = Kind::kAppend;
    static const std::string kKeys = "0123456789.-+e ";
    for (int i = Between(1, 3); i > 0; --i) e.text += kKeys[Below(kKeys.size())];
  } else {
    e.kind = Kind::kFocus;
    pending_.push_back(e);
    e = OnControl(Kind::kKey, window, 0, Chance(70) ? "Backspace" : "Del");
  }
  pending_.push_back(e);
}

void RandomEventSource::PlanClick(RandomSession& session, WindowName window) {
  const std::vector<int> buttons = ReachableControls(*session.Window(window), IsButton);
  if (buttons.empty()) return PlanMenu(session, false);
  const int id = Pick(buttons);
  if (IsDrawButton(window, id))
    return PlanDraw(session, window, id, session.State().series_mode.draw_speed, 1);
  RandomEvent e = OnControl(Kind::kClick, window, id);
  e.popup_choice = Between(-1, 9);
  if (Chance(20)) PlanModal(e);
  pending_.push_back(e);
}

// A DRAW SAMPLES click, after a shorter number of samples where the speed would make it long.
void RandomEventSource::PlanDraw(RandomSession& session, WindowName window, int draw_id,
                                 DrawSpeed speed, int budget_factor) {
  if (!PlanShortDraw(session, speed, budget_factor)) return PlanClick(session, window);
  pending_.push_back(OnControl(Kind::kClick, window, draw_id));
}

// Types a number of samples small enough for the speed into a shown window's field, where the
// fields hold more; false when none of the three windows is shown to type into. The engine reads n
// and k from the Distribution window's fields, which the others copy.
bool RandomEventSource::PlanShortDraw(RandomSession& session, DrawSpeed speed, int budget_factor) {
  fw::Dialog* dist = session.Window(WindowName::kDistribution);
  const int k = ReadFieldInteger(dist->GetControlText(kSeriesControls[0].sample_count));
  const int budget = SampleBudget(speed) * budget_factor;
  if (k <= budget) return true;
  for (const SeriesControls& c : kSeriesControls) {
    if (!session.Window(c.window)->IsVisible()) continue;
    pending_.push_back(
        OnControl(Kind::kType, c.window, c.sample_count, std::to_string(Between(1, budget))));
    return true;
  }
  return false;
}

void RandomEventSource::PlanDrag(RandomSession& session, WindowName window) {
  fw::Dialog* w = session.Window(window);
  const Rect client = w->GetClientRect();
  TargetGroups groups;
  for (std::vector<Rect>& group : PlotTargets(session, window)) {
    std::erase_if(group, [](const Rect& r) { return r.IsEmpty(); });
    if (!group.empty()) groups.push_back(std::move(group));
  }
  const Point start = !groups.empty() && Chance(60) ? PointIn(Pick(Pick(groups)))
                                                    : PointIn(client.Inflated(client.Width() / 10));
  fw::KeyState keys{fw::KeyState::kLeftButton};
  if (Chance(12)) {
    static const unsigned kExtras[] = {fw::KeyState::kShift, fw::KeyState::kControl,
                                       fw::KeyState::kRightButton, fw::KeyState::kMiddleButton};
    keys.flags |= kExtras[Below(4)];
  }
  if (Chance(6)) {
    RandomEvent e = AtPoint(Kind::kDoubleClick, window, start, keys);
    PlanModal(e);
    return pending_.push_back(e);
  }
  RandomEvent press = AtPoint(Kind::kPress, window, start, keys);
  press.popup_choice = Between(-1, 9);
  if (Chance(10)) PlanModal(press);
  pending_.push_back(press);
  const Point end = Chance(50) ? PointIn(client.Inflated(client.Width() / 3))
                               : Point{start.x + Between(-40, 40), start.y + Between(-40, 40)};
  const int steps = Below(9);
  for (int i = 1; i <= steps; ++i) {
    const Point p{start.x + (end.x - start.x) * i / steps + Between(-2, 2),
                  start.y + (end.y - start.y) * i / steps + Between(-2, 2)};
    pending_.push_back(AtPoint(Kind::kMove, window, p, keys));
  }
  // Now and then the button goes up elsewhere, outside the program.
  if (Chance(95)) {
    fw::KeyState after = keys;
    after.flags &= ~fw::KeyState::kLeftButton;
    pending_.push_back(AtPoint(Kind::kRelease, window, end, after));
  }
}

void RandomEventSource::PlanHover(RandomSession& session, WindowName window) {
  const Rect client = session.Window(window)->GetClientRect();
  pending_.push_back(AtPoint(Kind::kMove, window, PointIn(client)));
}

void RandomEventSource::PlanScroll(RandomSession& session, WindowName window) {
  fw::Dialog* w = session.Window(window);
  const std::vector<int> bars = ReachableControls(*w, IsScrollBar);
  if (bars.empty()) return PlanClick(session, window);
  const int id = Pick(bars);
  RandomEvent e = OnControl(Kind::kScroll, window, id);
  e.code = static_cast<fw::ScrollCode>(Below(9));
  e.pos = Between(w->GetScrollMin(id) - 2, w->GetScrollMax(id) + 2);
  // A scroll run: the same request a few times over, as a held arrow repeats it.
  for (int i = Chance(25) ? Between(2, 12) : 1; i > 0; --i) pending_.push_back(e);
}

namespace {

// What a student may have on the clipboard when choosing Edit > Paste Data (| breaks the line):
// the junk of the number fields, tables gone wrong, and data that gives each kind of population.
const std::vector<std::string>& JunkClipboards() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t = JunkTexts();
    for (const char* table :
         {"1|2|3|4|5|6", "0|1|1|0", "yes|no|no", "2,5|3|4,75|1,25", "a;b|1,5;2|3;4,5",
          "h\tw|170\t60|180\t75|165\t58", "a,b|1,2,3", "\"open|1|2", "7|7|7", "1|inf|2",
          "x|1e999|3", "1.5|abc||2.5|NA|9", "-999999|999999|0", "2000000|1", "\x01\x02\xff",
          "12.5|13.25|19|22.75|31|40.5|48|55.25|61|77.5|80|95"}) {
      t.emplace_back(table);
    }
    return t;
  }();
  return texts;
}

}  // namespace

void RandomEventSource::PlanMenu(RandomSession& session, bool window_menu_only) {
  RandomEvent e =
      OnControl(Kind::kMenu, WindowName::kPopulation, Pick(MenuCommands(window_menu_only)));
  // The menu's DRAW SAMPLES draws in the window worked in, at its speed.
  if (e.id == res::kCmdDrawSamples &&
      !PlanShortDraw(session, session.State().series_mode.draw_speed, 1)) {
    return PlanMenu(session, true);
  }
  PlanModal(e);
  PlanFile(session, e);
  if (e.id == res::kCmdEditPasteData) e.clipboard = Pick(JunkClipboards());
  pending_.push_back(e);
}

// How a save or open dialog is answered: cancelled, a file of the run's own (a lesson file
// saved or opened, or the CSV or PNG file opened as one and refused), or a folder that does not
// exist. A large series is not written: 10,000 samples of 1,000 take seconds and 70 MB.
void RandomEventSource::PlanFile(RandomSession& session, RandomEvent& e) {
  const int roll = Below(100);
  if (roll < 35) return;
  const ProgramState& s = session.State();
  const bool large =
      static_cast<long>(s.series_totals.samples_drawn) * s.series_totals.series_sample_size >
      200000;
  if (roll < 85 && !large) {
    static const char* const kFiles[] = {"<scratch>/saved.csv", "<scratch>/saved.png",
                                         "<scratch>/lesson.orvane", "<scratch>/lesson.orvane"};
    e.file = kFiles[Below(4)];
  } else {
    e.file = "/nonexistent folder/saved.csv";
  }
}

// The keyboard focus on a control or a part of the plot, then a few keys there.
void RandomEventSource::PlanFocusKeys(RandomSession& session, WindowName window) {
  const std::vector<int> targets = ReachableControls(*session.Window(window), IsFocusable);
  if (targets.empty()) return PlanAccelerator(session);
  const int target = Pick(targets);
  // Space or Return on DRAW SAMPLES draws.
  if (IsDrawButton(window, target) &&
      !PlanShortDraw(session, session.State().series_mode.draw_speed, 1)) {
    return PlanAccelerator(session);
  }
  pending_.push_back(OnControl(Kind::kFocus, window, target));
  static const std::vector<std::string> kKeys = {
      "Left",   "Right", "Up",        "Down",      "PgUp", "PgDown", "Home", "End", "Space",
      "Return", "Tab",   "Shift+Tab", "Backspace", "Del",  "Esc",    "+",    "-",   "5"};
  for (int i = Between(1, 4); i > 0; --i) {
    RandomEvent key = OnControl(Kind::kKey, window, 0, Pick(kKeys));
    PlanModal(key);
    pending_.push_back(key);
  }
}

// A key of the frame's: the shortcuts of the menus and the standard ones, whatever has the focus.
void RandomEventSource::PlanAccelerator(RandomSession& session) {
  static const std::vector<std::string> kKeys = {
      "Ctrl+D", "Ctrl+M", "Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+W",   "Ctrl+C",
      "Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P", "Ctrl+Z", "F6",     "Shift+F6", "Alt+Backspace"};
  RandomEvent e = OnControl(Kind::kKey, WindowName::kPopulation, 0, Pick(kKeys));
  if (e.text == "Ctrl+D" && !PlanShortDraw(session, session.State().series_mode.draw_speed, 1))
    return;
  PlanModal(e);
  PlanFile(session, e);
  pending_.push_back(e);
}

// A screen reader's request: a control pressed, or a value area set, now and then past its ends.
void RandomEventSource::PlanReader(RandomSession& session, WindowName window) {
  fw::Dialog& w = *session.Window(window);
  const std::vector<int> values =
      ReachableControls(w, [](ControlKind k) { return k == ControlKind::kValueArea; });
  if (!values.empty() && Chance(60)) {
    const int id = Pick(values);
    QAccessibleValueInterface* value = fw::testing::ReaderValue(w, id);
    if (value == nullptr) return PlanClick(session, window);
    const double low = value->minimumValue().toDouble();
    const double high = value->maximumValue().toDouble();
    const double span = high - low;
    const double v = low - 0.1 * span + 1.2 * span * Below(1001) / 1000.0;
    return pending_.push_back(OnControl(Kind::kReader, window, id, std::to_string(v)));
  }
  const std::vector<int> presses = ReachableControls(
      w, [](ControlKind k) { return IsButton(k) || k == ControlKind::kClickArea; });
  if (presses.empty()) return PlanClick(session, window);
  const int id = Pick(presses);
  if (IsDrawButton(window, id) &&
      !PlanShortDraw(session, session.State().series_mode.draw_speed, 1)) {
    return PlanClick(session, window);
  }
  RandomEvent e = OnControl(Kind::kReader, window, id, "press");
  PlanModal(e);
  pending_.push_back(e);
}

// Escape while an animated draw runs: a speed that draws each sample first, if "F" is in force.
void RandomEventSource::PlanEscapeDraw(RandomSession& session, WindowName window) {
  const SeriesControls* series = SeriesControlsOf(window);
  if (series == nullptr) return PlanClick(session, window);
  fw::Dialog* w = session.Window(window);
  DrawSpeed speed = session.State().series_mode.draw_speed;
  if (speed == DrawSpeed::kF) {
    std::vector<int> speeds =
        ReachableControls(*w, [](ControlKind k) { return k == ControlKind::kPushLikeRadio; });
    std::erase(speeds, series->speed_f);
    if (speeds.empty()) return PlanClick(session, window);
    pending_.push_back(OnControl(Kind::kClick, window, Pick(speeds)));
    // Which speed that is only the window knows: budget for the slowest.
    speed = DrawSpeed::kS;
  }
  PlanDraw(session, window, series->draw_samples, speed, 3);
  pending_.back().kind = Kind::kEscapeDraw;
  pending_.back().pos = Between(0, 40);
}

void RandomEventSource::PlanFullDraw(RandomSession& session, WindowName window) {
  const SeriesControls* series = SeriesControlsOf(window);
  if (series == nullptr) return PlanClick(session, window);
  if (Chance(50)) return PlanDrawPastTheLimit(*series);
  pending_.push_back(
      OnControl(Kind::kType, window, series->sample_size, std::to_string(kMaxSampleSize)));
  pending_.push_back(
      OnControl(Kind::kType, window, series->sample_count, std::to_string(kMaxSamples)));
  pending_.push_back(OnControl(Kind::kClick, window, series->speed_f));
  pending_.push_back(OnControl(Kind::kClick, window, series->draw_samples));
}

// A series of small samples in ADD MORE mode that one more draw takes past 10,000 samples: the
// limit message comes, and the draw fills the series once the student has closed it. The draw that
// passes the limit comes from the button, Ctrl+D or the Draw menu.
void RandomEventSource::PlanDrawPastTheLimit(const SeriesControls& series) {
  // Two sizes typed one after the other: the second empties the series and puts it in NEW SERIES
  // mode, whatever it was before.
  pending_.push_back(OnControl(Kind::kType, series.window, series.sample_size, "6"));
  pending_.push_back(OnControl(Kind::kType, series.window, series.sample_size, "7"));
  pending_.push_back(OnControl(Kind::kType, series.window, series.sample_count,
                               std::to_string(Between(kMaxSamples / 2 + 1, kMaxSamples - 1))));
  pending_.push_back(OnControl(Kind::kClick, series.window, series.speed_f));
  pending_.push_back(OnControl(Kind::kClick, series.window, series.series_mode));
  pending_.push_back(OnControl(Kind::kClick, series.window, series.draw_samples));
  switch (Below(3)) {
    case 0:
      return pending_.push_back(OnControl(Kind::kClick, series.window, series.draw_samples));
    case 1:
      return pending_.push_back(OnControl(Kind::kKey, series.window, 0, "Ctrl+D"));
    default:
      return pending_.push_back(
          OnControl(Kind::kMenu, WindowName::kPopulation, res::kCmdDrawSamples));
  }
}

Point RandomEventSource::PointIn(const Rect& r) {
  return {Between(r.left, std::max(r.left, r.right - 1)),
          Between(r.top, std::max(r.top, r.bottom - 1))};
}

}  // namespace orvane::testing
