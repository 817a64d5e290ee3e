/*
 * Layers the raised face from the outside in, and covers it with flat grey for the pressed look.
 */
#include "window_common/draw_samples_button.h"

namespace orvane {

void DrawDrawSamplesFace(fw::DeviceContext& dc, const Rect& face, const DrawingResources& gfx) {
  Rect r = face;
  dc.FillRect(r, gfx.brush_white);
  // The shadow: bottom and right edges, once outside the face's last pixels and once inside.
  dc.SelectPen(gfx.pen_black_1);
  dc.MoveTo(r.left, r.bottom);
  dc.LineTo(r.right, r.bottom);
  dc.LineTo(r.right, r.top - 1);
  r = r.Inflated(-1);
  dc.SelectPen(gfx.pen_grey150_1);
  dc.MoveTo(r.left, r.bottom);
  dc.LineTo(r.right, r.bottom);
  dc.LineTo(r.right, r.top - 1);
  // For a face of (0,0,80,30) r is now (1,1,79,29), so the orange starts at (2,2) and leaves a
  // white edge two pixels wide at the top and left.
  r.left += 1;
  r.top += 1;
  dc.FillRect(r, gfx.brush_orange);
  dc.SelectFont(gfx.font_arial_bold_9_5);
  dc.SetBkColor(gfx.brush_orange.color);
  dc.DrawText("DRAW\nSAMPLES", face);
}

void ShowDrawSamplesPressed(fw::Dialog& window, int button, const DrawingResources& gfx) {
  const Rect r = window.ControlRect(button);
  fw::ClientDC dc(window, button);
  // Client coordinates start at 0, so only the size of r counts.
  dc.FillRect({0, 0, r.Width(), r.Height()}, gfx.brush_grey210);
}

}  // namespace orvane
