// Peak resident memory of the program, as the process reports it (getrusage), after a full series
// of 10,000 samples of 1,000 values has been drawn with every window shown: Population,
// Distribution, Samples, Confidence Intervals and Settings. A program of its own, so that nothing
// measured before it counts. On a 3840 x 2160 screen at ratio 2 (heaptrack) the heap's peak is
// the sample store (41 MB), the toolkit's backing store of the screen-sized frame (32 MB), the
// four pictures and the windows' own images (about 13 MB each), the rest under 5 MB; code, fonts
// and the libraries' data add about 22 MB that is not heap.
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
