// Starts Orvane: reads the command line, builds the application, sets up the population the
// development options ask for and runs the event loop.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "app/session_places.h"
#include "app/session_recovery.h"
#include "app/start_population.h"
#include "framework/application.h"
#include "logic/app/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const orvane::ParseResult parsed = orvane::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "orvane: %s\n\n%s", parsed.error.c_str(), orvane::UsageText().c_str());
    return 2;
  }
  if (const std::string_view tool = orvane::ToolOnlyOption(parsed.options); !tool.empty()) {
    std::fprintf(stderr, "orvane: %.*s is an option of the development tool, orvane_tool\n",
                 static_cast<int>(tool.size()), tool.data());
    return 2;
  }
  orvane::CommandLine options = parsed.options;
  options.fit_to_screen = true;
  if (options.help) {
    std::fputs(orvane::UsageText().c_str(), stdout);
    return 0;
  }

  orvane::fw::Application application(argc, argv);
  if (!options.toolkit_style) application.UseStandardStyle();
  orvane::COrvaneApp app(options);
  if (!app.InitInstance()) return 1;
  orvane::SetUpStartPopulation(app, options);
  // A session lost in a crash first, then the lesson file the program was started with.
  const std::string recovery_file = orvane::RecoveryFilePath();
  orvane::OfferRecovery(app.Frame(), recovery_file);
  if (!options.session_file.empty()) app.Frame().OpenSessionFile(options.session_file);
  orvane::SessionRecovery recovery(app.Frame(), app.State(), recovery_file);
  return application.Run();
}
