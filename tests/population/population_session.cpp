/*
 * Fakes a drawn series with a sample count of 7 and an add-more mode of 1, so that a later reset
 * to 0 shows in both.
 */
#include "population/population_session.h"

#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane::testing {

void PopulationSession::PretendSamplesDrawn() {
  State().series_totals.samples_drawn = 7;
  State().series_mode.add_more_mode = 1;
}
bool PopulationSession::SamplesWereReset() {
  return State().series_totals.samples_drawn == 0 && State().series_mode.add_more_mode == 0;
}

}  // namespace orvane::testing
