// The command line: the options a student or teacher types, and the answers to mistyped ones.
#include "logic/app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/command_ids.h"

namespace orvane {
namespace {

ParseResult Parse(std::vector<std::string> args) {
  return ParseCommandLine(args);
}

TEST(AppCommandLine, NoArgumentsMeansClockSeedAndScaleOne) {
  const ParseResult result = Parse({});
  EXPECT_TRUE(result.error.empty());
  EXPECT_FALSE(result.options.seed.has_value());
  EXPECT_EQ(result.options.scale, 1.0);
  EXPECT_FALSE(result.options.help);
}

TEST(AppCommandLine, ReadsSeedScaleHelpAndShowList) {
  const ParseResult result =
      Parse({"--seed", "42", "--scale", "1.5", "--help", "--show", "samples,intervals"});
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.options.seed, 42u);
  EXPECT_EQ(result.options.scale, 1.5);
  EXPECT_TRUE(result.options.help);
  EXPECT_EQ(result.options.render_show,
            (std::vector<int>{res::kCmdWindowSamples, res::kCmdWindowIntervals}));
}

// Each option's value may follow it as the next argument or after '=', as GNU programs allow.
TEST(AppCommandLine, ReadsAValueAfterAnEqualsSignAsWell) {
  const ParseResult result =
      Parse({"--seed=42", "--scale=1.5", "--show=samples", "--render-png=a=b.png"});
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.options.seed, 42u);
  EXPECT_EQ(result.options.scale, 1.5);
  EXPECT_EQ(result.options.render_show, (std::vector<int>{res::kCmdWindowSamples}));
  EXPECT_EQ(result.options.render_png, "a=b.png");
}

// The toolkit's own options stand beside the program's and are left for the toolkit to read.
TEST(AppCommandLine, PassesOverTheToolkitsOwnOptions) {
  struct Case {
    std::vector<std::string> args;
    bool style;  // the toolkit's style was chosen
  };
  const Case accepted[] = {
      {{"-platform", "offscreen", "--seed", "3"}, false},
      {{"--seed=3", "-style", "fusion"}, true},
      {{"-style=windows", "--seed", "3", "-stylesheet=big.qss"}, true},
      {{"--platform", "windows:fontengine=freetype", "--seed=3"}, false},
      {{"-platform", "offscreen:configfile=screen.json", "--style", "fusion", "--seed", "3"}, true},
      {{"-stylesheet", "big.qss", "--seed", "3"}, false},
  };
  for (const Case& c : accepted) {
    const ParseResult result = Parse(c.args);
    EXPECT_EQ(result.error, "") << c.args.front();
    EXPECT_EQ(result.options.seed, 3u) << c.args.front();
    EXPECT_EQ(result.options.toolkit_style, c.style) << c.args.front();
  }
  const std::vector<std::vector<std::string>> refused = {
      {"-platform"},
      {"--seed", "3", "-style"},
      {"-platform", "--seed", "3"},  // an option is no platform name
      {"-platform=offscreen"},       // the toolkit reads no '=' here
      {"-stile", "fusion"},
  };
  for (const auto& args : refused) {
    EXPECT_NE(Parse(args).error, "") << args.front() << " " << args.back();
  }
}

TEST(AppCommandLine, NamesThePopulationToStartWith) {
  struct Case {
    std::vector<std::string> args;
    bool discrete;
    int shape_command;
    int binomial_button;
  };
  const Case cases[] = {
      {{"--shape", "normal"}, false, res::kCmdShapeNormal, 0},
      {{"--discrete", "--shape=u-shaped"}, true, res::kCmdShapeUShaped, 0},
      {{"--shape", "skew-minus"}, false, res::kCmdShapeSkewMinus, 0},
      {{"--shape", "skew-plus"}, false, res::kCmdShapeSkewPlus, 0},
      {{"--shape", "bimodal"}, false, res::kCmdShapeBimodal, 0},
      {{"--shape", "trimodal"}, false, res::kCmdShapeTrimodal, 0},
      {{"--shape", "uniform"}, false, res::kCmdShapeUniform, 0},
      {{"--discrete"}, true, 0, 0},
      // The Binomial window's buttons .05 .. 1.00 are controls 2 .. 21.
      {{"--binomial", "0.05"}, false, 0, 2},
      {{"--binomial=.35"}, false, 0, 8},
      {{"--binomial", "1"}, false, 0, 21},
  };
  for (const Case& c : cases) {
    const ParseResult result = Parse(c.args);
    ASSERT_TRUE(result.error.empty()) << c.args.back() << ": " << result.error;
    EXPECT_EQ(result.options.discrete, c.discrete) << c.args.back();
    EXPECT_EQ(result.options.shape_command, c.shape_command) << c.args.back();
    EXPECT_EQ(result.options.binomial_button, c.binomial_button) << c.args.back();
  }
}

TEST(AppCommandLine, ReadsADrawForTheRendering) {
  const ParseResult result = Parse({"--shape", "skew-plus", "--draw", "25", "1000", "--seed", "3"});
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.options.shape_command, res::kCmdShapeSkewPlus);
  EXPECT_EQ(result.options.draw_sample_size, "25");
  EXPECT_EQ(result.options.draw_sample_count, "1000");
  EXPECT_EQ(result.options.seed, 3u);
  const ParseResult set = Parse({"--set", "-999999", "0.001", "--draw", "10", "1000"});
  ASSERT_TRUE(set.error.empty()) << set.error;
  EXPECT_EQ(set.options.set_mean, "-999999");
  EXPECT_EQ(set.options.set_sd, "0.001");
  EXPECT_EQ(set.options.draw_sample_size, "10");
  const ParseResult chosen = Parse({"--statistic", "variance", "--interval-method=agresti-coull"});
  ASSERT_TRUE(chosen.error.empty()) << chosen.error;
  EXPECT_EQ(chosen.options.statistic_command, res::kCmdStatisticVariance);
  EXPECT_EQ(chosen.options.interval_method_command, res::kCmdIntervalAgrestiCoull);
  EXPECT_EQ(Parse({"--statistic", "median"}).options.statistic_command, res::kCmdStatisticMedian);
  EXPECT_EQ(Parse({"--interval-method", "clopper-pearson"}).options.interval_method_command,
            res::kCmdIntervalClopperPearson);
}

// A file manager starts the program with the lesson file on its own; the tool names it after
// --session.
TEST(AppCommandLine, TakesALessonFileToOpen) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/home/t/My lesson.orvane", "--seed", "3"},
        std::vector<std::string>{"--session", "/home/t/My lesson.orvane"},
        std::vector<std::string>{"--session=/home/t/My lesson.orvane"}}) {
    const ParseResult result = Parse(args);
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_EQ(result.options.session_file, "/home/t/My lesson.orvane");
  }
  EXPECT_FALSE(Parse({"a.orvane", "b.orvane"}).error.empty()) << "one lesson at a time";
  EXPECT_FALSE(Parse({"--session"}).error.empty());
}

TEST(AppCommandLine, RefusesWhatItCannotUse) {
  const std::vector<std::vector<std::string>> bad = {
      {"--seed"},                               // no value
      {"--render-png", "--benchmark-startup"},  // an option is no file name
      {"--seed", "-1"},                         // negative
      {"--seed", "12abc"},                      // trailing letters
      {"--seed", "99999999999"},                // beyond 32 bits
      {"--scale", "0"},                         // below the smallest factor
      {"--scale", "4.5"},                       // above the largest factor
      {"--scale", "nan"},
      {"--scale", "inf"},
      {"--scale", "1e999"},
      {"--show", "population,plot"},
      {"--shape", "square"},
      {"--draw", "25"},                 // the number of samples is missing
      {"--draw", "25", "--seed", "1"},  // an option is no number
      {"--draw", "x", "10"},
      {"--draw", "25", "1234567"},  // more digits than a field holds
      {"--set", "500"},             // the SD is missing
      {"--set", "500", "--draw", "10", "100"},
      {"--frobnicate"},
      {"--seed="},     // an empty value
      {"--help=yes"},  // a switch takes no value
      {"--shape", "bell"},
      {"--shape", "Normal"},   // the names are lower case, as typed on a command line
      {"--binomial", "0.33"},  // no button for it
      {"--binomial", "0"},
      {"--binomial", "1.05"},
      {"--binomial", "0.5", "--shape", "normal"},  // a Binomial population has no shapes
      {"--discrete", "--binomial", "0.5"},
      {"--statistic", "mode"},
      {"--statistic"},
      {"--interval-method", "exact"},
  };
  for (const auto& args : bad) {
    EXPECT_FALSE(Parse(args).error.empty()) << args.front() << " " << args.back();
  }
}

}  // namespace
}  // namespace orvane
