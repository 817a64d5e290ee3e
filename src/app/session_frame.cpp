#include "app/session_frame.h"

#include <array>

#include "app/main_frame.h"
#include "distribution/distribution_dlg.h"
#include "framework/dialog.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/distribution/selection_math.h"
#include "logic/population/population_model.h"
#include "logic/samples/sample_series_math.h"
#include "logic/session/session_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"

namespace orvane {
namespace {

namespace dist = res::dist;
namespace ci = res::intervals;

// The session's windows as the frame holds them; the Population window is the Binomial one in
// Binomial mode.
std::array<fw::Dialog*, kSessionWindows> WindowsOf(CMainFrame& frame, MeasurementMode mode) {
  fw::Dialog* population = mode == MeasurementMode::kBinomial
                               ? static_cast<fw::Dialog*>(frame.BinomialWindow())
                               : static_cast<fw::Dialog*>(frame.PopulationWindow());
  return {population, frame.DistributionWindow(), frame.SamplesWindow(), frame.IntervalsWindow(),
          frame.SettingsDialog()};
}

constexpr int kWindowCommands[kSessionWindows] = {
    res::kCmdWindowPopulation, res::kCmdWindowDistribution, res::kCmdWindowSamples,
    res::kCmdWindowIntervals, res::kCmdWindowSettings};

int ModeCommand(MeasurementMode mode) {
  switch (mode) {
    case MeasurementMode::kContinuous:
      return res::kCmdMeasureContinuous;
    case MeasurementMode::kDiscrete:
      return res::kCmdMeasureDiscrete;
    case MeasurementMode::kBinomial:
      return res::kCmdMeasureBinomial;
  }
  return res::kCmdMeasureContinuous;
}

int ValuesCommand(ShownValues values) {
  switch (values) {
    case ShownValues::kObserved:
      return res::kCmdOptionsObservedValues;
    case ShownValues::kZ:
      return res::kCmdOptionsZValues;
    case ShownValues::kT:
      return res::kCmdOptionsTValues;
  }
  return res::kCmdOptionsObservedValues;
}

int SliderCommand(SessionSliderMode mode) {
  switch (mode) {
    case SessionSliderMode::kOne:
      return res::kCmdOptionsOneSlider;
    case SessionSliderMode::kTwoSeparate:
      return res::kCmdOptionsTwoSlidersSeparate;
    case SessionSliderMode::kTwoTandem:
      return res::kCmdOptionsTwoSlidersTandem;
  }
  return res::kCmdOptionsOneSlider;
}

int WidthButton(HistogramWidth width) {
  switch (width) {
    case HistogramWidth::k21:
      return dist::kWidth21;
    case HistogramWidth::k51:
      return dist::kWidth51;
    case HistogramWidth::k101:
      return dist::kWidth101;
    case HistogramWidth::k201:
      return dist::kWidth201;
  }
  return dist::kWidth51;
}

// A toggle of a window brought to the saved value: clicked as a student would, or, where the
// button is hidden in the state the session is in, set directly.
void Toggle(fw::Dialog& window, int button, int& flag, int wanted) {
  if (flag != wanted) window.ClickButton(button);
  if (flag != wanted) flag = wanted;
}

void ApplyPopulation(CMainFrame& frame, ProgramState& state, ProgramWindows& windows,
                     const Session& s) {
  frame.ChooseCommand(ModeCommand(s.mode));
  // From an empty population, as at start-up: an empty one keeps the statistics it had before.
  ClearPopulation(state);
  std::fill(state.population.population_height,
            state.population.population_height + kPopulationSlots, 0);
  for (int k = 1; k < static_cast<int>(s.heights.size()); ++k) {
    state.population.population_height[k] = s.heights[k];
  }
  PlacePopulationTops(state);
  ComputePopulationStatistics(state);
  if (s.binomial_p) SetBinomialProportion(state, *s.binomial_p);
  ResetDisplayTransform(state);
  state.population.hypothesised_mean = state.population_stats.population_mean;
  if (s.mode == MeasurementMode::kBinomial) {
    frame.BinomialWindow()->RefreshAfterModeChange();
  } else {
    frame.PopulationWindow()->SetShapeName(s.shape_name);
    frame.PopulationWindow()->PopulationRefresh();
  }
  ResetSamples(state, windows);

  // The display transform exactly as saved, and the Settings fields as they were.
  state.display_transform.display_scale = s.display_scale;
  state.display_transform.display_center = s.display_center;
  state.display_transform.display_mean = s.display_mean;
  state.display_transform.display_shift = s.display_shift;
  CSettingsDlg& settings = *frame.SettingsDialog();
  settings.mean_text = s.settings_mean_text;
  settings.sd_text = s.settings_sd_text;
  settings.UpdateData(fw::DataExchange::kMirrorToFields);
}

void ApplyOptionsAndButtons(CMainFrame& frame, ProgramState& state, const Session& s) {
  // The statistic before the draws, which bin it as the samples come, and before the z or t
  // values, which only the mean has. A Binomial population greys the items and keeps the choice.
  frame.ChooseCommand(res::kCmdStatisticMean + static_cast<int>(s.sample_statistic));
  state.statistic_choice.sample_statistic = s.sample_statistic;
  frame.ChooseCommand(ValuesCommand(s.shown_values));
  frame.ChooseCommand(s.proportion_above ? res::kCmdOptionsProportionAbove
                                         : res::kCmdOptionsProportionBelow);
  frame.ChooseCommand(SliderCommand(s.slider_mode));
  frame.ChooseCommand(res::kCmdIntervalWald + static_cast<int>(s.interval_method));
  if (state.options.possible_mu != s.possible_mu) frame.ChooseCommand(res::kCmdOptionsPossibleMu);

  CDistributionDlg& distribution = *frame.DistributionWindow();
  if (state.distribution_view.histogram_width != s.histogram_width) {
    distribution.ClickButton(WidthButton(s.histogram_width));
  }
  Toggle(distribution, dist::kNormalOutline, state.distribution_plot.show_normal_outline,
         s.show_normal_outline);
  Toggle(distribution, dist::kPopulationOutline, state.distribution_plot.show_population_outline,
         s.show_population_outline);

  CIntervalsDlg& intervals = *frame.IntervalsWindow();
  intervals.SetControlText(ci::kConfidenceLevel, s.confidence_level_text);
  Toggle(intervals, ci::kSided, state.intervals.one_sided, s.one_sided);
  Toggle(intervals, ci::kEnd, state.intervals.low_end, s.low_end);
  Toggle(intervals, ci::kSigmaKnown, state.intervals.sigma_known, s.sigma_known);
  Toggle(intervals, ci::kCriticalKind, state.intervals.use_z, s.use_z);
  Toggle(intervals, ci::kSortOn, state.intervals.sort_intervals, s.sort_intervals);

  Toggle(*frame.SamplesWindow(), res::samples::kViewToggle, state.samples_view.samples_single_view,
         s.samples_single_view);
}

// The sample size or number of samples fields of the three windows as typed, without their
// change handlers: the text is one the saved session had accepted.
void SetFields(ProgramWindows& windows, const std::string& text, EngineField distribution,
               EngineField samples, EngineField intervals) {
  windows.SetFieldText(distribution, text);
  windows.UpdateData(SamplingWindow::kDistribution, DataDirection::kMirrorToControls);
  MirrorToTwins(windows, text, samples, intervals);
}

void SetSampleCountFields(ProgramWindows& windows, const std::string& text) {
  SetFields(windows, text, EngineField::kDistSampleCount, EngineField::kSamplesSampleCount,
            EngineField::kIntervalsSampleCount);
}

// The series drawn again, draw by draw, each from the seed it began with, at speed F.
void DrawSeriesAgain(CMainFrame& frame, ProgramState& state, ProgramWindows& windows,
                     const Session& s) {
  // Typed as a student types it: the change of n empties the series and reaches the twins.
  frame.DistributionWindow()->SetControlText(dist::kSampleSize, s.sample_size_text);
  state.series_mode.draw_speed = DrawSpeed::kF;
  bool first = true;
  for (const SeriesDraw& draw : s.draws) {
    state.series_seeds.chosen_seed = draw.seed;
    state.series_seeds.seed_offset = 0;
    state.series_mode.add_more_mode = first ? 0 : 1;
    state.series_mode.bar_erase_pending = first ? 1 : 0;
    first = false;
    SetSampleCountFields(windows, std::to_string(draw.samples));
    windows.BeginDraw();
    DrawSamples(state, windows);
    windows.EndDraw();
  }
  SetSampleCountFields(windows, s.sample_count_text);
  state.series_mode.add_more_mode = s.add_more_mode;
  state.series_mode.bar_erase_pending = s.add_more_mode ? 0 : 1;
  state.series_mode.draw_speed = s.draw_speed;
  state.series_seeds.chosen_seed = s.chosen_seed;
  state.series_seeds.seed_offset = s.seed_offset;
  windows.SyncDistributionSpeedButtons();
  windows.SyncSamplesSpeedButtons();
  windows.SyncIntervalsSpeedButtons();
}

void ApplyMarks(CMainFrame& frame, ProgramState& state, ProgramWindows& windows, const Session& s) {
  state.distribution_sliders.slider1_z = s.slider1_z;
  state.distribution_sliders.slider2_z = s.slider2_z;
  windows.PlaceSlider(1);
  if (!state.options.one_slider) windows.PlaceSlider(2);
  // The limits' grips from their values, the high one first from the start places, so that
  // neither is held back by a grip of the session before.
  const SamplesScale scale = ScaleOf(state);
  state.samples_view.limit_low_rect = StartLowGrip(scale);
  state.samples_view.limit_high_rect = StartHighGrip(scale);
  SetHighLimit(state, s.limit_high);
  SetLowLimit(state, s.limit_low);
  state.population.hypothesised_mean = s.hypothesised_mean;
  // The selected sample as a click on it selects it, then the places the student scrolled to.
  if (s.selected_rank > 0 && s.selected_rank <= state.series_totals.samples_drawn) {
    state.distribution_view.sample_selected = 1;
    state.distribution_view.selected_rank = s.selected_rank;
    state.distribution_view.highlight_pending = 1;
    windows.ShowSelectedSample();
    PointIntervalsAtSelection(state);
  }
  state.intervals.intervals_first_shown = 1;
  if (state.series_totals.samples_drawn > 0) {
    if (s.samples_scroll_pos > 0 && s.samples_scroll_pos <= state.series_totals.samples_drawn) {
      state.samples_view.samples_scroll_pos = s.samples_scroll_pos;
      windows.SetScrollPos(EngineScrollBar::kSamples, s.samples_scroll_pos);
    }
    if (s.intervals_page_first <= state.series_totals.samples_drawn) {
      state.intervals.intervals_first_shown = s.intervals_page_first;
      state.intervals.intervals_scroll_pos = s.intervals_scroll_pos;
      windows.SetScrollPos(EngineScrollBar::kIntervals, s.intervals_scroll_pos);
    }
  }
  frame.DistributionWindow()->SetScrollPos(dist::kScrollBar, s.histogram_scroll);
}

static_assert(SessionWindow::kMinZoom == fw::Dialog::kMinZoom &&
              SessionWindow::kMaxZoom == fw::Dialog::kMaxZoom);

void PlaceTheWindows(CMainFrame& frame, ProgramState& state, const Session& s) {
  const std::array<fw::Dialog*, kSessionWindows> dialogs = WindowsOf(frame, s.mode);
  for (int w = 0; w < kSessionWindows; ++w) {
    fw::Dialog* dialog = dialogs[w];
    if (dialog == nullptr) continue;
    const SessionWindow& saved = s.windows[w];
    const Rect area = frame.Area().ScreenRect();
    // The zoom first: a window's corner is placed at the size it is shown at.
    dialog->SetZoom(saved.zoom);
    if (saved.x != SessionWindow::kKeepPlace && saved.y != SessionWindow::kKeepPlace) {
      dialog->MoveTo({area.left + saved.x, area.top + saved.y});
    }
    if (saved.shown) {
      dialog->Show();
    } else {
      dialog->Hide();
    }
  }
  state.options.distribution_window_open = s.windows[1].open;
  state.options.samples_window_open = s.windows[2].open;
  state.options.intervals_window_open = s.windows[3].open;
  state.options.active_window_tag = s.active_window;
}

void RedrawEverything(ProgramState& state, ProgramWindows& windows) {
  windows.RepaintPopulation();
  if (state.options.distribution_window_open) windows.Refresh();
  if (state.options.samples_window_open) windows.RedrawSamples();
  windows.CountCoverage();
  if (state.options.intervals_window_open) windows.RedrawIntervals();
}

}  // namespace

Session SessionOfFrame(CMainFrame& frame, const ProgramState& state) {
  Session s = SessionFromState(state);
  if (s.mode != MeasurementMode::kBinomial) s.shape_name = frame.PopulationWindow()->ShapeName();
  const CSettingsDlg& settings = *frame.SettingsDialog();
  s.settings_mean_text = settings.mean_text;
  s.settings_sd_text = settings.sd_text;
  CDistributionDlg& distribution = *frame.DistributionWindow();
  s.sample_size_text = distribution.GetControlText(dist::kSampleSize);
  s.sample_count_text = distribution.GetControlText(dist::kNumberOfSamples);
  s.histogram_scroll = distribution.GetScrollPos(dist::kScrollBar);
  s.confidence_level_text = frame.IntervalsWindow()->GetControlText(ci::kConfidenceLevel);
  const std::array<fw::Dialog*, kSessionWindows> dialogs = WindowsOf(frame, s.mode);
  const Rect area = frame.Area().ScreenRect();
  for (int w = 0; w < kSessionWindows; ++w) {
    if (dialogs[w] == nullptr) continue;
    const Rect r = dialogs[w]->GetWindowRect();
    s.windows[w].shown = dialogs[w]->IsVisible() ? 1 : 0;
    s.windows[w].x = r.left - area.left;
    s.windows[w].y = r.top - area.top;
    s.windows[w].zoom = dialogs[w]->Zoom();
  }
  s.windows[1].open = state.options.distribution_window_open;
  s.windows[2].open = state.options.samples_window_open;
  s.windows[3].open = state.options.intervals_window_open;
  return s;
}

void ApplySession(CMainFrame& frame, ProgramState& state, ProgramWindows& windows,
                  const Session& s) {
  // Every window shown first, so that its buttons take clicks; the session's own set of shown
  // windows comes last.
  for (const int command : kWindowCommands) frame.ChooseCommand(command);
  ApplyPopulation(frame, state, windows, s);
  ApplyOptionsAndButtons(frame, state, s);
  PlaceTheWindows(frame, state, s);
  DrawSeriesAgain(frame, state, windows, s);
  ApplyMarks(frame, state, windows, s);
  RedrawEverything(state, windows);
  // The window last worked in on top again, once the windows just shown have settled (showing one
  // makes it the active one when the window system gets round to it).
  frame.PaintNow();
  fw::Dialog* active = WindowsOf(frame, s.mode)[static_cast<int>(s.active_window)];
  if (active != nullptr && active->IsVisible()) active->BringToTop();
  state.options.active_window_tag = s.active_window;
}

}  // namespace orvane
