// The Intervals window with a series of 10,000 samples of 25, as the student feels it: the full
// redraw of a page of 211 intervals (target under 2 ms), one mouse move of a Possible Mu drag,
// which runs that redraw with the curve and its region (under 4 ms), and a click of the σ known /
// unknown button, which recounts all 10,000 intervals and redraws (under 4 ms). The moves and
// clicks reach the window as toolkit events.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "framework/application.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/test_driver.h"

namespace {

namespace fwt = orvane::fw::testing;
namespace iv = orvane::res::intervals;

// The program at its default size, the Normal shape, 10,000 samples of 25 drawn at speed F from
// the Intervals window and the newest page's first row selected.
struct SeriesSession {
  SeriesSession() {
    orvane::CommandLine options;
    options.seed = 1;
    app = std::make_unique<orvane::COrvaneApp>(options);
    app->InitInstance();
    orvane::CMainFrame& frame = app->Frame();
    const orvane::Rect& box = app->State().population_view.pop_name_box;
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(orvane::res::kCmdShapeNormal);
    fwt::PressMouse(*frame.PopulationWindow(),
                    {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    fwt::ChooseMenuCommand(frame, orvane::res::kCmdWindowIntervals);
    fwt::TypeText(Window(), iv::kSampleSize, "25");
    fwt::TypeText(Window(), iv::kNumberOfSamples, "10000");
    fwt::Click(Window(), iv::kSpeedF);
    fwt::Click(Window(), iv::kDrawSamples);
    fwt::PressMouse(Window(), At(300, 430));
  }
  // A point given in the window's design units, in its client pixels.
  orvane::Point At(int x, int y) const {
    return {static_cast<int>(x * State().intervals.intervals_scale_x),
            static_cast<int>(y * State().intervals.intervals_scale_y)};
  }
  orvane::CIntervalsDlg& Window() { return *app->Frame().IntervalsWindow(); }
  const orvane::ProgramState& State() const { return app->State(); }
  bool Ready() const {
    return State().series_totals.samples_drawn == 10000 &&
           State().distribution_view.sample_selected == 1;
  }

  std::unique_ptr<orvane::COrvaneApp> app;
};

void RedrawFullPage(benchmark::State& state) {
  SeriesSession session;
  if (!session.Ready()) state.SkipWithError("the series was not drawn");
  for (auto _ : state) session.Window().RedrawIntervals();
}
BENCHMARK(RedrawFullPage)->Unit(benchmark::kMicrosecond);

void PossibleMuDragMove(benchmark::State& state) {
  SeriesSession session;
  fwt::ChooseMenuCommand(session.app->Frame(), orvane::res::kCmdOptionsPossibleMu);
  // m starts at the population mean, 5: the curve's centre is at 270, its base at 536.
  const orvane::Point press = session.At(282, 530);
  const int moved = session.At(282 + 40, 530).x;
  if (!session.Ready() || !session.Window().MuRegion().Contains(press)) {
    state.SkipWithError("no curve to drag");
  }
  fwt::PressMouse(session.Window(), press);
  int x = press.x;
  for (auto _ : state) {
    // Back and forth, so that every move changes m and the curve stays on the window.
    x = x == press.x ? moved : press.x;
    fwt::MoveMouse(session.Window(), {x, press.y}, {orvane::fw::KeyState::kLeftButton});
  }
  if (session.State().intervals.dragging_mu != 1) state.SkipWithError("the drag did not run");
}
BENCHMARK(PossibleMuDragMove)->Unit(benchmark::kMicrosecond);

void SigmaKnownToggle(benchmark::State& state) {
  SeriesSession session;
  if (!session.Ready()) state.SkipWithError("the series was not drawn");
  for (auto _ : state) fwt::Click(session.Window(), iv::kSigmaKnown);
  const int counted =
      session.State().intervals.intervals_in_count + session.State().intervals.intervals_out_count;
  if (counted != 10000) state.SkipWithError("the intervals were not recounted");
}
BENCHMARK(SigmaKnownToggle)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  orvane::fw::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
