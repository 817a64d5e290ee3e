// The Distribution window's plot after a draw: the read-outs against the stored series, the bars,
// the axis labels in observed, z and Binomial display and at a scroll position, and the selection
// of a sample by a click on its cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "distribution_session.h"
#include "logic/base/format.h"
#include "logic/core/bin_rule.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "population/binomial_dlg.h"
#include "population/settings_dlg.h"
#include "support/text_checks.h"

namespace orvane::testing {
namespace {

class DistributionPlot : public ::testing::Test {
 protected:
  void DrawNormal(std::string_view n, std::string_view k) {
    s_.ChooseShape(res::kCmdShapeNormal);
    s_.Draw(n, k);
  }
  // The texts in the row of x-axis labels.
  std::vector<std::string> TickTexts() {
    std::vector<std::string> texts;
    for (const fw::RecordedText& t : s_.TextsIn(s_.TickLabelRow())) texts.push_back(t.text);
    return texts;
  }
  const fw::RecordedText* TickText(std::string_view text) {
    for (const fw::RecordedText& t : s_.TextsIn(s_.TickLabelRow())) {
      if (t.text == text) return s_.Picture().Texts().Find(t.text);
    }
    return nullptr;
  }
  int CentreOf(const fw::RecordedText& t) { return (t.cell.left + t.cell.right) / 2; }
  // Drags slider 1 by its grip dx pixels along the axis.
  void DragSlider1(int dx) {
    const Rect& grip = s_.State().distribution_sliders.slider1_rect;
    const Point from{(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2};
    fwt::PressMouse(s_.Dist(), from);
    fwt::MoveMouse(s_.Dist(), {from.x + dx, from.y}, {fw::KeyState::kLeftButton});
    fwt::ReleaseMouse(s_.Dist(), {from.x + dx, from.y});
  }

  DistributionSession s_;
};

// 1,000 samples of 25 from the Normal shape with a fixed seed: the read-outs are the summary of
// the stored records, and every bar stands as high as its count at the plot's scale.
TEST_F(DistributionPlot, SeededDrawReadoutsAndBarsMatchTheStoredSeries) {
  DrawNormal("25", "1000");
  const ProgramState& state = s_.State();
  ASSERT_EQ(state.series_totals.samples_drawn, 1000);
  double means = 0, squared_means = 0, sds = 0, squared_sds = 0;
  for (int r = 1; r <= 1000; ++r) {
    const SampleRecord& sample = state.series_store.sample_store[r];
    means += sample.mean;
    squared_means += static_cast<double>(sample.mean) * sample.mean;
    sds += sample.sd;
    squared_sds += static_cast<double>(sample.sd) * sample.sd;
  }
  const auto spread = [](double sum, double squares) {
    return std::sqrt((squares - sum * sum / 1000) / 999);
  };
  EXPECT_EQ(s_.Text(dist_id::kTotalDrawn), "1000");
  EXPECT_EQ(s_.Text(dist_id::kMeanOfMeans), Format("%.2f", means / 1000));
  EXPECT_EQ(s_.Text(dist_id::kSdOfMeans), Format("%.3f", spread(means, squared_means)));
  EXPECT_EQ(s_.Text(dist_id::kMeanOfSds), Format("%.3f", sds / 1000));
  EXPECT_EQ(s_.Text(dist_id::kSdOfSds), Format("%.3f", spread(sds, squared_sds)));
  // The Normal shape has an SD of 1.805: the means spread about 1.805 / 5.
  EXPECT_NEAR(spread(means, squared_means), 0.361, 0.03);
  EXPECT_EQ(s_.Binned(), 1000);

  const fw::Image& picture = s_.Picture();
  const AxisView view = s_.View();
  for (int bin = view.first_bin; bin <= view.last_bin; ++bin) {
    const Rect& bar = state.distribution_view.bar_rects[bin - view.first_bin];
    const int height =
        BarHeight(state.series_store.bin_counts[bin], state.distribution_view.pixels_per_count);
    const int x = bar.left + 1;  // clear of the mean and median lines
    EXPECT_EQ(bar.bottom, state.distribution_plot.axis_baseline + 1);
    EXPECT_EQ(picture.PixelAt(x, state.distribution_plot.axis_baseline - height - 1), kPlotWhite)
        << bin;
    if (height > 0) {
      // Green, or red where the slider region (below the slider at the mean) shades the bar.
      const fw::Color top = picture.PixelAt(x, state.distribution_plot.axis_baseline - height);
      EXPECT_TRUE(top == kBarGreen || top == (fw::Color{255, 0, 0})) << bin;
    }
  }
  // The vertical axis is labelled every y_tick_step counts.
  for (int i = 1; i <= state.distribution_view.y_tick_count; ++i) {
    EXPECT_TRUE(picture.Texts().Find(Format("%i", i * state.distribution_view.y_tick_step))) << i;
  }
  EXPECT_TRUE(picture.Texts().Find("Distribution of Sample Means"));
}

TEST_F(DistributionPlot, LabelsOf101BinsAtScrollPositions7And9) {
  DrawNormal("25", "100");
  s_.Click(dist_id::kWidth101);
  fwt::Scroll(s_.Dist(), dist_id::kScrollBar, fw::ScrollCode::kThumbTrack, 7);
  const fw::RecordedText* first = TickText("0.5");
  ASSERT_TRUE(first);
  EXPECT_NEAR(CentreOf(*first), s_.State().distribution_plot.axis_left - 4, 1);
  fwt::Scroll(s_.Dist(), dist_id::kScrollBar, fw::ScrollCode::kThumbTrack, 9);
  EXPECT_FALSE(TickText("0.5"));
  ASSERT_TRUE(TickText("1.0"));
  EXPECT_NEAR(CentreOf(*TickText("1.0")), s_.State().distribution_plot.axis_left + 35 - 18, 1);
}

// After SET with a mean of 100 and an SD of 15, the labels show the displayed values and, as z
// values, 0.0 under the population mean.
TEST_F(DistributionPlot, ZLabelsUnderTheDisplayTransform) {
  DrawNormal("25", "100");
  s_.Choose(res::kCmdWindowSettings);
  CSettingsDlg& settings = *s_.Frame().SettingsDialog();
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kMeanEdit, "100"));
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kSdEdit, "15"));
  ASSERT_TRUE(fwt::Click(settings, res::settings::kSet));
  const int mean_tick =
      s_.State().distribution_plot.axis_left + 5 * 35 + 3;  // the Normal shape's mean is 5
  // After the draw the slider stands at the mean, whose value its own label gives under the
  // tick: the tick's label, which the slider's line would cross, is left out until it moves.
  EXPECT_FALSE(TickText("100.0"));
  EXPECT_TRUE(s_.Picture().Texts().Find("x = 100.00"));
  DragSlider1(-60);
  ASSERT_TRUE(TickText("100.0"));
  EXPECT_NEAR(CentreOf(*TickText("100.0")), mean_tick, 1);
  s_.Choose(res::kCmdOptionsZValues);
  ASSERT_TRUE(TickText("0.0"));
  EXPECT_NEAR(CentreOf(*TickText("0.0")), mean_tick, 1);
  EXPECT_TRUE(s_.Picture().Texts().Find("Sample z-Values"));
  EXPECT_TRUE(s_.Picture().Texts().Find("Actual (z)"));
}

// After a SET to large numbers, with a sample selected, at several display scales: the label of the
// selected sample ends before the plot's title begins, the title stays inside the frame, and the
// x-axis labels (fewer of them where long numbers would run together) stand apart at 51 bins and
// at 201.
TEST(DistributionPlotLayout, TextsStayApartAfterASetToLargeNumbers) {
  struct Case {
    double scale;
    const char* mean;
    const char* sd;
  };
  for (const Case& c : {Case{1.0, "100", "15"}, Case{2.0, "100", "15"}, Case{1.0, "500", "100"},
                        Case{1.5, "-1000", "250"}, Case{2.0, "500", "100"},
                        Case{1.0, "1000", "200"}, Case{1.25, "-1000000", "200"}}) {
    SCOPED_TRACE(::testing::Message() << c.mean << "/" << c.sd << " at scale " << c.scale);
    DistributionSession s(c.scale);
    s.ChooseShape(res::kCmdShapeNormal);
    s.Draw("25", "1000");
    s.Choose(res::kCmdWindowSettings);
    CSettingsDlg& settings = *s.Frame().SettingsDialog();
    ASSERT_TRUE(fwt::TypeText(settings, res::settings::kMeanEdit, c.mean));
    ASSERT_TRUE(fwt::TypeText(settings, res::settings::kSdEdit, c.sd));
    ASSERT_TRUE(fwt::Click(settings, res::settings::kSet));
    s.Choose(res::kCmdWindowDistribution);
    fwt::PressMouse(s.Dist(), s.BarPoint(s.TallestVisibleBin()));
    ASSERT_EQ(s.State().distribution_view.sample_selected, 1);

    const Rect& frame = s.State().distribution_plot.plot_frame;
    const fw::RecordedText* title = s.Picture().Texts().Find("Distribution of Sample Means");
    const fw::RecordedText* label = nullptr;
    for (const fw::RecordedText& t :
         s.TextsIn({frame.left, frame.top, frame.right, frame.top + 20})) {
      if (t.text.rfind("x = ", 0) == 0) label = s.Picture().Texts().Find(t.text);
    }
    ASSERT_TRUE(title && label);
    EXPECT_LT(label->cell.right, title->cell.left) << label->text;
    EXPECT_LE(title->cell.right, frame.right - 1);
    EXPECT_EQ(TextsRunTogether(s.TextsIn(s.TickLabelRow())), "");
    s.Click(dist_id::kWidth201);
    EXPECT_EQ(TextsRunTogether(s.TextsIn(s.TickLabelRow())), "");
  }
}

TEST_F(DistributionPlot, BinomialProportions) {
  s_.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(*s_.Frame().BinomialWindow(), 7));  // p = 0.30
  s_.Draw("20", "500");
  EXPECT_EQ(s_.State().series_totals.samples_drawn, 500);
  EXPECT_EQ(s_.Binned(), 500);
  EXPECT_TRUE(s_.Picture().Texts().Find("Distribution of Sample Proportions"));
  EXPECT_TRUE(s_.Picture().Texts().Find("Values of Sample Proportions ( p )"));
  // The slider at the mean leaves out the label its line would cross; moved aside, it shows.
  EXPECT_FALSE(TickText("0.3"));
  DragSlider1(-60);
  EXPECT_TRUE(TickText("0.3"));
  // sqrt(0.3 × 0.7 / 20), shown with four decimals.
  EXPECT_EQ(s_.Text(dist_id::kStandardError), "0.1025");
  // The proportions' mean line stands at 0.3 with its "p".
  const fw::RecordedText* p = s_.Picture().Texts().Find("p");
  ASSERT_TRUE(p);
  EXPECT_NEAR(CentreOf(*p), s_.State().distribution_plot.axis_left + 3 + 105, 1);
}

// A click on a cell selects that sample in all three windows; a click beside the bars, or on the
// baseline row of an empty bin, selects nothing.
TEST_F(DistributionPlot, AClickOnACellSelectsItsSample) {
  DrawNormal("25", "1000");
  ProgramState& state = s_.State();
  const int bin = s_.TallestVisibleBin();
  fwt::PressMouse(s_.Dist(), s_.BarPoint(bin));
  ASSERT_EQ(state.distribution_view.sample_selected, 1);
  int below = 0;
  for (int b = 1; b < bin; ++b) below += state.series_store.bin_counts[b];
  EXPECT_EQ(state.distribution_view.selected_rank, below + 1);
  const int record = state.series_store.sorted_rows[state.distribution_view.selected_rank];
  EXPECT_EQ(state.intervals.intervals_selected_row, record);
  EXPECT_EQ(state.samples_view.samples_scroll_pos, record);
  EXPECT_EQ(s_.Samples().GetScrollPos(res::samples::kScrollBar), record);
  const Rect& cell = state.distribution_view.highlight_rect;
  EXPECT_EQ(cell.bottom, state.distribution_plot.axis_baseline);
  EXPECT_EQ(s_.Picture().PixelAt(cell.left + 1, cell.bottom - 1), kSlabBlack);
  const std::string label =
      Format("x = %.2f, s = %.2f", state.series_store.sample_store[record].mean,
             state.series_store.sample_store[record].sd);
  EXPECT_TRUE(s_.Picture().Texts().Find(label)) << label;

  // Three and a half cells up in the same bar: the fourth sample of the bin.
  fwt::PressMouse(
      s_.Dist(),
      s_.BarPoint(bin, static_cast<int>(3.5 * state.distribution_view.pixels_per_count)));
  EXPECT_EQ(state.distribution_view.selected_rank, below + 4);

  int empty = 1;
  while (state.series_store.bin_counts[empty] != 0) ++empty;
  fwt::PressMouse(s_.Dist(), s_.BarPoint(empty));
  EXPECT_EQ(state.distribution_view.sample_selected, 0);
  EXPECT_EQ(state.distribution_view.selected_rank, 0);
  EXPECT_TRUE(state.distribution_view.highlight_rect.IsEmpty());
  EXPECT_FALSE(s_.Picture().Texts().Find(label));
}

// A click draws the plot again only where the selection changed (the cell shown before, the new
// one, the label over the plot): the picture, its texts and the window then are exactly what a
// whole redraw gives, with outlines, shading and sliders over the bars, in t values, for another
// statistic, after a SET to long numbers, in proportions and at display scale 2.
TEST(DistributionSelection, AClickLeavesThePictureAWholeRedrawWouldDraw) {
  struct Case {
    const char* name;
    double scale;
    std::vector<int> commands;  // menu commands before the draw
    std::vector<int> buttons;   // Distribution buttons after it
  };
  const Case cases[] = {
      {"plain", 1.0, {}, {}},
      {"outlines and sliders", 1.0, {}, {dist_id::kNormalOutline, dist_id::kPopulationOutline}},
      {"t values", 1.0, {res::kCmdOptionsTValues}, {dist_id::kWidth101}},
      {"medians", 1.0, {res::kCmdStatisticMedian}, {dist_id::kNormalOutline}},
      {"long numbers", 1.0, {res::kCmdWindowSettings}, {}},
      {"proportions", 1.0, {res::kCmdMeasureBinomial}, {}},
      {"scale 2", 2.0, {}, {dist_id::kNormalOutline}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistributionSession s(c.scale);
    s.ChooseShape(res::kCmdShapeSkewPlus);
    for (int command : c.commands) s.Choose(command);
    if (s.Frame().SettingsDialog() && s.Frame().SettingsDialog()->IsVisible()) {
      CSettingsDlg& settings = *s.Frame().SettingsDialog();
      ASSERT_TRUE(fwt::TypeText(settings, res::settings::kMeanEdit, "-1000000"));
      ASSERT_TRUE(fwt::TypeText(settings, res::settings::kSdEdit, "250"));
      ASSERT_TRUE(fwt::Click(settings, res::settings::kSet));
    }
    s.Draw("10", "400");
    for (int button : c.buttons) s.Click(button);
    const ProgramState& state = s.State();
    const int tallest = s.TallestVisibleBin();
    const int cell = std::max(1, static_cast<int>(state.distribution_view.pixels_per_count));
    const Point clicks[] = {
        s.BarPoint(tallest),
        s.BarPoint(tallest, 3 * cell + 1),
        s.BarPoint(tallest + 1),
        s.BarPoint(tallest - 2, cell + 1),
        {state.distribution_plot.axis_left + 1, state.distribution_plot.plot_frame.top + 2},
        s.BarPoint(tallest, 2 * cell + 1)};
    for (const Point& click : clicks) {
      fwt::PressMouse(s.Dist(), click);
      fwt::ReleaseMouse(s.Dist(), click);
      const std::string picture = s.Picture().PngBytes();
      const std::vector<fw::RecordedText> texts = s.Picture().Texts().Entries();
      const std::string window = s.Dist().Surface().PngBytes();
      const std::vector<fw::RecordedText> window_texts = s.Dist().Surface().Texts().Entries();
      s.Dist().Refresh();
      EXPECT_TRUE(picture == s.Picture().PngBytes()) << "click at " << click.x << ", " << click.y;
      EXPECT_EQ(texts, s.Picture().Texts().Entries());
      EXPECT_TRUE(window == s.Dist().Surface().PngBytes());
      EXPECT_EQ(window_texts, s.Dist().Surface().Texts().Entries());
    }
  }
}

TEST_F(DistributionPlot, AWidthChangeKeepsTheSelectedSample) {
  DrawNormal("25", "1000");
  ProgramState& state = s_.State();
  fwt::PressMouse(s_.Dist(), s_.BarPoint(s_.TallestVisibleBin(), 10));
  ASSERT_EQ(state.distribution_view.sample_selected, 1);
  const int record = state.series_store.sorted_rows[state.distribution_view.selected_rank];
  for (int button : {dist_id::kWidth21, dist_id::kWidth101, dist_id::kWidth51}) {
    s_.Click(button);
    EXPECT_EQ(state.series_store.sorted_rows[state.distribution_view.selected_rank], record)
        << button;
    // The highlighted cell lies in the bar of the sample's mean at the new width.
    const int bin = BinOf(state.series_store.sample_store[record].mean, SelectedBinWidth(state));
    const Rect& bar = state.distribution_view.bar_rects[bin - s_.View().first_bin];
    const Rect& cell = state.distribution_view.highlight_rect;
    EXPECT_EQ(cell.left, bar.left) << button;
    EXPECT_GE(cell.top, bar.top - 1) << button;
    EXPECT_EQ(s_.Picture().PixelAt(cell.left + 1, cell.bottom - 1), kSlabBlack) << button;
  }
}

// With T-Values the bars count t values; a click on a bar selects a sample whose t value lies in
// that bar, not the sample at that rank of the means.
TEST_F(DistributionPlot, ACellOfATBarHoldsASampleOfThatBar) {
  DrawNormal("5", "1000");
  s_.Choose(res::kCmdOptionsTValues);
  ProgramState& state = s_.State();
  const int bin = s_.TallestVisibleBin() + 3;
  ASSERT_GE(state.series_store.bin_counts[bin], 2);
  for (int from_bottom : {1, static_cast<int>(state.distribution_view.pixels_per_count) + 1}) {
    fwt::PressMouse(s_.Dist(), s_.BarPoint(bin, from_bottom));
    ASSERT_EQ(state.distribution_view.sample_selected, 1);
    const SampleRecord& sample =
        state.series_store
            .sample_store[state.series_store.sorted_rows[state.distribution_view.selected_rank]];
    EXPECT_EQ(SampleBin(state, sample, 5, SelectedBinWidth(state)), bin);
  }
}

}  // namespace
}  // namespace orvane::testing
