/*
 * Computes the mean and SD of the chosen statistic over the samples drawn and words the titles,
 * captions and read-outs that go with it. EnsureMedians stores medians in the sample records and
 * SummariseStatistic works from those records, so the medians have to be up to date before a
 * median is summarised. The summary stays in internal units, and the text functions convert it to
 * displayed units through ShownStatisticValue as they format it. How many samples had the
 * statistic is kept beside the mean and SD, and it decides whether a read-out, an outline or a
 * note about the axis appears at all.
 */
#include "logic/distribution/statistic_view.h"

#include <algorithm>
#include <cmath>

#include "logic/base/format.h"
#include "logic/core/bin_rule.h"
#include "logic/core/program_state.h"
#include "logic/core/sampling_engine.h"
#include "logic/core/store_prefetch.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "logic/stats/sample_statistics.h"

namespace orvane {

namespace {

SampleStatistic Shown(const ProgramState& state) {
  return ShownSampleStatistic(state);
}

}  // namespace

bool ShowsOtherStatistic(const ProgramState& state) {
  return Shown(state) != SampleStatistic::kMean;
}

// Works forward from medians_through, so repeated calls while a series grows compute each new
// median once: with the mark at 40 and 100 samples drawn, records 41 to 100 are done. Records at
// or below the mark are not looked at again, so code that replaces them must lower the mark. A
// negative mark counts as 0, because records are numbered from 1.
void EnsureMedians(ProgramState& state) {
  const int n = state.series_totals.series_sample_size;
  const int last = std::min(state.series_totals.samples_drawn, kMaxSamples);
  const bool binomial = IsBinomial(state.population);
  float values[kMaxSampleSize + 1];
  for (int r = std::max(state.statistic_summary.medians_through, 0) + 1; r <= last; ++r) {
    SampleRecord& record = state.series_store.sample_store[r];
    // A Binomial median is read from the counts alone.
    if (!binomial) DrawRecordValues(state, r, values);
    record.median = SampleMedian(values, n, record.cell_counts, binomial);
  }
  state.statistic_summary.medians_through = std::max(state.statistic_summary.medians_through, last);
}

// One pass gathers the sum and the sum of squares, from which both results follow. Values 2, 4 and
// 6 give sums 12 and 56, so the mean is 4, the variance (56 - 144 / 3) / 2 = 4 and the SD 2.
void SummariseStatistic(ProgramState& state, int total) {
  const SampleStatistic statistic = Shown(state);
  double sum = 0;
  double sum_of_squares = 0;
  int counted = 0;
  for (int r = 1; r <= total && r <= kMaxSamples; ++r) {
    PrefetchStatistics(state.series_store, state.series_totals.samples_drawn, r + kRecordsAhead);
    const std::optional<float> v = StatisticOfSample(state.series_store.sample_store[r], statistic);
    // A sample without the statistic is left out of the count as well as the sums; taking it as 0
    // would pull the mean down. The count can therefore be smaller than total.
    if (!v) continue;
    sum += *v;
    // The cast makes the square a double. Squared as a float it would lose digits that the
    // subtraction in the variance depends on.
    sum_of_squares += static_cast<double>(*v) * *v;
    ++counted;
  }
  state.statistic_summary.statistic_counted = counted;
  state.statistic_summary.mean_of_statistic =
      counted > 0 ? static_cast<float>(sum / counted) : 0.0f;
  // When the values are nearly equal, rounding can leave the difference a hair below 0, and the
  // square root would then be NaN; the max holds it at 0. Fewer than two values give 0 instead of
  // a division by zero.
  const double variance =
      counted > 1 ? std::max(0.0, (sum_of_squares - sum * sum / counted) / (counted - 1)) : 0.0;
  state.statistic_summary.sd_of_statistic = static_cast<float>(std::sqrt(variance));
}

// The mean leaves the switch for the final return, which also answers for a value outside the
// enumerators. With no default label, a compiler that checks enum switches can point out an
// enumerator added later.
std::string OtherStatisticTitle(const ProgramState& state) {
  switch (Shown(state)) {
    case SampleStatistic::kMean:
      break;
    case SampleStatistic::kMedian:
      return "Distribution of Sample Medians";
    case SampleStatistic::kSd:
      return "Distribution of Sample Standard Deviations";
    case SampleStatistic::kVariance:
      return "Distribution of Sample Variances";
  }
  return "Distribution of Sample Means";
}

std::string OtherStatisticAxisTitle(const ProgramState& state) {
  switch (Shown(state)) {
    case SampleStatistic::kMean:
      break;
    case SampleStatistic::kMedian:
      return "Values of Sample Medians";
    case SampleStatistic::kSd:
      return "Values of Sample SDs (n - 1)";
    case SampleStatistic::kVariance:
      return "Values of Sample Variances (n - 1)";
  }
  return "Values of Sample Means";
}

std::string OtherStatisticRowCaption(const ProgramState& state) {
  switch (Shown(state)) {
    case SampleStatistic::kMean:
      break;
    case SampleStatistic::kMedian:
      return "Sample\nMedians";
    case SampleStatistic::kSd:
      return "Sample\nSDs";
    case SampleStatistic::kVariance:
      return "Sample\nVariances";
  }
  return "Sample\nMeans";
}

// The letters are meant for the Symbol face, which draws "m" as μ and "s" as σ. In another face
// they would show as plain Latin letters.
std::string ParameterLetter(const ProgramState& state) {
  switch (Shown(state)) {
    case SampleStatistic::kMean:
      return "m";
    case SampleStatistic::kMedian:
      return "M";
    case SampleStatistic::kSd:
      return "s";
    case SampleStatistic::kVariance:
      return "s\u00b2";
  }
  return "m";
}

double ShownStatisticValue(const ProgramState& state, double value) {
  return ShownStatistic(value, Shown(state), state.display_transform.display_scale,
                        state.display_transform.display_center,
                        state.display_transform.display_mean);
}

double PopulationParameterOf(const ProgramState& state) {
  return PopulationParameter(state.population_stats.population_mean,
                             state.population_stats.population_median,
                             state.population_stats.population_sd, Shown(state));
}

double ShownPopulationParameter(const ProgramState& state) {
  return ShownStatisticValue(state, PopulationParameterOf(state));
}

std::string MeanOfStatisticText(const ProgramState& state) {
  if (state.statistic_summary.statistic_counted < 1) return {};
  return Format("%.3f", ShownStatisticValue(state, state.statistic_summary.mean_of_statistic));
}

std::string SdOfStatisticText(const ProgramState& state) {
  // With one sample the stored SD is 0, which would read as a real spread of "0.000".
  if (state.statistic_summary.statistic_counted < 2) return {};
  // A spread of the statistic stretches as the statistic does, without the offset.
  const double shown = ShownStatisticValue(state, state.statistic_summary.sd_of_statistic) -
                       ShownStatisticValue(state, 0.0);
  // If the statistic is shown as a * v + b, the subtraction leaves a * sd: with a = 10, b = 50 and
  // an SD of 0.5, 55 - 50 gives "5.000". A negative display scale would turn the sign, hence the
  // absolute value.
  return Format("%.3f", std::fabs(shown));
}

std::string PopulationParameterText(const ProgramState& state) {
  return Format("%.3f", ShownPopulationParameter(state));
}

// FIXME: the axis spans 0..10 internal units for every statistic, so the variances of a wide
// population (U-shaped: σ² near 18) mostly lie past its end; a variance axis of its own would need
// the bins, sliders, markers and outlines to take a scale per statistic. Until then the plot says
// how many samples it cannot show.
std::string BeyondTheAxisText(const ProgramState& state) {
  // Bins are numbered from 1. The difference means something only while the bins and
  // statistic_counted describe the same samples: 500 counted and 463 binned leave 37 beyond the
  // axis. Bins that hold more than were counted give an empty text.
  int binned = 0;
  for (int b = 1; b <= kMaxBins; ++b) binned += state.series_store.bin_counts[b];
  const int beyond = state.statistic_summary.statistic_counted - binned;
  if (beyond <= 0) return {};
  return beyond == 1 ? std::string("1 sample beyond the axis")
                     : Format("%i samples beyond the axis", beyond);
}

// The check on samples_drawn keeps a summary left from an earlier series from giving an outline
// once no samples are drawn. Writing the SD test as !(sd > 0) turns away NaN as well as 0.
std::optional<ObservedNormal> ObservedNormalOfStatistic(const ProgramState& state) {
  if (state.series_totals.samples_drawn < 1 || state.statistic_summary.statistic_counted < 2 ||
      !(state.statistic_summary.sd_of_statistic > 0)) {
    return std::nullopt;
  }
  return ObservedNormal{state.statistic_summary.mean_of_statistic,
                        state.statistic_summary.sd_of_statistic};
}

}  // namespace orvane
