// What the plots say to a screen reader that no text in them says: the selected sample, a
// histogram bar and the non-empty bars, the population's heights, a sample of the listing, an
// interval row and the misses of a page. Short enough to be listened to: a list of more than a
// dozen items is grouped or cut with a count of the rest. Numbers are in the units the windows
// show (the Settings dialog's mean and SD applied; proportions as they are).
#pragma once

#include <string>

namespace orvane {

struct ProgramState;

// "selected sample 312, mean 4.93" ("proportion 0.48" for a Binomial population); empty when no
// sample is selected.
std::string SelectionReading(const ProgramState& state);

// "bar 4.7 to 4.9: 57 samples" for histogram bin `bin` of the selected interval width.
std::string BarReading(const ProgramState& state, int bin, int count);

// The histogram's non-empty bars with their counts, at most eight entries, neighbouring bars
// taken together when there are more: "bars: 4.5 to 4.7: 3, 4.7 to 4.9: 57". Empty for none.
std::string HistogramReading(const ProgramState& state);

// The population's heights at the eleven whole values 0..10 (Binomial: its two points), as
// percentages of the tallest: "heights at 0 to 10, tallest 100: 0, 4, 25, ...". Empty for an
// empty population.
std::string PopulationReading(const ProgramState& state);

// "sample 12: mean 4.93, SD 1.02" for sample record `record`.
std::string SampleReading(const ProgramState& state, int record);

// "interval 215, sample 215: 4.12 to 5.31, misses" for row `row` of the Intervals window; sample
// size n is the window's field.
std::string IntervalReading(const ProgramState& state, int row, int sample_size);

// The misses among the rows on the page: "page 211–420: 4 miss: samples 215, 240, 263, 288";
// "page 1–210: none miss". Empty for an empty series.
std::string MissesReading(const ProgramState& state, int sample_size);

}  // namespace orvane
