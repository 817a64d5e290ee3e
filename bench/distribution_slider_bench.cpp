// One mouse move during a drag of a slider in the Distribution window, as the student feels it,
// with 10,000 samples in the series: the move reaches the window as a toolkit event, which sets
// the slider, recounts the region, redraws the plot with its red shading, outlines, labels and
// read-outs, and repaints the plot at once. The target is under 2 ms a move. Measured in one
// slider and in the two-slider regions, in observed and in t values (each sample's t computed).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "framework/application.h"
#include "logic/core/program_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/test_driver.h"

namespace {

namespace fwt = orvane::fw::testing;
namespace id = orvane::res::dist;

// The program at its default size with the Normal shape, a series of 10,000 samples of 25, both
// outlines on, and slider 1's grip pressed.
struct SliderSession {
  explicit SliderSession(int options_command, int values_command) {
    orvane::CommandLine options;
    options.seed = 1;
    app = std::make_unique<orvane::COrvaneApp>(options);
    app->InitInstance();
    orvane::CMainFrame& frame = app->Frame();
    frame.ChooseCommand(orvane::res::kCmdWindowDistribution);
    const orvane::Rect& box = app->State().population_view.pop_name_box;
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(orvane::res::kCmdShapeNormal);
    fwt::PressMouse(*frame.PopulationWindow(), {(box.left + box.right) / 2, box.top + 2});
    orvane::CDistributionDlg& dist = Dist();
    fwt::TypeText(dist, id::kSampleSize, "25");
    fwt::TypeText(dist, id::kNumberOfSamples, "10000");
    fwt::Click(dist, id::kSpeedF);
    fwt::Click(dist, id::kDrawSamples);
    fwt::Click(dist, id::kNormalOutline);
    fwt::Click(dist, id::kPopulationOutline);
    frame.ChooseCommand(options_command);
    frame.ChooseCommand(values_command);
    const orvane::Rect& grip = app->State().distribution_sliders.slider1_rect;
    x = (grip.left + grip.right) / 2;
    y = (grip.top + grip.bottom) / 2;
    fwt::PressMouse(dist, {x, y});
  }
  orvane::CDistributionDlg& Dist() { return *app->Frame().DistributionWindow(); }

  std::unique_ptr<orvane::COrvaneApp> app;
  int x = 0;
  int y = 0;
};

void SliderDragMove(benchmark::State& state, int options_command, int values_command) {
  SliderSession session(options_command, values_command);
  if (session.app->State().series_totals.samples_drawn != 10000) state.SkipWithError("no series");
  int x = session.x;
  for (auto _ : state) {
    // Back and forth over 40 pixels left of where it started, so that every move moves it.
    x = x <= session.x - 40 ? session.x : x - 1;
    fwt::MoveMouse(session.Dist(), {x, session.y}, {orvane::fw::KeyState::kLeftButton});
  }
  if (session.app->State().distribution_sliders.dragging_slider1 != 1)
    state.SkipWithError("the drag did not hold");
}
BENCHMARK_CAPTURE(SliderDragMove, one_slider_observed, orvane::res::kCmdOptionsOneSlider,
                  orvane::res::kCmdOptionsObservedValues)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SliderDragMove, two_sliders_observed, orvane::res::kCmdOptionsTwoSlidersSeparate,
                  orvane::res::kCmdOptionsObservedValues)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SliderDragMove, two_sliders_t_values, orvane::res::kCmdOptionsTwoSlidersSeparate,
                  orvane::res::kCmdOptionsTValues)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  orvane::fw::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
