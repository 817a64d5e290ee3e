// The one program-wide state record: open flags of the windows, measurement mode, population,
// display transform, sample store and series, histogram, options and the window state that more
// than one window reads. Every field starts at its start-up value; the windows complete their own
// geometry when they initialise. Arrays described as 1-based leave index 0 unused.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "logic/base/rect.h"

namespace orvane {

inline constexpr int kMaxSampleSize = 1000;
inline constexpr int kMaxSamples = 10000;
// Population points: 51 in Continuous, 11 in Discrete, 2 in Binomial mode.
inline constexpr int kContinuousPoints = 51;
inline constexpr int kDiscretePoints = 11;
inline constexpr int kBinomialPoints = 2;
inline constexpr int kPopulationSlots = 202;
inline constexpr int kSampleCells = 21;
inline constexpr int kMaxBins = 202;

// One drawn sample. values[1..n] in drawing order; cell c counts the values x with
// trunc(2x + 1) = c (Binomial: x + 1); sd has divisor n - 1 and is -1 when n = 1.
struct SampleRecord {
  float values[kMaxSampleSize + 1];
  int cell_counts[kSampleCells + 1];
  float mean;
  float sd;
};

enum class MeasurementMode { kContinuous, kDiscrete, kBinomial };

// The four interval widths of the histogram, by their number of bins.
enum class HistogramWidth { k21, k51, k101, k201 };

// The five draw speeds, named by the captions of their buttons, fastest first ("F" draws nothing
// per sample; "4", "3", "2" and "S" draw each sample and pause longer and longer after it).
enum class DrawSpeed { kF, k4, k3, k2, kS };

// The window the Window > Close command hides: the one last chosen, clicked or moved.
enum class ActiveWindow { kPopulation, kDistribution, kSamples, kIntervals, kSettings };

// The tag of each window as the program names it: "POP", "CLT", "SAMPLE", "CI", "CONT_SETTINGS".
std::string_view ActiveWindowTag(ActiveWindow window);

struct ProgramState {
  ProgramState();
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  // Open flags and the active window.
  int distribution_window_open = 0;
  int samples_window_open = 0;
  int intervals_window_open = 0;
  ActiveWindow active_window_tag = ActiveWindow::kDistribution;

  MeasurementMode measurement_mode = MeasurementMode::kContinuous;

  // Population. What is stored and computed from: the height of each point above the axis in
  // design units (pixels of the window at scale 1), the same at every display scale. The tops in
  // pixels of the Population window follow from it (PlacePopulationTops).
  int population_height[kPopulationSlots] = {};
  int population_top_y[kPopulationSlots] = {};
  float population_cum[kPopulationSlots] = {};
  int point_values[kDiscretePoints] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  float population_total = 0;
  float population_mean = 0;
  float population_sd = 0;
  float population_median = 0;
  float population_q1 = 0;
  float population_q3 = 0;
  int discrete_value_step = 1;
  int show_handles = 1;
  float hypothesised_mean = 5.0f;

  // Display transform: shown = (x - display_center) * display_scale + display_mean.
  float display_scale = 1.0f;
  float display_center = 0;
  float display_mean = 0;
  float display_shift = 0;

  // Population window geometry (set when it initialises).
  int pop_client_width = 0;
  float pop_scale_x = 1.0f;
  float pop_scale_y = 1.0f;
  int pop_axis_y = 0;
  int population_baseline_y = 0;
  int pop_plot_left = 0;
  int pop_plot_right = 0;
  Rect pop_name_box;
  Rect pop_plot_area;
  Rect pop_plot_rect;
  Rect handle_rects[12];
  int pop_dragging = 0;
  int dragged_handle = 0;
  int hover_handle = 0;
  int hover_handle_prev = 0;
  // Binomial window.
  Rect binom_plot_area;
  int binom_hover = 0;
  int binom_hover_prev = 0;
  int binom_dragging = 0;
  int binom_dragged = 0;

  // Sample store: records 1..kMaxSamples, allocated once, zero-filled; 1..samples_drawn are valid.
  struct FreeStore {
    void operator()(SampleRecord* p) const { std::free(p); }
  };
  std::unique_ptr<SampleRecord[], FreeStore> sample_store;

  // Series. sorted_means/sorted_rows keep stale entries above samples_drawn.
  float sorted_means[kMaxSamples + 1] = {};
  int sorted_rows[kMaxSamples + 1] = {};
  int series_sample_size = 0;
  int samples_drawn = 0;
  int samples_target = 0;
  int samples_exist = 0;
  float sum_of_means = 0;
  float sum_of_sds = 0;
  float mean_of_means = 0;
  float sd_of_means = 0;
  float mean_of_sds = 0;
  float sd_of_sds = 0;
  int last_bin = 0;
  // The largest cell count of any sample of the series, kept as samples arrive: the Samples
  // window's six view scales every page by it.
  int series_fullest_cell = 0;
  int bin_counts[kMaxBins + 1] = {};
  int seed_offset = 0;
  // A seed chosen for the draws (--seed, Options > Seed...) takes the calendar time's place.
  // draw_seed is the generator seed of the last draw, series_seed that of the draw that began the
  // current series.
  std::optional<std::uint32_t> chosen_seed;
  std::uint32_t draw_seed = 0;
  std::uint32_t series_seed = 0;

  // Series mode and animation.
  int add_more_mode = 1;
  std::string add_more_caption = "ADD";
  DrawSpeed draw_speed = DrawSpeed::k4;
  int bar_erase_pending = 1;
  Rect bar_increment_rect;
  int shading_enabled = 1;

  // Histogram display.
  HistogramWidth histogram_width = HistogramWidth::k51;
  float pixels_per_count = 4.0f;
  int y_tick_count = 3;
  int y_tick_step = 25;
  int highlight_pending = 0;
  Rect highlight_rect;
  int sample_selected = 0;
  int selected_rank = 0;
  Rect bar_rects[200];
  int bar_bins[200] = {};

  // Distribution window geometry and state.
  float dist_x_scale = 1.0f;
  float dist_y_scale = 1.0f;
  Rect plot_frame;
  int axis_left = 0;
  int axis_right = 0;
  int axis_top = 0;
  int axis_baseline = 0;
  int plot_height = 0;
  int tick_spacing_px = 0;
  int zoom_level = 0;
  int scroll_max = 151;
  int show_normal_outline = 0;
  int show_population_outline = 0;
  int dist_sample_size = 1;
  float standard_error = 0;
  int standard_error_px = 0;
  int mean_axis_x = 0;

  // Options and sliders.
  int show_z_values = 0;
  int show_t_values = 0;
  int proportion_above = 0;
  int one_slider = 1;
  int sliders_tandem = 0;
  int possible_mu = 0;
  float slider1_z = 0;
  float slider2_z = 0;
  float slider1_value = 0;
  float slider2_value = 0;
  // The display transform the two values above were written in, as x * scale + offset.
  double slider_values_scale = 1;
  double slider_values_offset = 0;
  int slider1_off_scale = 0;
  int slider2_off_scale = 0;
  Rect slider1_rect;
  Rect slider2_rect;
  int dragging_slider1 = 0;
  int dragging_slider2 = 0;
  int count_at_or_below_1 = 0;
  int count_at_or_below_2 = 0;

  // Samples window.
  float samples_scale_x = 1.0f;
  float samples_scale_y = 1.0f;
  int samples_scroll_pos = 0;
  int samples_single_view = 1;
  int samples_strip_only = 0;
  Rect samples_highlight_rect;
  Rect samples_slot_rects[6];
  float limit_low = 0;
  float limit_high = 10;
  Rect limit_low_rect;
  Rect limit_high_rect;
  int dragging_limit_low = 0;
  int dragging_limit_high = 0;

  // Confidence intervals: settings and results.
  int sigma_known = 1;
  int one_sided = 0;
  int low_end = 0;
  int use_z = 1;
  int sort_intervals = 0;
  int confidence_level = 95;
  float critical_value = 0;
  int t_degrees_of_freedom = 0;
  int intervals_in_count = 0;
  int intervals_out_count = 0;
  float selected_low = 0;
  float selected_high = 10;

  // Intervals window geometry and state.
  float intervals_scale_x = 1.0f;
  float intervals_scale_y = 1.0f;
  Rect intervals_plot_rect;
  Rect intervals_strip_rect;
  int ci_axis_left = 0;
  int ci_axis_right = 0;
  float ci_px_per_unit = 0;
  int mu_px_per_unit = 0;
  int intervals_first_shown = 1;
  int intervals_scroll_pos = 1;
  int intervals_selected_row = 1;
  std::string known_caption;
  std::string sided_caption;
  std::string end_caption;
  std::string critical_caption;
  int possible_mu_extra_height = 0;
  int intervals_window_width = 0;
  int intervals_window_height = 0;
  int mu_plausible = 1;
  int dragging_mu = 0;
  int mu_drag_x = 0;

  static constexpr std::string_view empty_text = "";
};

inline bool IsContinuous(const ProgramState& state) {
  return state.measurement_mode == MeasurementMode::kContinuous;
}
inline bool IsDiscrete(const ProgramState& state) {
  return state.measurement_mode == MeasurementMode::kDiscrete;
}
inline bool IsBinomial(const ProgramState& state) {
  return state.measurement_mode == MeasurementMode::kBinomial;
}

}  // namespace orvane
