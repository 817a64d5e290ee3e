// The DRAW SAMPLES button that the Distribution, Samples and Intervals windows each have: its
// owner-drawn face, and the pressed look it shows while its click starts a draw.
#pragma once

#include "framework/device_context.h"
#include "framework/dialog.h"
#include "logic/base/rect.h"
#include "window_common/drawing_resources.h"

namespace orvane {

// The face on the button's client rectangle: a raised orange face with "DRAW\nSAMPLES".
void DrawDrawSamplesFace(fw::DeviceContext& dc, const Rect& face, const DrawingResources& gfx);

// Fills the button's face with (210,210,210) on screen at once; its next repaint restores it.
void ShowDrawSamplesPressed(fw::Dialog& window, int button, const DrawingResources& gfx);

}  // namespace orvane
