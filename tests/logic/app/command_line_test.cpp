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

TEST(AppCommandLine, ReadsAShapeAndADrawForTheRendering) {
  const ParseResult result = Parse({"--shape", "skew+", "--draw", "25", "1000", "--seed", "3"});
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.options.render_shape, res::kCmdShapeSkewPlus);
  EXPECT_EQ(result.options.draw_sample_size, "25");
  EXPECT_EQ(result.options.draw_sample_count, "1000");
  EXPECT_EQ(result.options.seed, 3u);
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
      {"--frobnicate"},
  };
  for (const auto& args : bad) {
    EXPECT_FALSE(Parse(args).error.empty()) << args.front() << " " << args.back();
  }
}

}  // namespace
}  // namespace orvane
