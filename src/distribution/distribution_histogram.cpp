// The plot of the Distribution window: the bars of the histogram at the selected width and scroll
// position, the axes with their labels, the markers of the population's mean and median, the
// selected sample's cell and label, and the selection by a click on a cell.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "distribution/distribution_dlg.h"
#include "logic/base/axis_labels.h"
#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/distribution/distribution_texts.h"
#include "logic/distribution/selection_math.h"
#include "logic/distribution/statistic_view.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

constexpr int kBarSlots = static_cast<int>(sizeof(DistributionViewState::bar_rects) / sizeof(Rect));

Rect Within(const Rect& r, const Rect& bounds) {
  return {std::max(r.left, bounds.left), std::max(r.top, bounds.top),
          std::min(r.right, bounds.right), std::min(r.bottom, bounds.bottom)};
}

bool Meets(const Rect& cell, const std::vector<Rect>& covers) {
  return std::any_of(covers.begin(), covers.end(), [&](const Rect& c) {
    return cell.left < c.right && c.left < cell.right && cell.top < c.bottom && c.top < cell.bottom;
  });
}

}  // namespace

bool CDistributionDlg::SliderCovers::MeetLine(const Rect& cell) const {
  return Meets(cell, lines);
}
bool CDistributionDlg::SliderCovers::MeetLabel(const Rect& cell) const {
  return Meets(cell, labels);
}

CDistributionDlg::MarkerLines CDistributionDlg::Markers() {
  const ProgramState& state = context_.state;
  const DistributionPlotState& plot = state.distribution_plot;
  const int label_y = plot.plot_frame.bottom - DistributionScale(state).Y(18);
  return {Image(), plot.axis_left, plot.axis_right, plot.axis_baseline, plot.axis_top, label_y};
}

void CDistributionDlg::MarkerLines::Draw(const fw::Pen& pen, int x) const {
  image.SelectPen(pen);
  image.MoveTo(x, axis_baseline);
  image.LineTo(x, axis_top);
}

void CDistributionDlg::Rebin() {
  ProgramState& state = context_.state;
  UpdateData(fw::DataExchange::kFromFields);
  state.distribution_plot.dist_sample_size = ReadFieldInteger(sample_size_text);
  orvane::Rebin(state);
  // Other bars: the selected sample's cell is somewhere else now.
  state.distribution_view.highlight_pending = 1;
}

void CDistributionDlg::PlotHistogram() {
  ProgramState& state = context_.state;
  DrawingResources& gfx = context_.gfx;
  fw::MemoryDC& image = Image();
  image.SetBkColor(palette::kWhite);
  image.SelectFont(gfx.font_arial_bold_9_5);
  image.FillRect(state.distribution_plot.plot_frame, gfx.brush_white);
  image.FrameRect(state.distribution_plot.plot_frame, gfx.brush_black);
  DrawSeparatorLines();
  const AxisView view = View();
  ApplyVerticalScale(state);
  // Whatever slab a draw showed last is gone from the picture now.
  state.series_mode.bar_erase_pending = 1;
  DrawBars(view);
  if (state.series_mode.shading_enabled) ShadeRegion();
  DrawVerticalCaption();
  DrawYTickLabels();
  // The population outline describes single values, not medians or spreads; the normal outline of
  // such a statistic comes from the series itself and has no area before it.
  const bool other_statistic = ShowsOtherStatistic(state);
  if (state.distribution_plot.show_normal_outline) {
    if (state.series_totals.samples_drawn == 0 && !other_statistic) ShadeNormalRegion();
    DrawNormalOutline();
  }
  if (state.distribution_plot.show_population_outline && !other_statistic) DrawPopulationOutline();
  if (other_statistic) DrawBeyondTheAxisNote();
  if (state.distribution_view.highlight_pending) {
    state.distribution_view.highlight_pending = 0;
    RelocateHighlight();
  }
  if (state.distribution_view.highlight_rect.left > state.distribution_plot.axis_left) {
    image.FillRect(state.distribution_view.highlight_rect, gfx.brush_black);
  }
  selected_label_right_ = 0;
  if (state.distribution_view.sample_selected) DrawSelectedSampleLabel();
  DrawAxes();
}

// Bars left to right from the first visible bin; an empty bin draws nothing but keeps its place
// for the selection. Each stored rectangle reaches one pixel below the baseline, so that a click
// on the baseline row still hits its bar.
void CDistributionDlg::DrawBars(const AxisView& view) {
  ProgramState& state = context_.state;
  fw::MemoryDC& image = Image();
  std::fill(std::begin(state.distribution_view.bar_rects),
            std::end(state.distribution_view.bar_rects), Rect{});
  std::fill(std::begin(state.distribution_view.bar_bins),
            std::end(state.distribution_view.bar_bins), 0);
  for (int bin = view.first_bin; bin <= view.last_bin; ++bin) {
    const int j = bin - view.first_bin;
    if (j >= kBarSlots) break;
    const std::optional<Rect> bar = BarRect(state, view, bin, state.series_store.bin_counts[bin]);
    if (!bar) continue;
    image.FillRect(*bar, context_.gfx.brush_green);
    state.distribution_view.bar_rects[j] = {bar->left, bar->top, bar->right, bar->bottom + 1};
    state.distribution_view.bar_bins[j] = bin;
  }
}

void CDistributionDlg::DrawVerticalCaption() {
  const ProgramState& state = context_.state;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  image.SelectFont(context_.gfx.font_arial_bold_9_5);
  const int x = state.distribution_plot.plot_frame.left + d.X(4);
  int y = state.distribution_plot.plot_frame.top + d.Y(115);
  for (const char* letter : {"F", "R", "E", "Q", "U", "E", "N", "C", "Y"}) {
    image.TextOut(x, y, letter);
    y += d.Y(18);
  }
}

void CDistributionDlg::DrawYTickLabels() {
  const ProgramState& state = context_.state;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  image.SelectFont(context_.gfx.font_arial_7_5);
  for (int i = 1; i <= state.distribution_view.y_tick_count; ++i) {
    const std::string text = Format("%i", i * state.distribution_view.y_tick_step);
    const int width = image.GetTextExtent(text).width;
    const int top = state.distribution_plot.axis_baseline -
                    static_cast<int>(state.distribution_view.y_tick_step * i *
                                     state.distribution_view.pixels_per_count) +
                    d.Y(4);
    image.TextOut(state.distribution_plot.axis_left - d.X(2) - d.X(3) - width, top, text);
  }
}

int CDistributionDlg::SelectedLabelRight() {
  const ProgramState& state = context_.state;
  if (!state.distribution_view.sample_selected) return 0;
  fw::MemoryDC& image = Image();
  const fw::Font font = image.SelectFont(context_.gfx.font_arial_7_5);
  const int width = image.GetTextExtent(SelectedSampleLabel(state)).width;
  image.SelectFont(font);
  return state.distribution_plot.plot_frame.left + DistributionScale(state).X(5) + width;
}

void CDistributionDlg::DrawSelectedSampleLabel() {
  const ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  const int left = state.distribution_plot.plot_frame.left;
  const int top = state.distribution_plot.plot_frame.top;
  selected_label_right_ = SelectedLabelRight();
  image.SelectFont(gfx.font_arial_7_5);
  image.TextOut(left + d.X(5), top + d.Y(2), SelectedSampleLabel(state));
  // The bar of x̄ or the hat of p̂ over the first letter.
  image.SelectPen(gfx.pen_black_1);
  if (IsBinomial(state.population)) {
    const Point hat[] = {{left + d.X(5), top + d.Y(6)},
                         {left + d.X(7), top + d.Y(4)},
                         {left + d.X(10), top + d.Y(7)}};
    image.Polyline(hat);
  } else {
    image.MoveTo(left + d.X(5), top + d.Y(4));
    image.LineTo(left + d.X(10), top + d.Y(4));
  }
}

void CDistributionDlg::DrawAxes() {
  const ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  fw::MemoryDC& image = Image();
  const AxisView view = View();
  image.SetBkColor(palette::kWhite);
  image.SelectFont(gfx.font_arial_7_5);
  DrawXTickLabels(view);
  image.SelectFont(gfx.font_arial_bold_7_5);
  image.DrawText(HistogramTitle(state), TitleBox());
  DrawMarkers(view);
  image.SetTextColor(fw::kBlack);
  image.SelectPen(gfx.pen_black_1);
  image.MoveTo(state.distribution_plot.axis_left, state.distribution_plot.axis_baseline);
  image.LineTo(state.distribution_plot.axis_right, state.distribution_plot.axis_baseline);
  image.MoveTo(state.distribution_plot.axis_left, state.distribution_plot.axis_baseline);
  image.LineTo(state.distribution_plot.axis_left, state.distribution_plot.axis_top);
}

// The title centred over the plot, in the selected font. After a SET to large numbers the label of
// the selected sample can reach the centred title; the title then starts a little after the label
// instead of running into it.
Rect CDistributionDlg::TitleBox() {
  const ProgramState& state = context_.state;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  const Rect& frame = state.distribution_plot.plot_frame;
  const Rect centred{frame.left + 10, frame.top + d.Y(2), frame.right, d.Y(22)};
  if (!state.distribution_view.sample_selected) return centred;
  const int title_width = image.GetTextExtent(HistogramTitle(state)).width;
  const fw::Font title_font = image.SelectFont(context_.gfx.font_arial_7_5);
  const int label_end =
      frame.left + d.X(5) + image.GetTextExtent(SelectedSampleLabel(state)).width + d.X(6);
  image.SelectFont(title_font);
  if (label_end <= centred.left + (centred.Width() - title_width) / 2) return centred;
  return {label_end, centred.top, std::min(label_end + title_width, frame.right), centred.bottom};
}

void CDistributionDlg::DrawXTickLabels(const AxisView& view) {
  const ProgramState& state = context_.state;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  const std::array<TickLabel, 11> labels = XTickLabels(state, view);
  // The widths from the first label drawn on, which the step counts from.
  std::array<int, 11> widths{};
  int first = 0;
  while (first < 10 && !labels[first].drawn) ++first;
  for (int i = first; i <= 10; ++i) widths[i - first] = image.GetTextExtent(labels[i].text).width;
  const int step =
      AxisLabelStep(std::span<const int>(widths.data(), static_cast<std::size_t>(11 - first)),
                    labels[1].centre - labels[0].centre, d.X(2));
  // A label that would run past the plot's right edge, or that a slider's line would cross, is
  // left out rather than cut or struck through.
  const SliderCovers covers = CoveredBySliders(view);
  const int top = state.distribution_plot.axis_baseline + d.Y(2);
  const int height = image.GetTextExtent("0").height;
  int last_right = state.distribution_plot.plot_frame.left;
  for (int i = first; i <= 10; ++i) {
    const TickLabel& label = labels[i];
    if (!label.drawn || !DrawsAxisLabel(label.tick, step)) continue;
    int left = label.centre - widths[i - first] / 2;
    // A label that would reach the plot's frame keeps a gap from it, moved in by at most a
    // quarter of its width and never up to the label before it; otherwise it is left out.
    const int room_right = state.distribution_plot.plot_frame.right - 1 - d.X(2);
    if (left + widths[i - first] > room_right) {
      const int shift = left + widths[i - first] - room_right;
      if (shift > widths[i - first] / 4 || left - shift < last_right + d.X(2)) continue;
      left -= shift;
    }
    const Rect cell{left, top, left + widths[i - first], top + height};
    if (covers.MeetLine(cell)) continue;
    image.TextOut(left, top, label.text);
    last_right = cell.right;
  }
}

// The median's line in red with "M", the mean's in blue with μ (p for proportions), each label on
// the side away from the other line. A marker scrolled off the axis is left out.
void CDistributionDlg::DrawMarkers(const AxisView& view) {
  const ProgramState& state = context_.state;
  if (ShowsOtherStatistic(state)) return DrawStatisticMarkers(view);
  const DrawingResources& gfx = context_.gfx;
  const DesignScale d = DistributionScale(state);
  const MarkerLines markers = Markers();
  fw::MemoryDC& image = markers.image;
  const int label_y = markers.label_y;
  const int mean_x = AxisMarkerX(state, view, state.population_stats.population_mean);
  if (IsBinomial(state.population)) {
    if (!markers.OnAxis(mean_x)) return;
    markers.Draw(gfx.pen_blue_1, mean_x);
    image.SetTextColor(palette::kMeanBlue);
    image.TextOut(mean_x - image.GetTextExtent("p").width / 2, label_y, "p");
    return;
  }
  const int median_x = AxisMarkerX(state, view, state.population_stats.population_median);
  const bool mean_right =
      state.population_stats.population_mean >= state.population_stats.population_median;
  // A letter that a slider's label would cover is left out while the slider stands there.
  const SliderCovers covers = CoveredBySliders(view);
  const auto cell_at = [&](int x, std::string_view text) {
    const fw::TextSize size = image.GetTextExtent(text);
    return Rect{x, label_y, x + size.width, label_y + size.height};
  };
  const auto letter = [&](const Rect& cell, std::string_view text) {
    if (!covers.MeetLabel(cell)) image.TextOut(cell.left, label_y, text);
  };
  // μ stands on the side of its line away from M. When the two lines are a pixel or two apart the
  // letters would touch, and a slider's line down to its grip would touch μ: μ then moves out by
  // the difference, keeping a small gap.
  const int gap = d.X(2);
  Rect median_cell =
      cell_at(mean_right ? median_x - image.GetTextExtent("M").width : median_x + 1, "M");
  image.SelectFont(gfx.font_symbol_8);
  Rect mean_cell = cell_at(mean_right ? mean_x + 1 : mean_x - image.GetTextExtent("m").width, "m");
  image.SelectFont(gfx.font_arial_7_5);
  const auto push = [&](const Rect& from) {
    if (from.IsEmpty()) return;
    const bool touches = mean_cell.left < from.right + gap && from.left < mean_cell.right + gap;
    if (!touches) return;
    const int shift =
        mean_right ? from.right + gap - mean_cell.left : from.left - gap - mean_cell.right;
    mean_cell = mean_cell.Offset(shift, 0);
  };
  if (markers.OnAxis(median_x)) push(median_cell);
  for (const Rect& slider_line : covers.lines) {
    if (slider_line.bottom > label_y) push(slider_line);
  }
  if (markers.OnAxis(median_x)) {
    markers.Draw(gfx.pen_red_1, median_x);
    image.SetTextColor(palette::kRed);
    letter(median_cell, "M");
  }
  if (markers.OnAxis(mean_x)) {
    markers.Draw(gfx.pen_blue_1, mean_x);
    image.SetTextColor(palette::kMeanBlue);
    image.SelectFont(gfx.font_symbol_8);
    letter(mean_cell, "m");
    image.SelectFont(gfx.font_arial_7_5);
  }
}

void CDistributionDlg::RelocateHighlight() {
  ProgramState& state = context_.state;
  state.distribution_view.highlight_rect = Rect{};
  if (!state.distribution_view.sample_selected) return;
  const std::optional<BarCell> cell = CellOfRank(state, state.distribution_view.selected_rank);
  if (!cell) return;
  const int j = cell->bin - state.distribution_view.bar_bins[0];
  if (j >= 0 && j < kBarSlots && state.distribution_view.bar_bins[j] == cell->bin) {
    state.distribution_view.highlight_rect =
        CellOfIndex(state, state.distribution_view.bar_rects[j], cell->index);
  } else {
    // Its bar is out of view: try again at the next plot.
    state.distribution_view.highlight_pending = 1;
  }
}

void CDistributionDlg::SelectSampleAt(Point click) {
  ProgramState& state = context_.state;
  ProgramWindows& windows = context_.windows;
  const Rect shown_cell = state.distribution_view.highlight_rect;
  std::optional<int> rank;
  for (int j = 0; j < kBarSlots && !rank; ++j) {
    const Rect& bar = state.distribution_view.bar_rects[j];
    const int bin = state.distribution_view.bar_bins[j];
    // An empty bin has no cell to select: a click on its baseline row selects nothing.
    if (!bar.Contains(click) || bin < 1 || state.series_store.bin_counts[bin] < 1) continue;
    const ClickedCell cell = CellAtClick(state, bar, state.series_store.bin_counts[bin], click.y);
    rank = RankInBar(state, bin, cell.q);
    if (rank) state.distribution_view.highlight_rect = cell.rect;
  }
  if (rank) {
    state.distribution_view.sample_selected = 1;
    state.distribution_view.selected_rank = *rank;
    RepaintSelection(shown_cell);
    windows.ShowSelectedSample();
  } else {
    state.distribution_view.sample_selected = 0;
    state.distribution_view.highlight_rect = Rect{};
    state.distribution_view.selected_rank = 0;
    RepaintSelection(shown_cell);
  }
  const bool page_moved = PointIntervalsAtSelection(state);
  windows.RedrawSamples();
  if (page_moved)
    windows.SetScrollPos(EngineScrollBar::kIntervals, state.intervals.intervals_scroll_pos);
  if (state.options.intervals_window_open) windows.RedrawIntervals();
}

void CDistributionDlg::RepaintPlot() {
  Redraw();
  InvalidateRect(context_.state.distribution_plot.plot_frame, fw::EraseBackground::kNo);
  UpdateWindow();
}

// A new selection changes two things in the picture: the black cell (from the one shown to the
// new one) and the label of the selected sample with the title beside it, at the top of the plot.
// The plot is drawn again only there, each part on its own under a clip, as a whole plot would
// draw it; at pixel ratio 2 the whole plot and its copy to the screen were most of the click.
// A cell still to be found again after a new binning may lie anywhere, and a label that reaches
// the plot's right edge runs on into the panel's grey: the whole plot is drawn then.
void CDistributionDlg::RepaintSelection(const Rect& shown_cell) {
  ProgramState& state = context_.state;
  const Rect& frame = state.distribution_plot.plot_frame;
  const int shown_label_right = selected_label_right_;
  if (state.distribution_view.highlight_pending || shown_label_right >= frame.right ||
      SelectedLabelRight() >= frame.right) {
    return RepaintPlot();
  }
  std::vector<Rect> parts{LabelBand()};
  const auto add_cell = [&](const Rect& cell) {
    if (cell.IsEmpty() || cell.left <= state.distribution_plot.axis_left) return;
    const Rect around = cell.Inflated(1);
    // Two cells of one bar are redrawn together, with what lies between them.
    if (parts.size() > 1 && parts.back().left < around.right && around.left < parts.back().right) {
      parts.back() = parts.back().United(around);
    } else {
      parts.push_back(around);
    }
  };
  add_cell(shown_cell);
  add_cell(state.distribution_view.highlight_rect);
  fw::MemoryDC& image = Image();
  // Each part's drawing records the texts of the whole plot again; the first one's record is it.
  std::optional<fw::TextRecord> texts;
  for (const Rect& part : parts) {
    image.SetPixelLimit(Within(part, frame));
    DrawPlotAndSliders(texts ? SliderReadouts::kAsBefore : SliderReadouts::kUpdated);
    if (!texts) texts = image.GetImage().Texts();
  }
  image.ClearPixelLimit();
  image.GetImage().Texts() = *texts;
  InvalidateRect(frame, fw::EraseBackground::kNo);
  UpdateWindow();
}

// The rows of the plot that the selected sample's label and the title use, at any selection.
Rect CDistributionDlg::LabelBand() {
  const ProgramState& state = context_.state;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  const Rect& frame = state.distribution_plot.plot_frame;
  const fw::Font font = image.SelectFont(context_.gfx.font_arial_7_5);
  const int label_bottom = frame.top + d.Y(2) + image.GetTextExtent("0").height;
  image.SelectFont(font);
  // The title's box ends there whether a label pushes it along or not; the bar or hat over the
  // label's first letter lies within the label's cell.
  const int title_bottom = d.Y(22);
  return {frame.left, frame.top, frame.right, std::max(label_bottom, title_bottom) + 1};
}

}  // namespace orvane
