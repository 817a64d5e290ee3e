// Peak resident memory of the program, as the process reports it (getrusage), after a full series
// of 10,000 samples of 1,000 values has been drawn with every window shown: Population,
// Distribution, Samples, Confidence Intervals and Settings. A program of its own, so that nothing
// measured before it counts. On a 3840 x 2160 screen at ratio 2 it peaks at about 92 MB, of which
// heaptrack finds 68 MB on the heap: the toolkit's backing store of the screen-sized frame
// (32 MB), the four pictures (14 MB), the windows' own images (about 14 MB) and the controls'
// backdrops (2 MB), the sample store 1.1 MB (it keeps each sample's statistics and generator
// state, not its values), the rest under 4 MB; code, fonts and the libraries' data add about
// 24 MB that is not heap. At ratio 1 on 1920 x 1080 it peaks at about 46 MB.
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
