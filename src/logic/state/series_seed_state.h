// The generator seeds of the series and its draws in order, from which a saved session draws the
// very same series again.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane {

// One draw of the current series: the generator seed it began with and the samples it added.
struct SeriesDraw {
  std::uint32_t seed = 0;
  int samples = 0;
};

struct SeriesSeedState {
  // Keeps room for the longest series, so that a draw allocates nothing.
  SeriesSeedState();

  int seed_offset = 0;
  // A seed chosen for the draws (--seed, Options > Seed...) takes the calendar time's place.
  // draw_seed is the generator seed of the last draw, series_seed that of the draw that began the
  // current series.
  std::optional<std::uint32_t> chosen_seed;
  std::uint32_t draw_seed = 0;
  std::uint32_t series_seed = 0;
  std::vector<SeriesDraw> series_draws;
};

}  // namespace orvane
