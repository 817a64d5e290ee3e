// Options > Seed... as a teacher uses it: a typed seed makes the next draws the series a session
// started with --seed draws, the status bar names the seed of each series, an empty field gives
// the draws back to the clock, and text that is no seed is refused with its reason while nothing
// changes.
#include "app/seed_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "logic/core/program_state.h"
#include "logic/core/series_seed.h"
#include "logic/state/series_seed_state.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/app_draw.h"
#include "support/test_driver.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;
namespace id = res::seed;

// What the Seed dialog showed when it opened, and whether OK closed it.
struct SeedRun {
  std::string field, series_line, refusal;
  bool closed_by_ok = false;
};

// Chooses Options > Seed..., types `text` and presses OK; if the dialog stays open, Cancel.
SeedRun TypeSeed(COrvaneApp& app, const std::string& text) {
  SeedRun run;
  fwt::ModalCapture modal([&](fw::Dialog& dialog) {
    run.field = dialog.GetControlText(id::kEdit);
    run.series_line = dialog.GetControlText(id::kSeries);
    fwt::TypeText(dialog, id::kEdit, text);
    fwt::Click(dialog, id::kOk);
    run.closed_by_ok = !dialog.IsVisible();
    run.refusal = dialog.GetControlText(id::kRefusal);
    if (!run.closed_by_ok) fwt::Click(dialog, id::kCancel);
    return 0;
  });
  EXPECT_TRUE(fwt::ChooseMenuCommand(app.Frame(), res::kCmdOptionsSeed));
  EXPECT_EQ(modal.Runs(), std::vector<int>{res::kDialogSeed});
  return run;
}

TEST(AppSeedDialog, ATypedSeedDrawsTheSeriesOfASessionStartedWithThatSeed) {
  COrvaneApp seeded_at_start([] {
    CommandLine options;
    options.seed = 20240901;
    return options;
  }());
  seeded_at_start.InitInstance();
  test::DrawNormalSamples(seeded_at_start, 5, 20);
  EXPECT_EQ(seeded_at_start.Frame().StatusText(), "Series seed 20240901");

  // Another session, seeded from the clock, with a series behind it.
  COrvaneApp app;
  app.InitInstance();
  test::DrawNormalSamples(app, 5, 20);
  const SeedRun run = TypeSeed(app, "  20240901 ");
  EXPECT_TRUE(run.closed_by_ok);
  EXPECT_EQ(run.field, "");
  EXPECT_EQ(run.series_line, "The current series began with seed " +
                                 std::to_string(app.State().series_seeds.series_seed) + ".");
  EXPECT_EQ(app.Frame().StatusText(), "The next draws are seeded with 20240901");
  EXPECT_TRUE(fwt::GetMenuItemState(app.Frame(), res::kCmdOptionsSeed).checked);

  test::DrawNormalSamples(app, 5, 20);
  EXPECT_EQ(test::SeriesMeans(app.State()), test::SeriesMeans(seeded_at_start.State()));
  EXPECT_EQ(app.Frame().StatusText(), "Series seed 20240901");

  // The next opening shows the chosen seed; emptying the field gives the draws to the clock.
  const SeedRun cleared = TypeSeed(app, "");
  EXPECT_EQ(cleared.field, "20240901");
  EXPECT_TRUE(cleared.closed_by_ok);
  EXPECT_FALSE(app.State().series_seeds.chosen_seed.has_value());
  EXPECT_EQ(app.Frame().StatusText(), "The next draws are seeded from the clock");
  EXPECT_FALSE(fwt::GetMenuItemState(app.Frame(), res::kCmdOptionsSeed).checked);
}

TEST(AppSeedDialog, TextThatIsNoSeedIsRefusedWithItsReasonAndChangesNothing) {
  COrvaneApp app;
  app.InitInstance();
  const SeedRun before = TypeSeed(app, "7");
  ASSERT_TRUE(before.closed_by_ok);
  const int offset = app.State().series_seeds.seed_offset;
  const std::string status = app.Frame().StatusText();
  for (const char* text : {"seven", "-7", "4294967296", "7.5"}) {
    const SeedRun run = TypeSeed(app, text);
    EXPECT_FALSE(run.closed_by_ok) << text;
    EXPECT_EQ(run.refusal, kSeedRefusal) << text;
    EXPECT_EQ(run.series_line, "No series has been drawn yet.");
    EXPECT_EQ(app.State().series_seeds.chosen_seed, 7u) << text;
    EXPECT_EQ(app.State().series_seeds.seed_offset, offset) << text;
    EXPECT_EQ(app.Frame().StatusText(), status) << text;
  }
}

}  // namespace
}  // namespace orvane
