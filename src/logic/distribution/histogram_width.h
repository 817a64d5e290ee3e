// The four interval widths of the Distribution window's histogram, by their number of bins.
#pragma once

namespace orvane {

enum class HistogramWidth { k21, k51, k101, k201 };

}  // namespace orvane
