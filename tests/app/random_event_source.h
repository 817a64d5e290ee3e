// The seeded stream of user events of the random-input test. Each event is chosen from what the
// program shows at that moment: the shown windows, the controls their templates give them (so a
// new control is covered without a change here), the plot places the state knows (handles,
// sliders, limits, bars, rows), the menu templates. Typed texts come from the junk table and a few
// plausible numbers. A DRAW SAMPLES click at a slow speed first makes the number of samples small,
// so that the run stays short; now and then a full 10,000 samples of 1,000 are drawn at "F".
// The same seed gives the same stream against the same program.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/random_events.h"
#include "logic/core/draw_speed.h"
#include "logic/core/program_state.h"

namespace orvane::testing {

class RandomSession;
struct SeriesControls;

class RandomEventSource {
 public:
  explicit RandomEventSource(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}

  RandomEvent Next(RandomSession& session);

 private:
  void Plan(RandomSession& session);
  void PlanTyping(RandomSession& session, WindowName window);
  void PlanClick(RandomSession& session, WindowName window);
  void PlanDraw(RandomSession& session, WindowName window, int draw_id, DrawSpeed speed,
                int budget_factor);
  void PlanDrag(RandomSession& session, WindowName window);
  void PlanHover(RandomSession& session, WindowName window);
  void PlanScroll(RandomSession& session, WindowName window);
  bool PlanShortDraw(RandomSession& session, DrawSpeed speed, int budget_factor);
  void PlanMenu(RandomSession& session, bool window_menu_only);
  void PlanFile(RandomSession& session, RandomEvent& e);
  void PlanFocusKeys(RandomSession& session, WindowName window);
  void PlanAccelerator(RandomSession& session);
  void PlanReader(RandomSession& session, WindowName window);
  void PlanEscapeDraw(RandomSession& session, WindowName window);
  void PlanFullDraw(RandomSession& session, WindowName window);
  void PlanDrawPastTheLimit(const SeriesControls& series);

  Point PointIn(const Rect& r);
  std::string TypedText(WindowName window);
  void PlanModal(RandomEvent& e);

  // A small generator of our own (xorshift), the same on every platform.
  std::uint32_t Next32();
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next32() % static_cast<unsigned>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& v) {
    return v[Below(static_cast<int>(v.size()))];
  }

  std::uint32_t state_;
  std::deque<RandomEvent> pending_;
};

}  // namespace orvane::testing
