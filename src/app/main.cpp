// Starts Orvane: reads the command line, builds the application and runs its event loop. Also
// the two development modes: --benchmark-startup (quit once the main frame has been painted) and
// --render-png (paint the main frame with the chosen windows into a PNG file).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "framework/application.h"
#include "logic/app/command_line.h"

namespace {

int RenderPng(orvane::CMainFrame& frame, const orvane::CommandLine& options) {
  for (int command : options.render_show) frame.ChooseCommand(command);
  frame.PaintNow();
  if (!frame.Capture().SavePng(options.render_png)) {
    std::fprintf(stderr, "orvane: cannot write %s\n", options.render_png.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const orvane::ParseResult parsed = orvane::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "orvane: %s\n\n%s", parsed.error.c_str(), orvane::UsageText().c_str());
    return 2;
  }
  orvane::CommandLine options = parsed.options;
  options.fit_to_screen = true;
  if (options.help) {
    std::fputs(orvane::UsageText().c_str(), stdout);
    return 0;
  }

  orvane::fw::Application application(argc, argv);
  orvane::COrvaneApp app(options);
  if (!app.InitInstance()) return 1;
  if (options.benchmark_startup) {
    app.Frame().PaintNow();
    // The start-up benchmark reads this steady-clock time (the same clock in every process).
    const auto painted = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("painted %lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(painted).count()));
    return 0;
  }
  if (!options.render_png.empty()) return RenderPng(app.Frame(), options);
  return application.Run();
}
