/*
 * Turns the values read from one data column into a population in two stages. PlanDataPopulation
 * refuses unusable data, then fills a DataPopulationPlan through PlanBinomial, PlanDiscrete or
 * PlanContinuous without touching the program state. SetDataPopulation writes such a plan into the
 * state and keeps a copy of the heights, shares, labels and units in data_source. The later calls
 * rest on that copy: DataPopulationInForce compares the current population with it,
 * ResetToDefaultUnits restores its units, and SwapSuccessAndFailure builds a new plan from it and
 * goes through SetDataPopulation again.
 */
#include "logic/data/data_population.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "logic/base/format.h"
#include "logic/base/text.h"
#include "logic/core/program_state.h"
#include "logic/population/population_model.h"
#include "logic/state/data_source_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"

namespace orvane {
namespace {

// The tallest data bar or curve point, in design units: below the full height, so that the two
// lines saying where the population came from fit above it.
constexpr int kTallestDataHeight = 200;
// Values beyond this are refused: the display transform is kept in single precision, whose steps
// near 100,000 (1/128) still leave the second decimal of μ faithful, and near 1,000,000 (1/16) do
// not.
constexpr double kLargestValue = 1e5;
// The axis labels and read-outs of every window show one decimal, so the round range steps by
// 0.1 at least; values that span less than this would fill only a few of its points.
constexpr double kSmallestStep = 0.1;
constexpr double kNarrowestSpan = 0.1;

// Compares the whole label, in any case: "YES" matches, "yes please" does not.
bool SaysYes(const std::string& label) {
  static constexpr std::array kYes{"yes", "y", "true", "t", "success", "pass", "positive"};
  const std::string lower = Lower(label);
  return std::find(kYes.begin(), kYes.end(), lower) != kYes.end();
}

// Takes the SD about the mean with divisor N, as the column is the whole population and not a
// sample from it. The numbers must not be empty, or both divisions are by zero.
void MeanAndSd(const std::vector<double>& numbers, DataPopulationPlan& plan) {
  double sum = 0;
  for (double v : numbers) sum += v;
  const double mean = sum / static_cast<double>(numbers.size());
  double squares = 0;
  for (double v : numbers) squares += (v - mean) * (v - mean);
  plan.data_mean = mean;
  plan.data_sd = std::sqrt(squares / static_cast<double>(numbers.size()));
}

// Fifteen significant digits are as many as a double keeps for any decimal, so 0.1 is labelled
// "0.1" and 3 is labelled "3", without trailing digits from binary rounding.
std::string NumberLabel(double value) {
  return Format("%.15g", value);
}

// Point 1 is the failure (internal 0) and point 2 the success (internal 1), so the mean is p
// itself and the SD is sqrt(p(1 - p)). With 3 successes in 12 values, p is 0.25 and the SD about
// 0.433. The count must be above zero. The heights stay at zero in the plan.
void PlanBinomial(const std::string& failure, const std::string& success, int successes, int count,
                  DataPopulationPlan& plan) {
  plan.mode = MeasurementMode::kBinomial;
  plan.failure_label = failure;
  plan.success_label = success;
  const double p = successes / static_cast<double>(count);
  plan.shares[1] = 1 - p;
  plan.shares[2] = p;
  plan.data_mean = p;
  plan.data_sd = std::sqrt(p * (1 - p));
}

// Two labels, spelled as they first appear; "Yes" and "yes" are one label.
DataPlanResult PlanFromLabels(const std::vector<std::string>& labels, DataPopulationPlan plan) {
  std::map<std::string, std::pair<std::string, int>> counts;  // lower case -> spelling, count
  for (const std::string& label : labels) {
    // An entry that exists already is left as it is, so the first spelling met is kept while the
    // count goes on rising.
    auto [it, added] = counts.try_emplace(Lower(label), label, 0);
    ++it->second.second;
  }
  if (counts.size() != 2) {
    return {{},
            counts.size() < 2 ? "every cell holds the same word: a population needs two values"
                              : "it holds no numbers, and words only when there are two of them "
                                "(yes and no)"};
  }
  // The map is ordered by the lower-case label, so the second entry is the later one in the
  // alphabet and counts as the success by default. "pass" and "retake" are swapped, because only
  // the first says yes; "true" and "yes" both do, so they keep their order and "yes" is the
  // success.
  auto first = counts.begin();
  auto second = std::next(first);
  if (SaysYes(first->second.first) && !SaysYes(second->second.first)) std::swap(first, second);
  plan.value_count = static_cast<int>(labels.size());
  PlanBinomial(first->second.first, second->second.first, second->second.second, plan.value_count,
               plan);
  return {plan, {}};
}

// The smallest round step (1, 2, 2.5 or 5 times a power of ten, kSmallestStep at least) for which
// ten steps from a multiple of two steps (where the axis labels fall) reach over every value.
void RoundRange(double low, double high, DataPopulationPlan& plan) {
  const int smallest = static_cast<int>(std::lround(std::log10(kSmallestStep)));
  // Starts at least one power of ten below the ideal step, unless the smallest step forbids it, so
  // that no smaller round step is passed over. The loop ends because the steps keep growing and
  // ten of them must at last reach from the start to the highest value.
  int exponent =
      std::max(smallest, static_cast<int>(std::floor(std::log10((high - low) / 10))) - 1);
  for (;; ++exponent) {
    for (double m : {1.0, 2.0, 2.5, 5.0}) {
      const double step = m * std::pow(10.0, exponent);
      // Aligning the start downwards can cost up to two steps, so a step that covers the span may
      // still fail. For values from 148 to 193, step 5 starts at 140 and ends at 190, too low;
      // step 10 also starts at 140 and gives 140..240. The 1e-9 keeps a quotient that rounding
      // left just under a whole number from dropping the start by two steps.
      const double start = std::floor(low / (2 * step) + 1e-9) * 2 * step;
      // The small allowance accepts a highest value that lies on the end of the range but for
      // rounding.
      if (start + 10 * step >= high - 1e-9 * step) {
        plan.range_low = start;
        plan.range_high = start + 10 * step;
        return;
      }
    }
  }
}

// Counts of the values at the 51 points, each holding the values nearest it, then summed over a
// few neighbours when the values are few, so that the curve shows their shape rather than gaps.
void PlanContinuous(const std::vector<double>& numbers, DataPopulationPlan& plan) {
  plan.mode = MeasurementMode::kContinuous;
  const auto [low, high] = std::minmax_element(numbers.begin(), numbers.end());
  RoundRange(*low, *high, plan);
  // The points stand on both ends of the range, so there is one gap fewer than there are points:
  // 140..240 gives a width of 2, and the value 148 falls on point 5.
  const double point_width = (plan.range_high - plan.range_low) / (kContinuousPoints - 1);
  std::array<int, kContinuousPoints + 1> counts{};
  for (double v : numbers) {
    const long k = std::lround((v - plan.range_low) / point_width) + 1;
    // The clamp keeps a value on the very edge of the range, or a rounding error past it, inside
    // the slots in use; slot 0 stays empty.
    ++counts[static_cast<std::size_t>(std::clamp<long>(k, 1, kContinuousPoints))];
  }
  const int n = static_cast<int>(numbers.size());
  // Fewer than 200 values are summed over five points, fewer than 1000 over three, and more are
  // left as counted. Near the ends of the axis the window is cut short, so fewer points are summed
  // there.
  const int radius = n < 200 ? 2 : n < 1000 ? 1 : 0;
  std::array<int, kContinuousPoints + 1> sums{};
  int tallest = 0;
  for (int k = 1; k <= kContinuousPoints; ++k) {
    for (int j = std::max(1, k - radius); j <= std::min(kContinuousPoints, k + radius); ++j) {
      sums[k] += counts[j];
    }
    tallest = std::max(tallest, sums[k]);
  }
  for (int k = 1; k <= kContinuousPoints; ++k) {
    // Scales by the tallest sum, which is above zero because every value was counted into some
    // slot. The sums serve the shape only; the plan's mean and SD come from the values themselves.
    const int h = static_cast<int>(std::lround(sums[k] * double{kTallestDataHeight} / tallest));
    // A point that holds values is never shown empty.
    plan.heights[k] = sums[k] > 0 ? std::max(h, 1) : 0;
  }
}

// Needs whole numbers with high - low no more than 10, so that each value has a point of its own.
void PlanDiscrete(const std::vector<double>& numbers, double low, double high,
                  DataPopulationPlan& plan) {
  plan.mode = MeasurementMode::kDiscrete;
  // Values already on 0..10 stay there; others move by a round amount where one fits.
  double offset = low;
  // Tries a multiple of ten first, then of five, and otherwise starts at the lowest value. Values
  // 12..18 start at 10; 17..23 do not fit from 10 but do from 15; 14..24 fit from neither and
  // start at 14. Rounding down with floor serves negative values too: -3..4 starts at -5.
  if (low >= 0 && high <= 10) {
    offset = 0;
  } else if (high - std::floor(low / 10) * 10 <= 10) {
    offset = std::floor(low / 10) * 10;
  } else if (high - std::floor(low / 5) * 5 <= 10) {
    offset = std::floor(low / 5) * 5;
  }
  plan.range_low = offset;
  plan.range_high = offset + 10;
  std::array<int, kDiscretePoints + 1> counts{};
  // The offset is whole like the values, so the index is exact and lies within 1..11.
  for (double v : numbers) ++counts[static_cast<std::size_t>(std::lround(v - offset)) + 1];
  const int tallest = *std::max_element(counts.begin(), counts.end());
  for (int k = 1; k <= kDiscretePoints; ++k) {
    plan.shares[k] = counts[k] / static_cast<double>(numbers.size());
    const int h = static_cast<int>(std::lround(counts[k] * double{kTallestDataHeight} / tallest));
    plan.heights[k] = counts[k] > 0 ? std::max(h, 1) : 0;
  }
}

// population_cum, mean, SD, median and quartiles from the plan's exact shares.
void UseExactShares(ProgramState& state, const double* shares, int points) {
  // Sums in double and narrows to float only when storing, so that rounding does not build up from
  // point to point.
  double cum = 0, mean = 0, squares = 0;
  for (int k = 1; k <= points; ++k) {
    const double x = k - 1;
    cum += shares[k];
    // The last point is set to 1 outright, since a sum of shares may end slightly below it and the
    // quantile search relies on reaching 100 percent.
    state.population_stats.population_cum[k] = static_cast<float>(k == points ? 1.0 : cum);
    mean += x * shares[k];
    squares += x * x * shares[k];
  }
  state.population_stats.population_mean = static_cast<float>(mean);
  // For a very small spread, rounding could make the difference slightly negative and the square
  // root NaN.
  state.population_stats.population_sd =
      static_cast<float>(std::sqrt(std::max(0.0, squares - mean * mean)));
  if (points == kBinomialPoints) return;
  // The quantile is the first point whose cumulative share reaches the percentage, with no
  // interpolation. Shares of 0.25, 0.25 and 0.5 on internal 0, 1 and 2 give a first quartile of 0,
  // a median of 1 and a third quartile of 2.
  auto quantile = [&](double percent) {
    for (int k = 1; k <= points; ++k) {
      if (100.0f * state.population_stats.population_cum[k] >= percent)
        return static_cast<float>(k - 1);
    }
    return static_cast<float>(points - 1);
  };
  state.population_stats.population_median = quantile(50);
  state.population_stats.population_q1 = quantile(25);
  state.population_stats.population_q3 = quantile(75);
}

// Reads only what SetDataPopulation stored in data_source, so the units can be put back at any
// time without the plan.
void ApplyDataUnits(ProgramState& state) {
  state.display_transform.display_center = state.data_source.data_display_center;
  state.display_transform.display_scale = state.data_source.data_display_scale;
  state.display_transform.display_mean = state.data_source.data_display_mean;
  state.display_transform.display_shift =
      state.display_transform.display_mean - state.display_transform.display_center;
}

}  // namespace

// The order of the checks matters: the later steps count on at least two numbers, a spread above
// zero and a bounded size. Two distinct values are looked for before whole numbers, so a column of
// 1s and 6s becomes Binomial rather than Discrete.
DataPlanResult PlanDataPopulation(const ColumnValues& values) {
  if (!values.error.empty()) return {{}, values.error};
  DataPopulationPlan plan;
  plan.skipped_cells = values.skipped_cells;
  const std::vector<double>& numbers = values.numbers;
  if (numbers.empty()) {
    if (values.labels.empty()) return {{}, "it holds no values"};
    return PlanFromLabels(values.labels, plan);
  }
  plan.value_count = static_cast<int>(numbers.size());
  if (numbers.size() == 1) {
    return {{}, "it holds one value only: a population needs at least two different values"};
  }
  const auto [low_it, high_it] = std::minmax_element(numbers.begin(), numbers.end());
  const double low = *low_it, high = *high_it;
  if (low == high) {
    return {{},
            Format("all %i values are equal (%s): a population needs some spread", plan.value_count,
                   NumberLabel(low).c_str())};
  }
  if (std::fabs(low) > kLargestValue || std::fabs(high) > kLargestValue) {
    return {{}, "its values must lie within 100,000 of zero"};
  }
  // The least spread grows with the size of the values: 1e-6 for values within 1 of zero, 0.1 for
  // values near 100,000. It applies to two-valued data as well.
  if (high - low < 1e-6 * std::max(1.0, std::max(std::fabs(low), std::fabs(high)))) {
    return {{}, "its values differ too little to be told apart on the axis"};
  }
  MeanAndSd(numbers, plan);
  const bool two_values =
      std::all_of(numbers.begin(), numbers.end(), [&](double v) { return v == low || v == high; });
  if (two_values) {
    const auto successes =
        std::count_if(numbers.begin(), numbers.end(), [&](double v) { return v == high; });
    // Replaces the mean and SD that MeanAndSd put in the plan, which were in the data's own units,
    // with those of the 0/1 outcome.
    PlanBinomial(NumberLabel(low), NumberLabel(high), static_cast<int>(successes), plan.value_count,
                 plan);
    return {plan, {}};
  }
  const bool whole =
      std::all_of(numbers.begin(), numbers.end(), [](double v) { return v == std::floor(v); });
  if (whole && high - low <= kDiscretePoints - 1) {
    PlanDiscrete(numbers, low, high, plan);
  } else {
    // Checked only here, because only the continuous range is bound by the smallest step: a column
    // holding just 0.05 and 0.06 has already been accepted as Binomial.
    if (high - low < kNarrowestSpan) {
      return {{}, "its values span less than 0.1: multiply them by 10 or 100 first"};
    }
    PlanContinuous(numbers, plan);
  }
  return {plan, {}};
}

// The count of values read excludes the skipped cells, so the two numbers in the sentence never
// overlap.
std::string ReadSummary(const DataPopulationPlan& plan) {
  std::string text =
      Format("%i %s read", plan.value_count, plan.value_count == 1 ? "value" : "values");
  if (plan.skipped_cells == 1) {
    text += "; 1 cell was not a number and was skipped";
  } else if (plan.skipped_cells > 1) {
    text += Format("; %i cells were not numbers and were skipped", plan.skipped_cells);
  }
  return text;
}

// The statistics are set first, because hypothesised_mean and the display units below are derived
// from the new population mean.
void SetDataPopulation(ProgramState& state, const DataPopulationPlan& plan,
                       const std::string& source_name, const std::string& column_name) {
  switch (plan.mode) {
    case MeasurementMode::kBinomial:
      SetBinomialProportion(state, static_cast<float>(plan.shares[2]));
      UseExactShares(state, plan.shares, kBinomialPoints);
      break;
    case MeasurementMode::kDiscrete:
      std::copy(std::begin(plan.heights), std::end(plan.heights),
                state.population.population_height);
      PlacePopulationTops(state);
      ComputeDiscreteStatistics(state);
      // Runs last so that the exact shares decide the statistics: the heights are rounded to whole
      // design units, and a rare value is raised to height 1.
      UseExactShares(state, plan.shares, kDiscretePoints);
      break;
    case MeasurementMode::kContinuous:
      std::copy(std::begin(plan.heights), std::end(plan.heights),
                state.population.population_height);
      PlacePopulationTops(state);
      ComputeContinuousStatistics(state);
      break;
  }
  state.population.hypothesised_mean = state.population_stats.population_mean;

  state.data_source.data_loaded = true;
  state.data_source.data_source_name = source_name;
  state.data_source.data_column_name = column_name;
  state.data_source.data_mode = plan.mode;
  state.data_source.data_value_count = plan.value_count;
  state.data_source.data_mean = plan.data_mean;
  state.data_source.data_sd = plan.data_sd;
  // Copied from the state and not from the plan, whose heights are all zero for a Binomial
  // population. DataPopulationInForce compares against this copy.
  std::copy(std::begin(state.population.population_height),
            std::end(state.population.population_height), state.data_source.data_heights);
  std::copy(std::begin(plan.shares), std::end(plan.shares), state.data_source.data_shares);
  state.data_source.data_success_label = plan.success_label;
  state.data_source.data_failure_label = plan.failure_label;
  // The axis's 0..10 reads range_low..range_high: DisplayValue(x) = range_low + x * step.
  const double step = (plan.range_high - plan.range_low) / 10;
  const bool binomial = plan.mode == MeasurementMode::kBinomial;
  // The centre is the internal mean and the display mean is the same spot in data units. For a
  // range of 140..240 the step is 10, so an internal mean of 3.2 is shown as 172. Binomial keeps
  // scale 1 and equal means, which makes the shift 0 and shows p as it is.
  state.data_source.data_display_center = state.population_stats.population_mean;
  state.data_source.data_display_scale = binomial ? 1.0f : static_cast<float>(step);
  state.data_source.data_display_mean =
      binomial ? state.population_stats.population_mean
               : static_cast<float>(plan.range_low + state.population_stats.population_mean * step);
  ApplyDataUnits(state);
}

// Compares heights exactly instead of keeping a flag, so changing one height ends the match and
// putting it back restores it.
bool DataPopulationInForce(const ProgramState& state) {
  return state.data_source.data_loaded &&
         state.population.measurement_mode == state.data_source.data_mode &&
         std::equal(std::begin(state.population.population_height),
                    std::end(state.population.population_height), state.data_source.data_heights);
}

void ResetToDefaultUnits(ProgramState& state) {
  // The general reset comes first, since the data's units must overwrite its values and not the
  // reverse.
  ResetDisplayTransform(state);
  if (DataPopulationInForce(state)) ApplyDataUnits(state);
}

// Does nothing unless the data's Binomial population is in force, so a proportion changed since
// then is not overwritten.
void SwapSuccessAndFailure(ProgramState& state) {
  if (!DataPopulationInForce(state) || state.data_source.data_mode != MeasurementMode::kBinomial)
    return;
  DataPopulationPlan plan;
  plan.mode = MeasurementMode::kBinomial;
  plan.value_count = state.data_source.data_value_count;
  // Called for the exchanged labels only. The counts of successes are not stored, so 0 of 1 stands
  // in, and the shares, mean and SD it yields are replaced just below by the stored shares in
  // reverse: p = 0.3 becomes 0.7, with the same SD. As the shares are kept in double, a second
  // swap restores them exactly.
  PlanBinomial(state.data_source.data_success_label, state.data_source.data_failure_label, 0, 1,
               plan);
  plan.shares[1] = state.data_source.data_shares[2];
  plan.shares[2] = state.data_source.data_shares[1];
  plan.data_mean = plan.shares[2];
  plan.data_sd = std::sqrt(plan.shares[1] * plan.shares[2]);
  // SetDataPopulation takes the names by reference and assigns to these same fields, so it is
  // given copies. It also sets hypothesised_mean to the new p.
  const std::string source = state.data_source.data_source_name;
  const std::string column = state.data_source.data_column_name;
  SetDataPopulation(state, plan, source, column);
}

}  // namespace orvane
