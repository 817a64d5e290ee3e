// The Possible Mu display in the Intervals window's strip: the curve of the sample mean around
// m, its central region in blue (m plausible) or red, the lines down to the enlarged interval,
// m's label and the verdict.
#include <vector>

#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/intervals/possible_mu.h"
#include "window_common/drawing_resources.h"

namespace orvane {

void CIntervalsDlg::DrawPossibleMu(double m) {
  ProgramState& state = context_.state;
  DrawingResources& gfx = context_.gfx;
  fw::MemoryDC& dc = gfx.intervals_image;
  const float sy = state.intervals_scale_y;
  const Rect& strip = state.intervals_strip_rect;
  const MuCurve curve = MuCurveOf(state, SampleSize(), m);
  const bool plausible = MuPlausible(state, m);
  state.mu_plausible = plausible ? 1 : 0;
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
  const int label_width = dc.GetTextExtent(label).width;
  dc.TextOut(curve.xc - label_width / 2, curve.yb + DesignToPixel(1, sy), label);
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

}  // namespace orvane
