// The sampling engine at full speed: a draw of 10,000 samples of 1,000 values from the Continuous
// Normal population at speed 1 (drawing, cells, sorted insertion, bins and the end-of-draw
// statistics; the windows do nothing), beside a tight loop that makes the same random draws and
// nothing else. Both report values per second; the engine also counts heap allocations per draw.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "logic/base/random15.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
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

class NoWindows : public ProgramWindows {
 public:
  std::string FieldText(EngineField field) override {
    if (field == EngineField::kDistSampleSize) return "1000";
    if (field == EngineField::kDistSampleCount) return "10000";
    return "";
  }
  void SetFieldText(EngineField, std::string_view) override {}
  void UpdateData(SamplingWindow, DataDirection) override {}
  void SetScrollRange(EngineScrollBar, int, int) override {}
  void SetScrollPos(EngineScrollBar, int) override {}
  void RepaintPopulation() override {}
  void SetSettingsFields(std::string_view, std::string_view) override {}
  void PlotHistogram() override {}
  void UpdatePlotFrame() override {}
  void UpdateLatestBar() override {}
  void PlaceSlider(int) override {}
  void Redraw() override {}
  void Refresh() override {}
  void Rebin() override {}
  void RepaintDistribution() override {}
  void SyncDistributionSpeedButtons() override {}
  void RefreshFaces() override {}
  void RelocateHighlight() override {}
  void DrawSampleLarge(int) override {}
  void RedrawSamples() override {}
  void RepaintSamples() override {}
  void SyncSamplesSpeedButtons() override {}
  void ShowSelectedSample() override {}
  void ComputeCriticalValue() override {}
  void DrawIntervalPage() override {}
  void ClearIntervalPlot() override {}
  void DrawIntervalRow(int, int) override {}
  void UpdateIntervalPlot() override {}
  void CountCoverage() override {}
  void RedrawIntervals() override {}
  void RepaintIntervals() override {}
  void SyncIntervalsSpeedButtons() override {}
  void SetStatusText(std::string_view) override {}
  void ShowMessage(std::string_view) override {}
  void BeginDraw() override {}
  void EndDraw() override {}
  bool StopRequested() override { return false; }
  void Pause(int) override {}
  std::int64_t CalendarTime() override { return 1'700'000'000; }
};

std::unique_ptr<ProgramState> NormalPopulation() {
  auto state = std::make_unique<ProgramState>();
  InitialisePopulationGeometry(*state, res::kPopulationDesign.width, res::kPopulationDesign.height);
  ApplyPresetShape(*state, PresetShape::kNormal);
  ComputeContinuousStatistics(*state);
  state->add_more_mode = 0;
  state->draw_speed = DrawSpeed::kF;
  return state;
}

void BM_EngineDraw(benchmark::State& bench) {
  auto state = NormalPopulation();
  NoWindows windows;
  DrawSamples(*state, windows);  // the store's pages are touched once before timing
  long allocations = 0;
  for (auto _ : bench) {
    const long before = g_allocations.load();
    DrawSamples(*state, windows);
    allocations += g_allocations.load() - before;
    benchmark::DoNotOptimize(state->sd_of_means);
  }
  bench.SetItemsProcessed(bench.iterations() * kSampleSize * kSamples);
  bench.counters["allocations_per_draw"] =
      benchmark::Counter(static_cast<double>(allocations) / bench.iterations());
}
BENCHMARK(BM_EngineDraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same generator outputs and values as the engine's Continuous draw, with the point of each
// output looked up in a table built once: no cells, sorting, bins or statistics.
void BM_HandLoop(benchmark::State& bench) {
  auto state = NormalPopulation();
  constexpr float kStep = 1.0f / 32767;
  static std::uint8_t point[32768];
  for (int r = 0; r < 32768; ++r) {
    const float u = r * kStep > 1.0f ? 1.0f : r * kStep;
    int k = 1;
    while (k < kContinuousPoints && !(u <= state->population_cum[k])) ++k;
    point[r] = static_cast<std::uint8_t>(k);
  }
  auto uniform = [&](int r) {
    const float u = r * kStep;
    return u > 1.0f ? 1.0f : u;
  };
  Random15& random = ProgramRandom();
  random.Seed(1);
  for (auto _ : bench) {
    for (int i = 1; i <= kSamples; ++i) {
      float* values = state->sample_store[i].values;
      double sum = 0;
      for (int j = 1; j <= kSampleSize; ++j) {
        random.Next();
        const int k = point[random.Next()];
        double x;
        if (k >= 2) {
          x = (k - 0.5) * 0.2 - 0.2 * uniform(random.Next());
        } else {
          x = (uniform(random.Next()) < 0.8 ? 0.1 : 0.2) - 0.1 * uniform(random.Next());
        }
        x = x < 0 ? 0 : (x > 10 ? 10 : x);
        values[j] = static_cast<float>(x);
        sum += values[j];
      }
      state->sample_store[i].mean = static_cast<float>(sum / kSampleSize);
    }
    benchmark::DoNotOptimize(state->sample_store[kSamples].mean);
  }
  bench.SetItemsProcessed(bench.iterations() * kSampleSize * kSamples);
}
BENCHMARK(BM_HandLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
