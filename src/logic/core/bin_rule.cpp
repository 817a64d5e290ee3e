#include "logic/core/bin_rule.h"

#include "logic/core/program_state.h"

namespace orvane {

BinWidth SelectedBinWidth(const ProgramState& state) {
  return BinWidthOf(state.histogram_width, IsBinomial(state));
}

SampleStatistic ShownSampleStatistic(const ProgramState& state) {
  return IsBinomial(state) ? SampleStatistic::kMean : state.sample_statistic;
}

namespace {

// Another statistic than the mean is binned as it is; z and t values are views of the mean.
bool ShowsTValues(const ProgramState& state) {
  return !IsBinomial(state) && state.show_t_values &&
         ShownSampleStatistic(state) == SampleStatistic::kMean;
}

}  // namespace

BinnedStatistics::BinnedStatistics(const ProgramState& state, int sample_size)
    : kind_(ShownSampleStatistic(state) != SampleStatistic::kMean ? Kind::kOther
            : ShowsTValues(state)                                 ? Kind::kTValue
                                                                  : Kind::kMean),
      statistic_(ShownSampleStatistic(state)),
      sample_size_(sample_size),
      mu_(state.population_mean),
      root_n_(std::sqrt(static_cast<double>(sample_size))),
      standard_error_(state.standard_error) {}

std::optional<float> BinnedStatistic(const ProgramState& state, const SampleRecord& sample,
                                     int sample_size) {
  return BinnedStatistics(state, sample_size)(sample);
}

int SampleBin(const ProgramState& state, const SampleRecord& sample, int sample_size,
              const BinWidth& w) {
  const std::optional<float> v = BinnedStatistic(state, sample, sample_size);
  if (!v) return 0;
  const int b = BinOf(*v, w);
  return b >= 1 && b <= w.bins ? b : 0;
}

}  // namespace orvane
