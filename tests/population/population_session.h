// A running program for the population window tests: the real application object with its main
// frame and windows, started as a student starts it (with a fixed seed), and the few steps a
// student takes with the population windows: pick a shape from the name-box menu, drag, type
// into the Settings dialog.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "framework/application.h"
#include "logic/core/program_state.h"
#include "logic/state/population_view_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/app_session.h"
#include "support/session_options.h"
#include "support/test_driver.h"
#include "window_common/drawing_resources.h"

namespace orvane::testing {

namespace fwt = fw::testing;

inline constexpr fw::Color kRed{255, 0, 0};
inline constexpr fw::Color kBlack{0, 0, 0};
inline constexpr fw::Color kWhite{250, 250, 250};
inline constexpr fw::Color kGrey210{210, 210, 210};
inline constexpr fw::Color kGrey190{190, 190, 190};
inline constexpr fw::Color kGrey150{150, 150, 150};
inline constexpr fw::Color kBlue{0, 0, 255};

class PopulationSession : public AppSession {
 public:
  explicit PopulationSession(double scale = 1.0)
      : AppSession(scale, &DrawingResources::population_image) {
    Picture().EnableTextRecord();
  }

  CPopulationDlg& Population() { return *Frame().PopulationWindow(); }
  CBinomialDlg& Binomial() { return *Frame().BinomialWindow(); }
  CSettingsDlg& Settings() { return *Frame().SettingsDialog(); }

  // Heights of the points 1..count above the axis.
  std::vector<int> Heights(int count) {
    std::vector<int> heights;
    for (int k = 1; k <= count; ++k) {
      heights.push_back(State().population_view.population_baseline_y -
                        State().population_view.population_top_y[k]);
    }
    return heights;
  }

  // Clicks the shape-name box and chooses the command from the menu that opens.
  void ChooseShape(int command) {
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(command);
    fwt::PressMouse(Population(), NameBoxCentre());
    fwt::ReleaseMouse(Population(), NameBoxCentre());
  }

  Point NameBoxCentre() {
    const Rect& box = State().population_view.pop_name_box;
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  }

  // Presses on a grab handle's centre and drags it, with the left button held, to y.
  template <typename Window>
  void DragHandle(Window& window, int handle, int y) {
    const Rect& r = State().population_view.handle_rects[handle];
    const Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    fwt::PressMouse(window, centre);
    fwt::MoveMouse(window, {centre.x, y}, {fw::KeyState::kLeftButton});
    fwt::ReleaseMouse(window, {centre.x, y});
  }

  // Types the two Settings fields and clicks a button of the dialog.
  void TypeSettings(std::string_view mean, std::string_view sd) {
    ASSERT_TRUE(fwt::TypeText(Settings(), res::settings::kMeanEdit, mean));
    ASSERT_TRUE(fwt::TypeText(Settings(), res::settings::kSdEdit, sd));
  }
  void ClickSettings(int id) { ASSERT_TRUE(fwt::Click(Settings(), id)); }
  std::string MeanField() { return Settings().GetControlText(res::settings::kMeanEdit); }
  std::string SdField() { return Settings().GetControlText(res::settings::kSdEdit); }

  // The texts recorded on the picture with their anchors in the rectangle, in drawing order.
  // The strip under the axis where the panel's labels stand.
  Rect PanelStrip() {
    return {-1000, State().population_view.pop_axis_y + 12, 2000,
            State().population_view.pop_plot_area.bottom};
  }
  // The axis labels' row.
  Rect AxisLabelRow() {
    return {0, State().population_view.pop_axis_y + 1, 1000,
            State().population_view.pop_axis_y + 4};
  }

  // Marks the series as drawn so that a test can see ResetSamples empty it again.
  void PretendSamplesDrawn();
  bool SamplesWereReset();
};

}  // namespace orvane::testing
