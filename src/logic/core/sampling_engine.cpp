#include "logic/core/sampling_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "logic/base/format.h"
#include "logic/base/random15.h"
#include "logic/core/bin_rule.h"
#include "logic/core/draw_source.h"
#include "logic/core/draw_speed.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/series_seed.h"
#include "logic/core/sorted_means.h"
#include "logic/distribution/standard_error_math.h"
#include "logic/distribution/statistic_view.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "logic/stats/sample_statistics.h"

namespace orvane {
namespace {

constexpr int kRandomValues = Random15::kMax + 1;
static_assert(DrawSource::kRandomValues == kRandomValues);
// The float nearest 1/32767: u = r * kUniformStep in single precision, held at 1.
constexpr float kUniformStep = 1.0f / 32767;
// An Intervals page holds 210 samples after its first one.
constexpr int kIntervalsPageRows = 210;

float Uniform(int r) {
  const float u = static_cast<float>(r) * kUniformStep;
  return u > 1.0f ? 1.0f : u;
}

DrawRule RuleOf(const ProgramState& state) {
  if (IsBinomial(state.population)) return DrawRule::kBinomial;
  if (IsDiscrete(state.population)) return DrawRule::kDiscrete;
  return DrawRule::kContinuous;
}

int PointsOf(DrawRule rule) {
  switch (rule) {
    case DrawRule::kContinuous:
      return kContinuousPoints;
    case DrawRule::kDiscrete:
      return kDiscretePoints;
    case DrawRule::kBinomial:
      return kBinomialPoints;
  }
  return kContinuousPoints;
}

// Point k holds u when cum[k-1] < u <= cum[k] (point 1: u <= cum[1], if cum[1] > 0). A u that no
// point holds (0 while point 1 is empty, or just above the last cumulative proportion after
// single-precision sums) goes to the nearest point with positive probability. 0 = empty population.
class PointChooser {
 public:
  PointChooser(const float* cum, int points) : cum_(cum), points_(points) {
    for (int k = 1; k <= points; ++k) {
      if (cum[k] > (k == 1 ? 0.0f : cum[k - 1])) {
        if (first_ == 0) first_ = k;
        last_ = k;
      }
    }
  }

  // No point has positive probability.
  bool Empty() const { return first_ == 0; }

  int operator()(float u) const {
    if (cum_[1] > 0 && u <= cum_[1]) return 1;
    // The cumulative proportions never fall, so the first point at or above u is the only one
    // that can hold it.
    const float* above = std::lower_bound(cum_ + 2, cum_ + points_ + 1, u);
    const int k = static_cast<int>(above - cum_);
    if (k <= points_ && cum_[k - 1] < u) return k;
    return k > points_ ? last_ : first_;
  }

 private:
  const float* cum_;
  int points_;
  int first_ = 0;
  int last_ = 0;
};

inline float DiscreteValue(const ProgramState& state, int k) {
  int x = state.population.point_values[k - 1];
  if (x < 0) x = state.population.point_values[0];
  if (x > 10) x = state.population.point_values[10];
  return static_cast<float>(x);
}

// Every generator output maps to one uniform number and so to one point: the draw looks the point
// up instead of searching the cumulative proportions for each value. Writes the source of the
// population in force into `source` and answers whether it differs from what `source` held.
bool TakeDrawSource(const ProgramState& state, DrawRule rule, const PointChooser& choose,
                    DrawSource& source) {
  bool changed = source.rule != rule;
  source.rule = rule;
  for (int r = 0; r < kRandomValues; ++r) {
    const auto k = static_cast<std::uint8_t>(choose(Uniform(r)));
    changed |= source.point[r] != k;
    source.point[r] = k;
  }
  if (rule == DrawRule::kDiscrete) {
    for (int k = 1; k <= kDiscretePoints; ++k) {
      const float x = DiscreteValue(state, k);
      changed |= source.point_value[k] != x;
      source.point_value[k] = x;
    }
  }
  return changed;
}

// 0.2 x u for each generator output u2: how far below the top of its point's slot a Continuous
// value lies. Looked up rather than computed for each of the ten million values of a large draw.
struct SlotOffsets {
  double offset[kRandomValues];
};

// (k - 0.5) x 0.2: the top of point k's slot.
constexpr auto kSlotTop = [] {
  std::array<double, kContinuousPoints + 1> top{};
  for (int k = 1; k <= kContinuousPoints; ++k) top[k] = (k - 0.5) * 0.2;
  return top;
}();

const SlotOffsets& ContinuousSlotOffsets() {
  static const SlotOffsets offsets = [] {
    SlotOffsets o;
    for (int r = 0; r < kRandomValues; ++r) o.offset[r] = 0.2 * Uniform(r);
    return o;
  }();
  return offsets;
}

// A Continuous value of point k, given the generator output that follows u: uniform within 0.1
// of the point's value; point 1 (value 0) takes that output as u3 and one more as u4 and puts four
// fifths of its values in [0, 0.1], the rest in [0.1, 0.2].
inline float ContinuousValue(int k, int next_output, Random15& random) {
  double x;
  if (k >= 2) {
    x = (k - 0.5) * 0.2 - 0.2 * Uniform(next_output);
  } else {
    const float u3 = Uniform(next_output);
    x = (u3 < 0.8 ? 0.1 : 0.2) - 0.1 * Uniform(random.Next());
  }
  return static_cast<float>(std::clamp(x, 0.0, 10.0));
}

struct SampleSums {
  double sum = 0;
  double sum_of_squares = 0;
};

// Half-unit cells trunc(2x + 1) of values in 0..10, found as trunc(2x) + 1: 2x is exact in single
// precision, so this is the same cell for every float and needs no conversion to double. Four sets
// of counters take turns so that runs of values in one cell do not wait on each other's increments.
void CountCells(const float* values, int n, int* cell_counts) {
  int cells[4][kSampleCells + 1] = {};
  int j = 1;
  for (; j + 3 <= n; j += 4) {
    for (int lane = 0; lane < 4; ++lane) {
      ++cells[lane][static_cast<int>(2.0f * values[j + lane]) + 1];
    }
  }
  for (; j <= n; ++j) ++cells[0][static_cast<int>(2.0f * values[j]) + 1];
  for (int c = 0; c <= kSampleCells; ++c) {
    cell_counts[c] = cells[0][c] + cells[1][c] + cells[2][c] + cells[3][c];
  }
}

// Draws values[1..n] from `source` and answers their sums; with `cell_counts`, counts their cells
// into it. Each value costs one discarded generator output, then u, then whatever its mode's rule
// takes. The one loop both the draw and every later reader of a sample's values run, so that they
// see the same floats; inlined in both, so that the compiler drops the sums where they are not
// wanted.
[[gnu::always_inline]] inline SampleSums DrawValues(const DrawSource& source, int n,
                                                    Random15& random, float* values,
                                                    int* cell_counts) {
  SampleSums sums;
  switch (source.rule) {
    case DrawRule::kContinuous: {
      const double* const offset = ContinuousSlotOffsets().offset;
      for (int j = 1; j <= n; ++j) {
        // The discarded output, u, and the output after it (u2, or u3 for point 1).
        const Random15::Three r = random.NextThree();
        const int k = source.point[r.second];
        const float x = k >= 2 ? static_cast<float>(std::min(kSlotTop[k] - offset[r.third], 10.0))
                               : ContinuousValue(k, r.third, random);
        sums.sum += x;
        sums.sum_of_squares += static_cast<double>(x) * x;
        values[j] = x;
      }
      if (cell_counts) CountCells(values, n, cell_counts);
      break;
    }
    case DrawRule::kDiscrete:
      for (int j = 1; j <= n; ++j) {
        random.Next();
        const float x = source.point_value[source.point[random.Next()]];
        sums.sum += x;
        sums.sum_of_squares += static_cast<double>(x) * x;
        values[j] = x;
      }
      if (cell_counts) CountCells(values, n, cell_counts);
      break;
    case DrawRule::kBinomial: {
      int successes = 0;
      for (int j = 1; j <= n; ++j) {
        random.Next();
        const int success = source.point[random.Next()] == 1 ? 0 : 1;
        successes += success;
        values[j] = static_cast<float>(success);
      }
      if (cell_counts) {
        std::fill(cell_counts, cell_counts + kSampleCells + 1, 0);
        cell_counts[1] = n - successes;
        cell_counts[2] = successes;
      }
      sums.sum = sums.sum_of_squares = successes;
      break;
    }
  }
  return sums;
}

void StartNewSeries(ProgramState& state, int n) {
  state.series_totals.series_sample_size = n;
  state.series_seeds.series_seed = state.series_seeds.draw_seed;
  state.series_seeds.series_draws.clear();
  state.series_totals.samples_drawn = 0;
  std::fill(state.series_store.bin_counts + 1, state.series_store.bin_counts + kMaxBins + 1, 0);
  state.series_mode.bar_erase_pending = 1;
  state.series_totals.samples_target = 0;
  state.series_totals.sum_of_means = state.series_totals.sum_of_sds = 0;
  state.series_store.series_fullest_cell = 0;
  state.statistic_summary.statistic_counted = 0;
  state.statistic_summary.medians_through = 0;
  for (int r = 1; r <= kMaxSamples; ++r) {
    state.series_store.sample_store[r].mean = 0;
    state.series_store.sample_store[r].sd = 0;
    state.series_store.sample_store[r].median = 0;
  }
  state.distribution_view.pixels_per_count = state.distribution_plot.dist_y_scale * 4.0f;
  state.distribution_view.y_tick_count = 4;
  state.distribution_view.y_tick_step = 25;
  state.intervals.intervals_in_count = state.intervals.intervals_out_count = 0;
  state.intervals.intervals_first_shown = 1;
  // As ResetSamples does: a rank kept from the old series would let a later click beside the
  // samples select again a sample of the new one with the old one's interval row.
  state.distribution_view.sample_selected = 0;
  state.distribution_view.selected_rank = 0;
}

void SetAndShow(ProgramWindows& windows, EngineField field, SamplingWindow window,
                const std::string& text) {
  windows.SetFieldText(field, text);
  windows.UpdateData(window, DataDirection::kToControls);
}

// Runs draw with samples_drawn at r, the records filled so far, and puts it back: the Intervals
// window draws only rows of the series.
template <typename Draw>
void AsIfTheSeriesEndedAt(ProgramState& state, int r, Draw draw) {
  const int drawn = state.series_totals.samples_drawn;
  state.series_totals.samples_drawn = r;
  draw();
  state.series_totals.samples_drawn = drawn;
}

// What the windows see of one new sample while the draw runs.
void ShowSample(ProgramState& state, ProgramWindows& windows, int n, int r) {
  const bool animated = DrawsEachSample(state.series_mode.draw_speed);
  if (state.options.distribution_window_open && animated) {
    windows.UpdateLatestBar();
    const int pause = PauseAfterSample(state.series_mode.draw_speed);
    if (pause > 0) windows.Pause(pause);
    const std::string count = Format("%i", r);
    SetAndShow(windows, EngineField::kDistTotalDrawn, SamplingWindow::kDistribution, count);
    SetAndShow(windows, EngineField::kIntervalsTotalDrawn, SamplingWindow::kIntervals, count);
  }

  state.samples_view.samples_scroll_pos = r;
  windows.SetScrollRange(EngineScrollBar::kSamples, 1, r);
  windows.SetScrollPos(EngineScrollBar::kSamples, r);
  if (state.options.samples_window_open && animated) windows.DrawSampleLarge(r);

  state.intervals.intervals_scroll_pos = r - state.intervals.intervals_first_shown + 1;
  windows.SetScrollRange(EngineScrollBar::kIntervals, 1, r);
  windows.SetScrollPos(EngineScrollBar::kIntervals, state.intervals.intervals_scroll_pos);
  if (r - state.intervals.intervals_first_shown >= kIntervalsPageRows) {
    state.intervals.intervals_first_shown = r;
    state.intervals.intervals_scroll_pos = 1;
    windows.SetScrollPos(EngineScrollBar::kIntervals, 1);
    // A page that no sample is shown on is cleared and drawn again, whole, by the redraw at the
    // end of the draw. A selected sample's page draw also places its enlarged interval, so that
    // one is drawn as it comes.
    if (state.options.intervals_window_open &&
        (animated || state.distribution_view.sample_selected)) {
      windows.ClearIntervalPlot();
      AsIfTheSeriesEndedAt(state, r, [&] { windows.DrawIntervalPage(); });
    }
  }
  if (state.options.intervals_window_open && animated) {
    // The newest row is one of the series, as its records 1..r are by now.
    AsIfTheSeriesEndedAt(state, r, [&] { windows.DrawIntervalRow(n, r); });
    windows.UpdateIntervalPlot();
  }
}

// A spread as shown: value x display_scale, in double so that no product of two floats overflows.
double Spread(const ProgramState& state, float value) {
  return static_cast<double>(state.display_transform.display_scale) * value;
}

double RootOfNonNegative(double x) {
  return x > 0 ? std::sqrt(x) : 0.0;
}

// Sums over the series' records, in double.
struct SeriesSums {
  double means = 0;
  double squared_means = 0;
  double sds = 0;
  double squared_sds = 0;
};

SeriesSums SumSeries(const ProgramState& state, int total) {
  SeriesSums sums;
  for (int r = 1; r <= total; ++r) {
    const SampleRecord& record = state.series_store.sample_store[r];
    sums.means += record.mean;
    sums.squared_means += static_cast<double>(record.mean) * record.mean;
    sums.sds += record.sd;
    sums.squared_sds += static_cast<double>(record.sd) * record.sd;
  }
  return sums;
}

// (sum of squares - sum^2 / N) / (N - 1), never negative. N > 1.
double SampleVariance(double sum, double sum_of_squares, int total) {
  return std::max(0.0, (sum_of_squares - sum * sum / total) / (total - 1));
}

// The summary read-outs of a series of N samples of size n, from the summary kept in the state, in
// the displayed units now in force. What a series too small for a figure leaves empty stays so.
void WriteSummaryTexts(const ProgramState& state, ProgramWindows& windows, int n, int total) {
  windows.SetFieldText(EngineField::kDistMeanOfMeans,
                       Format("%.2f", DisplayValue(state, state.series_totals.mean_of_means)));
  if (n > 1) {
    windows.SetFieldText(EngineField::kDistMeanOfSds,
                         Format("%.3f", Spread(state, state.series_totals.mean_of_sds)));
  }
  if (total > 1) {
    windows.SetFieldText(EngineField::kDistSdOfMeans,
                         Format("%.3f", Spread(state, state.series_totals.sd_of_means)));
    windows.SetFieldText(
        EngineField::kDistSdOfSds,
        n > 1 ? Format("%.3f", Spread(state, state.series_totals.sd_of_sds)) : std::string());
  }
  // Another statistic than the mean takes the first row of read-outs.
  if (ShowsOtherStatistic(state)) {
    windows.SetFieldText(EngineField::kDistMeanOfMeans, MeanOfStatisticText(state));
    windows.SetFieldText(EngineField::kDistSdOfMeans, SdOfStatisticText(state));
  }
}

// End of the draw with N samples in the series: the summary and its read-outs. Nothing is divided
// by an empty series; its read-outs stay empty.
//
// The sums are taken afresh from the stored records, in double. The SD of the means is the small
// difference of two sums near N x mean^2: with float sums, or with the mean from the running float
// sum_of_means, it came out 1-3% too small at n = 1000.
void WriteSeriesSummary(ProgramState& state, ProgramWindows& windows, int n, int total) {
  if (total < 1) return;
  const SeriesSums sums = SumSeries(state, total);
  state.series_totals.sum_of_means = static_cast<float>(sums.means);
  state.series_totals.mean_of_means = static_cast<float>(sums.means / total);
  if (n > 1) {
    state.series_totals.sum_of_sds = static_cast<float>(sums.sds);
    state.series_totals.mean_of_sds = static_cast<float>(sums.sds / total);
  }
  if (total > 1) {
    state.series_totals.sd_of_means = static_cast<float>(
        RootOfNonNegative(SampleVariance(sums.means, sums.squared_means, total)));
    if (n > 1) {
      state.series_totals.sd_of_sds =
          static_cast<float>(RootOfNonNegative(SampleVariance(sums.sds, sums.squared_sds, total)));
    }
  }
  if (ShowsOtherStatistic(state)) SummariseStatistic(state, total);
  WriteSummaryTexts(state, windows, n, total);
}

}  // namespace

void DrawRecordValues(const ProgramState& state, int record, float* values) {
  const int n = state.series_totals.series_sample_size;
  if (record < 1 || record > state.series_totals.samples_drawn || n < 1 || n > kMaxSampleSize)
    return;
  Random15 random;
  random.SetState(state.series_store.sample_store[record].start_state);
  DrawValues(state.series_store.series_source, n, random, values, nullptr);
}

float DrawValue(const ProgramState& state, Random15& random) {
  const DrawRule rule = RuleOf(state);
  random.Next();
  const int k =
      PointChooser(state.population_stats.population_cum, PointsOf(rule))(Uniform(random.Next()));
  if (k == 0) return 0;
  switch (rule) {
    case DrawRule::kContinuous:
      return ContinuousValue(k, random.Next(), random);
    case DrawRule::kDiscrete:
      return DiscreteValue(state, k);
    case DrawRule::kBinomial:
      return k == 1 ? 0.0f : 1.0f;
  }
  return 0;
}

namespace {

// The coverage counts of the Intervals window are emptied while the draw runs.
void ClearCoverageTexts(const ProgramState& state, ProgramWindows& windows) {
  if (!state.options.intervals_window_open) return;
  for (EngineField field : {EngineField::kIntervalsInCount, EngineField::kIntervalsOutCount,
                            EngineField::kIntervalsInPercent, EngineField::kIntervalsOutPercent}) {
    windows.SetFieldText(field, "");
  }
  windows.UpdateData(SamplingWindow::kIntervals, DataDirection::kToControls);
}

// Seeds the program's generator for this draw from the chosen seed or the calendar time, moved
// on by the offset the last draw left, and leaves the offset for the next draw.
Random15& SeedTheDraw(ProgramState& state, ProgramWindows& windows) {
  Random15& random = ProgramRandom();
  const std::int64_t base =
      state.series_seeds.chosen_seed ? *state.series_seeds.chosen_seed : windows.CalendarTime();
  state.series_seeds.draw_seed = static_cast<std::uint32_t>(base + state.series_seeds.seed_offset);
  random.Seed(state.series_seeds.draw_seed);
  state.series_seeds.seed_offset = random.Next();
  return random;
}

// What the Distribution window's fields ask for: k samples of size n, as typed.
struct DrawRequest {
  int k;
  int n;
};

// Empties the series summary and reads the sample size and number of samples.
DrawRequest ReadDrawRequest(ProgramWindows& windows) {
  for (EngineField field : {EngineField::kDistMeanOfMeans, EngineField::kDistMeanOfSds,
                            EngineField::kDistSdOfMeans, EngineField::kDistSdOfSds}) {
    windows.SetFieldText(field, "");
  }
  windows.UpdateData(SamplingWindow::kDistribution, DataDirection::kToControls);
  windows.UpdateData(SamplingWindow::kDistribution, DataDirection::kFromControls);
  return {std::max(0, ReadFieldInteger(windows.FieldText(EngineField::kDistSampleCount))),
          ReadFieldInteger(windows.FieldText(EngineField::kDistSampleSize))};
}

// Starts a new series or continues the current one (ADD MORE with the same sample size) and
// returns how many samples this draw adds.
int StartOrContinueSeries(ProgramState& state, const DrawRequest& request, DrawRule rule,
                          const PointChooser& chooser) {
  const int n = request.n;
  // A sample size outside 1..1000 or an empty population draws nothing; the rest of the draw runs.
  const bool sample_size_valid = n >= 1 && n <= kMaxSampleSize;
  const bool drawable = sample_size_valid && !chooser.Empty();
  const int k_drawn = drawable ? request.k : 0;
  if (k_drawn >= 1) state.series_totals.samples_exist = 1;

  // The t values are binned by the standard error of this n and this population. The
  // Distribution window keeps it up to date only while it is open; a draw made while it is closed
  // would otherwise bin them by the standard error of an earlier population or sample size.
  if (sample_size_valid) UpdateStandardErrorState(state, n);

  // A series of an impossible sample size is no series: its size reads 0, "none".
  const int series_n = sample_size_valid ? n : 0;
  // The store's records are drawn again from the series' one source, so a draw continues a series
  // only from the same population; other changes of the population empty the series anyway.
  const bool other_source =
      k_drawn >= 1 && TakeDrawSource(state, rule, chooser, state.series_store.series_source);
  if (!state.series_mode.add_more_mode || series_n != state.series_totals.series_sample_size ||
      other_source)
    StartNewSeries(state, series_n);
  // The store ends at record 10,000 whatever the field says.
  return std::min(k_drawn, kMaxSamples - state.series_totals.samples_drawn);
}

// The windows before the first sample: the histogram without shading, the critical value, the
// intervals unsorted. Returns the sort setting to restore at the end.
int PrepareWindows(ProgramState& state, ProgramWindows& windows, int count) {
  state.series_mode.shading_enabled = 0;
  windows.PlotHistogram();
  windows.UpdatePlotFrame();

  state.series_totals.samples_target = state.series_totals.samples_drawn + count;
  if (!state.series_mode.add_more_mode) state.intervals.intervals_first_shown = 1;

  windows.ComputeCriticalValue();
  if (state.options.intervals_window_open && state.series_mode.add_more_mode &&
      DrawsEachSample(state.series_mode.draw_speed)) {
    windows.DrawIntervalPage();
  }
  const int sort_intervals = state.intervals.sort_intervals;
  state.intervals.sort_intervals = 0;
  if (state.options.intervals_window_open) windows.RedrawIntervals();
  return sort_intervals;
}

// The mean and SD of a filled record, and the fullest cell of the series.
void CompleteRecord(ProgramState& state, SampleRecord& record, const SampleSums& sums, int n) {
  state.series_store.series_fullest_cell =
      std::max(state.series_store.series_fullest_cell,
               *std::max_element(record.cell_counts + 1, record.cell_counts + kSampleCells + 1));
  const double ss = std::max(0.0, sums.sum_of_squares - sums.sum * sums.sum / n);
  record.sd = n > 1 ? static_cast<float>(std::sqrt(ss / (n - 1))) : -1.0f;
  record.mean = static_cast<float>(sums.sum / n);
}

// How many samples the loop drew, and whether Escape ended it early.
struct DrawnSamples {
  int count = 0;
  bool stopped = false;
};

// Draws `count` samples after the series' last one, each put in order, binned and shown as it
// comes.
DrawnSamples DrawTheSamples(ProgramState& state, ProgramWindows& windows, int n, int count,
                            Random15& random) {
  DrawnSamples drawn{count, false};
  const DrawSource& source = state.series_store.series_source;
  // The values of the sample in hand; the store keeps where they came from.
  float values[kMaxSampleSize + 1];
  const BinWidth width = SelectedBinWidth(state);
  // Only what is drawn for each sample as it arrives reads the sorted order during the draw (the
  // selected sample's cell in its bar, its marks in the Samples window). At "F" nothing is: an
  // Intervals page drawn at a page start shows its rows unsorted (sort_intervals is off until
  // the end of the draw) and reads the records themselves. There the new means are put in
  // order once the last one has come.
  const bool order_at_end = !DrawsEachSample(state.series_mode.draw_speed);
  SortedRun run(state.series_totals.samples_drawn + 1);
  const bool medians_shown = ShownSampleStatistic(state) == SampleStatistic::kMedian;
  for (int i = 1; i <= drawn.count; ++i) {
    const int r = state.series_totals.samples_drawn + i;
    SampleRecord& record = state.series_store.sample_store[r];
    record.start_state = random.State();
    CompleteRecord(state, record, DrawValues(source, n, random, values, record.cell_counts), n);
    // The median costs half as much again as drawing the values: found only while it is shown.
    if (medians_shown) {
      record.median = SampleMedian(values, n, record.cell_counts, false);
      if (state.statistic_summary.medians_through == r - 1)
        state.statistic_summary.medians_through = r;
    }
    state.series_totals.sum_of_means += record.mean;
    if (order_at_end) {
      run.Add(record.mean);
    } else {
      InsertSorted(state, record.mean, r);
    }

    const int b = SampleBin(state, record, n, width);
    if (b > 0) ++state.series_store.bin_counts[b];
    state.series_store.last_bin = b;

    ShowSample(state, windows, n, r);
    // Escape stops an animated draw after this sample; the series then ends here.
    if (i < drawn.count && DrawsEachSample(state.series_mode.draw_speed) &&
        windows.StopRequested()) {
      drawn.count = i;
      state.series_totals.samples_target = r;
      drawn.stopped = true;
    }
  }
  if (order_at_end) run.MergeInto(state);
  return drawn;
}

// The series after the draw: the newest sample in the Samples window, the total, the summary
// and the fields, then samples_drawn moved on to the total.
void ShowTheSeries(ProgramState& state, ProgramWindows& windows, const DrawRequest& request,
                   int total) {
  state.samples_view.samples_scroll_pos = total;
  if (total >= 1) {
    windows.SetScrollRange(EngineScrollBar::kSamples, 1, total);
    windows.SetScrollPos(EngineScrollBar::kSamples, total);
    windows.DrawSampleLarge(total);
  }
  SetAndShow(windows, EngineField::kDistTotalDrawn, SamplingWindow::kDistribution,
             Format("%i", total));
  WriteSeriesSummary(state, windows, request.n, total);
  windows.SetFieldText(EngineField::kDistSampleCount, Format("%i", request.k));
  state.series_totals.samples_drawn = total;
  // The bars have grown under the selected sample: its cell is found again at the next plot.
  if (state.distribution_view.sample_selected) state.distribution_view.highlight_pending = 1;
  windows.UpdateData(SamplingWindow::kDistribution, DataDirection::kToControls);
}

// The sliders placed again, shading back on and the plot windows redrawn.
void RedrawAfterTheDraw(ProgramState& state, ProgramWindows& windows) {
  if (state.options.distribution_window_open) {
    windows.PlaceSlider(1);
    if (!state.options.one_slider) windows.PlaceSlider(2);
    state.series_mode.shading_enabled = 1;
    windows.Refresh();
  } else {
    // Shading comes back while the window is closed too, so that it is there when it is shown.
    state.series_mode.shading_enabled = 1;
  }
  // The end of a draw redraws the Samples window, then the Distribution window and the Samples
  // window once more: the second pair is part of the sequence on purpose, not a slip.
  if (state.options.samples_window_open) windows.RedrawSamples();
  if (state.options.distribution_window_open) windows.Redraw();
  if (state.options.samples_window_open) windows.RedrawSamples();
}

// The intervals sorted again and counted, and the status bar's report of the draw.
void ReportTheDraw(ProgramState& state, ProgramWindows& windows, int sort_intervals,
                   const DrawnSamples& drawn, int total) {
  state.intervals.sort_intervals = sort_intervals;
  windows.CountCoverage();
  if (state.options.intervals_window_open) windows.RedrawIntervals();
  if (drawn.count > 0) {
    windows.SetStatusText(SeriesSeedStatus(state, total - drawn.count + 1, total));
  }
  if (drawn.stopped) {
    windows.SetStatusText(drawn.count == 1 ? std::string("Draw stopped after 1 sample")
                                           : Format("Draw stopped after %i samples", drawn.count));
  }
}

}  // namespace

void DrawSamples(ProgramState& state, ProgramWindows& windows) {
  ClearCoverageTexts(state, windows);
  Random15& random = SeedTheDraw(state, windows);
  const DrawRequest request = ReadDrawRequest(windows);
  const DrawRule rule = RuleOf(state);
  const PointChooser chooser(state.population_stats.population_cum, PointsOf(rule));
  const int count = StartOrContinueSeries(state, request, rule, chooser);
  const int sort_intervals = PrepareWindows(state, windows, count);

  const DrawnSamples drawn =
      count > 0 ? DrawTheSamples(state, windows, request.n, count, random) : DrawnSamples{};
  const int total = state.series_totals.samples_drawn + drawn.count;
  if (drawn.count > 0)
    state.series_seeds.series_draws.push_back({state.series_seeds.draw_seed, drawn.count});
  ShowTheSeries(state, windows, request, total);
  RedrawAfterTheDraw(state, windows);
  ReportTheDraw(state, windows, sort_intervals, drawn, total);
}

void ShowSeriesSummary(const ProgramState& state, ProgramWindows& windows) {
  if (state.series_totals.samples_drawn < 1) return;
  WriteSummaryTexts(state, windows, state.series_totals.series_sample_size,
                    state.series_totals.samples_drawn);
  windows.UpdateData(SamplingWindow::kDistribution, DataDirection::kToControls);
}

void ResetSamples(ProgramState& state, ProgramWindows& windows) {
  std::fill(state.series_store.bin_counts + 1, state.series_store.bin_counts + kMaxBins + 1, 0);
  state.series_totals.samples_exist = 0;
  state.series_totals.series_sample_size = 0;
  state.series_totals.samples_drawn = 0;
  state.series_seeds.series_draws.clear();
  state.series_totals.sum_of_means = state.series_totals.sum_of_sds = 0;
  state.series_store.series_fullest_cell = 0;
  state.statistic_summary.statistic_counted = 0;
  state.statistic_summary.medians_through = 0;
  state.distribution_view.selected_rank = 0;
  // An empty series has no sample to select.
  state.distribution_view.sample_selected = 0;
  state.distribution_view.highlight_rect = Rect{};

  state.series_mode.bar_erase_pending = 1;
  state.distribution_view.pixels_per_count = 4.0f;
  state.distribution_view.y_tick_count = 3;
  state.distribution_view.y_tick_step = 25;
  if (state.options.distribution_window_open) windows.Refresh();

  state.intervals.intervals_in_count = state.intervals.intervals_out_count = 0;
  state.series_mode.add_more_mode = 0;
  if (state.options.intervals_window_open) windows.RedrawIntervals();
  if (state.options.samples_window_open) windows.RedrawSamples();
}

}  // namespace orvane
