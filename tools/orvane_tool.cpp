// The development tool, built beside the program and never installed: the program with the
// population options, plus
// - --render-png FILE: paints the main frame with the windows of --show into a PNG and quits,
//   after --set MEAN SD has clicked SET in the Settings dialog and --draw N K has typed N and K
//   into the Distribution window and clicked DRAW SAMPLES, with the Options menu's items of
//   --statistic NAME and --interval-method NAME chosen first;
// - --benchmark-startup: quits once the main frame has been painted, printing the steady-clock
//   time of that moment for the start-up benchmark;
// - pictures [SET...]: renders the picture sets of tools/pictures/ (all without a SET) into
//   $ORVANE_RENDER_DIR for a person to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "app/start_population.h"
#include "distribution/distribution_dlg.h"
#include "framework/application.h"
#include "logic/app/command_line.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/test_driver.h"

namespace {

// The picture sets by the name the command takes and the suite of their file.
struct PictureSet {
  std::string_view name;
  std::string_view suite;
};
constexpr PictureSet kPictureSets[] = {
    {"population", "PopulationPictures"}, {"distribution", "DistributionPictures"},
    {"sliders", "SlidersPictures"},       {"samples", "SamplesPictures"},
    {"intervals", "IntervalsPictures"},   {"plot-focus", "PlotFocusPictures"},
    {"classroom", "ClassroomPictures"},
};

// Runs the named picture sets (every set without a name) under the offscreen platform, with the
// same captures as the test suites, so that nothing waits for a user.
int RenderPictureSets(int argc, char** argv) {
  std::string filter;
  for (int i = 2; i < argc; ++i) {
    const std::string_view name = argv[i];
    const PictureSet* found = nullptr;
    for (const PictureSet& set : kPictureSets) {
      if (set.name == name) found = &set;
    }
    if (found == nullptr) {
      std::fprintf(stderr,
                   "orvane_tool: no picture set %s (population, distribution, sliders, "
                   "samples, intervals, plot-focus, classroom)\n",
                   argv[i]);
      return 2;
    }
    if (!filter.empty()) filter += ':';
    filter += found->suite;
    filter += ".*";
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int app_argc = 1;
  orvane::fw::Application app(app_argc, argv);
  orvane::fw::testing::MessageBoxCapture message_boxes;
  orvane::fw::testing::PopupMenuCapture popup_menus;
  orvane::fw::testing::ModalCapture modal_dialogs;
  ::testing::GTEST_FLAG(filter) = filter.empty() ? "*" : filter;
  ::testing::InitGoogleTest(&app_argc, argv);
  return RUN_ALL_TESTS();
}

// --draw: enters the two numbers into the Distribution window's fields and clicks DRAW SAMPLES at
// speed "F", as a student would (showing the window first if the list did not).
void DrawAsAStudent(orvane::CMainFrame& frame, const orvane::CommandLine& options) {
  namespace id = orvane::res::dist;
  orvane::CDistributionDlg& dist = *frame.DistributionWindow();
  if (!dist.IsVisible()) frame.ChooseCommand(orvane::res::kCmdWindowDistribution);
  dist.SetControlText(id::kSampleSize, *options.draw_sample_size);
  dist.SetControlText(id::kNumberOfSamples, *options.draw_sample_count);
  dist.ClickButton(id::kSpeedF);
  dist.ClickButton(id::kDrawSamples);
}

// --set: types the mean and the SD into the Settings dialog and clicks SET, as a student would;
// the dialog is hidden again unless the list showed it.
void SetAsAStudent(orvane::CMainFrame& frame, const orvane::CommandLine& options) {
  namespace id = orvane::res::settings;
  orvane::CSettingsDlg& settings = *frame.SettingsDialog();
  const bool shown = settings.IsVisible();
  if (!shown) frame.ChooseCommand(orvane::res::kCmdWindowSettings);
  settings.SetControlText(id::kMeanEdit, *options.set_mean);
  settings.SetControlText(id::kSdEdit, *options.set_sd);
  settings.ClickButton(id::kSet);
  if (!shown) settings.Hide();
}

int RenderPng(orvane::CMainFrame& frame, const orvane::CommandLine& options) {
  for (int command : options.render_show) frame.ChooseCommand(command);
  if (options.set_mean) SetAsAStudent(frame, options);
  for (int command : {options.statistic_command, options.interval_method_command}) {
    if (command != 0) frame.ChooseCommand(command);
  }
  if (options.draw_sample_size) DrawAsAStudent(frame, options);
  frame.PaintNow();
  if (!frame.Capture().SavePng(options.render_png)) {
    std::fprintf(stderr, "orvane_tool: cannot write %s\n", options.render_png.c_str());
    return 1;
  }
  return 0;
}

int ReportFirstPaint(orvane::CMainFrame& frame) {
  frame.PaintNow();
  // The start-up benchmark reads this steady-clock time (the same clock in every process).
  const auto painted = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("painted %lld\n",
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::nanoseconds>(painted).count()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "pictures") return RenderPictureSets(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const orvane::ParseResult parsed = orvane::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "orvane_tool: %s\n\n%s", parsed.error.c_str(),
                 orvane::ToolUsageText().c_str());
    return 2;
  }
  orvane::CommandLine options = parsed.options;
  options.fit_to_screen = true;
  if (options.help) {
    std::fputs(orvane::ToolUsageText().c_str(), stdout);
    return 0;
  }

  orvane::fw::Application application(argc, argv);
  if (!options.toolkit_style) application.UseStandardStyle();
  orvane::COrvaneApp app(options);
  if (!app.InitInstance()) return 1;
  orvane::SetUpStartPopulation(app, options);
  if (options.benchmark_startup) return ReportFirstPaint(app.Frame());
  if (!options.render_png.empty()) return RenderPng(app.Frame(), options);
  return application.Run();
}
