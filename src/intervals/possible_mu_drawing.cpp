// The Possible Mu display in the Intervals window's strip: the curve of the sample mean around
// m, its central region in blue (m plausible) or red, the lines down to the enlarged interval,
// m's label and the verdict.
#include <algorithm>
#include <cmath>
#include <vector>

#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/intervals/possible_mu.h"
#include "logic/population/population_model.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "resources/control_ids.h"
#include "window_common/drawing_resources.h"

namespace orvane {

void CIntervalsDlg::DrawPossibleMu(double m) {
  ProgramState& state = context_.state;
  DrawingResources& gfx = context_.gfx;
  fw::MemoryDC& dc = gfx.intervals_image;
  const float sy = state.intervals.intervals_scale_y;
  const Rect& strip = state.intervals.intervals_strip_rect;
  const MuCurve curve = MuCurveOf(state, SampleSize(), m);
  const bool plausible = MuPlausible(state, m);
  state.intervals.mu_plausible = plausible ? 1 : 0;
  BuildMuRegion(curve);

  dc.SelectPen(gfx.pen_black_2);
  if (curve.has_curve) {
    dc.FillRgn(mu_region_, plausible ? gfx.brush_blue : gfx.brush_red);
    const std::vector<Point> points = CurvePoints(curve, strip);
    dc.MoveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) dc.LineTo(points[i].x, points[i].y);
    dc.MoveTo(curve.xc, curve.yb - curve.peak_height);
    dc.LineTo(curve.xc, curve.yb);

    dc.SelectPen(gfx.pen_purple_2);
    const int bottom = GetClientRect().bottom - DesignToPixel(32, sy);
    const int below_curve = curve.yb + DesignToPixel(3, sy);
    for (int x : {curve.xc - curve.half_width, curve.right_line_x}) {
      dc.MoveTo(x, below_curve - CurveHeight(curve, x - curve.xc));
      dc.LineTo(x, bottom);
    }
  } else {
    // No standard error to draw a curve with: the flat base line and m's mark on it.
    dc.MoveTo(strip.left + 1, curve.yb);
    dc.LineTo(strip.right - 1, curve.yb);
    dc.MoveTo(curve.xc, curve.yb - DesignToPixel(10, sy));
    dc.LineTo(curve.xc, curve.yb);
  }

  dc.SelectPen(gfx.pen_black_1);
  dc.SelectFont(gfx.font_symbol_10);
  const std::string label = MuLabel(state, m);
  const fw::TextSize label_size = dc.GetTextExtent(label);
  const Point label_at{curve.xc - label_size.width / 2, curve.yb + DesignToPixel(1, sy)};
  dc.TextOut(label_at.x, label_at.y, label);
  const int top = curve.yb - (curve.has_curve ? curve.peak_height : DesignToPixel(10, sy));
  const int half = std::max(curve.half_width, 1);
  mu_area_ = Rect{curve.xc - half, top, curve.xc + half + 1, curve.yb + 1}.United(
      {label_at.x, label_at.y, label_at.x + label_size.width, label_at.y + label_size.height});
  if (!curve.has_curve) return;

  dc.SelectFont(gfx.font_arial_9_5);
  const int first_width = LabelWidth(dc, VerdictFirstLine(plausible));
  const int second_width = LabelWidth(dc, VerdictSecondLine(plausible));
  const Verdict verdict = VerdictFor(state, curve, plausible, first_width, second_width);
  dc.TextOut(verdict.first_at.x, verdict.first_at.y, verdict.first);
  dc.TextOut(verdict.second_at.x, verdict.second_at.y, verdict.second);
}

void CIntervalsDlg::BuildMuRegion(const MuCurve& curve) {
  const std::vector<Point> outline = CentralRegionOutline(curve);
  if (outline.empty()) {
    mu_region_ = fw::Region();
    return;
  }
  fw::MemoryDC& dc = context_.gfx.intervals_image;
  dc.BeginPath();
  dc.MoveTo(outline.front().x, outline.front().y);
  for (std::size_t i = 1; i < outline.size(); ++i) dc.LineTo(outline[i].x, outline[i].y);
  dc.CloseFigure();
  dc.EndPath();
  mu_region_ = dc.PathToRegion();
}

// m worked from the keyboard or by a screen reader, in displayed units. It is not bounded, as a
// drag does not bound it; its range is the scale under the plot, or as far as m has gone.
fw::AreaValue CIntervalsDlg::OnQueryValue(int control) {
  const ProgramState& state = context_.state;
  if (control != res::intervals::kPossibleMu || !state.options.possible_mu) return {};
  const double m = state.population.hypothesised_mean;
  const double k =
      std::max(1, state.intervals.mu_px_per_unit) * (IsBinomial(state.population) ? 10.0 : 1.0);
  const double m_at_left =
      (state.intervals.intervals_strip_rect.left - 70.0 * state.intervals.intervals_scale_x) / k;
  const double m_at_right =
      (state.intervals.intervals_strip_rect.right - 70.0 * state.intervals.intervals_scale_x) / k;
  const int pixel = std::max(1, static_cast<int>(std::lround(DisplayScale())));
  const double shown = DisplayValue(state, m);
  const double left = DisplayValue(state, std::min(m, m_at_left));
  const double right = DisplayValue(state, std::max(m, m_at_right));
  fw::AreaValue area;
  area.shown = true;
  area.rect = mu_area_;
  area.value = shown;
  area.minimum = std::min(left, right);
  area.maximum = std::max(left, right);
  area.step = std::fabs(
      DisplayValue(state, DraggedMean(state, state.population.hypothesised_mean, pixel)) - shown);
  area.text = MuLabel(state, m);
  // The Symbol face shows the "m" of the label as μ.
  if (area.text.starts_with('m')) area.text.replace(0, 1, "μ");
  return area;
}

void CIntervalsDlg::OnSetValue(int control, double value) {
  if (control != res::intervals::kPossibleMu) return;
  context_.state.population.hypothesised_mean =
      static_cast<float>(InternalValue(context_.state, value));
  MuMoved();
}

void CIntervalsDlg::OnStepValue(int control, int pixels) {
  ProgramState& state = context_.state;
  if (control != res::intervals::kPossibleMu) return;
  state.population.hypothesised_mean =
      DraggedMean(state, state.population.hypothesised_mean, pixels);
  MuMoved();
}

}  // namespace orvane
