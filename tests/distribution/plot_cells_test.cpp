// The plots from the keyboard and through a screen reader: the histogram's bars, the Samples
// window's samples and the Intervals window's rows walked by the arrow keys, Enter selecting as a
// click does (the three windows following), Escape clearing; the current cell read out; the
// pictures read with what they show; the population shaped point by point by the keys as a drag
// shapes it.
#include <gtest/gtest.h>

#include <string>

#include "distribution/distribution_session.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_store_state.h"
#include "resources/control_ids.h"
#include "support/reader.h"

namespace orvane::testing {
namespace {

namespace sid = res::samples;
namespace iv = res::intervals;
namespace pop = res::population;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string CurrentCell(fw::Dialog& window, int id) {
  return fwt::Reader(window, id)->text(QAccessible::Description).toStdString();
}

// What the three windows show of the selection.
struct Selection {
  int selected;
  int rank;
  int samples_scroll;
  int intervals_row;
  int intervals_first;
  friend bool operator==(const Selection&, const Selection&) = default;
};
Selection SelectionOf(DistributionSession& s) {
  const ProgramState& st = s.State();
  return {st.distribution_view.sample_selected, st.distribution_view.selected_rank,
          st.samples_view.samples_scroll_pos, st.intervals.intervals_selected_row,
          st.intervals.intervals_first_shown};
}

void DrawNormal(DistributionSession& s) {
  s.ChooseShape(res::kCmdShapeNormal);
  s.Draw("25", "400");
}

// Home, then right three bars, then Enter: the same sample selected, in every window, as a click in
// the middle of the fourth non-empty bar; Escape drops it as a click beside the bars does.
TEST(PlotCells, EnterOnABarSelectsAsAClickThereAndEscapeClears) {
  DistributionSession keys;
  DistributionSession mouse;
  DrawNormal(keys);
  DrawNormal(mouse);
  fwt::FocusControl(keys.Frame(), keys.Dist(), dist_id::kHistogramCells);
  fwt::PressKey(keys.Frame(), "Home");
  fwt::PressKeys(keys.Frame(), "Right", 3);
  const std::string bar = CurrentCell(keys.Dist(), dist_id::kHistogramCells);
  EXPECT_TRUE(Contains(bar, "bar ")) << bar;
  fwt::PressKey(keys.Frame(), "Return");

  int nonempty = 0;
  int bin = 0;
  for (int b = 1; b <= 51 && nonempty < 4; ++b) {
    if (mouse.State().series_store.bin_counts[b] > 0 && ++nonempty == 4) bin = b;
  }
  const Rect& r = mouse.State().distribution_view.bar_rects[bin - mouse.View().first_bin];
  const Point middle{
      (r.left + r.right) / 2,
      (r.top + std::min(r.bottom, mouse.State().distribution_plot.axis_baseline)) / 2};
  fwt::PressMouse(mouse.Dist(), middle);
  fwt::ReleaseMouse(mouse.Dist(), middle);

  ASSERT_EQ(keys.State().distribution_view.sample_selected, 1);
  EXPECT_EQ(SelectionOf(keys), SelectionOf(mouse));
  const std::string read = CurrentCell(keys.Dist(), dist_id::kHistogramCells);
  EXPECT_TRUE(Contains(read, std::to_string(keys.State().series_store.bin_counts[bin]) +
                                 " samples; selected sample "))
      << read;

  fwt::PressKey(keys.Frame(), "Escape");
  EXPECT_EQ(keys.State().distribution_view.sample_selected, 0);
  EXPECT_FALSE(Contains(CurrentCell(keys.Dist(), dist_id::kHistogramCells), "selected")) << read;
}

// The six view's samples and the Intervals window's rows: Right moves to the next, Enter selects
// it, the other windows follow; Escape clears from either window.
TEST(PlotCells, SamplesAndIntervalRowsAreChosenByKey) {
  DistributionSession s;
  DrawNormal(s);
  s.Samples().ClickButton(sid::kViewToggle);  // the six view
  ASSERT_EQ(s.State().samples_view.samples_single_view, 0);
  // The draw leaves the last sample shown; the scroll bar brings the first page.
  fwt::ReaderValue(s.Samples(), sid::kScrollBar)->setCurrentValue(1);
  fwt::FocusControl(s.Frame(), s.Samples(), sid::kSampleCells);
  fwt::PressKey(s.Frame(), "Home");
  fwt::PressKeys(s.Frame(), "Right", 2);
  EXPECT_TRUE(Contains(CurrentCell(s.Samples(), sid::kSampleCells), "sample 3: mean "));
  fwt::PressKey(s.Frame(), "Return");
  EXPECT_EQ(s.State().distribution_view.sample_selected, 1);
  EXPECT_EQ(s.State().series_store.sorted_rows[s.State().distribution_view.selected_rank], 3);
  EXPECT_EQ(s.State().intervals.intervals_selected_row, 3);
  fwt::PressKey(s.Frame(), "Escape");
  EXPECT_EQ(s.State().distribution_view.sample_selected, 0);

  fwt::FocusControl(s.Frame(), s.Intervals(), iv::kIntervalCells);
  fwt::PressKey(s.Frame(), "Home");
  fwt::PressKeys(s.Frame(), "Right", 4);
  const int fifth = s.State().intervals.intervals_first_shown + 4;
  const std::string row = CurrentCell(s.Intervals(), iv::kIntervalCells);
  const std::string n = std::to_string(fifth);
  EXPECT_TRUE(Contains(row, "interval " + n + ", sample " + n + ": ")) << row;
  fwt::PressKey(s.Frame(), "Return");
  EXPECT_EQ(s.State().distribution_view.sample_selected, 1);
  EXPECT_EQ(s.State().intervals.intervals_selected_row, fifth);
  EXPECT_EQ(s.State().series_store.sorted_rows[s.State().distribution_view.selected_rank], fifth);
  EXPECT_TRUE(Contains(CurrentCell(s.Intervals(), iv::kIntervalCells), "selected sample " + n));
  fwt::PressKey(s.Frame(), "Escape");
  EXPECT_EQ(s.State().distribution_view.sample_selected, 0);
}

// A reader's actions do what the keys do, from the event loop right after the call.
TEST(PlotCells, AReadersActionsWalkAndSelect) {
  DistributionSession s;
  DrawNormal(s);
  fwt::ReaderAction(s.Dist(), dist_id::kHistogramCells, "Last");
  fwt::ReaderAction(s.Dist(), dist_id::kHistogramCells, "Previous");
  fwt::ReaderAction(s.Dist(), dist_id::kHistogramCells, "Select");
  EXPECT_EQ(s.State().distribution_view.sample_selected, 1);
  fwt::ReaderAction(s.Dist(), dist_id::kHistogramCells, "Clear");
  EXPECT_EQ(s.State().distribution_view.sample_selected, 0);
}

// Each picture says what it shows, briefly: the bars and their counts, the heights at the whole
// values, the misses of the page.
TEST(PlotCells, ThePicturesAreReadWithWhatTheyShow) {
  DistributionSession s;
  DrawNormal(s);
  const std::string dist = fwt::ReadPicture(s.Dist());
  const std::string intervals = fwt::ReadPicture(s.Intervals());
  const std::string population = fwt::ReadPicture(*s.Frame().PopulationWindow());
  EXPECT_TRUE(Contains(dist, "; bars: ")) << dist;
  EXPECT_TRUE(Contains(intervals, "page 211–400: ")) << intervals;
  EXPECT_TRUE(Contains(population, "heights at 0 to 10, tallest 100: 1, 10, 29, 58, 87, 100, 87"))
      << population;
  // Each part a few hundred characters at most.
  for (const std::string& read : {dist, intervals, population}) {
    std::size_t start = 0;
    for (std::size_t end = read.find(". ", start); start < read.size();
         start = end + 2, end = read.find(". ", start)) {
      if (end == std::string::npos) end = read.size();
      EXPECT_LT(end - start, 600u) << read.substr(start, end - start);
    }
  }
}

// The Up key on the height at 5 lifts it as a drag of the handle by one pixel does, in both modes.
TEST(PlotCells, TheKeysShapeThePopulationAsADragDoes) {
  for (int mode : {res::kCmdMeasureContinuous, res::kCmdMeasureDiscrete}) {
    DistributionSession keys;
    DistributionSession mouse;
    for (DistributionSession* s : {&keys, &mouse}) {
      s->Choose(mode);
      s->ChooseShape(res::kCmdShapeNormal);
    }
    fw::Dialog& kp = *keys.Frame().PopulationWindow();
    fwt::FocusControl(keys.Frame(), kp, pop::kHeight0 + 5);
    fwt::PressKeys(keys.Frame(), "Up", 6);

    fw::Dialog& mp = *mouse.Frame().PopulationWindow();
    const Rect& grip = mouse.State().population_view.handle_rects[6];
    Point at{(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2};
    for (int i = 0; i < 6; ++i) {
      const int point = mode == res::kCmdMeasureContinuous ? 26 : 6;
      fwt::PressMouse(mp, at);
      at.y = mouse.State().population_view.population_top_y[point] - 1;
      fwt::MoveMouse(mp, at, {fw::KeyState::kLeftButton});
      fwt::ReleaseMouse(mp, at);
      const Rect& moved = mouse.State().population_view.handle_rects[6];
      at = {(moved.left + moved.right) / 2, (moved.top + moved.bottom) / 2};
    }
    for (int k = 1; k <= 51; ++k) {
      ASSERT_EQ(keys.State().population.population_height[k],
                mouse.State().population.population_height[k])
          << k;
    }
    EXPECT_NE(
        keys.State().population.population_height[mode == res::kCmdMeasureContinuous ? 26 : 6], 0);
    const QString value = fwt::Reader(kp, pop::kHeight0 + 5)->text(QAccessible::Value);
    EXPECT_TRUE(value.startsWith("height ")) << value.toStdString();
  }
}

}  // namespace
}  // namespace orvane::testing
