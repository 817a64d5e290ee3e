// What the Samples window draws into its off-screen picture: one sample large, a page of six
// small, the empty listing, the two limits with the read-out, the captions of the control strip,
// and the picture on the view button. Each routine selects the pen, brush and font it needs; the
// window decides what is shown on screen and when.
#pragma once

#include "framework/device_context.h"
#include "logic/base/rect.h"

namespace orvane {

struct ProgramState;
struct DrawingResources;

// The listing area in (250,250,250), nothing in it.
void PaintEmptyListing(const ProgramState& state, DrawingResources& gfx, const Rect& client);

// Sample `record` of the store as the single view's histogram, with its axis, title, mean marker
// and labels, over the whole listing area.
void PaintSampleLarge(const ProgramState& state, DrawingResources& gfx, const Rect& client,
                      int record);

// The page of six samples from samples_scroll_pos on, on the common scale of the whole series.
// Sets samples_slot_rects, and samples_highlight_rect where it frames the selected sample.
void PaintSamplePage(ProgramState& state, DrawingResources& gfx, const Rect& client);

// The low and high grips with their labels and, for a sample size n of 1..1000, the share of the
// shown sample's values between the limits. Answers what each grip covers with its label.
struct LimitAreas {
  Rect low;
  Rect high;
};
// `listing` is the part of the client area the samples are drawn in.
LimitAreas PaintLimitsReadout(const ProgramState& state, DrawingResources& gfx, int n,
                              const Rect& listing);

// "view" over the view button and the captions over the two fields.
void PaintStripCaptions(const ProgramState& state, DrawingResources& gfx);

// The view button's face on its client rectangle: a picture of the view now shown.
void PaintViewButton(const ProgramState& state, const DrawingResources& gfx, fw::DeviceContext& dc,
                     const Rect& face);

}  // namespace orvane
