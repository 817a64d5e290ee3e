// The numerical core behind every theoretical probability the program shows: ln Γ, the regularized
// incomplete beta function (by a continued fraction) and from it the tail probability of Student's
// t, with the normal distribution taken as t with 5000 degrees of freedom. Single-precision
// arguments and results, double-precision intermediates; callers supply sample sizes and draw any
// diagnostics themselves.
#pragma once

#include <functional>

namespace orvane {

// ln Γ(x) by a six-term Lanczos series. Precondition: x > 0.
double LogGamma(float x);

// The continued fraction of the incomplete beta function, renormalised every step and bounded to
// 10000 steps. Preconditions: a, b > 0, x in 0..1.
float BetaContinuedFraction(float a, float b, float x);

// I_x(a, b) in 0..1. An x outside 0..1 (or not a number) is reported through the handler below
// and answered with the nearer end, 0 or 1 (0 for not a number). Precondition: a, b > 0.
float IncompleteBeta(float a, float b, float x);

// P(|T| > |v|) for Student's t with degrees_of_freedom (d) degrees of freedom, that is
// I_x(d/2, 1/2) with x = d/(d + v²); d = 5000 stands for the normal distribution. 1 - x is formed
// as v²/(d + v²) rather than from a rounded x. Precondition: degrees_of_freedom >= 1. A v that is
// not a number is taken as infinitely far out (0).
float TwoSidedTail(float v, int degrees_of_freedom);

// Called whenever IncompleteBeta is given an x outside 0..1; the Distribution window installs one
// that draws its diagnostic. An empty handler (the default) reports nothing. Returns the previous
// handler so that a caller can put it back.
std::function<void()> SetIncompleteBetaRangeHandler(std::function<void()> handler);

enum class TailSide {
  kLower,  // probability of a value at most z
  kUpper,  // probability of a value above z
};

enum class TailReference {
  kNormal,    // t with 5000 degrees of freedom
  kStudentT,  // t with sample_size - 1 degrees of freedom
};

// The degrees of freedom that stand for the normal distribution.
inline constexpr int kNormalDegreesOfFreedom = 5000;

// TailProbability's answer when t is asked for with fewer than 2 values per sample.
inline constexpr float kNoTailProbability = -1.0f;
// Probabilities of this or more are shown as this, never as 1.
inline constexpr float kTailProbabilityCap = 0.9999f;

// P(Z <= z) or P(Z > z), capped at kTailProbabilityCap; kNoTailProbability when the reference is
// Student's t and sample_size < 2. sample_size is ignored for the normal reference.
float TailProbability(float z, TailSide side, TailReference reference, int sample_size = 0);

}  // namespace orvane
