/*
 * Builds the text that tells which data a population was made from and draws it into the shared
 * population picture. Everything hinges on DataPopulationInForce: when it is false,
 * DataSourceLines returns nothing and both drawing functions leave the picture alone.
 * DrawDataSource shortens each line to the room left in the plot before drawing it, working down
 * from the top.
 */
#include "population/data_source_text.h"

#include <cmath>

#include "logic/base/format.h"
#include "logic/base/text.h"
#include "logic/core/program_state.h"
#include "logic/data/data_population.h"
#include "logic/state/data_source_state.h"
#include "logic/state/population_view_state.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

// Decimals that show the data's spread to about three figures.
int DecimalsFor(double sd) {
  // The mean and the SD share this count: an SD of 12.34 prints as 12.3 and one of 0.5 as 0.500. A
  // zero SD falls through to 3.
  if (sd >= 100) return 0;
  if (sd >= 10) return 1;
  if (sd >= 1) return 2;
  return 3;
}

int Scaled(int units, float scale) {
  return static_cast<int>(units * static_cast<double>(scale));
}

// The line, or the longest start of it that fits the room with "..." after it: a long file name
// loses its end rather than run past the plot.
std::string Fitted(fw::MemoryDC& dc, const std::string& line, int room) {
  if (dc.GetTextExtent(line).width <= room) return line;
  // CutText(line, fits) fits; CutText(line, too_many) does not (a byte count is never fewer
  // characters).
  std::size_t fits = 0, too_many = line.size();
  // The whole line has already failed, so too_many starts at its full size. middle lies strictly
  // between the bounds, so each pass narrows the gap: a 64-byte line takes six measurements.
  while (too_many - fits > 1) {
    const std::size_t middle = fits + (too_many - fits) / 2;
    if (dc.GetTextExtent(CutText(line, middle)).width <= room) {
      fits = middle;
    } else {
      too_many = middle;
    }
  }
  // fits is still 0 if no cut that was tried was narrow enough; 0 itself is never measured.
  return CutText(line, fits);
}

}  // namespace

std::vector<std::string> DataSourceLines(const ProgramState& state) {
  if (!DataPopulationInForce(state)) return {};
  std::string source = state.data_source.data_source_name;
  if (!state.data_source.data_column_name.empty())
    source += " (" + state.data_source.data_column_name + ")";
  if (state.data_source.data_mode == MeasurementMode::kBinomial) {
    // Rounded, since a stored share may lie just under the exact fraction and truncation would
    // then drop a success. Failures are found by subtraction, so the two add up to N: a share of
    // 0.35 with 20 values gives 7 and 13.
    const int successes = static_cast<int>(
        std::lround(state.data_source.data_shares[2] * state.data_source.data_value_count));
    return {source, Format("N = %i: %i %s, %i %s", state.data_source.data_value_count, successes,
                           state.data_source.data_success_label.c_str(),
                           state.data_source.data_value_count - successes,
                           state.data_source.data_failure_label.c_str())};
  }
  const int decimals = DecimalsFor(state.data_source.data_sd);
  return {source, Format("N = %i, mean %.*f, SD %.*f", state.data_source.data_value_count, decimals,
                         state.data_source.data_mean, decimals, state.data_source.data_sd)};
}

void DrawDataSource(const ProgramState& state, DrawingResources& gfx) {
  const std::vector<std::string> lines = DataSourceLines(state);
  if (lines.empty()) return;
  fw::MemoryDC& dc = gfx.population_image;
  dc.SelectFont(gfx.font_arial_7_5);
  const int x = state.population_view.pop_plot_left + Scaled(6, state.population_view.pop_scale_x);
  int y = state.population_view.pop_plot_rect.top + Scaled(2, state.population_view.pop_scale_y);
  const int room = state.population_view.pop_plot_right - x;
  for (const std::string& line : lines) {
    const std::string shown = Fitted(dc, line, room);
    dc.TextOut(x, y, shown);
    y += dc.GetTextExtent(shown).height;
  }
}

void DrawBinomialValueNames(const ProgramState& state, DrawingResources& gfx, int bar_left[2],
                            int bar_width) {
  if (!DataPopulationInForce(state)) return;
  fw::MemoryDC& dc = gfx.population_image;
  dc.SelectFont(gfx.font_arial_7_5);
  const std::string names[2] = {"failure: " + state.data_source.data_failure_label,
                                "success: " + state.data_source.data_success_label};
  const int y = state.population_view.pop_axis_y - Scaled(16, state.population_view.pop_scale_y);
  // Transparent, so that the bar's grey shows between the letters; the old mode is put back below
  // because other text is drawn into the same picture.
  const fw::BackgroundMode mode = dc.SetBkMode(fw::BackgroundMode::kTransparent);
  for (int i = 0; i < 2; ++i) {
    const int width = dc.GetTextExtent(names[i]).width;
    // A 59-pixel name in a 99-pixel bar starts 20 pixels in.
    dc.TextOut(bar_left[i] + (bar_width - width) / 2, y, names[i]);
  }
  dc.SetBkMode(mode);
}

}  // namespace orvane
