// The development tool, built beside the program and never installed: the program with the
// population options, plus
// - --render-png FILE: paints the main frame with the windows of --show into a PNG and quits,
//   after --set MEAN SD has clicked SET in the Settings dialog and --draw N K has typed N and K
//   into the Distribution window and clicked DRAW SAMPLES, with the Options menu's items of
//   --statistic NAME and --interval-method NAME chosen first; with --session FILE, of that lesson;
// - --arrange: before painting, Window > Arrange; --size WxH: the last window of --show shown at
//   WxH pixels (its picture area; the aspect kept, the smaller fit wins), as a drag of its corner
//   would; --full-screen: the last window of --show alone on the screen (F11);
// - --benchmark-startup: quits once the main frame has been painted, printing the steady-clock
//   time of that moment for the start-up benchmark;
// - pictures [SET...]: renders the picture sets of tools/pictures/ (all without a SET) into
//   $ORVANE_RENDER_DIR for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "intervals/intervals_dlg.h"
#include "logic/app/command_line.h"
#include "logic/core/program_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/window_layout_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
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

// The tool's own options about the windows' sizes, taken off the command line before the
// program's options are read.
struct SizeOptions {
  bool arrange = false;
  bool full_screen = false;
  int width = 0;  // --size; 0 for none
  int height = 0;
  std::string error;
};

SizeOptions TakeSizeOptions(std::vector<std::string>& args) {
  SizeOptions size;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--arrange") {
      size.arrange = true;
    } else if (arg == "--full-screen") {
      size.full_screen = true;
    } else if (arg == "--size" || arg.starts_with("--size=")) {
      std::string value = arg == "--size" ? (i + 1 < args.size() ? args[++i] : "") : arg.substr(7);
      char x = 0;
      char extra = 0;
      if (std::sscanf(value.c_str(), "%d%c%d%c", &size.width, &x, &size.height, &extra) != 3 ||
          x != 'x' || size.width < 1 || size.height < 1 || size.width > 20000 ||
          size.height > 20000) {
        size.error = "--size wants WIDTHxHEIGHT in pixels, e.g. 1248x892";
      }
    } else {
      rest.push_back(arg);
    }
  }
  args = rest;
  return size;
}

// The window a Window menu command shows.
orvane::fw::Dialog* WindowOf(orvane::CMainFrame& frame, int command) {
  namespace res = orvane::res;
  switch (command) {
    case res::kCmdWindowPopulation:
      return frame.PopulationWindow()->IsVisible()
                 ? static_cast<orvane::fw::Dialog*>(frame.PopulationWindow())
                 : static_cast<orvane::fw::Dialog*>(frame.BinomialWindow());
    case res::kCmdWindowDistribution:
      return static_cast<orvane::fw::Dialog*>(frame.DistributionWindow());
    case res::kCmdWindowSamples:
      return static_cast<orvane::fw::Dialog*>(frame.SamplesWindow());
    case res::kCmdWindowIntervals:
      return static_cast<orvane::fw::Dialog*>(frame.IntervalsWindow());
    default:
      return nullptr;
  }
}

void ApplySizeOptions(orvane::CMainFrame& frame, const orvane::CommandLine& options,
                      const SizeOptions& size) {
  if (size.arrange) frame.ChooseCommand(orvane::res::kCmdWindowArrange);
  orvane::fw::Dialog* last =
      options.render_show.empty() ? nullptr : WindowOf(frame, options.render_show.back());
  if (last == nullptr) return;
  if (size.width > 0) {
    const orvane::Rect client = last->GetClientRect();
    last->SetZoom(std::min(static_cast<double>(size.width) / client.Width(),
                           static_cast<double>(size.height) / client.Height()));
  }
  if (size.full_screen) {
    last->BringToTop();
    frame.ChooseCommand(orvane::res::kCmdWindowFullScreen);
  }
}

int RenderPng(orvane::COrvaneApp& app, const orvane::CommandLine& options,
              const SizeOptions& size) {
  orvane::CMainFrame& frame = app.Frame();
  // DRAW SAMPLES over the empty population draws nothing: a picture of that is no answer.
  if (options.draw_sample_size && app.State().population_stats.population_total <= 0) {
    std::fprintf(stderr,
                 "orvane_tool: --draw: no population was set, so there is nothing to draw from "
                 "(choose one with --shape NAME, --binomial P or --data FILE)\n");
    return 2;
  }
  for (int command : options.render_show) frame.ChooseCommand(command);
  if (options.set_mean) SetAsAStudent(frame, options);
  for (int command : {options.statistic_command, options.interval_method_command}) {
    if (command != 0) frame.ChooseCommand(command);
  }
  if (options.draw_sample_size) DrawAsAStudent(frame, options);
  ApplySizeOptions(frame, options, size);
  frame.PaintNow();
  if (!frame.Capture().SavePng(options.render_png)) {
    std::fprintf(stderr, "orvane_tool: cannot write %s\n", options.render_png.c_str());
    return 1;
  }
  return 0;
}

constexpr const char* kSizeUsage =
    "  --arrange            before --render-png, choose Window > Arrange\n"
    "  --size WxH           before --render-png, show the last window of --show at W x H\n"
    "                       pixels (its aspect kept), as a drag of its corner would\n"
    "  --full-screen        before --render-png, show the last window of --show alone (F11)\n";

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
  std::vector<std::string> args(argv + 1, argv + argc);
  const SizeOptions size = TakeSizeOptions(args);
  const orvane::ParseResult parsed = orvane::ParseCommandLine(args);
  const std::string error = !size.error.empty() ? size.error : parsed.error;
  if (!error.empty()) {
    std::fprintf(stderr, "orvane_tool: %s\n\n%s%s", error.c_str(), orvane::ToolUsageText().c_str(),
                 kSizeUsage);
    return 2;
  }
  orvane::CommandLine options = parsed.options;
  options.fit_to_screen = true;
  if (options.help) {
    std::fputs(orvane::ToolUsageText().c_str(), stdout);
    std::fputs(kSizeUsage, stdout);
    return 0;
  }

  orvane::fw::Application application(argc, argv);
  if (!options.toolkit_style) application.UseStandardStyle();
  orvane::COrvaneApp app(options);
  // The pictures show the windows where their templates put them unless --arrange says otherwise.
  app.State().window_layout.arrange_at_startup = 0;
  if (!app.InitInstance()) return 1;
  // --data FILE: opened here, where a refusal can end the tool instead of waiting in a box.
  orvane::CommandLine without_data = options;
  without_data.data_file.clear();
  orvane::SetUpStartPopulation(app, without_data);
  if (!options.data_file.empty()) {
    app.Frame().PaintNow();
    const std::string problem = app.Frame().OpenDataFile(options.data_file, options.data_column,
                                                         orvane::CMainFrame::Report::kReturn);
    if (!problem.empty()) {
      std::fprintf(stderr, "orvane_tool: %s\n", problem.c_str());
      return 1;
    }
  }
  // --session FILE (or a file named on its own): the lesson file opened, its series drawn again;
  // a refused file ends the tool with the message the program would show.
  if (!options.session_file.empty()) {
    const std::string problem =
        app.Frame().OpenSessionFile(options.session_file, orvane::CMainFrame::Report::kReturn);
    if (!problem.empty()) {
      std::fprintf(stderr, "orvane_tool: %s\n", problem.c_str());
      return 1;
    }
  }
  if (options.benchmark_startup) return ReportFirstPaint(app.Frame());
  if (!options.render_png.empty()) return RenderPng(app, options, size);
  return application.Run();
}
