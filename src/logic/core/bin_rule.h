// The histogram bin of a sample statistic: the width table of the four interval widths (bin width w
// and its reciprocal, for means and for proportions), the statistic a sample contributes (its mean,
// its proportion, or its t value mapped onto the axis) and the bin rule itself. The sampling engine
// bins each new sample with it and the Distribution window's recount uses the same rule.
#pragma once

#include <cmath>
#include <optional>

#include "logic/core/sample_record.h"
#include "logic/distribution/histogram_width.h"
#include "logic/stats/sample_statistic.h"
#include "logic/stats/sample_statistics.h"

namespace orvane {

struct ProgramState;

struct BinWidth {
  double width;    // internal units: 0.5, 0.2, 0.1, 0.05 (proportions a tenth of that)
  double inverse;  // exact: 2, 5, 10, 20 (proportions 20, 50, 100, 200)
  int bins;        // 21, 51, 101, 201: bins 1..bins are counted
};

inline BinWidth BinWidthOf(HistogramWidth width, bool proportions) {
  switch (width) {
    case HistogramWidth::k21:
      return proportions ? BinWidth{0.05, 20, 21} : BinWidth{0.5, 2, 21};
    case HistogramWidth::k51:
      return proportions ? BinWidth{0.02, 50, 51} : BinWidth{0.2, 5, 51};
    case HistogramWidth::k101:
      return proportions ? BinWidth{0.01, 100, 101} : BinWidth{0.1, 10, 101};
    case HistogramWidth::k201:
      return proportions ? BinWidth{0.005, 200, 201} : BinWidth{0.05, 20, 201};
  }
  return BinWidth{0.2, 5, 51};
}

// The width of the selected interval width in the current measurement mode.
BinWidth SelectedBinWidth(const ProgramState& state);

// b = 1 - trunc(-(v + w/2) * (1/w)), which for v >= -w/2 is the nearest bin centre (k - 1) * w, a
// value halfway between two centres going up. Values too far out for an int, and NaN, give 0,
// which lies outside every histogram.
inline int BinOf(double v, const BinWidth& w) {
  const double t = -(v + w.width / 2) * w.inverse;
  if (!(std::fabs(t) < 1e6)) return 0;
  return 1 - static_cast<int>(t);
}

// The value a sample puts on the histogram axis: its mean (its proportion in Binomial mode), its
// median, SD or variance when one of those is the chosen statistic, or, with T-Values shown, its
// t value mapped back onto the axis, mu + t * standard_error. A sample with no usable SD (0, or -1
// for n = 1) has no t value, and one of a single value no SD or variance: it gives no statistic.
//
// BinnedStatistics works out once what the samples of one pass share (the square root of n among
// them); BinnedStatistic is one sample's.
class BinnedStatistics {
 public:
  BinnedStatistics(const ProgramState& state, int sample_size);

  std::optional<float> operator()(const SampleRecord& sample) const {
    switch (kind_) {
      case Kind::kMean:
        return sample.mean;
      case Kind::kOther:
        return StatisticOfSample(sample, statistic_);
      case Kind::kTValue:
        break;
    }
    if (!(sample.sd > 0) || sample_size_ < 1) return std::nullopt;
    const double t = (sample.mean - mu_) / (sample.sd / root_n_);
    const double v = mu_ + t * standard_error_;
    if (!std::isfinite(v)) return std::nullopt;
    return static_cast<float>(v);
  }

  // The statistic puts the samples in the order of sorted_means.
  bool FollowsTheMeans() const { return kind_ == Kind::kMean; }

 private:
  enum class Kind { kMean, kTValue, kOther };
  Kind kind_;
  SampleStatistic statistic_;
  int sample_size_;
  double mu_;
  double root_n_;
  float standard_error_;
};

// The statistic the histogram shows: the chosen one, except that a Binomial population always
// shows its proportion.
SampleStatistic ShownSampleStatistic(const ProgramState& state);

std::optional<float> BinnedStatistic(const ProgramState& state, const SampleRecord& sample,
                                     int sample_size);

// The bin (1..w.bins) of a sample, or 0 when it is left out of the counts: no statistic, or a
// value beyond either end of the histogram.
int SampleBin(const ProgramState& state, const SampleRecord& sample, int sample_size,
              const BinWidth& w);

}  // namespace orvane
