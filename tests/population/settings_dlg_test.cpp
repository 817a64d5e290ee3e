// The Settings dialog as a student uses it: type a mean and an SD for display, press SET, DEFAULT
// or CANCEL, and read the Population window's axis and panel. The Normal preset at 300 x 432 has
// internal mean 5 and SD 1.8048, so SET 100 / 15 gives the scale 15 / 1.8048 = 8.3110.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/crt.h"
#include "logic/base/format.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "population/population_session.h"

namespace orvane::testing {
namespace {

using Labels = std::vector<std::string>;
const Labels kInternalLabels = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

class PopulationSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.ChooseShape(res::kCmdShapeNormal);
    session_.Choose(res::kCmdWindowSettings);
  }

  bool PanelShows(const std::string& text) {
    const Labels panel = session_.TextsIn(session_.PanelStrip());
    return std::find(panel.begin(), panel.end(), text) != panel.end();
  }

  PopulationSession session_;
};

TEST_F(PopulationSettings, SetRelabelsTheAxisAndPanelThenCancelAndDefaultRestore) {
  ProgramState& state = session_.State();
  session_.TypeSettings("100", "15");
  session_.ClickSettings(res::settings::kSet);
  EXPECT_NEAR(state.display_transform.display_scale, 8.3110, 1e-4);
  EXPECT_FLOAT_EQ(state.display_transform.display_mean, 100);
  EXPECT_EQ(session_.TextsIn(session_.AxisLabelRow()),
            (Labels{"58.4", "75.1", "91.7", "108.3", "124.9", "141.6"}));
  EXPECT_TRUE(PanelShows("100.00"));
  EXPECT_TRUE(PanelShows("15.000"));
  // The markers stay where the internal values put them: the mean at x(5) = 150.
  EXPECT_EQ(fwt::GrabWindow(session_.Population()).PixelAt(150, 200), kBlue);
  EXPECT_EQ(session_.MeanField(), "100");

  // Typing without SET changes nothing; CANCEL puts back the values in force.
  session_.TypeSettings("7", "3");
  session_.ClickSettings(res::settings::kCancel);
  EXPECT_EQ(session_.MeanField(), "100.00");
  EXPECT_EQ(session_.SdField(), "15.000");
  EXPECT_NEAR(state.display_transform.display_scale, 8.3110, 1e-4);

  session_.ClickSettings(res::settings::kDefault);
  EXPECT_EQ(session_.MeanField(), "5.00");
  EXPECT_EQ(session_.SdField(), "1.805");
  EXPECT_FLOAT_EQ(state.display_transform.display_scale, 1);
  EXPECT_EQ(session_.TextsIn(session_.AxisLabelRow()), kInternalLabels);
  EXPECT_TRUE(PanelShows("5.00"));
}

// Long numbers on the axis: every second label where six would run together, all six again once
// they fit.
TEST_F(PopulationSettings, LongAxisLabelsAreThinnedOutUntilTheyFit) {
  session_.TypeSettings("10000", "200");
  session_.ClickSettings(res::settings::kSet);
  EXPECT_EQ(session_.TextsIn(session_.AxisLabelRow()), (Labels{"9445.9", "9889.2", "10332.4"}));
  session_.TypeSettings("500", "100");
  session_.ClickSettings(res::settings::kSet);
  EXPECT_EQ(session_.TextsIn(session_.AxisLabelRow()),
            (Labels{"223.0", "333.8", "444.6", "555.4", "666.2", "777.0"}));
}

TEST_F(PopulationSettings, DraggingAfterSetKeepsTheTransformAndShowsValuesThroughIt) {
  ProgramState& state = session_.State();
  session_.TypeSettings("100", "15");
  session_.ClickSettings(res::settings::kSet);
  const float scale = state.display_transform.display_scale;

  session_.DragHandle(session_.Population(), 8, 40);
  EXPECT_FLOAT_EQ(state.display_transform.display_scale, scale);
  EXPECT_FLOAT_EQ(state.display_transform.display_mean, 100);
  EXPECT_GT(state.population_stats.population_mean, 5);
  EXPECT_EQ(session_.MeanField(),
            Format("  %.2f", DisplayValue(state, state.population_stats.population_mean)));
  EXPECT_EQ(session_.SdField(), Format("  %.3f", state.population_stats.population_sd * scale));
  EXPECT_EQ(session_.TextsIn(session_.AxisLabelRow()).size(), 6u)
      << ::testing::PrintToString(session_.TextsIn(session_.AxisLabelRow()))
      << session_.State().population_view.pop_scale_x;

  // A new shape from the menu returns to the internal scale.
  session_.ChooseShape(res::kCmdShapeUniform);
  EXPECT_FLOAT_EQ(state.display_transform.display_scale, 1);
  EXPECT_EQ(session_.TextsIn(session_.AxisLabelRow()), kInternalLabels);
}

// A SET that cannot give a sound transform keeps the one in force and the fields as typed, and
// says why in a message box titled with the program's name, as the program's other refusals do.
TEST_F(PopulationSettings, RefusesASetThatCannotGiveASoundTransform) {
  struct Case {
    const char* what;
    int shape;  // chosen before typing
    const char* mean;
    const char* sd;
    const char* message;
  };
  const char* kNoSpread = "SET needs a population with some spread: draw or choose a shape first";
  const char* kTooLarge = "The mean and the standard deviation must lie within 1,000,000 of zero";
  const Case cases[] = {
      {"empty population", res::kCmdShapeClear, "100", "15", kNoSpread},
      {"mean too large", res::kCmdShapeNormal, "1e40", "15", kTooLarge},
      {"SD too large", res::kCmdShapeNormal, "100", "5e9", kTooLarge},
      {"mean past a million", res::kCmdShapeNormal, "1000001", "15", kTooLarge},
      {"negative SD", res::kCmdShapeNormal, "100", "-15",
       "The standard deviation cannot be negative"},
  };
  ProgramState& state = session_.State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session_.ChooseShape(c.shape);
    session_.TypeSettings(c.mean, c.sd);
    fwt::MessageBoxCapture boxes;
    session_.ClickSettings(res::settings::kSet);
    ASSERT_EQ(boxes.Messages().size(), 1u);
    EXPECT_EQ(boxes.Messages()[0].caption, "Orvane");
    EXPECT_EQ(boxes.Messages()[0].text, c.message);
    EXPECT_FLOAT_EQ(state.display_transform.display_scale, 1);
    EXPECT_FLOAT_EQ(state.display_transform.display_shift, 0);
    EXPECT_EQ(session_.MeanField(), c.mean);
    EXPECT_EQ(session_.SdField(), c.sd);
    for (const fw::RecordedText& t : session_.Picture().Texts().Entries()) {
      EXPECT_EQ(t.text.find("inf"), std::string::npos) << t.text;
      EXPECT_EQ(t.text.find("nan"), std::string::npos) << t.text;
    }
  }

  // Text without a number reads as 0, as the C library reads it: a displayed mean of 0, and no
  // message.
  session_.ChooseShape(res::kCmdShapeNormal);
  session_.TypeSettings("abc", "15");
  fwt::MessageBoxCapture boxes;
  session_.ClickSettings(res::settings::kSet);
  EXPECT_TRUE(boxes.Messages().empty());
  EXPECT_FLOAT_EQ(state.display_transform.display_mean, 0);
  EXPECT_NEAR(state.display_transform.display_scale, 8.3110, 1e-4);
  EXPECT_TRUE(PanelShows("0.00"));
}

}  // namespace
}  // namespace orvane::testing
