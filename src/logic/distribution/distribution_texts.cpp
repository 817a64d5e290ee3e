/*
 * Composes the window's strings from ProgramState without changing it. The options decide which
 * wording applies, and the population kind decides between proportions and means. Tick labels also
 * need an AxisView: its width sets the step and the decimals, its scroll the value at the left
 * edge. Means are turned from internal into displayed units just before they are printed, while
 * proportions are printed as stored.
 */
#include "logic/distribution/distribution_texts.h"

#include "logic/base/format.h"
#include "logic/core/bin_rule.h"
#include "logic/core/program_state.h"
#include "logic/distribution/slider_math.h"
#include "logic/distribution/statistic_view.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {

namespace {

const char* RegionWord(const ProgramState& state) {
  switch (RegionOf(state)) {
    case SliderRegion::kAbove:
      return "Above";
    case SliderRegion::kBelow:
      return "Below";
    case SliderRegion::kBetween:
      return "Between";
    case SliderRegion::kOutside:
      return "Outside";
  }
  return "Below";
}

// The text of the tick at label row r (r = i for the two coarse widths).
std::string TickText(const ProgramState& state, const AxisView& view, int i, int r) {
  // Proportions return here, before any display or z conversion. Neighbouring labels are 0.1, 0.05
  // or 0.025 apart, so the decimals grow with the width: row 3 reads 0.3, 0.15 or 0.075.
  if (IsBinomial(state.population)) {
    switch (view.width) {
      case HistogramWidth::k21:
      case HistogramWidth::k51:
        return Format("%.1f", static_cast<double>(static_cast<float>(i) * 0.1f));
      case HistogramWidth::k101:
        return Format("%.2f", static_cast<double>(static_cast<float>(r) * 0.05f));
      case HistogramWidth::k201:
        return Format("%.3f", static_cast<double>(static_cast<float>(r) * 0.025f));
    }
  }
  double internal = i;
  const char* format = "%.1f";
  // A label stands at every fifth narrow bar, so the step is five bars of 0.2, 0.1 or 0.05
  // internal units: 1, 0.5 or 0.25. Only the last needs two decimals.
  switch (view.width) {
    case HistogramWidth::k21:
    case HistogramWidth::k51:
      break;
    case HistogramWidth::k101:
      internal = r * 0.5;
      break;
    case HistogramWidth::k201:
      internal = r * 0.25;
      format = "%.2f";
      break;
  }
  double shown = ShowsOtherStatistic(state) ? ShownStatisticValue(state, internal)
                                            : DisplayValue(state, internal);
  // Takes the display scaling off again and measures the distance from the population mean in
  // standard errors. With display mean 100, scale 15, centre and population mean 5 and a standard
  // error of 0.5, a shown 115 gives (15 / 15 + 5 - 5) / 0.5 = 2.
  if (state.options.show_z_values || state.options.show_t_values) {
    shown =
        ((shown - state.display_transform.display_mean) / state.display_transform.display_scale +
         state.display_transform.display_center - state.population_stats.population_mean) /
        state.distribution_plot.standard_error;
  }
  // Without a standard error there is no z: Format leaves the label empty.
  return WithoutNegativeZero(Format(format, shown));
}

}  // namespace

std::string NumberCaption(const ProgramState& state) {
  return std::string("Number\n") + RegionWord(state);
}

std::string ProportionCaption(const ProgramState& state) {
  return std::string("Proportion\n") + RegionWord(state);
}

// With both options set, t wins over z; XAxisTitle tests them in the same order, so panel and axis
// agree.
std::string ActualCaption(const ProgramState& state) {
  if (state.options.show_t_values) return "Actual (t)";
  if (state.options.show_z_values) return "Actual (z)";
  return "Actual (x)";
}

std::string HistogramTitle(const ProgramState& state) {
  if (ShowsOtherStatistic(state)) return OtherStatisticTitle(state);
  return IsBinomial(state.population) ? "Distribution of Sample Proportions"
                                      : "Distribution of Sample Means";
}

// The first match wins: another statistic, then t, then z, then the plain values. Only the last
// two titles name a letter that takes a bar.
AxisTitle XAxisTitle(const ProgramState& state) {
  if (ShowsOtherStatistic(state)) return {OtherStatisticAxisTitle(state), false};
  if (state.options.show_t_values) return {"Sample t-Values", false};
  if (state.options.show_z_values) return {"Sample z-Values", false};
  if (IsBinomial(state.population)) return {"Values of Sample Proportions ( p )", true};
  return {"Values of Sample Means ( x )", true};
}

std::array<TickLabel, 11> XTickLabels(const ProgramState& state, const AxisView& view) {
  const float sx = state.distribution_plot.dist_x_scale;
  const int bar_width = view.width == HistogramWidth::k21 ? 16 : 6;
  // f counts the bars scrolled past the last labelled one, r0 the labels scrolled past. At scroll
  // 8, seven bars are gone: f = 2 and r0 = 1, so label 0 has the text of row 1 and moves two bars
  // left. Unscrolled widths have scroll 1, hence f = 0 and r0 = 0.
  const int f = (view.scroll - 1) % 5;
  const int r0 = (view.scroll - 1) / 5;
  // Truncated once and then multiplied, so the labels stay equally far apart at fractional scales.
  const int spacing = static_cast<int>(35 * sx);
  // Leaves a label some 6 design units of room left of the axis. At sx = 1 a narrow-bar label 0
  // stands at +3, -4, -11 and so on for f = 0, 1, 2, so it is dropped from f = 2 on.
  const int leftmost = state.distribution_plot.axis_left - 2 * static_cast<int>(3 * sx);
  std::array<TickLabel, 11> labels;
  for (int i = 0; i <= 10; ++i) {
    TickLabel& label = labels[i];
    label.centre = state.distribution_plot.axis_left + i * spacing +
                   static_cast<int>(3 * sx - (bar_width + 1) * f * static_cast<double>(sx));
    label.tick = r0 + i;
    label.drawn = label.centre >= leftmost;
    if (label.drawn) label.text = TickText(state, view, i, r0 + i);
  }
  return labels;
}

std::string SelectedSampleLabel(const ProgramState& state) {
  const int rank = state.distribution_view.selected_rank;
  // Ranks count from 1. A rank outside the drawn or stored samples gives an empty label, and the
  // test must come before sorted_rows is indexed.
  if (rank < 1 || rank > state.series_totals.samples_drawn || rank > kMaxSamples) return {};
  const SampleRecord& sample =
      state.series_store.sample_store[state.series_store.sorted_rows[rank]];
  double mean = sample.mean;
  double sd = sample.sd;
  std::string letter = "p = ";
  if (!IsBinomial(state.population)) {
    mean = DisplayValue(state, mean);
    // The SD is a spread, so it takes the display scale but no shift.
    sd *= state.display_transform.display_scale;
    letter = "x = ";
  }
  std::string text = letter + Format("%.2f", mean);
  if (sd > 0) text += ", s = " + Format("%.2f", sd);
  // The statistic the bars show, when it is not already there.
  switch (ShownSampleStatistic(state)) {
    case SampleStatistic::kMean:
    case SampleStatistic::kSd:
      break;
    case SampleStatistic::kMedian:
      text += ", med = " + Format("%.2f", ShownStatisticValue(state, sample.median));
      break;
    case SampleStatistic::kVariance:
      // Squaring would turn a negative SD into a believable variance, -1 into 1, so it is kept
      // out. An SD of 0 passes: its variance is shown although the s part above is left out.
      if (sample.sd >= 0) {
        text +=
            ", s\u00b2 = " +
            Format("%.2f", ShownStatisticValue(state, static_cast<double>(sample.sd) * sample.sd));
      }
      break;
  }
  return text;
}

}  // namespace orvane
