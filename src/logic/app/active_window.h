// The program's windows as the Window menu and the session name them.
#pragma once

#include <string_view>

namespace orvane {

// The window the Window > Close command hides: the one last chosen, clicked or moved.
enum class ActiveWindow { kPopulation, kDistribution, kSamples, kIntervals, kSettings };

// The tag of each window as the program names it: "POP", "CLT", "SAMPLE", "CI", "CONT_SETTINGS".
std::string_view ActiveWindowTag(ActiveWindow window);

}  // namespace orvane
