// The arithmetic of the confidence intervals: the critical value of the chosen level, the interval
// of one sample with σ known or estimated, whether it covers the population mean, and the coverage
// counts of a series. Works in internal units (proportions times 10, so they share the 0..10
// axis); the Intervals window reads its fields, calls these and draws.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "logic/intervals/proportion_interval_method.h"

namespace orvane {

struct ProgramState;

enum class Sidedness { kTwoSided, kOneSided };

// Which end bounds a one-sided interval: "High End" is an upper bound (the interval is open
// downward), "Low End" a lower bound (open upward).
enum class IntervalEnd { kHighEnd, kLowEnd };

enum class CriticalSource { kNormal, kStudentT };

// σ known: every interval uses the population SD; otherwise each sample's own SD.
enum class SigmaSource { kPopulation, kSample };

// Means of measurements, or proportions of a Binomial population (always z, σ from p̂).
enum class IntervalStatistic { kMean, kProportion };

struct CriticalValueRequest {
  int sample_size = 0;
  int level = 95;  // percent
  Sidedness sidedness = Sidedness::kTwoSided;
  CriticalSource source = CriticalSource::kNormal;
  IntervalStatistic statistic = IntervalStatistic::kMean;
};

// The positive critical value of the request. A two-sided level L uses the (50 + L/2)% point, a
// one-sided level the L% point (the (100 - L)% point below 50). None when the request has no
// finite value: a level outside 0..100, and for t also n <= 1, a level of 100 and a one-sided 0.
// A proportion always uses z. The random rows of the normal table draw from ProgramRandom().
std::optional<float> CriticalValueFor(const CriticalValueRequest& request);

// What the read-out shows: the value, negated for a one-sided Low End bound.
float CriticalValueReadout(float critical_value, Sidedness sidedness, IntervalEnd end);

struct IntervalSettings {
  float critical_value = 0.0f;
  SigmaSource sigma = SigmaSource::kPopulation;
  Sidedness sidedness = Sidedness::kTwoSided;
  IntervalEnd end = IntervalEnd::kHighEnd;
  IntervalStatistic statistic = IntervalStatistic::kMean;
  int sample_size = 0;
  float population_mean = 0.0f;  // internal units; Binomial: p
  float population_sd = 0.0f;
  // How a proportion's interval is formed, and the probability Clopper-Pearson leaves beyond an
  // end (see proportion_intervals.h).
  ProportionIntervalMethod method = ProportionIntervalMethod::kWald;
  double tail = 0.025;
};

// One sample's interval on the 0..10 axis. Both ends are computed; a one-sided interval is bounded
// only by the end its settings name.
struct ConfidenceInterval {
  double centre = 0.0;
  double half_width = 0.0;
  // The ends of an interval that is not centred on its estimate (the proportion methods other
  // than Wald); half_width is then unused.
  std::optional<double> low_end;
  std::optional<double> high_end;
  double Low() const { return low_end ? *low_end : centre - half_width; }
  double High() const { return high_end ? *high_end : centre + half_width; }
};

// The interval of a sample with this mean (Binomial: proportion) and SD (-1 for a sample of one).
// None when the sample has no interval: σ estimated from a sample without an SD (n = 1), or a
// sample size below 1.
std::optional<ConfidenceInterval> SampleInterval(const IntervalSettings& settings, float mean,
                                                 float sd);

// The population mean on the interval axis (times 10 for a proportion).
double IntervalAxisMean(const IntervalSettings& settings);

// Does the interval contain the population mean? Both ends count as inside.
bool CoversPopulationMean(const IntervalSettings& settings, const ConfidenceInterval& interval);

struct CoverageCounts {
  int in = 0;
  int out = 0;
  int Counted() const { return in + out; }
};

// The four result texts: in, out, in% and out% ("94", "6", "94%", "6%"), percentages of the
// samples that have an interval. An empty series reads "0", "0", "0%", "0%"; a series of
// samples none of which has an interval (one value each with sigma estimated) leaves all four
// empty, since there is nothing to report a share of.
struct CoverageTexts {
  std::string in;
  std::string out;
  std::string in_percent;
  std::string out_percent;
};
CoverageTexts FormatCoverage(const CoverageCounts& counts, int samples_drawn);

// --- On the program state (the settings sigma_known, one_sided, low_end, use_z, sort_intervals
// and the series in the sample store). sample_size is the value of the window's sample-size field.

// Reads the level into confidence_level and, when the settings have a finite critical value, sets
// critical_value (and t_degrees_of_freedom for t); otherwise critical_value keeps its value.
// Binomial mode always uses z.
void ComputeCriticalValue(ProgramState& state, int sample_size, int level);

// critical_value as the read-out shows it.
float CriticalValueReadout(const ProgramState& state);

IntervalSettings IntervalSettingsOf(const ProgramState& state, int sample_size);

// The sample listed on a row (1..samples_drawn): row r is record r, or with sort_intervals the
// sample with the r-th smallest mean. A row outside the series gives record 0.
struct RowSample {
  int record = 0;
  float mean = 0.0f;
  float sd = 0.0f;
};
RowSample SampleOnRow(const ProgramState& state, int row);

// The interval drawn on a row; none for a row outside the series or a sample without one.
std::optional<ConfidenceInterval> RowInterval(const ProgramState& state, int row, int sample_size);

// Recounts every sample of the series into intervals_in_count and intervals_out_count. Samples
// without an interval are in neither.
CoverageCounts CountCoverage(ProgramState& state, int sample_size);

// The means and SDs of the series' records side by side: a recount from the copy reads 80 KB in
// order rather than every record of the store. Room for a full series is reserved once.
class SeriesCopy {
 public:
  SeriesCopy();
  // Copies records 1..samples_drawn.
  void Take(const ProgramState& state);
  // Holds as many samples as the series; whoever changes the series takes a new copy.
  bool IsOf(const ProgramState& state) const;
  std::span<const float> Means() const { return means_; }
  std::span<const float> Sds() const { return sds_; }

 private:
  std::vector<float> means_;
  std::vector<float> sds_;
};

// The same count from a copy of the series.
CoverageCounts CountCoverage(ProgramState& state, int sample_size, const SeriesCopy& series);

// The row that shows the sample at sorted position `rank`: the rank itself while sorted, its
// record otherwise. 0 for a rank outside 1..samples_drawn.
int RowOfRank(const ProgramState& state, int rank);

// The sorted position of the sample in `record`: the i in 1..samples_drawn with
// sorted_rows[i] = record, 0 when there is none.
int RankOfRecord(const ProgramState& state, int record);

// Switches sort_intervals and moves intervals_selected_row so the same sample stays selected.
void ToggleIntervalSorting(ProgramState& state);

}  // namespace orvane
