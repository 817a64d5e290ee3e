// Window > Arrange and the arrangement at start-up: the plot windows side by side at one zoom.
#include "app/main_frame.h"
#include "distribution/distribution_dlg.h"
#include "intervals/intervals_dlg.h"
#include "logic/app/window_arrangement.h"
#include "logic/core/program_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/window_layout_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "samples/samples_dlg.h"

namespace orvane {

std::vector<fw::Dialog*> CMainFrame::WindowsToArrange(bool only_shown) const {
  fw::Dialog* population = population_.get();
  if (IsBinomial(state_.population) && binomial_) population = binomial_.get();
  std::vector<fw::Dialog*> windows;
  for (fw::Dialog* window :
       {population, static_cast<fw::Dialog*>(distribution_.get()),
        static_cast<fw::Dialog*>(samples_.get()), static_cast<fw::Dialog*>(intervals_.get())}) {
    if (window != nullptr && (!only_shown || window->IsVisible())) windows.push_back(window);
  }
  return windows;
}

bool CMainFrame::PlaceSideBySide(const std::vector<fw::Dialog*>& windows, double min_zoom,
                                 double max_zoom) {
  if (windows.empty()) return false;
  std::vector<WindowToArrange> boxes;
  for (const fw::Dialog* window : windows) {
    const Rect client = window->GetClientRect();
    const Point frame = window->FrameExtent();
    boxes.push_back({client.Width(), client.Height(), frame.x, frame.y});
  }
  const Rect area = Area().ScreenRect();
  const Arrangement arranged =
      ::orvane::ArrangeWindows(boxes, area.Width(), area.Height(), fw::Dialog::kMinZoom, max_zoom);
  if (arranged.zoom < min_zoom) return false;
  // Moving a window makes it the active one; arranging is no choice of a window, so the tag stays.
  const ActiveWindow tag = state_.options.active_window_tag;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    windows[i]->SetZoom(arranged.zoom);
    windows[i]->MoveTo({area.left + arranged.outer[i].left, area.top + arranged.outer[i].top});
  }
  state_.options.active_window_tag = tag;
  return true;
}

void CMainFrame::ArrangeWindows() {
  if (IsFullScreen()) ToggleFullScreen();
  PlaceSideBySide(WindowsToArrange(true), fw::Dialog::kMinZoom, fw::Dialog::kMaxZoom);
}

// At start-up the windows are placed side by side at their own size, never enlarged: an enlarged
// window shows its picture scaled, which softens the text, so that is left to Window > Arrange.
void CMainFrame::ArrangeAtStartup() {
  if (state_.window_layout.arrange_at_startup == 1)
    PlaceSideBySide(WindowsToArrange(false), 1.0, 1.0);
}

}  // namespace orvane
