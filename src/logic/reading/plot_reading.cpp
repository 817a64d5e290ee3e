#include "logic/reading/plot_reading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "logic/base/format.h"
#include "logic/core/bin_rule.h"
#include "logic/core/program_state.h"
#include "logic/distribution/statistic_view.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/intervals/interval_logic.h"
#include "logic/population/population_model.h"
#include "logic/samples/sample_series_math.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

constexpr int kMostItems = 12;
// Bars are read with their ranges, and fewer of them make a sentence one can follow.
constexpr int kMostBars = 8;

bool ShowsZOrT(const ProgramState& state) {
  return state.options.show_z_values || state.options.show_t_values;
}

// A value of the histogram's axis as shown: a mean (or median, SD, variance) through the display
// transform, a proportion as it is, and with z or t values shown the number of standard errors
// from the mean.
double ShownOnAxis(const ProgramState& state, double x) {
  if (ShowsOtherStatistic(state)) return ShownStatisticValue(state, x);
  if (ShowsZOrT(state)) {
    const double se = state.distribution_plot.standard_error;
    return se > 0 ? (x - state.population_stats.population_mean) / se : 0.0;
  }
  return IsBinomial(state.population) ? x : DisplayValue(state, x);
}

// The fewest decimals (at most four) that write both ends exactly, so that the ends of a bar
// 0.2 wide read "4.7 to 4.9" and those of one 0.5 wide "4.25 to 4.75".
int DecimalsFor(double low, double high) {
  for (int d = 0; d < 4; ++d) {
    const double unit = std::pow(10.0, d);
    auto exact = [unit](double v) { return std::fabs(v * unit - std::round(v * unit)) < 1e-6; };
    if (exact(low) && exact(high)) return d;
  }
  return 4;
}

std::string Range(const ProgramState& state, double low, double high) {
  // z and t ends fall anywhere: two decimals, as the slider labels give them.
  const int d = ShowsZOrT(state) ? 2 : DecimalsFor(low, high);
  return Format("%.*f to %.*f", d, low, d, high);
}

// Bins b_first..b_last from the lower end of the first to the upper end of the last.
std::string BinsRange(const ProgramState& state, int b_first, int b_last) {
  const BinWidth w = SelectedBinWidth(state);
  return Range(state, ShownOnAxis(state, (b_first - 1.5) * w.width),
               ShownOnAxis(state, (b_last - 0.5) * w.width));
}

std::string Numbers(const std::vector<int>& numbers) {
  std::string text;
  const int listed = std::min<int>(kMostItems, static_cast<int>(numbers.size()));
  for (int i = 0; i < listed; ++i) text += (i > 0 ? ", " : "") + std::to_string(numbers[i]);
  if (static_cast<int>(numbers.size()) > listed) {
    text += Format(" and %d more", static_cast<int>(numbers.size()) - listed);
  }
  return text;
}

std::string MeanAndSd(const ProgramState& state, const SampleRecord& sample) {
  if (IsBinomial(state.population)) return Format("proportion %.2f", sample.mean);
  std::string text = Format("mean %.2f", DisplayValue(state, sample.mean));
  if (sample.sd > 0) text += Format(", SD %.2f", sample.sd * state.display_transform.display_scale);
  return text;
}

}  // namespace

std::string SelectionReading(const ProgramState& state) {
  if (!state.distribution_view.sample_selected) return {};
  const std::optional<int> record = SelectedRecord(state);
  if (!record) return {};
  const SampleRecord& sample = state.series_store.sample_store[*record];
  const double mean = IsBinomial(state.population) ? sample.mean : DisplayValue(state, sample.mean);
  return Format("selected sample %d, %s %.2f", *record,
                IsBinomial(state.population) ? "proportion" : "mean", mean);
}

std::string BarReading(const ProgramState& state, int bin, int count) {
  return "bar " + BinsRange(state, bin, bin) +
         Format(": %d sample%s", count, count == 1 ? "" : "s");
}

std::string HistogramReading(const ProgramState& state) {
  const int bins = SelectedBinWidth(state).bins;
  int first = 0;
  int last = 0;
  int filled = 0;
  for (int b = 1; b <= bins; ++b) {
    if (state.series_store.bin_counts[b] < 1) continue;
    if (first == 0) first = b;
    last = b;
    ++filled;
  }
  if (filled == 0) return {};
  // Neighbouring bars go together in groups of `group`, counted from the first non-empty one.
  const int group = filled <= kMostBars ? 1 : (last - first + kMostBars) / kMostBars;
  std::string text = "bars";
  char separator = ':';
  for (int start = first; start <= last; start += group) {
    const int end = std::min(start + group - 1, last);
    int count = 0;
    for (int b = start; b <= end; ++b) count += state.series_store.bin_counts[b];
    if (count == 0) continue;
    text += Format("%c %s: %d", separator, BinsRange(state, start, end).c_str(), count);
    separator = ',';
  }
  return text;
}

std::string PopulationReading(const ProgramState& state) {
  std::vector<int> heights;
  if (IsBinomial(state.population)) {
    heights = {state.population.population_height[1], state.population.population_height[2]};
  } else {
    // Points count from 1; Continuous ones lie 0.2 apart, so the whole value v is point 5v + 1.
    const int step = IsContinuous(state.population) ? 5 : 1;
    for (int v = 0; v <= 10; ++v)
      heights.push_back(state.population.population_height[v * step + 1]);
  }
  const int tallest = *std::max_element(heights.begin(), heights.end());
  if (tallest <= 0) return {};
  std::string text = IsBinomial(state.population) ? "heights at 0 and 1, tallest 100:"
                                                  : "heights at 0 to 10, tallest 100:";
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const int percent = static_cast<int>(std::lround(100.0 * std::max(heights[i], 0) / tallest));
    text += Format("%s %d", i > 0 ? "," : "", percent);
  }
  return text;
}

std::string SampleReading(const ProgramState& state, int record) {
  if (record < 1 || record > state.series_totals.samples_drawn) return {};
  return Format("sample %d: ", record) + MeanAndSd(state, state.series_store.sample_store[record]);
}

std::string IntervalReading(const ProgramState& state, int row, int sample_size) {
  const RowSample sample = SampleOnRow(state, row);
  if (sample.record == 0) return {};
  std::string text = Format("interval %d, sample %d", row, sample.record);
  const std::optional<ConfidenceInterval> interval = RowInterval(state, row, sample_size);
  if (!interval) return text + ": no interval";
  const IntervalSettings settings = IntervalSettingsOf(state, sample_size);
  const bool covers = CoversPopulationMean(settings, *interval);
  // The interval axis holds proportions times 10.
  auto shown = [&state](double v) {
    return IsBinomial(state.population) ? v * 0.1 : DisplayValue(state, v);
  };
  const char* format = IsBinomial(state.population) ? ": %.3f to %.3f, %s" : ": %.2f to %.2f, %s";
  return text + Format(format, shown(interval->Low()), shown(interval->High()),
                       covers ? "covers" : "misses");
}

std::string MissesReading(const ProgramState& state, int sample_size) {
  if (state.series_totals.samples_drawn < 1) return {};
  const int first = std::max(1, state.intervals.intervals_first_shown);
  const int last = LastRowOnPage(state);
  std::vector<int> misses;
  const IntervalSettings settings = IntervalSettingsOf(state, sample_size);
  for (int row = first; row <= last; ++row) {
    const std::optional<ConfidenceInterval> interval = RowInterval(state, row, sample_size);
    if (interval && !CoversPopulationMean(settings, *interval)) {
      misses.push_back(SampleOnRow(state, row).record);
    }
  }
  std::string text = Format("page %d–%d: ", first, last);
  if (misses.empty()) return text + "none miss";
  return text +
         Format("%d miss: sample%s ", static_cast<int>(misses.size()),
                misses.size() == 1 ? "" : "s") +
         Numbers(misses);
}

}  // namespace orvane
