// How many points a population has in each measurement mode, and the room kept for them.
#pragma once

namespace orvane {

// Population points: 51 in Continuous, 11 in Discrete, 2 in Binomial mode.
inline constexpr int kContinuousPoints = 51;
inline constexpr int kDiscretePoints = 11;
inline constexpr int kBinomialPoints = 2;
inline constexpr int kPopulationSlots = 202;

}  // namespace orvane
