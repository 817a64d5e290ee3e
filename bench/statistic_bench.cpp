// The other statistics and the proportion intervals with a full store of 10,000 samples of 1,000
// values, as a student feels them with the three plot windows open: one DRAW SAMPLES click at
// speed "F" with each statistic chosen (median, SD, variance; the mean is program_bench's), a
// change of the statistic from Options > Statistic, and, over a Binomial series, a change of the
// proportion interval's method. Each figure is the whole step through the menus and the redraws
// it causes.
#include <benchmark/benchmark.h>

#include "logic/core/program_state.h"
#include "logic/state/statistic_choice_state.h"
#include "population/binomial_dlg.h"
#include "program_session.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

namespace orvane::bench {
namespace {

constexpr const char* kNoSeries = "DRAW SAMPLES drew no series of 10,000 samples";

constexpr int kStatisticCommands[] = {res::kCmdStatisticMean, res::kCmdStatisticMedian,
                                      res::kCmdStatisticSd, res::kCmdStatisticVariance};

void DrawSamplesAtSpeedFWithStatistic(benchmark::State& state) {
  ProgramSession& s = Session();
  fwt::ChooseMenuCommand(s.Frame(), kStatisticCommands[state.range(0)]);
  fwt::Click(s.Distribution(), res::dist::kSpeedF);
  for (auto _ : state) s.ClickDrawSamples();
  if (!s.HasFullSeries()) state.SkipWithError(kNoSeries);
  fwt::ChooseMenuCommand(s.Frame(), res::kCmdStatisticMean);
  state.SetLabel("goal: real_time < 120 ms");
}
BENCHMARK(DrawSamplesAtSpeedFWithStatistic)
    ->ArgName("statistic")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(3);

// Each iteration chooses the next of the four statistics in turn. The medians are forgotten before
// each, as after a series drawn with the mean shown, so that a change to the median finds all
// 10,000 of them: the slowest change there is.
void SwitchStatistic(benchmark::State& state) {
  ProgramSession& s = Session();
  if (!s.EnsureFullSeries()) state.SkipWithError(kNoSeries);
  int next = 1;
  for (auto _ : state) {
    s.State().statistic_summary.medians_through = 0;
    fwt::ChooseMenuCommand(s.Frame(), kStatisticCommands[next]);
    fwt::ProcessEvents();
    next = (next + 1) % 4;
  }
  fwt::ChooseMenuCommand(s.Frame(), res::kCmdStatisticMean);
  state.SetLabel("goal: real_time < 150 ms");
}
BENCHMARK(SwitchStatistic)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);

// Over a Binomial series of 10,000 samples of 1,000 at p = 0.30, each iteration chooses the next of
// the four methods in turn. Last: it leaves the session in the Binomial mode.
void SwitchIntervalMethod(benchmark::State& state) {
  ProgramSession& s = Session();
  fwt::ChooseMenuCommand(s.Frame(), res::kCmdMeasureBinomial);
  fwt::Click(*s.Frame().BinomialWindow(), 7);  // p = 0.30
  s.TypeSeriesSize();
  fwt::Click(s.Distribution(), res::dist::kSpeedF);
  s.ClickDrawSamples();
  if (!s.HasFullSeries()) state.SkipWithError(kNoSeries);
  constexpr int kMethods[] = {res::kCmdIntervalWald, res::kCmdIntervalWilson,
                              res::kCmdIntervalAgrestiCoull, res::kCmdIntervalClopperPearson};
  int next = 1;
  for (auto _ : state) {
    fwt::ChooseMenuCommand(s.Frame(), kMethods[next]);
    fwt::ProcessEvents();
    next = (next + 1) % 4;
  }
  state.SetLabel("goal: real_time < 150 ms");
}
BENCHMARK(SwitchIntervalMethod)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  return orvane::bench::RunProgramBenchmarks(argc, argv);
}
