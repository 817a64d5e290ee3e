// The command line of a test session: a fixed seed, so that every run draws the same samples, at
// the display scale given.
#pragma once

#include <cstdint>

#include "logic/app/command_line.h"

namespace orvane::test {

inline CommandLine SeededSession(std::uint32_t seed, double scale = 1.0) {
  CommandLine options;
  options.seed = seed;
  options.scale = scale;
  return options;
}

}  // namespace orvane::test
