/*
 * Turns a confidence level into a critical value, a sample's mean and SD into an interval, and a
 * series into counts of the intervals that cover the population mean or miss it. The arithmetic
 * works on plain settings structs; further functions fill those structs from ProgramState and
 * write the results back. ComputeCriticalValue has to run before intervals are built or counted,
 * because IntervalSettingsOf copies the critical value and level it left in the state. Rows, ranks
 * and records are all numbered from 1, and 0 stands for none.
 */
#include "logic/intervals/interval_logic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/intervals/proportion_intervals.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "logic/stats/critical_values.h"

namespace orvane {

namespace {

constexpr int kLowestLevel = 0;
constexpr int kHighestLevel = 100;

bool LevelInRange(int level) {
  return level >= kLowestLevel && level <= kHighestLevel;
}

// Looks up z by q, the percentage point times 100: a two-sided 95 asks for 9750, a one-sided 95
// for 9500.
std::optional<float> NormalCriticalValue(int level, Sidedness sidedness) {
  if (!LevelInRange(level)) return std::nullopt;
  int q = 0;
  switch (sidedness) {
    case Sidedness::kOneSided:
      // Levels below 50 are mirrored into the upper half, so 30 asks for 7000, the same point as
      // 70, and the value does not come out negative.
      q = level >= 50 ? 100 * level : 100 * (100 - level);
      break;
    case Sidedness::kTwoSided: {
      const auto l = static_cast<float>(level);
      // Half of a whole level is exact in float, so q is a multiple of 50 and the cast drops
      // nothing: level 95 gives (2.5 + 95) * 100 = 9750, level 0 gives 5000.
      q = static_cast<int>(((100.0f - l) * 0.5f + l) * 100.0f);
      break;
    }
  }
  return ZCritical(q);
}

// Looks up t by the probability p left in one tail, with n - 1 degrees of freedom. A two-sided 95
// gives p = 0.025, a one-sided 95 gives 0.05.
std::optional<float> StudentCriticalValue(int sample_size, int level, Sidedness sidedness) {
  // A two-sided level below 0 would give a tail beyond one half and read as its own absolute
  // value; like the normal table, the t search answers only levels of 0..100.
  if (sample_size <= 1 || !LevelInRange(level)) return std::nullopt;
  const auto l = static_cast<float>(level);
  float p = 0.0f;
  switch (sidedness) {
    case Sidedness::kOneSided:
      // Folded at 50 like the normal case: levels 30 and 70 both leave a tail of 0.30, so p stays
      // at or below one half.
      p = level < 50 ? 0.01f * l : 0.01f * (100.0f - l);
      break;
    case Sidedness::kTwoSided:
      p = 0.005f * (100.0f - l);
      break;
  }
  return TCritical(p, sample_size - 1);
}

}  // namespace

std::optional<float> CriticalValueFor(const CriticalValueRequest& request) {
  CriticalSource source = request.source;
  switch (request.statistic) {
    case IntervalStatistic::kMean:
      break;
    case IntervalStatistic::kProportion:
      // Overrides the requested source before the lookup, so the sample size plays no part in a
      // proportion's critical value.
      source = CriticalSource::kNormal;
      break;
  }
  switch (source) {
    case CriticalSource::kNormal:
      return NormalCriticalValue(request.level, request.sidedness);
    case CriticalSource::kStudentT:
      return StudentCriticalValue(request.sample_size, request.level, request.sidedness);
  }
  return std::nullopt;
}

float CriticalValueReadout(float critical_value, Sidedness sidedness, IntervalEnd end) {
  // Only the read-out carries the sign. The stored value stays positive because SampleInterval
  // multiplies it into a half-width.
  return sidedness == Sidedness::kOneSided && end == IntervalEnd::kLowEnd ? -critical_value
                                                                          : critical_value;
}

namespace {

// The bounds of every x of one n, method and level, worked out as rows ask for them: a series
// holds thousands of samples but only a few hundred different counts of successes, and the exact
// interval costs two searches on the incomplete beta function.
class ProportionBoundsCache {
 public:
  // Needs x in 0..n. The returned reference lasts until a call with other settings refills the
  // table, so copy what you need before asking again.
  const ProportionBounds& Bounds(const IntervalSettings& s, int x) {
    const int n = s.sample_size;
    // Everything ProportionInterval receives besides x is part of this key. Sidedness has no entry
    // of its own; it shows through the tail and the critical value. A new input to the interval
    // must be added here, or old bounds would be returned for it.
    if (method_ != s.method || n_ != n || z_ != s.critical_value || tail_ != s.tail) {
      method_ = s.method;
      n_ = n;
      z_ = s.critical_value;
      tail_ = s.tail;
      // One slot for each count 0..n, so n = 20 needs 21. Assigning also empties the slots worked
      // out for the former settings.
      bounds_.assign(static_cast<std::size_t>(n) + 1, std::nullopt);
    }
    std::optional<ProportionBounds>& b = bounds_[static_cast<std::size_t>(x)];
    if (!b) b = ProportionInterval(method_, x, n, z_, tail_);
    return *b;
  }

 private:
  ProportionIntervalMethod method_ = ProportionIntervalMethod::kWald;
  // No sample size that reaches the cache is negative, so the first call always builds the table.
  int n_ = -1;
  float z_ = 0.0f;
  double tail_ = 0.0;
  std::vector<std::optional<ProportionBounds>> bounds_;
};

std::optional<ConfidenceInterval> MethodInterval(const IntervalSettings& settings, float mean) {
  static ProportionBoundsCache cache;
  const int n = settings.sample_size;
  // Recovers the count of successes from the stored float proportion. Rounding matters: 0.35f * 20
  // is slightly below 7, and truncation would give 6. The clamp keeps x a valid index into the
  // cache's n + 1 slots.
  const auto x = static_cast<int>(
      std::clamp(std::lround(static_cast<double>(mean) * n), 0L, static_cast<long>(n)));
  const ProportionBounds& b = cache.Bounds(settings, x);
  ConfidenceInterval interval;
  // The centre stays the sample's own proportion, while the ends come from the method and need not
  // lie evenly around it.
  interval.centre = static_cast<double>(mean) * 10.0;
  interval.low_end = b.low * 10.0;
  interval.high_end = b.high * 10.0;
  return interval;
}

}  // namespace

std::optional<ConfidenceInterval> SampleInterval(const IntervalSettings& settings, float mean,
                                                 float sd) {
  if (settings.sample_size < 1) return std::nullopt;
  // Wald intervals, and any proportion with a sample size above kMaxSampleSize, go on to the
  // centred formula below. The limit also bounds the size of the cache's table.
  if (settings.statistic == IntervalStatistic::kProportion &&
      settings.method != ProportionIntervalMethod::kWald &&
      settings.sample_size <= kMaxSampleSize) {
    return MethodInterval(settings, mean);
  }
  double centre = mean;
  double sigma = 0.0;
  double axis_factor = 1.0;
  switch (settings.statistic) {
    case IntervalStatistic::kProportion:
      // Rounding can lift a proportion just above 1, which makes p - p * p negative; the floor of
      // 0 keeps the root from giving not-a-number.
      sigma = std::sqrt(std::fmax(0.0, centre - centre * centre));
      axis_factor = 10.0;
      break;
    case IntervalStatistic::kMean:
      switch (settings.sigma) {
        case SigmaSource::kPopulation:
          sigma = settings.population_sd;
          break;
        case SigmaSource::kSample:
          // A sample of one value has no SD (stored as -1), so no interval.
          if (sd < 0.0f) return std::nullopt;
          sigma = sd;
          break;
      }
      break;
  }
  // The standard error on the 0..10 axis. For a proportion of 0.3 with n = 25, sigma is 0.458 and
  // e is 0.458 / 5 * 10 = 0.917; a critical value of 1.96 then gives the interval 3 ± 1.80.
  const double e = sigma / std::sqrt(static_cast<double>(settings.sample_size)) * axis_factor;
  ConfidenceInterval interval;
  interval.centre = centre * axis_factor;
  interval.half_width = settings.critical_value * e;
  return interval;
}

double IntervalAxisMean(const IntervalSettings& settings) {
  switch (settings.statistic) {
    case IntervalStatistic::kMean:
      return settings.population_mean;
    case IntervalStatistic::kProportion:
      return static_cast<double>(settings.population_mean) * 10.0;
  }
  return settings.population_mean;
}

bool CoversPopulationMean(const IntervalSettings& settings, const ConfidenceInterval& interval) {
  const double mu = IntervalAxisMean(settings);
  switch (settings.sidedness) {
    case Sidedness::kTwoSided:
      return interval.Low() <= mu && mu <= interval.High();
    case Sidedness::kOneSided:
      switch (settings.end) {
        case IntervalEnd::kHighEnd:
          // Only the named end is tested: with a high end of 5, a population mean of 2 is covered
          // however far below the centre it lies.
          return mu <= interval.High();
        case IntervalEnd::kLowEnd:
          return mu >= interval.Low();
      }
  }
  return false;
}

CoverageTexts FormatCoverage(const CoverageCounts& counts, int samples_drawn) {
  const int total = counts.Counted();
  if (samples_drawn >= 1 && total == 0) return {};
  // The share is of counted intervals, not of samples drawn: 94 in, 4 out and 2 samples without an
  // interval give 94 / 98, or 96%. A total of 0 gets this far only for an empty series, where the
  // guard avoids dividing by zero.
  const auto percent = [total](int count) {
    return total < 1 ? 0.0 : static_cast<double>(count) / total * 100.0;
  };
  CoverageTexts texts;
  texts.in = Format("%i", counts.in);
  texts.out = Format("%i", counts.out);
  texts.in_percent = Format("%.0f%%", percent(counts.in));
  texts.out_percent = Format("%.0f%%", percent(counts.out));
  return texts;
}

namespace {

Sidedness SidednessOf(const ProgramState& state) {
  return state.intervals.one_sided ? Sidedness::kOneSided : Sidedness::kTwoSided;
}

IntervalEnd EndOf(const ProgramState& state) {
  return state.intervals.low_end ? IntervalEnd::kLowEnd : IntervalEnd::kHighEnd;
}

IntervalStatistic StatisticOf(const ProgramState& state) {
  return IsBinomial(state.population) ? IntervalStatistic::kProportion : IntervalStatistic::kMean;
}

}  // namespace

// The level is stored even when no critical value follows from it, so confidence_level can change
// while critical_value stays as it was.
void ComputeCriticalValue(ProgramState& state, int sample_size, int level) {
  state.intervals.confidence_level = level;
  const CriticalValueRequest request{
      .sample_size = sample_size,
      .level = level,
      .sidedness = SidednessOf(state),
      .source = state.intervals.use_z ? CriticalSource::kNormal : CriticalSource::kStudentT,
      .statistic = StatisticOf(state),
  };
  const bool student =
      request.source == CriticalSource::kStudentT && request.statistic == IntervalStatistic::kMean;
  // Depends on the sample size alone, whatever the level: n = 10 gives 9. With n = 1 the former
  // number stays.
  if (student && sample_size > 1) state.intervals.t_degrees_of_freedom = sample_size - 1;
  if (const auto value = CriticalValueFor(request)) state.intervals.critical_value = *value;
}

float CriticalValueReadout(const ProgramState& state) {
  return CriticalValueReadout(state.intervals.critical_value, SidednessOf(state), EndOf(state));
}

// A snapshot, not a view: later changes to the state do not reach it. The tail is derived from
// confidence_level and the critical value is taken as stored, so both should come from the same
// ComputeCriticalValue call.
IntervalSettings IntervalSettingsOf(const ProgramState& state, int sample_size) {
  return IntervalSettings{
      .critical_value = state.intervals.critical_value,
      .sigma = state.intervals.sigma_known ? SigmaSource::kPopulation : SigmaSource::kSample,
      .sidedness = SidednessOf(state),
      .end = EndOf(state),
      .statistic = StatisticOf(state),
      .sample_size = sample_size,
      .population_mean = state.population_stats.population_mean,
      .population_sd = state.population_stats.population_sd,
      .method = state.statistic_choice.interval_method,
      .tail = TailOfLevel(state.intervals.confidence_level, !state.intervals.one_sided),
  };
}

RowSample SampleOnRow(const ProgramState& state, int row) {
  if (row < 1 || row > state.series_totals.samples_drawn) return {};
  // With sorting on, sorted_rows and sorted_means must already be filled for rows
  // 1..samples_drawn. The SD is read through the record number in either order.
  const int record = state.intervals.sort_intervals ? state.series_store.sorted_rows[row] : row;
  const SampleRecord& sample = state.series_store.sample_store[record];
  return RowSample{
      record, state.intervals.sort_intervals ? state.series_store.sorted_means[row] : sample.mean,
      sample.sd};
}

std::optional<ConfidenceInterval> RowInterval(const ProgramState& state, int row, int sample_size) {
  const RowSample sample = SampleOnRow(state, row);
  // Without this test the zero mean and SD of an empty RowSample would pass for a real sample and
  // give an interval at 0.
  if (sample.record == 0) return std::nullopt;
  return SampleInterval(IntervalSettingsOf(state, sample_size), sample.mean, sample.sd);
}

namespace {

// Counts the intervals of samples 1..count, sample(r) giving the r-th one's mean and SD.
template <typename Sample>
CoverageCounts CountIntervals(ProgramState& state, int sample_size, int count, Sample sample) {
  // Taken once, as the settings are the same for the whole series; each pass of the loop then only
  // reads one mean and SD.
  const IntervalSettings settings = IntervalSettingsOf(state, sample_size);
  CoverageCounts counts;
  for (int r = 1; r <= count; ++r) {
    const auto [mean, sd] = sample(r);
    const auto interval = SampleInterval(settings, mean, sd);
    if (!interval) continue;
    if (CoversPopulationMean(settings, *interval)) {
      ++counts.in;
    } else {
      ++counts.out;
    }
  }
  // Stored after the loop, so both CountCoverage overloads leave the state with complete totals.
  state.intervals.intervals_in_count = counts.in;
  state.intervals.intervals_out_count = counts.out;
  return counts;
}

}  // namespace

CoverageCounts CountCoverage(ProgramState& state, int sample_size) {
  // Reads records in store order even while rows are sorted, since order cannot change the totals.
  return CountIntervals(state, sample_size, state.series_totals.samples_drawn, [&state](int r) {
    const SampleRecord& record = state.series_store.sample_store[r];
    return std::pair{record.mean, record.sd};
  });
}

// Reserving here lets Take refill the vectors without allocating, as clear keeps their capacity.
SeriesCopy::SeriesCopy() {
  means_.reserve(kMaxSamples);
  sds_.reserve(kMaxSamples);
}

void SeriesCopy::Take(const ProgramState& state) {
  means_.clear();
  sds_.clear();
  for (int r = 1; r <= state.series_totals.samples_drawn; ++r) {
    means_.push_back(state.series_store.sample_store[r].mean);
    sds_.push_back(state.series_store.sample_store[r].sd);
  }
}

bool SeriesCopy::IsOf(const ProgramState& state) const {
  // Compares lengths only: a series of 100 samples replaced by another 100 still matches until
  // Take is called.
  return static_cast<int>(means_.size()) == state.series_totals.samples_drawn;
}

CoverageCounts CountCoverage(ProgramState& state, int sample_size, const SeriesCopy& series) {
  const int count = static_cast<int>(series.Means().size());
  return CountIntervals(state, sample_size, count, [&series](int r) {
    // The copy counts from 0 and r from 1, so record 1 is at index 0.
    return std::pair{series.Means()[r - 1], series.Sds()[r - 1]};
  });
}

int RowOfRank(const ProgramState& state, int rank) {
  if (rank < 1 || rank > state.series_totals.samples_drawn) return 0;
  return state.intervals.sort_intervals ? rank : state.series_store.sorted_rows[rank];
}

int RankOfRecord(const ProgramState& state, int record) {
  // A linear search, as the store is read here only from rank to record.
  for (int i = state.series_totals.samples_drawn; i >= 1; --i) {
    if (state.series_store.sorted_rows[i] == record) return i;
  }
  return 0;
}

void ToggleIntervalSorting(ProgramState& state) {
  state.intervals.sort_intervals = 1 - state.intervals.sort_intervals;
  // Must follow the switch, because RowOfRank reads the new setting. If rank 3 is record 17, the
  // selection is row 3 while sorted and row 17 otherwise; the rank itself does not change.
  state.intervals.intervals_selected_row = RowOfRank(state, state.distribution_view.selected_rank);
}

}  // namespace orvane
