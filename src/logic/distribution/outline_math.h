// The scale of the Distribution window's normal outline: the curve whose peak stands as high as
// the bar at the population mean is expected to (the number of samples times the normal share of
// the central bin), and its height at each pixel; plus the pixel of the population mean and the
// shift of a scrolled axis that both outlines use. The window draws the curves.
#pragma once

#include "logic/distribution/histogram_math.h"

namespace orvane {

struct ProgramState;

struct NormalOutlineScale {
  bool drawable = false;       // false: no standard error or no sample size, so no curve
  int units_per_value = 0;     // U: design units per internal unit at this zoom
  double half_bin_z = 0.0;     // e: half the central bin, in standard errors
  double central_share = 0.0;  // P: normal probability within ±e
  int expected_samples = 0;    // T
  double peak_factor = 0.0;    // w
  double standard_error = 0.0;
  int mean_axis_x = 0;
  float sx = 1.0f;
};

// sample_size and sample_count are the values of the window's fields 1012 and 1013; T is
// samples_target once a series exists, else the number about to be drawn (never below 0).
NormalOutlineScale ComputeNormalOutlineScale(const ProgramState& state, const AxisView& view,
                                             int sample_size, int sample_count);

// H(x): the curve's height in pixels above the baseline at unscrolled pixel x; 0 when not
// drawable. Its peak is T × P × pixels_per_count and its spread U × standard_error × sx pixels,
// so at any display scale it stands over the bars it predicts.
int NormalOutlineHeight(const NormalOutlineScale& scale, int x);

// The x pixel of the population mean on the unscrolled axis.
int MeanAxisX(const ProgramState& state);

// A point at unscrolled x is drawn at x minus this shift.
int NormalOutlineShift(const ProgramState& state, const AxisView& view);

// The plain scroll shift of the population outline.
int PopulationOutlineShift(const ProgramState& state, const AxisView& view);

}  // namespace orvane
