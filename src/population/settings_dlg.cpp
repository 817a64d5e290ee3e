#include "population/settings_dlg.h"

#include <cmath>
#include <string_view>

#include "framework/crt.h"
#include "framework/message_box.h"
#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/data/data_population.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_stats_state.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

namespace orvane {
namespace {

// Typed numbers beyond this size are refused: no teaching scale needs them, a float shows the
// labels' one or two decimals faithfully only up to about this size, and larger labels run into
// one another on the axis.
constexpr double kLargestTypedNumber = 1e6;

constexpr std::string_view kNoSpreadReason =
    "SET needs a population with some spread: draw or choose a shape first";
constexpr std::string_view kNegativeSdReason = "The standard deviation cannot be negative";
constexpr std::string_view kTooLargeReason =
    "The mean and the standard deviation must lie within 1,000,000 of zero";

// Why the typed mean and SD cannot set the display transform, or an empty text when they can.
std::string_view RefusalReason(const ProgramState& state, double mean, double sd) {
  const double population_sd = state.population_stats.population_sd;
  if (state.population_stats.population_total <= 0 || !(population_sd > 0) ||
      !std::isfinite(population_sd)) {
    return kNoSpreadReason;
  }
  if (!std::isfinite(mean) || !std::isfinite(sd) || std::fabs(mean) > kLargestTypedNumber ||
      sd > kLargestTypedNumber) {
    return kTooLargeReason;
  }
  if (sd < 0) return kNegativeSdReason;
  return {};
}

}  // namespace

CSettingsDlg::CSettingsDlg(const WindowContext& context, fw::WindowArea& area)
    : fw::Dialog(res::kDialogSettings, area), ctx_(context) {
  BindText(res::settings::kMeanEdit, &mean_text);
  BindText(res::settings::kSdEdit, &sd_text);
  Create(fw::Visibility::kHidden);
}

void CSettingsDlg::ClearFields() {
  mean_text = ProgramState::empty_text;
  sd_text = ProgramState::empty_text;
  UpdateData(fw::DataExchange::kToFields);
}

void CSettingsDlg::OnLButtonDown(Point, fw::KeyState) {
  ctx_.state.options.active_window_tag = ActiveWindow::kSettings;
}

void CSettingsDlg::OnCommand(int id) {
  switch (id) {
    case res::settings::kSet:
      Set();
      break;
    case res::settings::kDefault:
      Default();
      break;
    case res::settings::kCancel:
      Cancel();
      break;
  }
}

void CSettingsDlg::Set() {
  ProgramState& state = ctx_.state;
  UpdateData(fw::DataExchange::kFromFields);
  const double mean = fw::Atof(mean_text);
  const double sd = fw::Atof(sd_text);
  // A refused SET keeps the transform in force and the fields as typed.
  if (const std::string_view reason = RefusalReason(state, mean, sd); !reason.empty()) {
    fw::ShowMessageBox(reason);
    return;
  }
  state.display_transform.display_mean = static_cast<float>(mean);
  state.display_transform.display_center = state.population_stats.population_mean;
  state.display_transform.display_shift =
      static_cast<float>(mean - state.population_stats.population_mean);
  state.display_transform.display_scale =
      static_cast<float>(sd / state.population_stats.population_sd);
  RedrawAll();
}

void CSettingsDlg::Default() {
  ProgramState& state = ctx_.state;
  // A population made from data returns to the data's units, any other to the internal scale.
  ResetToDefaultUnits(state);
  mean_text = Format("%.2f", DisplayValue(state, state.population_stats.population_mean));
  sd_text = Format("%.3f", state.population_stats.population_sd *
                               static_cast<double>(state.display_transform.display_scale));
  UpdateData(fw::DataExchange::kToFields);
  RedrawAll();
}

void CSettingsDlg::Cancel() {
  const ProgramState& state = ctx_.state;
  mean_text = Format("%.2f", DisplayValue(state, state.population_stats.population_mean));
  sd_text = Format("%.3f", state.population_stats.population_sd *
                               static_cast<double>(state.display_transform.display_scale));
  UpdateData(fw::DataExchange::kToFields);
  RedrawAll();
}

// Every window shows values through the transform, so each is rebuilt and repainted, whether it
// is shown or not; the series summary is shown again in the units now in force.
void CSettingsDlg::RedrawAll() {
  ProgramWindows& windows = ctx_.windows;
  windows.RepaintPopulation();
  ShowSeriesSummary(ctx_.state, windows);
  windows.Redraw();
  windows.RepaintDistribution();
  windows.RedrawIntervals();
  windows.RepaintIntervals();
  windows.RedrawSamples();
  windows.RepaintSamples();
}

}  // namespace orvane
