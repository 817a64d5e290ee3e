// File > Export Samples on the largest series the store holds, 10,000 samples of 1,000 values:
// the CSV text alone, and written through a replaced file in /tmp (synced to disk). Reports bytes
// per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "logic/base/file_replace.h"
#include "logic/core/program_state.h"
#include "logic/core/series_csv.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace {

// Values of the Continuous kind (0..10, not round), so that the numbers take their usual width.
std::unique_ptr<orvane::ProgramState> LargestSeries() {
  auto state = std::make_unique<orvane::ProgramState>();
  state->series_totals.samples_drawn = orvane::kMaxSamples;
  state->series_totals.series_sample_size = orvane::kMaxSampleSize;
  for (int r = 1; r <= orvane::kMaxSamples; ++r) {
    state->series_store.sorted_rows[r] = r;
    orvane::SampleRecord& record = state->series_store.sample_store[r];
    record.mean = 5.0f + 0.0001f * r;
    record.sd = 1.8f;
    for (int j = 1; j <= orvane::kMaxSampleSize; ++j) {
      record.values[j] = 0.2f * static_cast<float>(j % 51) + 0.0137f * static_cast<float>(r % 7);
    }
  }
  return state;
}

void BM_SeriesCsvText(benchmark::State& bench) {
  const auto state = LargestSeries();
  std::size_t bytes = 0;
  for (auto _ : bench) {
    bytes = 0;
    orvane::WriteSeriesCsv(*state, [&bytes](std::string_view row) { bytes += row.size(); });
    benchmark::DoNotOptimize(bytes);
  }
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * bytes));
}
BENCHMARK(BM_SeriesCsvText)->Unit(benchmark::kMillisecond);

void BM_SeriesCsvFile(benchmark::State& bench) {
  const auto state = LargestSeries();
  const std::string path = "/tmp/orvane-export-bench-" + std::to_string(getpid()) + ".csv";
  std::size_t bytes = 0;
  for (auto _ : bench) {
    bytes = 0;
    orvane::FileReplacement file(path);
    orvane::WriteSeriesCsv(*state, [&](std::string_view row) {
      bytes += row.size();
      file.Write(row);
    });
    if (!file.Commit().empty()) bench.SkipWithError("cannot write in /tmp");
  }
  unlink(path.c_str());
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * bytes));
}
BENCHMARK(BM_SeriesCsvFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
