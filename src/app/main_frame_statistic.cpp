// Options > Statistic, which chooses the statistic the Distribution window builds the
// distribution of, and Options > Proportion Interval, which chooses how the Intervals window forms
// the interval of a sample proportion.
#include "app/main_frame.h"
#include "logic/core/bin_rule.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/distribution/statistic_view.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "resources/command_ids.h"

namespace orvane {

namespace {

struct StatisticItem {
  int id;
  SampleStatistic statistic;
};
constexpr StatisticItem kStatisticItems[] = {
    {res::kCmdStatisticMean, SampleStatistic::kMean},
    {res::kCmdStatisticMedian, SampleStatistic::kMedian},
    {res::kCmdStatisticSd, SampleStatistic::kSd},
    {res::kCmdStatisticVariance, SampleStatistic::kVariance},
};

struct MethodItem {
  int id;
  ProportionIntervalMethod method;
};
constexpr MethodItem kMethodItems[] = {
    {res::kCmdIntervalWald, ProportionIntervalMethod::kWald},
    {res::kCmdIntervalWilson, ProportionIntervalMethod::kWilson},
    {res::kCmdIntervalAgrestiCoull, ProportionIntervalMethod::kAgrestiCoull},
    {res::kCmdIntervalClopperPearson, ProportionIntervalMethod::kClopperPearson},
};

}  // namespace

void CMainFrame::ChooseStatistic(SampleStatistic statistic) {
  // A Binomial population has only its proportion; the items are greyed, so this is a command
  // sent from elsewhere, and nothing changes.
  if (IsBinomial(state_.population)) return;
  state_.statistic_choice.sample_statistic = statistic;
  // z and t values are views of the mean: another statistic is shown as observed.
  if (statistic != SampleStatistic::kMean)
    state_.options.show_z_values = state_.options.show_t_values = 0;
  ProgramWindows& windows = context_.windows;
  if (statistic == SampleStatistic::kMedian) EnsureMedians(state_);
  SummariseStatistic(state_, state_.series_totals.samples_drawn);
  windows.Rebin();
  ShowSeriesSummary(state_, windows);
  RedrawDistribution();
  if (state_.options.samples_window_open) windows.RedrawSamples();
}

void CMainFrame::ChooseIntervalMethod(ProportionIntervalMethod method) {
  state_.statistic_choice.interval_method = method;
  ProgramWindows& windows = context_.windows;
  windows.CountCoverage();
  if (state_.options.intervals_window_open) windows.RedrawIntervals();
}

bool CMainFrame::UpdateStatisticCommand(int id, fw::CommandUi& ui) {
  for (const StatisticItem& item : kStatisticItems) {
    if (item.id != id) continue;
    ui.SetCheck(ShownSampleStatistic(state_) == item.statistic);
    ui.Enable(!IsBinomial(state_.population) || item.statistic == SampleStatistic::kMean);
    return true;
  }
  for (const MethodItem& item : kMethodItems) {
    if (item.id != id) continue;
    ui.SetCheck(state_.statistic_choice.interval_method == item.method);
    return true;
  }
  // z and t values describe the mean only.
  if (id == res::kCmdOptionsZValues || id == res::kCmdOptionsTValues) {
    ui.Enable(!ShowsOtherStatistic(state_));
  }
  return false;
}

}  // namespace orvane
