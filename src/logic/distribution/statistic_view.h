// What the Distribution window shows of a chosen statistic other than the mean (the median, SD or
// variance of each sample): the series' mean and SD of it, the population's own value of the
// parameter it estimates, and the texts that name them. With the mean chosen, or in Binomial mode,
// none of this applies and the window is as it always was.
#pragma once

#include <optional>
#include <string>

namespace orvane {

struct ProgramState;

// The histogram shows another statistic than the mean (or proportion).
bool ShowsOtherStatistic(const ProgramState& state);

// Finds the medians of the records after medians_through, up to samples_drawn.
void EnsureMedians(ProgramState& state);

// Mean and SD over the series of the chosen statistic into mean_of_statistic, sd_of_statistic and
// statistic_counted, in double from records 1..total; an SD needs two samples that have it.
void SummariseStatistic(ProgramState& state, int total);

// "Distribution of Sample Medians", "... Standard Deviations", "... Variances".
std::string OtherStatisticTitle(const ProgramState& state);
// "Values of Sample Medians", "Values of Sample SDs (n - 1)", "Values of Sample Variances (n - 1)".
std::string OtherStatisticAxisTitle(const ProgramState& state);
// The panel's caption of the first row of read-outs: "Sample\nMedians", "Sample\nSDs",
// "Sample\nVariances".
std::string OtherStatisticRowCaption(const ProgramState& state);
// The name of the population parameter as the Symbol face writes it: "M", "s" (σ), "s²" (σ²).
std::string ParameterLetter(const ProgramState& state);

// The population's value of the parameter, in internal units and as shown.
double PopulationParameterOf(const ProgramState& state);
double ShownPopulationParameter(const ProgramState& state);
// A value of the statistic (internal units) in displayed units.
double ShownStatisticValue(const ProgramState& state, double value);

// The read-outs of the first row, mean and SD of the statistic ("%.3f"; empty while the series has
// too few samples for them), and the population value that stands beside them.
std::string MeanOfStatisticText(const ProgramState& state);
std::string SdOfStatisticText(const ProgramState& state);
std::string PopulationParameterText(const ProgramState& state);

// The normal outline of another statistic is drawn from its observed mean and SD: none before
// two samples have it or when its SD is 0.
struct ObservedNormal {
  double mean;  // internal units
  double sd;
};
std::optional<ObservedNormal> ObservedNormalOfStatistic(const ProgramState& state);

// "37 samples beyond the axis": how many samples of the series have the statistic but no bar
// (a variance above 10 internal units lies past the axis's end); empty when every one has a bar.
std::string BeyondTheAxisText(const ProgramState& state);

// The text read-outs show where a prediction does not apply: the z and t predictions describe
// the mean, not the median or the spread.
inline constexpr const char* kNoPrediction = "\u2014";

}  // namespace orvane
