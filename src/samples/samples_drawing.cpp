#include "samples/samples_drawing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/base/axis_label_row.h"
#include "logic/base/axis_labels.h"
#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/samples/sample_plot_math.h"
#include "logic/samples/sample_series_math.h"
#include "logic/state/population_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/statistic_choice_state.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

void StartListing(const ProgramState& state, DrawingResources& gfx, const Rect& client) {
  fw::MemoryDC& dc = gfx.samples_image;
  dc.SetBkMode(fw::BackgroundMode::kOpaque);
  dc.SetBkColor(palette::kWhite);
  dc.FillRect(ListingArea(client, ScaleOf(state)), gfx.brush_white);
  dc.SelectPen(gfx.pen_black_1);
  dc.SetTextColor(fw::kBlack);
}

// The text's own width is taken off the right edge: a text 12 wide with right at 33 starts at 21.
// The width is that of the selected font.
void TextRightAlignedAt(fw::DeviceContext& dc, int right, int top, const std::string& text) {
  dc.TextOut(right - dc.GetTextExtent(text).width, top, text);
}

// The bars of one sample with the labels under them, in the selected 6 pt font.
// The labels under the bars stay inside `room` and apart: after a SET to millions six of them would
// run together, so only every second (or fifth, or the first) is drawn then.
void DrawBars(const ProgramState& state, DrawingResources& gfx, HistogramSize size,
              const SampleRecord& record, int x0, int base, const CountScale& scale,
              const Rect& room) {
  fw::MemoryDC& dc = gfx.samples_image;
  const SamplesScale s = ScaleOf(state);
  const bool binomial = IsBinomial(state.population);
  const int cells = binomial ? 2 : kSampleCells;
  for (int c = 1; c <= cells; ++c) {
    const Rect bar =
        CellBar(size, binomial, c, record.cell_counts[c], x0, base, scale.pixels_per_count, s.sx);
    dc.FillRect(bar, gfx.brush_green);
    dc.FrameRect(bar, gfx.brush_black);
  }
  std::vector<BarLabel> labels;
  std::vector<int> widths;
  std::vector<int> lefts;
  for (int k = 0; k < BarLabelCount(binomial); ++k) {
    const BarLabel& label = labels.emplace_back(BarLabelOf(state, size, k, x0, base, s));
    const int width = widths.emplace_back(dc.GetTextExtent(label.text).width);
    lefts.push_back(label.centred ? label.x - width / 2 : label.x);
  }
  const AxisLabelRow row =
      LayOutLabelRow(widths, std::move(lefts), Px(2, s.sx), room.left, room.right);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (DrawsAxisLabel(static_cast<int>(k), row.step)) {
      dc.TextOut(row.lefts[k], labels[k].top, labels[k].text);
    }
  }
}

// The y axis up from the value 0 and the x axis along the base to x_end.
void DrawAxes(DrawingResources& gfx, int x0, int base, int top, int x_end) {
  fw::MemoryDC& dc = gfx.samples_image;
  dc.SelectPen(gfx.pen_black_1);
  // The y axis stands one pixel left of x0, so it does not cover the edge of a bar that starts
  // there.
  dc.MoveTo(x0 - 1, top);
  dc.LineTo(x0 - 1, base);
  dc.LineTo(x_end, base);
}

void DrawTitleAndAxisNumbers(const ProgramState& state, DrawingResources& gfx, HistogramSize size,
                             int record, int x0, int base, const CountScale& scale) {
  fw::MemoryDC& dc = gfx.samples_image;
  const SamplesScale s = ScaleOf(state);
  const int title_up = size == HistogramSize::kLarge ? 180 : 83;
  dc.TextOut(x0 + Px(15, s.sx), base - Px(title_up, s.sy), Format("Sample %i", record));
  // The numbers are multiples of the scale's step: a step of 2 gives 2, 4, 6, 8 and 10. The value
  // 0 gets no number.
  for (int t = 1; t <= 5; ++t) {
    TextRightAlignedAt(dc, x0 - Px(2, s.sx), AxisNumberTop(size, t, scale, base, s.sy),
                       Format("%i", t * scale.step));
  }
}

// The mean marker, the mean label with the bar or hat over its letter, and the SD label, in the
// font already selected. A label that would reach out of `room` (after a SET to millions) loses
// decimals.
void DrawMeanMark(const ProgramState& state, DrawingResources& gfx, HistogramSize size,
                  const SampleRecord& record, int x0, int base, const Rect& room) {
  fw::MemoryDC& dc = gfx.samples_image;
  dc.SelectPen(gfx.pen_blue_1);
  dc.SetTextColor(palette::kMeanBlue);
  const TextWidth width = [&dc](std::string_view t) { return dc.GetTextExtent(t).width; };
  std::string label = MeanLabelText(state, record.mean);
  MeanMark m = LayoutMeanMark(size, IsBinomial(state.population), record.mean, x0, base,
                              width(label), ScaleOf(state));
  if (m.label.x < room.left || m.label.x + width(label) > room.right) {
    // The room on the label's side of the marker, as the layout leaves it.
    const int gap = m.label.x + width(label) <= m.x ? m.x - (m.label.x + width(label)) : 0;
    const int available =
        m.side == LabelSide::kLeft ? m.x - gap - room.left : room.right - m.label.x;
    label = FittedMeanLabelText(state, record.mean, available, width);
    m = LayoutMeanMark(size, IsBinomial(state.population), record.mean, x0, base, width(label),
                       ScaleOf(state));
  }
  dc.MoveTo(m.marker_top.x, m.marker_top.y);
  dc.LineTo(m.marker_bottom.x, m.marker_bottom.y);
  dc.LineTo(m.foot.x, m.foot.y);
  dc.TextOut(m.label.x, m.label.y, label);
  // With the median chosen in the Distribution window, each sample shows its median as a purple
  // line beside the mean's.
  if (state.statistic_choice.sample_statistic == SampleStatistic::kMedian &&
      !IsBinomial(state.population)) {
    const MeanMark median = LayoutMeanMark(size, false, record.median, x0, base, 0, ScaleOf(state));
    dc.SelectPen(gfx.pen_purple_1);
    // From under the axis up through the bars, so that it stands apart from the mean's marker.
    const int bar_top = base - Px(size == HistogramSize::kLarge ? 150 : 65, ScaleOf(state).sy);
    dc.MoveTo(median.marker_top.x, bar_top);
    dc.LineTo(median.marker_bottom.x, median.marker_bottom.y);
    dc.SelectPen(gfx.pen_blue_1);
  }

  // A sample of one value has no SD (it is stored as -1).
  if (record.sd >= 0) {
    dc.SetTextColor(palette::kSdRed);
    if (size == HistogramSize::kLarge) dc.SelectPen(gfx.pen_red_1);
    // The label's blanks (its prefix and suffix pad it) may stand outside the room; its ink
    // may not.
    const auto blanks = [&width](std::string_view t, bool leading) {
      const std::size_t ink = leading ? t.find_first_not_of(' ') : t.find_last_not_of(' ');
      if (ink == std::string_view::npos) return width(t);
      return width(leading ? t.substr(0, ink) : t.substr(ink + 1));
    };
    const auto ink_inside = [&](std::string_view t, int left) {
      return left + blanks(t, true) >= room.left &&
             left + width(t) - blanks(t, false) <= room.right;
    };
    const std::string full = SdLabelText(state, m.sd, record.sd);
    std::string sd = full;
    int left = m.sd.right_aligned ? m.sd.x - width(sd) : m.sd.x;
    if (!ink_inside(sd, left)) {
      // Near an end of the axis after a SET the label goes to the other side, beyond the mean's
      // label, where it fits whole; else it loses decimals in its place; a whole number still too
      // wide moves in.
      const int gap = Px(3, ScaleOf(state).sx);
      const int other = m.sd.right_aligned ? std::max(m.label.x + width(label), m.x) + gap
                                           : std::min(m.label.x, m.x) - gap - width(full);
      if (ink_inside(full, other)) {
        left = other;
      } else {
        const bool right_aligned = m.sd.right_aligned;
        const int available = right_aligned ? m.sd.x - room.left : room.right - m.sd.x;
        sd = FittedSdLabelText(state, m.sd, record.sd, available, [&](std::string_view t) {
          return width(t) - blanks(t, right_aligned);
        });
        left = right_aligned ? m.sd.x - width(sd) : m.sd.x;
        left = std::max(room.left - blanks(sd, true),
                        std::min(left, room.right - width(sd) + blanks(sd, false)));
      }
    }
    dc.TextOut(left, m.sd.top, sd);
  }

  dc.SelectPen(gfx.pen_blue_1);
  dc.SetTextColor(palette::kMeanBlue);
  dc.MoveTo(m.letter[0].x, m.letter[0].y);
  for (int i = 1; i < m.letter_points; ++i) dc.LineTo(m.letter[i].x, m.letter[i].y);
}

// One grip: clear the strip under its label, draw the bracket from the top down to the corner and
// along the bottom to `bracket_end`, and the label.
void DrawGrip(fw::MemoryDC& dc, const Rect& clear, int bracket_x, const Rect& grip, int bracket_end,
              Point label_at, const std::string& label, const fw::Brush& white) {
  // Needed because a drag can redraw the grips on a picture whose listing was not cleared, and the
  // former label would show beside the new one.
  dc.FillRect(clear, white);
  dc.MoveTo(bracket_x, grip.top);
  dc.LineTo(bracket_x, grip.bottom);
  dc.LineTo(bracket_end, grip.bottom);
  dc.TextOut(label_at.x, label_at.y, label);
}

}  // namespace

void PaintEmptyListing(const ProgramState& state, DrawingResources& gfx, const Rect& client) {
  StartListing(state, gfx, client);
}

void PaintSampleLarge(const ProgramState& state, DrawingResources& gfx, const Rect& client,
                      int record) {
  fw::MemoryDC& dc = gfx.samples_image;
  const SamplesScale s = ScaleOf(state);
  StartListing(state, gfx, client);
  const SampleRecord& sample = state.series_store.sample_store[record];
  const int x0 = Px(35, s.sx);
  const int base = Px(230, s.sy);
  const CountScale scale =
      CountScaleFor(FullestCell(sample, IsBinomial(state.population)), HistogramSize::kLarge, s.sy);

  dc.SelectFont(gfx.font_arial_6);
  DrawBars(state, gfx, HistogramSize::kLarge, sample, x0, base, scale, ListingArea(client, s));
  dc.SelectFont(gfx.font_arial_7_5);
  DrawAxes(gfx, x0, base, base - Px(160, s.sy), client.right - Px(21, s.sx) - Px(25, s.sx));
  DrawTitleAndAxisNumbers(state, gfx, HistogramSize::kLarge, record, x0, base, scale);
  DrawMeanMark(state, gfx, HistogramSize::kLarge, sample, x0, base, ListingArea(client, s));

  dc.SelectPen(gfx.pen_black_1);
  dc.SetTextColor(fw::kBlack);
  dc.SelectFont(gfx.font_arial_9_5);
}

void PaintSamplePage(ProgramState& state, DrawingResources& gfx, const Rect& client) {
  fw::MemoryDC& dc = gfx.samples_image;
  const SamplesScale s = ScaleOf(state);
  StartListing(state, gfx, client);
  dc.SelectFont(gfx.font_arial_6);
  const CountScale scale =
      CountScaleFor(state.series_store.series_fullest_cell, HistogramSize::kSmall, s.sy);

  const SamplePage page = PageOf(state);
  for (int j = page.first; j <= page.last; ++j) {
    const int slot = j - page.first;
    const Point origin = SlotOrigin(slot, s);
    const int x0 = origin.x;
    const int base = origin.y;
    const SampleRecord& sample = state.series_store.sample_store[j];
    dc.SelectPen(gfx.pen_black_1);
    dc.SetTextColor(fw::kBlack);
    dc.SelectFont(gfx.font_arial_6);
    // Inside the frame a selected sample's slot gets.
    DrawBars(state, gfx, HistogramSize::kSmall, sample, x0, base, scale,
             SlotRect(origin, s).Inflated(-1));
    dc.SelectFont(gfx.font_arial_6_5);
    state.samples_view.samples_slot_rects[slot] = SlotRect(origin, s);
    DrawAxes(gfx, x0, base, base - Px(80, s.sy), x0 + Px(105, s.sx));
    DrawTitleAndAxisNumbers(state, gfx, HistogramSize::kSmall, j, x0, base, scale);
    DrawMeanMark(state, gfx, HistogramSize::kSmall, sample, x0, base,
                 SlotRect(origin, s).Inflated(-1));
    if (IsSelectedRecord(state, j)) {
      dc.FrameRect(state.samples_view.samples_slot_rects[slot], gfx.brush_black);
      state.samples_view.samples_highlight_rect = state.samples_view.samples_slot_rects[slot];
    }
  }
  dc.SelectPen(gfx.pen_black_1);
  dc.SetTextColor(fw::kBlack);
}

LimitAreas PaintLimitsReadout(const ProgramState& state, DrawingResources& gfx, int n,
                              const Rect& listing) {
  fw::MemoryDC& dc = gfx.samples_image;
  const SamplesScale s = ScaleOf(state);
  dc.SelectPen(gfx.pen_purple_2);
  dc.SelectFont(gfx.font_arial_7_5);
  dc.SetTextColor(palette::kPurple);
  dc.SetBkColor(palette::kWhite);

  // The low label stands left of its grip and the high one right of it; a long number (after a
  // SET) that the listing's edge would cut goes to the grip's other side.
  const Rect& low = state.samples_view.limit_low_rect;
  const std::string low_label = LowLimitLabel(state);
  const int low_w = dc.GetTextExtent(low_label).width;
  int low_label_x = low.left - Px(1, s.sx) - low_w;
  if (low_label_x < listing.left) low_label_x = low.right + Px(4, s.sx);
  const Rect low_area{std::min(low_label_x, low.left), low.top,
                      std::max(low.right, low_label_x + low_w), low.bottom};
  DrawGrip(dc, {low_area.left, low.bottom - Px(6, s.sy), low_area.right, low.bottom},
           low.right - Px(2, s.sx), low, low.left, {low_label_x, low.bottom - Px(10, s.sy)},
           low_label, gfx.brush_white);

  const Rect& high = state.samples_view.limit_high_rect;
  const std::string high_label = HighLimitLabel(state);
  const int high_w = dc.GetTextExtent(high_label).width;
  int high_label_x = high.right + Px(4, s.sx);
  if (high_label_x + high_w > listing.right) high_label_x = high.left - Px(1, s.sx) - high_w;
  const Rect high_area{std::min(high.left, high_label_x), high.top,
                       std::max(high_label_x + high_w, high.right), high.bottom};
  const int high_clear_right =
      high_label_x > high.left ? high.right + Px(1, s.sx) + high_w : high.right;
  DrawGrip(dc, {high_area.left, high.bottom - Px(6, s.sy), high_clear_right, high.bottom},
           high.left + Px(2, s.sx), high, high.right, {high_label_x, high.bottom - Px(10, s.sy)},
           high_label, gfx.brush_white);

  dc.SelectPen(gfx.pen_black_1);
  dc.SetTextColor(fw::kBlack);
  const LimitAreas areas{low_area, high_area};

  const std::optional<LimitsCount> count = CountBetweenLimits(state, n);
  if (!count) return areas;
  dc.SelectFont(gfx.font_arial_9_5);
  const double percent = count->Percent();
  const int of_x = Px(85, s.sx);
  dc.TextOut(of_x - dc.GetTextExtent(ReadoutLead(percent)).width, Px(285, s.sy),
             ReadoutFirstLine(percent));
  dc.TextOut(of_x, Px(304, s.sy), "between the two limits");
  return areas;
}

void PaintStripCaptions(const ProgramState& state, DrawingResources& gfx) {
  fw::MemoryDC& dc = gfx.samples_image;
  const SamplesScale s = ScaleOf(state);
  auto design = [&](int left, int top, int right, int bottom) {
    return Rect{Px(left, s.sx), Px(top, s.sy), Px(right, s.sx), Px(bottom, s.sy)};
  };
  dc.SetBkMode(fw::BackgroundMode::kOpaque);
  dc.SetBkColor(palette::kGrey190);
  dc.SetTextColor(fw::kBlack);
  dc.SelectFont(gfx.font_arial_7_5);
  dc.DrawText("view", design(4, 345, 34, 360));
  dc.SelectFont(gfx.font_arial_6);
  dc.DrawText("Sample\nSize", design(102, 350, 160, 376));
  dc.DrawText("Number of\nSamples", design(160, 350, 220, 376));
}

void PaintViewButton(const ProgramState& state, const DrawingResources& gfx, fw::DeviceContext& dc,
                     const Rect& face) {
  const float sx = state.samples_view.samples_scale_x;
  const float sy = state.samples_view.samples_scale_y;
  dc.FillRect(face, gfx.brush_white);
  dc.FrameRect(face, gfx.brush_black);
  // A bar of the picture from `bottom` up to `top`, at x.
  auto bar = [&](int x, int bottom, int top) {
    dc.MoveTo(x, bottom);
    dc.LineTo(x, top);
  };
  if (state.samples_view.samples_single_view) {
    constexpr int kHeights[] = {12, 6, 18, 15, 10, 4, 6, 9, 7};
    const Rect box{face.left + Px(3, sx), face.top + Px(8, sy), face.right - Px(3, sx),
                   face.bottom - Px(7, sy)};
    dc.FrameRect(box, gfx.brush_black);
    dc.SelectPen(gfx.pen_green_2);
    for (int i = 0; i < 9; ++i) {
      bar(box.left + Px(5 + 2 * i, sx), box.bottom - Px(3, sy), box.bottom - Px(kHeights[i], sy));
    }
  } else {
    // Left column top to bottom, then the right column.
    constexpr int kHeights[6][7] = {{5, 7, 8, 6, 3, 5, 8}, {8, 6, 3, 4, 7, 5, 2},
                                    {7, 8, 7, 2, 3, 5, 8}, {3, 5, 8, 6, 3, 7, 2},
                                    {5, 7, 3, 6, 4, 8, 2}, {6, 7, 8, 5, 3, 4, 8}};
    dc.SelectPen(gfx.pen_green_1);
    for (int b = 0; b < 6; ++b) {
      const int left = face.left + Px(b < 3 ? 3 : 15, sx);
      const int top = face.top + Px(3 + 11 * (b % 3), sy);
      const Rect box{left, top, left + Px(10, sx), top + Px(10, sy)};
      dc.FrameRect(box, gfx.brush_black);
      for (int i = 0; i < 7; ++i) {
        bar(box.left + Px(2 + i, sx), box.bottom - Px(2, sy), box.bottom - Px(kHeights[b][i], sy));
      }
    }
  }
  dc.SelectPen(gfx.pen_black_1);
}

}  // namespace orvane
