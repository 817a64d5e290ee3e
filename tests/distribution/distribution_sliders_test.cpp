// The Distribution window's sliders as a student uses them: dragging the grips, typing a value
// after a double click, the Options menu's slider modes and regions, and what the read-outs and
// the red shading show for the series drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "distribution/distribution_session.h"
#include "framework/text_entry.h"
#include "logic/base/format.h"
#include "logic/distribution/slider_math.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "population/settings_dlg.h"

namespace orvane::testing {
namespace {

constexpr fw::Color kShadeRed{255, 0, 0};

class DistributionSliders : public ::testing::Test {
 protected:
  ProgramState& State() { return s_.State(); }

  void DrawNormal(std::string_view n, std::string_view k) {
    s_.ChooseShape(res::kCmdShapeNormal);
    s_.Draw(n, k);
  }
  Point GripCentre(int slider) {
    const Rect& grip = slider == 1 ? State().distribution_sliders.slider1_rect
                                   : State().distribution_sliders.slider2_rect;
    return {(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2};
  }
  // Presses on the grip and moves the mouse, with the left button held, to x.
  void Drag(int slider, int x) {
    const Point from = GripCentre(slider);
    fwt::PressMouse(s_.Dist(), from);
    fwt::MoveMouse(s_.Dist(), {x, from.y}, {fw::KeyState::kLeftButton});
    fwt::ReleaseMouse(s_.Dist(), {x, from.y});
  }
  // Double-clicks the grip and types the text into the entry that opens, then OK (or Cancel).
  // Returns whether an entry opened.
  bool Enter(int slider, std::string_view text, int button = fw::kTextEntryOk) {
    bool opened = false;
    fwt::ModalCapture entry([&](fw::Dialog& d) {
      opened = true;
      EXPECT_TRUE(fwt::TypeText(d, fw::kTextEntryField, text));
      EXPECT_TRUE(fwt::Click(d, button));
      return 0;
    });
    fwt::DoubleClickMouse(s_.Dist(), GripCentre(slider));
    return opened;
  }
  // The pixel x on the plot of slider z in the state's axis.
  int XOfZ(float z) { return SliderGrip(State(), s_.View(), z)->left + 2; }
  // Samples of the series whose mean is at most the value.
  int MeansAtOrBelow(float value) {
    int count = 0;
    for (int r = 1; r <= State().series_totals.samples_drawn; ++r) {
      if (State().series_store.sample_store[r].mean <= value) ++count;
    }
    return count;
  }
  std::string Status() { return s_.Frame().StatusText(); }

  DistributionSession s_;
};

// The Normal shape is symmetric: below its mean about half of 1000 means, 0.5 and 500 predicted.
// z = 4 reads the cap 0.9999, not 1.0000.
TEST_F(DistributionSliders, OneSliderBelowAtTheMeanAndFarOut) {
  DrawNormal("25", "1000");
  s_.Choose(res::kCmdOptionsZValues);
  EXPECT_EQ(State().distribution_sliders.slider1_z, 0.0f);
  const int below = MeansAtOrBelow(State().population_stats.population_mean);
  EXPECT_NEAR(below, 500, 50);
  EXPECT_EQ(s_.Text(dist_id::kObservedCount), Format("%i", below));
  EXPECT_EQ(s_.Text(dist_id::kObservedProportion), Format("%.4f", below / 1000.0));
  EXPECT_EQ(s_.Text(dist_id::kNormalCount), "500");
  EXPECT_EQ(s_.Text(dist_id::kNormalProportion), "0.5000");
  EXPECT_EQ(s_.Text(dist_id::kTCount), "500");

  ASSERT_TRUE(Enter(1, "4"));
  EXPECT_EQ(State().distribution_sliders.slider1_z, 4.0f);
  EXPECT_EQ(s_.Text(dist_id::kNormalProportion), "0.9999");
  EXPECT_EQ(s_.Text(dist_id::kObservedProportion), "1.000");
  EXPECT_EQ(Status(), "Slider 1 at z = 4.00");
}

TEST_F(DistributionSliders, SampleSizeOneHasNoTRowInAnyRegion) {
  DrawNormal("1", "200");
  for (int mode : {res::kCmdOptionsOneSlider, res::kCmdOptionsTwoSlidersSeparate}) {
    s_.Choose(mode);
    for (int side : {res::kCmdOptionsProportionAbove, res::kCmdOptionsProportionBelow}) {
      s_.Choose(side);
      EXPECT_EQ(s_.Text(dist_id::kTCount), "") << mode << " " << side;
      EXPECT_EQ(s_.Text(dist_id::kTProportion), "") << mode << " " << side;
      EXPECT_FALSE(s_.Text(dist_id::kNormalProportion).empty());
    }
  }
}

// Before any draw the predictions are for the number of samples typed into field 1013.
TEST_F(DistributionSliders, PredictionsBeforeADrawUseTheNumberOfSamples) {
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Type(dist_id::kSampleSize, "25");
  s_.Type(dist_id::kNumberOfSamples, "1000");
  EXPECT_EQ(s_.Text(dist_id::kObservedCount), "");
  EXPECT_EQ(s_.Text(dist_id::kObservedProportion), "");
  EXPECT_EQ(s_.Text(dist_id::kNormalCount), "500");
  EXPECT_EQ(s_.Text(dist_id::kNormalProportion), "0.5000");
}

TEST_F(DistributionSliders, DraggingFollowsThePointerAndSlidersCannotPass) {
  DrawNormal("25", "500");
  Drag(1, XOfZ(1.0f));
  EXPECT_NEAR(State().distribution_sliders.slider1_z, 1.0f, 0.1f);
  EXPECT_EQ(State().distribution_sliders.slider1_rect,
            *SliderGrip(State(), s_.View(), State().distribution_sliders.slider1_z));
  EXPECT_EQ(s_.Text(dist_id::kObservedCount),
            Format("%i", MeansAtOrBelow(
                             SliderAxisValue(State(), State().distribution_sliders.slider1_z))));

  s_.Choose(res::kCmdOptionsTwoSlidersSeparate);
  Drag(2, XOfZ(2.0f));
  Drag(1, XOfZ(3.0f));
  EXPECT_FLOAT_EQ(State().distribution_sliders.slider1_z,
                  State().distribution_sliders.slider2_z - 0.01f);
  // The grips now lie on top of each other: a move to the right takes slider 2 along.
  const float z1 = State().distribution_sliders.slider1_z;
  Drag(2, XOfZ(2.5f));
  EXPECT_EQ(State().distribution_sliders.slider1_z, z1);
  EXPECT_NEAR(State().distribution_sliders.slider2_z, 2.5f, 0.1f);

  // A drag far past the end of the plot holds the pointer 6 pixels inside the plot's frame.
  Drag(2, 5000);
  EXPECT_FLOAT_EQ(State().distribution_sliders.slider2_z,
                  ZAtPixel(State(), s_.View(), State().distribution_plot.plot_frame.right - 6));
}

TEST_F(DistributionSliders, TandemSlidersMirrorEachOther) {
  DrawNormal("25", "500");
  s_.Choose(res::kCmdOptionsZValues);
  s_.Choose(res::kCmdOptionsTwoSlidersTandem);
  ASSERT_TRUE(Enter(1, "-1.5"));
  EXPECT_EQ(State().distribution_sliders.slider1_z, -1.5f);
  EXPECT_EQ(State().distribution_sliders.slider2_z, 1.5f);
  Drag(2, XOfZ(1.0f));
  EXPECT_NEAR(State().distribution_sliders.slider2_z, 1.0f, 0.1f);
  EXPECT_EQ(State().distribution_sliders.slider1_z, -State().distribution_sliders.slider2_z);
  // Typed past the mean, slider 1 stops where the two would meet, and the status bar says so.
  ASSERT_TRUE(Enter(1, "1"));
  EXPECT_FLOAT_EQ(State().distribution_sliders.slider1_z, -0.005f);
  EXPECT_EQ(Status(), "Slider 1 cannot pass slider 2: it stops at z = 0.00");
}

TEST_F(DistributionSliders, OptionsMenuSliderModesAndTheirCorrections) {
  DrawNormal("25", "500");
  s_.Choose(res::kCmdOptionsZValues);
  ASSERT_TRUE(Enter(1, "1"));
  s_.Choose(res::kCmdOptionsTwoSlidersSeparate);
  EXPECT_FLOAT_EQ(State().distribution_sliders.slider1_z, -0.1f);  // slider 2 stood at 0
  EXPECT_EQ(fwt::GetMenuItemState(s_.Frame(), res::kCmdOptionsProportionBelow).text,
            "Proportion &Between");
  s_.Choose(res::kCmdOptionsTwoSlidersTandem);
  EXPECT_FLOAT_EQ(State().distribution_sliders.slider1_z, -0.1f);
  EXPECT_FLOAT_EQ(State().distribution_sliders.slider2_z, 0.1f);
  s_.Choose(res::kCmdOptionsProportionAbove);
  EXPECT_EQ(fwt::GetMenuItemState(s_.Frame(), res::kCmdOptionsProportionAbove).text,
            "Proportion &Outside");
  s_.Choose(res::kCmdOptionsOneSlider);
  EXPECT_EQ(State().options.one_slider, 1);
  EXPECT_EQ(State().options.sliders_tandem, 0);
}

// Slider 2's grip keeps its place while one slider is shown: a press there moves nothing.
TEST_F(DistributionSliders, WithOneSliderAPressOnSlider2sOldGripIsIgnored) {
  DrawNormal("25", "500");
  s_.Choose(res::kCmdOptionsTwoSlidersSeparate);
  Drag(2, XOfZ(2.0f));
  s_.Choose(res::kCmdOptionsOneSlider);
  const float z1 = State().distribution_sliders.slider1_z;
  const float z2 = State().distribution_sliders.slider2_z;
  Drag(2, XOfZ(-1.0f));
  EXPECT_EQ(State().distribution_sliders.slider1_z, z1);
  EXPECT_EQ(State().distribution_sliders.slider2_z, z2);
}

TEST_F(DistributionSliders, TypedValuesAreCheckedAndRefusalsGoToTheStatusBar) {
  DrawNormal("25", "500");
  ASSERT_TRUE(Enter(1, "5.3"));
  EXPECT_GE(SliderAxisValue(State(), State().distribution_sliders.slider1_z), 5.3f);
  EXPECT_LE(SliderAxisValue(State(), State().distribution_sliders.slider1_z), 5.3f + 1e-5f);
  EXPECT_EQ(Status(), "Slider 1 at x = 5.30");
  EXPECT_EQ(s_.Text(dist_id::kObservedCount), Format("%i", MeansAtOrBelow(5.3f)));

  const float z = State().distribution_sliders.slider1_z;
  ASSERT_TRUE(Enter(1, "five"));
  EXPECT_EQ(State().distribution_sliders.slider1_z, z);
  EXPECT_EQ(Status(), "\"five\" is not a number; type a value of x such as 5.30");
  ASSERT_TRUE(Enter(1, "12"));
  EXPECT_EQ(State().distribution_sliders.slider1_z, z);
  EXPECT_EQ(Status(), "The axis shown runs from x = 0.00 to x = 10.42");
  ASSERT_TRUE(Enter(1, "4", fw::kTextEntryCancel));
  EXPECT_EQ(State().distribution_sliders.slider1_z, z);
  // A double click away from the grips opens nothing.
  bool opened = false;
  fwt::ModalCapture entry([&](fw::Dialog&) {
    opened = true;
    return 0;
  });
  fwt::DoubleClickMouse(s_.Dist(), {State().distribution_plot.axis_left + 5,
                                    State().distribution_plot.axis_baseline + 25});
  EXPECT_FALSE(opened);
}

// Observed values: a new sample size keeps the value the slider shows. z values: it keeps its z.
TEST_F(DistributionSliders, ANewSampleSizeKeepsTheValueOrTheZ) {
  DrawNormal("25", "500");
  ASSERT_TRUE(Enter(1, "5.5"));
  s_.Type(dist_id::kSampleSize, "16");
  EXPECT_NEAR(State().distribution_sliders.slider1_value, 5.5f, 1e-4f);
  EXPECT_NEAR(SliderAxisValue(State(), State().distribution_sliders.slider1_z), 5.5f, 1e-4f);
  s_.Choose(res::kCmdOptionsZValues);
  const float z = State().distribution_sliders.slider1_z;
  s_.Type(dist_id::kSampleSize, "4");
  EXPECT_FLOAT_EQ(State().distribution_sliders.slider1_z, z);
}

// A SET to 100 and 15 after a draw: the slider stays where it stands on the histogram (its z and
// its count), shown in the new units, and the series summary is shown in them too; DEFAULT brings
// every text back.
TEST_F(DistributionSliders, NewDisplayedUnitsKeepTheSliderAndRelabelTheSummary) {
  DrawNormal("25", "1000");
  ASSERT_TRUE(Enter(1, "5.3"));
  const float z = State().distribution_sliders.slider1_z;
  const int readouts[] = {dist_id::kObservedCount, dist_id::kObservedProportion,
                          dist_id::kNormalCount,   dist_id::kMeanOfMeans,
                          dist_id::kSdOfMeans,     dist_id::kMeanOfSds,
                          dist_id::kSdOfSds};
  std::vector<std::string> before;
  for (int id : readouts) before.push_back(s_.Text(id));

  s_.Choose(res::kCmdWindowSettings);
  CSettingsDlg& settings = *s_.Frame().SettingsDialog();
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kMeanEdit, "100"));
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kSdEdit, "15"));
  ASSERT_TRUE(fwt::Click(settings, res::settings::kSet));
  const ProgramState& state = State();
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_z, z);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_value,
                  DisplayValue(state, SliderAxisValue(state, z)));
  EXPECT_EQ(s_.Text(dist_id::kObservedCount), before[0]);
  EXPECT_EQ(s_.Text(dist_id::kNormalCount), before[2]);
  EXPECT_EQ(s_.Text(dist_id::kMeanOfMeans),
            Format("%.2f", DisplayValue(state, state.series_totals.mean_of_means)));
  const double scale = state.display_transform.display_scale;
  EXPECT_EQ(s_.Text(dist_id::kSdOfMeans), Format("%.3f", state.series_totals.sd_of_means * scale));
  EXPECT_EQ(s_.Text(dist_id::kMeanOfSds), Format("%.3f", state.series_totals.mean_of_sds * scale));
  EXPECT_EQ(s_.Text(dist_id::kSdOfSds), Format("%.3f", state.series_totals.sd_of_sds * scale));
  EXPECT_NE(s_.Text(dist_id::kMeanOfMeans), before[3]);

  ASSERT_TRUE(fwt::Click(settings, res::settings::kDefault));
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_z, z);
  for (std::size_t i = 0; i < std::size(readouts); ++i) {
    EXPECT_EQ(s_.Text(readouts[i]), before[i]) << i;
  }
}

// Between with both sliders in one bar: only the bar's samples between them are red, the part of
// the bar above slider 1 that is also below slider 2.
TEST_F(DistributionSliders, BetweenWithBothSlidersInOneBar) {
  DrawNormal("25", "1000");
  s_.Choose(res::kCmdOptionsZValues);
  s_.Choose(res::kCmdOptionsTwoSlidersSeparate);
  const int bin = s_.TallestVisibleBin();
  const double centre = (bin - 1) * 0.2;
  const double se = State().distribution_plot.standard_error;
  const double mu = State().population_stats.population_mean;
  ASSERT_TRUE(Enter(2, Format("%.4f", (centre + 0.05 - mu) / se)));
  ASSERT_TRUE(Enter(1, Format("%.4f", (centre - 0.05 - mu) / se)));
  const int between = std::stoi(s_.Text(dist_id::kObservedCount));
  ASSERT_GT(between, 0);
  const Rect& bar = State().distribution_view.bar_rects[bin - s_.View().first_bin];
  const int height =
      BarHeight(State().series_store.bin_counts[bin], State().distribution_view.pixels_per_count);
  int red = 0;
  for (int y = State().distribution_plot.axis_top; y < State().distribution_plot.axis_baseline;
       ++y) {
    const bool is_red = s_.Picture().PixelAt(bar.left + 1, y) == kShadeRed;
    if (is_red) {
      EXPECT_GE(y, State().distribution_plot.axis_baseline - height);
    }
    red += is_red;
  }
  EXPECT_NEAR(red, between * State().distribution_view.pixels_per_count, 2.0);
  EXPECT_EQ(s_.Picture().PixelAt(bar.left + 1, State().distribution_plot.axis_baseline - 1),
            kBarGreen)
      << "the samples below slider 1 stay green";
}

// 201 bins scrolled far right: the mean is out of view. Slider 1 draws no line and shows only its
// short label at the left end of the axis; a drag from there brings it back onto the axis.
TEST_F(DistributionSliders, ASliderScrolledOutOfViewIsParkedAtTheAxisEnd) {
  DrawNormal("25", "500");
  s_.Click(dist_id::kWidth201);
  fwt::Scroll(s_.Dist(), dist_id::kScrollBar, fw::ScrollCode::kThumbTrack, 150);
  EXPECT_EQ(State().distribution_sliders.slider1_off_scale, 1);
  const Rect under_axis{
      State().distribution_plot.axis_left, State().distribution_plot.axis_baseline + 1,
      State().distribution_plot.axis_right, State().distribution_plot.axis_baseline + 20};
  for (int y = under_axis.top; y < under_axis.bottom; ++y) {
    for (int x = under_axis.left; x < under_axis.right; ++x) {
      ASSERT_NE(s_.Picture().PixelAt(x, y), kShadeRed) << x << "," << y;
    }
  }
  const std::vector<fw::RecordedText> left_of_axis = s_.TextsIn(
      {State().distribution_plot.plot_frame.left, State().distribution_plot.axis_baseline + 10,
       State().distribution_plot.axis_left, State().distribution_plot.plot_frame.bottom});
  ASSERT_EQ(left_of_axis.size(), 1u);
  EXPECT_EQ(left_of_axis[0].text, "x");
  Drag(1, State().distribution_plot.axis_left + 30);
  EXPECT_EQ(State().distribution_sliders.slider1_off_scale, 0);
}

// Random slider positions, regions, widths and scroll positions on one seeded series: the count
// read out is the count of the stored means in the region, and no bar has red outside itself.
TEST_F(DistributionSliders, ReadoutsAndShadingAgreeWithTheSeriesEverywhere) {
  DrawNormal("9", "2000");
  std::mt19937 random(77);
  const int widths[] = {dist_id::kWidth21, dist_id::kWidth51, dist_id::kWidth101,
                        dist_id::kWidth201};
  const int regions[][2] = {{res::kCmdOptionsOneSlider, res::kCmdOptionsProportionAbove},
                            {res::kCmdOptionsOneSlider, res::kCmdOptionsProportionBelow},
                            {res::kCmdOptionsTwoSlidersSeparate, res::kCmdOptionsProportionBelow},
                            {res::kCmdOptionsTwoSlidersSeparate, res::kCmdOptionsProportionAbove}};
  std::uniform_real_distribution<float> z(-3.0f, 3.0f);
  for (int trial = 0; trial < 24; ++trial) {
    s_.Click(widths[trial % 4]);
    fwt::Scroll(s_.Dist(), dist_id::kScrollBar, fw::ScrollCode::kThumbTrack,
                1 + static_cast<int>(random() % 120));
    s_.Choose(regions[(trial / 4) % 4][0]);
    s_.Choose(regions[(trial / 4) % 4][1]);
    State().distribution_sliders.slider1_z = z(random);
    State().distribution_sliders.slider2_z =
        State().distribution_sliders.slider1_z + std::fabs(z(random));
    s_.Dist().Refresh();

    const float value1 = SliderAxisValue(State(), State().distribution_sliders.slider1_z);
    const float value2 = SliderAxisValue(State(), State().distribution_sliders.slider2_z);
    const int c1 = MeansAtOrBelow(value1);
    const int c2 = MeansAtOrBelow(value2);
    const int n = State().series_totals.samples_drawn;
    const bool one = State().options.one_slider;
    const int expected = one ? (State().options.proportion_above ? n - c1 : c1)
                             : (State().options.proportion_above ? c1 + n - c2 : c2 - c1);
    ASSERT_EQ(s_.Text(dist_id::kObservedCount), Format("%i", expected)) << "trial " << trial;

    const AxisView view = s_.View();
    for (int bin = view.first_bin; bin <= view.last_bin; ++bin) {
      const Rect& bar = State().distribution_view.bar_rects[bin - view.first_bin];
      const int top = State().distribution_plot.axis_baseline -
                      BarHeight(State().series_store.bin_counts[bin],
                                State().distribution_view.pixels_per_count);
      // The median's red line runs up the whole plot; a bar under it is not looked at.
      if (s_.Picture().PixelAt(bar.left + 1, State().distribution_plot.axis_top + 1) == kShadeRed)
        continue;
      for (int y = State().distribution_plot.axis_top; y < top; ++y) {
        ASSERT_NE(s_.Picture().PixelAt(bar.left + 1, y), kShadeRed)
            << "trial " << trial << " bin " << bin << " y " << y;
      }
    }
  }
}

}  // namespace
}  // namespace orvane::testing
