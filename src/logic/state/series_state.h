// The series of samples: the store they are drawn into, the sorted means, the running totals and
// histogram counts, the seeds, and how the next draw adds to the series and is animated.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/base/rect.h"

namespace orvane {

inline constexpr int kMaxSampleSize = 1000;
inline constexpr int kMaxSamples = 10000;
inline constexpr int kSampleCells = 21;
inline constexpr int kMaxBins = 202;

// One drawn sample. values[1..n] in drawing order; cell c counts the values x with
// trunc(2x + 1) = c (Binomial: x + 1); sd has divisor n - 1 and is -1 when n = 1. The median
// (valid for the records up to medians_through) lies beside the mean and SD so that a pass reading
// all three touches one cache line.
struct SampleRecord {
  float values[kMaxSampleSize + 1];
  int cell_counts[kSampleCells + 1];
  float mean;
  float sd;
  float median;
};

// The five draw speeds, named by the captions of their buttons, fastest first ("F" draws nothing
// per sample; "4", "3", "2" and "S" draw each sample and pause longer and longer after it).
enum class DrawSpeed { kF, k4, k3, k2, kS };

// One draw of the current series: the generator seed it began with and the samples it added.
struct SeriesDraw {
  std::uint32_t seed = 0;
  int samples = 0;
};

struct SeriesState {
  // Allocates the zero-filled sample store.
  SeriesState();

  // Sample store: records 1..kMaxSamples, allocated once, zero-filled; 1..samples_drawn are valid.
  struct FreeStore {
    void operator()(SampleRecord* p) const { std::free(p); }
  };
  std::unique_ptr<SampleRecord[], FreeStore> sample_store;

  // Series. sorted_means/sorted_rows keep stale entries above samples_drawn.
  float sorted_means[kMaxSamples + 1] = {};
  int sorted_rows[kMaxSamples + 1] = {};
  int series_sample_size = 0;
  int samples_drawn = 0;
  int samples_target = 0;
  int samples_exist = 0;
  float sum_of_means = 0;
  float sum_of_sds = 0;
  float mean_of_means = 0;
  float sd_of_means = 0;
  float mean_of_sds = 0;
  float sd_of_sds = 0;
  int last_bin = 0;
  // The largest cell count of any sample of the series, kept as samples arrive: the Samples
  // window's six view scales every page by it.
  int series_fullest_cell = 0;
  int bin_counts[kMaxBins + 1] = {};
  int seed_offset = 0;
  // A seed chosen for the draws (--seed, Options > Seed...) takes the calendar time's place.
  // draw_seed is the generator seed of the last draw, series_seed that of the draw that began the
  // current series.
  std::optional<std::uint32_t> chosen_seed;
  std::uint32_t draw_seed = 0;
  std::uint32_t series_seed = 0;
  // The draws of the current series in order, from which a saved session draws it again. Room
  // for the longest series is kept from the start, so that a draw allocates nothing.
  std::vector<SeriesDraw> series_draws;

  // Series mode and animation.
  int add_more_mode = 1;
  std::string add_more_caption = "ADD";
  DrawSpeed draw_speed = DrawSpeed::k4;
  int bar_erase_pending = 1;
  Rect bar_increment_rect;
  int shading_enabled = 1;
};

}  // namespace orvane
