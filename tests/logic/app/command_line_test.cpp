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
      {"--frobnicate"},
  };
  for (const auto& args : bad) {
    EXPECT_FALSE(Parse(args).error.empty()) << args.front() << " " << args.back();
  }
}

}  // namespace
}  // namespace orvane
