// What the population windows and the Settings dialog ask of the other windows, and in which
// order: the real windows under the offscreen platform with a recorder behind the cross-window
// interface, the three other windows open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/main_frame.h"
#include "logic/core/program_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_view_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/recording_windows.h"
#include "support/test_driver.h"
#include "window_common/drawing_resources.h"
#include "window_common/window_context.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;
using Calls = std::vector<std::string>;

// ResetSamples with the three windows open.
const Calls kResetSamples = {"Refresh", "RedrawIntervals", "RedrawSamples"};

Calls Join(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class PopulationCrossing : public ::testing::Test {
 protected:
  PopulationCrossing() {
    state_->options.distribution_window_open = 1;
    state_->options.samples_window_open = 1;
    state_->options.intervals_window_open = 1;
  }

  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  DrawingResources gfx_;
  RecordingWindows windows_{*state_};
  WindowContext context_{*state_, gfx_, windows_};
  fw::WindowArea area_{1200, 900};
  CPopulationDlg population_{context_, area_};
  CSettingsDlg settings_{context_, area_};
};

// SET, DEFAULT and CANCEL each rebuild and repaint every window, shown or not.
TEST_F(PopulationCrossing, SettingsButtonsRedrawEveryWindow) {
  population_.ApplyShapeCommand(res::kCmdShapeNormal);
  settings_.Show();
  ASSERT_TRUE(fwt::TypeText(settings_, res::settings::kMeanEdit, "100"));
  ASSERT_TRUE(fwt::TypeText(settings_, res::settings::kSdEdit, "15"));
  const Calls kRedrawAll = {"RepaintPopulation", "Redraw",           "RepaintDistribution",
                            "RedrawIntervals",   "RepaintIntervals", "RedrawSamples",
                            "RepaintSamples"};
  for (int button : {res::settings::kSet, res::settings::kDefault, res::settings::kCancel}) {
    windows_.calls.clear();
    ASSERT_TRUE(fwt::Click(settings_, button));
    EXPECT_EQ(windows_.calls, kRedrawAll) << button;
  }
}

// A shape writes its mean and SD into the Settings fields (Clear empties them), empties the
// series and refreshes the Distribution window.
TEST_F(PopulationCrossing, AShapeFillsTheSettingsFieldsThenResetsAndRefreshes) {
  windows_.calls.clear();
  population_.ApplyShapeCommand(res::kCmdShapeUniform);
  EXPECT_EQ(windows_.calls,
            Join({{"SettingsFields   5.00 /   2.944"}, kResetSamples, {"Refresh"}}));

  windows_.calls.clear();
  population_.ApplyShapeCommand(res::kCmdShapeClear);
  EXPECT_EQ(windows_.calls, Join({{"SettingsFields  / "}, kResetSamples, {"Refresh"}}));
}

// Pressing a handle empties the series; each step of the drag shows the new mean and SD in the
// Settings fields, refreshes the Distribution window and redraws the intervals around the new mean.
TEST_F(PopulationCrossing, ADragResetsOnPressAndRefreshesOnEveryMove) {
  population_.ApplyShapeCommand(res::kCmdShapeUniform);
  const Rect handle = state_->population_view.handle_rects[6];
  const Point centre{(handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2};

  windows_.calls.clear();
  fwt::PressMouse(population_, centre);
  EXPECT_EQ(windows_.calls, Join({kResetSamples, {"Refresh"}}));

  windows_.calls.clear();
  fwt::MoveMouse(population_, {centre.x, centre.y - 40}, {fw::KeyState::kLeftButton});
  ASSERT_EQ(windows_.calls.size(), 3u);
  EXPECT_EQ(windows_.calls[0].rfind("SettingsFields ", 0), 0u) << windows_.calls[0];
  EXPECT_EQ(Calls(windows_.calls.begin() + 1, windows_.calls.end()),
            (Calls{"Refresh", "RedrawIntervals"}));
  fwt::ReleaseMouse(population_, {centre.x, centre.y - 40});
}

// A p button of the Binomial window empties the series, then refreshes the Distribution window.
TEST_F(PopulationCrossing, ABinomialProportionResetsThenRefreshes) {
  state_->population.measurement_mode = MeasurementMode::kBinomial;
  CBinomialDlg binomial(context_, area_);
  windows_.calls.clear();
  ASSERT_TRUE(fwt::Click(binomial, res::binomial::kFirstProportion + 9));
  EXPECT_EQ(windows_.calls, Join({kResetSamples, {"Refresh"}}));
}

}  // namespace
}  // namespace orvane
