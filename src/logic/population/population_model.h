// The population: point heights in design units (pixels of the Population window at scale 1),
// so that a shape has the same statistics at every display scale; the window's tops in pixels
// follow from them. Derives its statistics (total, cumulative proportions the sampling engine
// draws from, mean, SD, median, quartiles), clears it, sets the two Binomial bars for a proportion,
// lays out the Population window's geometry fields and maps internal values to displayed ones.
// Recomputing the grab handles after a change is the window's job (UpdateHandleRects).
#pragma once

#include "logic/population/preset_shapes.h"

namespace orvane {

struct ProgramState;

// The window at scale 1 the heights are measured in: its axis and its plot top, in design units.
inline constexpr int kDesignAxisY = 270;
inline constexpr int kDesignPlotTop = 10;
inline constexpr int kDesignFullHeight = kDesignAxisY - kDesignPlotTop;

// population_top_y from population_height: each top is the axis less the height in pixels, to
// the nearest pixel (at scale 1 the height itself).
void PlacePopulationTops(ProgramState& state);
// Point k's height from a top in pixels of the window (to the nearest design unit, held to
// 0 .. kDesignFullHeight), and its top from that height.
void SetPointTop(ProgramState& state, int k, int top_pixels);

// Empty population: every statistic 0, points 0..51 on the axis, cumulative proportions 0.
void ClearPopulation(ProgramState& state);

// Statistics of points 1..51 at 0, 0.2, ..., 10 (Continuous) or 1..11 at 0..10 (Discrete), and of
// the two Binomial points 0 and 1. An empty population (total <= 0) gets mean 0 and cumulative
// proportions 0 and keeps its previous median, quartiles and SD.
void ComputeContinuousStatistics(ProgramState& state);
void ComputeDiscreteStatistics(ProgramState& state);
void ComputeBinomialStatistics(ProgramState& state);
// The one of the three for the current measurement mode.
void ComputePopulationStatistics(ProgramState& state);

// Sets the two Binomial bars so that the value-1 bar holds p (held to 0..1) of the full height
// binom_plot_area.top .. pop_axis_y to the nearest pixel (a half goes up), then computes the
// Binomial statistics.
void SetBinomialProportion(ProgramState& state, float p);

// display_mean = display_center = population_mean, display_scale = 1, display_shift = 0.
void ResetDisplayTransform(ProgramState& state);
// (x - display_center) * display_scale + display_mean; a spread is shown as value * display_scale.
double DisplayValue(const ProgramState& state, double x);
// The internal value shown as `shown`: DisplayValue turned round (display_center when the scale is
// 0, which shows every value alike).
double InternalValue(const ProgramState& state, double shown);

// The Population window's initialisation of its geometry from its client size in pixels: scales,
// axis, plot edges, name box, plot area and rectangle; point_values 0..10, cumulative proportions
// 0 and every top on the axis (an empty population).
void InitialisePopulationGeometry(ProgramState& state, int client_width, int client_height);
// The Binomial window's plot area from its client width and the Population window's pop_scale_y.
void InitialiseBinomialGeometry(ProgramState& state, int client_width);

}  // namespace orvane
