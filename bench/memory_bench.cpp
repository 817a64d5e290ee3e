// Peak resident memory of the program, as the process reports it (getrusage), after a full series
// of 10,000 samples of 1,000 values has been drawn with every window shown: Population,
// Distribution, Samples, Confidence Intervals and Settings. A program of its own, so that nothing
// measured before it counts. The sample store alone is about 41 MB and each of the four
// screen-sized off-screen images 8 MB on a 1920 x 1080 screen.
#include <benchmark/benchmark.h>

#include "program_session.h"

namespace orvane::bench {
namespace {

void PeakResidentAfterFullSeries(benchmark::State& state) {
  ProgramSession& s = Session();
  for (auto _ : state) {
    if (!s.EnsureFullSeries()) state.SkipWithError("DRAW SAMPLES drew no series of 10,000 samples");
  }
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
  state.SetLabel("goal: peak_rss_MB < 100 MB");
}
BENCHMARK(PeakResidentAfterFullSeries)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  return orvane::bench::RunProgramBenchmarks(argc, argv);
}
