// Critical values of the chosen level, the interval of a sample, the coverage test and counts,
// and the row order shared with the selection.
#include "logic/intervals/interval_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "logic/core/program_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {
namespace {

// Shorthands that keep each row of the case tables below to one line. kZ and kT choose the
// distribution the critical value comes from, kTwo and kOne whether the level is split over two
// tails or left to one.
constexpr auto kZ = CriticalSource::kNormal;
constexpr auto kT = CriticalSource::kStudentT;
constexpr auto kTwo = Sidedness::kTwoSided;
constexpr auto kOne = Sidedness::kOneSided;

// z from the four-decimal table of Φ, t from published tables (t(1) = 12.706, t(24) = 2.064,
// t(24) one-sided 95% = 1.711, t(999) = 1.962). Tolerance 2e-4 tells thousandths apart.
TEST(IntervalsCriticalValue, LevelsAndSidedness) {
  struct Case {
    CriticalSource source;
    Sidedness sidedness;
    int level;
    int sample_size;
    float expected;
  };
  // A one-sided level of 5 expects the same 1.645 as 95: the 5% point is -1.645, and the result is
  // its magnitude. A one-sided 50 falls on the median, so it expects 0, as does a two-sided 0. The
  // t rows use n - 1 degrees of freedom, so n = 2 reads t(1) and n = 25 reads t(24).
  const Case cases[] = {
      {kZ, kTwo, 95, 25, 1.960f}, {kZ, kTwo, 90, 25, 1.645f}, {kZ, kTwo, 99, 25, 2.576f},
      {kZ, kTwo, 80, 25, 1.282f}, {kZ, kTwo, 50, 25, 0.674f}, {kZ, kTwo, 0, 25, 0.000f},
      {kZ, kOne, 95, 25, 1.645f}, {kZ, kOne, 5, 25, 1.645f},  {kZ, kOne, 50, 25, 0.000f},
      {kT, kTwo, 95, 2, 12.706f}, {kT, kTwo, 95, 25, 2.064f}, {kT, kTwo, 95, 1000, 1.962f},
      {kT, kOne, 95, 25, 1.711f}, {kT, kOne, 5, 25, 1.711f},
  };
  for (const Case& c : cases) {
    const auto value = CriticalValueFor({.sample_size = c.sample_size,
                                         .level = c.level,
                                         .sidedness = c.sidedness,
                                         .source = c.source});
    // The assertion must come before the dereference below, since an empty optional has no value
    // to read. The message names the level and n of the failing row.
    ASSERT_TRUE(value) << c.level << " " << c.sample_size;
    EXPECT_NEAR(*value, c.expected, 2e-4) << c.level << " " << c.sample_size;
  }
}

TEST(IntervalsCriticalValue, ProportionsAlwaysUseZ) {
  // With t honoured, n = 25 at 95% would give 2.064. The comparison is exact, so the value must be
  // the rounded 1.96 and not 1.959964, and an empty optional would fail it too.
  const auto value = CriticalValueFor(
      {.sample_size = 25, .level = 95, .source = kT, .statistic = IntervalStatistic::kProportion});
  EXPECT_EQ(value, 1.96f);
}

TEST(IntervalsCriticalValue, LevelsWithoutAFiniteValueGiveNone) {
  struct Case {
    CriticalSource source;
    Sidedness sidedness;
    int level;
    int sample_size;
  };
  // A negative two-sided level asks t for a tail beyond one half: it must not read as -L = L.
  const Case cases[] = {
      {kZ, kTwo, 101, 25}, {kZ, kTwo, -1, 25},  {kZ, kOne, 2000000000, 25},
      {kT, kTwo, 100, 25}, {kT, kOne, 100, 25}, {kT, kOne, 150, 25},
      {kT, kOne, 0, 25},   {kT, kTwo, 95, 1},   {kT, kTwo, 95, 0},
      {kT, kTwo, -50, 25}, {kT, kTwo, -1, 25},  {kT, kTwo, -2000000000, 25},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(CriticalValueFor({.sample_size = c.sample_size,
                                   .level = c.level,
                                   .sidedness = c.sidedness,
                                   .source = c.source}))
        << c.level << " " << c.sample_size;
  }
}

TEST(IntervalsCriticalValue, HundredPercentWithZIsARandomValueFrom3Point6To5) {
  // The source is left at its default, which has to be the normal one: t at 100% gives no value.
  const auto value = CriticalValueFor({.sample_size = 25, .level = 100});
  ASSERT_TRUE(value);
  EXPECT_GE(*value, 3.6f);
  // The value is random, so only its range can be checked. The upper bound is 3.6 + 1.4003 =
  // 5.0003, a little over 5, and the 1e-5 leaves room for single-precision rounding.
  EXPECT_LE(*value, 3.6f + 32767.0f / 23400.0f + 1e-5f);
}

// GoogleTest builds a new fixture for each TEST_F, so every test starts from a fresh ProgramState
// and changes do not carry over. Some tests lean on its starting values: the coverage count, for
// example, never sets sigma_known before expecting intervals from samples without an SD.
class IntervalsState : public ::testing::Test {
 protected:
  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
};

TEST_F(IntervalsState, ComputeCriticalValueKeepsTheOldValueWhereThereIsNone) {
  ProgramState& s = *state_;
  s.intervals.use_z = 0;
  // This first call puts t(24) = 2.064 in place. The checks after it look for that same number, so
  // the blocks of this test depend on their order.
  ComputeCriticalValue(s, 25, 95);
  EXPECT_NEAR(s.intervals.critical_value, 2.064f, 2e-4);
  EXPECT_EQ(s.intervals.t_degrees_of_freedom, 24);
  EXPECT_EQ(s.intervals.confidence_level, 95);

  // None of these pairs has a finite t value: n = 1 and n = 0 have no degrees of freedom, and 100%
  // is infinite. The level is stored all the same, so after such a call confidence_level and
  // critical_value no longer belong together.
  for (const auto& [n, level] : {std::pair{1, 90}, std::pair{0, 90}, std::pair{25, 100}}) {
    ComputeCriticalValue(s, n, level);
    EXPECT_NEAR(s.intervals.critical_value, 2.064f, 2e-4) << n << " " << level;
    EXPECT_EQ(s.intervals.confidence_level, level);
  }
  EXPECT_EQ(s.intervals.t_degrees_of_freedom, 24) << "n = 1 leaves the degrees of freedom too";

  // Switching to z does not recompute anything by itself. Levels 250 and -50 have no z value
  // either, so the 2.064 left by t survives the change of source.
  s.intervals.use_z = 1;
  for (const int level : {250, -50}) {
    ComputeCriticalValue(s, 25, level);
    EXPECT_NEAR(s.intervals.critical_value, 2.064f, 2e-4) << level;
  }
}

TEST_F(IntervalsState, BinomialModeUsesZEvenWhenTIsChosen) {
  state_->population.measurement_mode = MeasurementMode::kBinomial;
  state_->intervals.use_z = 0;
  // The same rule as for proportions above, now reached through the program state: binomial mode
  // overrides use_z = 0, which would otherwise give 2.064.
  ComputeCriticalValue(*state_, 25, 95);
  EXPECT_EQ(state_->intervals.critical_value, 1.96f);
}

TEST_F(IntervalsState, ReadoutIsNegativeOnlyForALowEndBound) {
  ProgramState& s = *state_;
  s.intervals.critical_value = 1.645f;
  struct Case {
    int one_sided;
    int low_end;
    float shown;
  };
  // The last case has low_end set on a two-sided interval, where the flag has no effect and the
  // sign stays positive.
  for (const Case& c : {Case{1, 0, 1.645f}, Case{1, 1, -1.645f}, Case{0, 1, 1.645f}}) {
    s.intervals.one_sided = c.one_sided;
    s.intervals.low_end = c.low_end;
    EXPECT_EQ(CriticalValueReadout(s), c.shown) << c.one_sided << c.low_end;
  }
}

// σ = 2 and n = 4 give a standard error of exactly 1, so a critical value of 2 gives c ± 2.
TEST(IntervalsSampleInterval, SigmaKnownEstimatedAndProportion) {
  // The half-width is 2 x 2 / √4 = 2. The sample's own SD of 0.5 is passed but plays no part while
  // σ is known.
  IntervalSettings known{.critical_value = 2.0f, .sample_size = 4, .population_sd = 2.0f};
  auto interval = SampleInterval(known, 6.0f, 0.5f);
  ASSERT_TRUE(interval);
  EXPECT_DOUBLE_EQ(interval->Low(), 4.0);
  EXPECT_DOUBLE_EQ(interval->High(), 8.0);

  IntervalSettings estimated = known;
  // Now the sample's SD replaces σ: 2 x 0.5 / √4 = 0.5.
  estimated.sigma = SigmaSource::kSample;
  interval = SampleInterval(estimated, 6.0f, 0.5f);
  ASSERT_TRUE(interval);
  EXPECT_DOUBLE_EQ(interval->half_width, 0.5);

  // p̂ = 0.5 with n = 25: √(p̂(1 - p̂)/n) = 0.1, times 10 on the axis.
  IntervalSettings proportion{.critical_value = 2.0f,
                              .sigma = SigmaSource::kSample,
                              .statistic = IntervalStatistic::kProportion,
                              .sample_size = 25};
  // An SD of -1 means there is none, yet a proportion still gets its interval, because its
  // standard error comes from p̂ itself.
  interval = SampleInterval(proportion, 0.5f, -1.0f);
  ASSERT_TRUE(interval);
  EXPECT_NEAR(interval->centre, 5.0, 1e-6);
  EXPECT_NEAR(interval->half_width, 2.0, 1e-6);
}

TEST(IntervalsSampleInterval, NoIntervalWithoutAnSdOrASampleSize) {
  IntervalSettings estimated{.critical_value = 1.96f,
                             .sigma = SigmaSource::kSample,
                             .sample_size = 1,
                             .population_sd = 2.0f};
  EXPECT_FALSE(SampleInterval(estimated, 5.0f, -1.0f)) << "a sample of one has no SD";
  IntervalSettings known = estimated;
  known.sigma = SigmaSource::kPopulation;
  EXPECT_TRUE(SampleInterval(known, 5.0f, -1.0f)) << "with σ known it needs none";
  // The SD passed below is valid this time, so the size alone rules the interval out: the standard
  // error would divide by √0.
  known.sample_size = 0;
  EXPECT_FALSE(SampleInterval(known, 5.0f, 1.0f));
}

TEST(IntervalsCoverage, EndsCountAsInsideAndOneSidedIntervalsAreOpen) {
  // Interval 4..8 (centre 6, half-width 2), as above.
  struct Case {
    Sidedness sidedness;
    IntervalEnd end;
    float mu;
    bool covered;
  };
  // A High End interval is everything up to 8, so 0 is inside. A Low End one is everything from 4
  // up, so 10 is inside. The two-sided rows also carry kHighEnd, which must not open their lower
  // side.
  const Case cases[] = {
      {kTwo, IntervalEnd::kHighEnd, 4.0f, true},   {kTwo, IntervalEnd::kHighEnd, 8.0f, true},
      {kTwo, IntervalEnd::kHighEnd, 3.99f, false}, {kTwo, IntervalEnd::kHighEnd, 8.01f, false},
      {kOne, IntervalEnd::kHighEnd, 0.0f, true},   {kOne, IntervalEnd::kHighEnd, 8.0f, true},
      {kOne, IntervalEnd::kHighEnd, 8.01f, false}, {kOne, IntervalEnd::kLowEnd, 10.0f, true},
      {kOne, IntervalEnd::kLowEnd, 4.0f, true},    {kOne, IntervalEnd::kLowEnd, 3.99f, false},
  };
  for (const Case& c : cases) {
    const IntervalSettings settings{.critical_value = 2.0f,
                                    .sidedness = c.sidedness,
                                    .end = c.end,
                                    .sample_size = 4,
                                    .population_mean = c.mu,
                                    .population_sd = 2.0f};
    // The dereference relies on n = 4 and a known σ, which give an interval in every row.
    EXPECT_EQ(CoversPopulationMean(settings, *SampleInterval(settings, 6.0f, 1.0f)), c.covered)
        << "mu = " << c.mu;
  }
}

TEST(IntervalsCoverage, ProportionsCompareOnTheTenfoldAxis) {
  // p̂ = 0.5, n = 25, z = 2: 3..7 on the axis, that is 0.3..0.7 as proportions.
  IntervalSettings settings{.critical_value = 2.0f,
                            .statistic = IntervalStatistic::kProportion,
                            .sample_size = 25,
                            .population_mean = 0.65f};
  // The mean is scaled like the interval: 0.65 becomes 6.5, inside 3..7, and 0.75 becomes 7.5,
  // outside. Left unscaled, 0.65 would fall below 3 and count as a miss.
  EXPECT_TRUE(CoversPopulationMean(settings, *SampleInterval(settings, 0.5f, 0.5f)));
  settings.population_mean = 0.75f;
  EXPECT_FALSE(CoversPopulationMean(settings, *SampleInterval(settings, 0.5f, 0.5f)));
}

TEST_F(IntervalsState, CountCoverageCountsAndFormatsTheSeries) {
  ProgramState& s = *state_;
  s.population_stats.population_mean = 5.0f;
  s.population_stats.population_sd = 1.0f;
  s.intervals.critical_value = 1.96f;
  // n = 1 and σ = 1: covering means lie within 5 ± 1.96.
  for (int r = 1; r <= 100; ++r) {
    // Records count from 1. The first 94 give 3.54..7.46, which holds 5, and the other six
    // 6.04..9.96, which does not.
    s.series_store.sample_store[r].mean = r <= 94 ? 5.5f : 8.0f;
    s.series_store.sample_store[r].sd = -1.0f;
  }
  s.series_totals.samples_drawn = 100;
  // The counts are returned and also written to the state, so both results are checked.
  const CoverageCounts counts = CountCoverage(s, 1);
  EXPECT_EQ(s.intervals.intervals_in_count, 94);
  EXPECT_EQ(s.intervals.intervals_out_count, 6);
  const CoverageTexts texts = FormatCoverage(counts, s.series_totals.samples_drawn);
  EXPECT_EQ(texts.in, "94");
  EXPECT_EQ(texts.out, "6");
  EXPECT_EQ(texts.in_percent, "94%");
  EXPECT_EQ(texts.out_percent, "6%");

  // σ unknown: samples of one value have no interval, so nothing is counted and the four
  // texts stay empty; an empty series reads zeros, as before the first draw.
  s.intervals.sigma_known = 0;
  const CoverageCounts none = CountCoverage(s, 1);
  EXPECT_EQ(none.Counted(), 0);
  EXPECT_EQ(s.intervals.intervals_in_count, 0);
  EXPECT_EQ(s.intervals.intervals_out_count, 0);
  const CoverageTexts blank = FormatCoverage(none, s.series_totals.samples_drawn);
  EXPECT_EQ(blank.in, "");
  EXPECT_EQ(blank.out, "");
  EXPECT_EQ(blank.in_percent, "");
  EXPECT_EQ(blank.out_percent, "");
  s.series_totals.samples_drawn = 0;
  // The number of samples drawn decides between blanks and zeros: the same empty counts that gave
  // blanks for 100 samples give zeros here.
  for (const CoverageCounts& nothing : {none, CountCoverage(s, 25)}) {
    const CoverageTexts zeros = FormatCoverage(nothing, s.series_totals.samples_drawn);
    EXPECT_EQ(zeros.in, "0");
    EXPECT_EQ(zeros.out, "0");
    EXPECT_EQ(zeros.in_percent, "0%");
    EXPECT_EQ(zeros.out_percent, "0%");
  }
}

TEST_F(IntervalsState, ACopyOfTheSeriesCountsAsTheStoreDoes) {
  ProgramState& s = *state_;
  s.population_stats.population_mean = 5.0f;
  s.population_stats.population_sd = 2.0f;
  s.intervals.critical_value = 1.96f;
  // n = 4: half-widths of 1.96 with σ known, 1.96 x sd / 2 with σ estimated.
  const float means[] = {5.5f, 7.5f, 3.5f, 6.0f};
  // Each record changes its result with σ. Known, 5.5, 3.5 and 6.0 cover 5 and 7.5 misses.
  // Estimated, 5.5 ± 0.49 and 3.5 ± 0.98 miss, 7.5 ± 2.94 covers, and the last has no interval.
  const float sds[] = {0.5f, 3.0f, 1.0f, -1.0f};
  for (int r = 1; r <= 4; ++r) {
    s.series_store.sample_store[r].mean = means[r - 1];
    s.series_store.sample_store[r].sd = sds[r - 1];
  }
  s.series_totals.samples_drawn = 4;
  SeriesCopy copy;
  EXPECT_FALSE(copy.IsOf(s));
  copy.Take(s);
  ASSERT_TRUE(copy.IsOf(s));
  // One copy serves both settings, since it is not taken again when sigma_known changes. The order
  // 1, 0 matters: the check after the loop needs σ still estimated.
  for (const int known : {1, 0}) {
    s.intervals.sigma_known = known;
    const CoverageCounts from_store = CountCoverage(s, 4);
    const CoverageCounts from_copy = CountCoverage(s, 4, copy);
    EXPECT_EQ(from_copy.in, from_store.in) << known;
    EXPECT_EQ(from_copy.out, from_store.out) << known;
    EXPECT_EQ(s.intervals.intervals_in_count, from_store.in);
  }
  EXPECT_EQ(CountCoverage(s, 4, copy).in, 1) << "only 7.5 ± 2.94 reaches 5; 6.0 has no SD";
  s.series_totals.samples_drawn = 0;
  EXPECT_FALSE(copy.IsOf(s)) << "an emptied series needs a new copy";
}

TEST_F(IntervalsState, RowsFollowTheSortAndTheSelectionStaysOnItsSample) {
  // Means 5.2, 4.1, 6.3 in records 1..3, kept in ascending order as the engine keeps them.
  ProgramState& s = *state_;
  const float means[] = {5.2f, 4.1f, 6.3f};
  for (int r = 1; r <= 3; ++r) {
    s.series_store.sample_store[r].mean = means[r - 1];
    // The SD equals the record number, so a row that paired one record's mean with another's SD
    // would show.
    s.series_store.sample_store[r].sd = static_cast<float>(r);
  }
  const int order[] = {2, 1, 3};
  for (int p = 1; p <= 3; ++p) {
    // sorted_rows leads from a sorted position to a record, both counted from 1, hence the - 1
    // into the local arrays.
    s.series_store.sorted_rows[p] = order[p - 1];
    s.series_store.sorted_means[p] = means[order[p - 1] - 1];
  }
  s.series_totals.samples_drawn = 3;
  s.intervals.sort_intervals = 1;
  const RowSample first = SampleOnRow(s, 1);
  EXPECT_EQ(first.record, 2);
  EXPECT_EQ(first.mean, 4.1f);
  EXPECT_EQ(first.sd, 2.0f);
  s.intervals.sort_intervals = 0;
  EXPECT_EQ(SampleOnRow(s, 1).record, 1);
  EXPECT_EQ(SampleOnRow(s, 4).record, 0) << "row beyond the series";
  EXPECT_FALSE(RowInterval(s, 0, 25));

  // Record 2 is selected: sorted position 1, shown on row 2 while unsorted.
  s.distribution_view.selected_rank = 1;
  // The rank is a position in the sorted order whatever the display shows. Unsorted, rank 1 leads
  // through sorted_rows[1] to record 2 and so to row 2; sorted, row and rank agree. Each toggle
  // must therefore move the selected row to stay on the same sample.
  s.intervals.intervals_selected_row = RowOfRank(s, s.distribution_view.selected_rank);
  EXPECT_EQ(s.intervals.intervals_selected_row, 2);
  ToggleIntervalSorting(s);
  EXPECT_EQ(s.intervals.sort_intervals, 1);
  EXPECT_EQ(s.intervals.intervals_selected_row, 1);
  ToggleIntervalSorting(s);
  EXPECT_EQ(s.intervals.sort_intervals, 0);
  EXPECT_EQ(s.intervals.intervals_selected_row, 2);
}

TEST_F(IntervalsState, RankOfARecordIsItsSortedPosition) {
  ProgramState& s = *state_;
  // RankOfRecord reads sorted_rows backwards. This order is not its own inverse, so mixing up the
  // directions would show: record 1 stands at position 2, while position 1 holds record 3.
  // Positions start at 1, which leaves 0 to mean that the record is not in the series.
  const int order[] = {3, 1, 2};
  for (int p = 1; p <= 3; ++p) s.series_store.sorted_rows[p] = order[p - 1];
  s.series_totals.samples_drawn = 3;
  EXPECT_EQ(RankOfRecord(s, 1), 2);
  EXPECT_EQ(RankOfRecord(s, 3), 1);
  EXPECT_EQ(RankOfRecord(s, 4), 0);
}

}  // namespace
}  // namespace orvane
