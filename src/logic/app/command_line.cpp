#include "logic/app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "logic/core/series_seed.h"
#include "resources/command_ids.h"

namespace orvane {
namespace {

std::optional<double> ParseScale(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  if (value < kMinUserScale || value > kMaxUserScale) return std::nullopt;
  return value;
}

// The windows --show can name, by their Window menu commands.
std::optional<int> WindowCommand(std::string_view name) {
  if (name == "population") return res::kCmdWindowPopulation;
  if (name == "distribution") return res::kCmdWindowDistribution;
  if (name == "samples") return res::kCmdWindowSamples;
  if (name == "intervals") return res::kCmdWindowIntervals;
  if (name == "settings") return res::kCmdWindowSettings;
  return std::nullopt;
}

bool ParseShowList(std::string_view list, std::vector<int>& commands) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    const std::optional<int> command = WindowCommand(name);
    if (!command) return false;
    commands.push_back(*command);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return true;
}

}  // namespace

ParseResult ParseCommandLine(std::span<const std::string> args) {
  ParseResult result;
  CommandLine& options = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // An option's value is the next argument, unless that is itself an option.
    const bool has_value = i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--");
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--benchmark-startup") {
      options.benchmark_startup = true;
    } else if (arg == "--seed" || arg == "--scale" || arg == "--render-png" || arg == "--show") {
      if (!has_value) {
        result.error = std::string(arg) + " needs a value";
        return result;
      }
      const std::string_view value = args[++i];
      if (arg == "--seed") {
        options.seed = ParseSeed(value);
        if (!options.seed) result.error = "--seed wants a whole number from 0 to 4294967295";
      } else if (arg == "--scale") {
        const std::optional<double> scale = ParseScale(value);
        if (scale) {
          options.scale = *scale;
        } else {
          result.error = "--scale wants a number from 0.5 to 4";
        }
      } else if (arg == "--render-png") {
        options.render_png = value;
        if (value.empty()) result.error = "--render-png needs a file name";
      } else if (!ParseShowList(value, options.render_show)) {
        result.error =
            "--show wants a comma-separated list of population, distribution, samples, "
            "intervals, settings";
      }
      if (!result.error.empty()) return result;
    } else {
      result.error = "unknown option " + std::string(arg);
      return result;
    }
  }
  return result;
}

std::string UsageText() {
  return "Usage: orvane [options]\n"
         "Sampling distributions and confidence intervals by simulation.\n"
         "\n"
         "  --seed N     reproducible session: seed the random generator from N, not the clock\n"
         "  --scale F    enlarge every window by F (0.5 to 4), on top of the screen's pixel "
         "ratio;\n"
         "               lowered to what the screen holds\n"
         "  --help       show this text\n"
         "\n"
         "For development:\n"
         "  --render-png FILE    paint the main frame into FILE (PNG) and quit\n"
         "  --show LIST          before --render-png, show these windows (comma-separated:\n"
         "                       population, distribution, samples, intervals, settings)\n"
         "  --benchmark-startup  quit as soon as the main frame has been painted\n";
}

}  // namespace orvane
