// A population from the class's own data: File > Open Data, Edit > Paste Data and a file dropped
// on the frame read a table of values, ask which column when several could serve, and set up the
// population the values call for (Discrete, Binomial or Continuous in the data's units). Whatever
// is wrong with the data is said in one message box before anything changes, so the population
// and the series stay as they were.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/column_dlg.h"
#include "app/main_frame.h"
#include "framework/clipboard.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "logic/base/format.h"
#include "logic/base/text.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/data/data_file.h"
#include "logic/data/data_population.h"
#include "logic/data/data_table.h"
#include "logic/population/population_model.h"
#include "logic/state/data_source_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"

namespace orvane {
namespace {

constexpr const char* kPastedSource = "pasted data";

bool TwoLabels(const std::vector<std::string>& labels) {
  std::set<std::string> kinds;
  for (const std::string& label : labels) {
    kinds.insert(Lower(label));
    if (kinds.size() > 2) return false;
  }
  return kinds.size() == 2;
}

// A column that can give a population, or whose problem is worth saying: numbers, a value that is
// not finite, or words of two kinds only (a column of names is no choice).
bool HoldsValues(const DataColumn& column) {
  const ColumnValues values = ReadColumnValues(column);
  return !values.numbers.empty() || !values.error.empty() || TwoLabels(values.labels);
}

}  // namespace

void CMainFrame::OpenData() {
  fw::ChooseFileToOpen(
      {"Open Data", "Data files (*.csv *.tsv *.txt);;All files (*)", kLargestDataFile},
      [this](const std::string& path) { OpenDataFile(path); });
}

std::string CMainFrame::OpenDataFile(const std::string& path, const std::string& column_name,
                                     Report report) {
  const std::string name = FileNameOf(path);
  const DataFileText file = ReadDataFile(path);
  if (!file.error.empty()) return RefuseData(name, file.error, report);
  return LoadData(file.text, name, column_name, report);
}

void CMainFrame::PasteData() {
  const std::string text = fw::ClipboardText(kLargestDataFile + 1);
  if (text.size() > kLargestDataFile) {
    RefuseData(kPastedSource, "it is larger than 10 MB");
    return;
  }
  // A picture copied with Edit > Copy, say.
  if (text.empty()) {
    RefuseData(kPastedSource, "the clipboard holds no text");
    return;
  }
  LoadData(text, kPastedSource, {});
}

void CMainFrame::OnDropFile(const std::string& path) {
  OpenDataFile(path, {});
}

std::string CMainFrame::RefuseData(const std::string& source, const std::string& reason,
                                   Report report) {
  const std::string what =
      source == kPastedSource ? std::string("The pasted data") : "The data in " + source;
  const std::string message = Format("%s cannot be used: %s.", what.c_str(), reason.c_str());
  if (report == Report::kMessageBox) fw::ShowMessageBox(message);
  return message;
}

std::string CMainFrame::LoadData(const std::string& text, const std::string& source,
                                 const std::string& column_name, Report report) {
  const DataTableResult read = ReadDataTable(text);
  if (!read.error.empty()) return RefuseData(source, read.error, report);
  std::vector<const DataColumn*> usable;
  for (const DataColumn& column : read.table.columns) {
    if (HoldsValues(column)) usable.push_back(&column);
  }
  if (usable.empty()) return RefuseData(source, "it holds no values", report);

  const DataColumn* chosen = usable.front();
  if (!column_name.empty()) {
    // Names are kept as long as the table keeps them.
    const std::string wanted = CutText(column_name, kLongestColumnName);
    const auto named = std::find_if(usable.begin(), usable.end(), [&](const DataColumn* c) {
      return Lower(c->name) == Lower(wanted);
    });
    if (named == usable.end()) {
      return RefuseData(source, Format("it has no column \"%s\"", wanted.c_str()), report);
    }
    chosen = *named;
  } else if (usable.size() > 1 && report == Report::kReturn) {
    return RefuseData(source, "it has several columns: name one with --column NAME", report);
  } else if (usable.size() > 1) {
    std::vector<std::string> descriptions;
    for (const DataColumn* column : usable) descriptions.push_back(DescribeColumn(*column));
    const bool pasted = source == kPastedSource;
    const std::optional<int> index =
        AskForColumn(Area(), pasted ? "Paste Data" : "Open Data",
                     pasted ? std::string("the pasted data") : source, descriptions);
    if (!index) return {};
    chosen = usable[static_cast<std::size_t>(*index)];
  }

  const DataPlanResult planned = PlanDataPopulation(ReadColumnValues(*chosen));
  if (!planned.error.empty()) return RefuseData(source, planned.error, report);
  ShowDataPopulation(planned.plan, source, usable.size() > 1 ? chosen->name : std::string());
  return {};
}

void CMainFrame::ShowDataPopulation(const DataPopulationPlan& plan, const std::string& source,
                                    const std::string& column_name) {
  // What the Measurement command does first: the mode's window, the population cleared, the
  // series emptied; then the data's heights and units.
  ChooseMode(plan.mode);
  SetDataPopulation(state_, plan, source, column_name);
  ShowDataSource(ReadSummary(plan));
}

void CMainFrame::ShowDataSource(const std::string& summary) {
  const std::string& source = state_.data_source.data_source_name;
  std::string status = Format("%s: %s", source.c_str(), summary.c_str());
  if (IsBinomial(state_.population)) {
    binomial_->RefreshAfterModeChange();
    status += Format("; a success is %s (p = %.3f), a failure %s (Edit > Swap Success and Failure)",
                     state_.data_source.data_success_label.c_str(),
                     state_.population_stats.population_mean,
                     state_.data_source.data_failure_label.c_str());
  } else {
    population_->SetShapeName("DATA");
    population_->Repaint();
    context_.windows.SetSettingsFields(
        Format("%s%.2f", "  ", DisplayValue(state_, state_.population_stats.population_mean)),
        Format("%s%.3f", "  ",
               state_.population_stats.population_sd *
                   static_cast<double>(state_.display_transform.display_scale)));
  }
  ResetSamples(state_, context_.windows);
  SetStatusText(status);
  RedrawDistribution();
  context_.windows.RedrawIntervals();
  context_.windows.RepaintIntervals();
  context_.windows.RedrawSamples();
  context_.windows.RepaintSamples();
}

void CMainFrame::SwapSuccess() {
  if (!DataPopulationInForce(state_) || !IsBinomial(state_.population)) return;
  SwapSuccessAndFailure(state_);
  ShowDataSource(Format("%i values", state_.data_source.data_value_count));
}

}  // namespace orvane
