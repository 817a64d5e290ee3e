// The Samples window's controls as a student uses them: the scroll bar in both views, the
// series-mode and view buttons, the speed buttons, the two fields with their limits and copies,
// and DRAW SAMPLES.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "distribution/distribution_dlg.h"
#include "framework/dialog.h"
#include "intervals/intervals_dlg.h"
#include "logic/base/format.h"
#include "logic/core/program_windows.h"
#include "logic/population/population_model.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"
#include "population/settings_dlg.h"
#include "samples_session.h"

namespace orvane::testing {
namespace {

using fw::ScrollCode;

// Both ends are included: 17 to 20 gives four titles, and 20 to 20 gives one.
std::vector<std::string> TitlesFrom(int first, int last) {
  std::vector<std::string> titles;
  for (int r = first; r <= last; ++r) titles.push_back("Sample " + std::to_string(r));
  return titles;
}

TEST(SamplesControls, ScrollingStepsThroughTheSeriesInBothViewsAndStopsAtItsEnds) {
  struct Case {
    int samples;
    bool six;
    int from;
    ScrollCode code;
    int pos;
    int to;
  };
  // In the single view a line moves by 1 and a page by 3; in the six view they move by 2 and 18. A
  // target past the last sample is held at the last one in the single view and at the last minus 5
  // in the six view, but never below 1. So 15 + 2 = 17 stands, while 15 + 18 = 33 becomes 15. The
  // position argument counts for the thumb case, where 25 is held at 20.
  const Case cases[] = {
      {20, false, 20, ScrollCode::kLineUp, 0, 19},
      {20, false, 2, ScrollCode::kPageUp, 0, 1},
      {20, false, 10, ScrollCode::kPageDown, 0, 13},
      {20, false, 5, ScrollCode::kThumbTrack, 25, 20},
      {20, true, 15, ScrollCode::kLineDown, 0, 17},   // samples 17 to 20 in four slots
      {20, true, 15, ScrollCode::kPageDown, 0, 15},   // 33 is held at 20 - 5
      {20, true, 20, ScrollCode::kEndScroll, 0, 20},  // sample 20 alone
      {4, true, 3, ScrollCode::kLineDown, 0, 1},      // 4 - 5 is below 1
  };
  for (const Case& c : cases) {
    // A new session for each case, so that neither the toggled view nor the scroll position
    // carries over to the next.
    SamplesSession session;
    session.PutSeries(PlainSeries(c.samples, 3));
    if (c.six) session.Click(sid::kViewToggle);
    // Dragging the thumb brings the window to the starting sample; the scroll under test follows
    // from there.
    session.Scroll(ScrollCode::kThumbTrack, c.from);
    session.Scroll(c.code, c.pos);
    const std::string name = std::to_string(c.from) + (c.six ? " six" : " single");
    EXPECT_EQ(session.State().samples_view.samples_scroll_pos, c.to) << name;
    EXPECT_EQ(session.Samples().GetScrollPos(sid::kScrollBar), c.to) << name;
    // The six view shows up to five samples after the first, cut at the end of the series: from 17
    // of 20, 17 + 5 = 22 becomes 20.
    const int last = c.six ? std::min(c.to + 5, c.samples) : c.to;
    EXPECT_EQ(session.Titles(), TitlesFrom(c.to, last)) << name;
  }
}

TEST(SamplesControls, ADrawHereFillsTheSeriesShowsItsLastSampleAndSetsTheScrollRange) {
  SamplesSession session;
  session.ChooseShape(res::kCmdShapeNormal);
  session.Draw(3, 20);
  ProgramState& s = session.State();
  EXPECT_EQ(s.series_totals.samples_drawn, 20);
  EXPECT_EQ(s.series_totals.series_sample_size, 3);
  // The range runs from 1 to the number drawn, so the scroll position is itself a sample number.
  EXPECT_EQ(session.Samples().GetScrollMin(sid::kScrollBar), 1);
  EXPECT_EQ(session.Samples().GetScrollMax(sid::kScrollBar), 20);
  EXPECT_EQ(session.Titles(), TitlesFrom(20, 20));
}

// The engine's call for each sample of an animated draw shows that sample on screen at once.
TEST(SamplesControls, EachSampleOfAnAnimatedDrawReachesTheScreenAtOnce) {
  SamplesSession session;
  session.PutSeries(PlainSeries(20, 3));  // sample 4 holds three values of 2.0: cell 5
  // Four cell widths of 11 from the first cell at 35 lead to the fifth; the 3 pixels each way move
  // the point off the cell's corner.
  const Point in_cell5{session.X(35) + 4 * session.X(11) + 3, session.Y(230) - 3};
  // The cell must be empty beforehand, or the green below would not prove that the call drew it.
  EXPECT_EQ(session.Samples().Surface().PixelAt(in_cell5.x, in_cell5.y), kListing);
  // The pixel is read straight after this call, with no repaint requested in between.
  session.Windows().DrawSampleLarge(4);
  EXPECT_EQ(session.Samples().Surface().PixelAt(in_cell5.x, in_cell5.y), kBarGreen);
}

// ADD MORE with 9995 drawn: ten more are too many; five are drawn and all three fields say 5.
TEST(SamplesControls, DrawSamplesInAddMoreModeHoldsTheSeriesAtTenThousand) {
  SamplesSession session;
  session.ChooseShape(res::kCmdShapeNormal);
  session.Type(sid::kSampleSize, "2");
  session.Type(sid::kNumberOfSamples, "9995");
  session.Click(sid::kSpeedF);
  session.Click(sid::kDrawSamples);
  session.Type(sid::kNumberOfSamples, "10");
  ProgramState& s = session.State();
  ASSERT_EQ(s.series_totals.samples_drawn, 9995);
  // Set only after the 10 was typed. In this mode the field itself cuts its number to the room
  // left, as a test below shows, and the button would then have nothing to refuse.
  s.series_mode.add_more_mode = 1;
  // Capturing starts after the first draw, so the single message expected below belongs to the
  // second click.
  fwt::MessageBoxCapture messages;
  session.Click(sid::kDrawSamples);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "The total number of samples cannot exceed 10,000");
  EXPECT_EQ(s.series_totals.samples_drawn, 10000);
  EXPECT_EQ(session.Samples().GetControlText(sid::kNumberOfSamples), "5");
  EXPECT_EQ(session.Frame().DistributionWindow()->GetControlText(res::dist::kNumberOfSamples), "5");
  EXPECT_EQ(session.Frame().IntervalsWindow()->GetControlText(res::intervals::kNumberOfSamples),
            "5");
}

TEST(SamplesControls, SampleSizeAboveAThousandIsHeldThereInAllThreeWindowsAndEmptiesTheSeries) {
  SamplesSession session;
  session.PutSeries(PlainSeries(3, 4));
  // Set so that the check for 0 below shows the new sample size clearing the mode along with the
  // series.
  session.State().series_mode.add_more_mode = 1;
  fwt::MessageBoxCapture messages;
  session.Type(sid::kSampleSize, "1500");
  // The number of messages is left open; only the text of the first is fixed.
  ASSERT_GE(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "The sample size cannot be greater than 1000");
  EXPECT_EQ(session.Samples().GetControlText(sid::kSampleSize), "1000");
  EXPECT_EQ(session.Frame().DistributionWindow()->GetControlText(res::dist::kSampleSize), "1000");
  EXPECT_EQ(session.Frame().IntervalsWindow()->GetControlText(res::intervals::kSampleSize), "1000");
  EXPECT_EQ(session.State().series_totals.samples_drawn, 0);
  EXPECT_EQ(session.State().series_mode.add_more_mode, 0);
  EXPECT_EQ(session.Titles(), std::vector<std::string>{});
}

TEST(SamplesControls, NumberOfSamplesIsCopiedAndHeldToTheRoomLeftInAddMoreMode) {
  SamplesSession session;
  session.Type(sid::kNumberOfSamples, "250");
  EXPECT_EQ(session.Frame().DistributionWindow()->GetControlText(res::dist::kNumberOfSamples),
            "250");
  EXPECT_EQ(session.Frame().IntervalsWindow()->GetControlText(res::intervals::kNumberOfSamples),
            "250");
  // Leaves room for 10000 - 9990 = 10 samples, so the 50 typed below is cut to 10. The 250 above
  // was typed outside add-more mode and stands as it is.
  session.State().series_totals.samples_drawn = 9990;
  session.State().series_mode.add_more_mode = 1;
  fwt::MessageBoxCapture messages;
  session.Type(sid::kNumberOfSamples, "50");
  EXPECT_FALSE(messages.Messages().empty());
  EXPECT_EQ(session.Samples().GetControlText(sid::kNumberOfSamples), "10");
  EXPECT_EQ(session.Frame().DistributionWindow()->GetControlText(res::dist::kNumberOfSamples),
            "10");
}

// Marks on the screen show what a click repaints: the strip's mark goes, the listing's stays.
TEST(SamplesControls, SeriesModeButtonRenamesItselfAndRepaintsOnlyTheStrip) {
  SamplesSession session;
  session.PutSeries(PlainSeries(2, 3));
  const Point in_listing{session.X(100), session.Y(100)};
  const Point in_strip{session.X(240), session.Y(350)};
  const fw::Brush red{fw::Color{255, 0, 0}};
  {
    // Drawn straight onto the window, outside its own painting, so a mark lasts until its part of
    // the window is painted again. The block releases the drawing context before the click.
    fw::ClientDC dc(session.Samples());
    dc.FillRect({in_listing.x, in_listing.y, in_listing.x + 1, in_listing.y + 1}, red);
    dc.FillRect({in_strip.x, in_strip.y, in_strip.x + 1, in_strip.y + 1}, red);
  }
  EXPECT_EQ(session.Samples().GetControlText(sid::kSeriesMode), "NEW");
  session.Click(sid::kSeriesMode);
  EXPECT_EQ(session.State().series_mode.add_more_mode, 1);
  EXPECT_EQ(session.Samples().GetControlText(sid::kSeriesMode), "ADD");
  const fw::Image& screen = session.Samples().Surface();
  // Red here means that the click left the listing alone; the strip's own colour below means that
  // the strip was painted over.
  EXPECT_EQ(screen.PixelAt(in_listing.x, in_listing.y), red.color);
  EXPECT_EQ(screen.PixelAt(in_strip.x, in_strip.y), kStrip);
  session.Click(sid::kSeriesMode);
  EXPECT_EQ(session.Samples().GetControlText(sid::kSeriesMode), "NEW");
  // Going back to NEW leaves a request to erase the bars, which is checked here after the second
  // click.
  EXPECT_EQ(session.State().series_mode.bar_erase_pending, 1);
}

TEST(SamplesControls, SpeedButtonSetsTheSharedSpeedAndTheOtherWindowsFollow) {
  SamplesSession session;
  session.Click(sid::kSpeed3);
  EXPECT_EQ(session.State().series_mode.draw_speed, DrawSpeed::k3);
  EXPECT_TRUE(session.Frame().DistributionWindow()->GetCheck(res::dist::kSpeed3));
  EXPECT_FALSE(session.Frame().DistributionWindow()->GetCheck(res::dist::kSpeed4));
  EXPECT_TRUE(session.Frame().IntervalsWindow()->GetCheck(res::intervals::kSpeed3));

  // Another window's speed reaches this one's buttons.
  session.State().series_mode.draw_speed = DrawSpeed::kS;
  // The speed was written straight into the state, with no button clicked, so this call has to
  // move the check mark from the 3 clicked above.
  session.Windows().SyncSamplesSpeedButtons();
  EXPECT_TRUE(session.Samples().GetCheck(sid::kSpeedS));
  EXPECT_FALSE(session.Samples().GetCheck(sid::kSpeed3));
}

// The other windows redraw this one: a display scale from the Settings dialog relabels the shown
// sample; a new population or measurement mode empties the series.
TEST(SamplesControls, TheWindowFollowsSettingsPopulationAndModeChanges) {
  SamplesSession session;
  // The shape comes before the series because choosing a shape empties the series, as the end of
  // this test shows.
  session.ChooseShape(res::kCmdShapeNormal);
  session.PutSeries(PlainSeries(3, 4));
  // The label must be there at first, or its absence after SET would prove nothing.
  ASSERT_NE(session.Text("0.0"), nullptr);
  session.Choose(res::kCmdWindowSettings);
  CSettingsDlg& settings = *session.Frame().SettingsDialog();
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kMeanEdit, "100"));
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kSdEdit, "15"));
  ASSERT_TRUE(fwt::Click(settings, res::settings::kSet));
  EXPECT_EQ(session.Text("0.0"), nullptr);
  // SET puts the internal mean of 5 at 100 with a scale of about 8.311, so the label for 0 becomes
  // 100 - 5 x 8.311, or 58.4.
  EXPECT_NE(session.Text(Format("%.1f", DisplayValue(session.State(), 0.0))), nullptr);
  // SET changes the labels only: the series and the sample shown stay.
  EXPECT_EQ(session.Titles(), TitlesFrom(3, 3));

  session.ChooseShape(res::kCmdShapeUniform);
  EXPECT_EQ(session.Titles(), std::vector<std::string>{});
  // The series is filled again because the new shape has just emptied it; otherwise the last check
  // would pass whatever the mode change did.
  session.PutSeries(PlainSeries(3, 4));
  session.Choose(res::kCmdMeasureDiscrete);
  EXPECT_EQ(session.Titles(), std::vector<std::string>{});
}

// Closed, the window is not redrawn when the series changes; shown again, it shows the series as
// it is then.
TEST(SamplesControls, ShownAgainTheWindowShowsTheSeriesAsItIsNow) {
  SamplesSession session;
  session.ChooseShape(res::kCmdShapeNormal);
  session.PutSeries(PlainSeries(3, 4));
  fwt::CloseWindow(session.Samples());
  session.ChooseShape(res::kCmdShapeUniform);  // empties the series
  // The series is already empty here, but the closed window's picture still carries the title from
  // its last drawing.
  EXPECT_EQ(session.Titles(), TitlesFrom(3, 3));
  session.Choose(res::kCmdWindowSamples);
  EXPECT_EQ(session.Titles(), std::vector<std::string>{});
}

}  // namespace
}  // namespace orvane::testing
