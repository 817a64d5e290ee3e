/*
 * Works out where the selected interval, its marks and its labels go in the strip under the plot.
 * EnlargedIntervalOf fills one EnlargedInterval from the state and the client rectangle; the
 * window then passes it back with each measured text width to get that label's left edge. The
 * scales, the plot rectangle and mu_px_per_unit come from the state, so SetIntervalsGeometry must
 * have run for the present window size.
 */
#include "logic/intervals/enlarged_interval.h"

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/intervals/interval_logic.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"

namespace orvane {

namespace {

// A value on the internal axis as the labels show it: displayed units, or the proportion.
float Shown(const ProgramState& state, double axis_value) {
  // The internal axis holds proportions times ten, so a DisplayValue of 5.5 becomes the proportion
  // 0.55.
  const double shown = DisplayValue(state, axis_value);
  return static_cast<float>(IsBinomial(state.population) ? shown * 0.1 : shown);
}

// An empty number stays empty, so that no label reads "low = " with nothing after it.
std::string Labelled(const ProgramState& state, const char* prefix, float value) {
  const std::string number = Format(IsBinomial(state.population) ? "%.3f" : "%.2f", value);
  return number.empty() ? number : prefix + number;
}

}  // namespace

std::optional<EnlargedInterval> EnlargedIntervalOf(const ProgramState& state, int sample_size,
                                                   const Rect& client) {
  const int row = state.intervals.intervals_selected_row;
  const std::optional<ConfidenceInterval> interval = RowInterval(state, row, sample_size);
  if (!interval) return std::nullopt;
  const IntervalSettings settings = IntervalSettingsOf(state, sample_size);
  const bool one_sided = settings.sidedness == Sidedness::kOneSided;
  // A one-sided interval is bounded only at the end the settings name, so the high end leaves it
  // open below and the low end leaves it open above.
  const bool open_below = one_sided && settings.end == IntervalEnd::kHighEnd;
  const bool open_above = one_sided && settings.end == IntervalEnd::kLowEnd;
  const float sx = state.intervals.intervals_scale_x;
  const float sy = state.intervals.intervals_scale_y;
  const Rect& plot = state.intervals.intervals_plot_rect;
  // Only labels placed from plot.bottom add this. Whatever is measured from client.bottom moves
  // with the window's bottom already.
  const int lowered = state.options.possible_mu ? state.intervals.possible_mu_extra_height : 0;

  EnlargedInterval e;
  e.client_left = client.left;
  e.x0 = client.left + DesignToPixel(70, sx);
  e.k = state.intervals.mu_px_per_unit;
  // Heights are counted up from here. With client.bottom 600 and sy 1, base is 585, the scale lies
  // at 570, the interval's line at 560, and the mean's mark runs from 570 up to 555, crossing the
  // line.
  const int base = client.bottom - DesignToPixel(15, sy);
  e.scale_y = base - DesignToPixel(15, sy);
  e.scale_right = plot.right - DesignToPixel(10, sx);
  e.scale_label_top = base - DesignToPixel(5, sy);

  e.low = interval->Low();
  e.high = interval->High();
  e.centre = interval->centre;
  e.mean_on_axis = IntervalAxisMean(settings);
  e.covers = CoversPopulationMean(settings, *interval);

  // Marks placed through this truncate as the scale does and so agree with it to the pixel: with
  // x0 70 and k 50, the value 4.5 lands at 295.
  const auto at = [&e](double v) { return e.x0 + TruncatedPixel(e.k * v); };
  e.line_y = base - DesignToPixel(25, sy);
  // The gap of 2 design units is added before truncation, so at() does not serve here. A low end
  // below 0 starts the line at x0, and an open end replaces either result.
  e.line_left = e.low >= 0 ? e.x0 + TruncatedPixel(e.k * e.low + 2.0 * sx) : e.x0;
  if (open_below) e.line_left = e.x0;
  e.line_right = e.high <= 10 ? at(e.high) : e.scale_right;
  if (open_above) e.line_right = e.scale_right;
  e.mean_x = at(e.centre);
  e.mean_mark_half = DesignToPixel(3, sx);
  e.mu_x = at(e.mean_on_axis);
  e.mu_bottom = base - DesignToPixel(15, sy);
  e.mu_top = base - DesignToPixel(30, sy);

  e.has_low = !open_below;
  e.has_high = !open_above;
  e.shown_low = Shown(state, e.low);
  e.shown_high = Shown(state, e.high);
  e.low_text = Labelled(state, "low = ", e.shown_low);
  e.high_text = Labelled(state, "high = ", e.shown_high);
  e.end_label_top = plot.bottom + DesignToPixel(5, sy) + lowered;

  e.mean_text = Format(IsBinomial(state.population) ? "%.3f" : "%.2f", Shown(state, e.centre));
  e.mean_label_top = plot.bottom + DesignToPixel(22, sy) + lowered;
  const float sd = SampleOnRow(state, row).sd;
  // A negative SD marks a sample that has none, and its text stays empty. Otherwise the SD takes
  // the display scale but no offset, since shifting the units does not change a spread.
  if (sd >= 0) {
    const double shown_sd = IsBinomial(state.population)
                                ? sd
                                : static_cast<double>(sd) * state.display_transform.display_scale;
    e.sd_text = "s = " + Format("%.2f", shown_sd);
  }
  e.sd_label = {client.left + DesignToPixel(5, sx), client.bottom - DesignToPixel(40, sy)};
  return e;
}

// The label ends 2 design units before the low end: with x0 70, k 50, low 3, sx 1 and width 60 it
// starts at 70 + 150 - 2 - 60 = 158.
int LowLabelLeft(const EnlargedInterval& e, const ProgramState& state, int width) {
  if (e.low < 0) return e.client_left + 2;
  return e.x0 + TruncatedPixel(e.k * e.low) - DesignToPixel(2, state.intervals.intervals_scale_x) -
         width;
}

// With plot.right 620, sx 1 and the high end at 520, a width of 80 fits (610 against 618) and
// starts at 520. A width of 90 does not, and the label moves back to 620 - 12 - 90 = 518.
int HighLabelLeft(const EnlargedInterval& e, const ProgramState& state, int width) {
  const Rect& plot = state.intervals.intervals_plot_rect;
  const int left = e.x0 + TruncatedPixel(e.k * e.high);
  if (e.high <= 10 && left + width + 10 <= plot.right - 2) return left;
  return plot.right - DesignToPixel(12, state.intervals.intervals_scale_x) - width;
}

// The extra 3 design units put the text slightly left of true centre: with mean_x 300, sx 1 and
// width 41 it starts at 277, the half width being rounded down to 20.
int MeanLabelLeft(const EnlargedInterval& e, const ProgramState& state, int width) {
  return e.mean_x - TruncatedPixel(3.0 * state.intervals.intervals_scale_x + width / 2);
}

}  // namespace orvane
