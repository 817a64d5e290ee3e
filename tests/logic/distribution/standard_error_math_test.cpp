// The standard error for the sample size typed, its read-out, and the sliders following it.
#include "logic/distribution/standard_error_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "logic/core/program_state.h"
#include "logic/distribution/slider_math.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"

namespace orvane {
namespace {

TEST(DistributionStandardError, ReadOutInDisplayedUnitsOrAsAProportion) {
  ProgramState state;
  state.distribution_plot.tick_spacing_px = 35;
  state.population_stats.population_sd = 2.0f;
  EXPECT_EQ(UpdateStandardErrorState(state, 16), "0.500");
  EXPECT_FLOAT_EQ(state.distribution_plot.standard_error, 0.5f);
  EXPECT_EQ(state.distribution_plot.standard_error_px, 17);
  state.display_transform.display_scale = 7.5f;  // after SET with an SD of 15
  EXPECT_EQ(UpdateStandardErrorState(state, 16), "3.750");
  // A proportion's standard error is kept ten times larger; the read-out is the real one.
  state.population.measurement_mode = MeasurementMode::kBinomial;
  state.population_stats.population_sd = 0.5f;
  EXPECT_EQ(UpdateStandardErrorState(state, 25), "0.1000");
  EXPECT_FLOAT_EQ(state.distribution_plot.standard_error, 1.0f);
  // No sample size: no read-out, and the standard error stays as it was.
  EXPECT_EQ(UpdateStandardErrorState(state, 0), "");
  EXPECT_EQ(UpdateStandardErrorState(state, -3), "");
  EXPECT_FLOAT_EQ(state.distribution_plot.standard_error, 1.0f);
}

// Observed values: a slider keeps the value it shows (6.0) and its z follows the standard error.
// z or t values: it keeps its z and the value it stands for moves.
TEST(DistributionStandardError, SlidersFollowANewStandardError) {
  ProgramState state;
  state.population_stats.population_mean = 5.0f;
  state.population_stats.population_sd = 2.0f;
  state.options.one_slider = 0;
  state.distribution_plot.standard_error = 0.5f;  // as for n = 16 before the change
  state.distribution_sliders.slider1_value = 6.0f;
  state.distribution_sliders.slider2_value = 4.0f;
  UpdateStandardErrorState(state, 4);  // standard error 1
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_z, 1.0f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider2_z, -1.0f);
  UpdateStandardErrorState(state, 16);  // 0.5
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_z, 2.0f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_value, 6.0f);

  state.options.show_z_values = 1;
  UpdateStandardErrorState(state, 4);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_z, 2.0f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_value, 7.0f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider2_value, 3.0f);

  // No spread: nothing to divide by, the sliders stay.
  state.options.show_z_values = 0;
  state.population_stats.population_sd = 0.0f;
  UpdateStandardErrorState(state, 4);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_z, 2.0f);
  EXPECT_TRUE(std::isfinite(state.distribution_sliders.slider2_z));
}

// New displayed units (a SET to 100 and 15, then DEFAULT): the sliders keep their place on the
// distribution, their z, and show it in the new units; a later change of n keeps the new value.
TEST(DistributionStandardError, NewDisplayedUnitsKeepTheSlidersWhereTheyStand) {
  ProgramState state;
  state.population_stats.population_mean = state.display_transform.display_mean =
      state.display_transform.display_center = 5.0f;
  state.population_stats.population_sd = 2.0f;
  state.options.one_slider = 0;
  UpdateStandardErrorState(state, 16);  // standard error 0.5
  state.distribution_sliders.slider1_z = 1.0f;
  state.distribution_sliders.slider2_z = -2.0f;
  UpdateSliderValues(state);
  ASSERT_FLOAT_EQ(state.distribution_sliders.slider1_value, 5.5f);

  state.display_transform.display_scale = 7.5f;
  state.display_transform.display_mean = 100.0f;
  UpdateStandardErrorState(state, 16);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_z, 1.0f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider2_z, -2.0f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_value, 103.75f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider2_value, 92.5f);
  UpdateStandardErrorState(state, 4);  // standard error 1: the value stays, the z follows
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_value, 103.75f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_z, 0.5f);

  state.display_transform.display_scale = 1.0f;
  state.display_transform.display_mean = 5.0f;
  UpdateStandardErrorState(state, 4);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_z, 0.5f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_value, 5.5f);
}

// Without a standard error before the change (the empty population at start-up), a displayed
// value means nothing: the slider keeps its z, so the first population finds it at its mean.
TEST(DistributionStandardError, TheFirstPopulationFindsTheSliderAtItsMean) {
  ProgramState state;
  UpdateStandardErrorState(state, 1);
  EXPECT_EQ(state.distribution_plot.standard_error, 0.0f);
  state.population_stats.population_mean = 5.0f;
  state.population_stats.population_sd = 2.0f;
  UpdateStandardErrorState(state, 1);
  EXPECT_EQ(state.distribution_sliders.slider1_z, 0.0f);
  EXPECT_FLOAT_EQ(state.distribution_sliders.slider1_value, 5.0f);
}

}  // namespace
}  // namespace orvane
