/*
 * Replaces the heights of the population with a preset shape. ApplyPresetShape draws the shape as
 * tops on a DesignCanvas at scale 1, from a table or a formula for the current mode, turns the
 * tops into heights and lets PlacePopulationTops find the window's pixels. Truncation inside the
 * shapes thus does not vary with the window size. Binomial mode has no presets and is left
 * unchanged. The statistics are not computed here, so that step has to follow.
 */
#include "logic/population/preset_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "logic/core/program_state.h"
#include "logic/population/population_model.h"
#include "logic/state/population_state.h"

namespace orvane {
namespace {

// Tops are absolute y positions and heights are distances above the axis, both in design units of
// a 432-unit-high window; the Discrete Normal is given as proportions of 1000 units.
constexpr int kDiscreteBimodalHeights[] = {20, 118, 240, 130, 85, 50, 85, 130, 240, 118, 20};
// Shares its first six heights with the Bimodal table, then runs out into a low tail.
constexpr int kDiscreteSkewPlusHeights[] = {20, 118, 240, 130, 85, 50, 30, 20, 10, 10, 10};
// The Skew Plus heights in reverse order; a change to one table needs the same change in the other
// to keep them mirrored.
constexpr int kDiscreteSkewMinusHeights[] = {10, 10, 10, 20, 30, 50, 85, 130, 240, 118, 20};
// In a table of tops a smaller number is a taller bar: 68 stands for a height of 270 - 68 = 202.
// These go through WriteTops, the tables of heights through WriteHeights.
constexpr int kDiscreteTrimodalTops[] = {254, 166, 110, 226, 212, 68, 134, 226, 160, 144, 254};
constexpr int kDiscreteExample1Tops[] = {242, 86, 54, 112, 184, 237, 220, 202, 151, 200, 255};
constexpr int kDiscreteExample2Tops[] = {254, 104, 166, 174, 244, 256, 244, 126, 190, 68, 248};
constexpr int kDiscreteExample3Tops[] = {268, 52, 202, 242, 144, 216, 230, 182, 242, 126, 242};
constexpr int kDiscreteExample4Tops[] = {180, 256, 110, 204, 252, 266, 256, 224, 270, 72, 246};
// One top for each of the 51 points. Every fifth entry, from the first, equals the Discrete
// Trimodal top at the same whole value: 254, 166, 110 and so on.
constexpr int kContinuousTrimodalTops[] = {
    254, 249, 239, 223, 199, 166, 145, 130, 119, 113, 110, 117, 129, 207, 219, 226, 225,
    224, 221, 217, 212, 157, 118, 92,  76,  68,  72,  79,  91,  109, 134, 169, 194, 211,
    221, 226, 222, 215, 203, 185, 160, 154, 150, 147, 145, 144, 150, 162, 236, 248, 254};
constexpr int kContinuousExample1Tops[] = {
    242, 233, 216, 188, 145, 86,  74,  65,  59,  56,  54,  57,  64,  74,  90,  112, 133,
    153, 170, 186, 200, 210, 219, 227, 234, 240, 243, 245, 246, 247, 247, 245, 242, 237,
    230, 219, 194, 177, 165, 158, 154, 156, 160, 166, 176, 189, 214, 232, 244, 251, 255};
constexpr int kContinuousExample2Tops[] = {
    254, 245, 229, 129, 113, 104, 108, 114, 126, 142, 166, 167, 168, 171, 172, 174, 191,
    206, 220, 233, 244, 249, 252, 254, 255, 256, 255, 254, 252, 249, 244, 199, 167, 146,
    133, 126, 130, 137, 179, 186, 190, 183, 170, 88,  75,  68,  78,  98,  218, 238, 248};
constexpr int kContinuousExample3Tops[] = {
    268, 256, 232, 88,  64,  52,  61,  77,  104, 145, 202, 217, 228, 235, 240, 242, 236,
    226, 160, 150, 144, 148, 156, 169, 189, 216, 221, 225, 228, 229, 230, 227, 222, 190,
    185, 182, 185, 192, 232, 239, 242, 234, 218, 124, 108, 100, 108, 124, 218, 234, 242};
constexpr int kContinuousExample4Tops[] = {
    180, 184, 193, 243, 252, 256, 248, 232, 134, 118, 110, 115, 126, 143, 168, 204, 216,
    226, 236, 244, 252, 257, 261, 264, 265, 266, 265, 264, 263, 260, 256, 244, 235, 229,
    226, 224, 227, 232, 262, 267, 270, 259, 237, 105, 83,  72,  82,  101, 217, 236, 246};
// The shares add up to 0.998, which is enough because the statistics divide by the total height.
constexpr double kDiscreteNormalShares[] = {0.005, 0.02, 0.057, 0.12, 0.188, 0.218,
                                            0.188, 0.12, 0.057, 0.02, 0.005};
constexpr int kDiscreteUniformHeight = 150;
constexpr int kContinuousUniformHeight = 150;

constexpr double kPi = 3.1415926545;
// 1/38 in single precision; x / 38^4 is taken as four multiplications by it.
constexpr double kOneOver38 = 0.02631579f;

// Cuts toward zero, so the place of the subtraction matters: 270 - Trunc(20.6) is 250, while
// Trunc(270 - 20.6) is 249. Moving a term into or out of the call can shift a point by one unit.
int Trunc(double x) {
  return static_cast<int>(x);
}

// The window at scale 1 the shapes are defined in, with the names of the program state's fields
// the rules below read: its vertical scale, its axis and the tops they write, in design units.
struct DesignCanvas {
  // ApplyPresetShape keeps these defaults, so in the shapes below s is 1 and b is 270.
  float pop_scale_y = 1.0f;
  int pop_axis_y = kDesignAxisY;
  int population_baseline_y = kDesignAxisY;
  // Tops start at 0, the upper edge and not the axis, so a shape has to write each of its points;
  // a missed one would come out 270 high.
  int population_top_y[kPopulationSlots] = {};
};

// The eases of the formula shapes divide a step by a span proportional to s; a window without
// height (s = 0) has no step and no span and gets a flat, empty shape instead of 0 / 0.
double StepRatio(double step, double span) {
  return span != 0 ? step / span : 0.0;
}

// Scales x so that multiplying by FourthPower(38) gives x back. The curves below start at n = 37
// and so join the point before them, which stands for n = 38.
double OverThirtyEightToTheFourth(double x) {
  return x * kOneOver38 * kOneOver38 * kOneOver38 * kOneOver38;
}

int FourthPower(int n) {
  // The largest n used is 37, whose fourth power, 1874161, fits an int.
  return n * n * n * n;
}

int* Tops(DesignCanvas& state) {
  return state.population_top_y;
}

void WriteTops(DesignCanvas& state, const int* v, int count) {
  const double s = state.pop_scale_y;
  // The tables count from 0 and the points from 1, hence v[k - 1]; count must not exceed the
  // length of the table.
  for (int k = 1; k <= count; ++k) Tops(state)[k] = Trunc(v[k - 1] * s);
}

void WriteHeights(DesignCanvas& state, const int* v, int count) {
  const double s = state.pop_scale_y;
  for (int k = 1; k <= count; ++k) Tops(state)[k] = state.pop_axis_y - Trunc(v[k - 1] * s);
}

void ContinuousNormal(DesignCanvas& state) {
  const double s = state.pop_scale_y;
  const int b = state.population_baseline_y;
  // A normal density with sigma 39.08 design units, 1/(2 * 39.08^2) in single precision.
  const double exponent_factor = 0.0003273866f;
  const double peak = 17500 / (39.08 * std::sqrt(2 * kPi));
  for (int k = 1; k <= kContinuousPoints; ++k) {
    // Points are 4 units apart with point 26 at the centre, u = 0. The peak is about 178.6, which
    // less 4 gives height 174; at the ends, u = -100 and 100, the height is still 2.
    const double u = 4.0 * (k - 1) - 100;
    Tops(state)[k] = b - Trunc((peak * std::exp(-u * u * exponent_factor) - 4) * s);
  }
}

// Each whole value away from the middle multiplies the height by e. Both modes measure distance in
// axis values, so Discrete bars match the curve at whole values: the middle is 2 high and the
// ends, at distance 5, are 223 high.
void UShaped(DesignCanvas& state, int points) {
  const double s = state.pop_scale_y;
  const int b = state.population_baseline_y;
  for (int k = 1; k <= points; ++k) {
    const double distance =
        points == kContinuousPoints ? std::fabs(0.2 * (k - 1) - 5) : std::abs(k - 6);
    Tops(state)[k] = Trunc(b - 1.5 * s * std::exp(distance));
  }
}

// Joins fixed anchor points with eased curves and mirrors them about point 26, k against 52 - k.
// At scale 1 the anchors a1, a6, a11 and a16 are 250, 170, 70 and 140. The value a16 only sets the
// slope just past the peak; point 16 itself is written by the fourth-power fall.
void ContinuousBimodal(DesignCanvas& state) {
  const double s = state.pop_scale_y;
  const int b = state.population_baseline_y;
  int* top = Tops(state);
  const int a1 = b - Trunc(20 * s);
  const int a6 = b - Trunc(100 * s);
  const int a11 = b - Trunc(200 * s);
  const int a16 = b - Trunc(130 * s);
  top[1] = top[51] = a1;
  top[6] = top[46] = a6;
  top[11] = top[41] = a11;

  const double foot_span = static_cast<float>(665 * s);
  const double flank_span = static_cast<float>(215 * s);
  const double r1 = StepRatio(a1 - a6, foot_span);
  // Cubes from 4³ = 64 to 9³ = 729 span 665, so i = 4 would meet point 1 and i = 9 point 6. The
  // four steps between fill points 2 to 5; i = 5 gives 250 - 61 * 80 / 665, truncated to 242.
  for (int i = 5; i <= 8; ++i) top[i - 3] = top[55 - i] = Trunc(a1 - (i * i * i - 64) * s * r1);

  const double r2 = StepRatio(a6 - a11, flank_span);
  // The offsets 63, 124, 189 and 208 out of 215 flatten the flank near the peak: the tops are 140,
  // 112, 82 and 73, then the anchor at 70.
  top[7] = top[45] = Trunc(a6 - (64 * s - 1) * r2);
  top[8] = top[44] = Trunc(a6 - (125 * s - 1) * r2);
  top[9] = top[43] = Trunc(a6 - 189 * s * r2);
  top[10] = top[42] = Trunc(a6 - 208 * s * r2);

  const double r3 = StepRatio(a16 - a11, flank_span);
  top[12] = top[40] = Trunc(a16 - 208 * s * r3);
  top[13] = top[39] = Trunc(a16 - 189 * s * r3);

  // Both sides fall to the centre as fourth powers. The left side truncates its 15 s lift and the
  // right side does not, so at scales other than 1 the two halves may differ by a pixel.
  const double left = OverThirtyEightToTheFourth((b - 15 * s) - top[13]);
  // Needs top[13], which is 78 here. The fall goes from 95 at point 14 to 202 at point 23.
  for (int n = 37; n >= 28; --n) top[51 - n] = Trunc(b - left * FourthPower(n) - Trunc(15 * s));
  const double right = OverThirtyEightToTheFourth((b - 15 * s) - top[39]);
  for (int n = 37; n >= 28; --n) top[n + 1] = Trunc(b - right * FourthPower(n) - 15 * s);

  // The last steps of 3, 2 and 1 units round off the valley: 202, 205, 207, 208.
  top[24] = top[23] + Trunc(3 * s);
  top[25] = top[24] + Trunc(2 * s);
  top[26] = top[25] + Trunc(s);
  // Point 28 comes before 27, which is built on it. Point 26 is reached from both sides and the
  // value from the right stands; at scale 1 both are 208.
  top[28] = top[29] + Trunc(3 * s);
  top[27] = top[28] + Trunc(2 * s);
  top[26] = top[27] + Trunc(s);
}

// One peak at point 11, built like the left half of the Bimodal shape but with its own anchors and
// offsets, followed by a single long tail. At scale 1 the anchors a1, a6, a11 and a16 are 251,
// 163, 62 and 131, and a16 again serves only as the foot of the slope.
void ContinuousSkewPlus(DesignCanvas& state) {
  const double s = state.pop_scale_y;
  const int b = state.population_baseline_y;
  int* top = Tops(state);
  const int a1 = b - Trunc(19 * s);
  const int a6 = b - Trunc(107 * s);
  const int a11 = b - Trunc(208 * s);
  const int a16 = b - Trunc(139 * s);
  top[1] = a1;
  top[6] = a6;
  top[11] = a11;

  const double r1 = StepRatio(a1 - a6, 665 * s);
  for (int i = 5; i <= 8; ++i) top[i - 3] = Trunc(a1 - (i * i * i * s - 67 * s) * r1);

  const double r2 = StepRatio(a6 - a11, 215 * s);
  top[7] = Trunc(a6 - (64 * s - 1) * r2);
  top[8] = Trunc(a6 - (125 * s - 1) * r2);
  top[9] = Trunc(a6 - (Trunc(221 * s) - 27 * s) * r2);
  top[10] = Trunc(a6 - (Trunc(221 * s) - 8 * s) * r2);

  const double r3 = StepRatio(a16 - a11, 215 * s);
  top[12] = Trunc(a16 - 210 * s * r3);
  top[13] = Trunc(a16 - 191 * s * r3);

  top[51] = b - Trunc(15 * s);
  const double tail = OverThirtyEightToTheFourth(top[51] - top[13]);
  // The fourth-power fall fills points 14 to 50, so top[13] and top[51] have to be set before it.
  // At scale 1 it goes from 87 at point 14 to 254 at point 50, one unit above the 255 of point 51.
  for (int n = 37; n >= 1; --n) top[51 - n] = Trunc(b - tail * FourthPower(n) - Trunc(15 * s));
}

// The peak lies at point 41 and the tail runs to the left. It is not an exact mirror of
// ContinuousSkewPlus: its anchor heights 20, 108, 209 and 140 are each one unit greater, and some
// offsets differ. The values q and a36 shape the curves but are not written to a point.
void ContinuousSkewMinus(DesignCanvas& state) {
  const double s = state.pop_scale_y;
  const int b = state.population_baseline_y;
  int* top = Tops(state);
  const int q = b - Trunc(20 * s);
  const int a46 = b - Trunc(108 * s);
  const int a41 = b - Trunc(209 * s);
  const int a36 = b - Trunc(140 * s);
  top[46] = a46;
  top[41] = a41;

  const double r1 = StepRatio(q - a46, 665 * s);
  for (int i = 5; i <= 8; ++i) top[55 - i] = Trunc(q - (i * i * i - 68) * s * r1);

  const double r2 = StepRatio(a46 - a41, 215 * s);
  top[45] = Trunc(a46 - (64 * s - 1) * r2);
  top[44] = Trunc(a46 - (125 * s - 1) * r2);
  top[43] = Trunc(a46 - 195 * s * r2);
  top[42] = Trunc(a46 - 214 * s * r2);

  const double r3 = StepRatio(a36 - a41, 215 * s);
  top[40] = Trunc(a36 - 211 * s * r3);
  top[39] = Trunc(a36 - 192 * s * r3);

  top[51] = b - Trunc(15 * s);
  const double tail = OverThirtyEightToTheFourth(top[51] - top[39]);
  // Runs leftwards from point 38 to point 2, starting from top[39], which has to be set first.
  for (int n = 37; n >= 1; --n) top[n + 1] = Trunc(b - tail * FourthPower(n) - Trunc(15 * s));
  // The fall stops at point 2, so point 1 repeats it.
  top[1] = top[2];
}

// 150 units high, never above the plot's top (the shapes are made in the scale-1 window, where
// it always fits).
void ContinuousUniform(DesignCanvas& state) {
  const int b = state.population_baseline_y;
  const int room = b - Trunc(10 * static_cast<double>(state.pop_scale_y));
  // At scale 1 the room is 260, so the height is 150 and every top 120. The inner limit keeps the
  // height from going negative.
  const int height = std::min(kContinuousUniformHeight, std::max(room, 0));
  for (int k = 1; k <= kContinuousPoints; ++k) Tops(state)[k] = b - height;
}

void ApplyContinuous(DesignCanvas& state, PresetShape shape) {
  switch (shape) {
    case PresetShape::kNormal:
      return ContinuousNormal(state);
    case PresetShape::kBimodal:
      return ContinuousBimodal(state);
    case PresetShape::kTrimodal:
      return WriteTops(state, kContinuousTrimodalTops, kContinuousPoints);
    case PresetShape::kSkewPlus:
      return ContinuousSkewPlus(state);
    case PresetShape::kSkewMinus:
      return ContinuousSkewMinus(state);
    case PresetShape::kUShaped:
      return UShaped(state, kContinuousPoints);
    case PresetShape::kUniform:
      return ContinuousUniform(state);
    case PresetShape::kExample1:
      return WriteTops(state, kContinuousExample1Tops, kContinuousPoints);
    case PresetShape::kExample2:
      return WriteTops(state, kContinuousExample2Tops, kContinuousPoints);
    case PresetShape::kExample3:
      return WriteTops(state, kContinuousExample3Tops, kContinuousPoints);
    case PresetShape::kExample4:
      return WriteTops(state, kContinuousExample4Tops, kContinuousPoints);
  }
}

void ApplyDiscrete(DesignCanvas& state, PresetShape shape) {
  switch (shape) {
    case PresetShape::kNormal: {
      const double scaled_total = 1000 * static_cast<double>(state.pop_scale_y);
      for (int k = 1; k <= kDiscretePoints; ++k) {
        Tops(state)[k] = state.pop_axis_y - Trunc(scaled_total * kDiscreteNormalShares[k - 1]);
      }
      return;
    }
    case PresetShape::kBimodal:
      return WriteHeights(state, kDiscreteBimodalHeights, kDiscretePoints);
    case PresetShape::kTrimodal:
      return WriteTops(state, kDiscreteTrimodalTops, kDiscretePoints);
    case PresetShape::kSkewPlus:
      return WriteHeights(state, kDiscreteSkewPlusHeights, kDiscretePoints);
    case PresetShape::kSkewMinus:
      return WriteHeights(state, kDiscreteSkewMinusHeights, kDiscretePoints);
    case PresetShape::kUShaped:
      return UShaped(state, kDiscretePoints);
    case PresetShape::kUniform:
      for (int k = 1; k <= kDiscretePoints; ++k) {
        Tops(state)[k] = state.pop_axis_y - Trunc(kDiscreteUniformHeight * state.pop_scale_y);
      }
      return;
    case PresetShape::kExample1:
      return WriteTops(state, kDiscreteExample1Tops, kDiscretePoints);
    case PresetShape::kExample2:
      return WriteTops(state, kDiscreteExample2Tops, kDiscretePoints);
    case PresetShape::kExample3:
      return WriteTops(state, kDiscreteExample3Tops, kDiscretePoints);
    case PresetShape::kExample4:
      return WriteTops(state, kDiscreteExample4Tops, kDiscretePoints);
  }
}

}  // namespace

void ApplyPresetShape(ProgramState& state, PresetShape shape) {
  DesignCanvas canvas;
  // Stays 0 in Binomial mode, which skips both the copy and the placing below.
  int points = 0;
  if (IsContinuous(state.population)) {
    ApplyContinuous(canvas, shape);
    points = kContinuousPoints;
  } else if (IsDiscrete(state.population)) {
    // A Discrete shape writes 11 points only, so heights 12 to 51 of an earlier Continuous shape
    // have to go first. This also zeroes the statistics, while the Continuous branch overwrites
    // all its points and leaves the old statistics in place until they are recomputed.
    ClearPopulation(state);
    ApplyDiscrete(canvas, shape);
    points = kDiscretePoints;
  }
  for (int k = 1; k <= points; ++k) {
    state.population.population_height[k] =
        canvas.population_baseline_y - canvas.population_top_y[k];
  }
  // Runs after the copy, because the pixel tops are derived from the new heights.
  if (points > 0) PlacePopulationTops(state);
}

}  // namespace orvane
