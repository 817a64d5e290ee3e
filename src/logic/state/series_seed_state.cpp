/*
 * Constructs the seed state with its draw list's capacity reserved.
 */
#include "logic/state/series_seed_state.h"

#include "logic/core/series_limits.h"

namespace orvane {

SeriesSeedState::SeriesSeedState() {
  // Sets capacity only; the list stays empty.
  series_draws.reserve(kMaxSamples);
}

}  // namespace orvane
