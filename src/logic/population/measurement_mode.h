// The three kinds of population: a continuous measurement on 0..10, a discrete one on the
// integers 0..10, and a binomial one (success or failure).
#pragma once

namespace orvane {

enum class MeasurementMode { kContinuous, kDiscrete, kBinomial };

}  // namespace orvane
