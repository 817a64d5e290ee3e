// The confidence interval of a sample proportion by the four methods statistics courses compare:
// Wald, p̂ ± z·√(p̂(1 - p̂)/n), which is not clipped; the Wilson score interval, the set of p the
// score test at z does not reject, which lies inside 0..1 by itself; Agresti-Coull, the Wald
// interval about p̃ = (x + z²/2)/(n + z²) with n + z² trials ("plus four" at 95%), clipped to 0..1;
// and Clopper-Pearson, the exact interval of beta quantiles, 0 below x = 0 and 1 above x = n.
#pragma once

#include "logic/intervals/proportion_interval_method.h"

namespace orvane {

struct ProportionBounds {
  double low = 0.0;
  double high = 0.0;
};

// x successes in n trials (0 <= x <= n, n >= 1). z is the critical value of the Wald, Wilson and
// Agresti-Coull intervals; tail the probability left beyond each end by Clopper-Pearson (α/2 for a
// two-sided interval, α for a one-sided bound), in 0..1.
ProportionBounds ProportionInterval(ProportionIntervalMethod method, int x, int n, double z,
                                    double tail);

// The probability beyond the bound of a level in percent: (100 - level)/200 for a two-sided
// interval, (100 - level)/100 for a one-sided one (level/100 below 50, as the critical values
// read such a level), limited to 0..0.5.
double TailOfLevel(int level, bool two_sided);

// The x with I_x(a, b) = p, by bisection on the incomplete beta function to the precision of its
// single-precision argument. p <= 0 gives 0, p >= 1 gives 1. a, b > 0.
double BetaQuantile(double p, double a, double b);

}  // namespace orvane
