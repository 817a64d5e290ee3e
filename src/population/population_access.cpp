// What the keyboard and screen readers reach of the Population window beyond its controls: the
// plot read with the shape's heights, and the eleven heights as sliders that drag the handles
// (the Discrete bars, the Continuous curve's grab handles) as the mouse does.
#include <cmath>

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/population/population_geometry.h"
#include "logic/reading/plot_reading.h"
#include "logic/state/population_state.h"
#include "logic/state/population_view_state.h"
#include "population/population_dlg.h"
#include "resources/control_ids.h"

namespace orvane {
namespace {

namespace id = res::population;

// The handle (1..11) of a height control, 0 for another control.
int HandleOf(int control_id) {
  const int v = control_id - id::kHeight0;
  return v >= 0 && v < id::kHeightCount ? v + 1 : 0;
}

// The population point a handle drags: the Discrete bar itself, the Continuous point at the
// handle's whole value.
int PointOf(const ProgramState& state, int handle) {
  return IsContinuous(state.population) ? 5 * handle - 4 : handle;
}

}  // namespace

std::vector<fw::PicturePart> CPopulationDlg::OnPictureParts() {
  const ProgramState& state = ctx_.state;
  return {{"Population", state.population_view.pop_plot_rect, PopulationReading(state)}};
}

fw::AreaValue CPopulationDlg::OnQueryValue(int control_id) {
  const ProgramState& state = ctx_.state;
  const int handle = HandleOf(control_id);
  if (handle == 0 || IsBinomial(state.population) ||
      state.population_view.handle_rects[handle].IsEmpty())
    return {};
  // Heights in design units: a pixel of the window at its normal size.
  const double sy = state.population_view.pop_scale_y;
  const int height = state.population.population_height[PointOf(state, handle)];
  fw::AreaValue value;
  value.shown = true;
  value.rect = state.population_view.handle_rects[handle];
  value.value = height;
  value.minimum = 0;
  value.maximum = std::floor((state.population_view.pop_axis_y - ClampToPlot(state, 0)) / sy);
  value.step = 1;
  value.text = Format("height %d at %d", height, handle - 1);
  return value;
}

void CPopulationDlg::OnSetValue(int control_id, double value) {
  const int handle = HandleOf(control_id);
  if (handle == 0 || IsBinomial(ctx_.state.population)) return;
  const ProgramState& state = ctx_.state;
  DragHandleTo(handle,
               state.population_view.pop_axis_y -
                   static_cast<int>(std::lround(value * state.population_view.pop_scale_y)));
}

void CPopulationDlg::OnStepValue(int control_id, int pixels) {
  const int handle = HandleOf(control_id);
  if (handle == 0 || IsBinomial(ctx_.state.population)) return;
  const ProgramState& state = ctx_.state;
  DragHandleTo(handle, state.population_view.population_top_y[PointOf(state, handle)] - pixels);
}

void CPopulationDlg::DragHandleTo(int handle, int y) {
  ProgramState& state = ctx_.state;
  const Rect& grip = state.population_view.handle_rects[handle];
  const Point press{(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2};
  OnLButtonDown(press, fw::KeyState{fw::KeyState::kLeftButton});
  // Overlapping handles give the press to the highest-numbered one; the key means this one.
  if (!state.population_view.pop_dragging) return;
  state.population_view.dragged_handle = handle;
  OnMouseMove({press.x, y}, fw::KeyState{fw::KeyState::kLeftButton});
  state.population_view.pop_dragging = 0;
}

}  // namespace orvane
