/*
 * Reads the histogram's bin counts straight from the program state, so tests can compare them with
 * what the window shows.
 */
#include "distribution/distribution_session.h"

#include <numeric>

#include "logic/core/series_limits.h"
#include "logic/state/series_store_state.h"

namespace orvane::testing {

int DistributionSession::Binned() {
  // The + 1 makes the sum include index kMaxBins itself.
  return std::accumulate(State().series_store.bin_counts,
                         State().series_store.bin_counts + kMaxBins + 1, 0);
}

int DistributionSession::TallestVisibleBin() {
  const AxisView view = View();
  int best = view.first_bin;
  for (int b = view.first_bin; b <= view.last_bin; ++b) {
    // Strictly greater, so the leftmost of equally tall bars wins: counts 3, 7, 7 give the second.
    if (State().series_store.bin_counts[b] > State().series_store.bin_counts[best]) best = b;
  }
  return best;
}

}  // namespace orvane::testing
