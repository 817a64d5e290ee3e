// The population's summary drawn onto the population picture under the axis: a coloured marker
// through the plot for each location statistic (median, quartiles and mean, or p in Binomial
// mode), a bracket of one standard deviation either side of the mean, and a label beside each.
// It only reads the state; the caller copies the picture to its window.
#pragma once

namespace orvane {

struct ProgramState;
struct DrawingResources;

// Draws for the current measurement mode. `client_right` is the right edge of the Population
// window's client area, which the mean, median and SD labels must not run past (they move to the
// left of their markers instead). Leaves font_symbol_8 and pen_black_1 selected.
void DrawStatisticsPanel(const ProgramState& state, DrawingResources& gfx, int client_right);

}  // namespace orvane
