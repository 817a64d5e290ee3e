// The program's pseudo-random generator: integers uniform on 0..32767, like the C library's rand(),
// from a PCG32 generator (64-bit linear congruential state, permuted 32-bit output) of which the
// top 15 bits are used. Inline so that the sampling engine's inner loop compiles to a few
// instructions; when a caller discards an output the compiler drops its permutation.
#pragma once

#include <cstdint>

namespace orvane {

class Random15 {
 public:
  static constexpr int kMax = 32767;

  explicit Random15(std::uint32_t seed = 1) { Seed(seed); }

  // Same seed, same sequence.
  void Seed(std::uint32_t seed) {
    state_ = 0;
    Step();
    state_ += 0x853c49e6748fea9bULL + seed;
    Step();
  }

  int Next() {
    const std::uint64_t old = state_;
    Step();
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    const std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    return static_cast<int>(out >> 17u);
  }

 private:
  void Step() { state_ = state_ * 6364136223846793005ULL + kIncrement; }

  static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
  std::uint64_t state_ = 0;
};

// The one program-wide generator behind rand()/srand(): the sampling engine, the Distribution
// window's seed offset and the Intervals window's random table entries all draw from it.
inline Random15& ProgramRandom() {
  static Random15 generator;
  return generator;
}

}  // namespace orvane
