#include "logic/distribution/slider_math.h"

#include <algorithm>
#include <cmath>

#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/population/population_model.h"

namespace orvane {

namespace {

// Two sliders never come closer than this many standard errors.
constexpr float kSliderGap = 0.01f;
// Two Sliders Separate puts slider 1 this far left of slider 2 when it was right of it.
constexpr float kSeparateGap = 0.1f;
// A slider value this far out is beyond every bin; the bound keeps the bin rule in int range.
constexpr double kFarOut = 1000.0;

bool Proportions(const ProgramState& state) {
  return IsBinomial(state);
}

int BinOfSlider(float value, const BinWidth& w) {
  return BinOf(std::clamp(static_cast<double>(value), -kFarOut, kFarOut), w);
}

std::optional<double> ShareAtOrBelow(const ProgramState& state, int bin, int at_or_below,
                                     int bins) {
  if (bin < 1 || bin > bins || state.bin_counts[bin] == 0) return std::nullopt;
  int before = 0;
  for (int k = 1; k < bin; ++k) before += state.bin_counts[k];
  const double share = static_cast<double>(at_or_below - before) / state.bin_counts[bin];
  return std::clamp(share, 0.0, 1.0);
}

int RoundHalfUp(double x) {
  const auto whole = static_cast<int>(x);
  return x - whole >= 0.5 ? whole + 1 : whole;
}

}  // namespace

SliderRegion RegionOf(const ProgramState& state) {
  if (state.one_slider) return state.proportion_above ? SliderRegion::kAbove : SliderRegion::kBelow;
  return state.proportion_above ? SliderRegion::kOutside : SliderRegion::kBetween;
}

float SliderAxisValue(const ProgramState& state, float z) {
  const double product = static_cast<double>(state.standard_error) * z;
  return static_cast<float>(state.population_mean + (Proportions(state) ? product * 0.1 : product));
}

float SliderDisplayValue(const ProgramState& state, float z) {
  return static_cast<float>(
      DisplayValue(state, static_cast<double>(z) * state.standard_error + state.population_mean));
}

void UpdateSliderValues(ProgramState& state) {
  state.slider1_value = SliderDisplayValue(state, state.slider1_z);
  if (!state.one_slider) state.slider2_value = SliderDisplayValue(state, state.slider2_z);
}

std::optional<Rect> SliderGrip(const ProgramState& state, const AxisView& view, float z) {
  const bool proportions = Proportions(state);
  const double b = view.bar_step * (proportions ? 0.1 : 1.0);
  const double f = (view.scroll - 1) * b;
  const double mu = state.population_mean;
  const double se = state.standard_error;
  const double to_z = proportions ? 10.0 : 1.0;
  // Without a standard error (no spread, or no sample size yet) every z stands at the mean.
  if (se > 0) {
    const double z_min = (f - 1 - mu) / se * to_z;
    const double z_max = (51 * b + f - mu) / se * to_z;
    if (z < z_min || z > z_max) return std::nullopt;
  }
  const double d = proportions ? (z * se * 0.1 + mu - f) * view.zoom * 350.0
                               : (z * se + mu - f) * view.zoom * 35.0;
  const double px = state.dist_x_scale * d + state.axis_left + 1;
  if (!(std::fabs(px) < 1e6)) return std::nullopt;
  const int x = static_cast<int>(px);
  const float sx = state.dist_x_scale;
  const float sy = state.dist_y_scale;
  const int top = state.axis_baseline + 1;
  return Rect{x - static_cast<int>(2 * sx), top, x + static_cast<int>(4 * sx),
              top + static_cast<int>(18 * sy)};
}

void PlaceSlider(ProgramState& state, const AxisView& view, int slider) {
  const bool first = slider == 1;
  const auto grip = SliderGrip(state, view, first ? state.slider1_z : state.slider2_z);
  int& off_scale = first ? state.slider1_off_scale : state.slider2_off_scale;
  off_scale = grip ? 0 : 1;
  if (grip) (first ? state.slider1_rect : state.slider2_rect) = *grip;
}

void MoveSlider(ProgramState& state, const AxisView& view, int x, int slider) {
  x = std::max(std::min(x, state.axis_right), state.axis_left);
  const bool proportions = Proportions(state);
  double u = (x - state.axis_left) / (35.0 * state.dist_x_scale) / view.zoom +
             (view.scroll - 1) * view.bar_step;
  if (proportions) u *= 0.1;
  const double se = state.standard_error;
  float z =
      se > 0 ? static_cast<float>((u - state.population_mean) / se * (proportions ? 10 : 1)) : 0.0f;

  const bool first = slider == 1;
  if (!state.one_slider) {
    if (state.sliders_tandem) {
      // The other slider mirrors this one, so they meet at 0.
      z = first ? std::min(z, -kSliderGap / 2) : std::max(z, kSliderGap / 2);
    } else if (first && z > state.slider2_z) {
      z = state.slider2_z - kSliderGap;
    } else if (!first && z < state.slider1_z) {
      z = state.slider1_z + kSliderGap;
    }
  }
  (first ? state.slider1_z : state.slider2_z) = z;
  if (state.sliders_tandem) (first ? state.slider2_z : state.slider1_z) = -z;

  PlaceSlider(state, view, 1);
  if (!state.one_slider) PlaceSlider(state, view, 2);
  UpdateSliderValues(state);
}

void SetSliderMode(ProgramState& state, SliderMode mode) {
  switch (mode) {
    case SliderMode::kOne:
      state.one_slider = 1;
      state.sliders_tandem = 0;
      return;
    case SliderMode::kTwoSeparate:
      state.one_slider = 0;
      state.sliders_tandem = 0;
      if (state.slider1_z > state.slider2_z) state.slider1_z = state.slider2_z - kSeparateGap;
      break;
    case SliderMode::kTwoTandem:
      state.one_slider = 0;
      state.sliders_tandem = 1;
      state.slider1_z = -std::fabs(state.slider1_z);
      state.slider2_z = -state.slider1_z;
      break;
  }
  UpdateSliderValues(state);
}

RegionCounts CountRegion(ProgramState& state) {
  const BinWidth w = SelectedBinWidth(state);
  const bool two = !state.one_slider;
  const float value1 = SliderAxisValue(state, state.slider1_z);
  const float value2 = SliderAxisValue(state, state.slider2_z);
  RegionCounts counts;
  for (int r = 1; r <= state.samples_drawn; ++r) {
    const SampleRecord& sample = state.sample_store[r];
    const auto v = BinnedStatistic(state, sample.mean, sample.sd, state.dist_sample_size);
    if (!v) continue;
    const int bin = BinOf(*v, w);
    if (bin < 1 || bin > w.bins) continue;
    ++counts.counted;
    if (*v <= value1) ++counts.at_or_below_1;
    if (two && *v <= value2) ++counts.at_or_below_2;
  }
  state.count_at_or_below_1 = counts.at_or_below_1;
  if (two) state.count_at_or_below_2 = counts.at_or_below_2;

  const int c1 = counts.at_or_below_1;
  const int c2 = counts.at_or_below_2;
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
  const float z1 = state.slider1_z;
  const float z2 = state.slider2_z;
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
  if (a == kNoTailProbability || b == kNoTailProbability) return std::nullopt;
  p = std::clamp(p, 0.0f, 1.0f);
  return RegionPrediction{p, RoundHalfUp(static_cast<double>(p) * std::max(total, 0))};
}

RegionReadouts ComputeRegionReadouts(const ProgramState& state, const RegionCounts& counts,
                                     int sample_size, int sample_count) {
  RegionReadouts texts;
  if (state.samples_drawn >= 1 && counts.counted >= 1) {
    texts.observed_count = Format("%i", counts.observed);
    texts.observed_share =
        counts.observed == counts.counted
            ? Format("%.3f", 1.0)
            : Format("%.4f", static_cast<double>(counts.observed) / counts.counted);
  }
  const int total = state.samples_drawn >= 1 ? counts.counted : sample_count;
  if (const auto normal = PredictRegion(state, TailReference::kNormal, sample_size, total)) {
    texts.normal_count = Format("%i", normal->count);
    texts.normal_share = Format("%.4f", normal->probability);
  }
  if (const auto t = PredictRegion(state, TailReference::kStudentT, sample_size, total)) {
    texts.t_count = Format("%i", t->count);
    texts.t_share = Format("%.4f", t->probability);
  }
  return texts;
}

ShadingPlan PlanShading(const ProgramState& state, const RegionCounts& counts) {
  const BinWidth w = SelectedBinWidth(state);
  ShadingPlan plan;
  plan.region = RegionOf(state);
  plan.bin1 = BinOfSlider(SliderAxisValue(state, state.slider1_z), w);
  plan.share1 = ShareAtOrBelow(state, plan.bin1, counts.at_or_below_1, w.bins);
  if (!state.one_slider) {
    plan.bin2 = BinOfSlider(SliderAxisValue(state, state.slider2_z), w);
    plan.share2 = ShareAtOrBelow(state, plan.bin2, counts.at_or_below_2, w.bins);
  }
  return plan;
}

BarShading ShadingOfBin(const ShadingPlan& plan, int bin) {
  const ShareBand whole{0.0, 1.0};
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
      if (bin > k1) return {whole, {}};
      return {bin == k1 ? above(plan.share1) : ShareBand{}, {}};
    case SliderRegion::kBelow:
      if (bin < k1) return {whole, {}};
      return {bin == k1 ? below(plan.share1) : ShareBand{}, {}};
    case SliderRegion::kBetween:
      // With both sliders in one bar only the samples between them are painted.
      if (bin == k1 && bin == k2) {
        if (!plan.share1 || !plan.share2) return {};
        return {{*plan.share1, *plan.share2}, {}};
      }
      if (bin == k1) return {above(plan.share1), {}};
      if (bin == k2) return {below(plan.share2), {}};
      return {bin > k1 && bin < k2 ? whole : ShareBand{}, {}};
    case SliderRegion::kOutside:
      if (bin < k1 || bin > k2) return {whole, {}};
      return {bin == k1 ? below(plan.share1) : ShareBand{},
              bin == k2 ? above(plan.share2) : ShareBand{}};
  }
  return {};
}

ShadeRows BandRows(const ShareBand& band, int count, float pixels_per_count, int baseline) {
  if (band.IsEmpty()) return {baseline, baseline};
  const int height = BarHeight(count, pixels_per_count);
  return {baseline - static_cast<int>(band.high * height),
          baseline - static_cast<int>(band.low * height)};
}

}  // namespace orvane
