/*
 * Lays out a histogram of the drawn samples in client pixels. InitialiseDistributionGeometry must
 * run first, since the vertical scale reads plot_height and the bars read the axis edges. Rebin
 * then fills bin_counts, and ApplyVerticalScale derives pixels_per_count and the ticks from the
 * tallest of them; BarRect and SlabRect use that stored scale, so after a recount they follow the
 * old one until it is applied again. An AxisView carries the visible bins and the scroll to the
 * functions that place things horizontally. The scroll-bar functions touch no state and return the
 * new values.
 */
#include "logic/distribution/histogram_math.h"

#include <algorithm>
#include <cmath>

#include "logic/core/program_state.h"
#include "logic/core/store_prefetch.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {

namespace {

constexpr int kFirstTickStep = 25;
constexpr int kMaxTicks = 10;
constexpr int kShortHistogramTicks = 3;
// Fewer ticks than this after the fit means a short histogram.
constexpr int kFewestFittedTicks = 4;
constexpr float kDesignUnitsPerCount = 4.0f;

}  // namespace

DesignScale DistributionScale(const ProgramState& state) {
  return {state.distribution_plot.dist_x_scale, state.distribution_plot.dist_y_scale};
}

void InitialiseDistributionGeometry(ProgramState& state) {
  const DesignScale d = DistributionScale(state);
  // Set before the rest, because the axis edges, baseline and height are measured from this frame.
  state.distribution_plot.plot_frame = d.Box(200, 2, 618, 425);
  state.distribution_plot.axis_left = state.distribution_plot.plot_frame.left + d.X(51);
  state.distribution_plot.axis_right = state.distribution_plot.plot_frame.right - d.X(2);
  state.distribution_plot.axis_top = state.distribution_plot.plot_frame.top + d.Y(18);
  state.distribution_plot.axis_baseline = state.distribution_plot.plot_frame.bottom - d.Y(32);
  // The 50 units are the 18 above axis_top and the 32 below the baseline: at scale 1, 425 - 50 - 2
  // = 373, the distance from 20 to 393.
  state.distribution_plot.plot_height =
      state.distribution_plot.plot_frame.bottom - d.Y(50) - state.distribution_plot.plot_frame.top;
  state.distribution_plot.tick_spacing_px = d.X(35);
}

AxisView AxisViewOf(HistogramWidth width, int scroll_position) {
  struct Layout {
    int zoom;
    double bar_step;
    int span;  // visible bins after the first
    bool scrolls;
  };
  // Starts as the 51-bin layout, which is why that case below only breaks.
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
  // Both ends are held to the last bin: in the 101-bin width, scroll 51 would reach 51 + 51 = 102
  // and stops at 101.
  view.first_bin = std::min(view.scroll, bins);
  view.last_bin = std::min(view.first_bin + layout.span, bins);
  return view;
}

BarSpan BarSpanOf(HistogramWidth width, int j, int x0, float sx) {
  switch (width) {
    case HistogramWidth::k21:
      // The integer divisions alternate the pitch: j = 1, 2, 3 start at 18, 35 and 53 units. Two
      // bars thus fill 35 units, as five narrow bars of pitch 7 do, and the labels fit both.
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
  std::fill(std::begin(state.series_store.bin_counts), std::end(state.series_store.bin_counts), 0);
  const BinWidth w = SelectedBinWidth(state);
  for (int r = 1; r <= state.series_totals.samples_drawn; ++r) {
    PrefetchStatistics(state.series_store, state.series_totals.samples_drawn, r + kRecordsAhead);
    const SampleRecord& sample = state.series_store.sample_store[r];
    // Bin 0 means the sample has no place in the histogram; it is skipped, so bin_counts[0] stays
    // 0.
    const int bin = SampleBin(state, sample, state.distribution_plot.dist_sample_size, w);
    if (bin != 0) ++state.series_store.bin_counts[bin];
  }
}

// The tick count G is found before s is refitted, so the picture matches the scale the labels
// were laid out for. The fit compares the tallest bar's pixels (M × s) with the plot's: s already
// holds the display scale, so the same histogram gets the same ticks at every scale.
HistogramScale VerticalScale(int tallest, int plot_height, float sy) {
  const auto m = static_cast<long double>(static_cast<float>(tallest));
  const auto h = static_cast<long double>(static_cast<float>(plot_height));
  const long double start = kDesignUnitsPerCount * static_cast<long double>(sy);
  // Written as negations so that a NaN scale also ends here, before the divisions by s and h.
  if (!(h > 0) || !(start > 0)) {
    return {static_cast<float>(start), kShortHistogramTicks, kFirstTickStep};
  }
  long double s = start;
  // Shrinks the scale until the tallest bar fits. With no samples m is 0, the test fails and
  // nothing is divided by it.
  if (m * s > h) s = h / m;
  long long d = kFirstTickStep;
  // A tick takes d + 1 counts of height. For h = 373, sy = 1 and a tallest bar of 200, s is 373 /
  // 200 = 1.865, a tick takes 48.5 pixels, and 7 + 1 = 8 ticks result. The refit below then gives
  // 374 / (26 × 8) = 1.798 pixels per count.
  auto ticks = static_cast<long long>(h / ((d + 1) * s)) + 1;
  s = (h + 1) / ((d + 1) * ticks);
  // A tallest bar of 300 in the same plot first gives 12 ticks and s = 1.199. Doubling d to 50
  // leaves 6 + 1 = 7 ticks and s = 374 / (51 × 7) = 1.048. The bar is checked again on each pass
  // because the extra pixel in the refit can raise s above the fit.
  while (ticks > kMaxTicks) {
    if (m * s > h) s = h / m;
    d *= 2;
    ticks = static_cast<long long>(h / ((d + 1) * s)) + 1;
    s = (h + 1) / ((d + 1) * ticks);
  }
  // Drops the refitted s for the start scale: a plot 300 pixels high with low bars at sy = 1 gives
  // 2 + 1 = 3 ticks, so it keeps 4 pixels per count.
  if (ticks < kFewestFittedTicks) {
    return {static_cast<float>(start), kShortHistogramTicks, kFirstTickStep};
  }
  return {static_cast<float>(s), static_cast<int>(ticks), static_cast<int>(d)};
}

int TallestBar(const ProgramState& state) {
  const int bins = SelectedBinWidth(state).bins;
  // Bins count from 1, so the range runs from index 1 through index bins.
  return *std::max_element(state.series_store.bin_counts + 1,
                           state.series_store.bin_counts + bins + 1);
}

void ApplyVerticalScale(ProgramState& state) {
  const HistogramScale scale = VerticalScale(TallestBar(state), state.distribution_plot.plot_height,
                                             state.distribution_plot.dist_y_scale);
  state.distribution_view.pixels_per_count = scale.pixels_per_count;
  state.distribution_view.y_tick_count = scale.y_tick_count;
  state.distribution_view.y_tick_step = scale.y_tick_step;
}

AxisView SelectedAxisView(const ProgramState& state, int scroll_position) {
  return AxisViewOf(state.distribution_view.histogram_width, scroll_position);
}

std::optional<Rect> BarRect(const ProgramState& state, const AxisView& view, int bin, int count) {
  // BarSpanOf has no range check of its own, so bins out of view must be turned away before j is
  // formed.
  if (bin < view.first_bin || bin > view.last_bin) return std::nullopt;
  const BarSpan span =
      BarSpanOf(view.width, bin - view.first_bin, state.distribution_plot.axis_left + 1,
                state.distribution_plot.dist_x_scale);
  return Rect{span.left,
              state.distribution_plot.axis_baseline -
                  BarHeight(count, state.distribution_view.pixels_per_count),
              span.left + span.width, state.distribution_plot.axis_baseline};
}

std::optional<Rect> SlabRect(const ProgramState& state, const AxisView& view, int bin, int count) {
  std::optional<Rect> slab = BarRect(state, view, bin, count);
  // Both edges truncate the same way, so the slab rests exactly on the bar of count - 1. At 3.5
  // pixels per count the third sample spans heights 7 to 10, the fourth 10 to 14; below one pixel
  // per count a slab can have no height.
  if (slab)
    slab->bottom = state.distribution_plot.axis_baseline -
                   BarHeight(count - 1, state.distribution_view.pixels_per_count);
  return slab;
}

int AxisMarkerX(const ProgramState& state, const AxisView& view, float value) {
  const double sx = state.distribution_plot.dist_x_scale;
  const int bar_width = view.width == HistogramWidth::k21 ? 16 : 6;
  const double shift = (3.0 - (bar_width + 1) * (view.scroll - 1)) * sx;
  // A label step of 35 units is 1 for means but 0.1 for proportions, hence the factor of ten. At
  // sx = 1 in the 101-bin width with scroll 11, a mean of 6 stands at axis_left + (3 - 70) + 2 × 6
  // × 35 = axis_left + 353.
  const double units = IsBinomial(state.population) ? 350.0 : 35.0;
  const double x = state.distribution_plot.axis_left + shift +
                   view.zoom * static_cast<double>(value) * sx * units;
  // Clamped while still a double, since converting a value beyond int's range is undefined.
  return static_cast<int>(std::clamp(x, -1e6, 1e6));
}

WidthScroll ScrollForWidth(HistogramWidth chosen, int zoom_level, int scroll_max, int position) {
  WidthScroll scroll{false, scroll_max, zoom_level, position};
  switch (chosen) {
    case HistogramWidth::k21:
    case HistogramWidth::k51:
      // zoom_level is handed back unchanged, so a detour through a coarse width still lets the
      // next fine width convert the position.
      return scroll;
    case HistogramWidth::k101:
      // Converts only when coming from the 201-bin width; choosing the same width again keeps the
      // position. Position 100 becomes 33, and going back gives 99. Positions 1 and 2 become 0,
      // which the clamp below lifts to 1.
      if (zoom_level == 2) scroll.position = position / 3;
      scroll.range_max = 51;
      scroll.zoom_level = 1;
      break;
    case HistogramWidth::k201:
      if (zoom_level == 1) scroll.position = std::min(position * 3, 151);
      scroll.range_max = 151;
      scroll.zoom_level = 2;
      break;
  }
  scroll.shown = true;
  scroll.position = std::clamp(scroll.position, 1, scroll.range_max);
  return scroll;
}

int ScrolledPosition(HistogramWidth width, ScrollRequest request, int p, int tracked,
                     int scroll_max) {
  if (width == HistogramWidth::k21 || width == HistogramWidth::k51) return 1;
  constexpr int kPage = 20;
  int next = p;
  switch (request) {
    case ScrollRequest::kLineLeft:
      if (p > 1) next = p - 1;
      break;
    case ScrollRequest::kLineRight:
      if (p < scroll_max) next = p + 1;
      break;
    case ScrollRequest::kPageLeft:
      if (p > 1) next = p - kPage;
      break;
    case ScrollRequest::kPageRight:
      if (p < scroll_max) next = p + kPage;
      break;
    case ScrollRequest::kTrack:
      next = tracked;
      break;
    case ScrollRequest::kStay:
      break;
  }
  // A page step may overshoot either end and is pulled back here: 10 - 20 becomes 1. The inner max
  // keeps the upper bound from falling below 1, which std::clamp does not allow.
  return std::clamp(next, 1, std::max(scroll_max, 1));
}

}  // namespace orvane
