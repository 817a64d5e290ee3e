// Smoothing of a curve drawn through the eleven Continuous control points (points 1, 6, ..., 51):
// the four points between each pair of neighbours are filled straight, with a quadratic ease or
// with a cubic ease, by the directions of the steps before, at and after the segment.
#pragma once

namespace orvane {

struct ProgramState;

// Rewrites population_top_y of points 2..5, 7..10, ..., 47..50; the control points stay as they
// are. The caller recomputes the statistics and redraws.
void SmoothCurve(ProgramState& state);

}  // namespace orvane
