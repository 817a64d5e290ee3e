// The keys of the common commands: Ctrl+D clicks DRAW SAMPLES and Ctrl+M the ADD MORE / NEW SERIES
// button of the window the student works in (or of the first sampling window shown), the Draw menu
// greys them while no such window is shown, and Ctrl+1 to Ctrl+4 and Ctrl+W open and close the
// windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <map>
#include <string>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "framework/window_glue.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/state/options_state.h"
#include "logic/state/series_mode_state.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
#include "support/test_driver.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;

class AppDrawKeysTest : public ::testing::Test {
 protected:
  AppDrawKeysTest() {
    app_.InitInstance();
    fwt::ActivateWindow(frame());
    Count(frame().DistributionWindow(), res::dist::kDrawSamples, "dist draw");
    Count(frame().DistributionWindow(), res::dist::kSeriesMode, "dist mode");
    Count(frame().SamplesWindow(), res::samples::kDrawSamples, "samples draw");
    Count(frame().SamplesWindow(), res::samples::kSeriesMode, "samples mode");
    Count(frame().IntervalsWindow(), res::intervals::kDrawSamples, "intervals draw");
  }

  CMainFrame& frame() { return app_.Frame(); }
  bool Press(const char* key) { return fwt::PressKey(frame(), key); }
  fwt::MenuItemState Item(int command) { return fwt::GetMenuItemState(frame(), command); }

  // Counts the clicks the button reports, under the name.
  void Count(fw::Dialog* window, int id, const std::string& name) {
    auto* button =
        qobject_cast<QAbstractButton*>(fw::DialogAccess::Of(*window).Find(id)->widget.data());
    QObject::connect(button, &QAbstractButton::clicked, button, [this, name] { ++clicks_[name]; });
  }

  COrvaneApp app_;
  std::map<std::string, int> clicks_;
};

TEST_F(AppDrawKeysTest, CtrlDAndCtrlMClickTheButtonsOfTheWindowWorkedIn) {
  // Only the Population window is shown: nothing to draw with.
  EXPECT_FALSE(Item(res::kCmdDrawSamples).enabled);
  EXPECT_EQ(Item(res::kCmdDrawSamples).text, "&Draw Samples\tCtrl+D");
  Press("Ctrl+D");
  EXPECT_TRUE(clicks_.empty());

  ASSERT_TRUE(Press("Ctrl+2"));
  ASSERT_TRUE(frame().SamplesWindow()->IsVisible());
  Press("Ctrl+D");
  Press("Ctrl+M");
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"samples draw", 1}, {"samples mode", 1}}));

  // The Distribution window, shown last, is the one worked in; with the Population window
  // active, the first sampling window shown takes the keys.
  Press("Ctrl+3");
  Press("Ctrl+D");
  EXPECT_EQ(clicks_["dist draw"], 1);
  app_.State().options.active_window_tag = ActiveWindow::kPopulation;
  Press("Ctrl+D");
  EXPECT_EQ(clicks_["dist draw"], 2);

  // Typing in a field does not keep the keys from the window.
  ASSERT_TRUE(fwt::TypeText(*frame().DistributionWindow(), res::dist::kSampleSize, "25"));
  Press("Ctrl+D");
  EXPECT_EQ(clicks_["dist draw"], 3);
  EXPECT_EQ(frame().DistributionWindow()->GetControlText(res::dist::kSampleSize), "25");
}

TEST_F(AppDrawKeysTest, AddMoreIsCheckedInAddMoreModeAndTheWindowKeysOpenAndClose) {
  Press("Ctrl+4");
  EXPECT_FALSE(Item(res::kCmdDrawAddMore).checked);
  app_.State().series_mode.add_more_mode = 1;
  EXPECT_TRUE(Item(res::kCmdDrawAddMore).checked);
  EXPECT_TRUE(Item(res::kCmdDrawAddMore).enabled);

  ASSERT_TRUE(frame().IntervalsWindow()->IsVisible());
  Press("Ctrl+D");
  EXPECT_EQ(clicks_["intervals draw"], 1);
  Press("Ctrl+W");
  EXPECT_FALSE(frame().IntervalsWindow()->IsVisible());
  EXPECT_EQ(app_.State().options.intervals_window_open, 0);
  EXPECT_FALSE(Item(res::kCmdDrawSamples).enabled);
  Press("Ctrl+1");
  EXPECT_EQ(ActiveWindowTag(app_.State().options.active_window_tag), "POP");
}

}  // namespace
}  // namespace orvane
