// Critical values of the normal and Student's t distributions as the confidence intervals use
// them: the normal one read backwards from a four-decimal table of Φ, the t one found by a step
// search on the t tail probability to the nearest thousandth. Both answer "none" where no finite
// value exists, so callers can keep what they had.
#pragma once

#include <optional>

namespace orvane {

class Random15;

// The arguments the normal table covers: cumulative probabilities times 10000.
inline constexpr int kZTableFirst = 5000;
inline constexpr int kZTableLast = 10000;

// z with Φ(z) = q / 10000 as the table gives it. A few entries near the top are random (one of two
// neighbours, or 3.6..5.0 for q = 9999 and 10000); they draw one fresh output from `random` each
// time they are read. No value for q outside kZTableFirst..kZTableLast.
std::optional<float> ZCritical(int q, Random15& random);
// The same, drawing from the program-wide generator.
std::optional<float> ZCritical(int q);

// The t whose upper-tail probability with `degrees_of_freedom` degrees of freedom is p (or 1 - p
// when p > 0.5), searched in whole units, tenths, hundredths and thousandths; the thousandth whose
// tail is nearest wins, the lower one on a tie. Always ends: no value when p is 0 or below, 1 or
// above, not a number, when degrees_of_freedom < 1, or when the answer would exceed kMaxTCritical.
std::optional<float> TCritical(float p, int degrees_of_freedom);

// Far beyond any level the program can ask for (99.5% with one degree of freedom is about 64).
inline constexpr float kMaxTCritical = 10000.0f;

}  // namespace orvane
