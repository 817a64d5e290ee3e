// The Distribution window's life: creation, initialisation, the refresh operations every other
// window calls, painting and the window messages.
#include "distribution/distribution_dlg.h"

#include "framework/crt.h"
#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/distribution/outline_math.h"
#include "logic/distribution/standard_error_math.h"
#include "logic/distribution/statistic_view.h"
#include "logic/reading/plot_reading.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_seed_state.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/design_sizes.h"
#include "window_common/drawing_resources.h"
#include "window_common/speed_buttons.h"

namespace orvane {
namespace {

namespace id = res::dist;

constexpr SpeedButtons kSpeedButtons = {id::kSpeedF, id::kSpeed4, id::kSpeed3, id::kSpeed2,
                                        id::kSpeedS};

// The sample size and the number of samples both start at 1. (Assigned as a built string: GCC 12
// warns falsely about copying a short literal into a std::string here.)
constexpr std::string_view kStartFieldText = "1";

}  // namespace

CDistributionDlg::CDistributionDlg(const WindowContext& context, fw::WindowArea& area)
    : CSamplingDlg(res::kDialogDistribution, area, id::kSampleSize, id::kNumberOfSamples),
      context_(context) {
  BindText(id::kTotalDrawn, &total_drawn_text);
  BindText(id::kMeanOfMeans, &mean_of_means_text);
  BindText(id::kMeanOfSds, &mean_of_sds_text);
  BindText(id::kSdOfMeans, &sd_of_means_text);
  BindText(id::kSdOfSds, &sd_of_sds_text);
  BindText(id::kStandardError, &standard_error_text);
  BindText(id::kObservedCount, &observed_count_text);
  BindText(id::kObservedProportion, &observed_proportion_text);
  BindText(id::kNormalCount, &normal_count_text);
  BindText(id::kNormalProportion, &normal_proportion_text);
  BindText(id::kTCount, &t_count_text);
  BindText(id::kTProportion, &t_proportion_text);
  Create(fw::Visibility::kHidden);
}

void CDistributionDlg::OnInitDialog() {
  ProgramState& state = context_.state;
  const Rect client = GetClientRect();
  state.distribution_plot.dist_x_scale =
      static_cast<float>(client.Width()) / static_cast<float>(res::kDistributionDesign.width);
  state.distribution_plot.dist_y_scale =
      static_cast<float>(client.Height()) / static_cast<float>(res::kDistributionDesign.height);
  SyncSpeedButtons();
  state.series_seeds.seed_offset = fw::Rand();
  state.series_mode.draw_speed = DrawSpeed::k4;
  state.distribution_plot.zoom_level = 0;
  state.series_mode.shading_enabled = 1;
  state.distribution_view.histogram_width = HistogramWidth::k51;
  state.distribution_plot.show_normal_outline = 0;
  state.distribution_plot.show_population_outline = 0;
  state.series_mode.bar_erase_pending = 1;
  InitialiseDistributionGeometry(state);
  sample_size_text = std::string(kStartFieldText);
  sample_count_text = std::string(kStartFieldText);
  state.distribution_plot.dist_sample_size = 1;
  standard_error_text = Format("%.4f", static_cast<double>(state.population_stats.population_sd));
  UpdateData(fw::DataExchange::kToFields);
  SetScrollRange(id::kScrollBar, 1, 151);
  state.distribution_plot.scroll_max = 151;
  PlaceSlider(1);
  if (!state.options.one_slider) PlaceSlider(2);
  Redraw();
  initialised_ = true;
}

void CDistributionDlg::SyncSpeedButtons() {
  CheckSpeedButton(*this, kSpeedButtons, context_.state.series_mode.draw_speed);
}

AxisView CDistributionDlg::View() const {
  return SelectedAxisView(context_.state, GetScrollPos(id::kScrollBar));
}

fw::MemoryDC& CDistributionDlg::Image() {
  return context_.gfx.distribution_image;
}

void CDistributionDlg::Refresh() {
  Redraw();
  Invalidate(fw::EraseBackground::kNo);
  UpdateWindow();
  RefreshFaces();
}

void CDistributionDlg::RefreshFaces() {
  RedrawControl(id::kPopulationOutline);
  RedrawControl(id::kNormalOutline);
  UpdateStandardError();
}

void CDistributionDlg::UpdateStandardError() {
  UpdateData(fw::DataExchange::kFromFields);
  standard_error_text =
      UpdateStandardErrorState(context_.state, ReadFieldInteger(sample_size_text));
  // Another statistic than the mean reads the population's own value of its parameter here.
  if (ShowsOtherStatistic(context_.state)) {
    standard_error_text = PopulationParameterText(context_.state);
  }
  UpdateData(fw::DataExchange::kToFields);
}

void CDistributionDlg::OnPaint(fw::DeviceContext& dc) {
  const Rect client = GetClientRect();
  dc.BitBlt(0, 0, client.Width(), client.Height(), Image(), 0, 0);
}

std::vector<fw::PicturePart> CDistributionDlg::OnPictureParts() {
  const Rect client = GetClientRect();
  const int plot_left = context_.state.distribution_plot.plot_frame.left;
  return {{"Histogram",
           {plot_left, client.top, client.right, client.bottom},
           HistogramReading(context_.state)},
          {"Panel", {client.left, client.top, plot_left, client.bottom}}};
}

void CDistributionDlg::OnMove() {
  context_.state.options.active_window_tag = ActiveWindow::kDistribution;
}

// While the window is closed the series and the population can change without it (the engine and
// ResetSamples redraw only an open window), so it shows them as they are now, not its last
// picture. The Window command counts it open only after showing it, so the open flag cannot say
// here whether a refresh is due.
void CDistributionDlg::OnShowWindow(bool shown) {
  if (shown) Refresh();
}

void CDistributionDlg::OnClose() {
  Hide();
  context_.state.options.distribution_window_open = 0;
}

}  // namespace orvane
