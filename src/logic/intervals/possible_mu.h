// The Possible Mu display under the Intervals plot: the normal curve of the sample mean, σ/√n wide
// (always the population σ), around a hypothesised mean m on the enlarged interval's scale; its
// central region of ± critical value standard errors; whether m is a plausible mean for the
// selected interval; and where the verdict goes. m is in internal units (a proportion in Binomial
// mode, drawn on the same tenfold axis as the intervals). Pixels of the window's client area.
#pragma once

#include <string>
#include <vector>

#include "logic/base/rect.h"

namespace orvane {

struct ProgramState;

struct MuCurve {
  int k = 0;   // pixels per internal unit (mu_px_per_unit)
  int xc = 0;  // m on the scale, the curve's centre
  int yb = 0;  // the curve's base line
  // Without a finite positive standard error (a sample size below 1, or a population without
  // spread) there is no curve, no central region and no verdict; only m and its label are drawn.
  bool has_curve = false;
  double spread_px = 0;  // k x the standard error
  int half_width = 0;    // D: the central region's half-width
  int right_line_x = 0;  // where the purple line at the region's right end stands
  int peak_height = 0;   // H(0)
  float scale_y = 1;
};

MuCurve MuCurveOf(const ProgramState& state, int sample_size, double m);

// H(dx): the curve's height at dx pixels from its centre, 75 design units at the peak.
int CurveHeight(const MuCurve& curve, int dx);

// The whole curve across the strip, from its left edge + 1, k/10 pixels a step, to the first step
// at or beyond its right edge - 1.
std::vector<Point> CurvePoints(const MuCurve& curve, const Rect& strip);
// The closed outline of the central region: up the left side, along the curve k/20 pixels a step,
// down to the base line.
std::vector<Point> CentralRegionOutline(const MuCurve& curve);

// m after a drag of dx pixels along the scale.
float DraggedMean(const ProgramState& state, float m, int dx);

// m, displayed as d, is plausible when it lies within the selected interval's ends as last drawn
// (selected_low, selected_high), both ends included; a one-sided interval is bounded at one end.
bool MuPlausible(const ProgramState& state, double m);

// "m = " and the displayed m, "%.2f" ("%.3f" for a proportion); the Symbol face shows μ.
std::string MuLabel(const ProgramState& state, double m);

// The two lines of the verdict with their left edges and tops: "PLAUSIBLE" over "ORVANE", or
// "ORVANE" over "NOT PLAUSIBLE", left of the curve when the second line fits there, else right.
struct Verdict {
  std::string first;
  std::string second;
  Point first_at;
  Point second_at;
};
Verdict VerdictFor(const ProgramState& state, const MuCurve& curve, bool plausible, int first_width,
                   int second_width);
// The lines of the verdict, to be measured before VerdictFor places them.
std::string VerdictFirstLine(bool plausible);
std::string VerdictSecondLine(bool plausible);

}  // namespace orvane
