#include "population/population_drawing.h"

#include <array>
#include <string>
#include <vector>

#include "framework/crt.h"
#include "framework/region.h"
#include "logic/base/axis_label_row.h"
#include "logic/base/axis_labels.h"
#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/population/population_geometry.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "population/data_source_text.h"
#include "population/statistics_panel.h"
#include "resources/control_ids.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

// The miniature of one example button, in design units of the button face.
struct ExampleMiniature {
  int id;
  // Pen and brush are member pointers, so the table can be a compile-time constant and the real
  // objects are taken from whichever DrawingResources the painter receives.
  fw::Pen DrawingResources::*pen;
  fw::Brush DrawingResources::*brush;
  int start_dx;  // the line starts this many pixels right of the first column
  int start_y;
  std::array<int, 25> line;  // Continuous: the line's y at columns 1..25
  // Measured downwards in vertical design units, so a smaller number gives a taller bar; all bars
  // end at 47.
  std::array<int, 11> bars;  // Discrete: the bar tops
};

constexpr std::array<ExampleMiniature, 4> kMiniatures{{
    {res::population::kExample1,
     &DrawingResources::pen_red_1,
     &DrawingResources::brush_red,
     1,
     41,
     {36, 24, 12, 10, 9,  11, 15, 22, 28, 33, 36, 39, 40,
      41, 41, 40, 38, 32, 28, 26, 27, 29, 37, 40, 43},
     {40, 14, 9, 19, 31, 40, 37, 34, 25, 33, 43}},
    {res::population::kExample2,
     &DrawingResources::pen_green_1,
     &DrawingResources::brush_green,
     1,
     43,
     {38, 19, 18, 21, 28, 28, 29, 32, 37, 41, 42, 43, 43,
      42, 41, 28, 22, 22, 30, 32, 28, 12, 13, 36, 41},
     {42, 17, 28, 29, 41, 43, 41, 21, 32, 11, 41}},
    {res::population::kExample3,
     &DrawingResources::pen_purple_1,
     &DrawingResources::brush_purple,
     1,
     46,
     {39, 11, 10, 17, 34, 38, 40, 39, 27, 24, 26, 32, 37,
      38, 38, 37, 31, 31, 39, 40, 36, 18, 18, 36, 40},
     {45, 9, 34, 40, 24, 36, 38, 30, 40, 21, 40}},
    {res::population::kExample4,
     &DrawingResources::pen_blue_1,
     &DrawingResources::brush_blue,
     0,
     31,
     {32, 42, 41, 22, 18, 21, 28, 36, 39, 42, 43, 44, 44,
      44, 43, 39, 38, 38, 44, 45, 39, 14, 13, 37, 41},
     {30, 43, 18, 34, 42, 44, 43, 37, 45, 12, 41}},
}};

// A label horizontally centred on x.
void CentredText(fw::DeviceContext& dc, int x, int y, const std::string& text) {
  // The width is measured in the font selected at the time, so callers select the label font
  // first.
  dc.TextOut(x - dc.GetTextExtent(text).width / 2, y, text);
}

struct TickSpacing {
  int first_centre;
  int spacing;
  int gap;  // the least room between two labels drawn side by side
};

// Labels centred under evenly spaced ticks, every step-th only where they would run together. A
// long first label moves in rather than start left of the plot (it may reach a few pixels past
// the corner, as centred labels under a corner do), a long last one rather than reach the
// window's right edge (300 design units).
void DrawLabelRow(const ProgramState& state, fw::MemoryDC& dc,
                  const std::vector<std::string>& labels, TickSpacing ticks, int y) {
  std::vector<int> widths;
  for (const std::string& label : labels) widths.push_back(dc.GetTextExtent(label).width);
  const float sx = state.population_view.pop_scale_x;
  const AxisLabelRow row =
      LayOutAxisLabels(widths, ticks.first_centre, ticks.spacing, ticks.gap,
                       state.population_view.pop_plot_rect.left - Scaled(6, sx), Scaled(298, sx));
  for (std::size_t n = 0; n < labels.size(); ++n) {
    if (DrawsAxisLabel(static_cast<int>(n), row.step)) dc.TextOut(row.lefts[n], y, labels[n]);
  }
}

void FillHandles(fw::MemoryDC& dc, const ProgramState& state, const fw::Brush& brush) {
  for (int j = 1; j <= 11; ++j) dc.FillRect(state.population_view.handle_rects[j], brush);
}

// The two edges a raised tile shows: bottom, then right, each ending just past the corner.
void BottomRightEdges(fw::DeviceContext& dc, const Rect& r) {
  dc.MoveTo(r.left, r.bottom);
  dc.LineTo(r.right, r.bottom);
  dc.LineTo(r.right, r.top - 1);
}

}  // namespace

void DrawPopulationAxes(const ProgramState& state, DrawingResources& gfx) {
  fw::MemoryDC& dc = gfx.population_image;
  const float sx = state.population_view.pop_scale_x;
  const float sy = state.population_view.pop_scale_y;
  const Rect& plot = state.population_view.pop_plot_rect;
  const int axis_y = state.population_view.pop_axis_y;

  dc.FillRect(state.population_view.pop_plot_area, gfx.brush_white);
  dc.SelectPen(gfx.pen_black_1);
  dc.MoveTo(plot.left, plot.top);
  dc.LineTo(plot.left, axis_y);
  dc.LineTo(plot.right, axis_y);

  dc.SelectFont(gfx.font_arial_7_5);
  dc.SetTextColor(fw::kBlack);
  dc.SetBkColor(palette::kWhite);
  dc.SetBkMode(fw::BackgroundMode::kOpaque);
  const int first = plot.left + Scaled(10, sx);
  const bool user_scale =
      state.display_transform.display_shift != 0 || state.display_transform.display_scale != 1;
  if (IsContinuous(state.population) && user_scale) {
    // Every second value; fewer where long numbers would run together.
    std::vector<std::string> labels;
    for (int n = 0; n <= 5; ++n) {
      labels.push_back(WithoutNegativeZero(Format("%.1f", DisplayValue(state, 2.0 * n))));
    }
    // Two labels closer than a few pixels read as one number.
    DrawLabelRow(state, dc, labels, {first, Scaled(40, sx), Scaled(6, sx)}, axis_y + Scaled(2, sy));
    return;
  }
  // Discrete labels hang two horizontal units below the axis; they are whole numbers, moved only
  // by the shift of data whose values lie beyond 0..10, and thinned only where they would touch.
  std::vector<std::string> labels;
  for (int i = 0; i <= 10; ++i) {
    labels.push_back(WithoutNegativeZero(Format("%.0f", DisplayValue(state, i))));
  }
  const int label_y = axis_y + (IsContinuous(state.population) ? Scaled(2, sy) : Scaled(2, sx));
  DrawLabelRow(state, dc, labels, {first, Scaled(20, sx), 1}, label_y);
}

// An empty population says where its curve will come from: two lines over the middle of the
// axis, right of the mean's line at 0, on the plot's white (the lines behind them broken off).
void DrawEmptyHint(const ProgramState& state, DrawingResources& gfx) {
  if (state.population_stats.population_total != 0) return;
  fw::MemoryDC& dc = gfx.population_image;
  const Rect& plot = state.population_view.pop_plot_rect;
  const int middle = plot.left + Scaled(113, state.population_view.pop_scale_x);
  const int y = plot.top + plot.Height() * 2 / 5;
  dc.SelectFont(gfx.font_arial_6_5);
  dc.SetTextColor(fw::Color{90, 90, 90});
  dc.SetBkColor(palette::kWhite);
  CentredText(dc, middle, y, "Pick a shape in the DISTRIBUTION box,");
  CentredText(dc, middle, y + Scaled(11, state.population_view.pop_scale_y),
              "or draw one with the mouse");
  dc.SetTextColor(fw::kBlack);
}

void RenderContinuousPopulation(ProgramState& state, DrawingResources& gfx, int client_right) {
  fw::MemoryDC& dc = gfx.population_image;
  const int* top = state.population_view.population_top_y;
  const int bottom = state.population_view.pop_axis_y - 1;

  std::array<Point, kContinuousPoints + 2> outline;
  outline[0] = {ContinuousPointX(state, 1), bottom};
  for (int k = 1; k <= kContinuousPoints; ++k) outline[k] = {ContinuousPointX(state, k), top[k]};
  outline[kContinuousPoints + 1] = {ContinuousPointX(state, kContinuousPoints), bottom};
  const fw::Region area = fw::Region::FromPolygon(outline);

  DrawPopulationAxes(state, gfx);
  dc.FillRgn(area, gfx.brush_grey210);
  dc.SelectPen(gfx.pen_black_1);
  dc.MoveTo(outline[1].x, outline[1].y);
  for (int k = 2; k <= kContinuousPoints; ++k) dc.LineTo(outline[k].x, outline[k].y);

  ComputeHandleRects(state);
  if (state.population.show_handles) FillHandles(dc, state, gfx.brush_red);
  DrawStatisticsPanel(state, gfx, client_right);
  DrawEmptyHint(state, gfx);
  DrawDataSource(state, gfx);
}

void RenderDiscretePopulation(ProgramState& state, DrawingResources& gfx, int client_right) {
  fw::MemoryDC& dc = gfx.population_image;
  DrawPopulationAxes(state, gfx);
  const int width = Scaled(17, state.population_view.pop_scale_x);
  for (int k = 1; k <= kDiscretePoints; ++k) {
    const int left = DiscreteBarLeft(state, k);
    dc.FillRect({left, state.population_view.population_top_y[k], left + width,
                 state.population_view.pop_axis_y},
                gfx.brush_grey150);
  }
  ComputeHandleRects(state);
  DrawStatisticsPanel(state, gfx, client_right);
  DrawEmptyHint(state, gfx);
  DrawDataSource(state, gfx);
  // Index 0 is the empty rectangle: no bar under the mouse, no mark.
  dc.FillRect(state.population_view.handle_rects[state.population_view.hover_handle],
              gfx.brush_black);
}

void PaintExampleButton(const ProgramState& state, const DrawingResources& gfx, int id,
                        fw::DeviceContext& dc, Rect face) {
  const ExampleMiniature* miniature = nullptr;
  for (const ExampleMiniature& m : kMiniatures) {
    if (m.id == id) miniature = &m;
  }
  if (!miniature) return;

  dc.FillRect(face, gfx.brush_white);
  BottomRightEdges(dc, face);
  face = face.Inflated(-1);
  dc.SelectPen(gfx.pen_grey150_1);
  BottomRightEdges(dc, face);
  face = face.Inflated(-1);
  dc.SelectPen(gfx.pen_black_1);
  dc.FillRect(face, gfx.brush_grey210);
  const int inner_width = face.right - face.left;

  const float sx = state.population_view.pop_scale_x;
  const float sy = state.population_view.pop_scale_y;
  if (IsContinuous(state.population)) {
    const float step = static_cast<float>(inner_width * 0.04f);
    dc.SelectPen(gfx.*miniature->pen);
    dc.MoveTo(Scaled(2, sx) + miniature->start_dx, Scaled(miniature->start_y, sy));
    for (int i = 1; i <= 25; ++i) {
      dc.LineTo(Scaled(i, step) + Scaled(2, sx), Scaled(miniature->line[i - 1], sy) + 1);
    }
  } else if (IsDiscrete(state.population)) {
    const float step = static_cast<float>(inner_width * 0.09090909f);
    const fw::Brush& brush = gfx.*miniature->brush;
    int x = Scaled(4, sx);
    for (int i = 1; i <= 11; ++i) {
      const int next = static_cast<int>(x + static_cast<double>(step));
      dc.FillRect({x, Scaled(miniature->bars[i - 1], sy) + Scaled(1, sy), next, Scaled(47, sy)},
                  brush);
      x = next;
    }
  }
}

}  // namespace orvane
