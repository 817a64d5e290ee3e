// The whole picture of the Distribution window (Redraw) and its left-hand panel: the captions,
// the standard-error formula, the frames of the read-outs, the separator lines and the title
// under the x axis.
#include <string>

#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "logic/distribution/distribution_texts.h"
#include "logic/distribution/outline_math.h"
#include "logic/distribution/statistic_view.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/control_ids.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

namespace id = res::dist;

// A caption of the panel: its text and font, centred at the top of a rectangle in design units.
struct PanelCaption {
  std::string text;
  const fw::Font* font;
  Rect box;
};

}  // namespace

void CDistributionDlg::Redraw() {
  ProgramState& state = context_.state;
  DrawingResources& gfx = context_.gfx;
  fw::MemoryDC& image = Image();
  // The panel's grey around the plot frame; PlotHistogram fills the frame itself.
  const Rect client = GetClientRect();
  const Rect& frame = state.distribution_plot.plot_frame;
  for (const Rect& part : {Rect{client.left, client.top, frame.left, client.bottom},
                           Rect{frame.left, client.top, frame.right, frame.top},
                           Rect{frame.right, client.top, client.right, client.bottom},
                           Rect{frame.left, frame.bottom, frame.right, client.bottom}}) {
    image.FillRect(part, gfx.brush_grey190);
  }
  image.SetBkColor(palette::kGrey190);
  state.series_mode.add_more_caption =
      state.series_mode.add_more_mode ? "ADD\nMORE" : "NEW\nSERIES";
  DrawPanelCaptions();
  DrawStandardErrorFormula();
  SetControlText(id::kSeriesMode, state.series_mode.add_more_caption);
  SetControlText(id::kDrawSamples, "DRAW\nSAMPLES");
  if (state.series_totals.samples_drawn == 0) ClearSeriesReadouts();
  if (state.distribution_view.histogram_width == HistogramWidth::k21 ||
      state.distribution_view.histogram_width == HistogramWidth::k51) {
    DrawXAxisTitle();
  }
  RefreshFaces();
  FrameReadouts();
  state.distribution_plot.mean_axis_x = MeanAxisX(state);
  DrawPlotAndSliders();
}

// An empty series (after a new sample size, population or mode) has no total and no means to
// show, as at start-up; they showed the old series' over an empty histogram.
// Only these labels are written: a data exchange would also write the fields, which may be in the
// middle of a change.
void CDistributionDlg::ClearSeriesReadouts() {
  const std::pair<int, std::string*> readouts[] = {{id::kTotalDrawn, &total_drawn_text},
                                                   {id::kMeanOfMeans, &mean_of_means_text},
                                                   {id::kMeanOfSds, &mean_of_sds_text},
                                                   {id::kSdOfMeans, &sd_of_means_text},
                                                   {id::kSdOfSds, &sd_of_sds_text}};
  for (const auto& [control, text] : readouts) {
    text->clear();
    SetControlText(control, "");
  }
}

void CDistributionDlg::DrawPanelCaptions() {
  const ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  const DesignScale d = DistributionScale(state);
  const fw::Font* bold = &gfx.font_arial_bold_7_5;
  const PanelCaption captions[] = {
      {"OUTLINES", bold, d.Box(10, 3, 100, 22)},
      {"Normal", &gfx.font_arial_6, d.Box(2, 56, 48, 72)},
      {"Population", &gfx.font_arial_6, d.Box(50, 56, 114, 72)},
      {"Interval\nWidth", bold, d.Box(120, 0, 198, 32)},
      {"Sample\nSize", bold, d.Box(10, 78, 56, 110)},
      {"Number of\nSamples", bold, d.Box(65, 78, 131, 110)},
      {"Total\nSamples\nDrawn", bold, d.Box(117, 143, 205, 191)},
      {"Mean\nof", bold, d.Box(76, 216, 120, 248)},
      {"Standard\nDev. of", bold, d.Box(130, 216, 194, 248)},
      {ShowsOtherStatistic(state) ? OtherStatisticRowCaption(state) : std::string("Sample\nMeans"),
       bold, d.Box(0, 241, 76, 281)},
      {"Sample SD\n(n - 1)", bold, d.Box(0, 276, 76, 311)},
      {NumberCaption(state), bold, d.Box(70, 348, 122, 380)},
      {ProportionCaption(state), bold, d.Box(125, 348, 199, 380)},
      {ActualCaption(state), bold, d.Box(0, 380, 76, 398)},
      {"z Dist.", bold, d.Box(0, 402, 76, 420)},
      {"t Dist.", bold, d.Box(0, 424, 76, 442)},
      {"=", &gfx.font_arial_bold_9_5, d.Box(75, 316, 105, 334)},
  };
  fw::MemoryDC& image = Image();
  for (const PanelCaption& caption : captions) {
    image.SelectFont(*caption.font);
    image.DrawText(caption.text, caption.box);
  }
}

// σ over √n, or in Binomial mode p(1-p) over n under one radical, each with its fraction bar.
// Design units; the radical's x offsets count from the numerator's edges.
struct Formula {
  const char* numerator;
  Rect numerator_box;
  Rect n_box;
  int bar_left, bar_right, bar_y;
  int centre;
  int radical_dx[5];  // left of the numerator's left edge, the last right of its right edge
  int radical_y[4];   // the last point stands at the height of the fourth
};

constexpr Formula kSigmaFormula{"s", {45, 306, 90, 326}, {45, 328, 90, 344},  56, 75, 326,
                                65,  {11, 9, 7, 4, 8},   {339, 337, 344, 330}};
constexpr Formula kProportionFormula{
    "p(1-p)", {15, 312, 90, 332},   {15, 330, 90, 346},  29, 75, 332,
    40,       {20, 18, 16, 10, 33}, {337, 335, 342, 312}};

void CDistributionDlg::DrawStandardErrorFormula() {
  const ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  if (ShowsOtherStatistic(state)) {
    // No formula for the spread of a median or an SD: the read-out beside "=" holds the
    // population's own value of the parameter instead.
    image.SelectFont(gfx.font_symbol_10);
    image.DrawText(ParameterLetter(state), d.Box(45, 314, 75, 334));
    return;
  }
  const bool proportions = IsBinomial(state.population);
  const Formula& f = proportions ? kProportionFormula : kSigmaFormula;
  const auto box = [&d](const Rect& r) { return d.Box(r.left, r.top, r.right, r.bottom); };
  image.SelectFont(proportions ? gfx.font_arial_bold_9_5 : gfx.font_symbol_10);
  const int w = image.GetTextExtent(f.numerator).width;
  image.DrawText(f.numerator, box(f.numerator_box));
  image.SelectFont(gfx.font_arial_bold_9_5);
  image.DrawText("n", box(f.n_box));
  image.SelectPen(gfx.pen_black_1);
  image.MoveTo(d.X(f.bar_left), d.Y(f.bar_y));
  image.LineTo(d.X(f.bar_right), d.Y(f.bar_y));
  // The radical stands around the numerator; a wide one would push its foot off the window's
  // left edge, so the whole sign moves right as far as that takes.
  const int foot = d.X(f.centre) - w / 2 - d.X(f.radical_dx[0]);
  const int shift = foot < 1 ? 1 - foot : 0;
  const int left = d.X(f.centre) - w / 2 + shift;
  const int right = d.X(f.centre) + w / 2 + shift;
  const Point radical[] = {{left - d.X(f.radical_dx[0]), d.Y(f.radical_y[0])},
                           {left - d.X(f.radical_dx[1]), d.Y(f.radical_y[1])},
                           {left - d.X(f.radical_dx[2]), d.Y(f.radical_y[2])},
                           {left - d.X(f.radical_dx[3]), d.Y(f.radical_y[3])},
                           {right + d.X(f.radical_dx[4]), d.Y(f.radical_y[3])}};
  image.Polyline(radical);
}

void CDistributionDlg::DrawXAxisTitle() {
  const ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  const Rect& frame = state.distribution_plot.plot_frame;
  const AxisTitle title = XAxisTitle(state);
  image.SelectFont(gfx.font_arial_bold_9_5);
  image.SetBkColor(palette::kGrey190);
  image.DrawText(title.text, {frame.left, frame.bottom, frame.right, GetClientRect().bottom});
  if (!title.bar_over_letter) return;
  // The bar over the x or the p near the end of the title.
  const int c = image.GetTextExtent(title.text).width;
  int x = (frame.right + c - frame.left) / 2 + frame.left - d.X(20);
  if (IsBinomial(state.population)) --x;
  const int y = frame.bottom + d.Y(3);
  image.SelectPen(gfx.pen_black_1);
  image.MoveTo(x, y);
  image.LineTo(x + d.X(10), y);
}

void CDistributionDlg::FrameReadouts() {
  const DrawingResources& gfx = context_.gfx;
  struct Framed {
    int id;
    const fw::Brush* brush;
  };
  const Framed framed[] = {
      {id::kSdOfMeans, &gfx.brush_blue},         {id::kStandardError, &gfx.brush_blue},
      {id::kObservedProportion, &gfx.brush_red}, {id::kNormalProportion, &gfx.brush_red},
      {id::kTProportion, &gfx.brush_red},        {id::kObservedCount, &gfx.brush_purple},
      {id::kNormalCount, &gfx.brush_purple},     {id::kTCount, &gfx.brush_purple},
  };
  for (const Framed& f : framed) Image().FrameRect(ControlRect(f.id).Inflated(2), *f.brush);
}

void CDistributionDlg::DrawSeparatorLines() {
  const ProgramState& state = context_.state;
  const DesignScale d = DistributionScale(state);
  fw::MemoryDC& image = Image();
  image.SelectPen(context_.gfx.pen_black_2);
  const int right = state.distribution_plot.plot_frame.left;
  image.MoveTo(0, d.Y(75));
  image.LineTo(right, d.Y(75));
  image.MoveTo(d.X(115), d.Y(0));
  image.LineTo(d.X(115), d.Y(75));
  for (int y : {213, 309, 348}) {
    image.MoveTo(0, d.Y(y));
    image.LineTo(right, d.Y(y));
  }
}

}  // namespace orvane
