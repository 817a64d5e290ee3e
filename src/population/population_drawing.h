// The pictures of the Population window: the axes with their value labels, the filled Continuous
// curve with its handles, the Discrete bars with the hover mark (each followed by the statistics
// panel) drawn into the population picture, and the faces of the four example buttons. The window
// copies the picture to the screen.
#pragma once

#include "logic/base/rect.h"

namespace orvane {

struct ProgramState;
struct DrawingResources;

namespace fw {
class DeviceContext;
}  // namespace fw

// Fills the plot area white and draws the two axes and their labels; a user display transform
// relabels the Continuous axis with six transformed values.
void DrawPopulationAxes(const ProgramState& state, DrawingResources& gfx);

// Both recompute the grab handles (they follow the shape) and end with the statistics panel;
// `client_right` is the right edge of the Population window's client area.
void RenderContinuousPopulation(ProgramState& state, DrawingResources& gfx, int client_right);
void RenderDiscretePopulation(ProgramState& state, DrawingResources& gfx, int client_right);

// The face of example button `id` (1003, 1002, 1004, 1005): a bevelled grey tile with a fixed
// miniature of the example shape in the button's colour, as a line in Continuous mode and as bars
// in Discrete mode, and no miniature in Binomial mode. `face` is the button's client rectangle.
void PaintExampleButton(const ProgramState& state, const DrawingResources& gfx, int id,
                        fw::DeviceContext& dc, Rect face);

}  // namespace orvane
