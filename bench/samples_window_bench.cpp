// The Samples window with a full series, 10,000 samples of 1,000 values, as the student pages
// through it: one redraw of a six-view page (which scans every sample's cell counts for the
// common scale), one scroll step of the single view, and one mouse move of a limit drag, each
// arriving as a toolkit event and ending with the window repainted. Targets: under 2 ms, 1 ms
// and 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "framework/application.h"
#include "logic/core/program_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
#include "support/test_driver.h"

namespace {

namespace fwt = orvane::fw::testing;
namespace sid = orvane::res::samples;

// The program at its default size, the Samples window shown, the Normal shape and a series of
// 10,000 samples of 1,000 values drawn at speed "F".
struct FullSeries {
  FullSeries() {
    orvane::CommandLine options;
    options.seed = 1;
    app = std::make_unique<orvane::COrvaneApp>(options);
    app->InitInstance();
    app->Frame().ChooseCommand(orvane::res::kCmdWindowSamples);
    const orvane::Rect& box = app->State().population_view.pop_name_box;
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(orvane::res::kCmdShapeNormal);
    fwt::PressMouse(*app->Frame().PopulationWindow(), {box.left + 5, box.top + 2});
    fwt::TypeText(Window(), sid::kSampleSize, "1000");
    fwt::TypeText(Window(), sid::kNumberOfSamples, "10000");
    fwt::Click(Window(), sid::kSpeedF);
    fwt::Click(Window(), sid::kDrawSamples);
  }
  orvane::CSamplesDlg& Window() { return *app->Frame().SamplesWindow(); }
  bool Full() { return app->State().series_totals.samples_drawn == 10000; }

  std::unique_ptr<orvane::COrvaneApp> app;
};

// Never destroyed: the windows must not outlive the toolkit, which main() takes down first.
FullSeries& Series() {
  static FullSeries* series = new FullSeries;
  return *series;
}

void SixViewPageRedraw(benchmark::State& state) {
  FullSeries& series = Series();
  if (!series.Full()) state.SkipWithError("the series is not full");
  fwt::Click(series.Window(), sid::kViewToggle);
  fwt::Scroll(series.Window(), sid::kScrollBar, orvane::fw::ScrollCode::kThumbTrack, 5000);
  for (auto _ : state) series.Window().RedrawSamples();
  fwt::Click(series.Window(), sid::kViewToggle);
}
BENCHMARK(SixViewPageRedraw)->Unit(benchmark::kMicrosecond);

void SingleViewScrollStep(benchmark::State& state) {
  FullSeries& series = Series();
  if (!series.Full()) state.SkipWithError("the series is not full");
  bool down = true;
  for (auto _ : state) {
    fwt::Scroll(series.Window(), sid::kScrollBar,
                down ? orvane::fw::ScrollCode::kLineDown : orvane::fw::ScrollCode::kLineUp);
    down = !down;
  }
}
BENCHMARK(SingleViewScrollStep)->Unit(benchmark::kMicrosecond);

void LimitDragMove(benchmark::State& state) {
  FullSeries& series = Series();
  if (!series.Full()) state.SkipWithError("the series is not full");
  const orvane::Rect grip = series.app->State().samples_view.limit_low_rect;
  const int y = (grip.top + grip.bottom) / 2;
  fwt::PressMouse(series.Window(), {(grip.left + grip.right) / 2, y});
  // Design x 60 and 160, in client pixels.
  const double scale_x = series.app->State().samples_view.samples_scale_x;
  const int near = static_cast<int>(60 * scale_x);
  const int far = static_cast<int>(160 * scale_x);
  int x = near;
  for (auto _ : state) {
    // Alternate between two places so that every move changes the limit and the read-out.
    x = x == near ? far : near;
    fwt::MoveMouse(series.Window(), {x, y}, {orvane::fw::KeyState::kLeftButton});
  }
  fwt::ReleaseMouse(series.Window(), {x, y});
  if (series.app->State().samples_view.limit_low <= 0) state.SkipWithError("the grip did not move");
}
BENCHMARK(LimitDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  orvane::fw::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
