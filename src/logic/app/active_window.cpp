/*
 * Each window has its own case and there is no default, so a value outside the enumeration falls
 * through to the empty view.
 */
#include "logic/app/active_window.h"

namespace orvane {

std::string_view ActiveWindowTag(ActiveWindow window) {
  switch (window) {
    case ActiveWindow::kPopulation:
      return "POP";
    case ActiveWindow::kDistribution:
      return "CLT";
    case ActiveWindow::kSamples:
      return "SAMPLE";
    case ActiveWindow::kIntervals:
      return "CI";
    case ActiveWindow::kSettings:
      return "CONT_SETTINGS";
  }
  return {};
}

}  // namespace orvane
