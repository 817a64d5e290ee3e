#include "logic/population/smoothing.h"

#include "logic/core/program_state.h"
#include "logic/population/population_model.h"
#include "logic/state/population_state.h"

namespace orvane {
namespace {

// y grows downward, so a step whose y decreases is a rise.
enum class Direction { kUp, kFlat, kDown };

Direction DirectionOf(int decrease) {
  if (decrease > 0) return Direction::kUp;
  if (decrease < 0) return Direction::kDown;
  return Direction::kFlat;
}

int Trunc(double x) {
  return static_cast<int>(x);
}
// Rounds through single precision, as the ease factors w and v are kept.
float Single(double x) {
  return static_cast<float>(x);
}
int Cube(int i) {
  return i * i * i;
}

// Single-precision constants of the eases: 12^2 - 7^2 = 95 and 7^3 - 2^3 = 335 make every family
// end exactly on the next control point.
constexpr double kOver95 = 0.010526316f;
constexpr double kOver20 = 0.05f;
constexpr double kOver335 = 0.0029850747f;

struct Segment {
  int c;   // control point at the start
  int n;   // control point at the end
  int n2;  // the control point after that
  Direction in, out, next;
};

// The top of point t (1..4) between the segment's two control points.
int SmoothedTop(const Segment& s, int t) {
  const int c = s.c;
  const int n = s.n;
  const int d = c - n;  // > 0 for a rise
  const int e = n - c;  // > 0 for a fall
  const int d2 = n - s.n2;
  const int e2 = s.n2 - n;

  switch (s.out) {
    case Direction::kFlat:
      return n;
    case Direction::kUp:
      if (s.in == Direction::kUp && s.next == Direction::kUp) {
        // A steady rise goes straight; one that flattens or steepens eases quadratically.
        if (d == d2) return c - (t * d) / 5;
        const int k = 7 + t;
        const double w = Single(d * kOver95);
        const int quadratic = c - Trunc((k * k - 49) * w);
        if (d < d2) return quadratic;
        const double v = Single(d * kOver20);
        const double straight = c - 4 * t * v;
        return Trunc(2 * straight - quadratic);
      }
      if (s.in == Direction::kUp) return c - Trunc((Cube(t - 7) + 343) * (d * kOver335));
      if (s.next == Direction::kUp) return c - Trunc((Cube(t + 2) - 8) * (d * kOver335));
      // A rise between two flats or falls: slow out of the valley, slow into the peak.
      if (t <= 2) return c - Trunc((Cube(t + 2) - 8) * (d * kOver335));
      return c - Trunc((Cube(t - 7) + 343) * (d * kOver335));
    case Direction::kDown:
      if (s.in == Direction::kDown && s.next == Direction::kDown) {
        if (e == e2) return c + (t * e) / 5;
        const int k = 12 - t;
        const double w = Single(e * kOver95);
        const int quadratic = n - Trunc((k * k - 49) * w);
        if (e > e2) return quadratic;
        const double v = Single(e * kOver20);
        const double straight = n - (20 - 4 * t) * v;
        return Trunc(2 * straight - quadratic);
      }
      if (s.in == Direction::kDown) return n - Trunc((Cube(7 - t) - 8) * (e * kOver335));
      if (s.next == Direction::kDown) return n - Trunc((Cube(-2 - t) + 343) * (e * kOver335));
      if (t <= 2) return Trunc(n - (Cube(-2 - t) + 343) * (e * kOver335));
      return Trunc(n - (Cube(7 - t) - 8) * (e * kOver335));
  }
  return n;
}

}  // namespace

void SmoothCurve(ProgramState& state) {
  // The curve is smoothed in design units, as it is stored, so that it is the same at every scale.
  int top[kPopulationSlots] = {};
  for (int k = 1; k <= kContinuousPoints; ++k)
    top[k] = kDesignAxisY - state.population.population_height[k];
  for (int j = 1; j <= 10; ++j) {
    const int a = 5 * j - 4;
    Segment s;
    s.c = top[a];
    s.n = top[a + 5];
    const int p = j >= 2 ? top[a - 5] : s.c;
    s.n2 = j <= 9 ? top[a + 10] : top[kContinuousPoints];
    s.in = DirectionOf(p - s.c);
    s.out = DirectionOf(s.c - s.n);
    s.next = DirectionOf(s.n - s.n2);
    for (int t = 1; t <= 4; ++t) top[a + t] = SmoothedTop(s, t);
  }
  for (int k = 1; k <= kContinuousPoints; ++k)
    state.population.population_height[k] = kDesignAxisY - top[k];
  PlacePopulationTops(state);
}

}  // namespace orvane
