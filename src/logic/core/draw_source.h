// What the samples of a series are drawn from: the rule of the population's mode, the point that
// each generator output picks and the value of each Discrete point. A sample's values follow from
// this and the generator state at the sample's start, so the store keeps that state, not the
// values.
#pragma once

#include <cstdint>

namespace orvane {

enum class DrawRule { kContinuous, kDiscrete, kBinomial };

struct DrawSource {
  static constexpr int kRandomValues = 32768;
  DrawRule rule = DrawRule::kContinuous;
  // The point (1..points, 0 for an empty population) of each generator output taken as u.
  std::uint8_t point[kRandomValues] = {};
  // Discrete: the value of each point the table can name (the populations use 1..11).
  float point_value[256] = {};
};

}  // namespace orvane
