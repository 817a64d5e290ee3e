/*
 * Finds the ends of an interval for x successes in n trials. ProportionInterval picks the method:
 * Wald, Wilson and AgrestiCoull work in closed form from z, while ClopperPearson takes tail and
 * gets its ends from BetaQuantile, which inverts IncompleteBeta by bisection. TailOfLevel turns a
 * level in percent into such a tail.
 */
#include "logic/intervals/proportion_intervals.h"

#include <algorithm>
#include <cmath>

#include "logic/stats/statistical_functions.h"

namespace orvane {

namespace {

// Enough halvings of 0..1 to pass the resolution of a float near 0.
constexpr int kBisections = 64;

ProportionBounds Clipped(double low, double high) {
  return {std::clamp(low, 0.0, 1.0), std::clamp(high, 0.0, 1.0)};
}

ProportionBounds Wald(int x, int n, double z) {
  // With x = 1, n = 10 and z = 1.96, p is 0.1 and half about 0.186, so the ends are about -0.086
  // and 0.286.
  const double p = static_cast<double>(x) / n;
  const double half = z * std::sqrt(std::max(0.0, p * (1 - p)) / n);
  return {p - half, p + half};
}

ProportionBounds Wilson(int x, int n, double z) {
  const double p = static_cast<double>(x) / n;
  const double z2 = z * z;
  const double denominator = 1 + z2 / n;
  const double centre = (p + z2 / (2.0 * n)) / denominator;
  const double half =
      z / denominator * std::sqrt(std::max(0.0, p * (1 - p) / n + z2 / (4.0 * n * n)));
  // Inside 0..1 in exact arithmetic; rounding may put an end a hair outside.
  return Clipped(centre - half, centre + half);
}

ProportionBounds AgrestiCoull(int x, int n, double z) {
  const double z2 = z * z;
  const double trials = n + z2;
  const double p = (x + z2 / 2) / trials;
  const double half = z * std::sqrt(std::max(0.0, p * (1 - p)) / trials);
  return Clipped(p - half, p + half);
}

ProportionBounds ClopperPearson(int x, int n, double tail) {
  // At x = 0 the first beta parameter would be 0, and at x = n the second, which BetaQuantile does
  // not take, so those ends are fixed instead.
  const double low = x == 0 ? 0.0 : BetaQuantile(tail, x, n - x + 1);
  const double high = x == n ? 1.0 : BetaQuantile(1 - tail, x + 1, n - x);
  return {low, high};
}

}  // namespace

double BetaQuantile(double p, double a, double b) {
  // The negated test also sends a p that is not a number to 0.
  if (!(p > 0)) return 0.0;
  if (p >= 1) return 1.0;
  double low = 0.0;
  double high = 1.0;
  const auto fa = static_cast<float>(a);
  const auto fb = static_cast<float>(b);
  for (int i = 0; i < kBisections; ++i) {
    const double middle = 0.5 * (low + high);
    const auto x = static_cast<float>(middle);
    // Once the midpoint rounds to the same float as an end, IncompleteBeta can tell nothing new.
    if (x <= static_cast<float>(low) || x >= static_cast<float>(high)) break;
    if (IncompleteBeta(fa, fb, x) < p) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return 0.5 * (low + high);
}

double TailOfLevel(int level, bool two_sided) {
  const double l = std::clamp(level, 0, 100);
  // Level 95 gives 0.025 two-sided and 0.05 one-sided; level 30 one-sided gives 0.3.
  const double tail = two_sided ? (100.0 - l) / 200.0 : (l >= 50 ? 100.0 - l : l) / 100.0;
  return std::clamp(tail, 0.0, 0.5);
}

ProportionBounds ProportionInterval(ProportionIntervalMethod method, int x, int n, double z,
                                    double tail) {
  switch (method) {
    case ProportionIntervalMethod::kWald:
      return Wald(x, n, z);
    case ProportionIntervalMethod::kWilson:
      return Wilson(x, n, z);
    case ProportionIntervalMethod::kAgrestiCoull:
      return AgrestiCoull(x, n, z);
    case ProportionIntervalMethod::kClopperPearson:
      return ClopperPearson(x, n, tail);
  }
  return Wald(x, n, z);
}

}  // namespace orvane
