#include "app/orvane_app.h"

#include "app/main_frame.h"
#include "core/program_state.h"
#include "framework/application.h"

namespace orvane {
namespace {

std::optional<std::int64_t> FixedClock(const CommandLine& options) {
  if (!options.seed) return std::nullopt;
  return static_cast<std::int64_t>(*options.seed);
}

}  // namespace

COrvaneApp::COrvaneApp(const CommandLine& options)
    : options_(options),
      state_(std::make_unique<ProgramState>()),
      windows_(*state_, gfx_, FixedClock(options)) {}

COrvaneApp::~COrvaneApp() = default;

bool COrvaneApp::InitInstance() {
  if (fw::Application::Exists()) fw::Application::Instance().SetUserScale(options_.scale);
  frame_ = std::make_unique<CMainFrame>(WindowContext{*state_, gfx_, windows_});
  frame_->SetTitle(kFrameTitle);
  frame_->Show();
  return true;
}

}  // namespace orvane
