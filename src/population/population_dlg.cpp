#include "population/population_dlg.h"

#include <cmath>
#include <optional>

#include "framework/crt.h"
#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_geometry.h"
#include "logic/population/population_model.h"
#include "logic/population/smoothing.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "population/population_drawing.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/design_sizes.h"
#include "resources/resource_types.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

constexpr std::string_view kDrawnShapeName = "DISTRIBUTION";
constexpr int kExampleButtons[] = {res::population::kExample1, res::population::kExample2,
                                   res::population::kExample3, res::population::kExample4};

// What one shape command loads: a preset (none for Clear) and the name the box then shows.
struct ShapeCommand {
  int id;
  std::optional<PresetShape> preset;
  std::string_view name;
};

constexpr ShapeCommand kShapeCommands[] = {
    {res::kCmdShapeBimodal, PresetShape::kBimodal, "BIMODAL"},
    {res::kCmdShapeNormal, PresetShape::kNormal, "NORMAL"},
    {res::kCmdShapeSkewMinus, PresetShape::kSkewMinus, "SKEWED -"},
    {res::kCmdShapeSkewPlus, PresetShape::kSkewPlus, "SKEWED +"},
    {res::kCmdShapeTrimodal, PresetShape::kTrimodal, "TRIMODAL"},
    {res::kCmdShapeUShaped, PresetShape::kUShaped, "U-SHAPED"},
    {res::kCmdShapeUniform, PresetShape::kUniform, "UNIFORM"},
    {res::kCmdShapeClear, std::nullopt, kDrawnShapeName},
    {res::population::kExample1, PresetShape::kExample1, kDrawnShapeName},
    {res::population::kExample2, PresetShape::kExample2, kDrawnShapeName},
    {res::population::kExample3, PresetShape::kExample3, kDrawnShapeName},
    {res::population::kExample4, PresetShape::kExample4, kDrawnShapeName},
};

const ShapeCommand* FindShapeCommand(int id) {
  for (const ShapeCommand& command : kShapeCommands) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

// The widest and tallest client area any window may have at this scale (the Distribution
// window's width, the Intervals window's height with its Possible Mu strip), so that every
// window has picture behind each of its pixels.
// A picture as large as a window's client area at the scale, the Intervals window's grown by
// Possible Mu.
DrawingResources::PictureSize PictureOf(res::DesignSize design, double scale,
                                        int extra_height = 0) {
  return {static_cast<int>(std::ceil(design.width * scale)),
          static_cast<int>(std::ceil((design.height + extra_height) * scale))};
}

}  // namespace

CPopulationDlg::CPopulationDlg(const WindowContext& context, fw::WindowArea& area)
    : fw::Dialog(res::kDialogPopulation, area), ctx_(context) {
  Create(fw::Visibility::kShown);
}

void CPopulationDlg::OnInitDialog() {
  fw::Dialog::OnInitDialog();
  ProgramState& state = ctx_.state;
  const Rect client = GetClientRect();
  InitialisePopulationGeometry(state, client.Width(), client.Height());
  shape_name_ = kDrawnShapeName;
  UpdateHandleRects();

  const double scale = DisplayScale();
  ctx_.gfx.CreatePictures(
      {PictureOf(res::kPopulationDesign, scale), PictureOf(res::kDistributionDesign, scale),
       PictureOf(res::kSamplesDesign, scale),
       PictureOf(res::kIntervalsDesign, scale, res::kPossibleMuDesignHeight)},
      scale);

  state.population_view.hover_handle = state.population_view.hover_handle_prev = 0;
  RenderPicture();
  Invalidate();
  UpdateWindow();
}

void CPopulationDlg::Repaint() {
  RenderPicture();
  Invalidate();
  UpdateWindow();
}

void CPopulationDlg::UpdateHandleRects() {
  ComputeHandleRects(ctx_.state);
}

void CPopulationDlg::PopulationRefresh() {
  // A Measurement command was chosen from the menu, so the mouse is not over a bar top: a hover
  // mark left from before would otherwise reappear on the new bars.
  ctx_.state.population_view.hover_handle = ctx_.state.population_view.hover_handle_prev = 0;
  UpdateHandleRects();
  RenderPicture();
  InvalidateRect(ctx_.state.population_view.pop_plot_area);
  InvalidateRect(ctx_.state.population_view.pop_name_box);
  UpdateWindow();
  for (int id : kExampleButtons) DrawExampleButton(id);
}

void CPopulationDlg::SetShapeName(std::string_view name) {
  shape_name_ = name;
}

void CPopulationDlg::ApplyShapeCommand(int command_id) {
  ProgramState& state = ctx_.state;
  const ShapeCommand* command = FindShapeCommand(command_id);
  // The window is hidden in Binomial mode, which has no shapes.
  if (!command || IsBinomial(state.population)) return;

  shape_name_ = command->name;
  if (!command->preset) {
    ClearPopulation(state);
    UpdateHandleRects();
  } else {
    ApplyPresetShape(state, *command->preset);
    ComputePopulationStatistics(state);
  }
  ResetDisplayTransform(state);
  state.population.hypothesised_mean = state.population_stats.population_mean;

  if (!command->preset) {
    ctx_.windows.SetSettingsFields(ProgramState::empty_text, ProgramState::empty_text);
  } else {
    ctx_.windows.SetSettingsFields(Format("%s%.2f", "  ", state.population_stats.population_mean),
                                   Format("%s%.3f", "  ", state.population_stats.population_sd));
  }

  RenderPicture();
  InvalidateRect(state.population_view.pop_plot_area);
  InvalidateRect(state.population_view.pop_name_box);
  UpdateWindow();
  ResetSamples(state, ctx_.windows);
  RefreshDistribution();
}

void CPopulationDlg::DrawContinuousPopulation() {
  RenderContinuousPopulation(ctx_.state, ctx_.gfx, GetClientRect().right);
  fw::ClientDC dc(*this);
  CopyPlot(dc);
}

void CPopulationDlg::DrawDiscretePopulation() {
  RenderDiscretePopulation(ctx_.state, ctx_.gfx, GetClientRect().right);
  fw::ClientDC dc(*this);
  CopyPlot(dc);
}

void CPopulationDlg::DrawAxes() {
  DrawPopulationAxes(ctx_.state, ctx_.gfx);
}

void CPopulationDlg::DrawExampleButton(int id) {
  RedrawControl(id);
}

void CPopulationDlg::CopyPlot(fw::DeviceContext& dc) {
  const Rect& area = ctx_.state.population_view.pop_plot_area;
  dc.BitBlt(area.left, area.top, area.Width(), area.Height(), ctx_.gfx.population_image, area.left,
            area.top);
}

void CPopulationDlg::RefreshDistribution() {
  if (ctx_.state.options.distribution_window_open) ctx_.windows.Refresh();
}

void CPopulationDlg::RenderNameBox() {
  // The box is drawn with the plain pen, brush and font of a fresh device context (a black
  // outline round a pure white box) on the window's own face colour, as if on the window itself.
  fw::DeviceContext dc(ctx_.gfx.population_image.GetImage(), DisplayScale());
  const Rect& box = ctx_.state.population_view.pop_name_box;
  dc.FillRect(box, fw::Brush(fw::kDialogFace));
  dc.RoundRect(box, 2, 2);
  dc.SetBkColor(palette::kWhite);
  Rect text_box = box;
  text_box.top += 2;
  dc.DrawText(shape_name_, text_box);
}

void CPopulationDlg::RenderPicture() {
  ProgramState& state = ctx_.state;
  ctx_.gfx.population_image.SetBkColor(palette::kWhite);
  RenderNameBox();
  if (IsContinuous(state.population)) {
    RenderContinuousPopulation(state, ctx_.gfx, GetClientRect().right);
  } else if (IsDiscrete(state.population)) {
    RenderDiscretePopulation(state, ctx_.gfx, GetClientRect().right);
  }
}

void CPopulationDlg::OnPaint(fw::DeviceContext& dc) {
  const Rect& box = ctx_.state.population_view.pop_name_box;
  dc.BitBlt(box.left, box.top, box.Width(), box.Height(), ctx_.gfx.population_image, box.left,
            box.top);
  // In Binomial mode the picture holds the Binomial window's plot.
  if (!IsBinomial(ctx_.state.population)) CopyPlot(dc);
}

void CPopulationDlg::OnDrawItem(int id, fw::DeviceContext& dc) {
  const Rect control = ControlRect(id);
  PaintExampleButton(ctx_.state, ctx_.gfx, id, dc, {0, 0, control.Width(), control.Height()});
}

void CPopulationDlg::OnCommand(int id) {
  ApplyShapeCommand(id);
}

void CPopulationDlg::OnLButtonDown(Point client, fw::KeyState) {
  ProgramState& state = ctx_.state;
  state.options.active_window_tag = ActiveWindow::kPopulation;
  const Point screen = ClientToScreen(client);

  state.population_view.pop_dragging = 0;
  // Overlapping handles (tall neighbouring bars, or an empty population whose handles all lie on
  // the axis) leave the highest-numbered one dragged; each of them empties the series.
  for (int j = 1; j <= 11; ++j) {
    if (!state.population_view.handle_rects[j].Contains(client)) continue;
    state.population_view.pop_dragging = 1;
    state.population_view.dragged_handle = j;
    ResetSamples(state, ctx_.windows);
    shape_name_ = kDrawnShapeName;
    RenderNameBox();
    InvalidateRect(state.population_view.pop_name_box);
    UpdateWindow();
  }

  const bool in_name_box = state.population_view.pop_name_box.Contains(client);
  if (!state.population_view.pop_plot_rect.Contains(client) && !in_name_box) RedrawPopulation();
  if (in_name_box) {
    if (const res::MenuTemplate* menu = res::FindMenuTemplate(res::kMenuShapePopup)) {
      TrackPopupMenu(*menu, screen);
    }
  }
  RefreshDistribution();
}

void CPopulationDlg::OnMouseMove(Point client, fw::KeyState keys) {
  ProgramState& state = ctx_.state;
  if (IsBinomial(state.population)) return;
  if (IsDiscrete(state.population)) {
    state.population_view.hover_handle = HandleAt(state, client, 11);
    if (state.population_view.hover_handle != state.population_view.hover_handle_prev)
      DrawDiscretePopulation();
    state.population_view.hover_handle_prev = state.population_view.hover_handle;
  }
  if (!keys.LeftButtonAlone() || !state.population_view.pop_dragging) return;

  if (IsContinuous(state.population)) {
    SetPointTop(state, 5 * state.population_view.dragged_handle - 4, ClampToPlot(state, client.y));
    SmoothCurve(state);
    ComputeContinuousStatistics(state);
    // A drag keeps the display transform, so the fields show the new mean and SD through it.
    ctx_.windows.SetSettingsFields(
        Format("%s%.2f", "  ", DisplayValue(state, state.population_stats.population_mean)),
        Format("%s%.3f", "  ",
               state.population_stats.population_sd *
                   static_cast<double>(state.display_transform.display_scale)));
  } else {
    SetPointTop(state, state.population_view.dragged_handle, ClampToPlot(state, client.y));
    ComputeDiscreteStatistics(state);
  }
  RenderPicture();
  InvalidateRect(state.population_view.pop_plot_area, fw::EraseBackground::kNo);
  UpdateWindow();
  RefreshDistribution();

  state.population.hypothesised_mean = state.population_stats.population_mean;
  ctx_.windows.RedrawIntervals();
}

void CPopulationDlg::OnMove() {
  ctx_.state.options.active_window_tag = ActiveWindow::kPopulation;
  RefreshDistribution();
}

void CPopulationDlg::OnClose() {
  Hide();
  RefreshDistribution();
}

void CPopulationDlg::RedrawPopulation() {
  if (IsContinuous(ctx_.state.population)) {
    DrawContinuousPopulation();
  } else if (IsDiscrete(ctx_.state.population)) {
    DrawDiscretePopulation();
  }
}

}  // namespace orvane
