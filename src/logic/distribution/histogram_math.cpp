#include "logic/distribution/histogram_math.h"

#include <algorithm>
#include <cmath>

#include "logic/core/program_state.h"

namespace orvane {

namespace {

constexpr int kFirstTickStep = 25;
constexpr int kMaxTicks = 10;
constexpr int kShortHistogramTicks = 3;
// Fewer ticks than this after the fit means a short histogram.
constexpr int kFewestFittedTicks = 4;
constexpr float kDesignUnitsPerCount = 4.0f;

}  // namespace

AxisView AxisViewOf(HistogramWidth width, int scroll_position) {
  struct Layout {
    int zoom;
    double bar_step;
    int span;  // visible bins after the first
    bool scrolls;
  };
  Layout layout{1, 0.2, 50, false};
  switch (width) {
    case HistogramWidth::k21:
      layout = {1, 0.2, 20, false};
      break;
    case HistogramWidth::k51:
      break;
    case HistogramWidth::k101:
      layout = {2, 0.1, 51, true};
      break;
    case HistogramWidth::k201:
      layout = {4, 0.05, 51, true};
      break;
  }
  const int bins = BinWidthOf(width, false).bins;
  AxisView view;
  view.width = width;
  view.scroll = layout.scrolls ? std::max(scroll_position, 1) : 1;
  view.zoom = layout.zoom;
  view.bar_step = layout.bar_step;
  view.first_bin = std::min(view.scroll, bins);
  view.last_bin = std::min(view.first_bin + layout.span, bins);
  return view;
}

BarSpan BarSpanOf(HistogramWidth width, int j, int x0, float sx) {
  switch (width) {
    case HistogramWidth::k21:
      return {x0 + static_cast<int>(((j + 1) / 2) * 18 * sx) + static_cast<int>((j / 2) * 17 * sx),
              static_cast<int>(16 * sx)};
    case HistogramWidth::k51:
    case HistogramWidth::k101:
    case HistogramWidth::k201:
      break;
  }
  return {x0 + static_cast<int>(j * 7 * sx), static_cast<int>(6 * sx)};
}

int BarHeight(int count, float pixels_per_count) {
  return static_cast<int>(static_cast<float>(count) * pixels_per_count);
}

void Rebin(ProgramState& state) {
  std::fill(std::begin(state.bin_counts), std::end(state.bin_counts), 0);
  const BinWidth w = SelectedBinWidth(state);
  for (int r = 1; r <= state.samples_drawn; ++r) {
    const SampleRecord& sample = state.sample_store[r];
    const int bin = SampleBin(state, sample.mean, sample.sd, state.dist_sample_size, w);
    if (bin != 0) ++state.bin_counts[bin];
  }
}

// Kept step for step: s is tested with a second factor sy, and the tick count G is found before s
// is refitted, so the picture matches the scale the labels were laid out for.
HistogramScale VerticalScale(int tallest, int plot_height, float sy) {
  const auto m = static_cast<long double>(static_cast<float>(tallest));
  const auto h = static_cast<long double>(static_cast<float>(plot_height));
  const long double start = kDesignUnitsPerCount * static_cast<long double>(sy);
  if (!(h > 0) || !(start > 0)) {
    return {static_cast<float>(start), kShortHistogramTicks, kFirstTickStep};
  }
  long double s = start;
  if (m * s * sy > h) s = h / m;
  long long d = kFirstTickStep;
  auto ticks = static_cast<long long>(h / ((d + 1) * s)) + 1;
  s = (h + 1) / ((d + 1) * ticks);
  while (ticks > kMaxTicks) {
    if (m * s * sy > h) s = h / m;
    d *= 2;
    ticks = static_cast<long long>(h / ((d + 1) * s)) + 1;
    s = (h + 1) / ((d + 1) * ticks);
  }
  if (ticks < kFewestFittedTicks) {
    return {static_cast<float>(start), kShortHistogramTicks, kFirstTickStep};
  }
  return {static_cast<float>(s), static_cast<int>(ticks), static_cast<int>(d)};
}

int TallestBar(const ProgramState& state) {
  const int bins = SelectedBinWidth(state).bins;
  return *std::max_element(state.bin_counts + 1, state.bin_counts + bins + 1);
}

void ApplyVerticalScale(ProgramState& state) {
  const HistogramScale scale =
      VerticalScale(TallestBar(state), state.plot_height, state.dist_y_scale);
  state.pixels_per_count = scale.pixels_per_count;
  state.y_tick_count = scale.y_tick_count;
  state.y_tick_step = scale.y_tick_step;
}

}  // namespace orvane
