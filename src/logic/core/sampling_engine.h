// The sampling engine: draws k samples of size n from the population's cumulative proportions into
// the sample store (each sample's statistics and the generator state its values came from), keeps
// the series totals, the sorted means and the histogram counts, and drives the open windows while
// it runs; ResetSamples, which empties the series; and DrawRecordValues, which gives a stored
// sample's values again. Windows are reached only through ProgramWindows, in a fixed order that
// the windows rely on.
#pragma once

namespace orvane {

struct ProgramState;
class Random15;
class ProgramWindows;

// One draw of the DRAW SAMPLES buttons: seeds the program-wide generator from the chosen seed, or
// the calendar time, plus seed_offset, reads n and k from the Distribution window's fields, starts
// a new series or continues the current one, draws, and writes the read-outs. k < 1 or n < 1 draws
// nothing; the read-outs of an empty series stay empty. A draw that drew samples names the seed of
// the series in the status bar. An animated draw asks StopRequested after each sample but the
// last; when asked to stop, the series ends with the samples drawn so far, the end of the draw runs
// on them and the status bar says so after the seed.
void DrawSamples(ProgramState& state, ProgramWindows& windows);

// Empties the series and the histogram, switches to NEW SERIES and redraws the open windows. The
// sample store is left as it is; samples_drawn = 0 makes it empty.
void ResetSamples(ProgramState& state, ProgramWindows& windows);

// Writes the Distribution window's summary read-outs of the series drawn again, in the displayed
// units now in force (after the Settings change them). Nothing without a series.
void ShowSeriesSummary(const ProgramState& state, ProgramWindows& windows);

// The values of sample `record` of the series into values[1..n], n = series_sample_size: the same
// floats, in the same order, as the draw of that sample made. values holds n + 1 floats. Nothing
// for a record outside 1..samples_drawn. Costs about as much as drawing the sample did.
void DrawRecordValues(const ProgramState& state, int record, float* values);

// One value drawn from the population of the current mode, taking its uniform numbers from
// `random` (one discarded output, then u, and more only where the mode needs them). An empty
// population gives 0.
float DrawValue(const ProgramState& state, Random15& random);

}  // namespace orvane
