// Starts Orvane: reads the command line, builds the application and runs its event loop. Also
// the development options: a population to start with (--discrete, --shape, --binomial), set up
// through the menus and windows as a student would, and two modes: --benchmark-startup (quit once
// the main frame has been painted) and --render-png (paint the main frame with the chosen windows
// into a PNG file).
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "framework/application.h"
#include "framework/window_interceptor.h"
#include "logic/app/command_line.h"
#include "logic/core/program_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

namespace {

// Answers the next popup menu with one command, as the student's choice in it; declines the rest.
class PopupChoice : public orvane::fw::WindowInterceptor {
 public:
  explicit PopupChoice(int command) : command_(command) {
    previous_ = orvane::fw::SetWindowInterceptor(this);
  }
  ~PopupChoice() override { orvane::fw::SetWindowInterceptor(previous_); }
  PopupChoice(const PopupChoice&) = delete;
  PopupChoice& operator=(const PopupChoice&) = delete;

  bool InterceptMessageBox(std::string_view, std::string_view) override { return false; }
  std::optional<int> InterceptPopupMenu(orvane::Point, const std::vector<int>&) override {
    return std::exchange(command_, 0);
  }
  bool InterceptsModal() const override { return false; }
  int InterceptModal(orvane::fw::Dialog&) override { return 0; }
  bool InterceptSaveFile(const orvane::fw::SaveFileRequest&,
                         std::optional<std::string>&) override {
    return false;
  }

 private:
  int command_;
  orvane::fw::WindowInterceptor* previous_ = nullptr;
};

// A left click at a client point of the window, delivered to whatever the window shows there.
void ClickAt(const orvane::fw::Dialog& window, orvane::Point client) {
  const orvane::Point screen = window.ClientToScreen(client);
  const double dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
  const QPointF global(screen.x / dpr, screen.y / dpr);
  QWidget* target = QApplication::widgetAt(global.toPoint());
  if (target == nullptr) return;
  const QPointF local = target->mapFromGlobal(global);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

orvane::Point Centre(const orvane::Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Measurement > Discrete, then a click on the name box and the shape's item in the menu that
// opens; or Measurement > Binomial and a click on the proportion's button.
void SetUpPopulation(orvane::COrvaneApp& app, const orvane::CommandLine& options) {
  namespace res = orvane::res;
  orvane::CMainFrame& frame = app.Frame();
  if (options.discrete) frame.ChooseCommand(res::kCmdMeasureDiscrete);
  if (options.shape_command != 0) {
    // The windows must stand where the click is aimed.
    frame.PaintNow();
    PopupChoice choice(options.shape_command);
    ClickAt(*frame.PopulationWindow(), Centre(app.State().pop_name_box));
  }
  if (options.binomial_button != 0) {
    frame.ChooseCommand(res::kCmdMeasureBinomial);
    frame.PaintNow();
    orvane::CBinomialDlg& binomial = *frame.BinomialWindow();
    ClickAt(binomial, Centre(binomial.ControlRect(options.binomial_button)));
  }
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

int RenderPng(orvane::CMainFrame& frame, const orvane::CommandLine& options) {
  for (int command : options.render_show) frame.ChooseCommand(command);
  if (options.draw_sample_size) DrawAsAStudent(frame, options);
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
  // The windows' controls were laid out with the margins of the Fusion style, which Linux
  // desktops give the toolkit; Windows' own style puts wider margins into push buttons and cuts
  // the speed buttons' one-letter captions. So one style everywhere, unless -style chose another.
  if (!options.toolkit_style) QApplication::setStyle(QStringLiteral("Fusion"));
  orvane::COrvaneApp app(options);
  if (!app.InitInstance()) return 1;
  SetUpPopulation(app, options);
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
