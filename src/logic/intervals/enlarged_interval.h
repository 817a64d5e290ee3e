// The selected interval drawn large in the strip under the Intervals plot: its own scale of
// mu_px_per_unit pixels per internal unit from x0, the interval's line and its ends' labels, the
// population mean, the sample mean and the sample's SD. Pixels of the window's client area; the
// window measures the label texts and asks here where they go.
#pragma once

#include <optional>
#include <string>

#include "logic/base/rect.h"

namespace orvane {

struct ProgramState;

struct EnlargedInterval {
  int client_left = 0;
  // The scale: internal value v at x0 + trunc(k * v); its line at scale_y, labels below it.
  int x0 = 0;
  int k = 0;
  int scale_y = 0;
  int scale_right = 0;
  int scale_label_top = 0;

  // The interval on the internal axis (proportions times 10) and the population mean there.
  double low = 0;
  double high = 0;
  double centre = 0;
  double mean_on_axis = 0;
  bool covers = false;

  // Its line (right end not drawn) and the mean's mark at line_y.
  int line_left = 0;
  int line_right = 0;
  int line_y = 0;
  int mean_x = 0;
  int mean_mark_half = 0;
  // The population mean's mark, from mu_bottom up to mu_top.
  int mu_x = 0;
  int mu_bottom = 0;
  int mu_top = 0;

  // Ends in displayed units (proportions in Binomial mode) and their labels; a one-sided interval
  // has only the end that bounds it.
  bool has_low = false;
  bool has_high = false;
  float shown_low = 0;
  float shown_high = 0;
  std::string low_text;
  std::string high_text;
  int end_label_top = 0;

  std::string mean_text;
  int mean_label_top = 0;
  // Empty for a sample of one value, which has no SD.
  std::string sd_text;
  Point sd_label;
};

// The interval of row intervals_selected_row for the window's client rectangle now; none when that
// row has no sample or its sample no interval. With Possible Mu on, the labels above the line move
// down with the window's bottom by possible_mu_extra_height.
std::optional<EnlargedInterval> EnlargedIntervalOf(const ProgramState& state, int sample_size,
                                                   const Rect& client);

// Left edges of the labels of the given pixel widths: the low end's ends just left of the low
// end (at the client's left while the end is below 0), the high end's starts at the high end
// unless it would run past the plot's right, the mean's is centred under the mean.
int LowLabelLeft(const EnlargedInterval& e, const ProgramState& state, int width);
int HighLabelLeft(const EnlargedInterval& e, const ProgramState& state, int width);
int MeanLabelLeft(const EnlargedInterval& e, const ProgramState& state, int width);

}  // namespace orvane
