// The desktop side of the browser test (web/browser_test.mjs): the lesson that test drives in the
// page, run here in the desktop program, writing the files the page's downloads are compared with.
// Not part of the suite (tests/CMakeLists.txt leaves it out; without its variables it skips);
// web/browser_test.mjs runs it as
//   ORVANE_WEB_REFERENCE=DIR ORVANE_WEB_SEED=S ORVANE_WEB_STOPPED_AFTER=K windows_tests
//     --gtest_filter=WebLessonReference.DesktopReference
// and it writes DIR/distribution.png (the Distribution window after the first draw) and
// DIR/samples.csv (Export Samples at the end). K is the number of samples after which Escape
// stopped the page's animated draw: here the same samples are drawn at speed F.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/session_options.h"
#include "support/test_driver.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;
namespace id = res::dist;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

TEST(WebLessonReference, DesktopReference) {
  const std::string dir = Env("ORVANE_WEB_REFERENCE");
  const std::string stopped_after = Env("ORVANE_WEB_STOPPED_AFTER");
  if (dir.empty() || stopped_after.empty() || Env("ORVANE_WEB_SEED").empty()) {
    GTEST_SKIP() << "run by web/browser_test.mjs, which sets ORVANE_WEB_REFERENCE and the rest";
  }
  fwt::MessageBoxCapture boxes;
  fwt::SaveDialogCapture save_dialog;
  COrvaneApp app(test::SeededSession(
      static_cast<std::uint32_t>(std::strtoul(Env("ORVANE_WEB_SEED").c_str(), nullptr, 10))));
  ASSERT_TRUE(app.InitInstance());
  CMainFrame& frame = app.Frame();

  // Skew + from the name box's menu, the Distribution window, 25 and 1000, DRAW SAMPLES at F.
  frame.PopulationWindow()->ApplyShapeCommand(res::kCmdShapeSkewPlus);
  CDistributionDlg& dist = *frame.DistributionWindow();
  if (!dist.IsVisible()) frame.ChooseCommand(res::kCmdWindowDistribution);
  ASSERT_TRUE(fwt::TypeText(dist, id::kSampleSize, "25"));
  ASSERT_TRUE(fwt::TypeText(dist, id::kNumberOfSamples, "1000"));
  ASSERT_TRUE(fwt::Click(dist, id::kSpeedF));
  ASSERT_TRUE(fwt::Click(dist, id::kDrawSamples));
  frame.PaintNow();
  ASSERT_TRUE(dist.Capture().SavePng(dir + "/distribution.png"));

  // The page's animated draw, stopped after K samples.
  ASSERT_TRUE(fwt::TypeText(dist, id::kNumberOfSamples, stopped_after));
  ASSERT_TRUE(fwt::Click(dist, id::kDrawSamples));

  // A number of samples beyond the limit: the message, answered.
  ASSERT_TRUE(fwt::TypeText(dist, id::kNumberOfSamples, "20000"));
  EXPECT_EQ(boxes.Messages().size(), 1u);

  save_dialog.ChooseNext(dir + "/samples.csv");
  ASSERT_TRUE(fwt::ChooseMenuCommand(frame, res::kCmdFileExportSamples));
  EXPECT_EQ(save_dialog.Requests().size(), 1u);
}

}  // namespace
}  // namespace orvane
