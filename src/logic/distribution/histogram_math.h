// The arithmetic of the Distribution window's histogram: how each interval width shows on the axis
// (visible bins, zoom, bar positions), the recount of the series into bins, and the vertical scale
// with its labelled ticks. Pixels are client pixels of the window; drawing is left to the window.
#pragma once

#include <optional>

#include "logic/base/rect.h"
#include "logic/core/bin_rule.h"

namespace orvane {

struct ProgramState;

// Design units to client pixels of the Distribution window: trunc(u × sx), trunc(v × sy).
struct DesignScale {
  float sx = 1.0f;
  float sy = 1.0f;
  int X(double u) const { return static_cast<int>(u * sx); }
  int Y(double v) const { return static_cast<int>(v * sy); }
  Rect Box(double left, double top, double right, double bottom) const {
    return {X(left), Y(top), X(right), Y(bottom)};
  }
};
DesignScale DistributionScale(const ProgramState& state);

// The plot's geometry from the window's scales dist_x_scale and dist_y_scale: plot_frame, the
// axis edges and baseline, plot_height and tick_spacing_px.
void InitialiseDistributionGeometry(ProgramState& state);

// How the selected interval width shows on the axis. Only the 101- and 201-bin widths scroll.
struct AxisView {
  HistogramWidth width = HistogramWidth::k51;
  int scroll = 1;         // p: the first visible bin
  int zoom = 1;           // k: 1, 1, 2, 4
  double bar_step = 0.2;  // b: internal units per bar pitch, for means
  int first_bin = 1;
  int last_bin = 51;  // min(first + span, N), span 20, 50, 51, 51
};

// scroll_position is the window's scroll-bar position; below 1 counts as 1 and it is ignored by
// the two widths that do not scroll.
AxisView AxisViewOf(HistogramWidth width, int scroll_position);

// The horizontal span of the j-th visible bar (j = 0 for first_bin); x0 = axis_left + 1. The
// 21-bin bars are 16 design units wide at pitches of 18 and 17 alternately, the others 6 wide at a
// pitch of 7.
struct BarSpan {
  int left = 0;
  int width = 0;
};
BarSpan BarSpanOf(HistogramWidth width, int j, int x0, float sx);

// The height in pixels of a bar of `count` samples: trunc(count × pixels_per_count). The red
// shading measures its bands against the same height, so they end where the green bar does.
int BarHeight(int count, float pixels_per_count);

// Clears bin_counts and counts every sample of the series again for the selected width, by the
// statistic the Options choose (dist_sample_size is the n of T-values). Samples without a
// statistic or outside bins 1..N are left out.
void Rebin(ProgramState& state);

struct HistogramScale {
  float pixels_per_count = 4.0f;
  int y_tick_count = 3;
  int y_tick_step = 25;
};

// The scale for a tallest bar of `tallest` counts in a plot `plot_height` pixels high: ticks of
// 25, 50, 100, ... counts, as few doublings as keep the ticks at 10 or fewer, one count of
// headroom per tick, and the four-tick scale of 4 design units per count for a short histogram.
// A plot without height gets the start-up scale.
HistogramScale VerticalScale(int tallest, int plot_height, float sy);

// The largest of bin_counts[1..N] for the selected width, visible or not.
int TallestBar(const ProgramState& state);

// VerticalScale for the state's histogram, written into pixels_per_count, y_tick_count and
// y_tick_step.
void ApplyVerticalScale(ProgramState& state);

// The AxisView of the state's selected width at the scroll-bar position.
AxisView SelectedAxisView(const ProgramState& state, int scroll_position);

// The rectangle of the bar of `bin` holding `count` samples as PlotHistogram fills it (bottom at
// axis_baseline, exclusive), or none when the bin is not among the visible ones.
std::optional<Rect> BarRect(const ProgramState& state, const AxisView& view, int bin, int count);

// The one-count slab a new sample adds on top of its bar: the bar's columns, from the height of
// count - 1 samples up to that of count. None when the bin is scrolled out of view.
std::optional<Rect> SlabRect(const ProgramState& state, const AxisView& view, int bin, int count);

// The x pixel of an internal value (a mean, a median, a proportion) on the scrolled axis, where
// the markers of the population mean and median stand.
int AxisMarkerX(const ProgramState& state, const AxisView& view, float value);

// The scroll bar of the interval widths. The 21- and 51-bin widths hide it; the 101-bin width
// scrolls over 1..51 and the 201-bin width over 1..151. zoom_level remembers the last fine width
// (0 none yet, 1 the 101-bin, 2 the 201-bin width), so that the position carries over between
// them: a third of the 201-bin position, three times the 101-bin one.
struct WidthScroll {
  bool shown = false;
  int range_max = 151;
  int zoom_level = 0;
  int position = 1;
};
WidthScroll ScrollForWidth(HistogramWidth chosen, int zoom_level, int scroll_max, int position);

// A request of the scroll bar, as the window is told of it.
enum class ScrollRequest { kLineLeft, kLineRight, kPageLeft, kPageRight, kTrack, kStay };

// The position after a request at position p (tracked: where the thumb is), held to
// 1..scroll_max; the widths that do not scroll stay at 1.
int ScrolledPosition(HistogramWidth width, ScrollRequest request, int p, int tracked,
                     int scroll_max);

}  // namespace orvane
