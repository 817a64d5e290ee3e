// The sliders under the axis: their label texts, where a slider off the visible axis is parked,
// and the lines, boxes and letter marks of each label.
#include "logic/distribution/slider_labels.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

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

// Every character 5 pixels wide: a room of 5 x c pixels holds c characters.
int FiveEach(std::string_view text) {
  return 5 * static_cast<int>(text.size());
}

TEST_F(DistributionSliders, ALabelTooWideForThePlotLosesDecimalsThenShowsItsLetter) {
  ProgramState& s = *state_;
  s.distribution_sliders.slider1_z =
      0.6f;  // 5.3, shown as 53000 after a SET of 50000 around the mean 5
  s.display_transform.display_scale = 10000.0f;
  s.display_transform.display_center = 5.0f;
  s.display_transform.display_mean = 50000.0f;
  struct Case {
    int chars;
    const char* shown;
  };
  for (const Case& c : {Case{12, "x = 53000.00"}, Case{11, "x = 53000.0"}, Case{10, "x = 53000"},
                        Case{9, "x = 53000"}, Case{8, "x"}}) {
    EXPECT_EQ(FittedSliderLabel(s, 1, false, 5 * c.chars, FiveEach), c.shown) << c.chars;
  }
  EXPECT_EQ(FittedSliderLabel(s, 1, true, 100, FiveEach), "x");
  s.options.show_z_values = 1;
  EXPECT_EQ(FittedSliderLabel(s, 1, false, 5 * 7, FiveEach), "z = 0.6");
  EXPECT_EQ(FittedSliderLabel(s, 1, false, 5 * 6, FiveEach), "z = 1");  // rounded, not cut
  s.distribution_sliders.slider1_z = -0.4f;
  EXPECT_EQ(FittedSliderLabel(s, 1, false, 5 * 6, FiveEach), "z = 0") << "no minus on a zero";
}

TEST_F(DistributionSliders, LabelTextsOfEachDisplay) {
  ProgramState& s = *state_;
  s.distribution_sliders.slider1_z = 0.6f;  // 5.3
  s.distribution_sliders.slider2_z = -0.004f;
  EXPECT_EQ(SliderLabelText(s, 1, false), "x = 5.30");
  EXPECT_EQ(SliderLabelText(s, 1, true), "x");
  s.display_transform.display_scale = 10.0f;
  s.display_transform.display_center = 5.0f;
  s.display_transform.display_mean = 100.0f;
  EXPECT_EQ(SliderLabelText(s, 1, false), "x = 103.00");
  s.options.show_z_values = 1;
  EXPECT_EQ(SliderLabelText(s, 1, false), "z = 0.60");
  EXPECT_EQ(SliderLabelText(s, 2, false), "z = 0.00") << "no minus on a rounded zero";
  EXPECT_EQ(SliderLabelText(s, 2, true), "z");
  s.options.show_z_values = 0;
  s.options.show_t_values = 1;
  EXPECT_EQ(SliderLabelText(s, 1, false), "t = 0.60");
  EXPECT_EQ(SliderLabelText(s, 1, true), "t");
  s.options.show_t_values = 0;
  s.display_transform.display_scale = 1.0f;
  s.display_transform.display_center = 0.0f;
  s.display_transform.display_mean = 0.0f;
  s.population.measurement_mode = MeasurementMode::kBinomial;
  s.population_stats.population_mean = 0.5f;
  s.distribution_plot.standard_error = 1.0f;  // the proportion's standard error is 0.1
  EXPECT_EQ(SliderLabelText(s, 1, false), "p = 0.560");
  EXPECT_EQ(SliderLabelText(s, 1, true), "p");
}

// At z = 0 the grip stands at x = 427. A slider further left than the axis by more than its grip
// is parked left of the axis; one beyond the visible axis at the end it lies beyond.
TEST_F(DistributionSliders, SlidersOffTheAxisAreParkedAtItsEnds) {
  ProgramState& s = *state_;
  s.options.one_slider = 0;
  struct Case {
    float z1;
    float z2;
    Rect grip1;
    Rect grip2;
    bool parked1;
    bool short1;
  };
  const Case cases[] = {
      {0.0f, 1.0f, {425, 394, 431, 412}, {442, 394, 448, 412}, false, false},
      // Value -0.1: x = 248, just left of the axis: in place, short label.
      {-10.2f, 1.0f, {246, 394, 252, 412}, {442, 394, 448, 412}, false, true},
      // Value -0.5: on the axis's reach, but left of it: parked.
      {-11.0f, 1.0f, {235, 394, 241, 412}, {442, 394, 448, 412}, true, true},
      // Both off to the left, then both off to the right: side by side at that end.
      {-13.0f, -12.5f, {235, 394, 241, 412}, {241, 394, 247, 412}, true, true},
      {11.0f, 12.0f, {592, 394, 598, 412}, {598, 394, 604, 412}, true, true},
  };
  for (const Case& c : cases) {
    s.distribution_sliders.slider1_z = c.z1;
    s.distribution_sliders.slider2_z = c.z2;
    const SliderMark one = MarkSlider(s, view_, 1);
    const SliderMark two = MarkSlider(s, view_, 2);
    EXPECT_EQ(one.grip, c.grip1) << c.z1;
    EXPECT_EQ(two.grip, c.grip2) << c.z2;
    EXPECT_EQ(one.parked, c.parked1) << c.z1;
    EXPECT_EQ(one.short_label, c.short1) << c.z1;
    EXPECT_EQ(two.parked, two.short_label) << c.z2;
  }
  // Scrolled to bin 180 of 201 (the axis starts at 8.95), the mean is off to the left.
  s.distribution_sliders.slider1_z = 0.0f;
  EXPECT_TRUE(MarkSlider(s, AxisViewOf(HistogramWidth::k201, 180), 1).parked);
}

TEST_F(DistributionSliders, LabelLayoutLeftOfSlider1AndRightOfSlider2) {
  ProgramState& s = *state_;
  const SliderMark mark{{425, 394, 431, 412}, false, false};
  const SliderLabelLayout one = LayOutSliderLabel(s, 1, mark, 40);
  EXPECT_EQ(one.background, (Rect{384, 408, 431, 415}));
  EXPECT_EQ(one.text_at, (Point{384, 408}));
  EXPECT_EQ(one.line, (std::vector<Point>{{429, 394}, {429, 410}, {425, 410}}));
  EXPECT_EQ(one.letter_mark, (std::vector<Point>{{383, 411}, {389, 411}}));

  const SliderLabelLayout two = LayOutSliderLabel(s, 2, mark, 40);
  EXPECT_EQ(two.background, (Rect{426, 408, 472, 415}));
  EXPECT_EQ(two.text_at, (Point{434, 408}));
  EXPECT_EQ(two.line, (std::vector<Point>{{429, 394}, {429, 410}, {431, 410}}));
  EXPECT_EQ(two.letter_mark, (std::vector<Point>{{433, 411}, {439, 411}}));

  s.population.measurement_mode = MeasurementMode::kBinomial;
  EXPECT_EQ(LayOutSliderLabel(s, 2, mark, 40).letter_mark,
            (std::vector<Point>{{433, 412}, {436, 409}, {440, 413}}));
  s.options.show_z_values = 1;
  EXPECT_TRUE(LayOutSliderLabel(s, 2, mark, 40).letter_mark.empty());
  EXPECT_TRUE(LayOutSliderLabel(s, 1, {mark.grip, true, true}, 8).line.empty());
}

}  // namespace
}  // namespace orvane
