// The plot's marks for another statistic than the mean: the population's value of the parameter
// the statistic estimates beside the mean of the statistic over the series, so that a bias shows
// as the gap between the two lines, and the caption of the normal outline drawn from the series.
#include <algorithm>
#include <string>
#include <string_view>

#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "logic/distribution/statistic_view.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/state/statistic_choice_state.h"
#include "window_common/drawing_resources.h"

namespace orvane {

void CDistributionDlg::DrawStatisticMarkers(const AxisView& view) {
  const ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  const int label_y = state.distribution_plot.plot_frame.bottom - d.Y(18);
  const auto on_axis = [&state](int x) {
    return x >= state.distribution_plot.axis_left && x <= state.distribution_plot.axis_right;
  };
  const auto line = [&](const fw::Pen& pen, int x) {
    image.SelectPen(pen);
    image.MoveTo(x, state.distribution_plot.axis_baseline);
    image.LineTo(x, state.distribution_plot.axis_top);
  };
  const double parameter = PopulationParameterOf(state);
  const int parameter_x = AxisMarkerX(state, view, static_cast<float>(parameter));
  const bool has_mean =
      state.series_totals.samples_drawn >= 1 && state.statistic_summary.statistic_counted >= 1;
  const int mean_x = AxisMarkerX(state, view, state.statistic_summary.mean_of_statistic);
  // Each label on the side away from the other line; one that a slider's label would cover is
  // left out while the slider stands there.
  const bool mean_right = !has_mean || state.statistic_summary.mean_of_statistic >= parameter;
  const SliderCovers covers = CoveredBySliders(view);
  const auto label = [&](int line_x, bool right, std::string_view text) {
    const fw::TextSize size = image.GetTextExtent(text);
    const int x = right ? line_x + 2 : line_x - size.width - 1;
    const Rect cell{x, label_y, x + size.width, label_y + size.height};
    const bool covered =
        std::any_of(covers.labels.begin(), covers.labels.end(), [&](const Rect& c) {
          return cell.left < c.right && c.left < cell.right && cell.top < c.bottom &&
                 c.top < cell.bottom;
        });
    if (!covered) image.TextOut(x, label_y, text);
  };
  if (has_mean && on_axis(mean_x)) {
    line(gfx.pen_blue_1, mean_x);
    image.SetTextColor(palette::kMeanBlue);
    image.SelectFont(gfx.font_arial_7_5);
    label(mean_x, mean_right, "mean");
  }
  if (on_axis(parameter_x)) {
    line(gfx.pen_red_1, parameter_x);
    image.SetTextColor(palette::kRed);
    const std::string letter = ParameterLetter(state);
    image.SelectFont(letter == "M" ? gfx.font_arial_7_5 : gfx.font_symbol_8);
    label(parameter_x, !mean_right, letter);
  }
  image.SelectFont(gfx.font_arial_7_5);
}

void CDistributionDlg::DrawObservedNormalCaption() {
  const ProgramState& state = context_.state;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  image.SelectFont(context_.gfx.font_arial_7_5);
  image.SetTextColor(palette::kBlue);
  const std::string text = "Normal from observed mean and SD";
  const int width = image.GetTextExtent(text).width;
  image.TextOut(state.distribution_plot.plot_frame.right - width - d.X(6),
                state.distribution_plot.plot_frame.top + d.Y(24), text);
  image.SetTextColor(fw::kBlack);
}

void CDistributionDlg::DrawBeyondTheAxisNote() {
  const ProgramState& state = context_.state;
  const std::string text = BeyondTheAxisText(state);
  if (text.empty()) return;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  image.SelectFont(context_.gfx.font_arial_7_5);
  image.SetTextColor(fw::kBlack);
  const int width = image.GetTextExtent(text).width;
  image.TextOut(state.distribution_plot.plot_frame.right - width - d.X(6),
                state.distribution_plot.plot_frame.top + d.Y(36), text);
}

}  // namespace orvane
