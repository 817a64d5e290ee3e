/*
 * Shows a 0/1 population as two bars and turns button presses and mouse drags into changes of its
 * proportion. Each change takes the same path: the population in ProgramState is altered, the
 * handle rectangles are recomputed, DrawBinomial renders into the shared off-screen picture, and
 * RepaintPlot has OnPaint copy it to the window. The hypothesised mean is then set to the new
 * population mean. A drag spans two handlers: OnLButtonDown picks the bar and resets the samples,
 * and OnMouseMove follows the pointer while the left button alone is held.
 */
#include "population/binomial_dlg.h"

#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_geometry.h"
#include "logic/population/population_model.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "population/data_source_text.h"
#include "population/statistics_panel.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

// One label for each pass of the 0..10 loop in DrawBinomial; the count here and that bound must
// change together.
constexpr const char* kScaleLabels[] = {"0",  ".1", ".2", ".3", ".4", ".5",
                                        ".6", ".7", ".8", ".9", "1.0"};

}  // namespace

CBinomialDlg::CBinomialDlg(const WindowContext& context, fw::WindowArea& area)
    : fw::Dialog(res::kDialogBinomial, area), ctx_(context) {
  Create(fw::Visibility::kShown);
}

void CBinomialDlg::OnInitDialog() {
  fw::Dialog::OnInitDialog();
  ProgramState& state = ctx_.state;
  state.population_view.binom_hover = state.population_view.binom_hover_prev = 0;
  InitialiseBinomialGeometry(state, GetClientRect().Width());
  // DrawBinomial reads handle_rects, so the rectangles have to be computed from the new geometry
  // before it runs.
  ComputeHandleRects(state);
  // The shared picture still shows the Population window's plot until the first DrawBinomial.
  if (IsBinomial(state.population)) DrawBinomial();
}

void CBinomialDlg::DrawBinomial() {
  ProgramState& state = ctx_.state;
  DrawingResources& gfx = ctx_.gfx;
  fw::MemoryDC& dc = gfx.population_image;
  const float sx = state.population_view.pop_scale_x;
  const float sy = state.population_view.pop_scale_y;
  const int left = state.population_view.pop_plot_rect.left;
  const int axis_y = state.population_view.pop_axis_y;

  dc.FillRect(GetClientRect(), gfx.brush_grey190);
  dc.FillRect(state.population_view.pop_plot_area, gfx.brush_grey190);
  dc.FillRect(state.population_view.binom_plot_area, gfx.brush_white);

  dc.SelectPen(gfx.pen_black_1);
  dc.MoveTo(left, state.population_view.pop_plot_rect.top);
  dc.LineTo(left, axis_y);
  dc.LineTo(state.population_view.pop_plot_rect.right, axis_y);

  dc.SelectFont(gfx.font_arial_7_5);
  dc.SetTextColor(fw::kBlack);
  dc.SetBkColor(palette::kWhite);
  for (int i = 0; i <= 10; ++i) {
    // At scale 1 the labels stand 20 pixels apart, starting 10 right of the axis: label .5 is
    // centred at left + 110, where the second bar begins.
    const int centre = left + Scaled(10, sx) + i * Scaled(20, sx);
    dc.TextOut(centre - dc.GetTextExtent(kScaleLabels[i]).width / 2, axis_y + Scaled(2, sy),
               kScaleLabels[i]);
  }

  // Each bar is half the axis wide and stops a pixel above it: value 0 over 0..0.5, value 1 over
  // 0.5..1.
  const int h0 = left + Scaled(10, sx);
  const int bars_bottom = axis_y - Scaled(1, sy);
  dc.FillRect({h0, state.population_view.population_top_y[1], h0 + Scaled(99, sx), bars_bottom},
              gfx.brush_grey150);
  dc.FillRect({h0 + Scaled(100, sx), state.population_view.population_top_y[2],
               h0 + Scaled(199, sx), bars_bottom},
              gfx.brush_grey150);

  int bar_left[2] = {h0, h0 + Scaled(100, sx)};
  DrawBinomialValueNames(state, gfx, bar_left, Scaled(99, sx));
  DrawDataSource(state, gfx);

  // binom_hover serves directly as the index: 1 or 2 picks a bar's handle, and 0, its starting
  // value, picks entry 0.
  dc.FillRect(state.population_view.handle_rects[state.population_view.binom_hover],
              gfx.brush_black);
  DrawStatisticsPanel(state, gfx, PanelRightEdge());
}

void CBinomialDlg::RefreshAfterModeChange() {
  ComputeHandleRects(ctx_.state);
  DrawBinomial();
  Invalidate();
  UpdateWindow();
}

int CBinomialDlg::PanelRightEdge() const {
  // The labels keep within the Population window's width, which this window shares.
  const int population_width = ctx_.state.population_view.pop_client_width;
  return population_width > 0 ? population_width : GetClientRect().right;
}

void CBinomialDlg::RepaintPlot() {
  InvalidateRect(ctx_.state.population_view.pop_plot_area);
  UpdateWindow();
}

void CBinomialDlg::RefreshDistribution() {
  if (ctx_.state.options.distribution_window_open) ctx_.windows.Refresh();
}

void CBinomialDlg::OnPaint(fw::DeviceContext& dc) {
  const ProgramState& state = ctx_.state;
  const Rect from{
      state.population_view.binom_plot_area.left, state.population_view.binom_plot_area.top,
      state.population_view.pop_plot_area.right, state.population_view.pop_plot_area.bottom};
  // Source and destination corners are the same because the picture is laid out in client
  // coordinates.
  dc.BitBlt(from.left, from.top, from.Width(), from.Height(), ctx_.gfx.population_image, from.left,
            from.top);
}

void CBinomialDlg::OnCommand(int id) {
  ProgramState& state = ctx_.state;
  if (id == res::binomial::kClear) {
    ClearPopulation(state);
  } else if (id >= res::binomial::kFirstProportion && id <= res::binomial::kLastProportion) {
    // The proportion ids must run consecutively, because p is computed from the number itself: an
    // id of 11 gives 10 * 0.05 = 0.5, the next one 0.55.
    SetBinomialProportion(state, static_cast<float>((id - 1) * 0.05));
  } else {
    return;
  }
  ComputeHandleRects(state);
  DrawBinomial();
  RepaintPlot();
  state.population.hypothesised_mean = state.population_stats.population_mean;
  ResetSamples(state, ctx_.windows);
  RefreshDistribution();
}

void CBinomialDlg::OnLButtonDown(Point client, fw::KeyState) {
  ProgramState& state = ctx_.state;
  // A press away from both handles leaves this at 0, so moving with the button down then drags
  // nothing.
  state.population_view.binom_dragging = 0;
  // There is no break on a hit: where both handles contain the point, j = 2 is tested last and
  // becomes the dragged one, and ResetSamples runs for each.
  for (int j = 1; j <= 2; ++j) {
    if (!state.population_view.handle_rects[j].Contains(client)) continue;
    state.population_view.binom_dragging = 1;
    state.population_view.binom_dragged = j;
    ResetSamples(state, ctx_.windows);
  }
}

void CBinomialDlg::OnMouseMove(Point client, fw::KeyState keys) {
  ProgramState& state = ctx_.state;
  state.population_view.binom_hover = HandleAt(state, client, 2);
  if (state.population_view.binom_hover != state.population_view.binom_hover_prev) {
    DrawBinomial();
    RepaintPlot();
  }
  state.population_view.binom_hover_prev = state.population_view.binom_hover;
  if (!keys.LeftButtonAlone() || !state.population_view.binom_dragging) return;

  // The other bar takes the rest of the full height, so the two always add up to it.
  const int dragged = state.population_view.binom_dragged;
  SetPointTop(state, dragged, ClampToPlot(state, client.y));
  state.population.population_height[dragged == 1 ? 2 : 1] =
      kDesignFullHeight - state.population.population_height[dragged];
  // DrawBinomial reads population_top_y and handle_rects, so both are brought up to date from the
  // new heights before it is called.
  PlacePopulationTops(state);
  ComputeBinomialStatistics(state);
  ComputeHandleRects(state);
  DrawBinomial();
  RepaintPlot();
  RefreshDistribution();
  state.population.hypothesised_mean = state.population_stats.population_mean;
  // ResetSamples is not called here: the press that began the drag has already done it.
  ctx_.windows.RedrawIntervals();
}

}  // namespace orvane
