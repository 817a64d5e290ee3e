/*
 * Turns a sample into the histogram bin it counts in, under the settings held in the program
 * state. The shown statistic decides which kind of value is taken, that value is worked out from
 * the sample, and the bin rule places it. A Binomial population overrides both the chosen
 * statistic and the t view.
 */
#include "logic/core/bin_rule.h"

#include "logic/core/program_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/statistic_choice_state.h"

namespace orvane {

BinWidth SelectedBinWidth(const ProgramState& state) {
  return BinWidthOf(state.distribution_view.histogram_width, IsBinomial(state.population));
}

SampleStatistic ShownSampleStatistic(const ProgramState& state) {
  return IsBinomial(state.population) ? SampleStatistic::kMean
                                      : state.statistic_choice.sample_statistic;
}

namespace {

// Another statistic than the mean is binned as it is; z and t values are views of the mean.
bool ShowsTValues(const ProgramState& state) {
  return !IsBinomial(state.population) && state.options.show_t_values &&
         ShownSampleStatistic(state) == SampleStatistic::kMean;
}

}  // namespace

// Copies what it needs, so an object already built does not follow later changes to the state.
// kTValue can only come up for the mean, as ShowsTValues requires it.
BinnedStatistics::BinnedStatistics(const ProgramState& state, int sample_size)
    : kind_(ShownSampleStatistic(state) != SampleStatistic::kMean ? Kind::kOther
            : ShowsTValues(state)                                 ? Kind::kTValue
                                                                  : Kind::kMean),
      statistic_(ShownSampleStatistic(state)),
      sample_size_(sample_size),
      mu_(state.population_stats.population_mean),
      root_n_(std::sqrt(static_cast<double>(sample_size))),
      standard_error_(state.distribution_plot.standard_error) {}

std::optional<float> BinnedStatistic(const ProgramState& state, const SampleRecord& sample,
                                     int sample_size) {
  return BinnedStatistics(state, sample_size)(sample);
}

int SampleBin(const ProgramState& state, const SampleRecord& sample, int sample_size,
              const BinWidth& w) {
  const std::optional<float> v = BinnedStatistic(state, sample, sample_size);
  if (!v) return 0;
  const int b = BinOf(*v, w);
  // With width 0.2 and 51 bins, 10.0 gives t = -50.5 and bin 51, which counts; 10.2 gives -51.5
  // and bin 52, which becomes 0.
  return b >= 1 && b <= w.bins ? b : 0;
}

}  // namespace orvane
