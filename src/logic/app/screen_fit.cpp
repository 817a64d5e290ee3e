#include "logic/app/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "resources/design_sizes.h"

namespace orvane {
namespace {

// Design widths of the Population window and of the widest window placed to its right
// (Distribution), and the design height of the tallest window (Confidence Intervals).
constexpr double kSideBySideDesignWidth =
    res::kPopulationDesign.width + res::kDistributionDesign.width;
constexpr double kTallestDesignHeight = res::kIntervalsDesign.height;
// The toolkit pixels of the menu bar, the status bar, a floating window's title bar and the
// borders (not enlarged by --scale).
constexpr double kChromeHeight = 90.0;
constexpr double kChromeWidth = 16.0;

}  // namespace

double FitUserScale(double requested, int screen_width, int screen_height,
                    double device_pixel_ratio) {
  if (!(requested > 1.0)) return requested;
  const double dpr =
      device_pixel_ratio > 0 && std::isfinite(device_pixel_ratio) ? device_pixel_ratio : 1.0;
  const double across = (screen_width - kChromeWidth * dpr) / (kSideBySideDesignWidth * dpr);
  const double down =
      (screen_height - kFrameHeightMargin - kChromeHeight * dpr) / (kTallestDesignHeight * dpr);
  // Two decimals are enough for a factor and keep the reported value readable.
  const double fits = std::floor(std::min(across, down) * 100.0) / 100.0;
  return std::max(1.0, std::min(requested, fits));
}

}  // namespace orvane
