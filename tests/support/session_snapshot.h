// What a student can see of a running session, to compare two sessions by: every control of every
// window (its text, check, whether it is shown and enabled), each window's zoom, and each shown
// window's picture (what
// the window draws, the plots and read-outs) as PNG bytes, keyed by window. Which control has the
// keyboard focus is no part of a session, and the pictures leave the controls' focus frames out.
#pragma once

#include <map>
#include <string>

#include "app/main_frame.h"
#include "distribution/distribution_dlg.h"
#include "framework/dialog.h"
#include "intervals/intervals_dlg.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "samples/samples_dlg.h"
#include "support/test_driver.h"

namespace orvane::test {

struct SessionSnapshot {
  std::map<std::string, std::string> texts;     // "window/id" -> text
  std::map<std::string, std::string> pictures;  // window -> PNG of what it shows
  std::map<std::string, bool> shown;
};

inline SessionSnapshot SnapshotOf(CMainFrame& frame) {
  frame.PaintNow();
  const std::pair<const char*, fw::Dialog*> windows[] = {
      {"population", frame.PopulationWindow()},     {"binomial", frame.BinomialWindow()},
      {"distribution", frame.DistributionWindow()}, {"samples", frame.SamplesWindow()},
      {"intervals", frame.IntervalsWindow()},       {"settings", frame.SettingsDialog()},
  };
  SessionSnapshot snapshot;
  for (const auto& [name, window] : windows) {
    // The Binomial window is made the first time Binomial mode is chosen; hidden, it is as good
    // as not there.
    if (window == nullptr || (window == frame.BinomialWindow() && !window->IsVisible())) continue;
    snapshot.shown[name] = window->IsVisible();
    snapshot.texts[std::string(name) + "/zoom"] = std::to_string(window->Zoom());
    for (int id = 1; id < 1300; ++id) {
      if (window->HasControl(id)) {
        std::string& text = snapshot.texts[std::string(name) + "/" + std::to_string(id)];
        text = window->GetControlText(id);
        // How a hidden window's controls stand is seen only once it is shown (and set then).
        if (!window->IsVisible()) continue;
        text += std::string(window->GetCheck(id) ? " [checked]" : "") +
                (window->IsControlVisible(id) ? "" : " [hidden]") +
                (window->IsControlEnabled(id) ? "" : " [disabled]");
      }
    }
    if (window->IsVisible()) snapshot.pictures[name] = window->Surface().PngBytes();
  }
  return snapshot;
}

}  // namespace orvane::test
