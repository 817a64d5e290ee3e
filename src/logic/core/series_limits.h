// The two limits of a series (1000 values per sample, 10,000 samples) and the series-mode toggle,
// as the sample-size fields, the number-of-samples fields, the ADD MORE / NEW SERIES buttons and
// the DRAW SAMPLES buttons apply them. Each check answers the corrected field value when the limit
// was passed; the window then shows the message of program_windows.h and writes the value into
// its own field and the other two windows' fields.
#pragma once

#include <optional>

namespace orvane {

inline constexpr int kMaxSampleSize = 1000;
inline constexpr int kMaxSamples = 10000;
// The cells of a sample's histogram and the bins of the Distribution window's histogram.
inline constexpr int kSampleCells = 21;
inline constexpr int kMaxBins = 202;

struct ProgramState;
class ProgramWindows;
enum class SamplingWindow;

// A sample size above 1000 becomes 1000.
std::optional<int> CheckSampleSize(int n);
// NEW SERIES: more than 10,000 becomes 10,000. ADD MORE: k + samples_drawn above 10,000 becomes
// 10,000 - samples_drawn. Used by the number-of-samples fields and the DRAW SAMPLES buttons.
std::optional<int> CheckSampleCount(const ProgramState& state, int k);

// Flips add_more_mode and sets bar_erase_pending to match (1 into NEW SERIES, 0 into ADD MORE),
// then checks k against the limit of the new mode.
std::optional<int> ToggleSeriesMode(ProgramState& state, int k);

// Steps 2 to 4 of a DRAW SAMPLES click in `clicked`: in ADD MORE mode the limit check on that
// window's number-of-samples field, with the message and the corrected value written into all
// three windows' fields (each window then exchanges its data to the controls); then, between
// BeginDraw and EndDraw, Pause(5) and DrawSamples. The message is shown before BeginDraw, never
// while the user's input is held. Painting the button pressed before, and each window's own
// follow-up after, stay with the window.
void DrawSamplesClicked(ProgramState& state, ProgramWindows& windows, SamplingWindow clicked);

}  // namespace orvane
