// The Draw menu: DRAW SAMPLES (Ctrl+D) and the series mode's ADD MORE / NEW SERIES (Ctrl+M) from
// the keyboard, as clicks on the buttons of the window the student works in, so that each window's
// own front end (its checks, messages and pressed look) runs as for a mouse click.
#include "app/main_frame.h"
#include "distribution/distribution_dlg.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/state/options_state.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"

namespace orvane {

CMainFrame::SamplingButtons CMainFrame::ActiveSamplingWindow() const {
  struct Candidate {
    ActiveWindow tag;
    SamplingButtons buttons;
  };
  const Candidate candidates[] = {
      {ActiveWindow::kDistribution,
       {distribution_.get(), res::dist::kDrawSamples, res::dist::kSeriesMode}},
      {ActiveWindow::kSamples,
       {samples_.get(), res::samples::kDrawSamples, res::samples::kSeriesMode}},
      {ActiveWindow::kIntervals,
       {intervals_.get(), res::intervals::kDrawSamples, res::intervals::kSeriesMode}},
  };
  auto shown = [](const Candidate& c) {
    return c.buttons.window != nullptr && c.buttons.window->IsVisible();
  };
  for (const Candidate& c : candidates) {
    if (c.tag == state_.options.active_window_tag && shown(c)) return c.buttons;
  }
  for (const Candidate& c : candidates) {
    if (shown(c)) return c.buttons;
  }
  return {};
}

void CMainFrame::ClickSamplingButton(int SamplingButtons::*button) {
  const SamplingButtons active = ActiveSamplingWindow();
  if (active.window != nullptr) active.window->ClickButton(active.*button);
}

}  // namespace orvane
