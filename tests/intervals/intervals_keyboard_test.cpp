// The Intervals window from the keyboard and through a screen reader: Possible Mu's m reached by
// Tab, moved by the arrow keys as a drag moves it and set by a reader, with the verdict read as it
// changes; the σ known/unknown toggle's state. The example of the Possible Mu display: μ 5, σ 2
// known, n 25, 95% z, a selected mean of 5.40 (interval 4.62 .. 6.18), 40 pixels a unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intervals_session.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "support/reader.h"

namespace orvane::testing {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

void SetUpExample(IntervalsSession& s) {
  s.SetSeries(5.0f, 2.0f, "25", {5.40f}, {2.0f});
  s.PressAt(s.OnRow(1));
  s.Choose(res::kCmdOptionsPossibleMu);
}

// Tab walks the control column from the top, then the scroll bar; m is its last stop while the
// display is on, and not there while it is off.
TEST(IntervalsKeyboard, TabWalksTheColumnAndReachesMOnlyWhileItIsShown) {
  IntervalsSession s;
  const std::vector<int> before = fwt::TabWalk(s.Frame(), s.Window(), iv::kSampleSize);
  EXPECT_EQ(before, (std::vector<int>{iv::kSampleSize, iv::kNumberOfSamples, iv::kSeriesMode,
                                      iv::kConfidenceLevel, iv::kSided, iv::kSigmaKnown,
                                      iv::kCriticalKind, iv::kSpeedS, iv::kSpeed2, iv::kSpeed3,
                                      iv::kSpeed4, iv::kSpeedF, iv::kDrawSamples, iv::kSortOn,
                                      iv::kSortOff, iv::kIntervalCells, iv::kScrollBar}));
  s.Choose(res::kCmdOptionsPossibleMu);
  std::vector<int> with_m = before;
  with_m.push_back(iv::kPossibleMu);
  EXPECT_EQ(fwt::TabWalk(s.Frame(), s.Window(), iv::kSampleSize), with_m);
  s.Choose(res::kCmdOptionsPossibleMu);
  EXPECT_EQ(fwt::TabWalk(s.Frame(), s.Window(), iv::kSampleSize), before);
}

// A key moves m by a pixel of the curve's scale, as a drag by one pixel does, and m is not held
// to the strip.
TEST(IntervalsKeyboard, TheArrowKeysMoveMAsADragWould) {
  IntervalsSession keys;
  IntervalsSession mouse;
  SetUpExample(keys);
  SetUpExample(mouse);
  fwt::FocusControl(keys.Frame(), keys.Window(), iv::kPossibleMu);
  fwt::PressKeys(keys.Frame(), "Right", 6);
  fwt::PressKey(keys.Frame(), "Left");
  fwt::PressKey(keys.Frame(), "PgUp");
  int x = static_cast<int>(40 * mouse.State().population.hypothesised_mean + 70) + 12;
  fwt::PressMouse(mouse.Window(), {x, 530});
  for (int dx : {1, 1, 1, 1, 1, 1, -1, 10}) {
    x += dx;
    fwt::MoveMouse(mouse.Window(), {x, 530}, {fw::KeyState::kLeftButton});
  }
  EXPECT_EQ(keys.State().population.hypothesised_mean, mouse.State().population.hypothesised_mean);
  EXPECT_NEAR(keys.State().population.hypothesised_mean, 5.375f, 1e-5f);

  fwt::PressKeys(keys.Frame(), "PgUp", 40);
  EXPECT_NEAR(keys.State().population.hypothesised_mean, 15.375f, 1e-4f);
}

// A reader hears m as its label shows it and sets it; the verdict under the plot follows.
TEST(IntervalsReader, MIsReadAndSetAndTheVerdictFollows) {
  IntervalsSession s;
  SetUpExample(s);
  QAccessibleInterface* m = fwt::Reader(s.Window(), iv::kPossibleMu);
  EXPECT_EQ(m->role(), QAccessible::Slider);
  EXPECT_EQ(m->text(QAccessible::Name), "Possible μ");
  EXPECT_EQ(m->text(QAccessible::Value), "μ = 5.00");
  EXPECT_EQ(m->valueInterface()->currentValue().toDouble(), 5.0);
  EXPECT_NEAR(m->valueInterface()->minimumStepSize().toDouble(), 1.0 / 40, 1e-6);
  std::string read = fwt::ReadPicture(s.Window());
  for (const char* text : {"Intervals: 0.0 1.0 2.0", ". Selected interval: PLAUSIBLE; ORVANE",
                           "μ = 5.00", "low = 4.62 high = 6.18", "5.40", "s = 2.00"}) {
    EXPECT_TRUE(Contains(read, text)) << text << " in " << read;
  }

  m->valueInterface()->setCurrentValue(6.5);
  EXPECT_EQ(s.State().population.hypothesised_mean, 6.5f);
  EXPECT_EQ(m->text(QAccessible::Value), "μ = 6.50");
  read = fwt::ReadPicture(s.Window());
  EXPECT_TRUE(Contains(read, "Selected interval: ORVANE; NOT PLAUSIBLE")) << read;
  EXPECT_TRUE(Contains(read, "μ = 6.50")) << read;
  EXPECT_FALSE(Contains(read, "μ = 5.00")) << read;

  s.Choose(res::kCmdOptionsPossibleMu);
  EXPECT_TRUE(m->state().invisible);
  read = fwt::ReadPicture(s.Window());
  EXPECT_FALSE(Contains(read, "PLAUSIBLE")) << read;
  EXPECT_TRUE(Contains(read, "low = 4.62 high = 6.18")) << read;
}

// The σ button is checked while σ is known, and its face names the case.
TEST(IntervalsReader, TheSigmaToggleSaysWhetherSigmaIsKnown) {
  IntervalsSession s;
  QAccessibleInterface* sigma = fwt::Reader(s.Window(), iv::kSigmaKnown);
  EXPECT_TRUE(sigma->state().checkable);
  EXPECT_TRUE(sigma->state().checked);
  EXPECT_EQ(sigma->text(QAccessible::Name), "σ Known");
  fwt::ReaderAction(s.Window(), iv::kSigmaKnown, QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(s.State().intervals.sigma_known, 0);
  EXPECT_FALSE(sigma->state().checked);
  EXPECT_EQ(sigma->text(QAccessible::Name), "σ Unknown");
}

}  // namespace
}  // namespace orvane::testing
