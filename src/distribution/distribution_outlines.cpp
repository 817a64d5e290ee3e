// The reference outlines over the Distribution window's histogram: the normal curve the theory
// predicts, with its red area for the slider region before any sample is drawn, and the shape of
// the population, both scaled to the series. They are drawn inside the plot frame only: before a
// draw the curve for the samples about to be drawn may stand far taller than the plot.
#include <vector>

#include "distribution/distribution_dlg.h"
#include "framework/region.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/distribution/outline_math.h"
#include "logic/distribution/statistic_view.h"
#include "logic/state/distribution_plot_state.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

Rect InsideOf(const Rect& frame) {
  return frame.Inflated(-1);
}

}  // namespace

void CDistributionDlg::DrawNormalOutline() {
  const ProgramState& state = context_.state;
  const AxisView view = View();
  NormalOutlineScale scale;
  if (!ShowsOtherStatistic(state)) {
    scale = ComputeNormalOutlineScale(state, view, ReadFieldInteger(sample_size_text),
                                      ReadFieldInteger(sample_count_text));
  } else if (const std::optional<ObservedNormal> observed = ObservedNormalOfStatistic(state)) {
    scale = ComputeObservedNormalScale(state, view, ReadFieldInteger(sample_size_text),
                                       observed->mean, observed->sd);
    DrawObservedNormalCaption();
  }
  fw::MemoryDC& image = Image();
  image.SelectPen(context_.gfx.pen_blue_2);
  image.SetClipRect(InsideOf(state.distribution_plot.plot_frame));
  image.Polyline(NormalOutlinePoints(state, view, scale));
  image.ClearClip();
  image.SelectPen(context_.gfx.pen_black_1);
}

void CDistributionDlg::ShadeNormalRegion() {
  const ProgramState& state = context_.state;
  const AxisView view = View();
  const NormalOutlineScale scale = ComputeNormalOutlineScale(
      state, view, ReadFieldInteger(sample_size_text), ReadFieldInteger(sample_count_text));
  const NormalArea area = NormalRegionArea(state, view, scale);
  const auto a = [&area] { return fw::Region::FromPolygon(area.a); };
  const auto b = [&area] { return fw::Region::FromPolygon(area.b); };
  fw::Region region;
  switch (area.rule) {
    case NormalAreaRule::kNone:
      return;
    case NormalAreaRule::kA:
      region = a();
      break;
    case NormalAreaRule::kBMinusA:
      region = b().Combine(a(), fw::CombineMode::kDifference);
      break;
    case NormalAreaRule::kB:
      region = b();
      break;
  }
  region = region.Combine(fw::Region::FromRect(area.clip), fw::CombineMode::kIntersect);
  Image().FillRgn(region, context_.gfx.brush_red);
}

void CDistributionDlg::DrawPopulationOutline() {
  const ProgramState& state = context_.state;
  const int samples = OutlineSampleCount(state, ReadFieldInteger(sample_count_text));
  fw::MemoryDC& image = Image();
  image.SelectPen(context_.gfx.pen_purple_2);
  image.SetClipRect(InsideOf(state.distribution_plot.plot_frame));
  for (const std::vector<Point>& outline : PopulationOutlines(state, View(), samples)) {
    image.Polyline(outline);
  }
  image.ClearClip();
  image.SelectPen(context_.gfx.pen_black_1);
}

}  // namespace orvane
