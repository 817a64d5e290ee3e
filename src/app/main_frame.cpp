/*
 * Turns menu commands into changes of the program state and the floating windows, and turns that
 * state back into check marks, enabled items and item texts. OnCommand finds an id in one table
 * and runs a method that writes state_, shows or hides windows, or asks context_.windows to
 * redraw. OnUpdateCommand reads the same state, so the menu keeps no record of its own. The
 * constructor starts up through these commands, in an order that matters because later steps
 * dereference windows created earlier. The Population and Binomial windows stand in for each
 * other, and the measurement mode decides which one is meant.
 */
#include "app/main_frame.h"

#include "app/about_dlg.h"
#include "app/app_program_windows.h"
#include "app/getting_started_dlg.h"
#include "app/seed_dlg.h"
#include "distribution/distribution_dlg.h"
#include "framework/screen.h"
#include "intervals/intervals_dlg.h"
#include "logic/app/screen_fit.h"
#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/data/data_population.h"
#include "logic/distribution/slider_math.h"
#include "logic/population/population_model.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/window_layout_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/design_sizes.h"
#include "resources/resource_types.h"
#include "samples/samples_dlg.h"

namespace orvane {
namespace {

Point TopLeft(const Rect& r) {
  return {r.left, r.top};
}

}  // namespace

CMainFrame::CMainFrame(const WindowContext& context, AppProgramWindows& windows)
    : context_(context), state_(context.state), windows_(windows) {
  // Attached before the first command runs, because commands such as ChooseMode call through
  // context_.windows, which reaches the windows through this frame.
  windows_.AttachFrame(this);
  SetMenu(*res::FindMenuTemplate(res::kMenuMain));
  const fw::ScreenSize screen = fw::GetScreenSize();
  SetGeometry(0, 0, screen.width, screen.height - kFrameHeightMargin);

  // The Population command comes before the Measurement command because ChooseMode calls
  // population_ without a null check. The window has to exist by then.
  OnCommand(res::kCmdWindowPopulation);
  OnCommand(res::kCmdMeasureContinuous);
  OnCommand(res::kCmdWindowDistribution);
  OnCommand(res::kCmdWindowSamples);
  OnCommand(res::kCmdWindowIntervals);
  OnCommand(res::kCmdWindowSettings);
  // The cast drops the fraction, so the strip has a whole height. TogglePossibleMu adds and
  // removes exactly this stored value, which keeps the two directions equal.
  state_.intervals.possible_mu_extra_height =
      static_cast<int>(res::kPossibleMuDesignHeight * state_.intervals.intervals_scale_y);
  // Runs last because it dereferences the Population, Samples, Distribution, Intervals and
  // Settings windows without checking them.
  PlaceWindows();
}

// The body runs before the members are destroyed, so windows_ has already let go of the frame when
// the unique_ptrs delete the windows. The AppProgramWindows object must outlive the frame, which
// holds it by reference.
CMainFrame::~CMainFrame() {
  windows_.AttachFrame(nullptr);
}

void CMainFrame::PlaceWindows() {
  // Moving a window makes it the active one; placing them is no choice of the student's, so the
  // tag the start-up commands left stays.
  const ActiveWindow tag = state_.options.active_window_tag;
  const int left = population_->GetWindowRect().right;
  fw::Dialog* const windows[] = {samples_.get(), distribution_.get(), intervals_.get(),
                                 settings_.get()};
  // Only the left edge changes and each window keeps its own top. With the Population window's
  // right edge at 400, a window at (0, 250) goes to (400, 250).
  for (fw::Dialog* window : windows) {
    window->MoveTo({left, window->GetWindowRect().top});
  }
  // This recorded size is the base from which TogglePossibleMu works out the window's height with
  // and without the strip.
  const Rect intervals = intervals_->GetWindowRect();
  state_.intervals.intervals_window_width = intervals.Width();
  state_.intervals.intervals_window_height = intervals.Height();
  state_.options.active_window_tag = tag;
}

void CMainFrame::OnCommand(int id) {
  // Each menu command and what it runs; ids not listed here are no commands of the frame.
  struct MenuCommand {
    int id;
    // A lambda without captures converts to this plain function pointer, so the table can be
    // constexpr. Being written inside a member function, the lambdas may call the frame's private
    // methods.
    void (*run)(CMainFrame& frame);
  };
  // The recent-file entries rely on four consecutive ids starting at kCmdFileRecent1, where the
  // offset is the index into the list. OnUpdateCommand counts the same way, so both places must
  // change together.
  static constexpr MenuCommand kCommands[] = {
      {res::kCmdWindowPopulation, [](CMainFrame& f) { f.ShowPopulationWindow(); }},
      {res::kCmdWindowDistribution, [](CMainFrame& f) { f.ShowDistributionWindow(); }},
      {res::kCmdWindowSamples, [](CMainFrame& f) { f.ShowSamplesWindow(); }},
      {res::kCmdWindowIntervals, [](CMainFrame& f) { f.ShowIntervalsWindow(); }},
      {res::kCmdWindowSettings, [](CMainFrame& f) { f.ShowSettingsDialog(); }},
      {res::kCmdWindowClose, [](CMainFrame& f) { f.CloseActiveWindow(); }},
      {res::kCmdMeasureBinomial, [](CMainFrame& f) { f.ChooseMode(MeasurementMode::kBinomial); }},
      {res::kCmdMeasureDiscrete, [](CMainFrame& f) { f.ChooseMode(MeasurementMode::kDiscrete); }},
      {res::kCmdMeasureContinuous,
       [](CMainFrame& f) { f.ChooseMode(MeasurementMode::kContinuous); }},
      {res::kCmdOptionsObservedValues,
       [](CMainFrame& f) { f.ChooseValues(ShownValues::kObserved); }},
      {res::kCmdOptionsZValues, [](CMainFrame& f) { f.ChooseValues(ShownValues::kZ); }},
      {res::kCmdOptionsTValues, [](CMainFrame& f) { f.ChooseValues(ShownValues::kT); }},
      {res::kCmdOptionsProportionAbove, [](CMainFrame& f) { f.ChooseProportionSide(1); }},
      {res::kCmdOptionsProportionBelow, [](CMainFrame& f) { f.ChooseProportionSide(0); }},
      {res::kCmdOptionsOneSlider, [](CMainFrame& f) { f.ChooseSliderMode(SliderMode::kOne); }},
      {res::kCmdOptionsTwoSlidersSeparate,
       [](CMainFrame& f) { f.ChooseSliderMode(SliderMode::kTwoSeparate); }},
      {res::kCmdOptionsTwoSlidersTandem,
       [](CMainFrame& f) { f.ChooseSliderMode(SliderMode::kTwoTandem); }},
      {res::kCmdOptionsPossibleMu, [](CMainFrame& f) { f.TogglePossibleMu(); }},
      {res::kCmdOptionsSeed, [](CMainFrame& f) { f.AskForSeed(); }},
      {res::kCmdFileOpen, [](CMainFrame& f) { f.AskForSessionToOpen(); }},
      {res::kCmdFileRecent1, [](CMainFrame& f) { f.OpenRecentSession(0); }},
      {res::kCmdFileRecent1 + 1, [](CMainFrame& f) { f.OpenRecentSession(1); }},
      {res::kCmdFileRecent1 + 2, [](CMainFrame& f) { f.OpenRecentSession(2); }},
      {res::kCmdFileRecent1 + 3, [](CMainFrame& f) { f.OpenRecentSession(3); }},
      {res::kCmdFileSave, [](CMainFrame& f) { f.SaveSession(); }},
      {res::kCmdFileSaveAs, [](CMainFrame& f) { f.SaveSessionAs(); }},
      {res::kCmdStatisticMean, [](CMainFrame& f) { f.ChooseStatistic(SampleStatistic::kMean); }},
      {res::kCmdStatisticMedian,
       [](CMainFrame& f) { f.ChooseStatistic(SampleStatistic::kMedian); }},
      {res::kCmdStatisticSd, [](CMainFrame& f) { f.ChooseStatistic(SampleStatistic::kSd); }},
      {res::kCmdStatisticVariance,
       [](CMainFrame& f) { f.ChooseStatistic(SampleStatistic::kVariance); }},
      {res::kCmdIntervalWald,
       [](CMainFrame& f) { f.ChooseIntervalMethod(ProportionIntervalMethod::kWald); }},
      {res::kCmdIntervalWilson,
       [](CMainFrame& f) { f.ChooseIntervalMethod(ProportionIntervalMethod::kWilson); }},
      {res::kCmdIntervalAgrestiCoull,
       [](CMainFrame& f) { f.ChooseIntervalMethod(ProportionIntervalMethod::kAgrestiCoull); }},
      {res::kCmdIntervalClopperPearson,
       [](CMainFrame& f) { f.ChooseIntervalMethod(ProportionIntervalMethod::kClopperPearson); }},
      {res::kCmdFileExportSamples, [](CMainFrame& f) { f.ExportSamples(); }},
      {res::kCmdFileSavePicture, [](CMainFrame& f) { f.SavePicture(); }},
      {res::kCmdEditCopy, [](CMainFrame& f) { f.CopyPicture(); }},
      {res::kCmdDrawSamples,
       [](CMainFrame& f) { f.ClickSamplingButton(&SamplingButtons::draw_samples); }},
      {res::kCmdDrawAddMore,
       [](CMainFrame& f) { f.ClickSamplingButton(&SamplingButtons::series_mode); }},
      {res::kCmdFileOpenData, [](CMainFrame& f) { f.OpenData(); }},
      {res::kCmdEditPasteData, [](CMainFrame& f) { f.PasteData(); }},
      {res::kCmdEditSwapSuccess, [](CMainFrame& f) { f.SwapSuccess(); }},
      {res::kCmdHelpAbout, [](CMainFrame& f) { f.ShowAboutBox(); }},
      {res::kCmdWindowArrange, [](CMainFrame& f) { f.ArrangeWindows(); }},
      {res::kCmdWindowFullScreen, [](CMainFrame& f) { f.ToggleFullScreen(); }},
      {res::kCmdOptionsArrangeAtStartup,
       [](CMainFrame& f) {
         // Stored as 0 or 1 rather than bool, since the menu check and ArrangeAtStartup both
         // compare it with 1.
         f.state_.window_layout.arrange_at_startup =
             f.state_.window_layout.arrange_at_startup ? 0 : 1;
       }},
      {res::kCmdHelpGettingStarted, [](CMainFrame& f) { f.ShowGettingStarted(); }},
      {res::kCmdAppExit, [](CMainFrame& f) { f.Close(); }},
  };
  for (const MenuCommand& command : kCommands) {
    // The search stops at the first match, so a second entry with the same id would never run. An
    // id without an entry falls out of the loop and does nothing.
    if (command.id == id) return command.run(*this);
  }
}

// Takes 1 for above and 0 for below. With two sliders the same values mean outside and between, as
// the item texts in OnUpdateCommand show.
void CMainFrame::ChooseProportionSide(int above) {
  state_.options.proportion_above = above;
  RedrawDistribution();
}

void CMainFrame::ChooseSliderMode(SliderMode mode) {
  SetSliderMode(state_, mode);
  RedrawDistribution();
}

void CMainFrame::ShowAboutBox() {
  // The dialog lives on the stack, which works because RunModal returns only after it has closed.
  CAboutDlg about(Area());
  RunModal(about);
}

void CMainFrame::ShowGettingStarted() {
  CGettingStartedDlg page(Area());
  RunModal(page);
}

void CMainFrame::OnUpdateCommand(int id, fw::CommandUi& ui) {
  // The statistic and interval method items are answered first; true means the item is done and
  // the switch must not touch it again.
  if (UpdateStatisticCommand(id, ui)) return;
  switch (id) {
    case res::kCmdFilePrint:
    case res::kCmdFilePrintPreview:
    case res::kCmdFilePrintSetup:
      return ui.Enable(false);
    case res::kCmdWindowSettings:
      return ui.Enable(IsContinuous(state_.population));
    case res::kCmdMeasureBinomial:
      return ui.SetCheck(IsBinomial(state_.population));
    case res::kCmdMeasureDiscrete:
      return ui.SetCheck(IsDiscrete(state_.population));
    case res::kCmdMeasureContinuous:
      return ui.SetCheck(IsContinuous(state_.population));
    // Two flags encode three choices: 0 and 0 is observed values, 1 and 0 is z, 0 and 1 is t.
    // ChooseValues writes them as a pair so that exactly one item is checked.
    case res::kCmdOptionsObservedValues:
      return ui.SetCheck(state_.options.show_z_values == 0 && state_.options.show_t_values == 0);
    case res::kCmdOptionsZValues:
      return ui.SetCheck(state_.options.show_z_values == 1 && state_.options.show_t_values == 0);
    case res::kCmdOptionsTValues:
      return ui.SetCheck(state_.options.show_z_values == 0 && state_.options.show_t_values == 1);
    case res::kCmdOptionsProportionAbove:
      ui.SetCheck(state_.options.proportion_above == 1);
      // One slider splits the axis into above and below, while two sliders split it into outside
      // and between, so the wording follows one_slider while the command and its stored value stay
      // the same.
      return ui.SetText(state_.options.one_slider == 1 ? "Proportion &Above"
                                                       : "Proportion &Outside");
    case res::kCmdOptionsProportionBelow:
      ui.SetCheck(state_.options.proportion_above == 0);
      return ui.SetText(state_.options.one_slider == 1 ? "Proportion &Below"
                                                       : "Proportion &Between");
    case res::kCmdOptionsOneSlider:
      return ui.SetCheck(state_.options.one_slider == 1 && state_.options.sliders_tandem == 0);
    case res::kCmdOptionsTwoSlidersSeparate:
      return ui.SetCheck(state_.options.one_slider == 0 && state_.options.sliders_tandem == 0);
    case res::kCmdOptionsTwoSlidersTandem:
      return ui.SetCheck(state_.options.one_slider == 0 && state_.options.sliders_tandem == 1);
    case res::kCmdOptionsPossibleMu:
      return ui.SetCheck(state_.options.possible_mu == 1);
    case res::kCmdOptionsSeed:
      return ui.SetCheck(state_.series_seeds.chosen_seed.has_value());
    case res::kCmdFileExportSamples:
      return ui.Enable(state_.series_totals.samples_drawn > 0);
    case res::kCmdFileRecent1:
    case res::kCmdFileRecent1 + 1:
    case res::kCmdFileRecent1 + 2:
    case res::kCmdFileRecent1 + 3: {
      // The id's offset selects the entry: kCmdFileRecent1 + 2 asks for index 2. An empty text
      // marks an unused place, shown as "(none)" and disabled.
      const std::string text = RecentItemText(id - res::kCmdFileRecent1);
      ui.SetText(text.empty() ? std::string("(none)") : text);
      return ui.Enable(!text.empty());
    }
    case res::kCmdFileSavePicture:
    case res::kCmdEditCopy:
      return ui.Enable(PictureWindow().window != nullptr);
    case res::kCmdEditSwapSuccess:
      // The same two conditions guard SwapSuccess itself, so the item is enabled exactly when the
      // command would act.
      return ui.Enable(IsBinomial(state_.population) && DataPopulationInForce(state_));
    case res::kCmdDrawSamples:
      return ui.Enable(ActiveSamplingWindow().window != nullptr);
    case res::kCmdOptionsArrangeAtStartup:
      return ui.SetCheck(state_.window_layout.arrange_at_startup == 1);
    case res::kCmdWindowFullScreen:
      return ui.SetCheck(IsFullScreen());
    // The check shows the stored mode even while the item is disabled for want of a shown sampling
    // window.
    case res::kCmdDrawAddMore:
      ui.SetCheck(state_.series_mode.add_more_mode == 1);
      return ui.Enable(ActiveSamplingWindow().window != nullptr);
    default:
      return;
  }
}

// --- Window menu

namespace {

// Creates a window once; its constructor decides whether it shows itself.
template <typename Window>
void CreateOnce(std::unique_ptr<Window>& window, const WindowContext& context,
                fw::WindowArea& area) {
  // An existing window is kept with its position and contents, so callers may ask again freely.
  if (window) return;
  window = std::make_unique<Window>(context, area);
}

// A Window menu command: show the window if it exists, else create it; then bring it to the top.
template <typename Window>
Window& ShowOrCreate(std::unique_ptr<Window>& window, const WindowContext& context,
                     fw::WindowArea& area) {
  // Only an existing window is shown explicitly; a new one is left to its constructor, which is
  // how start-up can create windows that stay hidden.
  if (window) {
    window->Show();
  } else {
    CreateOnce(window, context, area);
  }
  window->BringToTop();
  return *window;
}

}  // namespace

void CMainFrame::CreatePopulationWindow() {
  CreateOnce(population_, context_, Area());
}

void CMainFrame::CreateBinomialWindow() {
  CreateOnce(binomial_, context_, Area());
}

void CMainFrame::ShowPopulationWindow() {
  // Both windows share the kPopulation tag, so whoever acts on that tag has to look at the mode
  // again, as CloseActiveWindow does.
  if (IsBinomial(state_.population)) {
    ShowOrCreate(binomial_, context_, Area());
  } else {
    ShowOrCreate(population_, context_, Area());
  }
  state_.options.active_window_tag = ActiveWindow::kPopulation;
}

void CMainFrame::ShowDistributionWindow() {
  ShowOrCreate(distribution_, context_, Area());
  state_.options.active_window_tag = ActiveWindow::kDistribution;
  // RedrawDistribution refreshes only while this is set, and CloseActiveWindow clears it.
  state_.options.distribution_window_open = 1;
  distribution_->RefreshFaces();
}

void CMainFrame::ShowSamplesWindow() {
  ShowOrCreate(samples_, context_, Area());
  state_.options.active_window_tag = ActiveWindow::kSamples;
  state_.options.samples_window_open = 1;
}

void CMainFrame::ShowIntervalsWindow() {
  ShowOrCreate(intervals_, context_, Area());
  state_.options.active_window_tag = ActiveWindow::kIntervals;
  state_.options.intervals_window_open = 1;
  intervals_->RedrawIntervals();
}

void CMainFrame::ShowSettingsDialog() {
  ShowOrCreate(settings_, context_, Area());
  state_.options.active_window_tag = ActiveWindow::kSettings;
}

// Closing only hides: the object stays in its unique_ptr, so the Window menu brings back the same
// window. The null checks cover a window that was never created.
void CMainFrame::CloseActiveWindow() {
  switch (state_.options.active_window_tag) {
    case ActiveWindow::kPopulation: {
      // The casts give both branches the common base type that the conditional operator needs.
      fw::Dialog* window = IsBinomial(state_.population)
                               ? static_cast<fw::Dialog*>(binomial_.get())
                               : static_cast<fw::Dialog*>(population_.get());
      if (window) window->Hide();
      return;
    }
    case ActiveWindow::kDistribution:
      if (distribution_) distribution_->Hide();
      state_.options.distribution_window_open = 0;
      return;
    case ActiveWindow::kIntervals:
      if (intervals_) intervals_->Hide();
      state_.options.intervals_window_open = 0;
      return;
    case ActiveWindow::kSamples:
      if (samples_) samples_->Hide();
      state_.options.samples_window_open = 0;
      return;
    case ActiveWindow::kSettings:
      if (settings_) settings_->Hide();
      return;
  }
}

// --- Measurement menu

void CMainFrame::ChooseMode(MeasurementMode mode) {
  // Taken before anything else, because SwitchToBinomial overwrites measurement_mode and the
  // comparison would then always hold.
  const bool same_mode = state_.population.measurement_mode == mode;
  switch (mode) {
    case MeasurementMode::kBinomial:
      ResetSettings(same_mode);
      if (!IsBinomial(state_.population)) SwitchToBinomial();
      break;
    case MeasurementMode::kDiscrete:
    case MeasurementMode::kContinuous:
      // Only Discrete resets the settings here; choosing Continuous leaves the Settings window and
      // its fields alone.
      if (mode == MeasurementMode::kDiscrete) ResetSettings(same_mode);
      // Has to run while the mode still reads Binomial. It also makes sure population_ exists
      // before PopulationRefresh is called on it below.
      if (IsBinomial(state_.population)) SwitchFromBinomial();
      // SwitchFromBinomial leaves the mode untouched, so going from Binomial to Discrete still
      // differs here and clears the population. Choosing Discrete while in Discrete skips this and
      // keeps it.
      if (state_.population.measurement_mode != mode) ClearPopulationForNewMode();
      state_.population.measurement_mode = mode;
      population_->PopulationRefresh();
      break;
  }
  // The samples are reset even when the same mode is chosen again, and before the redraw, so the
  // Distribution window is drawn from the emptied series.
  ResetSamples(state_, context_.windows);
  RedrawDistribution();
}

void CMainFrame::ResetSettings(bool same_mode) {
  if (settings_) settings_->Hide();
  // The mode chosen again keeps its population, and a population from data keeps its units.
  if (same_mode) {
    ResetToDefaultUnits(state_);
  } else {
    ResetDisplayTransform(state_);
  }
  if (settings_) settings_->ClearFields();
}

void CMainFrame::ClearPopulationForNewMode() {
  ClearPopulation(state_);
  // Copied after the clearing, so the hypothesis starts from the mean the cleared population has,
  // not from the previous one.
  state_.population.hypothesised_mean = state_.population_stats.population_mean;
  if (population_) population_->SetShapeName("DISTRIBUTION");
}

// The Binomial window takes the Population window's place, at the same corner.
void CMainFrame::SwitchToBinomial() {
  ClearPopulationForNewMode();
  // ChooseMode does not set the mode in its Binomial case, so it is set here, before the Binomial
  // window is created and refreshed.
  state_.population.measurement_mode = MeasurementMode::kBinomial;
  const Point corner = TopLeft(population_->GetWindowRect());
  population_->Hide();
  CreateBinomialWindow();
  binomial_->MoveTo(corner);
  // Position and zoom are both carried over, so the exchange looks like one window changing its
  // contents.
  binomial_->SetZoom(population_->Zoom());
  binomial_->Show();
  population_->UpdateHandleRects();
  binomial_->RefreshAfterModeChange();
}

void CMainFrame::SwitchFromBinomial() {
  // Expects binomial_ to exist, which holds when the mode was entered through SwitchToBinomial or
  // the window was shown in Binomial mode. Mode and population are left for ChooseMode to change
  // afterwards.
  const Point corner = TopLeft(binomial_->GetWindowRect());
  binomial_->Hide();
  CreatePopulationWindow();
  population_->MoveTo(corner);
  population_->SetZoom(binomial_->Zoom());
  population_->Show();
}

// --- Options menu

void CMainFrame::ChooseValues(ShownValues values) {
  state_.options.show_z_values = values == ShownValues::kZ ? 1 : 0;
  state_.options.show_t_values = values == ShownValues::kT ? 1 : 0;
  // Rebinning happens whether or not the Distribution window is open; only the redraw after it
  // depends on that.
  context_.windows.Rebin();
  RedrawDistribution();
}

void CMainFrame::TogglePossibleMu() {
  // Flips between 0 and 1, and works only while the option holds one of those two values.
  state_.options.possible_mu = 1 - state_.options.possible_mu;
  const int extra = state_.intervals.possible_mu_extra_height;
  // The height is computed afresh from the recorded base, while the strip's bottom below is
  // shifted from where it stands. With a base of 300 and an extra of 60, switching on gives 360
  // and moves a bottom of 290 to 350; switching off gives 300 and 290 again.
  intervals_->Resize(
      state_.intervals.intervals_window_width,
      state_.intervals.intervals_window_height + (state_.options.possible_mu ? extra : 0));
  // The strip under the plot, where the curve of possible means goes, ends at the window's bottom.
  state_.intervals.intervals_strip_rect.bottom += state_.options.possible_mu ? extra : -extra;
  context_.windows.RedrawIntervals();
  context_.windows.RepaintIntervals();
}

void CMainFrame::RedrawDistribution() {
  // Callers need not check whether the window is open; a closed one is skipped here.
  if (state_.options.distribution_window_open) context_.windows.Refresh();
}

void CMainFrame::AskForSeed() {
  CSeedDlg dialog(state_, Area());
  // Anything but OK leaves the status text as it was.
  if (RunModal(dialog) != res::seed::kOk) return;
  // An empty chosen_seed stands for seeding from the clock, which is also why the menu item is
  // checked only when it has a value.
  SetStatusText(state_.series_seeds.chosen_seed
                    ? Format("The next draws are seeded with %u", *state_.series_seeds.chosen_seed)
                    : std::string("The next draws are seeded from the clock"));
}

}  // namespace orvane
