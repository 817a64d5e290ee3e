// The Samples window from the keyboard and through a screen reader: Tab's walk, the limits moved
// by the arrow keys and set by a reader within the bounds of a drag, the view toggle's state, and
// the picture read as it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/samples/sample_series_math.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_totals_state.h"
#include "samples/samples_session.h"
#include "support/reader.h"

namespace orvane::testing {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The limits in the picture and the scroll bar beside it, then the strip from the left with DRAW
// SAMPLES last; the limits only while a large sample of measurements shows them.
TEST(SamplesKeyboard, TabWalksThePictureThenTheStrip) {
  SamplesSession session;
  const std::vector<int> rest{sid::kScrollBar,  sid::kViewToggle,      sid::kSeriesMode,
                              sid::kSampleSize, sid::kNumberOfSamples, sid::kSpeedS,
                              sid::kSpeed2,     sid::kSpeed3,          sid::kSpeed4,
                              sid::kSpeedF,     sid::kDrawSamples};
  // The listing's samples come first, then the limits over them.
  std::vector<int> without_limits{sid::kSampleCells};
  without_limits.insert(without_limits.end(), rest.begin(), rest.end());
  EXPECT_EQ(fwt::TabWalk(session.Frame(), session.Samples(), sid::kSampleCells), without_limits);
  session.PutSeries({{2.5f, 5.0f, 7.5f, 10.0f}});
  std::vector<int> all{sid::kSampleCells, sid::kLowLimit, sid::kHighLimit};
  all.insert(all.end(), rest.begin(), rest.end());
  EXPECT_EQ(fwt::TabWalk(session.Frame(), session.Samples(), sid::kSampleCells), all);
  session.Click(sid::kViewToggle);
  EXPECT_EQ(fwt::TabWalk(session.Frame(), session.Samples(), sid::kSampleCells), without_limits);
}

// Space and Enter click the focused button: the view toggles, DRAW SAMPLES draws.
TEST(SamplesKeyboard, SpaceAndEnterWorkTheButtons) {
  SamplesSession session;
  session.ChooseShape(res::kCmdShapeNormal);
  session.Type(sid::kNumberOfSamples, "5");
  fwt::FocusControl(session.Frame(), session.Samples(), sid::kViewToggle);
  fwt::PressKey(session.Frame(), "Space");
  EXPECT_EQ(session.State().samples_view.samples_single_view, 0);
  fwt::PressKey(session.Frame(), "Return");
  EXPECT_EQ(session.State().samples_view.samples_single_view, 1);
  fwt::FocusControl(session.Frame(), session.Samples(), sid::kSpeedF);
  fwt::PressKey(session.Frame(), "Space");
  fwt::FocusControl(session.Frame(), session.Samples(), sid::kDrawSamples);
  fwt::PressKey(session.Frame(), "Enter");
  EXPECT_EQ(session.State().series_totals.samples_drawn, 5);
}

// Each arrow key drags the grip one pixel from the limit's pixel: 22 keys from 0 are one unit, as
// the same drag gives; the high limit cannot pass the low grip.
TEST(SamplesKeyboard, TheArrowKeysMoveALimitAsADragWould) {
  SamplesSession keys;
  SamplesSession mouse;
  for (SamplesSession* s : {&keys, &mouse}) s->PutSeries({{2.5f, 5.0f, 7.5f, 10.0f}});
  fwt::FocusControl(keys.Frame(), keys.Samples(), sid::kLowLimit);
  fwt::PressKeys(keys.Frame(), "Right", 62);
  fwt::PressKey(keys.Frame(), "Left");
  fwt::PressKey(keys.Frame(), "PgDown");
  mouse.DragGrip(mouse.State().samples_view.limit_low_rect, mouse.X(35) + 51);
  EXPECT_EQ(keys.State().samples_view.limit_low, mouse.State().samples_view.limit_low);
  EXPECT_EQ(keys.State().samples_view.limit_low_rect, mouse.State().samples_view.limit_low_rect);
  EXPECT_EQ(keys.State().samples_view.limit_low, 51.0f / 22.0f);
  EXPECT_NE(keys.Text("2.32"), nullptr);

  fwt::FocusControl(keys.Frame(), keys.Samples(), sid::kHighLimit);
  fwt::PressKey(keys.Frame(), "Home");
  mouse.DragGrip(mouse.State().samples_view.limit_high_rect, 0);
  EXPECT_EQ(keys.State().samples_view.limit_high, mouse.State().samples_view.limit_high);
  EXPECT_EQ(keys.State().samples_view.limit_high_rect, mouse.State().samples_view.limit_high_rect);
  EXPECT_GT(keys.State().samples_view.limit_high, keys.State().samples_view.limit_low);
}

// A reader hears a limit in displayed units and sets it to the value itself, held where a drag is
// held: at the axis end, or short of the other grip.
TEST(SamplesReader, ALimitIsReadAndSetAsItsLabelShowsIt) {
  SamplesSession session;
  ProgramState& s = session.State();
  session.PutSeries({{2.5f, 5.0f, 7.5f, 10.0f}});
  QAccessibleInterface* low = fwt::Reader(session.Samples(), sid::kLowLimit);
  QAccessibleValueInterface* value = low->valueInterface();
  EXPECT_EQ(low->role(), QAccessible::Slider);
  EXPECT_EQ(low->text(QAccessible::Name), "Low limit");
  EXPECT_EQ(low->text(QAccessible::Value), "0");
  EXPECT_EQ(value->minimumValue().toDouble(), 0.0);
  EXPECT_EQ(value->maximumValue().toDouble(), 10.0);

  value->setCurrentValue(5.0);
  EXPECT_EQ(s.samples_view.limit_low, 5.0f);
  EXPECT_EQ(low->text(QAccessible::Value), "5.00");
  EXPECT_EQ(s.samples_view.limit_low_rect,
            (Rect{35 + 110 - 4, session.Y(260), 35 + 110 + 2, session.Y(278)}));
  // 5 and 7.5 and 10 lie between the limits, a value on a limit included.
  EXPECT_NE(session.Text("75% of observed values fall"), nullptr);
  // Past the high grip: held at its left edge, as a drag there is.
  fwt::ReaderValue(session.Samples(), sid::kHighLimit)->setCurrentValue(7.5);
  value->setCurrentValue(40.0);
  EXPECT_EQ(s.samples_view.limit_low_rect.right,
            s.samples_view.limit_high_rect.left + session.X(2));
  EXPECT_EQ(s.samples_view.limit_low, (s.samples_view.limit_high_rect.left - 35) / 22.0f);
  EXPECT_LT(s.samples_view.limit_low, s.samples_view.limit_high);
  fwt::ReaderValue(session.Samples(), sid::kHighLimit)->setCurrentValue(-3.0);
  EXPECT_EQ(s.samples_view.limit_high_rect.left,
            s.samples_view.limit_low_rect.right - session.X(2));
  EXPECT_GE(s.samples_view.limit_high, s.samples_view.limit_low);

  // With the Settings dialog's transform the values are the displayed ones.
  s.display_transform.display_mean = 100;
  s.display_transform.display_center = 5;
  s.display_transform.display_scale = 3;
  value->setCurrentValue(91.0);
  EXPECT_FLOAT_EQ(s.samples_view.limit_low, 2.0f);
  EXPECT_EQ(low->text(QAccessible::Value), "91.00");
}

// The view button says whether six samples are shown to a page; the picture is read as drawn,
// the limits' labels and read-out with it.
TEST(SamplesReader, TheViewToggleAndThePictureAreReadAsShown) {
  SamplesSession session;
  session.PutSeries({{2.5f, 5.0f, 7.5f, 10.0f}});
  QAccessibleInterface* view = fwt::Reader(session.Samples(), sid::kViewToggle);
  EXPECT_EQ(view->text(QAccessible::Name), "Six samples to a page");
  EXPECT_FALSE(view->state().checked);
  std::string read = fwt::ReadPicture(session.Samples());
  for (const char* text : {"Samples: Sample 1", "0.0 2.0 4.0 6.0 8.0 10.0", "x = 6.25",
                           "100% of observed values fall; between the two limits",
                           ". Controls: view Sample Size Number of Samples"}) {
    EXPECT_TRUE(Contains(read, text)) << text << " in " << read;
  }
  fwt::ReaderValue(session.Samples(), sid::kHighLimit)->setCurrentValue(7.5);
  read = fwt::ReadPicture(session.Samples());
  EXPECT_TRUE(Contains(read, "0 7.50; 75% of observed values fall")) << read;

  fwt::ReaderAction(session.Samples(), sid::kViewToggle,
                    QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(session.State().samples_view.samples_single_view, 0);
  EXPECT_TRUE(view->state().checked);
  read = fwt::ReadPicture(session.Samples());
  EXPECT_FALSE(Contains(read, "observed values")) << read;
  EXPECT_TRUE(fwt::Reader(session.Samples(), sid::kLowLimit)->state().invisible);
}

}  // namespace
}  // namespace orvane::testing
