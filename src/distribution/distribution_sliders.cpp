// The Distribution window's sliders: their grips on the axis, their labels, the read-outs of the
// region they mark, the red shading of that region, and the mouse that moves them: a drag on a
// grip, or a double click on it to type the value.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "distribution/distribution_dlg.h"
#include "framework/text_entry.h"
#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/distribution/region_math.h"
#include "logic/distribution/slider_labels.h"
#include "logic/distribution/slider_math.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "resources/control_ids.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

int Centre(const Rect& r) {
  return (r.left + r.right) / 2;
}

// 1 or 2 for a slider's grip control, else 0.
int SliderOfControl(int control) {
  if (control == res::dist::kSlider1) return 1;
  if (control == res::dist::kSlider2) return 2;
  return 0;
}

}  // namespace

void CDistributionDlg::PlaceSlider(int slider) {
  orvane::PlaceSlider(context_.state, View(), slider);
}

void CDistributionDlg::MoveSlider(int x, int slider) {
  UpdateStandardError();
  orvane::MoveSlider(context_.state, View(), x, slider);
}

void CDistributionDlg::DrawSliderLabel(int slider) {
  ProgramState& state = context_.state;
  const DrawingResources& gfx = context_.gfx;
  fw::MemoryDC& image = Image();
  const SliderMark mark = MarkSlider(state, View(), slider);
  (slider == 1 ? state.distribution_sliders.slider1_rect
               : state.distribution_sliders.slider2_rect) = mark.grip;
  image.SelectFont(gfx.font_arial_7_5);
  image.SetTextColor(fw::kBlack);
  image.SetBkColor(palette::kWhite);
  // A label that would run out of the plot loses decimals, or shows only its letter.
  const std::string text =
      FittedSliderLabel(state, slider, mark.short_label, SliderLabelRoom(state, slider, mark),
                        [&image](std::string_view t) { return image.GetTextExtent(t).width; });
  const fw::TextSize size = image.GetTextExtent(text);
  const SliderLabelLayout layout = LayOutSliderLabel(state, slider, mark, size.width);
  image.FillRect(layout.background, gfx.brush_white);
  const Point at = layout.text_at;
  slider_areas_[slider - 1] = layout.background.United(mark.grip).United(
      {at.x, at.y, at.x + size.width, at.y + size.height});
  image.SelectPen(slider == 1 ? gfx.pen_red_2 : gfx.pen_blue_2);
  image.Polyline(layout.line);
  image.TextOut(layout.text_at.x, layout.text_at.y, text);
  image.SelectPen(gfx.pen_black_1);
  image.Polyline(layout.letter_mark);
}

// The axes are not drawn again: both callers have just drawn the plot, which ends with them.
void CDistributionDlg::UpdateSliderReadouts() {
  ProgramState& state = context_.state;
  UpdateData(fw::DataExchange::kFromFields);
  state.distribution_plot.dist_sample_size = ReadFieldInteger(sample_size_text);
  const int sample_count = ReadFieldInteger(sample_count_text);
  DrawSliderLabels();
  // With shading on, the plot drawn just before has counted the region for the same sliders.
  const RegionCounts counts =
      state.series_mode.shading_enabled ? shaded_counts_ : CountRegion(state);
  const RegionReadouts texts =
      ComputeRegionReadouts(state, counts, state.distribution_plot.dist_sample_size, sample_count);
  observed_count_text = texts.observed_count;
  observed_proportion_text = texts.observed_share;
  normal_count_text = texts.normal_count;
  normal_proportion_text = texts.normal_share;
  t_count_text = texts.t_count;
  t_proportion_text = texts.t_share;
  UpdateData(fw::DataExchange::kToFields);
}

void CDistributionDlg::ShadeRegion() {
  ProgramState& state = context_.state;
  fw::MemoryDC& image = Image();
  const AxisView view = View();
  shaded_counts_ = CountRegion(state);
  const ShadingPlan plan = PlanShading(state, shaded_counts_);
  for (int bin = view.first_bin; bin <= view.last_bin; ++bin) {
    const int count = state.series_store.bin_counts[bin];
    const std::optional<Rect> bar = BarRect(state, view, bin, count);
    if (count <= 0 || !bar) continue;
    const BarShading shading = ShadingOfBin(plan, bin);
    for (const ShareBand& band : {shading.first, shading.second}) {
      const ShadeRows rows = BandRows(band, count, state.distribution_view.pixels_per_count,
                                      state.distribution_plot.axis_baseline);
      if (rows.top < rows.bottom) {
        image.FillRect({bar->left, rows.top, bar->right, rows.bottom}, context_.gfx.brush_red);
      }
    }
  }
}

// Slider 2's grip keeps its last rectangle while it is hidden; with one slider a press there is
// not a press on a slider.
void CDistributionDlg::PressSliderGrips(Point client) {
  ProgramState& state = context_.state;
  state.distribution_sliders.dragging_slider1 =
      state.distribution_sliders.slider1_rect.Contains(client) ? 1 : 0;
  state.distribution_sliders.dragging_slider2 =
      !state.options.one_slider && state.distribution_sliders.slider2_rect.Contains(client) ? 1 : 0;
  slider_press_x_ = client.x;
}

void CDistributionDlg::DragSlider(Point client) {
  ProgramState& state = context_.state;
  if (state.options.one_slider) state.distribution_sliders.dragging_slider2 = 0;
  if (state.distribution_sliders.dragging_slider1 && state.distribution_sliders.dragging_slider2) {
    // Grips on top of each other: a move to the right takes slider 2, to the left slider 1, so
    // that two sliders pushed together can be parted again.
    if (client.x == slider_press_x_) return;
    (client.x > slider_press_x_ ? state.distribution_sliders.dragging_slider1
                                : state.distribution_sliders.dragging_slider2) = 0;
  }
  if (!state.distribution_sliders.dragging_slider1 && !state.distribution_sliders.dragging_slider2)
    return;
  const DesignScale d = DistributionScale(state);
  const int x = std::clamp(client.x, state.distribution_plot.axis_left - d.X(25),
                           state.distribution_plot.plot_frame.right - d.X(6));
  MoveSlider(x, state.distribution_sliders.dragging_slider1 ? 1 : 2);
  RedrawPlotOfSliders();
}

// A slider's move changes nothing outside the plot but the read-out fields, and only the plot is
// copied to the screen: the panel of the image is left as it is, so that a drag keeps up with the
// mouse.
void CDistributionDlg::RedrawPlotOfSliders() {
  DrawPlotAndSliders();
  InvalidateRect(context_.state.distribution_plot.plot_frame, fw::EraseBackground::kNo);
  UpdateWindow();
}

void CDistributionDlg::DrawPlotAndSliders(SliderReadouts readouts) {
  PlotHistogram();
  PlaceSlider(1);
  if (!context_.state.options.one_slider) PlaceSlider(2);
  if (readouts == SliderReadouts::kUpdated) {
    UpdateSliderReadouts();
  } else {
    DrawSliderLabels();
  }
}

void CDistributionDlg::DrawSliderLabels() {
  if (!context_.state.options.one_slider) DrawSliderLabel(2);
  DrawSliderLabel(1);
}

int CDistributionDlg::SliderAt(Point client) const {
  const ProgramState& state = context_.state;
  const bool on1 = state.distribution_sliders.slider1_rect.Contains(client);
  const bool on2 =
      !state.options.one_slider && state.distribution_sliders.slider2_rect.Contains(client);
  if (on1 && on2) {
    return std::abs(client.x - Centre(state.distribution_sliders.slider1_rect)) <=
                   std::abs(client.x - Centre(state.distribution_sliders.slider2_rect))
               ? 1
               : 2;
  }
  return on1 ? 1 : (on2 ? 2 : 0);
}

void CDistributionDlg::OnLButtonDblClk(Point client, fw::KeyState keys) {
  OnLButtonDown(client, keys);
  const int slider = SliderAt(client);
  if (slider == 0) return;
  // The button is up again when the entry closes: nothing is being dragged.
  context_.state.distribution_sliders.dragging_slider1 = 0;
  context_.state.distribution_sliders.dragging_slider2 = 0;
  EnterSliderValue(slider);
}

void CDistributionDlg::EnterSliderValue(int slider) {
  ProgramState& state = context_.state;
  UpdateStandardError();
  const std::string letter(SliderEntryLetter(state));
  const char* name = slider == 1 ? "Slider 1 (red)" : "Slider 2 (blue)";
  const std::string prompt = Format("The value of %s for %s:", letter.c_str(),
                                    slider == 1 ? "slider 1 (red)" : "slider 2 (blue)");
  const std::string start = SliderEntryText(state, slider);
  const std::optional<std::string> typed = fw::AskForText(*this, {name, prompt, start});
  if (!typed) return;
  const SliderEntry entry = ReadSliderEntry(state, View(), slider, *typed);
  if (!entry.z) {
    context_.windows.SetStatusText(entry.refusal);
    return;
  }
  const float placed = SetSliderPosition(state, View(), slider, *entry.z);
  const std::string label = SliderLabelText(state, slider, false);
  context_.windows.SetStatusText(placed == *entry.z
                                     ? Format("Slider %d at %s", slider, label.c_str())
                                     : Format("Slider %d cannot pass slider %d: it stops at %s",
                                              slider, 3 - slider, label.c_str()));
  RepaintPlot();
}

// A grip worked from the keyboard or by a screen reader: its value is the one its label shows, on
// the visible axis, and it moves exactly as a drag or a typed value moves it.
fw::AreaValue CDistributionDlg::OnQueryValue(int control) {
  const ProgramState& state = context_.state;
  const int slider = SliderOfControl(control);
  if (slider == 0 || (slider == 2 && state.options.one_slider)) return {};
  const AxisView view = View();
  const double low =
      SliderShownValue(state, ZAtPixel(state, view, state.distribution_plot.axis_left));
  const double high =
      SliderShownValue(state, ZAtPixel(state, view, state.distribution_plot.axis_right));
  const int pixel = std::max(1, static_cast<int>(std::lround(DisplayScale())));
  const double one_step =
      SliderShownValue(state, ZAtPixel(state, view, state.distribution_plot.axis_left + pixel));
  fw::AreaValue area;
  area.shown = true;
  area.rect = slider_areas_[slider - 1];
  area.value = SliderShownValue(state, SliderZ(state, slider));
  area.minimum = std::min(low, high);
  area.maximum = std::max(low, high);
  area.step = std::fabs(one_step - low);
  area.text = SliderLabelText(state, slider, false);
  return area;
}

void CDistributionDlg::OnSetValue(int control, double value) {
  const int slider = SliderOfControl(control);
  if (slider == 0) return;
  UpdateStandardError();
  const SliderEntry entry = SliderEntryForValue(context_.state, View(), value);
  if (!entry.z) return;
  SetSliderPosition(context_.state, View(), slider, *entry.z);
  RedrawPlotOfSliders();
}

// A step is a drag from the grip's pixel by so many pixels; a slider parked off the axis starts
// from the axis end it is parked at.
void CDistributionDlg::OnStepValue(int control, int pixels) {
  ProgramState& state = context_.state;
  const int slider = SliderOfControl(control);
  if (slider == 0) return;
  UpdateStandardError();
  const double at = PixelOfZ(state, View(), SliderZ(state, slider));
  const int from = static_cast<int>(
      std::lround(std::clamp(at, static_cast<double>(state.distribution_plot.axis_left),
                             static_cast<double>(state.distribution_plot.axis_right))));
  const DesignScale d = DistributionScale(state);
  const int x = std::clamp(from + pixels, state.distribution_plot.axis_left - d.X(25),
                           state.distribution_plot.plot_frame.right - d.X(6));
  MoveSlider(x, slider);
  RedrawPlotOfSliders();
}

}  // namespace orvane
