// A lesson file's contents: everything a student sees and sets in one session, in the program's
// own types, with the series kept as the seed and size of each draw rather than its values (the
// program draws the very same samples again from them). A Session read from a file has been
// checked field by field: every value is in range and may be applied as it is.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logic/app/active_window.h"
#include "logic/core/draw_speed.h"
#include "logic/distribution/histogram_width.h"
#include "logic/intervals/proportion_interval_method.h"
#include "logic/population/measurement_mode.h"
#include "logic/population/population_points.h"
#include "logic/state/series_seed_state.h"
#include "logic/stats/sample_statistic.h"

namespace orvane {

// The format this program writes; files of a later version are refused, earlier ones read with
// the start-up value for every field they do not hold.
inline constexpr int kSessionFormatVersion = 1;

// Options > Observed Values, Z-Values, T-Values.
enum class ShownValues { kObserved, kZ, kT };
// Options > One Slider, Two Sliders Separate, Two Sliders Tandem.
enum class SessionSliderMode { kOne, kTwoSeparate, kTwoTandem };

// One floating window: shown or hidden, whether it counts as open (a window the start-up created
// hidden does, one the student closed does not: only open windows are redrawn), and its outer
// top-left corner in the window area, and the zoom it is shown at (1: its built size).
struct SessionWindow {
  int shown = 0;
  int open = 1;
  int x = kKeepPlace;
  int y = kKeepPlace;
  double zoom = 1.0;
  // The zooms a window can be shown at.
  static constexpr double kMinZoom = 0.25;
  static constexpr double kMaxZoom = 8.0;
  // A file that gives no corner leaves the window where it is.
  static constexpr int kKeepPlace = -1000000;
};

// The windows a session places, in the order of ActiveWindow: Population (the Binomial window in
// Binomial mode), Distribution, Samples, Intervals, Settings.
inline constexpr int kSessionWindows = 5;

struct Session {
  // Population: one height per point of the mode (51, 11 or 2), in design units 0..260.
  MeasurementMode mode = MeasurementMode::kContinuous;
  std::vector<int> heights = std::vector<int>(kContinuousPoints + 1, 0);  // [1..points]
  std::string shape_name = "DISTRIBUTION";
  // A Binomial population may be given by its proportion p instead of its two heights (a file
  // written by hand); the program sets the bars for it as its p buttons do.
  std::optional<float> binomial_p;

  // Settings: the display transform exactly as it was, and the texts of its two fields.
  float display_scale = 1;
  float display_center = 0;
  float display_mean = 0;
  float display_shift = 0;
  std::string settings_mean_text;
  std::string settings_sd_text;

  // The sample size and number of samples fields as typed, the series mode and the speed.
  std::string sample_size_text;
  std::string sample_count_text;
  int add_more_mode = 0;
  DrawSpeed draw_speed = DrawSpeed::k4;

  // Distribution window and Options menu.
  HistogramWidth histogram_width = HistogramWidth::k51;
  int histogram_scroll = 0;
  int show_normal_outline = 0;
  int show_population_outline = 0;
  ShownValues shown_values = ShownValues::kObserved;
  int proportion_above = 0;
  SessionSliderMode slider_mode = SessionSliderMode::kOne;
  float slider1_z = 0;
  float slider2_z = 0;
  // Options > Statistic and Options > Proportion Interval.
  SampleStatistic sample_statistic = SampleStatistic::kMean;
  ProportionIntervalMethod interval_method = ProportionIntervalMethod::kWald;

  // Samples window.
  int samples_single_view = 1;
  int samples_scroll_pos = 0;
  float limit_low = 0;
  float limit_high = 10;

  // Intervals window.
  std::string confidence_level_text = "95";
  int sigma_known = 1;
  int one_sided = 0;
  int low_end = 0;
  int use_z = 1;
  int sort_intervals = 0;
  int possible_mu = 0;
  float hypothesised_mean = 5;
  int intervals_page_first = 1;
  int intervals_scroll_pos = 1;

  // Seeds: the one chosen for the next draws (none: the clock) and the offset the last draw left.
  std::optional<std::uint32_t> chosen_seed;
  int seed_offset = 0;

  // Windows.
  std::array<SessionWindow, kSessionWindows> windows{SessionWindow{.shown = 1}};
  ActiveWindow active_window = ActiveWindow::kSettings;

  // The series: its sample size and its draws in order (the first one began it).
  int series_sample_size = 0;
  std::vector<SeriesDraw> draws;
  // The selected sample's place among the sorted means (1-based), 0 when none is selected.
  int selected_rank = 0;
};

// The number of points of a mode: 51, 11 or 2.
int PointsOfMode(MeasurementMode mode);

}  // namespace orvane
