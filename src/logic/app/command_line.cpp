/*
 * Turns the program's arguments into a CommandLine or an error text, and builds the usage texts of
 * the program and the tool. ParseCommandLine walks the arguments once: the toolkit's options are
 * skipped first, then come --draw and --set with two arguments each, then the options that
 * TakesValue lists, which ReadValue stores, and last the flags and a bare file name. The first bad
 * argument ends the walk, while conflicts between options are looked for after it. Names become
 * menu commands through the tables, and a command or button of 0 means the option was not given.
 */
#include "logic/app/command_line.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "logic/base/number_text.h"
#include "logic/core/series_seed.h"
#include "resources/command_ids.h"

namespace orvane {
namespace {

// Both ends of the range are accepted. Unreadable text and a number out of range give the same
// empty result, so ReadValue has one message for both.
std::optional<double> ParseScale(std::string_view text) {
  const std::optional<double> read = ReadDecimal(text);
  if (!read) return std::nullopt;
  const double value = *read;
  if (value < kMinUserScale || value > kMaxUserScale) return std::nullopt;
  return value;
}

// One entry of the tables below; CommandNamed looks the name up and hands back the command.
struct NamedCommand {
  std::string_view name;
  int command;
};

// The windows --show can name, by their Window menu commands.
constexpr NamedCommand kWindowCommands[] = {
    {"population", res::kCmdWindowPopulation}, {"distribution", res::kCmdWindowDistribution},
    {"samples", res::kCmdWindowSamples},       {"intervals", res::kCmdWindowIntervals},
    {"settings", res::kCmdWindowSettings},
};

// The shapes --shape can name, by their commands in the name box's menu.
constexpr NamedCommand kShapeCommands[] = {
    {"normal", res::kCmdShapeNormal},      {"bimodal", res::kCmdShapeBimodal},
    {"trimodal", res::kCmdShapeTrimodal},  {"skew-minus", res::kCmdShapeSkewMinus},
    {"skew-plus", res::kCmdShapeSkewPlus}, {"u-shaped", res::kCmdShapeUShaped},
    {"uniform", res::kCmdShapeUniform},
};

// These names are repeated by hand in ReadValue's error text and in ToolUsageText, so a new entry
// has to be added there as well.
constexpr NamedCommand kStatisticCommands[] = {
    {"mean", res::kCmdStatisticMean},
    {"median", res::kCmdStatisticMedian},
    {"sd", res::kCmdStatisticSd},
    {"variance", res::kCmdStatisticVariance},
};

constexpr NamedCommand kIntervalMethodCommands[] = {
    {"wald", res::kCmdIntervalWald},
    {"wilson", res::kCmdIntervalWilson},
    {"agresti-coull", res::kCmdIntervalAgrestiCoull},
    {"clopper-pearson", res::kCmdIntervalClopperPearson},
};

// The array's length is deduced, so tables of different sizes share this search. The match is
// exact, case included: "Mean" does not find "mean".
template <std::size_t N>
std::optional<int> CommandNamed(const NamedCommand (&table)[N], std::string_view name) {
  for (const NamedCommand& entry : table) {
    if (entry.name == name) return entry.command;
  }
  return std::nullopt;
}

// The Binomial window's button for the proportion: .05, .10, ... 1.00 are buttons 2..21.
std::optional<int> BinomialButton(std::string_view text) {
  const std::optional<double> read = ReadDecimal(text);
  if (!read) return std::nullopt;
  const double p = *read;
  const double steps = p * 20;
  const long step = std::lround(steps);
  // .35 gives 7 steps and so button 8, while .33 gives 6.6, which rounds to 7 and is refused for
  // being 0.4 away. The small tolerance is there because most multiples of .05 have no exact
  // binary form, so the product may miss the whole number slightly.
  if (step < 1 || step > 20 || std::fabs(steps - static_cast<double>(step)) > 1e-6) {
    return std::nullopt;
  }
  return static_cast<int>(step) + 1;
}

// A whole number the fields would take, as typed: digits only, at most five of them.
bool IsFieldNumber(std::string_view text) {
  // A sign, a space or a decimal point is refused, and so is 100000 with its six digits; leading
  // zeros pass.
  return !text.empty() && text.size() <= 5 &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Appends the commands in the order of the list and keeps duplicates. An unknown name stops it,
// with the commands before it already appended. One comma at the end is accepted, but an empty
// name before a comma is not.
bool ParseShowList(std::string_view list, std::vector<int>& commands) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    const std::optional<int> command = CommandNamed(kWindowCommands, name);
    if (!command) return false;
    commands.push_back(*command);
    // Without this exit, npos + 1 would wrap to 0, nothing would be removed and the loop would
    // never end on the last name.
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return true;
}

// The toolkit reads options of its own from the same command line (-platform offscreen,
// -style fusion), as programs built on it do everywhere; they are passed over here. Those that
// take a value take it as the next argument, -style and -stylesheet also after '='. The toolkit
// reads them with two dashes as well.
constexpr std::string_view kToolkitOptions[] = {
    "-platform",   "-platformtheme",   "-plugin",      "-style",
    "-stylesheet", "-qwindowgeometry", "-qwindowtitle"};

// Dropping one of two dashes lets a single table serve both spellings. Only the bare name matches
// here; the forms with '=' are left to IsToolkitOptionWithValue.
bool IsToolkitOption(std::string_view option) {
  if (option.starts_with("--")) option.remove_prefix(1);
  for (std::string_view name : kToolkitOptions) {
    if (option == name) return true;
  }
  return false;
}

// These forms carry their value themselves, so the parser must not skip the next argument after
// them.
bool IsToolkitOptionWithValue(std::string_view option) {
  if (option.starts_with("--")) option.remove_prefix(1);
  return option.starts_with("-style=") || option.starts_with("-stylesheet=");
}

// Matches both spellings of the style option, so that the parser can record that a style was asked
// for.
bool IsToolkitStyle(std::string_view option) {
  if (option.starts_with("--")) option.remove_prefix(1);
  return option == "-style" || option.starts_with("-style=");
}

// Each name here needs its own branch in ReadValue, which takes whatever is left over as --show
// and would read a new option's value as a list of windows.
bool TakesValue(std::string_view option) {
  return option == "--seed" || option == "--scale" || option == "--render-png" ||
         option == "--show" || option == "--shape" || option == "--binomial" ||
         option == "--statistic" || option == "--interval-method" || option == "--data" ||
         option == "--column" || option == "--session";
}

// Stores the option's value; returns the error for a value it cannot use.
std::string ReadValue(std::string_view option, std::string_view value, CommandLine& options) {
  if (option == "--seed") {
    options.seed = ParseSeed(value);
    return options.seed ? "" : "--seed wants a whole number from 0 to 4294967295";
  }
  if (option == "--scale") {
    const std::optional<double> scale = ParseScale(value);
    // Written only when the value was read, so a refused one leaves the scale as it was.
    if (scale) options.scale = *scale;
    return scale ? "" : "--scale wants a number from 0.5 to 4";
  }
  if (option == "--render-png") {
    options.render_png = value;
    return value.empty() ? "--render-png needs a file name" : "";
  }
  if (option == "--session") {
    options.session_file = value;
    return value.empty() ? "--session needs a file name" : "";
  }
  if (option == "--shape") {
    const std::optional<int> command = CommandNamed(kShapeCommands, value);
    options.shape_command = command.value_or(0);
    return command ? ""
                   : "--shape wants one of normal, bimodal, trimodal, skew-minus, skew-plus, "
                     "u-shaped, uniform";
  }
  if (option == "--binomial") {
    const std::optional<int> button = BinomialButton(value);
    options.binomial_button = button.value_or(0);
    return button ? "" : "--binomial wants a proportion from 0.05 to 1 in steps of 0.05";
  }
  if (option == "--statistic") {
    const std::optional<int> command = CommandNamed(kStatisticCommands, value);
    options.statistic_command = command.value_or(0);
    return command ? "" : "--statistic wants one of mean, median, sd, variance";
  }
  if (option == "--interval-method") {
    const std::optional<int> command = CommandNamed(kIntervalMethodCommands, value);
    options.interval_method_command = command.value_or(0);
    return command ? ""
                   : "--interval-method wants one of wald, wilson, agresti-coull, "
                     "clopper-pearson";
  }
  if (option == "--data") {
    options.data_file = value;
    return value.empty() ? "--data needs a file name" : "";
  }
  if (option == "--column") {
    options.data_column = value;
    return value.empty() ? "--column needs a column name" : "";
  }
  return ParseShowList(value, options.render_show)
             ? ""
             : "--show wants a comma-separated list of population, distribution, samples, "
               "intervals, settings";
}

}  // namespace

// An empty error means success; after an error the options read so far are still in the result. A
// repeated option replaces its earlier value, except --show, which adds to its list.
ParseResult ParseCommandLine(std::span<const std::string> args) {
  ParseResult result;
  CommandLine& options = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view option = args[i];
    // Noted before the toolkit's options are skipped, since both branches below go on to the next
    // argument.
    options.toolkit_style = options.toolkit_style || IsToolkitStyle(option);
    if (IsToolkitOptionWithValue(option)) continue;
    if (IsToolkitOption(option)) {
      if (i + 1 >= args.size() || std::string_view(args[i + 1]).starts_with("-")) {
        result.error = std::string(option) + " needs a value";
        return result;
      }
      // Steps over the value too; otherwise the "offscreen" of "-platform offscreen" would be
      // taken for a lesson file.
      ++i;
      continue;
    }
    // "--name=value" carries its value; otherwise it is the next argument, unless that is itself
    // an option.
    std::optional<std::string_view> value;
    // Split at the first '=', so --data=a=b.csv names the file a=b.csv. A bare file name
    // containing '=' stays whole because it lacks the two dashes.
    if (const size_t equals = option.find('='); option.starts_with("--") && equals != option.npos) {
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    if (option == "--draw" && !value) {
      // The size is tested first, so that neither argument is read past the end.
      const bool has_two =
          i + 2 < args.size() && IsFieldNumber(args[i + 1]) && IsFieldNumber(args[i + 2]);
      if (!has_two) {
        result.error =
            "--draw wants the sample size and the number of samples, e.g. --draw 25 1000";
        return result;
      }
      options.draw_sample_size = args[++i];
      options.draw_sample_count = args[++i];
      continue;
    }
    // The two texts are typed as they are (a mean may be negative); SET reads them.
    if (option == "--set" && !value) {
      // Only two dashes mark a missing text here, so that a mean of -5 gets through.
      if (i + 2 >= args.size() || args[i + 1].starts_with("--") || args[i + 2].starts_with("--")) {
        result.error = "--set wants the mean and the standard deviation, e.g. --set 500 100";
        return result;
      }
      options.set_mean = args[++i];
      options.set_sd = args[++i];
      continue;
    }
    if (TakesValue(option)) {
      // A value starting with two dashes can be given only after '='. In "--seed --discrete" the
      // second option is not swallowed and --seed is reported.
      if (!value && i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
        value = args[++i];
      }
      if (!value) {
        result.error = std::string(option) + " needs a value";
        return result;
      }
      result.error = ReadValue(option, *value, options);
      if (!result.error.empty()) return result;
      continue;
    }
    if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--benchmark-startup") {
      options.benchmark_startup = true;
    } else if (option == "--discrete") {
      options.discrete = true;
    } else if (!option.starts_with("-") && !value && options.session_file.empty()) {
      // A file named on its own is a lesson file to open, as a file manager starts the program.
      options.session_file = option;
    } else {
      // A second bare file name ends up here as well, because session_file is already filled.
      result.error = "unknown option " + std::string(option);
      return result;
    }
    // Refuses forms such as --help=1, whose flag has just been set.
    if (value) {
      result.error = std::string(option) + " takes no value";
      return result;
    }
  }
  // Checked after the loop, so the order of the options does not matter. The three checks do not
  // return, so when several apply the last message is the one kept.
  if (options.binomial_button != 0 && (options.discrete || options.shape_command != 0)) {
    result.error =
        "--binomial sets up a Binomial population: it goes with neither --discrete nor "
        "--shape";
  }
  if (!options.data_file.empty() &&
      (options.binomial_button != 0 || options.discrete || options.shape_command != 0)) {
    result.error = "--data sets up the population from a file: it goes with no other population";
  }
  if (!options.data_column.empty() && options.data_file.empty()) {
    result.error = "--column names a column of the --data file";
  }
  return result;
}

namespace {

// What follows the usage line of the program and of the tool.
std::string_view ProgramOptionsText() {
  return "Sampling distributions and confidence intervals by simulation.\n"
         "\n"
         "  --seed N     reproducible session: seed the random generator from N, not the clock\n"
         "  --scale F    enlarge everything by F (0.5 to 4), on top of the screen's pixel ratio;\n"
         "               lowered to what the screen holds\n"
         "  --help       show this text\n"
         "  FILE.orvane  open this lesson file (also --session FILE)\n"
         "A value may also follow its option after '=': --seed=42, --scale=1.5.\n"
         "The toolkit's own options are taken as well: -platform NAME, -style NAME, ...\n"
         "\n"
         "For development:\n"
         "  --discrete           start in Discrete mode (Measurement > Discrete)\n"
         "  --shape NAME         start with this shape from the name box's menu: normal, bimodal,\n"
         "                       trimodal, skew-minus, skew-plus, u-shaped, uniform\n"
         "  --binomial P         start in Binomial mode with the proportion P (0.05 to 1, in "
         "steps\n"
         "                       of 0.05)\n"
         "  --data FILE          start with the population from this data file (File > Open\n"
         "                       Data); --column NAME takes that column of it\n";
}

}  // namespace

// Joins the shared text to the program's own usage line.
std::string UsageText() {
  return "Usage: orvane [options] [FILE.orvane]\n" + std::string(ProgramOptionsText());
}

std::string ToolUsageText() {
  return "Usage: orvane_tool [options]\n" + std::string(ProgramOptionsText()) +
         "  --render-png FILE    paint the main frame into FILE (PNG) and quit\n"
         "  --show LIST          before --render-png, show these windows (comma-separated:\n"
         "                       population, distribution, samples, intervals, settings)\n"
         "  --draw N K           before --render-png, type N and K into the Distribution\n"
         "                       window's fields and click DRAW SAMPLES at speed F\n"
         "  --set MEAN SD        before --render-png (and --draw), type MEAN and SD into the\n"
         "                       Settings dialog and click SET\n"
         "  --statistic NAME     before --render-png (and --draw), choose Options > Statistic:\n"
         "                       mean, median, sd or variance\n"
         "  --interval-method NAME  before --render-png, choose Options > Proportion Interval:\n"
         "                       wald, wilson, agresti-coull or clopper-pearson\n"
         "  --benchmark-startup  quit as soon as the main frame has been painted\n"
         "Or: orvane_tool pictures [SET...] renders picture sets to $ORVANE_RENDER_DIR\n";
}

// Goes through the options in this fixed order, not in the order typed, and returns an empty view
// if none was given. ParseCommandLine accepts them all, so refusing them is left to the caller. An
// option added to the tool's part of ToolUsageText belongs here too.
std::string_view ToolOnlyOption(const CommandLine& options) {
  if (!options.render_png.empty()) return "--render-png";
  if (!options.render_show.empty()) return "--show";
  if (options.draw_sample_size) return "--draw";
  if (options.set_mean) return "--set";
  if (options.statistic_command != 0) return "--statistic";
  if (options.interval_method_command != 0) return "--interval-method";
  if (options.benchmark_startup) return "--benchmark-startup";
  return {};
}

}  // namespace orvane
