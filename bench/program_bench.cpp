// What a student feels with the three plot windows open over a series of 10,000 samples of 1,000
// values from the Continuous Normal population: one DRAW SAMPLES click at speed "F", the cost of
// each sample at speed "4", a selection click in each plot window, a change of the sample-size
// field and a Settings SET. Each figure is the whole step as the toolkit delivers it (front end,
// engine, the windows' redraws and the repaints they cause, and the events they leave waiting).
// A figure whose step does nothing yet (a window that does not draw) is reported as skipped. Each
// runs several times: the machine is shared, and the best run is the one least disturbed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "logic/base/rect.h"
#include "logic/core/program_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_totals_state.h"
#include "program_session.h"
#include "resources/control_ids.h"

namespace orvane::bench {
namespace {

constexpr const char* kNoSeries = "DRAW SAMPLES drew no series of 10,000 samples";

void DrawSamplesAtSpeedF(benchmark::State& state) {
  ProgramSession& s = Session();
  fwt::Click(s.Distribution(), res::dist::kSpeedF);
  for (auto _ : state) s.ClickDrawSamples();
  if (!s.HasFullSeries()) state.SkipWithError(kNoSeries);
  state.SetLabel("goal: real_time < 120 ms");
}
BENCHMARK(DrawSamplesAtSpeedF)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);

// The whole click divided by its 10,000 samples, so the front end and the end of the draw are
// shared out among them.
void PerSampleAtSpeed4(benchmark::State& state) {
  ProgramSession& s = Session();
  fwt::Click(s.Distribution(), res::dist::kSpeed4);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    s.ClickDrawSamples();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(seconds.count() / kSeriesSamples);
  }
  if (!s.HasFullSeries()) state.SkipWithError(kNoSeries);
  state.SetLabel("goal: real_time < 0.3 ms");
}
BENCHMARK(PerSampleAtSpeed4)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1)
    ->Repetitions(3);

// Two clicks that select different samples, taken in turn.
template <typename Window>
void TimeSelectionClicks(benchmark::State& state, Window& window, Point first, Point second) {
  ProgramSession& s = Session();
  bool at_first = true;
  s.State().distribution_view.sample_selected =
      0;  // so that the check below sees what the clicks did
  for (auto _ : state) {
    MeasuredStep([&] { ProgramSession::ClickAt(window, at_first ? first : second); });
    at_first = !at_first;
  }
  if (!s.State().distribution_view.sample_selected)
    state.SkipWithError("the click selected no sample");
  state.SetLabel("goal: real_time < 2 ms");
}

// The tallest bar of the histogram: a click halfway up it and one near its top.
void SelectInDistribution(benchmark::State& state) {
  ProgramSession& s = Session();
  if (!s.EnsureFullSeries()) return state.SkipWithError(kNoSeries);
  const ProgramState& ps = s.State();
  const Rect* tallest = std::max_element(
      std::begin(ps.distribution_view.bar_rects), std::end(ps.distribution_view.bar_rects),
      [](const Rect& a, const Rect& b) { return a.Height() < b.Height(); });
  const int x = (tallest->left + tallest->right) / 2;
  TimeSelectionClicks(state, s.Distribution(), {x, (tallest->top + tallest->bottom) / 2},
                      {x, tallest->top + 2});
}
BENCHMARK(SelectInDistribution)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5);

// The sample shown large (design point 150, 150 lies inside it).
void SelectInSamples(benchmark::State& state) {
  ProgramSession& s = Session();
  if (!s.EnsureFullSeries()) return state.SkipWithError(kNoSeries);
  const ProgramState& ps = s.State();
  const Point inside{static_cast<int>(150 * ps.samples_view.samples_scale_x),
                     static_cast<int>(150 * ps.samples_view.samples_scale_y)};
  TimeSelectionClicks(state, s.Samples(), inside, inside);
}
BENCHMARK(SelectInSamples)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5);

// Rows 10 and 50 of the page shown: a row's line lies 2 design units above the one before it,
// the page's first at 430.
void SelectInIntervals(benchmark::State& state) {
  ProgramSession& s = Session();
  if (!s.EnsureFullSeries()) return state.SkipWithError(kNoSeries);
  const ProgramState& ps = s.State();
  const int x =
      (ps.intervals.intervals_plot_rect.left + ps.intervals.intervals_plot_rect.right) / 2;
  auto row_y = [&](int row) {
    return static_cast<int>((430.0 - 2.0 * row) * ps.intervals.intervals_scale_y);
  };
  TimeSelectionClicks(state, s.Intervals(), {x, row_y(10)}, {x, row_y(50)});
}
BENCHMARK(SelectInIntervals)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5);

// One key in the sample-size field over a full series: the series empties and every window
// redraws. The series is drawn again, untimed, before each key.
void SampleSizeChange(benchmark::State& state) {
  ProgramSession& s = Session();
  for (auto _ : state) {
    state.PauseTiming();
    const bool drawn = s.EnsureFullSeries();
    state.ResumeTiming();
    if (!drawn) return state.SkipWithError(kNoSeries);
    MeasuredStep([&] {
      fwt::TypeText(s.Distribution(), res::dist::kSampleSize, "9");
      fwt::ProcessEvents();
    });
  }
  if (s.State().series_totals.samples_drawn != 0)
    state.SkipWithError("the change did not empty the series");
  state.SetLabel("goal: real_time < 2 ms");
}
BENCHMARK(SampleSizeChange)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

// SET with a full series, the mean typed as 50 and 60 in turn and the SD as 10 (typing untimed).
void SettingsSet(benchmark::State& state) {
  ProgramSession& s = Session();
  if (!s.EnsureFullSeries()) return state.SkipWithError(kNoSeries);
  bool fifty = true;
  for (auto _ : state) {
    state.PauseTiming();
    fwt::TypeText(s.Settings(), res::settings::kMeanEdit, fifty ? "50" : "60");
    fwt::TypeText(s.Settings(), res::settings::kSdEdit, "10");
    fifty = !fifty;
    state.ResumeTiming();
    MeasuredStep([&] {
      fwt::Click(s.Settings(), res::settings::kSet);
      fwt::ProcessEvents();
    });
  }
  if (std::fabs(s.State().display_transform.display_scale - 1.0f) < 1e-6f) {
    state.SkipWithError("SET did not change the display");
  }
  state.SetLabel("goal: real_time < 2 ms");
}
BENCHMARK(SettingsSet)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  return orvane::bench::RunProgramBenchmarks(argc, argv);
}
