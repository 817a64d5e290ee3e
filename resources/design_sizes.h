// The design space of each plot window: the units its layout is stated in, which are its client
// pixels at scale 1. Each window scales its geometry by its client size over these.
#pragma once

namespace orvane::res {

struct DesignSize {
  int width;
  int height;
};

// The Binomial window shares the Population window's space.
inline constexpr DesignSize kPopulationDesign{300, 432};
inline constexpr DesignSize kDistributionDesign{624, 446};
inline constexpr DesignSize kSamplesDesign{320, 402};
inline constexpr DesignSize kIntervalsDesign{509, 540};
// What Possible Mu adds below the Intervals window's plot.
inline constexpr int kPossibleMuDesignHeight = 100;

}  // namespace orvane::res
