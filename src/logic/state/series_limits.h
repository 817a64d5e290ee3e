// The largest series: the sample size and number of samples a student may ask for, the cells of a
// sample's histogram and the bins of the Distribution window's histogram.
#pragma once

namespace orvane {

inline constexpr int kMaxSampleSize = 1000;
inline constexpr int kMaxSamples = 10000;
inline constexpr int kSampleCells = 21;
inline constexpr int kMaxBins = 202;

}  // namespace orvane
