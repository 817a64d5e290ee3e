/*
 * Keeps the heights of the population, the pixel tops drawn from them and the statistics computed
 * from them. Heights in design units are the source: PlacePopulationTops derives the tops, and the
 * statistics read heights alone, so they do not depend on the window size. A change of heights
 * therefore has to be followed by both steps, as SetBinomialProportion does.
 * InitialisePopulationGeometry has to run first, since the tops need its scale and axis, and
 * InitialiseBinomialGeometry reads the same scale.
 */
#include "logic/population/population_model.h"

#include <algorithm>
#include <cmath>

#include "logic/core/program_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "resources/design_sizes.h"

namespace orvane {
namespace {

int Trunc(double x) {
  return static_cast<int>(x);
}

// Shared by Continuous (51 points, 0.2 apart) and Discrete (11 points, 1 apart).
void ComputePointStatistics(ProgramState& state, int points, double spacing) {
  // Clears all 51 entries whatever the mode, so that no cumulative proportion of a Continuous
  // population survives beyond point 11 of a Discrete one.
  for (int k = 1; k <= kContinuousPoints; ++k) state.population_stats.population_cum[k] = 0;
  const int* height = state.population.population_height;
  long long total = 0;
  for (int k = 1; k <= points; ++k) total += height[k];
  state.population_stats.population_total = static_cast<float>(total);
  state.population_stats.population_mean = 0;
  if (total <= 0) return;

  double c = 0;
  double m = 0;
  double q = 0;
  for (int k = 1; k <= points; ++k) {
    const double x = (k - 1) * spacing;
    const double p = height[k] / static_cast<double>(total);
    c += p;
    state.population_stats.population_cum[k] = static_cast<float>(c);
    m += x * p;
    // The sum of squares is gathered in the same pass, since the variance below is the mean of x²
    // less the squared mean.
    q += x * x * p;
  }
  state.population_stats.population_mean = static_cast<float>(m);

  // A quantile is the value of the first point whose cumulative percentage reaches it.
  auto quantile = [&](double percent) {
    for (int k = 1; k <= points; ++k) {
      // Heights 1, 2, 1 at values 0, 1, 2 give cumulative 0.25, 0.75 and 1, so the quartiles are 0
      // and 1 and the median is 1.
      if (100.0 * state.population_stats.population_cum[k] >= percent)
        return static_cast<float>((k - 1) * spacing);
    }
    return static_cast<float>((points - 1) * spacing);
  };
  state.population_stats.population_median = quantile(50);
  state.population_stats.population_q1 = quantile(25);
  state.population_stats.population_q3 = quantile(75);
  const double variance = q - m * m;
  // With all the height on one point, rounding can bring the variance slightly below 0, and the
  // square root would then not be a number.
  state.population_stats.population_sd =
      static_cast<float>(variance > 0 ? std::sqrt(variance) : 0.0);
}

}  // namespace

void PlacePopulationTops(ProgramState& state) {
  const double sy = state.population_view.pop_scale_y;
  // Covers every slot, not just the points of the current mode, so unused slots with height 0 land
  // on the axis too.
  for (int k = 0; k < kPopulationSlots; ++k) {
    state.population_view.population_top_y[k] =
        state.population_view.pop_axis_y -
        static_cast<int>(std::lround(state.population.population_height[k] * sy));
  }
}

void SetPointTop(ProgramState& state, int k, int top_pixels) {
  const double sy = state.population_view.pop_scale_y;
  // A window without height has scale 0; the point then counts as height 0 instead of dividing by
  // it.
  const double height = sy > 0 ? (state.population_view.pop_axis_y - top_pixels) / sy : 0.0;
  state.population.population_height[k] =
      std::clamp(static_cast<int>(std::lround(height)), 0, kDesignFullHeight);
  // The top is taken back from the rounded height, so it can differ from top_pixels: at scale 2
  // with the axis at 540, a top of 401 gives 69.5, height 70 and top 400.
  state.population_view.population_top_y[k] =
      state.population_view.pop_axis_y -
      static_cast<int>(std::lround(state.population.population_height[k] * sy));
}

void ClearPopulation(ProgramState& state) {
  state.population_stats.population_mean = 0;
  for (int k = 0; k <= kContinuousPoints; ++k) {
    state.population_stats.population_cum[k] = 0;
    state.population.population_height[k] = 0;
    state.population_view.population_top_y[k] = state.population_view.pop_axis_y;
  }
  state.population_stats.population_median = 0;
  state.population_stats.population_q1 = state.population_stats.population_q3 = 0;
  state.population_stats.population_sd = 0;
  state.population_stats.population_total = 0;
}

void ComputeContinuousStatistics(ProgramState& state) {
  // The point spacing is 0.2 in single precision, as the values are stored.
  ComputePointStatistics(state, kContinuousPoints, 0.2f);
}

void ComputeDiscreteStatistics(ProgramState& state) {
  ComputePointStatistics(state, kDiscretePoints, 1.0);
}

// Bar 1 stands for value 0 and bar 2 for value 1, so the mean is the share of bar 2 and the
// variance p2 - p2². Heights 182 and 78 give mean 0.3 and SD about 0.458. The median and quartiles
// are left as they were.
void ComputeBinomialStatistics(ProgramState& state) {
  state.population_stats.population_cum[1] = state.population_stats.population_cum[2] = 0;
  const int h1 = state.population.population_height[1];
  const int h2 = state.population.population_height[2];
  const int total = h1 + h2;
  state.population_stats.population_total = static_cast<float>(total);
  state.population_stats.population_mean = 0;
  if (total <= 0) return;
  const double p1 = h1 / static_cast<double>(total);
  const double p2 = h2 / static_cast<double>(total);
  state.population_stats.population_cum[1] = static_cast<float>(p1);
  state.population_stats.population_cum[2] = static_cast<float>(p1 + p2);
  state.population_stats.population_mean = static_cast<float>(p2);
  const double variance = p2 - p2 * p2;
  state.population_stats.population_sd =
      static_cast<float>(variance > 0 ? std::sqrt(variance) : 0.0);
}

void ComputePopulationStatistics(ProgramState& state) {
  if (IsBinomial(state.population)) {
    ComputeBinomialStatistics(state);
  } else if (IsDiscrete(state.population)) {
    ComputeDiscreteStatistics(state);
  } else {
    ComputeContinuousStatistics(state);
  }
}

void SetBinomialProportion(ProgramState& state, float p) {
  // A proportion outside 0..1 is held at the nearer end; one that is not a number counts as 0.
  if (!(p >= 0)) p = 0;
  if (p > 1) p = 1;
  // In design units: the full height runs from the plot top to the axis.
  const int axis = kDesignAxisY;
  const int full = kDesignFullHeight;
  // For p = 0.3 the single-precision value is slightly above 0.3, so 270 - 78.000003 truncates to
  // 191, a height of 79. The test below finds it almost one unit too high and moves b to 192,
  // height 78.
  int b = Trunc(axis - full * static_cast<double>(p));
  // Round the value-1 height to the nearest unit; trunc alone can leave it one unit high.
  if (full * ((axis - b) / static_cast<double>(full) - p) > 0.5) b += 1;
  state.population.population_height[2] = axis - b;
  // The other bar takes the rest, so the two always add up to the full height and the total is
  // never 0.
  state.population.population_height[1] = full - (axis - b);
  PlacePopulationTops(state);
  ComputeBinomialStatistics(state);
}

// Makes DisplayValue return its argument, as center and mean are equal and the scale is 1. It
// reads population_mean, so the statistics have to be computed before it.
void ResetDisplayTransform(ProgramState& state) {
  state.display_transform.display_mean = state.population_stats.population_mean;
  state.display_transform.display_shift = 0;
  state.display_transform.display_center = state.population_stats.population_mean;
  state.display_transform.display_scale = 1;
}

// Stretches the distance from display_center and lays it off from display_mean. With center 5,
// scale 15 and mean 100, 7 is shown as 130, and InternalValue takes 130 back to 7.
double DisplayValue(const ProgramState& state, double x) {
  return (x - state.display_transform.display_center) * state.display_transform.display_scale +
         state.display_transform.display_mean;
}

double InternalValue(const ProgramState& state, double shown) {
  if (state.display_transform.display_scale == 0) return state.display_transform.display_center;
  return (shown - state.display_transform.display_mean) / state.display_transform.display_scale +
         state.display_transform.display_center;
}

void InitialisePopulationGeometry(ProgramState& state, int client_width, int client_height) {
  const int w = client_width;
  const int h = client_height;
  state.population_view.pop_client_width = w;
  constexpr int kDesignWidth = res::kPopulationDesign.width;
  constexpr int kDesignHeight = res::kPopulationDesign.height;
  // The reciprocals of the design size in single precision.
  constexpr float kPerWidth = 1.0f / kDesignWidth;
  constexpr float kPerHeight = 1.0f / kDesignHeight;
  state.population_view.pop_scale_x = static_cast<float>(w * static_cast<double>(kPerWidth));
  state.population_view.pop_scale_y = static_cast<float>(h * static_cast<double>(kPerHeight));
  // The edges and the axis are whole-number divisions of the client size, free of the rounding in
  // the single-precision scales that the boxes below use.
  state.population_view.pop_plot_left = (w * 40) / kDesignWidth;
  state.population_view.pop_plot_right = (w * 260) / kDesignWidth;
  // The 270 here is the same axis as kDesignAxisY, from which heights are measured; change one and
  // the other has to follow.
  state.population_view.pop_axis_y = (h * 270) / kDesignHeight;
  state.population_view.population_baseline_y = state.population_view.pop_axis_y;

  // Counted from 0, unlike heights and tops, whose first point is 1.
  for (int k = 0; k < kDiscretePoints; ++k) state.population.point_values[k] = k;
  // Heights are emptied along with the tops, so calling this again discards the current shape.
  for (int k = 0; k < kPopulationSlots; ++k) {
    state.population_stats.population_cum[k] = 0;
    state.population.population_height[k] = 0;
    state.population_view.population_top_y[k] = state.population_view.pop_axis_y;
  }

  const double sx = state.population_view.pop_scale_x;
  const double sy = state.population_view.pop_scale_y;
  state.population_view.pop_name_box = {Trunc(85 * sx), Trunc(345 * sy), Trunc(215 * sx),
                                        Trunc(370 * sy)};
  state.population_view.pop_plot_area = {0, Trunc(10 * sy), w, Trunc(345 * sy)};
  state.population_view.pop_plot_rect = {state.population_view.pop_plot_left, Trunc(10 * sy),
                                         state.population_view.pop_plot_right,
                                         state.population_view.pop_axis_y};
}

void InitialiseBinomialGeometry(ProgramState& state, int client_width) {
  const double sy = state.population_view.pop_scale_y;
  // Takes its vertical extent from pop_scale_y, which InitialisePopulationGeometry has to have
  // set.
  state.population_view.binom_plot_area = {0, Trunc(10 * sy), client_width, Trunc(325 * sy)};
}

}  // namespace orvane
