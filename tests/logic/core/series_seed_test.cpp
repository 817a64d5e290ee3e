// Seeds as the user meets them: the text typed for the next draws, a chosen seed taking the
// clock's place, and the status line naming the seed of the series after each draw.
#include "logic/core/series_seed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/core/program_state.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
#include "logic/population/preset_shapes.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/recording_windows.h"

namespace orvane {
namespace {

TEST(SeriesSeedEntry, BlankAsksForTheClockDigitsAreTheSeedAnythingElseIsRefused) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> seed;
    bool accepted;
  };
  const Case cases[] = {
      {"", std::nullopt, true},
      {"   ", std::nullopt, true},
      {"42", 42u, true},
      {"  42 ", 42u, true},
      {"0", 0u, true},
      {"4294967295", 4294967295u, true},
      {"4294967296", std::nullopt, false},  // beyond 32 bits
      {"-1", std::nullopt, false},
      {"+7", std::nullopt, false},
      {"12abc", std::nullopt, false},
      {"1.5", std::nullopt, false},
      {"1e3", std::nullopt, false},
      {"4 2", std::nullopt, false},
      {"seed", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const SeedEntry entry = ReadSeedEntry(c.text);
    EXPECT_EQ(entry.seed, c.seed) << '"' << c.text << '"';
    EXPECT_EQ(entry.refusal.empty(), c.accepted) << '"' << c.text << '"';
    if (!c.accepted) {
      EXPECT_EQ(entry.refusal, kSeedRefusal);
    }
  }
}

// A state with the Normal shape, the three windows closed, and the recorder's clock and seed
// offset (1,000,000 and 12,345).
struct SeededEngine {
  SeededEngine() : state(MakePopulationState(MeasurementMode::kContinuous)), windows(*state) {
    ApplyPresetShape(*state, PresetShape::kNormal);
    ComputePopulationStatistics(*state);
  }
  void Draw(int n, int k) {
    windows.fields[EngineField::kDistSampleSize] = std::to_string(n);
    windows.fields[EngineField::kDistSampleCount] = std::to_string(k);
    windows.calls.clear();
    DrawSamples(*state, windows);
  }
  std::vector<float> Means() const {
    std::vector<float> means;
    for (int r = 1; r <= state->series_totals.samples_drawn; ++r)
      means.push_back(state->series_store.sample_store[r].mean);
    return means;
  }
  bool AskedTheClock() const {
    return std::find(windows.calls.begin(), windows.calls.end(), "Clock") != windows.calls.end();
  }

  std::unique_ptr<ProgramState> state;
  RecordingWindows windows;
};

TEST(SeriesSeedChoice, AChosenSeedTakesTheClocksPlaceAndStartsTheDrawsAfresh) {
  SeededEngine a;
  a.Draw(5, 10);
  EXPECT_TRUE(a.AskedTheClock());
  EXPECT_EQ(a.state->series_seeds.draw_seed, 1'012'345u);

  // Another session at another time, with other draws behind it: the same seed, population and
  // settings give the same series, and the draws after it follow from it alike.
  SeededEngine b;
  b.windows.clock = 5;
  b.Draw(7, 3);
  ChooseSeed(*a.state, 99);
  ChooseSeed(*b.state, 99);
  a.Draw(5, 10);
  b.Draw(5, 10);
  EXPECT_FALSE(a.AskedTheClock());
  EXPECT_EQ(a.state->series_seeds.draw_seed, 99u);
  EXPECT_EQ(a.Means(), b.Means());
  a.Draw(5, 10);
  b.Draw(5, 10);
  EXPECT_EQ(a.Means(), b.Means());
  EXPECT_NE(a.state->series_seeds.draw_seed, 99u);

  // An empty choice gives the draws back to the clock.
  ChooseSeed(*a.state, std::nullopt);
  const int offset = a.state->series_seeds.seed_offset;
  a.Draw(5, 10);
  EXPECT_TRUE(a.AskedTheClock());
  EXPECT_EQ(a.state->series_seeds.draw_seed, static_cast<std::uint32_t>(1'000'000 + offset));
}

// The seed that began the series, and in ADD MORE mode the seed of the samples just added.
TEST(SeriesSeedChoice, TheStatusBarNamesTheSeedOfTheSeriesAfterEachDraw) {
  SeededEngine e;
  ChooseSeed(*e.state, 1234567);
  e.Draw(5, 3);
  EXPECT_EQ(e.windows.status_text, "Series seed 1234567");
  EXPECT_EQ(e.state->series_seeds.series_seed, 1234567u);

  e.state->series_mode.add_more_mode = 1;
  const std::uint32_t added =
      static_cast<std::uint32_t>(1234567 + e.state->series_seeds.seed_offset);
  e.Draw(5, 4);
  EXPECT_EQ(e.windows.status_text,
            "Series seed 1234567; samples 4-7 seed " + std::to_string(added));

  // Another sample size begins a new series, even in ADD MORE mode.
  e.Draw(6, 2);
  EXPECT_EQ(e.windows.status_text,
            "Series seed " + std::to_string(e.state->series_seeds.draw_seed));

  // A draw that draws nothing says nothing.
  e.windows.status_text.clear();
  e.Draw(6, 0);
  EXPECT_EQ(e.windows.status_text, "");
}

}  // namespace
}  // namespace orvane
