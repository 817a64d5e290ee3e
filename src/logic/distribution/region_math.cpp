/*
 * Measures the region the sliders mark, in samples and in probability, and turns it into texts and
 * rows to shade. CountRegion comes first: it counts the series against the slider values and
 * stores the counts at or below them in the state. Its result feeds ComputeRegionReadouts, which
 * adds the predictions of PredictRegion, and PlanShading, whose plan ShadingOfBin reads for one
 * bar at a time; BandRows turns the bands into pixels. PlanShading works out the slider bins
 * again, so the counts must belong to the same slider positions and bin width.
 */
#include "logic/distribution/region_math.h"

#include <algorithm>

#include "logic/base/format.h"
#include "logic/core/bin_rule.h"
#include "logic/core/program_state.h"
#include "logic/core/store_prefetch.h"
#include "logic/distribution/statistic_view.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/options_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"

namespace orvane {

namespace {

// A slider value this far out is beyond every bin; the bound keeps the bin rule in int range.
constexpr double kFarOut = 1000.0;

int BinOfSlider(float value, const BinWidth& w) {
  return BinOf(std::clamp(static_cast<double>(value), -kFarOut, kFarOut), w);
}

// The share of the bar's samples at or below its slider; none for a bar that is not drawn.
std::optional<double> ShareOfBar(const ProgramState& state, int bin, int at_or_below, int bins) {
  // The range test stands first because bin indexes bin_counts; an empty bar would mean a division
  // by zero.
  if (bin < 1 || bin > bins || state.series_store.bin_counts[bin] == 0) return std::nullopt;
  const double share = static_cast<double>(at_or_below) / state.series_store.bin_counts[bin];
  // The two counts are made separately, so the clamp keeps the share within the bar should they
  // disagree.
  return std::clamp(share, 0.0, 1.0);
}

// Meant for x of 0 or more, which is what PredictRegion passes: the cast truncates, so 2.5 gives 3
// and 2.4 gives 2.
int RoundHalfUp(double x) {
  const auto whole = static_cast<int>(x);
  return x - whole >= 0.5 ? whole + 1 : whole;
}

// Means (and proportions) are counted in sorted_means, which holds them in ascending order in one
// small array: a binary search, and a walk through the slider's bar. The store's records are
// large, so a pass over them would cost a cache miss per sample on every move of a slider.
RegionCounts CountSortedMeans(const ProgramState& state, float value1, float value2, int bin1,
                              int bin2, const BinWidth& w) {
  RegionCounts counts;
  // The means start at index 1, so last points one past the entry at samples_drawn.
  const float* first = state.series_store.sorted_means + 1;
  const float* last = first + std::max(state.series_totals.samples_drawn, 0);
  counts.counted = static_cast<int>(last - first);
  const auto at_or_below = [&](float value, int bin, int& count, int& in_bin) {
    // upper_bound passes over values equal to the slider, so equality counts as at or below: among
    // 1, 2, 2, 3 a slider at 2 gives 3.
    const float* end = std::upper_bound(first, last, value);
    count = static_cast<int>(end - first);
    // In ascending order the means of one bin lie side by side, so the walk back can end at the
    // first mean from another bin.
    for (const float* v = end; v != first && BinOf(*(v - 1), w) == bin; --v) ++in_bin;
  };
  at_or_below(value1, bin1, counts.at_or_below_1, counts.bin1_at_or_below);
  if (!state.options.one_slider) {
    at_or_below(value2, bin2, counts.at_or_below_2, counts.bin2_at_or_below);
  }
  return counts;
}

// t values need each sample's SD, and the other statistics their own: one pass over the store.
RegionCounts CountFromTheStore(const ProgramState& state, float value1, float value2, int bin1,
                               int bin2, const BinWidth& w) {
  const bool two = !state.options.one_slider;
  const BinnedStatistics statistic(state, state.distribution_plot.dist_sample_size);
  RegionCounts counts;
  for (int r = 1; r <= state.series_totals.samples_drawn; ++r) {
    PrefetchStatistics(state.series_store, state.series_totals.samples_drawn, r + kRecordsAhead);
    const SampleRecord& sample = state.series_store.sample_store[r];
    const auto v = statistic(sample);
    // A sample without a value is left out of counted as well, so the whole may be smaller than
    // samples_drawn.
    if (!v) continue;
    ++counts.counted;
    if (*v <= value1) {
      ++counts.at_or_below_1;
      if (BinOf(*v, w) == bin1) ++counts.bin1_at_or_below;
    }
    if (two && *v <= value2) {
      ++counts.at_or_below_2;
      if (BinOf(*v, w) == bin2) ++counts.bin2_at_or_below;
    }
  }
  return counts;
}

}  // namespace

RegionCounts CountRegion(ProgramState& state) {
  const BinWidth w = SelectedBinWidth(state);
  const bool two = !state.options.one_slider;
  const float value1 = SliderAxisValue(state, state.distribution_sliders.slider1_z);
  const float value2 = SliderAxisValue(state, state.distribution_sliders.slider2_z);
  const int bin1 = BinOfSlider(value1, w);
  const int bin2 = BinOfSlider(value2, w);
  // sorted_means can answer only for a statistic that follows the means; for others the values
  // must be worked out record by record.
  const bool in_order_of_means =
      BinnedStatistics(state, state.distribution_plot.dist_sample_size).FollowsTheMeans();
  RegionCounts counts = !in_order_of_means ? CountFromTheStore(state, value1, value2, bin1, bin2, w)
                                           : CountSortedMeans(state, value1, value2, bin1, bin2, w);
  state.distribution_sliders.count_at_or_below_1 = counts.at_or_below_1;
  // With one slider the stored second count keeps its earlier value, while counts.at_or_below_2 is
  // 0.
  if (two) state.distribution_sliders.count_at_or_below_2 = counts.at_or_below_2;

  const int c1 = counts.at_or_below_1;
  const int c2 = counts.at_or_below_2;
  // With 100 counted, c1 = 20 and c2 = 70, Above gives 80, Below 20, Between 50 and Outside 20 +
  // 100 - 70 = 50. A sample exactly on slider 1 belongs to Below and not to Above. The two-slider
  // cases rely on slider 1 not standing right of slider 2.
  switch (RegionOf(state)) {
    case SliderRegion::kAbove:
      counts.observed = counts.counted - c1;
      break;
    case SliderRegion::kBelow:
      counts.observed = c1;
      break;
    case SliderRegion::kBetween:
      counts.observed = c2 - c1;
      break;
    case SliderRegion::kOutside:
      counts.observed = c1 + counts.counted - c2;
      break;
  }
  return counts;
}

std::optional<RegionPrediction> PredictRegion(const ProgramState& state, TailReference reference,
                                              int sample_size, int total) {
  const auto tail = [&](float z, TailSide side) {
    return TailProbability(z, side, reference, sample_size);
  };
  const float z1 = state.distribution_sliders.slider1_z;
  const float z2 = state.distribution_sliders.slider2_z;
  float a = 0.0f;
  float b = 0.0f;
  float p = 0.0f;
  switch (RegionOf(state)) {
    case SliderRegion::kAbove:
      p = a = tail(z1, TailSide::kUpper);
      break;
    case SliderRegion::kBelow:
      p = a = tail(z1, TailSide::kLower);
      break;
    // Between is the difference of two lower tails: for the normal at -1 and 1, about 0.841 -
    // 0.159 = 0.683. Outside adds the two outer tails, about 0.317.
    case SliderRegion::kBetween:
      a = tail(z2, TailSide::kLower);
      b = tail(z1, TailSide::kLower);
      p = a - b;
      break;
    case SliderRegion::kOutside:
      a = tail(z1, TailSide::kLower);
      b = tail(z2, TailSide::kUpper);
      p = a + b;
      break;
  }
  // The tails are tested, not p, because two missing ones would cancel to 0 in the subtraction and
  // pass for a real probability.
  if (a == kNoTailProbability || b == kNoTailProbability) return std::nullopt;
  // Float rounding can carry a sum or difference slightly out of range. The count follows from the
  // clamped value: 0.683 of 50 samples is 34.15, so 34.
  p = std::clamp(p, 0.0f, 1.0f);
  return RegionPrediction{p, RoundHalfUp(static_cast<double>(p) * std::max(total, 0))};
}

RegionReadouts ComputeRegionReadouts(const ProgramState& state, const RegionCounts& counts,
                                     int sample_size, int sample_count) {
  RegionReadouts texts;
  if (state.series_totals.samples_drawn >= 1 && counts.counted >= 1) {
    texts.observed_count = Format("%i", counts.observed);
    // Three decimals mark a region that holds every counted sample; 99999 of 100000 would print as
    // 1.0000 instead.
    texts.observed_share =
        counts.observed == counts.counted
            ? Format("%.3f", 1.0)
            : Format("%.4f", static_cast<double>(counts.observed) / counts.counted);
  }
  // Predictions use counted rather than samples_drawn, so that they refer to the same whole as the
  // observed count.
  const int total = state.series_totals.samples_drawn >= 1 ? counts.counted : sample_count;
  if (const auto normal = PredictRegion(state, TailReference::kNormal, sample_size, total)) {
    texts.normal_count = Format("%i", normal->count);
    texts.normal_share = Format("%.4f", normal->probability);
  }
  if (const auto t = PredictRegion(state, TailReference::kStudentT, sample_size, total)) {
    texts.t_count = Format("%i", t->count);
    texts.t_share = Format("%.4f", t->probability);
  }
  // These replace whatever was predicted above, so this step must come last; the observed texts
  // stay.
  if (ShowsOtherStatistic(state)) {
    texts.normal_count = texts.normal_share = texts.t_count = texts.t_share = kNoPrediction;
  }
  return texts;
}

ShadingPlan PlanShading(const ProgramState& state, const RegionCounts& counts) {
  const BinWidth w = SelectedBinWidth(state);
  ShadingPlan plan;
  plan.region = RegionOf(state);
  plan.bin1 = BinOfSlider(SliderAxisValue(state, state.distribution_sliders.slider1_z), w);
  plan.share1 = ShareOfBar(state, plan.bin1, counts.bin1_at_or_below, w.bins);
  // With one slider bin2 and share2 keep their defaults; ShadingOfBin uses them only for Between
  // and Outside.
  if (!state.options.one_slider) {
    plan.bin2 = BinOfSlider(SliderAxisValue(state, state.distribution_sliders.slider2_z), w);
    plan.share2 = ShareOfBar(state, plan.bin2, counts.bin2_at_or_below, w.bins);
  }
  return plan;
}

BarShading ShadingOfBin(const ShadingPlan& plan, int bin) {
  const ShareBand whole{0.0, 1.0};
  // A missing share gives an empty band, so a bar that is not drawn gets no shading.
  const auto above = [](const std::optional<double>& share) {
    return share ? ShareBand{*share, 1.0} : ShareBand{};
  };
  const auto below = [](const std::optional<double>& share) {
    return share ? ShareBand{0.0, *share} : ShareBand{};
  };
  const int k1 = plan.bin1;
  const int k2 = plan.bin2;
  switch (plan.region) {
    case SliderRegion::kAbove:
      // With slider 1 in bin 8 and a share of 0.25, bins from 9 up are painted whole and bin 8
      // from 0.25 to 1.
      if (bin > k1) return {whole, {}};
      return {bin == k1 ? above(plan.share1) : ShareBand{}, {}};
    case SliderRegion::kBelow:
      if (bin < k1) return {whole, {}};
      return {bin == k1 ? below(plan.share1) : ShareBand{}, {}};
    case SliderRegion::kBetween:
      // This case must precede the single-slider tests, or the first would paint on to the top of
      // the bar. Shares of 0.2 and 0.7 give the band from 0.2 to 0.7.
      if (bin == k1 && bin == k2) {
        if (!plan.share1 || !plan.share2) return {};
        return {{*plan.share1, *plan.share2}, {}};
      }
      if (bin == k1) return {above(plan.share1), {}};
      if (bin == k2) return {below(plan.share2), {}};
      return {bin > k1 && bin < k2 ? whole : ShareBand{}, {}};
    case SliderRegion::kOutside:
      if (bin < k1 || bin > k2) return {whole, {}};
      // With both sliders in this bar and shares of 0.2 and 0.7, the bands are 0 to 0.2 and 0.7 to
      // 1, leaving the middle unpainted.
      return {bin == k1 ? below(plan.share1) : ShareBand{},
              bin == k2 ? above(plan.share2) : ShareBand{}};
  }
  return {};
}

ShadeRows BandRows(const ShareBand& band, int count, float pixels_per_count, int baseline) {
  if (band.IsEmpty()) return {baseline, baseline};
  const int height = BarHeight(count, pixels_per_count);
  // Rows grow downwards, so the high share gives the top. With a height of 40 on baseline 300, a
  // band from 0.25 to 1 fills rows 260 up to but not including 290. Bands that share an end round
  // to the same row, so they neither overlap nor leave a gap.
  return {baseline - static_cast<int>(band.high * height),
          baseline - static_cast<int>(band.low * height)};
}

}  // namespace orvane
