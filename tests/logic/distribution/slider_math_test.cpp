// Slider grips and drags, the slider modes and a typed slider value.
#include "logic/distribution/slider_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "logic/core/program_state.h"
#include "logic/distribution/slider_fixture.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"

namespace orvane {
namespace {

using testing::DistributionSliders;

TEST_F(DistributionSliders, GripSitsUnderItsValueOrIsOffScale) {
  ProgramState& s = *state_;
  // z = 0 at the mean: x = trunc(35 × 5 + 251 + 1) = 427.
  EXPECT_EQ(SliderGrip(s, view_, 0.0f), (Rect{425, 394, 431, 412}));
  // The visible axis runs from z = (0 - 1 - 5)/0.5 = -12 to (51 × 0.2 - 5)/0.5 = 10.4.
  EXPECT_TRUE(SliderGrip(s, view_, 10.4f));
  EXPECT_FALSE(SliderGrip(s, view_, 10.5f));
  EXPECT_FALSE(SliderGrip(s, view_, -12.5f));

  s.distribution_sliders.slider1_rect = {1, 2, 3, 4};
  s.distribution_sliders.slider1_z = 11.0f;
  PlaceSlider(s, view_, 1);
  EXPECT_EQ(s.distribution_sliders.slider1_off_scale, 1);
  EXPECT_EQ(s.distribution_sliders.slider1_rect, (Rect{1, 2, 3, 4}))
      << "an off-scale grip keeps its rectangle";
  s.distribution_sliders.slider1_z = 0.0f;
  PlaceSlider(s, view_, 1);
  EXPECT_EQ(s.distribution_sliders.slider1_off_scale, 0);
  EXPECT_EQ(s.distribution_sliders.slider1_rect.left, 425);

  // Scrolled to bin 180 of 201 the axis starts at 8.95: the mean is out of view.
  EXPECT_FALSE(SliderGrip(s, AxisViewOf(HistogramWidth::k201, 180), 0.0f));
}

TEST_F(DistributionSliders, DragSetsZFromTheMouseAndTheDisplayedValue) {
  ProgramState& s = *state_;
  s.display_transform.display_scale = 10.0f;
  s.display_transform.display_center = 5.0f;
  s.display_transform.display_mean = 100.0f;
  MoveSlider(s, view_, XOf(6.0), 1);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider1_z, 2.0f);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider1_value, 110.0f);
  EXPECT_EQ(s.distribution_sliders.slider1_rect.left, XOf(6.0) + 1 - 2);

  MoveSlider(s, view_, 2000, 1);  // held at the right end of the axis
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider1_z, ((616 - 251) / 35.0f - 5.0f) / 0.5f);

  s.distribution_plot.standard_error = 0.0f;
  MoveSlider(s, view_, XOf(6.0), 1);
  EXPECT_EQ(s.distribution_sliders.slider1_z, 0.0f);
}

// Proportions: p = 0.5 with a (tenfold) standard error of 2, so z = 0.5 is the proportion 0.6,
// 350 pixels per unit of p right of the axis: x = 251 + 210 + 1.
TEST_F(DistributionSliders, ProportionsUseTheTenfoldStandardError) {
  ProgramState& s = *state_;
  s.population.measurement_mode = MeasurementMode::kBinomial;
  s.population_stats.population_mean = 0.5f;
  s.distribution_plot.standard_error = 2.0f;
  MoveSlider(s, view_, XOf(6.0), 1);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider1_z, 0.5f);
  EXPECT_FLOAT_EQ(SliderAxisValue(s, s.distribution_sliders.slider1_z), 0.6f);
  EXPECT_EQ(s.distribution_sliders.slider1_rect.left, XOf(6.0) + 1 - 2);
  // The visible axis ends at 51 × 0.02 = 1.02: z = (1.02 - 0.5) / 2 × 10 = 2.6.
  EXPECT_TRUE(SliderGrip(s, view_, 2.59f));
  EXPECT_FALSE(SliderGrip(s, view_, 2.61f));
}

TEST_F(DistributionSliders, SeparateSlidersStopJustShortOfEachOther) {
  ProgramState& s = *state_;
  s.options.one_slider = 0;
  s.distribution_sliders.slider1_z = -1.0f;
  s.distribution_sliders.slider2_z = 1.0f;
  MoveSlider(s, view_, XOf(6.0), 1);  // z = 2, past slider 2
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider1_z, 0.99f);
  MoveSlider(s, view_, XOf(4.0), 2);  // z = -2, past slider 1
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider2_z, 1.0f);
  s.distribution_sliders.slider1_z = -1.0f;
  MoveSlider(s, view_, XOf(4.0), 2);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider2_z, -0.99f);
}

TEST_F(DistributionSliders, TandemSlidersMirrorEachOtherAndMeetAtTheMean) {
  ProgramState& s = *state_;
  s.distribution_plot.standard_error = 2.0f / 3.0f;
  SetSliderMode(s, SliderMode::kTwoTandem);
  MoveSlider(s, view_, XOf(4.0), 1);  // one unit below the mean: z = -1.5
  EXPECT_NEAR(s.distribution_sliders.slider1_z, -1.5f, 1e-5f);
  EXPECT_NEAR(s.distribution_sliders.slider2_z, 1.5f, 1e-5f);
  // Dragged across the mean, slider 1 stops where the two would meet.
  MoveSlider(s, view_, XOf(6.0), 1);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider1_z, -0.005f);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider2_z, 0.005f);
  MoveSlider(s, view_, XOf(5.6), 2);
  EXPECT_NEAR(s.distribution_sliders.slider2_z, 0.9f, 1e-5f);
  EXPECT_NEAR(s.distribution_sliders.slider1_z, -0.9f, 1e-5f);
}

TEST_F(DistributionSliders, SliderModes) {
  ProgramState& s = *state_;
  s.distribution_sliders.slider1_z = 1.0f;
  s.distribution_sliders.slider2_z = 0.5f;
  SetSliderMode(s, SliderMode::kTwoSeparate);
  EXPECT_EQ(s.options.one_slider, 0);
  EXPECT_EQ(s.options.sliders_tandem, 0);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider1_z, 0.4f);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider1_value, 5.2f);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider2_value, 5.25f);

  s.distribution_sliders.slider1_z = 1.2f;
  SetSliderMode(s, SliderMode::kTwoTandem);
  EXPECT_EQ(s.options.sliders_tandem, 1);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider1_z, -1.2f);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider2_z, 1.2f);

  SetSliderMode(s, SliderMode::kOne);
  EXPECT_EQ(s.options.one_slider, 1);
  EXPECT_EQ(s.options.sliders_tandem, 0);
}

// Five means 4, 4.5, 5, 5.5, 6; slider 1 at z = 0 (value 5), slider 2 at z = 1 (value 5.5).
// Normal probabilities: Φ(0) = 0.5 and Φ(1) = 0.8413 (t with 5000 degrees of freedom: 0.84132).

// The visible 51-bin axis runs from x = 0 to 365/35 = 10.43: z from -10 to 10.86.
TEST_F(DistributionSliders, TypedValuesInZDisplay) {
  ProgramState& s = *state_;
  s.options.show_z_values = 1;
  struct Case {
    const char* typed;
    float z;  // NAN: refused
  };
  const Case cases[] = {
      {"1.96", 1.96f},   {" z = 1.96 ", 1.96f}, {"-1,5", -1.5f}, {"+2", 2.0f},
      {"10.85", 10.85f}, {"abc", NAN},          {"", NAN},       {"1.96x", NAN},
      {"1.9.6", NAN},    {"inf", NAN},          {"11", NAN},     {"-10.5", NAN},
  };
  for (const Case& c : cases) {
    const SliderEntry entry = ReadSliderEntry(s, view_, 1, c.typed);
    if (std::isnan(c.z)) {
      EXPECT_FALSE(entry.z) << c.typed;
      EXPECT_FALSE(entry.refusal.empty()) << c.typed;
    } else {
      ASSERT_TRUE(entry.z) << c.typed << ": " << entry.refusal;
      EXPECT_EQ(*entry.z, c.z) << c.typed;
    }
  }
  EXPECT_EQ(ReadSliderEntry(s, view_, 1, "11").refusal,
            "The axis shown runs from z = -10.00 to z = 10.85");
  EXPECT_EQ(ReadSliderEntry(s, view_, 1, "abc").refusal,
            "\"abc\" is not a number; type a value of z such as 0.00");
}

TEST_F(DistributionSliders, TypedValuesInDisplayedUnitsAndProportions) {
  ProgramState& s = *state_;
  s.display_transform.display_scale = 10.0f;
  s.display_transform.display_center = 5.0f;
  s.display_transform.display_mean = 100.0f;
  s.distribution_sliders.slider1_z = 1.0f;
  EXPECT_EQ(SliderEntryText(s, 1), "105.00");
  EXPECT_EQ(SliderEntryLetter(s), "x");
  const SliderEntry entry = ReadSliderEntry(s, view_, 1, "x = 110");
  ASSERT_TRUE(entry.z);
  EXPECT_FLOAT_EQ(*entry.z, 2.0f);
  // 50 is the start of the axis, 49 is off it.
  EXPECT_TRUE(ReadSliderEntry(s, view_, 1, "50").z);
  EXPECT_EQ(ReadSliderEntry(s, view_, 1, "49").refusal,
            "The axis shown runs from x = 50.00 to x = 154.28");

  s.display_transform.display_scale = 1.0f;
  s.display_transform.display_center = 0.0f;
  s.display_transform.display_mean = 0.0f;
  s.population.measurement_mode = MeasurementMode::kBinomial;
  s.population_stats.population_mean = 0.5f;
  s.distribution_plot.standard_error = 2.0f;  // ten times the standard error of the proportion
  s.distribution_sliders.slider1_z = 0.5f;
  EXPECT_EQ(SliderEntryText(s, 1), "0.600");
  const SliderEntry p = ReadSliderEntry(s, view_, 1, "0.55");
  ASSERT_TRUE(p.z);
  EXPECT_EQ(SliderAxisValue(s, *p.z), 0.55f);

  s.distribution_plot.standard_error = 0.0f;
  EXPECT_EQ(ReadSliderEntry(s, view_, 1, "0.55").refusal,
            "The sliders cannot move yet: the population has no spread");
}

// A typed value is the slider's value on the axis, never a hair below it, so that a sample whose
// mean is that value counts as at or below it, as the label reads. (Samples' means lie at least
// 0.0002 apart, far more than the hair above it.)
TEST_F(DistributionSliders, ATypedValueIsExactlyTheSlidersValue) {
  ProgramState& s = *state_;
  for (const float se : {0.3f, 0.7f, 1.9f, 2.9f}) {
    s.distribution_plot.standard_error = se;
    for (int tenth = 1; tenth <= 100; ++tenth) {
      const float value = tenth / 10.0f;
      const SliderEntry entry = ReadSliderEntry(s, view_, 1, std::to_string(tenth / 10.0));
      ASSERT_TRUE(entry.z) << value << " " << entry.refusal;
      EXPECT_GE(SliderAxisValue(s, *entry.z), value) << value << " at " << se;
      EXPECT_LE(SliderAxisValue(s, *entry.z), value + 1e-5f) << value << " at " << se;
    }
  }
}

TEST_F(DistributionSliders, ATypedValueFollowsTheRulesOfTwoSliders) {
  ProgramState& s = *state_;
  s.options.show_z_values = 1;
  SetSliderMode(s, SliderMode::kTwoTandem);
  EXPECT_FLOAT_EQ(SetSliderPosition(s, view_, 1, -1.96f), -1.96f);
  EXPECT_FLOAT_EQ(s.distribution_sliders.slider2_z, 1.96f);
  EXPECT_FLOAT_EQ(SetSliderPosition(s, view_, 1, 1.0f), -0.005f);
  SetSliderMode(s, SliderMode::kTwoSeparate);
  s.distribution_sliders.slider1_z = -1.0f;
  s.distribution_sliders.slider2_z = 1.0f;
  EXPECT_FLOAT_EQ(SetSliderPosition(s, view_, 2, -2.0f), -0.99f);
  EXPECT_EQ(s.distribution_sliders.slider1_rect.left, SliderGrip(s, view_, -1.0f)->left);
}

}  // namespace
}  // namespace orvane
