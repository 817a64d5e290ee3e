// The faces of the Distribution window's owner-drawn buttons: the four interval widths, the two
// outline toggles with their miniatures, and DRAW SAMPLES.
#include <cmath>
#include <vector>

#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_view_state.h"
#include "resources/control_ids.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

namespace id = res::dist;

constexpr double kPi = 3.1415926545;

// The raised frame shared by the faces: white, the bottom and right edges drawn just outside the
// face and again one pixel in (black when `pressed_edge`, else grey). Answers what lies inside
// that inner edge.
Rect DrawFrame(fw::DeviceContext& dc, const DrawingResources& gfx, Rect r, bool pressed_edge) {
  dc.FillRect(r, gfx.brush_white);
  const auto edges = [&dc](const Rect& e) {
    dc.MoveTo(e.left, e.bottom);
    dc.LineTo(e.right, e.bottom);
    dc.LineTo(e.right, e.top - 1);
  };
  dc.SelectPen(gfx.pen_black_1);
  edges(r);
  r = r.Inflated(-1);
  dc.SelectPen(pressed_edge ? gfx.pen_black_1 : gfx.pen_grey150_1);
  edges(r);
  return r;
}

}  // namespace

void CDistributionDlg::OnDrawItem(int control, fw::DeviceContext& dc) {
  const Rect face{0, 0, ControlRect(control).Width(), ControlRect(control).Height()};
  switch (control) {
    case id::kWidth21:
    case id::kWidth51:
    case id::kWidth101:
    case id::kWidth201:
      return DrawWidthFace(control, dc, face);
    case id::kNormalOutline:
      return DrawNormalFace(dc, face);
    case id::kPopulationOutline:
      return DrawPopulationFace(dc, face);
    case id::kDrawSamples:
      return DrawDrawSamplesFace(dc, face);
    default:
      return;
  }
}

void CDistributionDlg::DrawWidthFace(int control, fw::DeviceContext& dc, const Rect& face) {
  const DrawingResources& gfx = context_.gfx;
  const HistogramWidth width = context_.state.distribution_view.histogram_width;
  const bool selected = (control == id::kWidth21 && width == HistogramWidth::k21) ||
                        (control == id::kWidth51 && width == HistogramWidth::k51) ||
                        (control == id::kWidth101 && width == HistogramWidth::k101) ||
                        (control == id::kWidth201 && width == HistogramWidth::k201);
  // The button's check says what its face shows, for screen readers.
  SetCheck(control, selected);
  Rect inner = DrawFrame(dc, gfx, face, selected);
  ++inner.left;
  ++inner.top;
  dc.FillRect(inner, selected ? gfx.brush_grey150 : gfx.brush_grey210);
}

// A bell curve in the button's middle. Its shape was laid out for the button at scale 1; its
// spread and height grow with the display scale so that it fills the button the same way.
void CDistributionDlg::DrawNormalFace(fw::DeviceContext& dc, const Rect& face) {
  const ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  const bool on = state.distribution_plot.show_normal_outline != 0;
  SetCheck(id::kNormalOutline, on);
  const Rect inner = DrawFrame(dc, gfx, face, on).Inflated(-1);
  dc.FillRect(inner, on ? gfx.brush_blue : gfx.brush_grey210);
  const double sx = state.distribution_plot.dist_x_scale;
  const double sy = state.distribution_plot.dist_y_scale;
  const int y0 = inner.bottom - static_cast<int>(3 * sy);
  const int c = static_cast<int>((inner.right - inner.left) / 2.0 + 2 * sx);
  const int x0 = inner.left + static_cast<int>(2 * sx);
  const double step = (face.Width() - 3) / 30.0;
  const auto y = [&](int x) {
    const double dx = (x - c) / sx;
    return y0 - static_cast<int>(sy * 300 * std::exp(-0.017146777 * dx * dx) /
                                 (std::sqrt(2 * kPi) * 5.4));
  };
  std::vector<Point> curve{{x0, y(x0)}};
  for (int k = 2; k <= 28; ++k) {
    const int x = x0 + static_cast<int>(k * step);
    curve.push_back({x, y(x)});
  }
  dc.SelectPen(on ? gfx.pen_white_1 : gfx.pen_blue_1);
  dc.Polyline(curve);
}

// A miniature of the population as the Population window shows it: its heights shrunk elevenfold.
void CDistributionDlg::DrawPopulationFace(fw::DeviceContext& dc, const Rect& face) {
  const ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  const DesignScale d = DistributionScale(state);
  const bool on = state.distribution_plot.show_population_outline != 0;
  SetCheck(id::kPopulationOutline, on);
  const Rect inner = DrawFrame(dc, gfx, face, on).Inflated(-1);
  dc.FillRect(inner, on ? gfx.brush_purple : gfx.brush_grey210);
  const fw::Brush& brush = on ? gfx.brush_white : gfx.brush_purple;
  dc.SelectPen(on ? gfx.pen_white_1 : gfx.pen_purple_1);
  const int t = inner.top;
  const int x0 = inner.left + d.X(3);
  const auto y = [&](int k) {
    return t + 1 +
           static_cast<int>(
               (state.population_view.population_top_y[k] - 10 * static_cast<double>(d.sy)) / 11);
  };
  const int bottom = t + 1 + d.Y(26);
  switch (state.population.measurement_mode) {
    case MeasurementMode::kContinuous: {
      const int lowest = inner.bottom - 2;
      std::vector<Point> outline{{x0 + 1, std::min(y(1), lowest)}};
      for (int j = 1; j <= 25; ++j)
        outline.push_back({x0 + d.X(j), std::min(y(2 * j + 1), lowest)});
      dc.Polyline(outline);
      return;
    }
    case MeasurementMode::kDiscrete: {
      int left = x0 - 1;
      for (int k = 1; k <= kDiscretePoints; ++k) {
        const int width = k % 2 == 1 ? d.X(3) : d.X(2);
        dc.FillRect({left, y(k), left + width, bottom}, brush);
        left += width;
      }
      return;
    }
    case MeasurementMode::kBinomial:
      for (int k = 1; k <= kBinomialPoints; ++k) {
        const int left = x0 + d.X(3) + (k - 1) * d.X(11);
        dc.FillRect({left, y(k), left + d.X(10), bottom}, brush);
      }
      return;
  }
}

void CDistributionDlg::DrawDrawSamplesFace(fw::DeviceContext& dc, const Rect& face) {
  const DrawingResources& gfx = context_.gfx;
  Rect inner = DrawFrame(dc, gfx, face, true);
  ++inner.left;
  ++inner.top;
  dc.FillRect(inner, gfx.brush_orange);
  dc.SelectFont(gfx.font_arial_bold_9_5);
  dc.SetBkColor(palette::kOrange);
  dc.SetTextColor(fw::kBlack);
  // Centred vertically too, so the two lines sit in the middle of the face at any scale.
  const int text_height = 2 * dc.GetTextExtent("DRAW").height;
  dc.DrawText("DRAW\nSAMPLES",
              {face.left, face.top + (face.Height() - text_height) / 2, face.right, face.bottom});
}

}  // namespace orvane
