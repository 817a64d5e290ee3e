// What a student does while a draw runs: clicks and typing are dropped, not delivered after the
// draw; Escape stops an animated draw after the current sample, leaving a finished series of the
// samples drawn so far.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "distribution_session.h"
#include "logic/base/format.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/reader.h"

namespace orvane::testing {
namespace {

class DistributionDrawInput : public ::testing::Test {
 protected:
  void SetUp() override {
    s_.ChooseShape(res::kCmdShapeNormal);
    s_.Type(dist_id::kSampleSize, "25");
  }
  // Every invariant of a finished series of n samples.
  void ExpectFinishedSeries(int n) {
    const ProgramState& state = s_.State();
    ASSERT_EQ(state.series_totals.samples_drawn, n);
    EXPECT_EQ(state.series_totals.samples_target, n);
    std::vector<int> rows(state.series_store.sorted_rows + 1,
                          state.series_store.sorted_rows + n + 1);
    for (int p = 2; p <= n; ++p)
      EXPECT_LE(state.series_store.sorted_means[p - 1], state.series_store.sorted_means[p]);
    std::sort(rows.begin(), rows.end());
    std::vector<int> all(n);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(rows, all);
    EXPECT_EQ(s_.Binned(), n);
    double sum = 0;
    for (int r = 1; r <= n; ++r) sum += state.series_store.sample_store[r].mean;
    EXPECT_EQ(s_.Text(dist_id::kTotalDrawn), Format("%i", n));
    EXPECT_EQ(s_.Text(dist_id::kMeanOfMeans), Format("%.2f", sum / n));
  }

  DistributionSession s_;
};

// In ADD MORE mode a second DRAW SAMPLES would double the series: clicks and typing queued while
// the draw runs (at "F", with no pauses, and at "3") come to nothing.
TEST_F(DistributionDrawInput, ClicksAndTypingDuringADrawAreDropped) {
  for (int speed : {dist_id::kSpeedF, dist_id::kSpeed3}) {
    s_.Type(dist_id::kNumberOfSamples, "40");
    s_.Click(speed);
    if (!s_.State().series_mode.add_more_mode) s_.Click(dist_id::kSeriesMode);
    const int before = s_.State().series_totals.samples_drawn;
    fwt::PostClick(s_.Dist(), dist_id::kDrawSamples);
    fwt::PostClick(s_.Dist(), dist_id::kWidth21);
    fwt::PostTyping(s_.Dist(), dist_id::kSampleSize, "9");
    s_.Click(dist_id::kDrawSamples);
    fwt::ProcessEvents();
    EXPECT_EQ(s_.State().series_totals.samples_drawn, before + 40) << speed;
    EXPECT_EQ(s_.Text(dist_id::kSampleSize), "25");
    EXPECT_EQ(s_.State().distribution_view.histogram_width, HistogramWidth::k51);
    EXPECT_EQ(s_.State().series_mode.add_more_mode, 1);
  }
  // Once the draw is over, the student's input works again.
  s_.Click(dist_id::kWidth21);
  EXPECT_EQ(s_.State().distribution_view.histogram_width, HistogramWidth::k21);
}

// A screen reader's presses, toggles and settings are input too: those made while the draw runs
// come to nothing, and afterwards they work again.
TEST_F(DistributionDrawInput, AScreenReadersRequestsDuringADrawAreRefused) {
  s_.Type(dist_id::kNumberOfSamples, "40");
  s_.Click(dist_id::kSpeed3);
  s_.Click(dist_id::kSeriesMode);
  ASSERT_EQ(s_.State().series_mode.add_more_mode, 1);
  const float slider = s_.State().distribution_sliders.slider1_value;
  bool asked = false;
  fwt::RunLater(5, [&] {
    asked = true;
    const QString press = QAccessibleActionInterface::pressAction();
    fwt::ReaderAction(s_.Dist(), dist_id::kDrawSamples, press);
    fwt::ReaderAction(s_.Dist(), dist_id::kNormalOutline, press);
    fwt::ReaderAction(s_.Dist(), dist_id::kSlider1, QAccessibleActionInterface::increaseAction());
    fwt::ReaderValue(s_.Dist(), dist_id::kSlider1)->setCurrentValue(6.0);
  });
  s_.Click(dist_id::kDrawSamples);
  ASSERT_TRUE(asked);
  ExpectFinishedSeries(40);
  EXPECT_EQ(s_.State().distribution_plot.show_normal_outline, 0);
  EXPECT_EQ(s_.State().distribution_sliders.slider1_value, slider);

  fwt::ReaderValue(s_.Dist(), dist_id::kSlider1)->setCurrentValue(6.0);
  EXPECT_EQ(s_.State().distribution_sliders.slider1_value, 6.0f);
}

// Escape pressed as the draw begins stops it after its first sample, at every animated speed.
TEST_F(DistributionDrawInput, EscapeStopsAnAnimatedDrawAfterTheCurrentSample) {
  for (int speed : {dist_id::kSpeedS, dist_id::kSpeed2, dist_id::kSpeed3, dist_id::kSpeed4}) {
    s_.Type(dist_id::kNumberOfSamples, "30");
    s_.Click(speed);
    fwt::PostEscape(s_.Dist());
    s_.Click(dist_id::kDrawSamples);
    ExpectFinishedSeries(1);
    EXPECT_EQ(s_.Frame().StatusText(), "Draw stopped after 1 sample") << speed;
  }
  // The next draw replaces the message with its seed; at "F" Escape does not stop it.
  s_.Click(dist_id::kSpeedF);
  fwt::PostEscape(s_.Dist());
  s_.Click(dist_id::kDrawSamples);
  ExpectFinishedSeries(30);
  EXPECT_EQ(s_.Frame().StatusText().rfind("Series seed ", 0), 0u) << s_.Frame().StatusText();
}

// Escape in the middle of a long draw at "3": the series holds the samples drawn until then and
// every read-out is computed on them.
TEST_F(DistributionDrawInput, EscapeInTheMiddleOfADraw) {
  s_.Type(dist_id::kNumberOfSamples, "3000");
  s_.Click(dist_id::kSpeed3);
  // Escape once 20 samples are on screen, however fast this machine draws them.
  std::function<void()> press_when_ready = [&] {
    const std::string total = s_.Text(dist_id::kTotalDrawn);
    if (!total.empty() && std::stoi(total) >= 20) {
      fwt::PostEscape(s_.Dist());
    } else {
      fwt::RunLater(5, press_when_ready);
    }
  };
  fwt::RunLater(5, press_when_ready);
  s_.Click(dist_id::kDrawSamples);
  const int drawn = s_.State().series_totals.samples_drawn;
  EXPECT_GE(drawn, 20);
  EXPECT_LT(drawn, 3000);
  ExpectFinishedSeries(drawn);
  EXPECT_EQ(s_.Frame().StatusText(), Format("Draw stopped after %i samples", drawn));
  // The field keeps what the student typed.
  EXPECT_EQ(s_.Text(dist_id::kNumberOfSamples), "3000");
}

}  // namespace
}  // namespace orvane::testing
