#include "logic/stats/statistical_functions.h"

#include <cmath>
#include <limits>
#include <utility>

namespace orvane {

namespace {

std::function<void()>& RangeHandler() {
  static std::function<void()> handler;
  return handler;
}

constexpr int kMaxFractionSteps = 10000;
constexpr double kFractionTolerance = 3.0e-7;

}  // namespace

double LogGamma(float x) {
  const double y = static_cast<double>(x) - 1.0;
  const double tmp = y + 5.5;
  const double ser = 1.0 + 76.18009173 / (y + 1.0) - 86.50532033 / (y + 2.0) +
                     24.01409822 / (y + 3.0) - 1.231739516 / (y + 4.0) + 0.00120858003 / (y + 5.0) -
                     5.36382e-6 / (y + 6.0);
  return std::log(2.50662827465 * ser) + (y + 0.5) * std::log(tmp) - tmp;
}

// The float conversions between the steps are part of the result: the read-outs show four decimals
// and the critical-value search compares against them.
float BetaContinuedFraction(float a, float b, float x) {
  const auto qab = static_cast<float>(static_cast<double>(a) + b);
  const auto qap = static_cast<float>(static_cast<double>(a) + 1.0);
  const auto qam = static_cast<float>(static_cast<double>(a) - 1.0);
  float am = 1.0f;
  float bm = 1.0f;
  double az = 1.0;
  double bz = 1.0 - static_cast<double>(qab) * x / qap;
  for (int m = 1; m <= kMaxFractionSteps; ++m) {
    const auto em = static_cast<float>(m);
    const float tem = em + em;
    const float r = a + tem;
    double d = static_cast<double>(em) * (static_cast<double>(b) - em) * x /
               ((static_cast<double>(tem) + qam) * r);
    const auto ap = static_cast<float>(az + d * am);
    const auto bp = static_cast<float>(bz + d * bm);
    d = -(static_cast<double>(em) + qab) * (static_cast<double>(a) + em) * x /
        ((static_cast<double>(tem) + qap) * r);
    const auto app = static_cast<float>(ap + d * az);
    const auto bpp = static_cast<float>(bp + d * bz);
    const auto aold = static_cast<float>(az);
    am = ap / bpp;
    bm = bp / bpp;
    az = static_cast<double>(app) / bpp;
    bz = 1.0;
    if (kFractionTolerance * std::fabs(az) > std::fabs(az - aold)) break;
  }
  return static_cast<float>(az);
}

std::function<void()> SetIncompleteBetaRangeHandler(std::function<void()> handler) {
  return std::exchange(RangeHandler(), std::move(handler));
}

namespace {

// I_x(a, b) with x and its complement y = 1 - x given separately, so that an x within a few float
// steps of 1 (the t tails of small |v| with many degrees of freedom) keeps its precision: a float x
// of 0.99999 knows 1 - x to only a few percent. Precondition: x and y in 0..1.
double IncompleteBetaOfComplement(float a, float b, double x, double y) {
  double bt = 0.0;
  if (x != 0.0 && y != 0.0) {
    // ln Γ(a + b) stays in double: at a + b = 2500.5 (the normal reference) a float keeps only
    // three decimals of it, which would put the normal tail off by up to 3 in the fourth decimal.
    const auto g = static_cast<float>(LogGamma(a + b) - LogGamma(a));
    bt = std::exp(g - LogGamma(b) + b * std::log(y) + a * std::log(x));
  }
  double result = 0.0;
  if ((static_cast<double>(a) + 1.0) / (static_cast<double>(a) + b + 2.0) > x) {
    result = BetaContinuedFraction(a, b, static_cast<float>(x)) * bt / a;
  } else {
    result = 1.0 - BetaContinuedFraction(b, a, static_cast<float>(y)) * bt / b;
  }
  // Rounding can carry the last digit just past an end; the function itself never leaves 0..1.
  if (result < 0.0) result = 0.0;
  if (result > 1.0) result = 1.0;
  return result;
}

}  // namespace

float IncompleteBeta(float a, float b, float x) {
  if (!(x >= 0.0f && x <= 1.0f)) {
    if (RangeHandler()) RangeHandler()();
    return x > 1.0f ? 1.0f : 0.0f;
  }
  return static_cast<float>(IncompleteBetaOfComplement(a, b, x, 1.0 - x));
}

float TwoSidedTail(float v, int degrees_of_freedom) {
  const double d = degrees_of_freedom;
  const double v2 = static_cast<double>(v) * v;
  if (!(v2 < std::numeric_limits<double>::infinity())) return 0.0f;
  const double x = d / (d + v2);
  const double y = v2 / (d + v2);
  return static_cast<float>(IncompleteBetaOfComplement(static_cast<float>(d / 2.0), 0.5f, x, y));
}

float TailProbability(float z, TailSide side, TailReference reference, int sample_size) {
  int d = kNormalDegreesOfFreedom;
  switch (reference) {
    case TailReference::kNormal:
      break;
    case TailReference::kStudentT:
      // Tested before subtracting: the field can hold any int.
      if (sample_size < 2) return kNoTailProbability;
      d = sample_size - 1;
      break;
  }
  const double beyond = static_cast<double>(TwoSidedTail(z, d)) * 0.5;
  double result = 0.0;
  switch (side) {
    case TailSide::kLower:
      result = z >= 0.0f ? 1.0 - beyond : beyond;
      break;
    case TailSide::kUpper:
      result = z < 0.0f ? 1.0 - beyond : beyond;
      break;
  }
  if (result >= kTailProbabilityCap) return kTailProbabilityCap;
  return static_cast<float>(result);
}

}  // namespace orvane
