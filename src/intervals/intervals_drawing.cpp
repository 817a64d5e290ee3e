// The Intervals window's picture: the control column's captions and separators, the page of
// intervals over the axis, the enlarged selected interval and the owner-drawn faces.
#include <algorithm>
#include <array>
#include <optional>

#include "intervals/intervals_dlg.h"
#include "logic/base/axis_label_row.h"
#include "logic/base/axis_labels.h"
#include "logic/core/program_state.h"
#include "logic/intervals/enlarged_interval.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/intervals/interval_logic.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/control_ids.h"
#include "window_common/draw_samples_button.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

namespace id = res::intervals;

// Separators across the control column, in design units: between the fields, the settings, the
// drawing controls, the result table and the sorting radios.
constexpr int kSeparatorRows[] = {90, 210, 280, 396, 454};

}  // namespace

void CIntervalsDlg::RedrawIntervals() {
  ProgramState& state = context_.state;
  DrawingResources& gfx = context_.gfx;
  ShowControl(id::kEnd,
              state.intervals.one_sided ? fw::Visibility::kShown : fw::Visibility::kHidden);
  if (IsBinomial(state.population)) state.intervals.use_z = 1;
  ComputeCriticalValue();
  if (state.series_totals.samples_drawn == 0) ClearSeriesReadouts();

  state.intervals.critical_caption = state.intervals.use_z ? "z-value =" : "t-value =";
  state.intervals.end_caption = state.intervals.low_end ? "Low End" : "High End";
  state.intervals.sided_caption = state.intervals.one_sided ? "One Sided" : "Two Sided";
  state.intervals.known_caption = state.intervals.sigma_known ? "Known" : "Unknown";
  SetCaption(id::kSeriesMode, state.series_mode.add_more_mode ? "ADD MORE" : "NEW SERIES");
  SetCaption(id::kCriticalKind, state.intervals.critical_caption);
  SetCaption(id::kSided, state.intervals.sided_caption);
  SetCaption(id::kEnd, state.intervals.end_caption);
  if (SetCaption(id::kSigmaKnown, state.intervals.known_caption)) RedrawControl(id::kSigmaKnown);
  SetCheck(id::kSortOn, state.intervals.sort_intervals == 1);
  SetCheck(id::kSortOff, state.intervals.sort_intervals != 1);

  fw::MemoryDC& dc = gfx.intervals_image;
  const Rect client = GetClientRect();
  const Rect& plot = state.intervals.intervals_plot_rect;
  const Rect& strip = state.intervals.intervals_strip_rect;
  dc.SetBkColor(gfx.brush_white.color);
  // The grey background around the plot (the control column and the margin at its right); the
  // plot and the strip below are the program's white.
  dc.FillRect({client.left, client.top, plot.left, strip.top}, gfx.brush_grey190);
  dc.FillRect({plot.right, client.top, client.right, strip.top}, gfx.brush_grey190);
  dc.FillRect(plot, gfx.brush_white);
  dc.FillRect(strip, gfx.brush_white);
  dc.SelectPen(gfx.pen_black_1);
  dc.SetTextColor(gfx.brush_black.color);
  for (int v : kSeparatorRows) {
    const int y = DesignToPixel(v, state.intervals.intervals_scale_y);
    dc.MoveTo(0, y);
    dc.LineTo(plot.left, y);
  }
  dc.FrameRect(plot, gfx.brush_black);
  DrawIntervalPage();
  if (state.options.possible_mu) {
    DrawPossibleMu(state.population.hypothesised_mean);
  } else {
    // No curve on screen, nothing to drag.
    mu_region_ = fw::Region();
  }
  // Only the plot and the strip change: the control column's picture (its grey and separators)
  // is the same at every redraw, and repainting the controls over it would cost most of the
  // time. Updated one after the other, so that their bounding rectangle (the whole window) is
  // not repainted.
  for (const Rect& part : {plot, strip}) {
    InvalidateRect(part, fw::EraseBackground::kNo);
    UpdateWindow();
  }
}

// Captions change only with the settings; setting one unchanged would repaint its button for
// nothing at every redraw, a drag of m included.
bool CIntervalsDlg::SetCaption(int id, std::string_view caption) {
  if (GetControlText(id) == caption) return false;
  SetControlText(id, caption);
  return true;
}

// An empty series (after a new sample size or population) has no total and no coverage to show,
// as at start-up.
void CIntervalsDlg::ClearSeriesReadouts() {
  for (std::string* text :
       {&total_drawn_text, &in_count_text, &out_count_text, &in_percent_text, &out_percent_text}) {
    text->clear();
  }
  UpdateData(fw::DataExchange::kToFields);
}

void CIntervalsDlg::DrawIntervalPage() {
  const ProgramState& state = context_.state;
  DrawingResources& gfx = context_.gfx;
  fw::MemoryDC& dc = gfx.intervals_image;
  const Rect& plot = state.intervals.intervals_plot_rect;
  const float sy = state.intervals.intervals_scale_y;
  const int n = SampleSize();

  dc.SelectPen(gfx.pen_black_2);
  const int axis_y = DesignToPixel(433, sy);
  dc.MoveTo(plot.left + 1, axis_y);
  dc.LineTo(plot.right - 1, axis_y);

  dc.SelectPen(gfx.pen_blue_1);
  const int mu_x = PlotX(state, IntervalAxisMean(IntervalSettingsOf(state, n)));
  dc.MoveTo(mu_x, DesignToPixel(432, sy));
  dc.LineTo(mu_x, DesignToPixel(5, sy));

  dc.SelectPen(gfx.pen_black_1);
  plot_drawn_ = plot;
  for (int r = state.intervals.intervals_first_shown; r <= LastRowOnPage(state); ++r)
    DrawIntervalRow(n, r);
  DrawAxisLabels();
  if (state.distribution_view.sample_selected) DrawSelectedInterval();
}

void CIntervalsDlg::DrawAxisLabels() {
  const ProgramState& state = context_.state;
  fw::MemoryDC& dc = context_.gfx.intervals_image;
  dc.SelectFont(context_.gfx.font_arial_7_5);
  DrawScaleLabels(dc, state.intervals.ci_axis_left, AxisLabelSpacing(state),
                  DesignToPixel(435, state.intervals.intervals_scale_y),
                  state.intervals.intervals_plot_rect);
}

// The labels of the values 0 to 10 centred on ticks `spacing` apart from x0; only every second (or
// fifth, or the ends) where long numbers would run together. They stay inside the frame (the plot
// or the strip): a redraw repaints only those two on screen, so a label reaching past them stayed
// on screen after the labels had changed.
void CIntervalsDlg::DrawScaleLabels(fw::DeviceContext& dc, int x0, int spacing, int top,
                                    const Rect& frame) {
  const ProgramState& state = context_.state;
  std::array<std::string, 11> labels;
  std::array<int, 11> widths{};
  for (int i = 0; i <= 10; ++i) {
    labels[i] = AxisLabel(state, i);
    widths[i] = LabelWidth(dc, labels[i]);
  }
  const AxisLabelRow row =
      LayOutAxisLabels(widths, x0, spacing, DesignToPixel(2, state.intervals.intervals_scale_x),
                       frame.left + 1, frame.right - 1);
  for (int i = 0; i <= 10; ++i) {
    if (DrawsAxisLabel(i, row.step)) dc.TextOut(row.lefts[i], top, labels[i]);
  }
}

// The scales' labels and the verdict are the same at almost every redraw (a drag of m redraws
// them at every mouse move): their widths are measured once.
int CIntervalsDlg::LabelWidth(const fw::DeviceContext& dc, const std::string& label) {
  constexpr std::size_t kKeptWidths = 256;
  if (label_widths_.size() > kKeptWidths) label_widths_.clear();
  const fw::Font font = dc.CurrentFont();
  const auto [entry, added] =
      label_widths_.try_emplace(LabelKey{font.Face(), font.PixelSize(), label}, 0);
  if (added) entry->second = dc.GetTextExtent(label).width;
  return entry->second;
}

void CIntervalsDlg::DrawIntervalRow(int sample_size, int row) {
  const ProgramState& state = context_.state;
  const std::optional<RowLine> line = RowLineOf(state, row, sample_size);
  if (!line || !state.options.intervals_window_open) return;
  DrawingResources& gfx = context_.gfx;
  fw::MemoryDC& dc = gfx.intervals_image;
  // The selected sample's row is drawn thicker.
  const bool thick =
      state.distribution_view.sample_selected && row == state.intervals.intervals_selected_row;
  if (line->covers) {
    dc.SelectPen(thick ? gfx.pen_black_2 : gfx.pen_black_1);
  } else {
    dc.SelectPen(thick ? gfx.pen_red_2 : gfx.pen_red_1);
  }
  dc.MoveTo(line->left, line->y);
  dc.LineTo(line->right, line->y);
  dc.SelectPen(gfx.pen_yellow_1);
  dc.MoveTo(line->mean_x - 1, line->y);
  dc.LineTo(line->mean_x + 1, line->y);
  dc.SelectPen(gfx.pen_black_1);
  // The band of the row, with room for the thick pen on either side.
  const Rect& plot = state.intervals.intervals_plot_rect;
  const Rect band{plot.left, std::max(plot.top, line->y - 2), plot.right,
                  std::min(plot.bottom, line->y + 3)};
  if (band.IsEmpty()) return;
  if (plot_drawn_.IsEmpty()) {
    plot_drawn_ = band;
  } else {
    plot_drawn_ = {std::min(plot_drawn_.left, band.left), std::min(plot_drawn_.top, band.top),
                   std::max(plot_drawn_.right, band.right),
                   std::max(plot_drawn_.bottom, band.bottom)};
  }
}

void CIntervalsDlg::ShowDrawnRows() {
  if (!plot_drawn_.IsEmpty()) InvalidateRect(plot_drawn_, fw::EraseBackground::kNo);
  plot_drawn_ = {};
  UpdateWindow();
}

void CIntervalsDlg::DrawSelectedInterval() {
  ProgramState& state = context_.state;
  DrawingResources& gfx = context_.gfx;
  const std::optional<EnlargedInterval> e =
      EnlargedIntervalOf(state, SampleSize(), GetClientRect());
  if (!e) return;
  fw::MemoryDC& dc = gfx.intervals_image;
  dc.SelectFont(gfx.font_arial_9_5);
  if (e->has_low) {
    state.intervals.selected_low = e->shown_low;
    const int width = dc.GetTextExtent(e->low_text).width;
    dc.TextOut(LowLabelLeft(*e, state, width), e->end_label_top, e->low_text);
  }
  if (e->has_high) {
    state.intervals.selected_high = e->shown_high;
    const int width = dc.GetTextExtent(e->high_text).width;
    dc.TextOut(HighLabelLeft(*e, state, width), e->end_label_top, e->high_text);
  }

  dc.SelectPen(gfx.pen_blue_1);
  dc.MoveTo(e->mu_x, e->mu_bottom);
  dc.LineTo(e->mu_x, e->mu_top);
  dc.SelectPen(e->covers ? gfx.pen_black_4 : gfx.pen_red_4);
  dc.MoveTo(e->line_left, e->line_y);
  dc.LineTo(e->line_right, e->line_y);
  dc.SelectPen(gfx.pen_yellow_4);
  dc.MoveTo(e->mean_x - e->mean_mark_half, e->line_y);
  dc.LineTo(e->mean_x + e->mean_mark_half, e->line_y);

  dc.SelectPen(gfx.pen_black_1);
  const int mean_width = dc.GetTextExtent(e->mean_text).width;
  dc.TextOut(MeanLabelLeft(*e, state, mean_width), e->mean_label_top, e->mean_text);
  dc.MoveTo(e->x0, e->scale_y);
  dc.LineTo(e->scale_right, e->scale_y);
  DrawScaleLabels(dc, e->x0, e->k, e->scale_label_top, state.intervals.intervals_strip_rect);
  if (!e->sd_text.empty()) dc.TextOut(e->sd_label.x, e->sd_label.y, e->sd_text);
}

void CIntervalsDlg::OnDrawItem(int id, fw::DeviceContext& dc) {
  const Rect r = ControlRect(id);
  const Rect face{0, 0, r.Width(), r.Height()};
  if (id == id::kDrawSamples) DrawDrawSamplesFace(dc, face, context_.gfx);
  if (id == id::kSigmaKnown) {
    // Checked while σ is known, for screen readers; the face says it too.
    SetCheck(id, context_.state.intervals.sigma_known != 0);
    DrawSigmaFace(dc);
  }
}

// σ and "Known" or "Unknown" on a raised grey face.
void CIntervalsDlg::DrawSigmaFace(fw::DeviceContext& dc) {
  const DrawingResources& gfx = context_.gfx;
  const Rect button = ControlRect(id::kSigmaKnown);
  const Rect r{0, 0, button.Width(), button.Height()};
  dc.FillRect(r, gfx.brush_grey190);
  dc.SetBkColor(gfx.brush_grey190.color);
  dc.SelectFont(gfx.font_symbol_10);
  dc.TextOut(r.left + 3, r.top - 1, "s");
  const int sigma_width = dc.GetTextExtent("s").width;
  dc.SelectFont(gfx.font_arial_7_5);
  dc.TextOut(r.left + sigma_width + 7, r.top + 3,
             context_.state.intervals.sigma_known ? "Known" : "Unknown");
  const auto line = [&dc](int x0, int y0, int x1, int y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
  };
  dc.SelectPen(gfx.pen_white_1);
  line(r.left, r.top - 1, r.right, r.top - 1);
  line(r.left, r.top, r.right - 1, r.top);
  line(r.left, r.top - 1, r.left, r.bottom);
  line(r.left + 1, r.top - 1, r.left + 1, r.bottom - 1);
  dc.SelectPen(gfx.pen_black_1);
  line(r.left + 1, r.bottom, r.right, r.bottom);
  line(r.left + 2, r.bottom - 1, r.right, r.bottom - 1);
  line(r.right, r.bottom, r.right, r.top - 1);
  line(r.right - 1, r.bottom, r.right - 1, r.top);
}

}  // namespace orvane
