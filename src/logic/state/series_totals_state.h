// How far the series has come: its sample size, how many samples are drawn, asked for and kept,
// and the running totals of their means and SDs.
#pragma once

namespace orvane {

struct SeriesTotalsState {
  int series_sample_size = 0;
  int samples_drawn = 0;
  int samples_target = 0;
  int samples_exist = 0;
  float sum_of_means = 0;
  float sum_of_sds = 0;
  float mean_of_means = 0;
  float sd_of_means = 0;
  float mean_of_sds = 0;
  float sd_of_sds = 0;
};

}  // namespace orvane
