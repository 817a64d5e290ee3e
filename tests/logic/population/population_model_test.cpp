// The population model: statistics of each mode, clearing, the Binomial bars, the display
// transform and the preset shapes at the window's usual size (s = 1) and at other scales.
#include "logic/population/population_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "logic/core/program_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"

namespace orvane {
namespace {

// Builds a state whose scales and axis are already set, because the tops in pixels are worked out
// from them. Width and height are the window's: 300 by 432 gives a scale of 1 in both directions,
// and 450 by 648 is the same window at 1.5. Each call returns a new state, so nothing carries over
// from one case to the next.
std::unique_ptr<ProgramState> StateAt(int width, int height) {
  auto state = std::make_unique<ProgramState>();
  InitialisePopulationGeometry(*state, width, height);
  return state;
}

// Writes the mode and nothing else: heights, tops and statistics stay as they were. Call it before
// ApplyPresetShape, which gives 11 Discrete points or 51 Continuous ones according to the mode.
void SetMode(ProgramState& state, MeasurementMode mode) {
  state.population.measurement_mode = mode;
}

// Point numbers start at 1, so heights[0] goes to slot 1 and slot 0 is left alone. Points beyond
// the end of the vector keep the heights they had, so pass a full set when a state is used again.
// Statistics are not refreshed; the caller computes them afterwards.
void SetHeights(ProgramState& state, const std::vector<int>& heights) {
  for (std::size_t i = 0; i < heights.size(); ++i) {
    state.population.population_height[i + 1] = heights[i];
  }
  // The heights were written directly, so the tops in pixels have to be derived again or the two
  // would disagree.
  PlacePopulationTops(state);
}

// The reverse of SetHeights: slots 1 to points come back as a vector from index 0, so point k is
// at index k - 1.
std::vector<int> Heights(const ProgramState& state, int points) {
  std::vector<int> heights;
  for (int k = 1; k <= points; ++k) {
    heights.push_back(state.population.population_height[k]);
  }
  return heights;
}

// The first 26 heights and their mirror image.
std::vector<int> Mirrored(const std::vector<int>& half) {
  // half[25] is the centre, point 26, and must not appear twice, so the way back starts at index
  // 24: 26 + 25 = 51 heights. The argument must hold at least 26 values.
  std::vector<int> full = half;
  for (int k = 24; k >= 0; --k) full.push_back(half[k]);
  return full;
}

std::vector<int> Repeat(int value, int count) {
  // The parentheses matter: with braces this would be a vector of the two numbers count and value.
  // The constructor takes the count first, the reverse of this function's order, so Repeat(150,
  // 11) is eleven heights of 150.
  return std::vector<int>(count, value);
}

// Joins the parts in order, so a table can mix single heights with runs: {30}, Repeat(10, 7) and
// Repeat(0, 3) make 1 + 7 + 3 = 11 points.
std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(PopulationGeometry, UsualWindowSize) {
  auto state = StateAt(300, 432);
  EXPECT_FLOAT_EQ(state->population_view.pop_scale_x, 1.0f);
  EXPECT_FLOAT_EQ(state->population_view.pop_scale_y, 1.0f);
  EXPECT_EQ(state->population_view.pop_axis_y, 270);
  EXPECT_EQ(state->population_view.population_baseline_y, 270);
  EXPECT_EQ(state->population_view.pop_plot_left, 40);
  EXPECT_EQ(state->population_view.pop_plot_right, 260);
  // The name box is centred on the 300-pixel width, (85 + 215) / 2 = 150, and starts at 345, where
  // the plot area ends. The plot rectangle runs from 10 to the axis at 270, which is the full
  // height of 260.
  EXPECT_EQ(state->population_view.pop_name_box, (Rect{85, 345, 215, 370}));
  EXPECT_EQ(state->population_view.pop_plot_area, (Rect{0, 10, 300, 345}));
  EXPECT_EQ(state->population_view.pop_plot_rect, (Rect{40, 10, 260, 270}));
  // Covers slot 0 and the slots a mode with fewer points does not use: a top on the axis means a
  // height of zero.
  for (int k = 0; k < kPopulationSlots; ++k)
    ASSERT_EQ(state->population_view.population_top_y[k], 270);
  // With no heights set the total must come out as 0.
  ComputeContinuousStatistics(*state);
  EXPECT_EQ(state->population_stats.population_total, 0);
}

// Hand-checked statistics: value k - 1 for Discrete point k, 0.2 (k - 1) for Continuous.
TEST(PopulationStatistics, DiscreteAndContinuousCases) {
  // Here continuous is 0 or 1 and chooses both the function that computes the statistics and the
  // number of points checked.
  struct Case {
    const char* name;
    int continuous;
    std::vector<int> heights;
    float mean, median, q1, q3, sd;
  };
  // A quantile is the first value whose cumulative share reaches it. For 30 and seven 10s the
  // total is 100 and the shares run 0.3, 0.4, 0.5, ..., so q1 is 0, the median 2 and q3 5. The
  // mean is 10 (1 + ... + 7) / 100 = 2.8 and the SD is √(14 - 2.8²) = 2.4819, dividing by the
  // total and not by one less.
  const Case cases[] = {
      {"discrete uniform", 0, Repeat(150, 11), 5, 5, 2, 8, std::sqrt(10.0f)},
      {"discrete 30,10x7", 0, Concat({{30}, Repeat(10, 7), Repeat(0, 3)}), 2.8f, 2, 0, 5, 2.4819f},
      {"all on point 4", 0, Concat({Repeat(0, 3), {90}, Repeat(0, 7)}), 3, 3, 3, 3, 0},
      // The first point holds half, a quarter, three quarters of the total.
      {"half on point 1", 0, Concat({{50, 0, 0, 0, 0, 50}, Repeat(0, 5)}), 2.5f, 0, 0, 5, 2.5f},
      {"continuous uniform", 1, Repeat(150, 51), 5, 5, 2.4f, 7.6f, 2.9439f},
      {"continuous point 51", 1, Concat({Repeat(0, 50), {100}}), 10, 10, 10, 10, 0},
  };
  for (const Case& c : cases) {
    auto state = StateAt(300, 432);
    SetHeights(*state, c.heights);
    // The function is called directly, so the state's mode need not be set for these cases.
    if (c.continuous) {
      ComputeContinuousStatistics(*state);
    } else {
      ComputeDiscreteStatistics(*state);
    }
    const int points = c.continuous ? kContinuousPoints : kDiscretePoints;
    // Mean and SD are compared to 1e-4 because the table gives some of them rounded to four
    // decimals; the quantiles are values of points, so they can be held to 1e-6.
    EXPECT_NEAR(state->population_stats.population_mean, c.mean, 1e-4) << c.name;
    EXPECT_NEAR(state->population_stats.population_median, c.median, 1e-6) << c.name;
    EXPECT_NEAR(state->population_stats.population_q1, c.q1, 1e-6) << c.name;
    EXPECT_NEAR(state->population_stats.population_q3, c.q3, 1e-6) << c.name;
    EXPECT_NEAR(state->population_stats.population_sd, c.sd, 1e-4) << c.name;
    EXPECT_NEAR(state->population_stats.population_cum[points], 1.0f, 1e-6) << c.name;
    // Starts at 2 because each share is compared with the one before it. Heights are not negative,
    // so the shares can never fall.
    for (int k = 2; k <= points; ++k) {
      EXPECT_GE(state->population_stats.population_cum[k],
                state->population_stats.population_cum[k - 1])
          << c.name;
    }
  }
}

// Computing on an empty population resets the total, the mean and the cumulative shares, but
// leaves the quantiles and the SD of the last non-empty one: 5, 2, 8 and √10 = 3.1623 from the
// uniform heights. ClearPopulation is what sets those to 0.
TEST(PopulationStatistics, EmptyAfterNonEmptyKeepsStaleQuantilesAndSd) {
  auto state = StateAt(300, 432);
  state->population.measurement_mode = MeasurementMode::kDiscrete;
  SetHeights(*state, Repeat(150, 11));
  ComputeDiscreteStatistics(*state);
  SetHeights(*state, Repeat(0, 11));
  ComputeDiscreteStatistics(*state);
  EXPECT_EQ(state->population_stats.population_total, 0);
  EXPECT_EQ(state->population_stats.population_mean, 0);
  // Runs over the Continuous slots too, although the mode is Discrete, so no share is left beyond
  // point 11.
  for (int k = 0; k <= kContinuousPoints; ++k)
    EXPECT_EQ(state->population_stats.population_cum[k], 0);
  EXPECT_FLOAT_EQ(state->population_stats.population_median, 5);
  EXPECT_FLOAT_EQ(state->population_stats.population_q1, 2);
  EXPECT_FLOAT_EQ(state->population_stats.population_q3, 8);
  EXPECT_NEAR(state->population_stats.population_sd, 3.1623, 1e-4);

  ClearPopulation(*state);
  EXPECT_EQ(state->population_stats.population_median, 0);
  EXPECT_EQ(state->population_stats.population_q1, 0);
  EXPECT_EQ(state->population_stats.population_q3, 0);
  EXPECT_EQ(state->population_stats.population_sd, 0);
  for (int k = 0; k <= kContinuousPoints; ++k)
    EXPECT_EQ(state->population_view.population_top_y[k], 270);
}

TEST(PopulationBinomial, StatisticsAndProportionBars) {
  auto state = StateAt(300, 432);
  SetMode(*state, MeasurementMode::kBinomial);
  // Point 1 is the value 0 and point 2 the value 1: of a total of 260, 247 are ones, so the mean
  // is 247 / 260 = 0.95 and the SD √(0.95 × 0.05) = 0.2179.
  SetHeights(*state, {13, 247});
  ComputeBinomialStatistics(*state);
  EXPECT_NEAR(state->population_stats.population_mean, 0.95, 1e-6);
  EXPECT_NEAR(state->population_stats.population_sd, 0.2179, 1e-4);
  EXPECT_FLOAT_EQ(state->population_stats.population_cum[2], 1.0f);

  // Heights in design units: the full height is 260 at every window size, so a proportion gives
  // the same bars and the same mean at client height 351 as at 432.
  struct Case {
    int client_height;
    float p;
    int value_one_height;
    int value_zero_height;
    double mean;
  };
  // The bar for 1 is the proportion times 260 and the bar for 0 is the rest: 0.05 gives 13 and
  // 247, 0.55 gives 143 and 117.
  const Case cases[] = {
      {432, 0.05f, 13, 247, 0.05},
      {432, 1.00f, 260, 0, 1.0},
      {432, 0.0f, 0, 260, 0.0},
      {351, 0.05f, 13, 247, 0.05},
      {432, 11 * 0.05f, 143, 117, 0.55},
      // Proportions outside 0..1 are held at the nearer end; one that is not a number counts as 0.
      {432, -0.2f, 0, 260, 0.0},
      {432, 1.5f, 260, 0, 1.0},
      {432, std::nanf(""), 0, 260, 0.0},
  };
  for (const Case& c : cases) {
    auto s = StateAt(300, c.client_height);
    SetMode(*s, MeasurementMode::kBinomial);
    InitialiseBinomialGeometry(*s, 300);
    SetBinomialProportion(*s, c.p);
    const std::vector<int> heights = Heights(*s, 2);
    EXPECT_EQ(heights[1], c.value_one_height) << c.client_height << " " << c.p;
    EXPECT_EQ(heights[0], c.value_zero_height) << c.client_height << " " << c.p;
    // No statistics function is called in this loop, so SetBinomialProportion has to bring the
    // mean up to date itself.
    EXPECT_NEAR(s->population_stats.population_mean, c.mean, 1e-6) << c.client_height << " " << c.p;
  }
}

TEST(PopulationDisplay, TransformMapsValuesAndResets) {
  ProgramState state;
  // A new state must show values unchanged, compared exactly.
  EXPECT_EQ(DisplayValue(state, 7.3), 7.3);
  // A population of internal mean 5 and SD 2 shown with mean 100 and SD 15.
  state.display_transform.display_center = 5;
  state.display_transform.display_mean = 100;
  // The scale is the ratio of the SDs, 15 / 2 = 7.5. The value 7 lies 2 above the centre, so it is
  // shown as 100 + 7.5 × 2 = 115.
  state.display_transform.display_scale = 7.5f;
  EXPECT_DOUBLE_EQ(DisplayValue(state, 7), 115);
  // An arbitrary mean, to show that the reset takes both centre and mean from the population. As
  // the two are equal and the scale is 1, they cancel and 6.5 is shown as 6.5.
  state.population_stats.population_mean = 4.2f;
  ResetDisplayTransform(state);
  EXPECT_EQ(state.display_transform.display_scale, 1);
  EXPECT_EQ(state.display_transform.display_shift, 0);
  EXPECT_EQ(state.display_transform.display_center, 4.2f);
  EXPECT_EQ(state.display_transform.display_mean, 4.2f);
  EXPECT_DOUBLE_EQ(DisplayValue(state, 6.5), 6.5);
}

// The formula shapes at s = 1 against the heights and statistics worked out for them.
TEST(PopulationPresets, ContinuousFormulaShapesAtUsualSize) {
  struct Case {
    PresetShape shape;
    const char* name;
    std::vector<int> heights;
    float mean, median, q1, q3, sd;
  };
  // The mirrored shapes have mean and median 5 and quartiles that add up to 10, such as 3.8 and
  // 6.2. SkewMinus is not the exact mirror of SkewPlus, so it has its own heights and statistics.
  const Case cases[] = {
      {PresetShape::kNormal, "Normal",
       Mirrored({2,  4,  7,   10,  13,  17,  22,  28,  35,  42,  50,  59,  69,
                 80, 90, 101, 112, 123, 134, 143, 152, 160, 166, 170, 173, 174}),
       5, 5, 3.8f, 6.2f, 1.8048f},
      {PresetShape::kBimodal, "Bimodal",
       Mirrored({20,  28,  39,  54,  74,  100, 130, 158, 188, 197, 200, 198, 192,
                 175, 158, 143, 129, 116, 105, 94,  84,  76,  68,  65,  63,  62}),
       5, 5, 2.4f, 7.6f, 2.7776f},
      {PresetShape::kSkewPlus, "SkewPlus",
       Concat({{19,  27,  39,  56,  78,  107, 137, 166, 199, 208, 208, 207, 201, 183,
                165, 149, 135, 121, 109, 98,  88,  79,  70,  63,  56,  50,  45,  40,
                36,  33,  30,  27,  25,  23,  21,  20,  19,  18,  17,  17},
               Repeat(16, 10),
               {15}}),
       3.1851f, 2.6f, 1.8f, 4.0f, 2.0629f},
      {PresetShape::kSkewMinus, "SkewMinus",
       Concat(
           {Repeat(16, 11), {17,  17,  18,  19,  20,  21,  23,  25,  27,  30,  33,  37,  41,  45,
                             51,  56,  63,  71,  79,  88,  98,  110, 122, 135, 150, 166, 184, 202,
                             208, 209, 209, 200, 167, 138, 108, 79,  57,  40,  28,  15}}),
       6.8138f, 7.4f, 6.0f, 8.2f, 2.0625f},
      {PresetShape::kUShaped, "UShaped",
       Mirrored({223, 183, 150, 123, 101, 82, 68, 55, 45, 37, 31, 25, 21,
                 17,  14,  12,  10,  8,   7,  5,  5,  4,  3,  3,  2,  2}),
       5, 5, 0.6f, 9.4f, 4.2156f},
  };
  for (const Case& c : cases) {
    // Catches a miscounted table before its heights are compared with the preset's.
    ASSERT_EQ(c.heights.size(), 51u) << c.name;
    auto state = StateAt(300, 432);
    // The mode is not set here: the test relies on a new state giving the 51-point Continuous
    // shapes.
    ApplyPresetShape(*state, c.shape);
    EXPECT_EQ(Heights(*state, kContinuousPoints), c.heights) << c.name;
    ComputeContinuousStatistics(*state);
    EXPECT_NEAR(state->population_stats.population_mean, c.mean, 1e-4) << c.name;
    EXPECT_NEAR(state->population_stats.population_median, c.median, 1e-6) << c.name;
    EXPECT_NEAR(state->population_stats.population_q1, c.q1, 1e-6) << c.name;
    EXPECT_NEAR(state->population_stats.population_q3, c.q3, 1e-6) << c.name;
    EXPECT_NEAR(state->population_stats.population_sd, c.sd, 1e-4) << c.name;
  }
}

TEST(PopulationPresets, DiscreteShapesAtUsualSize) {
  struct Case {
    PresetShape shape;
    // Heights of points 1 to 11. Truncating a top moves it up, so UShaped's heights round up: at
    // point 6, 270 - 1.5 = 268.5 becomes 268, a height of 2, and at point 1, 270 - 222.6 = 47.4
    // becomes 47, a height of 223.
    std::vector<int> heights;
  };
  // Normal: trunc(1000 f) of its proportions; UShaped: 1.5 e^|k - 6| below the baseline,
  // truncated after the subtraction; the tables of tops as heights above the axis at 270.
  const Case cases[] = {
      {PresetShape::kNormal, {5, 20, 57, 120, 188, 218, 188, 120, 57, 20, 5}},
      {PresetShape::kUShaped, {223, 82, 31, 12, 5, 2, 5, 12, 31, 82, 223}},
      {PresetShape::kUniform, Repeat(150, 11)},
      {PresetShape::kSkewPlus, {20, 118, 240, 130, 85, 50, 30, 20, 10, 10, 10}},
      {PresetShape::kTrimodal, {16, 104, 160, 44, 58, 202, 136, 44, 110, 126, 16}},
      {PresetShape::kExample4, {90, 14, 160, 66, 18, 4, 14, 46, 0, 198, 24}},
  };
  for (const Case& c : cases) {
    auto state = StateAt(300, 432);
    SetMode(*state, MeasurementMode::kDiscrete);
    // Leftovers beyond point 11 are cleared by the preset.
    state->population_view.population_top_y[30] = 5;
    ApplyPresetShape(*state, c.shape);
    EXPECT_EQ(Heights(*state, kDiscretePoints), c.heights) << static_cast<int>(c.shape);
    EXPECT_EQ(state->population_view.population_top_y[30], 270);
  }
}

// The display scale does not change the population: every preset and example of both modes has
// exactly the heights and statistics it has at scale 1 (Normal's SD stays 1.8048, not the 1.811
// that truncated pixels gave at 1.5), and its tops in pixels are those heights times the scale,
// to the nearest pixel.
TEST(PopulationPresets, EveryPresetHasItsScaleOneStatisticsAtEveryScale) {
  // The defaulted comparison is exact, floats included. That can hold because the statistics come
  // from whole-number heights that are the same at every scale, so the same arithmetic gives the
  // same results.
  struct Statistics {
    std::vector<int> heights;
    float total, mean, median, q1, q3, sd;
    std::vector<float> cum;
    bool operator==(const Statistics&) const = default;
  };
  auto statistics = [](double scale, MeasurementMode mode, PresetShape shape) {
    // The scales used give whole window sizes, such as 375 by 540 at 1.25, so the casts cut
    // nothing off.
    auto state = StateAt(static_cast<int>(300 * scale), static_cast<int>(432 * scale));
    SetMode(*state, mode);
    ApplyPresetShape(*state, shape);
    ComputePopulationStatistics(*state);
    const int points = mode == MeasurementMode::kDiscrete ? kDiscretePoints : kContinuousPoints;
    for (int k = 1; k <= points; ++k) {
      // A height of 13 at scale 1.5 is 19.5 pixels, which lround takes to 20. This must be an
      // EXPECT: a failing ASSERT returns without a value, which a lambda returning Statistics does
      // not allow.
      EXPECT_EQ(
          state->population_view.population_top_y[k],
          state->population_view.pop_axis_y - std::lround(state->population.population_height[k] *
                                                          state->population_view.pop_scale_y))
          << scale << " point " << k;
    }
    return Statistics{Heights(*state, points),
                      state->population_stats.population_total,
                      state->population_stats.population_mean,
                      state->population_stats.population_median,
                      state->population_stats.population_q1,
                      state->population_stats.population_q3,
                      state->population_stats.population_sd,
                      std::vector<float>(state->population_stats.population_cum + 1,
                                         state->population_stats.population_cum + points + 1)};
  };
  for (MeasurementMode mode : {MeasurementMode::kContinuous, MeasurementMode::kDiscrete}) {
    // Relies on the presets being numbered without gaps from 0 to kExample4; one added after it
    // would not be tested until this bound is moved.
    for (int shape = 0; shape <= static_cast<int>(PresetShape::kExample4); ++shape) {
      const PresetShape preset = static_cast<PresetShape>(shape);
      const Statistics at_one = statistics(1.0, mode, preset);
      for (double scale : {0.5, 1.25, 1.5, 2.0, 3.0}) {
        // The comparison yields just true or false, so the message has to name the scale, shape
        // and mode that failed.
        EXPECT_TRUE(statistics(scale, mode, preset) == at_one)
            << "scale " << scale << " shape " << shape << " mode " << static_cast<int>(mode);
      }
    }
  }
  // The figures of the issue: Normal at 1.5 keeps SD 1.8048 (shown as 1.805).
  auto state = StateAt(450, 648);
  ApplyPresetShape(*state, PresetShape::kNormal);
  ComputeContinuousStatistics(*state);
  EXPECT_NEAR(state->population_stats.population_sd, 1.8048, 5e-5);
}

// A Binomial proportion is the same share of the full height at every scale.
TEST(PopulationBinomial, AProportionHasTheSameBarsAtEveryScale) {
  for (double scale : {0.5, 1.0, 1.25, 1.5, 2.0, 3.0}) {
    auto state = StateAt(static_cast<int>(300 * scale), static_cast<int>(432 * scale));
    SetMode(*state, MeasurementMode::kBinomial);
    SetBinomialProportion(*state, 0.05f);
    // Point 1, the value 0, comes first: 260 - 13 = 247, then 260 × 0.05 = 13.
    EXPECT_EQ(Heights(*state, 2), (std::vector<int>{247, 13})) << scale;
    EXPECT_NEAR(state->population_stats.population_mean, 0.05, 1e-6) << scale;
  }
}

// Every preset of both modes keeps its tops between the plot's top, trunc(10 s), and the axis,
// from a window at half its usual size (and a little more, where the Continuous Uniform's 150
// pixels no longer fit) to one twelve times as large; a window without height gets an empty shape.
TEST(PopulationPresets, EveryPresetStaysInsideThePlot) {
  for (int height : {0, 216, 247, 432, 5184}) {
    for (int discrete : {0, 1}) {
      for (int shape = 0; shape <= static_cast<int>(PresetShape::kExample4); ++shape) {
        // Multiplies before dividing, because 247 / 432 in whole numbers would be 0; this way the
        // width is 74100 / 432 = 171.
        auto state = StateAt(300 * height / 432, height);
        SetMode(*state, discrete ? MeasurementMode::kDiscrete : MeasurementMode::kContinuous);
        ApplyPresetShape(*state, static_cast<PresetShape>(shape));
        const int plot_top = static_cast<int>(10 * state->population_view.pop_scale_y);
        for (int k = 1; k <= (discrete ? kDiscretePoints : kContinuousPoints); ++k) {
          // Pixel rows count downwards, so a top inside the plot is at least plot_top and at most
          // the axis. At height 247 the scale is about 0.57 and plot_top is 5.
          ASSERT_GE(state->population_view.population_top_y[k], plot_top)
              << height << " discrete " << discrete << " shape " << shape << " point " << k;
          ASSERT_LE(state->population_view.population_top_y[k], state->population_view.pop_axis_y)
              << height << " discrete " << discrete << " shape " << shape << " point " << k;
        }
      }
    }
  }
}

TEST(PopulationPresets, BinomialModeHasNoPresets) {
  auto state = StateAt(300, 432);
  SetMode(*state, MeasurementMode::kBinomial);
  // A top off the axis at 270 serves as a marker: a preset that was applied or that cleared the
  // shape would move it.
  state->population_view.population_top_y[1] = 100;
  ApplyPresetShape(*state, PresetShape::kNormal);
  EXPECT_EQ(state->population_view.population_top_y[1], 100);
}

}  // namespace
}  // namespace orvane
