// The Distribution window's controls as a student uses them: the two fields with their limits and
// copies into the Samples and Intervals windows, the series mode, DRAW SAMPLES, the speed buttons,
// the interval widths with their scroll bar, and closing and reopening the window.
#include <gtest/gtest.h>

#include <string>

#include "distribution_session.h"
#include "logic/core/program_windows.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane::testing {
namespace {

using Messages = std::vector<std::string>;

Messages TextsOf(const fwt::MessageBoxCapture& capture) {
  Messages texts;
  for (const auto& m : capture.Messages()) texts.push_back(m.text);
  return texts;
}

class DistributionWindow : public ::testing::Test {
 protected:
  DistributionSession s_;
};

TEST_F(DistributionWindow, ASampleSizeAbove1000IsRefusedOnceAndCopiedEverywhere) {
  s_.State().series_mode.add_more_mode = 1;
  fwt::MessageBoxCapture messages;
  s_.Type(dist_id::kSampleSize, "1500");
  EXPECT_EQ(TextsOf(messages), Messages{std::string(kSampleSizeLimitMessage)});
  EXPECT_EQ(messages.Messages()[0].caption, "Orvane");
  EXPECT_EQ(s_.Text(dist_id::kSampleSize), "1000");
  EXPECT_EQ(s_.Samples().GetControlText(res::samples::kSampleSize), "1000");
  EXPECT_EQ(s_.Intervals().GetControlText(res::intervals::kSampleSize), "1000");
  // A change of sample size empties the series and switches to NEW SERIES.
  EXPECT_EQ(s_.State().series_mode.add_more_mode, 0);
  EXPECT_EQ(s_.Dist().GetControlText(dist_id::kSeriesMode), "NEW\nSERIES");
  // The standard error follows the field: none for an empty population.
  EXPECT_EQ(s_.Text(dist_id::kStandardError), "0.000");
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Type(dist_id::kSampleSize, "25");
  EXPECT_EQ(s_.Text(dist_id::kStandardError), "0.361");
  s_.Type(dist_id::kSampleSize, "0");
  EXPECT_EQ(s_.Text(dist_id::kStandardError), "");
}

// The total and the means belong to the series: emptied with it by a new sample size or
// population, as they are at start-up. A window reopened after the series changed while it was
// closed shows the series as it is, not its last picture.
TEST_F(DistributionWindow, AnEmptiedSeriesTakesItsReadoutsAndBarsAlong) {
  const int readouts[] = {dist_id::kTotalDrawn, dist_id::kMeanOfMeans, dist_id::kMeanOfSds,
                          dist_id::kSdOfMeans, dist_id::kSdOfSds};
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Draw("5", "20");
  ASSERT_EQ(s_.Text(dist_id::kTotalDrawn), "20");
  s_.Type(dist_id::kSampleSize, "6");
  for (int id : readouts) EXPECT_EQ(s_.Text(id), "") << id;

  s_.Draw("5", "20");
  fwt::CloseWindow(s_.Dist());
  s_.ChooseShape(res::kCmdShapeBimodal);
  s_.Choose(res::kCmdWindowDistribution);
  for (int id : readouts) EXPECT_EQ(s_.Text(id), "") << id;
  const fw::Image shown = fwt::GrabWindow(s_.Dist());
  const Rect& plot = s_.State().distribution_plot.plot_frame;
  int green = 0;
  for (int y = plot.top; y < plot.bottom; ++y) {
    for (int x = plot.left; x < plot.right; ++x) green += shown.PixelAt(x, y) == kBarGreen;
  }
  EXPECT_EQ(green, 0) << "bars of the old series";
}

TEST_F(DistributionWindow, NumberOfSamplesLimits) {
  s_.ChooseShape(res::kCmdShapeNormal);
  fwt::MessageBoxCapture messages;
  s_.Type(dist_id::kNumberOfSamples, "12000");
  EXPECT_EQ(TextsOf(messages), Messages{std::string(kSampleCountLimitMessage)});
  EXPECT_EQ(s_.Text(dist_id::kNumberOfSamples), "10000");
  EXPECT_EQ(s_.Samples().GetControlText(res::samples::kNumberOfSamples), "10000");
  EXPECT_EQ(s_.Intervals().GetControlText(res::intervals::kNumberOfSamples), "10000");

  // ADD MORE with 9,990 samples drawn: typing 50 leaves room for 10.
  s_.Draw("1", "9990");
  ASSERT_EQ(s_.State().series_totals.samples_drawn, 9990);
  s_.Click(dist_id::kSeriesMode);
  ASSERT_EQ(s_.State().series_mode.add_more_mode, 1);
  EXPECT_EQ(s_.Dist().GetControlText(dist_id::kSeriesMode), "ADD\nMORE");
  messages.Clear();
  s_.Type(dist_id::kNumberOfSamples, "50");
  EXPECT_EQ(TextsOf(messages), Messages{std::string(kSampleCountLimitMessage)});
  EXPECT_EQ(s_.Text(dist_id::kNumberOfSamples), "10");
  EXPECT_EQ(s_.Intervals().GetControlText(res::intervals::kNumberOfSamples), "10");
  s_.Click(dist_id::kDrawSamples);
  EXPECT_EQ(s_.State().series_totals.samples_drawn, 10000);

  // A full series: DRAW SAMPLES says so, leaves 0, and the draw runs with it.
  messages.Clear();
  s_.Click(dist_id::kDrawSamples);
  EXPECT_EQ(TextsOf(messages), Messages{std::string(kSampleCountLimitMessage)});
  EXPECT_EQ(s_.Text(dist_id::kNumberOfSamples), "0");
  EXPECT_EQ(s_.Samples().GetControlText(res::samples::kNumberOfSamples), "0");
  EXPECT_EQ(s_.State().series_totals.samples_drawn, 10000);
  EXPECT_EQ(s_.Text(dist_id::kTotalDrawn), "10000");
  EXPECT_EQ(s_.Binned(), 10000);
}

TEST_F(DistributionWindow, SeriesModeButtonFlipsAndChecksTheLimit) {
  fwt::MessageBoxCapture messages;
  s_.State().series_mode.add_more_mode = 1;
  s_.Type(dist_id::kNumberOfSamples, "10000");
  s_.State().series_totals.samples_drawn = 400;  // as if drawn: ADD MORE would pass the limit
  s_.Click(dist_id::kSeriesMode);                // into NEW SERIES: 10,000 is allowed
  EXPECT_EQ(s_.State().series_mode.add_more_mode, 0);
  EXPECT_EQ(s_.Dist().GetControlText(dist_id::kSeriesMode), "NEW\nSERIES");
  EXPECT_TRUE(messages.Messages().empty());
  s_.Click(dist_id::kSeriesMode);  // into ADD MORE: 400 + 10,000 is too many
  EXPECT_EQ(s_.State().series_mode.add_more_mode, 1);
  EXPECT_EQ(TextsOf(messages), Messages{std::string(kSampleCountLimitMessage)});
  EXPECT_EQ(s_.Text(dist_id::kNumberOfSamples), "9600");
  EXPECT_EQ(s_.Samples().GetControlText(res::samples::kNumberOfSamples), "9600");
  EXPECT_EQ(s_.Intervals().GetControlText(res::intervals::kNumberOfSamples), "9600");
}

TEST_F(DistributionWindow, SpeedButtonsSetTheSpeedOfAllThreeWindows) {
  struct Case {
    int button;
    DrawSpeed speed;
    int samples_button;
    int intervals_button;
  };
  const Case cases[] = {
      {dist_id::kSpeed3, DrawSpeed::k3, res::samples::kSpeed3, res::intervals::kSpeed3},
      {dist_id::kSpeedS, DrawSpeed::kS, res::samples::kSpeedS, res::intervals::kSpeedS},
      {dist_id::kSpeedF, DrawSpeed::kF, res::samples::kSpeedF, res::intervals::kSpeedF},
  };
  for (const Case& c : cases) {
    s_.Click(c.button);
    EXPECT_EQ(s_.State().series_mode.draw_speed, c.speed);
    EXPECT_TRUE(s_.Dist().GetCheck(c.button));
    EXPECT_TRUE(s_.Samples().GetCheck(c.samples_button));
    EXPECT_TRUE(s_.Intervals().GetCheck(c.intervals_button));
    EXPECT_FALSE(s_.Dist().GetCheck(dist_id::kSpeed4));
  }
}

// The width buttons and the scroll bar: shown only for the two fine widths, the position
// converted between them (101 → 201 → 101, and 21 → 201 from the last fine width), page right
// stopping at the end.
TEST_F(DistributionWindow, WidthButtonsAndTheirScrollBar) {
  CDistributionDlg& dist = s_.Dist();
  EXPECT_FALSE(dist.IsControlVisible(dist_id::kScrollBar));
  s_.Click(dist_id::kWidth101);
  EXPECT_EQ(s_.State().distribution_view.histogram_width, HistogramWidth::k101);
  EXPECT_TRUE(dist.IsControlVisible(dist_id::kScrollBar));
  EXPECT_EQ(dist.GetScrollMax(dist_id::kScrollBar), 51);
  fwt::Scroll(dist, dist_id::kScrollBar, fw::ScrollCode::kThumbTrack, 20);
  EXPECT_EQ(dist.GetScrollPos(dist_id::kScrollBar), 20);
  s_.Click(dist_id::kWidth201);
  EXPECT_EQ(dist.GetScrollMax(dist_id::kScrollBar), 151);
  EXPECT_EQ(dist.GetScrollPos(dist_id::kScrollBar), 60);
  s_.Click(dist_id::kWidth101);
  EXPECT_EQ(dist.GetScrollPos(dist_id::kScrollBar), 20);
  s_.Click(dist_id::kWidth21);
  EXPECT_FALSE(dist.IsControlVisible(dist_id::kScrollBar));
  s_.Click(dist_id::kWidth201);
  EXPECT_EQ(dist.GetScrollPos(dist_id::kScrollBar), 60);

  fwt::Scroll(dist, dist_id::kScrollBar, fw::ScrollCode::kThumbTrack, 140);
  fwt::Scroll(dist, dist_id::kScrollBar, fw::ScrollCode::kPageDown);
  EXPECT_EQ(dist.GetScrollPos(dist_id::kScrollBar), 151);
  fwt::Scroll(dist, dist_id::kScrollBar, fw::ScrollCode::kLineDown);
  EXPECT_EQ(dist.GetScrollPos(dist_id::kScrollBar), 151);
  fwt::Scroll(dist, dist_id::kScrollBar, fw::ScrollCode::kLineUp);
  EXPECT_EQ(dist.GetScrollPos(dist_id::kScrollBar), 150);

  // The selected width's face is pressed in; the others are not.
  const auto face = [&](int id) {
    return fwt::GrabWindow(dist).PixelAt(dist.ControlRect(id).left + 3,
                                         dist.ControlRect(id).top + 3);
  };
  EXPECT_EQ(face(dist_id::kWidth201), (fw::Color{150, 150, 150}));
  EXPECT_EQ(face(dist_id::kWidth51), (fw::Color{210, 210, 210}));
}

// The outline buttons turn blue and purple while their outline is on; the DRAW SAMPLES face is
// orange with a black inner edge.
TEST_F(DistributionWindow, ButtonFacesShowTheirState) {
  CDistributionDlg& dist = s_.Dist();
  const auto inside = [&](int id) {
    const Rect r = dist.ControlRect(id);
    return fwt::GrabWindow(dist).PixelAt(r.left + 3, r.bottom - 4);
  };
  const fw::Color grey210{210, 210, 210};
  EXPECT_EQ(inside(dist_id::kNormalOutline), grey210);
  EXPECT_EQ(inside(dist_id::kPopulationOutline), grey210);
  s_.Click(dist_id::kNormalOutline);
  s_.Click(dist_id::kPopulationOutline);
  EXPECT_EQ(s_.State().distribution_plot.show_normal_outline, 1);
  EXPECT_EQ(s_.State().distribution_plot.show_population_outline, 1);
  EXPECT_EQ(inside(dist_id::kNormalOutline), (fw::Color{0, 0, 255}));
  EXPECT_EQ(inside(dist_id::kPopulationOutline), (fw::Color{160, 2, 190}));
  s_.Click(dist_id::kNormalOutline);
  EXPECT_EQ(inside(dist_id::kNormalOutline), grey210);

  const Rect draw = dist.ControlRect(dist_id::kDrawSamples);
  const fw::Image shown = fwt::GrabWindow(dist);
  EXPECT_EQ(shown.PixelAt(draw.left + 3, draw.bottom - 2), (fw::Color{255, 75, 0}));
  EXPECT_EQ(shown.PixelAt(draw.left + 3, draw.bottom - 1), kSlabBlack);
  EXPECT_EQ(shown.PixelAt(draw.right - 1, draw.top + 3), kSlabBlack);
}

TEST_F(DistributionWindow, ClosingAndReopeningKeepsTheFieldsAndTheHistogram) {
  s_.ChooseShape(res::kCmdShapeNormal);
  s_.Draw("25", "300");
  const std::string mean = s_.Text(dist_id::kMeanOfMeans);
  const std::vector<int> counts(s_.State().series_store.bin_counts,
                                s_.State().series_store.bin_counts + kMaxBins + 1);
  const fw::Image before = fwt::GrabWindow(s_.Dist());
  fwt::CloseWindow(s_.Dist());
  EXPECT_FALSE(s_.Dist().IsVisible());
  EXPECT_EQ(s_.State().options.distribution_window_open, 0);
  s_.Choose(res::kCmdWindowDistribution);
  EXPECT_EQ(s_.Text(dist_id::kSampleSize), "25");
  EXPECT_EQ(s_.Text(dist_id::kNumberOfSamples), "300");
  EXPECT_EQ(s_.Text(dist_id::kTotalDrawn), "300");
  EXPECT_EQ(s_.Text(dist_id::kMeanOfMeans), mean);
  EXPECT_EQ(std::vector<int>(s_.State().series_store.bin_counts,
                             s_.State().series_store.bin_counts + kMaxBins + 1),
            counts);
  const fw::Image after = fwt::GrabWindow(s_.Dist());
  const Rect& plot = s_.State().distribution_plot.plot_frame;
  int differing = 0;
  for (int y = plot.top; y < plot.bottom; ++y) {
    for (int x = plot.left; x < plot.right; ++x)
      differing += before.PixelAt(x, y) != after.PixelAt(x, y);
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace orvane::testing
