/*
 * Fills the Intervals window with a series in two ways: by typing and clicking as a user does, or
 * by writing means and SDs straight into the program state, then recounting and redrawing.
 */
#include "intervals/intervals_session.h"

#include <algorithm>
#include <numeric>

#include "logic/state/intervals_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane::testing {

void IntervalsSession::Draw(std::string_view n, std::string_view k) {
  // A population chosen beforehand, such as a Binomial one, is kept; Normal is only the fallback
  // while the total is 0.
  if (State().population_stats.population_total == 0) session_.ChooseShape(res::kCmdShapeNormal);
  if (Text(iv::kSampleSize) != n) Type(iv::kSampleSize, n);
  Type(iv::kNumberOfSamples, k);
  Click(iv::kDrawSamples);
}

void IntervalsSession::SetSeries(float mu, float sigma, std::string_view n,
                                 const std::vector<float>& means, const std::vector<float>& sds) {
  if (Text(iv::kSampleSize) != n) Type(iv::kSampleSize, n);
  ProgramState& s = State();
  s.population_stats.population_mean = mu;
  s.population_stats.population_sd = sigma;
  const int count = static_cast<int>(means.size());
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 1);
  // Row numbers count from 1, and equal means keep their draw order. Means 5.4, 4.9, 5.1 give
  // sorted rows 2, 3, 1.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return means[a - 1] < means[b - 1]; });
  // Slot 0 is left alone. `sds` needs at least as many entries as `means`.
  for (int r = 1; r <= count; ++r) {
    s.series_store.sample_store[r].mean = means[r - 1];
    s.series_store.sample_store[r].sd = sds[r - 1];
    s.series_store.sorted_rows[r] = order[r - 1];
    s.series_store.sorted_means[r] = means[order[r - 1] - 1];
  }
  s.series_totals.samples_drawn = s.series_totals.samples_target = count;
  s.series_totals.series_sample_size = ReadFieldInteger(std::string(n));
  s.series_totals.samples_exist = 1;
  s.intervals.intervals_first_shown = 1;
  // Runs last because it works on the series and totals set above.
  Window().CountCoverage();
  Window().RedrawIntervals();
}

}  // namespace orvane::testing
