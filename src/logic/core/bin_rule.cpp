#include "logic/core/bin_rule.h"

#include "logic/core/program_state.h"

namespace orvane {

BinWidth SelectedBinWidth(const ProgramState& state) {
  return BinWidthOf(state.histogram_width, IsBinomial(state));
}

BinnedStatistics::BinnedStatistics(const ProgramState& state, int sample_size)
    : means_(IsBinomial(state) || !state.show_t_values),
      sample_size_(sample_size),
      mu_(state.population_mean),
      root_n_(std::sqrt(static_cast<double>(sample_size))),
      standard_error_(state.standard_error) {}

std::optional<float> BinnedStatistic(const ProgramState& state, float mean, float sd,
                                     int sample_size) {
  return BinnedStatistics(state, sample_size)(mean, sd);
}

int SampleBin(const ProgramState& state, float mean, float sd, int sample_size, const BinWidth& w) {
  const std::optional<float> v = BinnedStatistic(state, mean, sd, sample_size);
  if (!v) return 0;
  const int b = BinOf(*v, w);
  return b >= 1 && b <= w.bins ? b : 0;
}

}  // namespace orvane
