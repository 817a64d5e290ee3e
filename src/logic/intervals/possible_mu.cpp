/*
 * Works out the pixels of a normal curve around a hypothesised mean, and the text and place of the
 * verdict beside it. MuCurveOf comes first: it fixes the centre, base line and spread in a
 * MuCurve, from which the point lists, the heights and the verdict's position are derived. It
 * reads scales, rectangles and the critical value from the state, so SetIntervalsGeometry and
 * ComputeCriticalValue must have run. MuPlausible stands apart from the curve and compares
 * displayed values with the selected interval's ends.
 */
#include "logic/intervals/possible_mu.h"

#include <algorithm>
#include <cmath>

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/population/population_model.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"

namespace orvane {

namespace {

// Proportions share the intervals' 0..10 axis at ten times their value.
double AxisFactor(const ProgramState& state) {
  return IsBinomial(state.population) ? 10.0 : 1.0;
}

}  // namespace

MuCurve MuCurveOf(const ProgramState& state, int sample_size, double m) {
  const float sx = state.intervals.intervals_scale_x;
  const float sy = state.intervals.intervals_scale_y;
  const double axis = AxisFactor(state);
  MuCurve curve;
  curve.k = state.intervals.mu_px_per_unit;
  // With k = 40 and sx = 1, a mean of 5 lands at 40 * 5 + 70 = 270, and so does a proportion of
  // 0.5. Centre and base line are set before the early returns because m and its label are drawn
  // even without a curve.
  curve.xc = TruncatedPixel(curve.k * m * axis + 70.0 * sx);
  curve.yb = state.intervals.intervals_strip_rect.top + DesignToPixel(80, sy);
  curve.scale_y = sy;
  if (sample_size < 1) return curve;
  const double standard_error =
      state.population_stats.population_sd / std::sqrt(static_cast<double>(sample_size)) * axis;
  // A zero or non-finite standard error would spoil the division by the spread in CurveHeight.
  curve.has_curve = std::isfinite(standard_error) && standard_error > 0 && curve.k > 0;
  if (!curve.has_curve) return curve;
  curve.spread_px = curve.k * standard_error;
  // With k = 40, a population SD of 1 and n = 25, the spread is 8 pixels; a critical value of 1.96
  // gives 15.68, held as 15.
  const double half_width = curve.spread_px * state.intervals.critical_value;
  curve.half_width = TruncatedPixel(half_width);
  // The 2-unit margin is added before truncation: 15.68 + 2.4 at sx = 1.2 gives 18, where
  // truncating each part would give 17.
  curve.right_line_x = curve.xc + TruncatedPixel(half_width + 2.0 * sx);
  // Needs has_curve and spread_px already set, or CurveHeight would return 0.
  curve.peak_height = CurveHeight(curve, 0);
  return curve;
}

int CurveHeight(const MuCurve& curve, int dx) {
  if (!curve.has_curve) return 0;
  // Squared as a double, so a large dx cannot overflow an int. One spread from the centre the
  // height is 75 * 0.607, or 45 pixels at scale 1.
  const double d = dx;
  const double spread = curve.spread_px;
  return TruncatedPixel(75.0 * curve.scale_y * std::exp(-(d * d) / (2.0 * spread * spread)));
}

std::vector<Point> CurvePoints(const MuCurve& curve, const Rect& strip) {
  std::vector<Point> points;
  if (!curve.has_curve) return points;
  // For k below 10 the division gives 0, and the loop would never advance without the floor of 1.
  const int step = std::max(1, curve.k / 10);
  int x = strip.left + 1;
  points.push_back({x, curve.yb - CurveHeight(curve, x - curve.xc)});
  // Tests x before stepping, so the last point may pass the edge: a strip from 0 to 20 with a step
  // of 4 ends at 21, leaving no gap.
  while (x <= strip.right - 1) {
    x += step;
    points.push_back({x, curve.yb - CurveHeight(curve, x - curve.xc)});
  }
  return points;
}

std::vector<Point> CentralRegionOutline(const MuCurve& curve) {
  std::vector<Point> outline;
  if (!curve.has_curve) return outline;
  const int step = std::max(1, curve.k / 20);
  const int left = curve.xc - curve.half_width;
  outline.push_back({left, curve.yb});
  outline.push_back({left, curve.yb - CurveHeight(curve, -curve.half_width)});
  int x = left;
  // The last step can overshoot the right side: xc = 270, half-width 15 and step 2 run from 255 to
  // 287, not 285. The closing point reuses that x, which keeps the right side vertical.
  while (x <= curve.xc + curve.half_width) {
    x += step;
    outline.push_back({x, curve.yb - CurveHeight(curve, x - curve.xc)});
  }
  outline.push_back({x, curve.yb});
  return outline;
}

float DraggedMean(const ProgramState& state, float m, int dx) {
  // Holding k at 1 or more avoids dividing by zero when the scale has no width. At k = 40, a drag
  // of 20 pixels moves a mean by 0.5 and a proportion by 0.05.
  const int k = std::max(1, state.intervals.mu_px_per_unit);
  return static_cast<float>(m + dx / (k * AxisFactor(state)));
}

bool MuPlausible(const ProgramState& state, double m) {
  // m is converted first because the selected ends are held as displayed values, not internal
  // ones.
  const double d = DisplayValue(state, m);
  if (state.intervals.one_sided)
    return state.intervals.low_end ? d >= state.intervals.selected_low
                                   : d <= state.intervals.selected_high;
  return state.intervals.selected_low <= d && d <= state.intervals.selected_high;
}

std::string MuLabel(const ProgramState& state, double m) {
  const std::string number =
      Format(IsBinomial(state.population) ? "%.3f" : "%.2f", DisplayValue(state, m));
  // An empty number is passed on as it is, so no bare "m = " appears.
  return number.empty() ? number : "m = " + number;
}

std::string VerdictFirstLine(bool plausible) {
  return plausible ? "PLAUSIBLE" : "ORVANE";
}

std::string VerdictSecondLine(bool plausible) {
  return plausible ? "ORVANE" : "NOT PLAUSIBLE";
}

Verdict VerdictFor(const ProgramState& state, const MuCurve& curve, bool plausible, int first_width,
                   int second_width) {
  const float sx = state.intervals.intervals_scale_x;
  const float sy = state.intervals.intervals_scale_y;
  // Two spreads clear of m, where the curve is down to about 14% of its peak.
  const int beside = TruncatedPixel(2.0 * curve.spread_px);
  // Left of the curve, the second line ends `beside` short of m; right of it, starts there.
  int second_left = curve.xc - beside - second_width;
  int centre = curve.xc - beside - second_width / 2;
  // With xc = 270, beside = 16 and a width of 100, the line starts at 154 and stays left. With xc
  // = 100 it would start at -16, so it moves to 116. The centre moves along, as the first line is
  // centred on the second.
  if (!(second_left > 5.0 * sx)) {
    second_left = curve.xc + beside;
    centre = curve.xc + beside + second_width / 2;
  }
  const int plot_bottom = state.intervals.intervals_plot_rect.bottom;
  return Verdict{
      .first = VerdictFirstLine(plausible),
      .second = VerdictSecondLine(plausible),
      .first_at = {centre - first_width / 2, plot_bottom + DesignToPixel(10, sy)},
      .second_at = {second_left, plot_bottom + DesignToPixel(25, sy)},
  };
}

}  // namespace orvane
