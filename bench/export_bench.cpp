// File > Export Samples on the largest series the store holds, 10,000 samples of 1,000 values:
// the CSV text alone (the values drawn again from the store and written out), and written through
// a replaced file in /tmp (synced to disk). Reports bytes per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine_fixture.h"
#include "logic/base/file_replace.h"
#include "logic/core/program_state.h"
#include "logic/core/sampling_engine.h"
#include "logic/core/series_csv.h"

namespace {

// A series drawn by the engine from the Continuous Normal population, so that the numbers take
// their usual width and every row's values are drawn again from the store as an export does.
std::unique_ptr<orvane::ProgramState> LargestSeries() {
  auto state = orvane::NormalPopulation();
  orvane::NoWindows windows;
  orvane::DrawSamples(*state, windows);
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
