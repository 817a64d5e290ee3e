// The Distribution window made larger for the back row, after a draw of 1,000 samples of 25:
// - ResizeStep: one mouse move while its corner is dragged, the window resized and repainted
//   at once (its picture shown scaled while the drag runs);
// - SettledRepaint: the first repaint at a new size once the drag has let go, its texts drawn
//   again in fonts made at the new size;
// - ZoomedRefresh/20: a Refresh of the window shown at twice its size, repainted on the screen,
//   the picture's texts unchanged and kept (/10: the same at the built size);
// - SampleAtSpeed4AtZoom/20: an animated draw there, each sample changing the plot (/10: the
//   same at the built size).
#include "logic/state/series_totals_state.h"
#include "program_session.h"

namespace {

using orvane::bench::Session;
namespace fwt = orvane::fw::testing;
namespace id = orvane::res::dist;

constexpr int kSeries = 1000;

// The shared session with a series of 1,000 samples of 25 and the Distribution window at zoom.
orvane::CDistributionDlg& DrawnAtZoom(benchmark::State& state, double zoom) {
  orvane::bench::ProgramSession& session = Session();
  orvane::CDistributionDlg& dist = session.Distribution();
  if (session.State().series_totals.samples_drawn != kSeries ||
      session.State().series_totals.series_sample_size != 25) {
    fwt::TypeText(dist, id::kSampleSize, "25");
    fwt::TypeText(dist, id::kNumberOfSamples, std::to_string(kSeries));
    fwt::Click(dist, id::kSpeedF);
    session.ClickDrawSamples();
  }
  if (session.State().series_totals.samples_drawn != kSeries) state.SkipWithError("no series");
  dist.SetZoom(zoom);
  fwt::ProcessEvents();
  return dist;
}

void ResizeStep(benchmark::State& state) {
  fwt::CornerDrag drag(DrawnAtZoom(state, 1.0));
  int step = 0;
  for (auto _ : state) {
    // Out and back over 40 pixels, so that every move changes the size.
    step = step >= 40 ? 0 : step + 1;
    drag.MoveBy(step, step);
  }
  state.SetLabel("goal: real_time < 16 ms");
}
BENCHMARK(ResizeStep)->Unit(benchmark::kMillisecond);

void SettledRepaint(benchmark::State& state) {
  orvane::CDistributionDlg& dist = DrawnAtZoom(state, 1.9);
  bool larger = false;
  for (auto _ : state) {
    larger = !larger;
    dist.SetZoom(larger ? 2.0 : 1.9);
    fwt::ProcessEvents();
  }
  state.SetLabel("goal: real_time < 100 ms");
}
BENCHMARK(SettledRepaint)->Unit(benchmark::kMillisecond);

void ZoomedRefresh(benchmark::State& state) {
  orvane::CDistributionDlg& dist = DrawnAtZoom(state, state.range(0) / 10.0);
  for (auto _ : state) {
    dist.Refresh();
    fwt::ProcessEvents();
  }
  // Two frames of a 60 Hz screen: what a click's repaint may take and still feel immediate.
  state.SetLabel("goal: real_time < 33 ms");
}
BENCHMARK(ZoomedRefresh)->Arg(20)->Arg(10)->Unit(benchmark::kMillisecond);

void SampleAtSpeed4AtZoom(benchmark::State& state) {
  orvane::CDistributionDlg& dist = DrawnAtZoom(state, state.range(0) / 10.0);
  constexpr int kSamples = 500;
  fwt::TypeText(dist, id::kNumberOfSamples, std::to_string(kSamples));
  fwt::Click(dist, id::kSpeed4);
  for (auto _ : state) fwt::Click(dist, id::kDrawSamples);
  state.counters["per_sample"] = benchmark::Counter(
      kSamples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The next benchmark finds the series of 1,000 drawn again.
  fwt::TypeText(dist, id::kNumberOfSamples, std::to_string(kSeries));
  fwt::Click(dist, id::kSpeedF);
  Session().ClickDrawSamples();
}
BENCHMARK(SampleAtSpeed4AtZoom)->Arg(20)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return orvane::bench::RunProgramBenchmarks(argc, argv);
}
