// The running program as the whole-program benchmarks use it: the real application with a fixed
// seed under Qt's offscreen platform, on a 1920 x 1080 screen unless the caller chose a platform,
// the Continuous Normal population chosen from the name-box menu, the Distribution, Samples and
// Confidence Intervals windows and the Settings dialog shown, and 1,000 values per sample and
// 10,000 samples typed into the Distribution window. Every step goes through the toolkit's events
// as a student's would, so the figures grow with what the windows draw.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "framework/application.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
#include "support/test_driver.h"

namespace orvane::bench {

namespace fwt = fw::testing;

inline constexpr int kSeriesSampleSize = 1000;
inline constexpr int kSeriesSamples = 10000;

// Chooses the offscreen platform with one screen of the given size, unless QT_QPA_PLATFORM is set
// already. The off-screen images are as large as the screen, so its size is part of every figure.
inline void UseOffscreenScreen(int width, int height) {
  if (std::getenv("QT_QPA_PLATFORM") != nullptr) return;
  char path[] = "/tmp/orvane_bench_screen_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return;
  }
  const std::string config =
      "{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": " +
      std::to_string(width) + ", \"height\": " + std::to_string(height) +
      ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
  const bool written =
      write(fd, config.data(), config.size()) == static_cast<ssize_t>(config.size());
  close(fd);
  setenv("QT_QPA_PLATFORM",
         written ? ("offscreen:configfile=" + std::string(path)).c_str() : "offscreen", 0);
}

// The process's peak resident memory so far, in megabytes.
inline double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

class ProgramSession {
 public:
  ProgramSession() {
    CommandLine options;
    options.seed = 1;
    app_ = std::make_unique<COrvaneApp>(options);
    app_->InitInstance();
    for (int command : {res::kCmdWindowDistribution, res::kCmdWindowSamples,
                        res::kCmdWindowIntervals, res::kCmdWindowSettings}) {
      fwt::ChooseMenuCommand(Frame(), command);
    }
    ChooseNormalShape();
    TypeSeriesSize();
    fwt::ProcessEvents();
  }

  COrvaneApp& App() { return *app_; }
  ProgramState& State() { return app_->State(); }
  CMainFrame& Frame() { return app_->Frame(); }
  CDistributionDlg& Distribution() { return *Frame().DistributionWindow(); }
  CSamplesDlg& Samples() { return *Frame().SamplesWindow(); }
  CIntervalsDlg& Intervals() { return *Frame().IntervalsWindow(); }
  CSettingsDlg& Settings() { return *Frame().SettingsDialog(); }

  // 1,000 and 10,000 in the Distribution window's two fields (a change of the sample size
  // empties the series).
  void TypeSeriesSize() {
    fwt::TypeText(Distribution(), res::dist::kSampleSize, std::to_string(kSeriesSampleSize));
    fwt::TypeText(Distribution(), res::dist::kNumberOfSamples, std::to_string(kSeriesSamples));
  }

  // One DRAW SAMPLES click in the Distribution window and the repaints it leaves waiting.
  void ClickDrawSamples() {
    fwt::Click(Distribution(), res::dist::kDrawSamples);
    fwt::ProcessEvents();
  }

  bool HasFullSeries() {
    return State().series_totals.samples_drawn == kSeriesSamples &&
           State().series_totals.series_sample_size == kSeriesSampleSize;
  }

  // A full series drawn at speed "F" unless one is there; false when the click drew none.
  bool EnsureFullSeries() {
    if (HasFullSeries()) return true;
    if (Distribution().GetControlText(res::dist::kSampleSize) != "1000") TypeSeriesSize();
    fwt::Click(Distribution(), res::dist::kSpeedF);
    ClickDrawSamples();
    return HasFullSeries();
  }

  // Press and release of the left button at a client point.
  static void ClickAt(fw::Dialog& window, Point client) {
    fwt::PressMouse(window, client);
    fwt::ReleaseMouse(window, client);
    fwt::ProcessEvents();
  }

 private:
  void ChooseNormalShape() {
    const Rect& box = State().population_view.pop_name_box;
    const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(res::kCmdShapeNormal);
    ClickAt(*Frame().PopulationWindow(), centre);
  }

  std::unique_ptr<COrvaneApp> app_;
};

inline std::unique_ptr<ProgramSession>& SessionSlot() {
  static std::unique_ptr<ProgramSession> session;
  return session;
}

// The one session of a benchmark program, made on first use (after the toolkit exists) and shared
// by its benchmarks.
inline ProgramSession& Session() {
  if (!SessionSlot()) SessionSlot() = std::make_unique<ProgramSession>();
  return *SessionSlot();
}

// main() of a benchmark program that drives the windows: the toolkit first, then the benchmarks.
inline int RunProgramBenchmarks(int argc, char** argv) {
  UseOffscreenScreen(1920, 1080);
  fw::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SessionSlot().reset();  // the windows go before the toolkit
  return 0;
}

}  // namespace orvane::bench
