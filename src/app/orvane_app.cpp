/*
 * Starts the program in a fixed order: the scale is settled first, the main frame is then built on
 * the shared state, and only after that are the seed, title and status text set and the frame
 * shown and arranged.
 */
#include "app/orvane_app.h"

#include "app/main_frame.h"
#include "framework/application.h"
#include "framework/crt.h"
#include "framework/screen.h"
#include "logic/app/screen_fit.h"
#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/core/series_seed.h"

namespace orvane {

COrvaneApp::COrvaneApp(const CommandLine& options)
    : options_(options), state_(std::make_unique<ProgramState>()), windows_(*state_, gfx_) {}

// Defaulted here, where ProgramState and CMainFrame are complete types, because unique_ptr needs
// that to delete them.
COrvaneApp::~COrvaneApp() = default;

bool COrvaneApp::InitInstance() {
  double scale = options_.scale;
  if (fw::Application::Exists()) {
    fw::Application& application = fw::Application::Instance();
    const fw::ScreenSize screen = fw::GetScreenSize();
    if (options_.fit_to_screen) {
      scale =
          FitUserScale(options_.scale, screen.width, screen.height, application.DevicePixelRatio());
    }
    application.SetUserScale(scale);
  }
  frame_ = std::make_unique<CMainFrame>(WindowContext{*state_, gfx_, windows_}, windows_);
  // After the windows are built: the Distribution window's start-up sets the seed offset.
  if (options_.seed) ChooseSeed(*state_, options_.seed);
  frame_->SetTitle(kFrameTitle);
  // Asked for 2.00 where 1.50 fits, the status text names both; when no fitting is done the two
  // are equal and nothing is said.
  if (scale < options_.scale) {
    frame_->SetStatusText(
        Format("Scale %.2f is too large for this screen: the windows are shown at %.2f",
               options_.scale, scale));
  }
  frame_->Show();
  frame_->ArrangeAtStartup();
  return true;
}

}  // namespace orvane
