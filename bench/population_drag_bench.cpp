// One mouse move during a drag of a Continuous control point, as the student feels it: the move
// reaches the Population window as a toolkit event, which sets the point, smooths the curve,
// recomputes the statistics and the Settings fields, repaints the plot with the panel at once and
// refreshes the Distribution and Intervals windows. The target is well under 2 ms a move.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "framework/application.h"
#include "logic/core/program_state.h"
#include "logic/state/population_view_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "support/test_driver.h"

namespace {

namespace fwt = orvane::fw::testing;

// The program at its default size with the Normal shape and the peak's handle pressed.
struct DragSession {
  DragSession() {
    orvane::CommandLine options;
    options.seed = 1;
    app = std::make_unique<orvane::COrvaneApp>(options);
    app->InitInstance();
    orvane::CPopulationDlg& window = *app->Frame().PopulationWindow();
    const orvane::Rect& box = app->State().population_view.pop_name_box;
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(orvane::res::kCmdShapeNormal);
    fwt::PressMouse(window, {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    const orvane::Rect& peak = app->State().population_view.handle_rects[6];
    x = (peak.left + peak.right) / 2;
    fwt::PressMouse(window, {x, (peak.top + peak.bottom) / 2});
  }
  std::unique_ptr<orvane::COrvaneApp> app;
  int x = 0;
};

void ContinuousDragMove(benchmark::State& state) {
  DragSession session;
  orvane::CPopulationDlg& window = *session.app->Frame().PopulationWindow();
  int y = 60;
  for (auto _ : state) {
    // Alternate between two heights so that every move changes the curve.
    y = y == 60 ? 200 : 60;
    fwt::MoveMouse(window, {session.x, y}, {orvane::fw::KeyState::kLeftButton});
  }
  if (session.app->State().population_view.population_top_y[26] != y)
    state.SkipWithError("the drag did not move");
  state.SetLabel("goal: real_time < 2 ms");
}
BENCHMARK(ContinuousDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  orvane::fw::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
