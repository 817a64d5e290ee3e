// The sampling engine at full speed: a draw of 10,000 samples of 1,000 values from the Continuous
// Normal population at speed 1 (drawing, cells, sorted insertion, bins and the end-of-draw
// statistics; the windows do nothing), beside a tight loop written by hand for the same job, alone
// and taking turns with the engine. Both report values per second; the engine also counts heap
// allocations per draw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine_fixture.h"
#include "logic/base/random15.h"
#include "logic/core/program_state.h"
#include "logic/core/sampling_engine.h"
#include "logic/distribution/statistic_view.h"
#include "logic/population/population_model.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "resources/design_sizes.h"

namespace {

std::atomic<long> g_allocations{0};

// Out of line so that the compiler does not pair the inlined free() with operator new.
[[gnu::noinline]] void Release(void* p) noexcept {
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Release(p);
}

namespace orvane {
namespace {

constexpr int kSampleSize = 1000;
constexpr int kSamples = 10000;

void BM_EngineDraw(benchmark::State& bench) {
  auto state = NormalPopulation();
  NoWindows windows;
  DrawSamples(*state, windows);  // the store's pages are touched once before timing
  long allocations = 0;
  for (auto _ : bench) {
    const long before = g_allocations.load();
    DrawSamples(*state, windows);
    allocations += g_allocations.load() - before;
    benchmark::DoNotOptimize(state->series_totals.sd_of_means);
  }
  bench.SetItemsProcessed(bench.iterations() * kSampleSize * kSamples);
  bench.counters["allocations_per_draw"] =
      benchmark::Counter(static_cast<double>(allocations) / bench.iterations());
}
BENCHMARK(BM_EngineDraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The medians of a full series drawn with the mean shown, as choosing the median finds them: each
// from its sample's values, drawn again from the store.
void BM_AllMedians(benchmark::State& bench) {
  auto state = NormalPopulation();
  NoWindows windows;
  DrawSamples(*state, windows);
  for (auto _ : bench) {
    state->statistic_summary.medians_through = 0;
    EnsureMedians(*state);
    benchmark::DoNotOptimize(state->series_store.sample_store[kSamples].median);
  }
  bench.SetItemsProcessed(bench.iterations() * kSamples);
}
BENCHMARK(BM_AllMedians)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A tight loop written by hand for the same job as the engine's Continuous draw: the same
// generator outputs and values, with every per-value constant looked up in tables built once (the
// point of each output, the top of each point's slot, 0.2 u for each output) and the generator
// kept in a local; the half-unit cells counted in a second pass over the sample with four sets of
// counters; the mean and SD of each sample in double; the mean's place among the sorted means
// (binary search and one move); its bin at width 0.2 and the series summary. No windows, fields
// or scroll bars.
class HandLoop {
 public:
  explicit HandLoop(const ProgramState& state) {
    for (int r = 0; r < 32768; ++r) {
      const float u = Uniform(r);
      int k = 1;
      while (k < kContinuousPoints && !(u <= state.population_stats.population_cum[k])) ++k;
      point_[r] = static_cast<std::uint8_t>(k);
      offset_[r] = 0.2 * u;
    }
    for (int k = 1; k <= kContinuousPoints; ++k) top_[k] = (k - 0.5) * 0.2;
  }

  // Draws kSamples samples of kSampleSize values into the state's store; the SD of the means.
  double Draw(ProgramState& state, Random15& program_random) {
    Random15 random = program_random;
    std::fill(std::begin(bins_), std::end(bins_), 0);
    for (int i = 1; i <= kSamples; ++i) {
      SampleRecord& record = state.series_store.sample_store[i];
      float* values = values_;
      double sum = 0, sum_of_squares = 0;
      for (int j = 1; j <= kSampleSize; ++j) {
        const Random15::Three r = random.NextThree();  // discarded, u, u2 (or u3)
        const int k = point_[r.second];
        float value;
        if (k >= 2) {
          value = static_cast<float>(std::min(top_[k] - offset_[r.third], 10.0));
        } else {
          value = static_cast<float>((Uniform(r.third) < 0.8 ? 0.1 : 0.2) -
                                     0.1 * Uniform(random.Next()));
        }
        values[j] = value;
        sum += value;
        sum_of_squares += static_cast<double>(value) * value;
      }
      static_assert(kSampleSize % 4 == 0);
      int cells[4][kSampleCells + 1] = {};
      for (int j = 1; j <= kSampleSize; j += 4) {
        for (int lane = 0; lane < 4; ++lane)
          ++cells[lane][static_cast<int>(2.0f * values[j + lane]) + 1];
      }
      for (int c = 0; c <= kSampleCells; ++c) {
        record.cell_counts[c] = cells[0][c] + cells[1][c] + cells[2][c] + cells[3][c];
      }
      const double ss = std::max(0.0, sum_of_squares - sum * sum / kSampleSize);
      record.sd = static_cast<float>(std::sqrt(ss / (kSampleSize - 1)));
      record.mean = static_cast<float>(sum / kSampleSize);

      float* means = state.series_store.sorted_means;
      int* rows = state.series_store.sorted_rows;
      const int p = static_cast<int>(std::lower_bound(means + 1, means + i, record.mean) - means);
      std::memmove(means + p + 1, means + p, (i - p) * sizeof(float));
      std::memmove(rows + p + 1, rows + p, (i - p) * sizeof(int));
      means[p] = record.mean;
      rows[p] = i;
      const int b = 1 + static_cast<int>(std::floor(record.mean * 5.0 + 0.5));
      if (b >= 1 && b <= kMaxBins) ++bins_[b];
    }
    program_random = random;
    double means = 0, squared_means = 0;
    for (int i = 1; i <= kSamples; ++i) {
      const double mean = state.series_store.sample_store[i].mean;
      means += mean;
      squared_means += mean * mean;
    }
    return std::sqrt((squared_means - means * means / kSamples) / (kSamples - 1));
  }

 private:
  static float Uniform(int r) {
    const float u = r * (1.0f / 32767);
    return u > 1.0f ? 1.0f : u;
  }

  float values_[kSampleSize + 1];
  std::uint8_t point_[32768];
  double offset_[32768];
  double top_[kContinuousPoints + 1] = {};
  int bins_[kMaxBins + 1] = {};
};

void BM_HandLoop(benchmark::State& bench) {
  auto state = NormalPopulation();
  auto loop = std::make_unique<HandLoop>(*state);
  Random15& random = ProgramRandom();
  random.Seed(1);
  for (auto _ : bench) benchmark::DoNotOptimize(loop->Draw(*state, random));
  bench.SetItemsProcessed(bench.iterations() * kSampleSize * kSamples);
}
BENCHMARK(BM_HandLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The engine and the hand loop in turn, several rounds in one run, so that both meet the same load
// on the machine; the best round of each and their ratio.
void EngineAgainstHandLoop(benchmark::State& bench) {
  constexpr int kRounds = 9;
  auto engine_state = NormalPopulation();
  auto loop_state = NormalPopulation();
  NoWindows windows;
  auto loop = std::make_unique<HandLoop>(*loop_state);
  DrawSamples(*engine_state, windows);  // the stores' pages are touched once before timing
  loop->Draw(*loop_state, ProgramRandom());
  double best_engine = 1e9, best_loop = 1e9;
  auto seconds_of = [](auto&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : bench) {
    for (int round = 0; round < kRounds; ++round) {
      best_engine = std::min(best_engine, seconds_of([&] { DrawSamples(*engine_state, windows); }));
      best_loop = std::min(best_loop, seconds_of([&] {
                             benchmark::DoNotOptimize(loop->Draw(*loop_state, ProgramRandom()));
                           }));
    }
  }
  bench.counters["engine_best_ms"] = best_engine * 1e3;
  bench.counters["loop_best_ms"] = best_loop * 1e3;
  bench.counters["ratio"] = best_engine / best_loop;
  bench.SetLabel("goal: ratio < 1.3 x");
}
BENCHMARK(EngineAgainstHandLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
