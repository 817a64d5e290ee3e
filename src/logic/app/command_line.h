// The program's command line: --seed N, --scale F and --help, plus options for development: the
// population to start with (--discrete, --shape, --binomial) and, for the development tool only,
// --benchmark-startup, --render-png, --show, --draw and --set. A value follows its option as the
// next argument or after '='
// (--seed 42 or --seed=42). Parsing is pure; main() acts on the result.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The user factor of --scale is limited to this range, so that the largest window at the largest
// factor still fits the off-screen images.
inline constexpr double kMinUserScale = 0.5;
inline constexpr double kMaxUserScale = 4.0;

struct CommandLine {
  // Seeds the generator from this number instead of the clock: a reproducible session.
  std::optional<std::uint32_t> seed;
  double scale = 1.0;
  // Lower an enlargement that would not fit the screen (see screen_fit.h). The program always
  // does; tests that lay windows out at an exact factor on the small test screen do not.
  bool fit_to_screen = false;
  bool help = false;
  // The toolkit's -style was given: its choice of style is the user's (see main.cpp).
  bool toolkit_style = false;
  // Quits as soon as the main frame with the Population window has been painted once.
  bool benchmark_startup = false;
  // Renders the main frame to this PNG file and quits.
  std::string render_png;
  // Windows to show before rendering, by their Window menu command ids.
  std::vector<int> render_show;
  // The population to start with, set up as a student would: Measurement > Discrete first, then
  // the shape chosen from the name box's menu (its command id, 0 for none); or Measurement >
  // Binomial and the proportion's button (its control id, 0 for none).
  bool discrete = false;
  int shape_command = 0;
  int binomial_button = 0;
  // Or the population from this data file, as File > Open Data would set it up; data_column
  // names the column to take instead of asking.
  std::string data_file;
  std::string data_column;
  // Before rendering, type these into the Distribution window's sample size and number of samples
  // and click DRAW SAMPLES at speed "F".
  std::optional<std::string> draw_sample_size;
  std::optional<std::string> draw_sample_count;
  // Before rendering (and before the draw), type these into the Settings dialog's mean and
  // standard deviation and click SET.
  std::optional<std::string> set_mean;
  std::optional<std::string> set_sd;
  // Before rendering (and before the draw), choose these items of Options > Statistic and
  // Options > Proportion Interval (their command ids, 0 for none).
  int statistic_command = 0;
  int interval_method_command = 0;
  // A lesson file to open at start-up: named on its own (as a file manager passes it) or after
  // --session.
  std::string session_file;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the command line was understood
};

// args excludes the program name. Unknown options, missing values and numbers out of range give an
// error; nothing is clamped silently.
ParseResult ParseCommandLine(std::span<const std::string> args);

// The text --help prints.
std::string UsageText();

// The program's text with the development tool's own options after it (orvane_tool --help).
std::string ToolUsageText();

// The first option of the development tool the command line holds, or empty: the program itself
// paints no files and times nothing.
std::string_view ToolOnlyOption(const CommandLine& options);

}  // namespace orvane
