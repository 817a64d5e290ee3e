// The Samples window's arithmetic over the series: where a scroll request leads in each view, the
// sample a click or another window's selection shows, a sample's fullest cell, the two limits
// dragged along the single view's axis, and the share of a sample's values between them. Reads the
// program state; the window applies the results.
#pragma once

#include <optional>
#include <string>

#include "logic/base/rect.h"
#include "logic/base/scroll_step.h"
#include "logic/samples/sample_plot_math.h"

namespace orvane {

struct ProgramState;
struct SampleRecord;

enum class SamplesView { kSingle, kSix };
SamplesView ViewOf(const ProgramState& state);

// The position after a request from position p: a line or a page is 1 or 3 samples in the single
// view, 2 or 18 in the six view; a dragged thumb goes where it is. Past the last sample the single
// view stops at it and the six view at the page whose last slot holds it; nothing goes below 1.
int ScrolledPosition(SamplesView view, ScrollStep request, int p, int thumb, int samples_drawn);

// The page of the six view: samples first..last (none when last < first).
struct SamplePage {
  int first = 1;
  int last = 0;
};
SamplePage PageOf(const ProgramState& state);

// The sorted position of a record: the last i in 1..samples_drawn with sorted_rows[i] = record.
std::optional<int> SortedPositionOf(const ProgramState& state, int record);

// The record the selection names, if selected_rank lies in the series.
std::optional<int> SelectedRecord(const ProgramState& state);
// Does the shown sample carry the selection frame? Only while a sample is selected.
bool IsSelectedRecord(const ProgramState& state, int record);

// Where the Samples window stands to show the selected sample: its record, held to
// 1..samples_drawn (1 with no selection or an empty series).
int PositionShowingSelection(const ProgramState& state);

// The largest count of the cells a histogram shows (1..21, Binomial 1 and 2) in one sample. (The
// engine keeps the series' largest in series_fullest_cell as the samples arrive.)
int FullestCell(const SampleRecord& record, bool binomial);

// The Intervals window's page keeps the selected row in view: a row before the first shown or more
// than 210 after it moves the page to start 100 rows before it (at 1 at the earliest). Answers the
// new scroll position of that window when the page moved.
std::optional<int> KeepSelectedRowOnIntervalsPage(ProgramState& state);

// --- The two limits, internal units on the single view's axis, pixel trunc(35sx) + 22·v·sx.

// The grips at start-up (limits 0 and 10).
Rect StartLowGrip(SamplesScale scale);
Rect StartHighGrip(SamplesScale scale);

// A drag of the low grip to x: held between the axis start and the high grip's left edge; sets
// limit_low and the grip's rectangle, whose bracket stands on the limit's pixel.
void DragLowLimit(ProgramState& state, int x);
// The same for the high grip, held between the low grip's right edge and the axis end; at the
// axis end the limit is 10 exactly.
void DragHighLimit(ProgramState& state, int x);

// The pixel of a limit's value on the axis (to the nearest pixel).
int LimitPixel(const ProgramState& state, float value);
// A limit set to a value in internal units (a screen reader's setting): its grip goes where a drag
// to the value's pixel puts it, within the same bounds, and the limit keeps the value exactly
// where those bounds let it (else the bound's value).
void SetLowLimit(ProgramState& state, float value);
void SetHighLimit(ProgramState& state, float value);

// The grips' labels: the displayed limit, "%.0f" at exactly 0 (low) or 10 (high), else "%.2f".
std::string LowLimitLabel(const ProgramState& state);
std::string HighLimitLabel(const ProgramState& state);

// The values of the shown sample between the limits, both ends included: count of the first n.
// None when no sample is shown or n lies outside 1..1000, so no percentage divides by zero.
struct LimitsCount {
  int inside = 0;
  int n = 0;
  double Percent() const { return 100.0 * inside / n; }
};
std::optional<LimitsCount> CountBetweenLimits(const ProgramState& state, int n);

// "%.0f%s" of the percentage and the rest of the first line, and the part before "of" whose width
// sets where the line starts.
std::string ReadoutFirstLine(double percent);
std::string ReadoutLead(double percent);

}  // namespace orvane
