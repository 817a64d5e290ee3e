// The Distribution window from the keyboard and through a screen reader: Tab's walk, the sliders
// moved by the arrow keys and set by a reader exactly as a drag or a typed value moves them, the
// toggles' state, and the picture read part by part as it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "distribution/distribution_session.h"
#include "logic/distribution/slider_math.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "population/binomial_dlg.h"
#include "support/reader.h"

namespace orvane::testing {
namespace {

constexpr int kReadouts[] = {dist_id::kObservedCount, dist_id::kObservedProportion,
                             dist_id::kNormalCount,   dist_id::kNormalProportion,
                             dist_id::kTCount,        dist_id::kTProportion};

std::vector<std::string> Readouts(DistributionSession& s) {
  std::vector<std::string> texts;
  for (int id : kReadouts) texts.push_back(s.Text(id));
  return texts;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// From the outlines down the panel to DRAW SAMPLES, then the sliders under the axis and the scroll
// bar under the plot; slider 2 only with two sliders, the scroll bar only with the fine widths.
TEST(DistributionKeyboard, TabWalksThePanelThenThePlot) {
  DistributionSession s;
  const std::vector<int> panel{dist_id::kNormalOutline, dist_id::kPopulationOutline,
                               dist_id::kWidth21,       dist_id::kWidth51,
                               dist_id::kWidth101,      dist_id::kWidth201,
                               dist_id::kSampleSize,    dist_id::kNumberOfSamples,
                               dist_id::kSeriesMode,    dist_id::kSpeedS,
                               dist_id::kSpeed2,        dist_id::kSpeed3,
                               dist_id::kSpeed4,        dist_id::kSpeedF,
                               dist_id::kDrawSamples};
  auto with = [&panel](std::vector<int> plot) {
    std::vector<int> all = panel;
    all.insert(all.end(), plot.begin(), plot.end());
    return all;
  };
  EXPECT_EQ(fwt::TabWalk(s.Frame(), s.Dist(), dist_id::kNormalOutline),
            with({dist_id::kHistogramCells, dist_id::kSlider1}));
  s.Choose(res::kCmdOptionsTwoSlidersSeparate);
  s.Click(dist_id::kWidth201);
  EXPECT_EQ(
      fwt::TabWalk(s.Frame(), s.Dist(), dist_id::kNormalOutline),
      with({dist_id::kHistogramCells, dist_id::kSlider1, dist_id::kSlider2, dist_id::kScrollBar}));
}

// Each arrow key is a drag by one pixel from where the slider stands: the same position, the same
// read-outs as the mouse gives; Page keys go ten pixels.
TEST(DistributionKeyboard, TheArrowKeysMoveASliderAsADragWould) {
  DistributionSession keys;
  DistributionSession mouse;
  for (DistributionSession* s : {&keys, &mouse}) {
    s->ChooseShape(res::kCmdShapeNormal);
    s->Draw("25", "300");
  }
  const int from = static_cast<int>(std::lround(
      PixelOfZ(mouse.State(), mouse.View(), mouse.State().distribution_sliders.slider1_z)));
  fwt::FocusControl(keys.Frame(), keys.Dist(), dist_id::kSlider1);
  fwt::PressKeys(keys.Frame(), "Right", 9);
  fwt::PressKey(keys.Frame(), "Left");
  fwt::PressKey(keys.Frame(), "PgUp");

  const Rect grip = mouse.State().distribution_sliders.slider1_rect;
  const Point on{(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2};
  fwt::PressMouse(mouse.Dist(), on);
  fwt::MoveMouse(mouse.Dist(), {from + 18, on.y}, {fw::KeyState::kLeftButton});
  fwt::ReleaseMouse(mouse.Dist(), {from + 18, on.y});

  EXPECT_NE(keys.State().distribution_sliders.slider1_z, 0.0f);
  EXPECT_EQ(keys.State().distribution_sliders.slider1_z,
            mouse.State().distribution_sliders.slider1_z);
  EXPECT_EQ(keys.State().distribution_sliders.slider1_rect,
            mouse.State().distribution_sliders.slider1_rect);
  EXPECT_EQ(Readouts(keys), Readouts(mouse));
  EXPECT_EQ(fwt::FocusedControl(keys.Dist()), dist_id::kSlider1);
}

// The keys keep the rules of two sliders: slider 1 stops 0.01 standard errors short of slider 2;
// in tandem slider 2 mirrors slider 1.
TEST(DistributionKeyboard, TwoSlidersKeepTheirRules) {
  DistributionSession s;
  s.ChooseShape(res::kCmdShapeNormal);
  s.Draw("25", "300");
  s.Choose(res::kCmdOptionsZValues);
  s.Choose(res::kCmdOptionsTwoSlidersSeparate);
  fwt::ReaderValue(s.Dist(), dist_id::kSlider2)->setCurrentValue(0.5);
  fwt::FocusControl(s.Frame(), s.Dist(), dist_id::kSlider1);
  fwt::PressKeys(s.Frame(), "PgUp", 10);
  EXPECT_FLOAT_EQ(s.State().distribution_sliders.slider1_z,
                  s.State().distribution_sliders.slider2_z - 0.01f);

  s.Choose(res::kCmdOptionsTwoSlidersTandem);
  fwt::FocusControl(s.Frame(), s.Dist(), dist_id::kSlider1);
  fwt::PressKeys(s.Frame(), "Left", 12);
  EXPECT_LT(s.State().distribution_sliders.slider1_z, -0.3f);
  EXPECT_EQ(s.State().distribution_sliders.slider2_z, -s.State().distribution_sliders.slider1_z);
}

// A reader hears a slider in the units of its label and sets it as a typed value would; a value
// off the axis shown goes to the axis end, as far as a drag goes.
TEST(DistributionReader, ASliderIsReadAndSetInTheUnitsOfItsLabel) {
  DistributionSession s;
  s.ChooseShape(res::kCmdShapeNormal);
  s.Draw("25", "300");
  QAccessibleInterface* slider = fwt::Reader(s.Dist(), dist_id::kSlider1);
  QAccessibleValueInterface* value = slider->valueInterface();
  EXPECT_EQ(slider->role(), QAccessible::Slider);
  EXPECT_EQ(slider->text(QAccessible::Name), "Slider 1 (red)");
  EXPECT_EQ(slider->text(QAccessible::Value), "x = 5.00");
  EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), s.State().distribution_sliders.slider1_value);
  EXPECT_NEAR(value->minimumValue().toDouble(), 0.0, 1e-6);
  EXPECT_NEAR(value->maximumValue().toDouble(),
              SliderShownValue(
                  s.State(), ZAtPixel(s.State(), s.View(), s.State().distribution_plot.axis_right)),
              1e-6);
  // One arrow key's change: a pixel of the axis, 1/35 of a unit at the 51-bar width.
  EXPECT_NEAR(value->minimumStepSize().toDouble(), 1.0 / 35, 1e-6);

  const std::vector<std::string> before = Readouts(s);
  value->setCurrentValue(5.5);
  EXPECT_EQ(slider->text(QAccessible::Value), "x = 5.50");
  EXPECT_EQ(s.State().distribution_sliders.slider1_value, 5.5f);
  EXPECT_NE(Readouts(s), before);
  EXPECT_EQ(s.State().distribution_sliders.slider1_rect,
            *SliderGrip(s.State(), s.View(), s.State().distribution_sliders.slider1_z));

  value->setCurrentValue(1000.0);
  EXPECT_FLOAT_EQ(s.State().distribution_sliders.slider1_z,
                  ZAtPixel(s.State(), s.View(), s.State().distribution_plot.axis_right));

  s.Choose(res::kCmdOptionsZValues);
  value->setCurrentValue(-1.25);
  EXPECT_EQ(slider->text(QAccessible::Value), "z = -1.25");
  EXPECT_EQ(s.State().distribution_sliders.slider1_z, -1.25f);
  // Slider 2 is there for a reader only while the window shows it.
  EXPECT_TRUE(fwt::Reader(s.Dist(), dist_id::kSlider2)->state().invisible);
  s.Choose(res::kCmdOptionsTwoSlidersSeparate);
  EXPECT_FALSE(fwt::Reader(s.Dist(), dist_id::kSlider2)->state().invisible);
}

// For a Binomial population the slider is a proportion, read and set as "p = 0.600"; a key is
// still a pixel of the axis.
TEST(DistributionReader, ABinomialSliderIsAProportion) {
  DistributionSession s;
  s.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(*s.Frame().BinomialWindow(), 11));  // p = 0.50
  s.Choose(res::kCmdWindowDistribution);
  s.Draw("10", "100");
  QAccessibleInterface* slider = fwt::Reader(s.Dist(), dist_id::kSlider1);
  EXPECT_EQ(slider->text(QAccessible::Value), "p = 0.500");
  slider->valueInterface()->setCurrentValue(0.6);
  EXPECT_EQ(slider->text(QAccessible::Value), "p = 0.600");
  EXPECT_FLOAT_EQ(SliderAxisValue(s.State(), s.State().distribution_sliders.slider1_z), 0.6f);

  const float z = s.State().distribution_sliders.slider1_z;
  const int from = static_cast<int>(std::lround(PixelOfZ(s.State(), s.View(), z)));
  fwt::FocusControl(s.Frame(), s.Dist(), dist_id::kSlider1);
  fwt::PressKeys(s.Frame(), "Right", 5);
  EXPECT_EQ(s.State().distribution_sliders.slider1_z, ZAtPixel(s.State(), s.View(), from + 5));
}

// The outline and width buttons say whether they are on; a reader's toggle is the click.
TEST(DistributionReader, TheTogglesSayWhetherTheyAreOn) {
  DistributionSession s;
  auto checked = [&s](int id) { return fwt::Reader(s.Dist(), id)->state().checked != 0; };
  EXPECT_FALSE(checked(dist_id::kNormalOutline));
  fwt::ReaderAction(s.Dist(), dist_id::kNormalOutline, QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(s.State().distribution_plot.show_normal_outline, 1);
  EXPECT_TRUE(checked(dist_id::kNormalOutline));
  EXPECT_FALSE(checked(dist_id::kPopulationOutline));

  EXPECT_TRUE(checked(dist_id::kWidth51));
  s.Click(dist_id::kWidth201);
  EXPECT_TRUE(checked(dist_id::kWidth201));
  for (int other : {dist_id::kWidth21, dist_id::kWidth51, dist_id::kWidth101}) {
    EXPECT_FALSE(checked(other)) << other;
  }
}

// The histogram is read before the panel, each as it is drawn now: the title, the downward
// FREQUENCY, the axis (without the label under the slider's line) and the slider's label follow the
// slider; the panel's captions follow the region.
TEST(DistributionReader, ThePlotAndThePanelAreReadAsDrawn) {
  DistributionSession s;
  s.ChooseShape(res::kCmdShapeNormal);
  s.Draw("25", "300");
  std::string read = fwt::ReadPicture(s.Dist());
  for (const char* text :
       {"Histogram: Distribution of Sample Means", "FREQUENCY", "0.0 1.0 2.0 3.0 4.0 6.0 7.0",
        "x = 5.00", ". Panel: OUTLINES", "Number Below Proportion Below"}) {
    EXPECT_TRUE(Contains(read, text)) << text << " in " << read;
  }
  EXPECT_LT(read.find("Histogram:"), read.find("Panel:"));

  fwt::ReaderValue(s.Dist(), dist_id::kSlider1)->setCurrentValue(6.25);
  s.Choose(res::kCmdOptionsProportionAbove);
  read = fwt::ReadPicture(s.Dist());
  EXPECT_TRUE(Contains(read, "x = 6.25")) << read;
  EXPECT_FALSE(Contains(read, "x = 5.00")) << read;
  EXPECT_TRUE(Contains(read, "Number Above Proportion Above")) << read;
}

// The focused slider carries the dotted frame round its grip and label.
TEST(DistributionKeyboard, TheFocusedSliderShowsItsFrame) {
  DistributionSession s;
  s.ChooseShape(res::kCmdShapeNormal);
  s.Draw("25", "300");
  fwt::FocusControl(s.Frame(), s.Dist(), dist_id::kDrawSamples);
  const fw::Image unfocused = fwt::GrabWindow(s.Dist());
  fwt::FocusControl(s.Frame(), s.Dist(), dist_id::kSlider1);
  const fw::Image focused = fwt::GrabWindow(s.Dist());
  const Rect area = fw::DialogAccess::Of(s.Dist()).Find(dist_id::kSlider1)->rect;
  int changed_inside = 0;
  int changed_outside = 0;
  for (int y = area.top - 10; y < area.bottom + 10; ++y) {
    for (int x = area.left - 10; x < area.right + 10; ++x) {
      const bool changed = focused.PixelAt(x, y) != unfocused.PixelAt(x, y);
      (area.Contains({x, y}) ? changed_inside : changed_outside) += changed ? 1 : 0;
    }
  }
  // Most of the frame's edge, and nothing but it.
  EXPECT_GT(changed_inside, area.Width() + area.Height());
  EXPECT_EQ(changed_outside, 0);
}

}  // namespace
}  // namespace orvane::testing
