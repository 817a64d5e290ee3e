/*
 * Builds a series from hand-picked values instead of a random draw: the values are planted first,
 * then each sample's cells, mean and SD are worked out, and from those the fullest cell and the
 * order by mean. PutSeries does this on the running program's state, then matches the window to it
 * and redraws. Sample records count from 1, the vectors passed in from 0.
 */
#include "samples/samples_session.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "logic/core/series_limits.h"
#include "logic/state/population_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/planted_values.h"

namespace orvane::testing {

void FillSample(ProgramState& s, int r, const std::vector<float>& values) {
  SampleRecord& record = s.series_store.sample_store[r];
  std::fill(std::begin(record.cell_counts), std::end(record.cell_counts), 0);
  double sum = 0;
  double squares = 0;
  for (std::size_t j = 0; j < values.size(); ++j) {
    const float x = values[j];
    // Counts land in whole steps for binomial values (3 goes to cell 4) and in half steps
    // otherwise (2.5 goes to cell 6), so zero falls in cell 1.
    ++record.cell_counts[IsBinomial(s.population) ? static_cast<int>(x) + 1
                                                  : static_cast<int>(2 * x + 1)];
    sum += x;
    squares += static_cast<double>(x) * x;
  }
  const double n = static_cast<double>(values.size());
  record.mean = static_cast<float>(sum / n);
  // Values 1, 2, 3 give (14 - 36 / 3) / 2 = 1. The max stops a rounding error just below zero from
  // turning the root into NaN.
  record.sd = n > 1
                  ? static_cast<float>(std::sqrt(std::max(0.0, squares - sum * sum / n) / (n - 1)))
                  : -1.0f;
}

void FillSeries(ProgramState& s, const std::vector<std::vector<float>>& samples) {
  // Must come first: it sets samples_drawn, which bounds the loops below.
  PlantSeries(s, samples);
  s.series_totals.samples_exist = 1;
  s.series_store.series_fullest_cell = 0;
  for (int r = 1; r <= s.series_totals.samples_drawn; ++r) {
    FillSample(s, r, samples[r - 1]);
    const int* cells = s.series_store.sample_store[r].cell_counts;
    s.series_store.series_fullest_cell = std::max(
        s.series_store.series_fullest_cell, *std::max_element(cells + 1, cells + kSampleCells + 1));
  }
  std::vector<int> rows;
  for (int r = 1; r <= s.series_totals.samples_drawn; ++r) rows.push_back(r);
  // Means 4, 2, 4 give rows 2, 1, 3.
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    return s.series_store.sample_store[a].mean < s.series_store.sample_store[b].mean;
  });
  for (int i = 1; i <= s.series_totals.samples_drawn; ++i)
    s.series_store.sorted_rows[i] = rows[i - 1];
  s.samples_view.samples_scroll_pos = s.series_totals.samples_drawn;
}

void SamplesSession::PutSeries(const std::vector<std::vector<float>>& samples) {
  FillSeries(State(), samples);
  Samples().SetScrollRange(sid::kScrollBar, 1, State().series_totals.samples_drawn);
  Samples().SetScrollPos(sid::kScrollBar, State().series_totals.samples_drawn);
  // Reads the first sample, so the series must hold at least one.
  Samples().sample_size_text = std::to_string(samples.front().size());
  Samples().RedrawSamples();
}

}  // namespace orvane::testing
