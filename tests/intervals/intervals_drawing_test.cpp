// The Intervals window as a student uses it: the start-up picture and read-outs, series drawn at
// every speed and paged, the level and the setting buttons, sorting, selecting a row by a click,
// scrolling, the mirrored fields and their limits, Binomial mode, and the coverage of a seeded
// series. At the default size one design unit is one pixel: the axis runs from x = 190 (value 0)
// at 28.9 pixels a unit, row r of the page lies at y = 430 - 2 (r - first).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "app/app_program_windows.h"
#include "distribution/distribution_dlg.h"
#include "intervals_session.h"
#include "logic/core/sampling_engine.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/series_store_state.h"
#include "samples/samples_dlg.h"
#include "support/text_checks.h"

namespace orvane::testing {
namespace {

// The number of yellow mean marks in a pixel row of what the window shows.
int MarksShownAt(IntervalsSession& s, int y) {
  const fw::Image shown = fwt::GrabWindow(s.Window());
  int marks = 0;
  for (int x = 190; x < 480; ++x) marks += shown.PixelAt(x, y) == kYellow;
  return marks / 2;
}

TEST(IntervalsWindow, StartsWithAnEmptyPlotTheTwoSidedZValueAndSigmaKnown) {
  IntervalsSession s;
  EXPECT_EQ(s.Text(iv::kCriticalValue), "1.960");
  EXPECT_EQ(s.Text(iv::kSided), "Two Sided");
  EXPECT_EQ(s.Text(iv::kCriticalKind), "z-value =");
  EXPECT_EQ(s.Text(iv::kSeriesMode), "NEW SERIES");
  EXPECT_EQ(s.Text(iv::kConfidenceLevel), "95");
  EXPECT_EQ(s.State().intervals.known_caption, "Known");
  EXPECT_FALSE(s.Window().IsControlVisible(iv::kEnd));
  EXPECT_TRUE(s.Window().GetCheck(iv::kSortOff));

  // The axis (2 pixels: rows 432 and 433), the population mean (empty population: 0) in blue
  // from y = 432 up to 5, no rows, the labels 0.0 .. 10.0 under the axis.
  EXPECT_EQ(s.PixelAt(300, 433), kBlack);
  EXPECT_EQ(s.PixelAt(300, 432), kBlack);
  EXPECT_EQ(s.PixelAt(190, 300), kBlue);
  EXPECT_EQ(s.PixelAt(190, 6), kBlue);
  EXPECT_EQ(s.PixelAt(190, 5), kWhite);
  EXPECT_EQ(fwt::CountOtherThan(s.Picture(), {192, 6, 480, 431}, kWhite), 0);
  const Rect label_row{150, 435, 500, 436};
  EXPECT_EQ(s.TextsIn(label_row),
            (std::vector<std::string>{"0.0", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0",
                                      "9.0", "10.0"}));

  // The σ button: σ in the Symbol face and "Known" on its grey face.
  const fw::Image shown = fwt::GrabWindow(s.Window());
  const Rect sigma = s.Window().ControlRect(iv::kSigmaKnown);
  EXPECT_EQ(shown.PixelAt(sigma.right - 6, sigma.top + 6), kGrey190);
  EXPECT_GT(fwt::CountOtherThan(shown, sigma.Inflated(-2), kGrey190), 20);
}

// The engine starts a new page at the 211th sample: rows 211..300 on it, the box at 300 - 211 + 1.
TEST(IntervalsWindow, ASeriesOf300AtEverySpeedEndsOnThePageFrom211) {
  IntervalsSession s;
  s.CloseDistribution();
  for (int speed : {iv::kSpeedF, iv::kSpeed4, iv::kSpeed3, iv::kSpeed2, iv::kSpeedS}) {
    s.Click(speed);
    s.Draw("5", "300");
    const ProgramState& state = s.State();
    EXPECT_EQ(state.intervals.intervals_first_shown, 211) << speed;
    EXPECT_EQ(s.Window().GetScrollMin(iv::kScrollBar), 1);
    EXPECT_EQ(s.Window().GetScrollMax(iv::kScrollBar), 300);
    EXPECT_EQ(s.Window().GetScrollPos(iv::kScrollBar), 90) << speed;
    EXPECT_EQ(s.Text(iv::kTotalDrawn), "300");
    // The button's pressed look is gone: its orange face is back.
    const fw::Image shown = fwt::GrabWindow(s.Window());
    const Rect button = s.Window().ControlRect(iv::kDrawSamples);
    EXPECT_EQ(shown.PixelAt(button.left + 3, button.top + 3), (fw::Color{255, 75, 0})) << speed;
    // Row 300 at y = 252 has its mean's yellow mark; above it the plot is empty.
    int yellow = 0;
    for (int x = 190; x < 480; ++x) yellow += s.PixelAt(x, 252) == kYellow;
    EXPECT_EQ(yellow, 2) << speed;
    // Above it only the population mean's line, one pixel a row.
    EXPECT_EQ(fwt::CountOtherThan(s.Picture(), {192, 6, 480, 251}, kWhite), 251 - 6) << speed;
  }
}

// Each row is on screen as its sample arrives: after 150 samples, row 150 (y = 132) and not 151.
TEST(IntervalsWindow, AnAnimatedDrawShowsEachRowAsItsSampleArrives) {
  IntervalsSession s;
  s.CloseDistribution();
  s.Population().ChooseShape(res::kCmdShapeNormal);
  s.Type(iv::kSampleSize, "5");
  s.Type(iv::kNumberOfSamples, "200");
  CDistributionDlg& dist = *s.Frame().DistributionWindow();
  dist.sample_count_text = "200";
  dist.UpdateData(fw::DataExchange::kToFields);
  int shown_150 = -1, shown_151 = -1;
  WatchingTheRows watching(s, [&](int rows) {
    if (rows != 150) return;
    shown_150 = MarksShownAt(s, 132);
    shown_151 = MarksShownAt(s, 130);
  });
  DrawSamples(s.State(), watching);
  EXPECT_EQ(shown_150, 1);
  EXPECT_EQ(shown_151, 0);
  EXPECT_EQ(MarksShownAt(s, 130), 1) << "after the draw";
}

TEST(IntervalsWindow, AClickSelectsTheRowUnderItAndAClickBesideTheRowsDropsIt) {
  IntervalsSession s;
  s.Draw("25", "300");
  ProgramState& state = s.State();
  const Rect strip = state.intervals.intervals_strip_rect;
  // 10 design units above the first row's line: five rows up.
  s.PressAt(s.OnRow(211, 10));
  EXPECT_EQ(state.distribution_view.sample_selected, 1);
  EXPECT_EQ(state.intervals.intervals_selected_row, 216);
  EXPECT_EQ(state.series_store.sorted_rows[state.distribution_view.selected_rank], 216);
  const std::vector<std::string> below = s.TextsIn(strip);
  ASSERT_FALSE(below.empty());
  EXPECT_EQ(below.front().rfind("low = ", 0), 0u) << below.front();
  // The selected row's line is 2 pixels thick (rows 420 and 419); row 215's, at 422, only 1.
  const auto dark_in_row = [&s](int y) {
    return fwt::CountOtherThan(s.Picture(), {192, y, 480, y + 1}, kWhite);
  };
  EXPECT_GT(dark_in_row(419), 10);
  EXPECT_LE(dark_in_row(421), 1) << "at most the population mean's line";

  struct Case {
    const char* where;
    Point at;
  };
  const Case deselecting[] = {
      {"above the last row of the series", s.OnRow(301)},
      {"below the first row", s.OnRow(211, -4)},
  };
  for (const Case& c : deselecting) {
    s.PressAt(s.OnRow(211, 10));
    ASSERT_EQ(state.distribution_view.sample_selected, 1);
    s.PressAt(c.at);
    EXPECT_EQ(state.distribution_view.sample_selected, 0) << c.where;
    EXPECT_TRUE(s.TextsIn(strip).empty()) << c.where;
    EXPECT_LE(dark_in_row(419), 1) << c.where;
  }
  // Page 1 is full (rows 1..211): a click at its top is above its last row.
  fwt::Scroll(s.Window(), iv::kScrollBar, fw::ScrollCode::kThumbTrack, 300);
  ASSERT_EQ(state.intervals.intervals_first_shown, 1);
  s.PressAt(s.OnRow(1, 10));
  EXPECT_EQ(state.intervals.intervals_selected_row, 6);
  s.PressAt({s.OnRow(1).x, 2});
  EXPECT_EQ(state.distribution_view.sample_selected, 0);
}

// μ 5, σ 2 known, n 25: a standard error of 0.4. Means 5.4, 6.0 and 3.9 in rows 1..3 (y = 430,
// 428, 426).
class IntervalsRows : public ::testing::Test {
 protected:
  IntervalsRows() { s.SetSeries(5.0f, 2.0f, "25", {5.4f, 6.0f, 3.9f}, {1, 1, 1}); }

  std::vector<std::string> Counts() {
    return {s.Text(iv::kInCount), s.Text(iv::kOutCount), s.Text(iv::kInPercent),
            s.Text(iv::kOutPercent)};
  }

  IntervalsSession s;
};

TEST_F(IntervalsRows, TwoSidedRowsAreBlackWhenTheyCoverTheMeanAndRedWhenNot) {
  // 5.4 ± 0.784 covers 5 (x 323..367); 6.0 ± 0.784 and 3.9 ± 0.784 do not.
  EXPECT_EQ(s.PixelAt(323, 430), kBlack);
  EXPECT_EQ(s.PixelAt(367, 430), kBlack);
  EXPECT_EQ(s.PixelAt(322, 430), kWhite);
  EXPECT_EQ(s.PixelAt(368, 430), kWhite);
  EXPECT_EQ(s.PixelAt(345, 430), kYellow);
  EXPECT_EQ(s.PixelAt(346, 430), kYellow);
  EXPECT_EQ(s.PixelAt(370, 428), kRed);
  EXPECT_EQ(s.PixelAt(300, 426), kRed);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"1", "2", "33%", "67%"}));
}

TEST_F(IntervalsRows, HighEndRowsRunFromTheAxisStartAndLowEndRowsToItsEnd) {
  s.Click(iv::kSided);
  EXPECT_EQ(s.Text(iv::kSided), "One Sided");
  EXPECT_TRUE(s.Window().IsControlVisible(iv::kEnd));
  EXPECT_EQ(s.Text(iv::kEnd), "High End");
  EXPECT_EQ(s.Text(iv::kCriticalValue), "1.645");
  // Upper bounds c + 0.658: 6.058 (x 365), 6.658 (382) cover 5; 4.558 (321) does not.
  EXPECT_EQ(s.PixelAt(190, 430), kBlack);
  EXPECT_EQ(s.PixelAt(364, 430), kBlack);
  EXPECT_EQ(s.PixelAt(365, 430), kWhite);
  EXPECT_EQ(s.PixelAt(190, 428), kBlack);
  EXPECT_EQ(s.PixelAt(190, 426), kRed);
  EXPECT_EQ(s.PixelAt(320, 426), kRed);
  EXPECT_EQ(s.PixelAt(321, 426), kWhite);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"2", "1", "67%", "33%"}));

  s.Click(iv::kEnd);
  EXPECT_EQ(s.Text(iv::kEnd), "Low End");
  EXPECT_EQ(s.Text(iv::kCriticalValue), "-1.645");
  // Lower bounds c - 0.658: 4.742 (x 327) and 3.242 cover 5; 5.342 does not. All run to 478.
  EXPECT_EQ(s.PixelAt(326, 430), kWhite);
  EXPECT_EQ(s.PixelAt(327, 430), kBlack);
  EXPECT_EQ(s.PixelAt(478, 430), kBlack);
  EXPECT_EQ(s.PixelAt(479, 430), kWhite);
  EXPECT_EQ(s.PixelAt(478, 428), kRed);
  EXPECT_EQ(s.PixelAt(478, 426), kBlack);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"2", "1", "67%", "33%"}));

  s.Click(iv::kSided);
  EXPECT_FALSE(s.Window().IsControlVisible(iv::kEnd));
}

TEST_F(IntervalsRows, SigmaUnknownUsesEachSamplesOwnSdAndRecountsAtOnce) {
  s.SetSeries(5.0f, 2.0f, "25", {5.5f, 5.0f, 4.9f, 6.0f}, {0.5f, 0.5f, 3.0f, 2.0f});
  EXPECT_EQ(Counts(), (std::vector<std::string>{"3", "1", "75%", "25%"}));
  s.Click(iv::kSigmaKnown);
  EXPECT_EQ(s.State().intervals.known_caption, "Unknown");
  // 5.5 ± 0.196 and 6.0 ± 0.784 miss; 5.0 ± 0.196 and 4.9 ± 1.176 cover.
  EXPECT_EQ(Counts(), (std::vector<std::string>{"2", "2", "50%", "50%"}));
  s.Click(iv::kSigmaKnown);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"3", "1", "75%", "25%"}));
}

TEST_F(IntervalsRows, TheLevelAndZOrTSetTheCriticalValueAndNeverShowANonNumber) {
  s.Click(iv::kCriticalKind);
  EXPECT_EQ(s.Text(iv::kCriticalKind), "t-value =");
  EXPECT_EQ(s.Text(iv::kCriticalValue), "2.064");
  s.Type(iv::kConfidenceLevel, "10");
  const std::string ten_percent = s.Text(iv::kCriticalValue);
  EXPECT_EQ(ten_percent, "0.127");
  // 100% has no finite t: the value of the level before it stays.
  s.Type(iv::kConfidenceLevel, "100");
  EXPECT_EQ(s.Text(iv::kCriticalValue), ten_percent);
  s.Click(iv::kCriticalKind);
  s.Type(iv::kConfidenceLevel, "80");
  EXPECT_EQ(s.Text(iv::kCriticalValue), "1.282");
  // Typed key by key, "200" passes through 20% (0.250), which stays for 200%.
  s.Type(iv::kConfidenceLevel, "200");
  EXPECT_EQ(s.Text(iv::kCriticalValue), "0.250");
  s.Type(iv::kConfidenceLevel, "abc");
  EXPECT_EQ(s.Text(iv::kCriticalValue), "0.000");
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "3", "0%", "100%"}));
}

// Means 4.00, 4.05, .. 5.45 in a shuffled order: sorted position p holds the mean 3.95 + 0.05 p.
// After a SET to a mean of 1000 and an SD of 200 the labels of the axis and of the enlarged
// interval's scale are four digits long: every second is drawn, and no two run together.
TEST(IntervalsWindow, LongNumbersAfterASetLeaveTheScaleLabelsApart) {
  IntervalsSession s;
  s.Draw("25", "100");
  s.PressAt(s.OnRow(50));
  ASSERT_EQ(s.State().distribution_view.sample_selected, 1);
  s.Choose(res::kCmdWindowSettings);
  s.Population().TypeSettings("1000", "200");
  s.Population().ClickSettings(res::settings::kSet);
  std::vector<int> rows;  // the tops of the two rows of labels, each starting at the value 0
  for (const fw::RecordedText& t : s.Picture().Texts().InRect({0, 0, 2000, 2000})) {
    if (t.text == "445.9") rows.push_back(t.anchor.y);
  }
  ASSERT_EQ(rows.size(), 2u);
  for (const int y : rows) {
    const std::vector<fw::RecordedText> row = s.Picture().Texts().InRect({0, y, 2000, y + 1});
    EXPECT_EQ(row.size(), 6u) << "at " << y;
    EXPECT_EQ(TextsRunTogether(row), "") << "at " << y;
  }
}

TEST(IntervalsWindow, SortingKeepsTheSelectedSampleSelectedOnItsNewRow) {
  IntervalsSession s;
  std::vector<float> means, sds(30, 1.0f);
  for (int r = 1; r <= 30; ++r) means.push_back(4.0f + 0.05f * static_cast<float>((r * 7) % 30));
  s.SetSeries(5.0f, 2.0f, "25", means, sds);
  ProgramState& state = s.State();
  const int record = state.series_store.sorted_rows[17];
  s.PressAt(s.OnRow(record));
  ASSERT_EQ(state.distribution_view.selected_rank, 17);
  const auto thick_at = [&s](int row) {
    const int y = 430 - 2 * (row - 1);
    return fwt::CountOtherThan(s.Picture(), {192, y - 1, 480, y}, kWhite) > 10;
  };
  EXPECT_TRUE(thick_at(record));

  s.Click(iv::kSortOn);
  EXPECT_EQ(state.intervals.sort_intervals, 1);
  EXPECT_EQ(state.intervals.intervals_selected_row, 17);
  EXPECT_TRUE(s.Window().GetCheck(iv::kSortOn));
  EXPECT_TRUE(thick_at(17));
  EXPECT_FALSE(thick_at(record));
  // Sorted rows climb to the right: row 1 has the smallest mean, 4.00 (x 190 + 115).
  EXPECT_EQ(s.PixelAt(304, 430), kYellow);

  s.Click(iv::kSortOn);
  EXPECT_EQ(state.intervals.sort_intervals, 0);
  EXPECT_EQ(state.intervals.intervals_selected_row, record);
  EXPECT_TRUE(s.Window().GetCheck(iv::kSortOff));
  EXPECT_TRUE(thick_at(record));
}

TEST(IntervalsWindow, TheScrollBarPagesThroughTheSeries) {
  IntervalsSession s;
  s.Click(iv::kSpeedF);
  s.Draw("4", "300");
  ProgramState& state = s.State();
  struct Step {
    fw::ScrollCode code;
    int pos;
    int box;
    int first;
  };
  const Step steps[] = {
      {fw::ScrollCode::kLineDown, 0, 91, 210}, {fw::ScrollCode::kPageDown, 0, 291, 10},
      {fw::ScrollCode::kPageDown, 0, 300, 1},  {fw::ScrollCode::kThumbTrack, 5, 5, 296},
      {fw::ScrollCode::kPageUp, 0, 1, 300},    {fw::ScrollCode::kLineUp, 0, 1, 300},
      {fw::ScrollCode::kEndScroll, 0, 1, 300},
  };
  for (const Step& step : steps) {
    fwt::Scroll(s.Window(), iv::kScrollBar, step.code, step.pos);
    EXPECT_EQ(s.Window().GetScrollPos(iv::kScrollBar), step.box);
    EXPECT_EQ(state.intervals.intervals_first_shown, step.first);
  }
  // The page from 1 shows 211 rows: the last at y = 10.
  fwt::Scroll(s.Window(), iv::kScrollBar, fw::ScrollCode::kThumbTrack, 300);
  int yellow = 0;
  for (int x = 190; x < 480; ++x) yellow += s.PixelAt(x, 10) == kYellow;
  EXPECT_EQ(yellow, 2);
}

}  // namespace
}  // namespace orvane::testing
