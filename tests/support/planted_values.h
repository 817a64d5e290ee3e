// A test's own sample values, put where the program finds them. The store keeps no values, only
// the generator state each sample was drawn from and the series' draw source, so a hand-made series
// is planted as a Discrete source under which each record's state draws exactly the given values:
// the generator's outputs that those values take are pointed at points holding them. Up to 255
// different values in a series. Only the values: the cells, mean and SD are the caller's.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "logic/base/random15.h"
#include "logic/core/draw_source.h"
#include "logic/core/program_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane::testing {

// samples[r - 1] becomes sample r of a series of that many samples, all of the first one's size.
inline void PlantSeries(ProgramState& s, const std::vector<std::vector<float>>& samples) {
  DrawSource& source = s.series_store.series_source;
  source.rule = DrawRule::kDiscrete;
  std::fill(std::begin(source.point), std::end(source.point), 0);
  int points = 0;
  auto point_of = [&](float x) -> int {
    for (int k = 1; k <= points; ++k)
      if (source.point_value[k] == x) return k;
    if (points == 255) return 0;
    source.point_value[++points] = x;
    return points;
  };
  s.series_totals.samples_drawn = static_cast<int>(samples.size());
  s.series_totals.series_sample_size = samples.empty() ? 0 : static_cast<int>(samples[0].size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::vector<int> wanted;
    for (float x : samples[i]) wanted.push_back(point_of(x));
    ASSERT_EQ(std::count(wanted.begin(), wanted.end(), 0), 0) << "more than 255 values";
    // Tries generator states until one whose outputs meet no output claimed for another value.
    bool planted = false;
    for (std::uint32_t seed = 1; !planted && seed < 100000; ++seed) {
      Random15 random(seed * 7919 + static_cast<std::uint32_t>(i));
      const std::uint64_t start = random.State();
      std::vector<std::uint8_t> table(std::begin(source.point), std::end(source.point));
      planted = true;
      for (int k : wanted) {
        random.Next();
        std::uint8_t& point = table[static_cast<std::size_t>(random.Next())];
        if (point != 0 && point != k) planted = false;
        point = static_cast<std::uint8_t>(k);
      }
      if (!planted) continue;
      std::copy(table.begin(), table.end(), source.point);
      s.series_store.sample_store[i + 1].start_state = start;
    }
    ASSERT_TRUE(planted) << "sample " << i + 1 << " found no generator state";
  }
}

}  // namespace orvane::testing
