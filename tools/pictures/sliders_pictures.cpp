// Renders the Distribution window's sliders, regions and outlines to PNG files for a
// person to look at. Run it with `orvane_tool pictures sliders`; the files go to $ORVANE_RENDER_DIR
// (default /tmp), drawn at the display scale $ORVANE_RENDER_SCALE (default 1). Each of the four
// regions, with both outlines on, before and after a draw, in observed, z and t display and for
// proportions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "distribution/distribution_session.h"
#include "framework/text_entry.h"
#include "logic/state/distribution_sliders_state.h"
#include "pictures/picture_files.h"
#include "population/binomial_dlg.h"

namespace orvane::testing {
namespace {

std::string RenderPath(const std::string& name) {
  return ScaledPicturePath("sliders_", name);
}

void Enter(DistributionSession& s, int slider, const std::string& text) {
  fwt::ModalCapture entry([&](fw::Dialog& d) {
    EXPECT_TRUE(fwt::TypeText(d, fw::kTextEntryField, text));
    EXPECT_TRUE(fwt::Click(d, fw::kTextEntryOk));
    return 0;
  });
  const Rect& grip = slider == 1 ? s.State().distribution_sliders.slider1_rect
                                 : s.State().distribution_sliders.slider2_rect;
  fwt::DoubleClickMouse(s.Dist(), {(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2});
}

// The four regions in z units: one slider at 1 (Above, Below), two at -1 and 1.5.
void SaveRegions(DistributionSession& s, const std::string& name, const std::string& low,
                 const std::string& high) {
  s.Choose(res::kCmdOptionsOneSlider);
  Enter(s, 1, high);
  for (int side : {res::kCmdOptionsProportionAbove, res::kCmdOptionsProportionBelow}) {
    s.Choose(side);
    fwt::GrabWindow(s.Dist()).SavePng(
        RenderPath(name + (side == res::kCmdOptionsProportionAbove ? "_above" : "_below")));
  }
  s.Choose(res::kCmdOptionsTwoSlidersSeparate);
  Enter(s, 2, high);
  Enter(s, 1, low);
  for (int side : {res::kCmdOptionsProportionBelow, res::kCmdOptionsProportionAbove}) {
    s.Choose(side);
    fwt::GrabWindow(s.Dist()).SavePng(
        RenderPath(name + (side == res::kCmdOptionsProportionBelow ? "_between" : "_outside")));
  }
}

TEST(SlidersPictures, Render) {
  DistributionSession s(PictureScale());
  s.ChooseShape(res::kCmdShapeSkewPlus);
  s.Type(dist_id::kSampleSize, "4");
  s.Type(dist_id::kNumberOfSamples, "1000");
  s.Click(dist_id::kNormalOutline);
  s.Click(dist_id::kPopulationOutline);
  s.Choose(res::kCmdOptionsZValues);
  SaveRegions(s, "before_draw_z", "-1", "1.5");
  s.Click(dist_id::kSpeedF);
  s.Click(dist_id::kDrawSamples);
  SaveRegions(s, "drawn_z", "-1", "1.5");
  s.Choose(res::kCmdOptionsTValues);
  SaveRegions(s, "drawn_t", "-1", "1.5");
  s.Choose(res::kCmdOptionsObservedValues);
  SaveRegions(s, "drawn_x", "3.2", "4.6");
  s.Click(dist_id::kWidth201);
  fwt::Scroll(s.Dist(), dist_id::kScrollBar, fw::ScrollCode::kThumbTrack, 120);
  fwt::GrabWindow(s.Dist()).SavePng(RenderPath("drawn_x_201_scrolled_off"));
  s.Click(dist_id::kWidth51);

  s.Choose(res::kCmdMeasureBinomial);
  ASSERT_TRUE(fwt::Click(*s.Frame().BinomialWindow(), 11));  // p = 0.50
  s.Choose(res::kCmdWindowDistribution);
  s.Type(dist_id::kSampleSize, "10");
  s.Type(dist_id::kNumberOfSamples, "100");
  SaveRegions(s, "binomial_before_draw", "0.4", "0.65");
  s.Click(dist_id::kDrawSamples);
  SaveRegions(s, "binomial_drawn", "0.4", "0.65");
}

}  // namespace
}  // namespace orvane::testing
