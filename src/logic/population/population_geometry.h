// Pixel geometry of the Population and Binomial windows: where a value falls on the axis, where the
// curve points, bars and grab handles lie, how far a drag may go, and on which side of its marker a
// panel label fits. Pure arithmetic on the geometry fields of the program state; the windows draw
// with the results and the text widths come from the caller's device context.
#pragma once

#include "logic/base/rect.h"

namespace orvane {

struct ProgramState;

// A length of `units` design units in pixels at `scale` pixels per unit, truncated toward zero.
inline int Scaled(double units, float scale) {
  return static_cast<int>(units * scale);
}

// The axis runs over 0..10 in Continuous and Discrete mode and over 0..1 in Binomial mode; value 0
// falls on the centre of the first slot and the top value on the centre of the last.
enum class AxisRange { kZeroToTen, kZeroToOne };
int AxisX(const ProgramState& state, AxisRange range, double value);

// The x of Continuous point k (1..51) on the curve.
int ContinuousPointX(const ProgramState& state, int k);
// The left edge of Discrete bar k (1..11); every bar is trunc(17 sx) wide.
int DiscreteBarLeft(const ProgramState& state, int k);
// The y of the top of a dragged point or bar, held between the plot top and the axis.
int ClampToPlot(const ProgramState& state, int y);

// Recomputes handle_rects[1..11] from the shape and the measurement mode; index 0 stays empty and,
// in Binomial mode, so do 3..11.
void ComputeHandleRects(ProgramState& state);
// The highest-numbered handle among 1..count that contains p, or 0 when none does.
int HandleAt(const ProgramState& state, Point p, int count);

// A panel label is a name ("M = ") and a value ("5.0"). On the right of its anchor it reads name
// then value; on the left it is mirrored (" = M" after the value) and ends at the anchor.
enum class LabelSide { kRight, kLeft };
// Right when the label, gap not counted, ends no later than 10 design units before the right edge
// of the client area.
LabelSide ChooseLabelSide(int anchor, int name_width, int value_width, int client_right, float sx);

struct LabelPlacement {
  int name_x;
  int value_x;
};
// `gap` separates name and value on the right; on the left they touch.
LabelPlacement PlaceLabel(LabelSide side, int anchor, int name_width, int value_width, int gap);

}  // namespace orvane
