#include "population/statistics_panel.h"

#include <string>
#include <string_view>

#include "framework/crt.h"
#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/population/population_geometry.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

// A label's two texts: the name as it reads on the right of the marker ("M = ") and mirrored for
// the left (" = M").
struct LabelTexts {
  std::string_view name;
  std::string_view mirrored;
  std::string value;
};

class PanelPainter {
 public:
  PanelPainter(const ProgramState& state, DrawingResources& gfx, int client_right)
      : state_(state), dc_(gfx.population_image), client_right_(client_right) {}

  int Sx(double units) const { return Scaled(units, state_.population_view.pop_scale_x); }
  int Sy(double units) const { return Scaled(units, state_.population_view.pop_scale_y); }

  void VerticalLine(int x, int from_y, int to_y) {
    dc_.MoveTo(x, from_y);
    dc_.LineTo(x, to_y);
  }

  // The bracket of one SD either side of `centre`: a bar at `bar_y` and three ticks rising from
  // it to `tick_top`.
  void Bracket(int centre, int half_width, int tick_top, int bar_y) {
    dc_.MoveTo(centre - half_width, bar_y);
    dc_.LineTo(centre + half_width, bar_y);
    for (int x : {centre - half_width, centre, centre + half_width})
      VerticalLine(x, tick_top, bar_y);
  }

  LabelSide Choose(int anchor, const LabelTexts& texts) const {
    return ChooseLabelSide(anchor, Width(texts.name), Width(texts.value), client_right_,
                           state_.population_view.pop_scale_x);
  }

  // Where the label goes on the given side (on the right the name starts at `right_anchor`, on
  // the left the mirrored name ends at `left_anchor`), before it is kept inside the window.
  PlacedLabel Place(LabelSide side, const LabelTexts& texts, int right_anchor, int left_anchor,
                    int gap) const {
    const int anchor = side == LabelSide::kRight ? right_anchor : left_anchor;
    const int name_width = Width(texts.name);
    const int value_width = Width(texts.value);
    return {PlaceLabel(side, anchor, name_width, value_width, gap), name_width, value_width};
  }
  // Moves the label inside the window when it would cross an edge, or come within a margin of
  // it (a label that reaches the border looks cut); returns the shift.
  int KeepInside(PlacedLabel& label) const {
    const int margin = Sx(2);
    label.Shift(-margin);
    const int shift = KeepInsideWindow(label, client_right_ - 2 * margin);
    label.Shift(margin);
    return shift;
  }

  void Write(LabelSide side, const LabelTexts& texts, const PlacedLabel& label, int y) {
    dc_.TextOut(label.at.name_x, y, side == LabelSide::kRight ? texts.name : texts.mirrored);
    dc_.TextOut(label.at.value_x, y, texts.value);
  }

  // Writes the label on the given side, inside the window.
  void Label(LabelSide side, const LabelTexts& texts, int y, int right_anchor, int left_anchor,
             int gap) {
    PlacedLabel label = Place(side, texts, right_anchor, left_anchor, gap);
    KeepInside(label);
    Write(side, texts, label, y);
  }

  // A label that goes right of its marker when it fits and left of it otherwise.
  void ChosenLabel(const LabelTexts& texts, int y, int anchor, int gap) {
    Label(Choose(anchor, texts), texts, y, anchor, anchor, gap);
  }

  // The SD label sits beside the right end of the bracket, or mirrored beside its left end.
  void SdLabel(const LabelTexts& texts, int y, int centre, int half_width) {
    const int right_end = centre + half_width;
    Label(Choose(right_end, texts), texts, y, right_end + Sx(3), centre - half_width - Sx(3),
          Sx(1));
  }

  int Width(std::string_view text) const { return dc_.GetTextExtent(text).width; }

  fw::MemoryDC& dc() { return dc_; }

 private:
  const ProgramState& state_;
  fw::MemoryDC& dc_;
  int client_right_;
};

void DrawBinomialPanel(const ProgramState& state, DrawingResources& gfx, PanelPainter& panel) {
  fw::MemoryDC& dc = panel.dc();
  const int axis_y = state.population_view.pop_axis_y;
  const int xp = AxisX(state, AxisRange::kZeroToOne, state.population_stats.population_mean);

  dc.SelectFont(gfx.font_arial_7_5);
  dc.SelectPen(gfx.pen_blue_1);
  dc.SetTextColor(palette::kBlue);
  panel.VerticalLine(xp, axis_y, panel.Sy(10));
  // p is a proportion on the internal scale and is never transformed for display.
  panel.ChosenLabel({"p = ", " = p", Format("%.3f", state.population_stats.population_mean)},
                    axis_y + panel.Sy(18), xp, panel.Sx(3));

  dc.SelectPen(gfx.pen_black_1);
  dc.SetTextColor(fw::kBlack);
  const double sx = state.population_view.pop_scale_x;
  const double axis_width = state.population_view.pop_plot_rect.right - 10 * sx -
                            (state.population_view.pop_plot_rect.left + 10 * sx);
  const int half = static_cast<int>(axis_width * state.population_stats.population_sd);
  panel.Bracket(xp, half, axis_y + panel.Sy(38), axis_y + panel.Sy(43));

  dc.SelectFont(gfx.font_symbol_8);
  panel.SdLabel({"s = ", " = s",
                 Format("%.3f", state.display_transform.display_scale *
                                    state.population_stats.population_sd)},
                axis_y + panel.Sy(33), xp, half);
}

// Where a value of the 0..10 axis lies, and the value as the panel shows it.
int LocationX(const ProgramState& state, double v) {
  return AxisX(state, AxisRange::kZeroToTen, v);
}
std::string Shown(const ProgramState& state, const char* format, double v) {
  return Format(format, DisplayValue(state, v));
}

void DrawMedian(const ProgramState& state, DrawingResources& gfx, PanelPainter& panel) {
  fw::MemoryDC& dc = panel.dc();
  const int x_median = LocationX(state, state.population_stats.population_median);
  dc.SelectPen(gfx.pen_red_2);
  dc.SetTextColor(palette::kRed);
  // The median line reaches up to ten horizontal design units, the others to ten vertical ones;
  // the two agree in the window's own proportions.
  panel.VerticalLine(x_median, state.population_view.population_baseline_y, panel.Sx(10));
  panel.ChosenLabel(
      {"M = ", " = M", Shown(state, "%.1f", state.population_stats.population_median)},
      state.population_view.pop_axis_y + panel.Sy(42), x_median, panel.Sx(3));
}

// One quartile: its green line, then its label in black.
void DrawQuartile(const ProgramState& state, DrawingResources& gfx, PanelPainter& panel, int x,
                  LabelSide side, const LabelTexts& texts, const PlacedLabel& label) {
  fw::MemoryDC& dc = panel.dc();
  dc.SelectPen(gfx.pen_green_2);
  dc.SetTextColor(palette::kGreen);
  panel.VerticalLine(x, state.population_view.population_baseline_y, panel.Sy(10));
  dc.SelectPen(gfx.pen_black_1);
  dc.SetTextColor(fw::kBlack);
  panel.Write(side, texts, label, state.population_view.pop_axis_y + panel.Sy(56));
}

// The quartile labels always stand outside their lines: Q1's on the left, Q3's on the right.
// One that would cross the window's edge moves inside, and when that runs it into the other
// (both quartiles at one end, as in an empty population), the other makes room.
void DrawQuartiles(const ProgramState& state, DrawingResources& gfx, PanelPainter& panel) {
  const int x_q1 = LocationX(state, state.population_stats.population_q1);
  const int x_q3 = LocationX(state, state.population_stats.population_q3);
  const LabelTexts q1_texts{"Q1 = ", " = Q1",
                            Shown(state, "%.2f", state.population_stats.population_q1)};
  const LabelTexts q3_texts{"Q3 = ", " = Q3",
                            Shown(state, "%.2f", state.population_stats.population_q3)};
  PlacedLabel q1 = panel.Place(LabelSide::kLeft, q1_texts, x_q1, x_q1, 0);
  PlacedLabel q3 = panel.Place(LabelSide::kRight, q3_texts, x_q3, x_q3, panel.Sx(6));
  const int q1_shift = panel.KeepInside(q1);
  const int q3_shift = panel.KeepInside(q3);
  MakeRoom(q1, q1_shift, q3, q3_shift, panel.Sx(6));
  DrawQuartile(state, gfx, panel, x_q1, LabelSide::kLeft, q1_texts, q1);
  DrawQuartile(state, gfx, panel, x_q3, LabelSide::kRight, q3_texts, q3);
}

// The mean's line and label, then the bracket of one SD either side of it and its label.
void DrawMeanAndSd(const ProgramState& state, DrawingResources& gfx, PanelPainter& panel) {
  fw::MemoryDC& dc = panel.dc();
  const int axis_y = state.population_view.pop_axis_y;
  const int baseline = state.population_view.population_baseline_y;
  const int x_mean = LocationX(state, state.population_stats.population_mean);
  dc.SelectPen(gfx.pen_blue_2);
  dc.SetTextColor(palette::kBlue);
  panel.VerticalLine(x_mean, axis_y, panel.Sy(10));
  dc.SelectFont(gfx.font_symbol_8);
  panel.ChosenLabel({"m = ", " = m", Shown(state, "%.2f", state.population_stats.population_mean)},
                    axis_y + panel.Sy(14), x_mean, panel.Sx(1));

  dc.SelectPen(gfx.pen_black_1);
  dc.SetTextColor(fw::kBlack);
  const double sx = state.population_view.pop_scale_x;
  const double axis_width = state.population_view.pop_plot_rect.right - 20 * sx -
                            state.population_view.pop_plot_rect.left;
  const int half = static_cast<int>(axis_width * state.population_stats.population_sd / 10);
  // No spread, no bracket: collapsed to its middle it would read as a stray tick.
  if (half > 0) panel.Bracket(x_mean, half, baseline + panel.Sy(33), baseline + panel.Sy(38));
  panel.SdLabel({"s = ", " = s",
                 Format("%.3f", state.display_transform.display_scale *
                                    state.population_stats.population_sd)},
                axis_y + panel.Sy(27), x_mean, half);
}

void DrawLocationPanel(const ProgramState& state, DrawingResources& gfx, PanelPainter& panel) {
  panel.dc().SelectFont(gfx.font_arial_7_5);
  DrawMedian(state, gfx, panel);
  DrawQuartiles(state, gfx, panel);
  DrawMeanAndSd(state, gfx, panel);
}

}  // namespace

void DrawStatisticsPanel(const ProgramState& state, DrawingResources& gfx, int client_right) {
  gfx.population_image.SetBkColor(palette::kWhite);
  gfx.population_image.SetBkMode(fw::BackgroundMode::kOpaque);
  PanelPainter panel(state, gfx, client_right);
  if (IsBinomial(state.population)) {
    DrawBinomialPanel(state, gfx, panel);
  } else {
    DrawLocationPanel(state, gfx, panel);
  }
}

}  // namespace orvane
