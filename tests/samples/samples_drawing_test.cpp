// What the Samples window shows: the empty listing and the strip, the large histogram's count
// scale, the six view's common scale, the mean and SD labels, samples of one value, Binomial
// samples, and the view button's picture. Hand-made samples whose numbers are worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/core/sampling_engine.h"
#include "logic/samples/sample_plot_math.h"
#include "logic/samples/sample_series_math.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "population/settings_dlg.h"
#include "samples_session.h"

namespace orvane::testing {
namespace {

// 25 values whose fullest cell, [5, 5.5), holds 7.
std::vector<float> TwentyFiveValues() {
  std::vector<float> v(7, 5.0f);
  for (float x : {1.0f, 3.0f, 7.0f}) v.insert(v.end(), 6, x);
  return v;
}

TEST(SamplesViews, EmptySingleViewShowsAWhiteListingAndTheStripCaptionsOnly) {
  SamplesSession session;
  session.ChooseShape(res::kCmdShapeNormal);  // a new population empties the series and redraws
  const Rect listing = session.Listing();
  EXPECT_EQ(session.Count(listing, kListing), listing.Width() * listing.Height());
  EXPECT_EQ(session.Picture().PixelAt(2, session.Y(380)), kStrip);
  // The captions "view", "Sample\nSize" and "Number of\nSamples" stand in the strip, drawn when
  // the window was made: text in their boxes, grey between them.
  auto inked = [&](Rect design) {
    const Rect r{session.X(design.left), session.Y(design.top), session.X(design.right),
                 session.Y(design.bottom)};
    return r.Width() * r.Height() - session.Count(r, kStrip);
  };
  EXPECT_GT(inked({4, 345, 34, 360}), 20);
  EXPECT_GT(inked({102, 350, 160, 376}), 40);
  EXPECT_GT(inked({160, 350, 220, 376}), 40);
  EXPECT_EQ(inked({36, 345, 52, 360}), 0);
  EXPECT_EQ(session.TextsIn(listing), std::vector<std::string>{});
  // The window shows its picture.
  EXPECT_EQ(fwt::GrabWindow(session.Samples()).PixelAt(50, 50), kListing);
}

// One count is 16·sy pixels with the fullest cell at 7 (step 2), whatever the enlargement.
TEST(SamplesViews, FullestCellOfSevenLabelsTheAxisInTwosAtSixteenUnitsACount) {
  for (double scale : {1.0, 2.0}) {
    SamplesSession session(scale);
    session.PutSeries({TwentyFiveValues()});
    const int x0 = session.X(35);
    const int base = session.Y(230);
    std::vector<std::string> numbers;
    for (const fw::RecordedText& t : session.Picture().Texts().Entries()) {
      if (t.cell.right == x0 - session.X(2)) numbers.push_back(t.text);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"2", "4", "6", "8", "10"})) << scale;
    // The bar of cell 11 (values 5.0 to 5.5): black top 7 counts up, green below it.
    const int middle = x0 + 10 * session.X(11) + session.X(5);
    const int top = base - static_cast<int>(7 * 16 * session.Sy());
    EXPECT_EQ(session.Picture().PixelAt(middle, top), kBlack) << scale;
    EXPECT_EQ(session.Picture().PixelAt(middle, top - 1), kListing) << scale;
    EXPECT_EQ(session.Picture().PixelAt(middle, top + 1), kBarGreen) << scale;
    ASSERT_NE(session.Text("Sample 1"), nullptr);
  }
}

TEST(SamplesViews, ThousandIdenticalValuesStepByTwoHundredToTheTopOfTheAxis) {
  SamplesSession session;
  session.PutSeries({std::vector<float>(1000, 4.0f)});
  for (const char* number : {"200", "400", "600", "800", "1000"}) {
    EXPECT_NE(session.Text(number), nullptr) << number;
  }
  const int middle = session.X(35) + 8 * session.X(11) + 5;
  EXPECT_EQ(session.Picture().PixelAt(middle, session.Y(230) - session.Y(160)), kBlack);
}

// Sample 1 piles 20 values in one cell; samples 2 and 3 spread theirs, two in a cell. The page of
// 2 and 3 is scaled for the 20: four counts a step, a count 80 / 20 units high.
TEST(SamplesViews, SixViewSharesTheScaleOfTheFullestCellOfTheWholeSeries) {
  SamplesSession session;
  std::vector<float> spread;
  for (int i = 0; i < 20; ++i) spread.push_back(static_cast<float>(i % 10));
  session.PutSeries({std::vector<float>(20, 5.0f), spread, spread});
  session.Click(sid::kViewToggle);
  session.Scroll(fw::ScrollCode::kLineUp);  // six view: two back, from 3 to 1
  session.Scroll(fw::ScrollCode::kThumbTrack, 2);
  EXPECT_EQ(session.Titles(), (std::vector<std::string>{"Sample 2", "Sample 3"}));
  const Rect slot = session.State().samples_view.samples_slot_rects[0];
  // The axis numbers of the first slot: left of its axis, above its base.
  const std::vector<std::string> numbers =
      session.TextsIn({slot.left, slot.top, session.X(35), session.Y(90)});
  EXPECT_EQ(numbers, (std::vector<std::string>{"4", "8", "12", "16", "20"}));
  // A cell of 2 counts stands a tenth of the 80-unit axis high.
  const int x0 = session.X(35);
  const int base = session.Y(90);
  EXPECT_EQ(session.Picture().PixelAt(x0 + 2, base - session.Y(8)), kBlack);
  EXPECT_EQ(session.Picture().PixelAt(x0 + 2, base - session.Y(8) - 1), kListing);
}

// The mean label's place and the SD label's, both read from the text record; the mean's pixel
// from the blue marker under the axis.
TEST(SamplesViews, MeanAtZeroAndAtNineNineFollowTheirLabelRules) {
  SamplesSession session;
  const int x0 = session.X(35);
  const int marker_y = session.Y(230) + session.Y(10);

  session.PutSeries({{0.0f, 0.0f}});
  EXPECT_EQ(session.Picture().PixelAt(x0, marker_y), kMarkerBlue);  // on the axis line
  const fw::RecordedText* mean = session.Text("x = 0.00");
  const fw::RecordedText* sd = session.Text("    s = 0.00  ");
  ASSERT_TRUE(mean && sd);
  EXPECT_EQ(mean->anchor.x, x0 + session.X(5));
  // Left of the y axis, where the layout puts it, its ink would start past the window's edge: it
  // stands whole beyond the mean's label instead.
  EXPECT_EQ(sd->anchor.x, mean->cell.right + session.X(3));

  session.PutSeries({{9.8f, 10.0f}});
  const int mx = x0 + static_cast<int>(session.Sx() * 9.9f * 22);
  EXPECT_EQ(session.Picture().PixelAt(mx, marker_y), kMarkerBlue);
  mean = session.Text("x = 9.90");
  sd = session.Text("s = 0.14   ");
  ASSERT_TRUE(mean && sd);
  EXPECT_EQ(mean->cell.right, mx - session.X(5));  // left of the marker
  EXPECT_EQ(sd->cell.right, mean->anchor.x);       // and the SD further left, before it
}

TEST(SamplesViews, SamplesOfOneValueHaveNoSdLabel) {
  SamplesSession session;
  session.ChooseShape(res::kCmdShapeNormal);
  session.Draw(1, 8);
  EXPECT_EQ(session.State().series_totals.samples_drawn, 8);
  auto no_sd = [&] {
    for (const fw::RecordedText& t : session.Picture().Texts().Entries()) {
      if (t.text.find("s = ") != std::string::npos) return false;
    }
    return true;
  };
  EXPECT_NE(session.Text("Sample 8"), nullptr);
  EXPECT_TRUE(no_sd());
  session.Click(sid::kViewToggle);
  session.Scroll(fw::ScrollCode::kThumbTrack, 3);
  EXPECT_EQ(session.Titles().size(), 6u);
  EXPECT_TRUE(no_sd());
}

TEST(SamplesViews, BinomialSamplesHaveBarsAtZeroAndOneAndAHattedProportionWithoutLimits) {
  SamplesSession session;
  session.ChooseBinomial(9);  // p = 0.40
  ProgramState& s = session.State();
  session.PutSeries({{0, 1, 0, 1, 0}});  // two successes in five
  const Rect listing = session.Listing();
  const int base = session.Y(230);
  const fw::RecordedText* label = session.Text("p = 0.40");
  ASSERT_NE(label, nullptr);
  EXPECT_NE(session.Text("0"), nullptr);
  EXPECT_NE(session.Text("1"), nullptr);
  EXPECT_EQ(session.Text("5.0"), nullptr);  // no measurement labels
  // Three bars' worth of failures at 0, two of successes 195 units out; nothing between.
  const int x0 = session.X(35);
  EXPECT_EQ(session.Picture().PixelAt(x0 + 3, base - 2), kBarGreen);
  EXPECT_EQ(session.Picture().PixelAt(x0 + session.X(200), base - 2), kBarGreen);
  EXPECT_EQ(session.Picture().PixelAt(x0 + session.X(100), base - 2), kListing);
  // The hat's peak over the p of the label, which stands left of the marker at 0.4 · 200.
  const int mx = x0 + static_cast<int>(session.Sx() * 0.4f * 200);
  EXPECT_EQ(label->cell.right, mx - session.X(5));
  const int w = label->cell.right - label->anchor.x;
  EXPECT_EQ(session.Picture().PixelAt(mx - session.X(3) - w, base + session.Y(14)), kMarkerBlue);
  // No grips, no read-out; dragging leaves the limits alone.
  EXPECT_EQ(session.Count(listing, kGripPurple), 0);
  session.DragGrip(s.samples_view.limit_low_rect, session.X(100));
  EXPECT_EQ(s.samples_view.limit_low, 0.0f);
  EXPECT_EQ(s.samples_view.limit_low_rect,
            (Rect{session.X(30), session.Y(260), session.X(36), session.Y(278)}));
}

// After a SET to a mean of 1000 the limits' labels are six characters long: at the ends of the
// axis each goes to the inner side of its grip instead of being cut by the window's edge or hidden
// under the scroll bar, and back to its own side once the grip is dragged inwards.
TEST(SamplesViews, LongLimitLabelsStayInsideTheListing) {
  SamplesSession session;
  session.ChooseShape(res::kCmdShapeNormal);
  session.Draw(25, 10);
  session.Choose(res::kCmdWindowSettings);
  CSettingsDlg& settings = *session.Frame().SettingsDialog();
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kMeanEdit, "1000"));
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kSdEdit, "200"));
  ASSERT_TRUE(fwt::Click(settings, res::settings::kSet));
  const ProgramState& s = session.State();
  const Rect listing = ListingArea(session.Samples().GetClientRect(), ScaleOf(s));
  const auto label_cell = [&](const std::string& text) {
    const fw::RecordedText* label = session.Text(text);
    return label ? label->cell : Rect{};
  };
  const Rect low = label_cell(LowLimitLabel(s));
  const Rect high = label_cell(HighLimitLabel(s));
  ASSERT_FALSE(low.IsEmpty() || high.IsEmpty()) << LowLimitLabel(s) << " " << HighLimitLabel(s);
  EXPECT_GE(low.left, listing.left);
  EXPECT_GE(low.left, s.samples_view.limit_low_rect.right);
  EXPECT_LE(high.right, listing.right);
  EXPECT_LE(high.right, s.samples_view.limit_high_rect.left);

  session.DragGrip(s.samples_view.limit_low_rect, session.X(100));
  EXPECT_LE(label_cell(LowLimitLabel(s)).right, s.samples_view.limit_low_rect.left);
}

TEST(SamplesViews, ViewButtonShowsOneBoxOrSix) {
  SamplesSession session;
  const Rect button = session.Samples().ControlRect(sid::kViewToggle);
  // The top-left corner of the six view's first box lies above the single view's one box.
  const Point corner{button.left + session.X(3), button.top + session.Y(3)};
  const Point single_bar{button.left + session.X(3) + session.X(9),
                         button.bottom - session.Y(7) - session.Y(4)};
  fw::Image shown = fwt::GrabWindow(session.Samples());
  EXPECT_EQ(shown.PixelAt(corner.x, corner.y), kListing);
  EXPECT_EQ(shown.PixelAt(single_bar.x, single_bar.y), kBarGreen);
  session.Click(sid::kViewToggle);
  shown = fwt::GrabWindow(session.Samples());
  EXPECT_EQ(shown.PixelAt(corner.x, corner.y), kBlack);
  EXPECT_EQ(session.State().samples_view.samples_single_view, 0);
}

// With the median chosen in Options > Statistic, the sample shown large carries a purple line
// at its median through the bars; with the mean it has none.
TEST(SamplesViews, TheMedianChosenIsMarkedOnTheSample) {
  SamplesSession session;
  session.ChooseShape(res::kCmdShapeSkewPlus);
  session.Choose(res::kCmdStatisticMedian);
  session.Draw(25, 5);
  const SampleRecord& sample = session.State().series_store.sample_store[5];
  float values[kMaxSampleSize + 1];
  DrawRecordValues(session.State(), 5, values);
  std::vector<float> sorted(values + 1, values + 26);
  std::sort(sorted.begin(), sorted.end());
  ASSERT_EQ(sample.median, sorted[12]);
  const int mx = session.X(35) + static_cast<int>(session.Sx() * sample.median * 22);
  const Rect column{mx, session.Y(90), mx + 1, session.Y(229)};
  constexpr fw::Color kMedianPurple{160, 2, 190};
  EXPECT_GT(session.Count(column, kMedianPurple), session.Y(100));
  session.Choose(res::kCmdStatisticMean);
  EXPECT_EQ(session.Count(column, kMedianPurple), 0);
}

}  // namespace
}  // namespace orvane::testing
