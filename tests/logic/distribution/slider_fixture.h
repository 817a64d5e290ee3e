// The Distribution window's plot for the pure tests of its sliders, their region and its
// outlines: the geometry at a display scale of 1 and a population with round numbers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "logic/core/program_state.h"
#include "logic/distribution/histogram_math.h"
#include "logic/distribution/slider_math.h"
#include "support/distribution_state.h"

namespace orvane::testing {

// The Distribution window at a display scale of 1: axis from x = 251 to 616, one pixel per design
// unit (35 pixels per internal unit), baseline at y = 393; population mean 5 with a standard error
// of 0.5, so z = 2 lies 35 pixels right of it; the mean's pixel is 251 + 35 × 5 + 3.
class DistributionSliders : public ::testing::Test {
 protected:
  void SetUp() override;
  // A sample of the series, its mean also in sorted_means as the engine keeps them.
  void AddSample(float mean, float sd = 1.0f);
  void SetRegion(SliderRegion region);
  // The x of internal value u (a multiple of 1/35) on the unscrolled 51-bin axis.
  static int XOf(double u) { return static_cast<int>(std::lround(251 + 35 * u)); }

  const AxisView view_ = AxisViewOf(HistogramWidth::k51, 1);
  std::unique_ptr<ProgramState> state_ = StateAtScaleOne();
};

}  // namespace orvane::testing
