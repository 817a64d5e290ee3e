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

  // The whole generator state: a generator set to a state it once had goes on from there with the
  // same outputs. The sample store keeps each sample's starting state instead of its values.
  std::uint64_t State() const { return state_; }
  void SetState(std::uint64_t state) { state_ = state; }

  int Next() {
    const std::uint64_t old = state_;
    Step();
    return Output(old);
  }

  // The next three outputs, the same as three calls of Next(). The three states are computed from
  // the current one by independent multiplications, so a loop that takes several numbers per
  // value does not wait on one state update after another.
  struct Three {
    int first, second, third;
  };
  Three NextThree() {
    const std::uint64_t s0 = state_;
    const std::uint64_t s1 = s0 * kMultiplier + kIncrement;
    const std::uint64_t s2 = s0 * kMultiplier2 + kIncrement2;
    state_ = s0 * kMultiplier3 + kIncrement3;
    return {Output(s0), Output(s1), Output(s2)};
  }

 private:
  static int Output(std::uint64_t state) {
    const auto xorshifted = static_cast<std::uint32_t>(((state >> 18u) ^ state) >> 27u);
    const auto rot = static_cast<std::uint32_t>(state >> 59u);
    const std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    return static_cast<int>(out >> 17u);
  }
  void Step() { state_ = state_ * kMultiplier + kIncrement; }

  // Two and three steps at once (arithmetic modulo 2^64): s2 = a^2 s + c (a + 1),
  // s3 = a^3 s + c (a^2 + a + 1).
  static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
  static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
  static constexpr std::uint64_t kMultiplier2 = kMultiplier * kMultiplier;
  static constexpr std::uint64_t kIncrement2 = kIncrement * (kMultiplier + 1);
  static constexpr std::uint64_t kMultiplier3 = kMultiplier2 * kMultiplier;
  static constexpr std::uint64_t kIncrement3 = kIncrement * (kMultiplier2 + kMultiplier + 1);
  std::uint64_t state_ = 0;
};

// The one program-wide generator behind rand()/srand(): the sampling engine, the Distribution
// window's seed offset and the Intervals window's random table entries all draw from it.
inline Random15& ProgramRandom() {
  static Random15 generator;
  return generator;
}

}  // namespace orvane
