#include "logic/stats/critical_values.h"

#include <array>
#include <cmath>

#include "logic/base/random15.h"
#include "logic/stats/statistical_functions.h"

namespace orvane {

namespace {

// Φ(z) rounded to four decimals, times 10000: the entry a printed table would show.
int RoundedNormalTableEntry(int hundredths) {
  const double z = hundredths / 100.0;
  const double phi = 0.5 * std::erfc(-z / std::sqrt(2.0));
  return static_cast<int>(std::floor(phi * 10000.0 + 0.5));
}

struct FixedEntry {
  int first;
  int last;
  float z;
};

// Where the table read by hand differs from the rounding rule.
constexpr std::array<FixedEntry, 22> kFixedEntries = {{
    {7500, 7500, 0.674f}, {7501, 7516, 0.68f},  {9000, 9000, 1.282f}, {9001, 9013, 1.285f},
    {9014, 9014, 1.29f},  {9500, 9500, 1.645f}, {9501, 9504, 1.65f},  {9754, 9755, 1.97f},
    {9900, 9900, 2.326f}, {9932, 9932, 2.46f},  {9950, 9950, 2.576f}, {9987, 9988, 3.00f},
    {9989, 9989, 3.05f},  {9990, 9990, 3.09f},  {9991, 9991, 3.13f},  {9992, 9992, 3.17f},
    {9993, 9993, 3.21f},  {9994, 9994, 3.24f},  {9995, 9995, 3.291f}, {9996, 9996, 3.35f},
    {9997, 9997, 3.45f},  {9998, 9998, 3.55f},
}};

struct CoinEntry {
  int q;
  float first;
  float second;
};

// Entries that fall between two table rows: a fresh random output picks one of the two.
constexpr std::array<CoinEntry, 8> kCoinEntries = {{
    {9974, 2.79f, 2.80f},
    {9977, 2.83f, 2.84f},
    {9979, 2.86f, 2.87f},
    {9981, 2.89f, 2.90f},
    {9982, 2.91f, 2.92f},
    {9984, 2.94f, 2.95f},
    {9985, 2.96f, 2.97f},
    {9986, 2.98f, 2.99f},
}};

constexpr int kCoinThreshold = 16383;
constexpr int kTopRandomFrom = 9999;
constexpr float kTopRandomBase = 3.6f;
constexpr float kTopRandomStep = 1.0f / 23400.0f;

using ZTable = std::array<float, kZTableLast - kZTableFirst + 1>;

ZTable BuildZTable() {
  ZTable table{};
  int hundredths = 0;
  // The rows from kTopRandomFrom up are random and filled in when read.
  for (int q = kZTableFirst; q < kTopRandomFrom; ++q) {
    while (RoundedNormalTableEntry(hundredths + 1) <= q) ++hundredths;
    table[q - kZTableFirst] = static_cast<float>(hundredths / 100.0);
  }
  for (const FixedEntry& entry : kFixedEntries) {
    for (int q = entry.first; q <= entry.last; ++q) table[q - kZTableFirst] = entry.z;
  }
  return table;
}

const ZTable& ZTableValues() {
  static const ZTable table = BuildZTable();
  return table;
}

float UpperTail(float t, int degrees_of_freedom) {
  return 0.5f * TwoSidedTail(t, degrees_of_freedom);
}

// Steps t by `step` while its tail is still above c; returns the tail at the final t. The bound
// only guards against a tail that stops falling in float arithmetic; it is never reached.
float StepWhileAbove(float& t, float step, float c, int degrees_of_freedom, int max_steps) {
  float d = UpperTail(t, degrees_of_freedom);
  for (int i = 0; d > c && i < max_steps; ++i) {
    t += step;
    d = UpperTail(t, degrees_of_freedom);
  }
  return d;
}

constexpr int kMaxFineSteps = 1000;

}  // namespace

std::optional<float> ZCritical(int q, Random15& random) {
  if (q < kZTableFirst || q > kZTableLast) return std::nullopt;
  if (q >= kTopRandomFrom)
    return kTopRandomBase + static_cast<float>(random.Next()) * kTopRandomStep;
  for (const CoinEntry& entry : kCoinEntries) {
    if (entry.q == q) return random.Next() < kCoinThreshold ? entry.first : entry.second;
  }
  return ZTableValues()[q - kZTableFirst];
}

std::optional<float> ZCritical(int q) {
  return ZCritical(q, ProgramRandom());
}

std::optional<float> TCritical(float p, int degrees_of_freedom) {
  if (degrees_of_freedom < 1) return std::nullopt;
  const float c = p > 0.5f ? 1.0f - p : p;
  if (!(c > 0.0f)) return std::nullopt;

  // Whole units, bounded so that a tiny tail cannot keep the search going.
  float t = 0.0f;
  float d = 0.5f;
  while (d > c) {
    t += 1.0f;
    if (t > kMaxTCritical) return std::nullopt;
    d = UpperTail(t, degrees_of_freedom);
  }
  if (d >= c) return t;

  struct Stage {
    float back;
    float step;
  };
  for (const Stage stage : {Stage{1.0f, 0.1f}, Stage{0.1f, 0.01f}, Stage{0.01f, 0.001f}}) {
    t = t - stage.back + stage.step;
    d = StepWhileAbove(t, stage.step, c, degrees_of_freedom, kMaxFineSteps);
    if (d >= c) return t;
  }

  // Now P(t) < c <= P(t - 0.001): take the nearer thousandth.
  const float t0 = t - 0.001f;
  const float d0 = UpperTail(t0, degrees_of_freedom);
  return std::fabs(c - d0) > std::fabs(c - d) ? t0 + 0.001f : t0;
}

}  // namespace orvane
