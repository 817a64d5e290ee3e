/*
 * Picks the value and the number of decimals for one read-out from the state's series figures.
 * When another statistic than the mean is shown, three of the ids are answered from that
 * statistic's summary and population parameter, and the other ids go on to the ordinary series
 * totals. Nothing is written to the state, and an empty result means there is no number to show.
 */
#include "logic/distribution/readout_numbers.h"

#include <cmath>

#include "logic/core/program_state.h"
#include "logic/distribution/statistic_view.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "resources/control_ids.h"

namespace orvane {

std::optional<ReadoutNumber> SeriesReadoutNumber(const ProgramState& state, int id,
                                                 int sample_size) {
  namespace id_of = res::dist;
  const double scale = state.display_transform.display_scale;
  if (ShowsOtherStatistic(state)) {
    switch (id) {
      case id_of::kMeanOfMeans:
        if (state.statistic_summary.statistic_counted < 1) return std::nullopt;
        return ReadoutNumber{ShownStatisticValue(state, state.statistic_summary.mean_of_statistic),
                             3};
      case id_of::kSdOfMeans:
        // A spread needs two values where the mean above needs one. Subtracting the shown value of
        // 0 takes out any constant the conversion adds: with 2x + 10, an SD of 3 gives 16 - 10 =
        // 6. The fabs drops the sign a negative factor would leave.
        if (state.statistic_summary.statistic_counted < 2) return std::nullopt;
        return ReadoutNumber{
            std::fabs(ShownStatisticValue(state, state.statistic_summary.sd_of_statistic) -
                      ShownStatisticValue(state, 0.0)),
            3};
      case id_of::kStandardError:
        return ReadoutNumber{ShownPopulationParameter(state), 3};
      default:
        break;
    }
  }
  switch (id) {
    case id_of::kMeanOfMeans:
      return ReadoutNumber{DisplayValue(state, state.series_totals.mean_of_means), 2};
    case id_of::kMeanOfSds:
      return ReadoutNumber{scale * state.series_totals.mean_of_sds, 3};
    case id_of::kSdOfMeans:
      return ReadoutNumber{scale * state.series_totals.sd_of_means, 3};
    case id_of::kSdOfSds:
      return ReadoutNumber{scale * state.series_totals.sd_of_sds, 3};
    case id_of::kStandardError: {
      if (sample_size <= 0) return std::nullopt;
      const double se =
          state.population_stats.population_sd / std::sqrt(static_cast<double>(sample_size));
      // For a Binomial population the standard error skips display_scale and gets a fourth
      // decimal.
      if (IsBinomial(state.population)) return ReadoutNumber{se, 4};
      return ReadoutNumber{se * scale, 3};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace orvane
