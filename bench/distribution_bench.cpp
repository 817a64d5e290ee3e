// The Distribution window as the student feels it, with 10,000 samples in the series: a full
// Refresh (target under 2 ms), a click that selects a sample and redraws the three windows as they
// stand (under 4 ms, in observed and in t values), one whole DRAW SAMPLES click at speed "F" of
// 10,000 samples of 1,000 values with the window open (under 120 ms, its 25 ms pressed-button pause
// included), and the cost of one sample at speed "4", where this window draws each sample's slab as
// it arrives (under 0.2 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "framework/application.h"
#include "logic/core/program_state.h"
#include "logic/distribution/histogram_math.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/test_driver.h"

namespace {

namespace fwt = orvane::fw::testing;
namespace id = orvane::res::dist;

// The program at its default size with the Normal shape and the windows named open.
struct Session {
  explicit Session(bool others_open) {
    orvane::CommandLine options;
    options.seed = 1;
    app = std::make_unique<orvane::COrvaneApp>(options);
    app->InitInstance();
    orvane::CMainFrame& frame = app->Frame();
    if (others_open) {
      frame.ChooseCommand(orvane::res::kCmdWindowSamples);
      frame.ChooseCommand(orvane::res::kCmdWindowIntervals);
    }
    frame.ChooseCommand(orvane::res::kCmdWindowDistribution);
    const orvane::Rect& box = app->State().population_view.pop_name_box;
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(orvane::res::kCmdShapeNormal);
    fwt::PressMouse(*frame.PopulationWindow(),
                    {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  }
  orvane::CDistributionDlg& Dist() { return *app->Frame().DistributionWindow(); }
  void Prepare(const char* n, const char* k, int speed) {
    fwt::TypeText(Dist(), id::kSampleSize, n);
    fwt::TypeText(Dist(), id::kNumberOfSamples, k);
    fwt::Click(Dist(), speed);
  }
  void Draw(const char* n, const char* k, int speed) {
    Prepare(n, k, speed);
    fwt::Click(Dist(), id::kDrawSamples);
  }
  std::unique_ptr<orvane::COrvaneApp> app;
};

void RefreshWithTenThousandSamples(benchmark::State& state) {
  Session session(true);
  session.Draw("25", "10000", id::kSpeedF);
  for (auto _ : state) session.Dist().Refresh();
  if (session.app->State().series_totals.samples_drawn != 10000) state.SkipWithError("no series");
}
BENCHMARK(RefreshWithTenThousandSamples)->Unit(benchmark::kMicrosecond);

// show_t_values: the bars count t values, so that finding the clicked sample, and its cell again,
// walks the stored records instead of counting down the sorted means.
void SelectionClick(benchmark::State& state, bool show_t_values) {
  Session session(true);
  session.Draw("25", "10000", id::kSpeedF);
  if (show_t_values) session.app->Frame().ChooseCommand(orvane::res::kCmdOptionsTValues);
  orvane::ProgramState& s = session.app->State();
  const orvane::Rect& bar = s.distribution_view.bar_rects[25];  // the bar of the mean 5
  const int x = (bar.left + bar.right) / 2;
  int y = s.distribution_plot.axis_baseline - 5;
  for (auto _ : state) {
    // Two cells in turn, so that every click selects another sample.
    y = y == s.distribution_plot.axis_baseline - 5 ? s.distribution_plot.axis_baseline - 40
                                                   : s.distribution_plot.axis_baseline - 5;
    fwt::PressMouse(session.Dist(), {x, y});
  }
  if (!s.distribution_view.sample_selected) state.SkipWithError("nothing selected");
}
BENCHMARK_CAPTURE(SelectionClick, observed, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectionClick, t_values, true)->Unit(benchmark::kMicrosecond);

void DrawClickAtSpeedF(benchmark::State& state) {
  Session session(true);
  session.Prepare("1000", "10000", id::kSpeedF);
  for (auto _ : state) fwt::Click(session.Dist(), id::kDrawSamples);
  if (session.app->State().series_totals.samples_drawn != 10000) state.SkipWithError("not drawn");
}
BENCHMARK(DrawClickAtSpeedF)->Unit(benchmark::kMillisecond);

constexpr int kAnimatedSamples = 2000;

void SampleAtSpeed4(benchmark::State& state) {
  Session session(false);
  session.Prepare("25", "2000", id::kSpeed4);
  for (auto _ : state) fwt::Click(session.Dist(), id::kDrawSamples);
  state.counters["per_sample"] =
      benchmark::Counter(kAnimatedSamples, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
  if (session.app->State().series_totals.samples_drawn != kAnimatedSamples)
    state.SkipWithError("not drawn");
}
BENCHMARK(SampleAtSpeed4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  orvane::fw::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
