// A running program for the Distribution window tests: the real application started as a student
// starts it (with a fixed seed), with the Distribution, Samples and Intervals windows shown and
// the steps a student takes there: pick a population shape, type into the two fields, click the
// buttons, draw, click on the plot, choose from the menus.
#pragma once

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "logic/distribution/histogram_math.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/population_view_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
#include "support/app_session.h"
#include "support/session_options.h"
#include "support/test_driver.h"
#include "window_common/drawing_resources.h"

namespace orvane::testing {

namespace fwt = fw::testing;
namespace dist_id = res::dist;

inline constexpr fw::Color kPlotWhite{250, 250, 250};
inline constexpr fw::Color kBarGreen{0, 255, 100};
inline constexpr fw::Color kSlabBlack{0, 0, 0};
inline constexpr fw::Color kMeanLineBlue{0, 0, 255};

class DistributionSession : public AppSession {
 public:
  explicit DistributionSession(double scale = 1.0)
      : AppSession(scale, &DrawingResources::distribution_image) {
    for (int command :
         {res::kCmdWindowSamples, res::kCmdWindowIntervals, res::kCmdWindowDistribution}) {
      Choose(command);
    }
    Picture().EnableTextRecord();
  }

  CDistributionDlg& Dist() { return *Frame().DistributionWindow(); }
  CSamplesDlg& Samples() { return *Frame().SamplesWindow(); }
  CIntervalsDlg& Intervals() { return *Frame().IntervalsWindow(); }

  void Click(int id) { ASSERT_TRUE(fwt::Click(Dist(), id)); }
  void Type(int id, std::string_view text) { ASSERT_TRUE(fwt::TypeText(Dist(), id, text)); }

  // Loads a preset from the Population window's name-box menu.
  void ChooseShape(int command) {
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(command);
    const Rect& box = State().population_view.pop_name_box;
    const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    fwt::PressMouse(*Frame().PopulationWindow(), centre);
    fwt::ReleaseMouse(*Frame().PopulationWindow(), centre);
  }

  // Types n and k, chooses the speed button and clicks DRAW SAMPLES.
  void Draw(std::string_view n, std::string_view k, int speed_button = dist_id::kSpeedF) {
    Type(dist_id::kSampleSize, n);
    Type(dist_id::kNumberOfSamples, k);
    Click(speed_button);
    Click(dist_id::kDrawSamples);
  }

  std::string Text(int id) { return Dist().GetControlText(id); }
  AxisView View() { return SelectedAxisView(State(), Dist().GetScrollPos(dist_id::kScrollBar)); }
  // The samples counted into the histogram's bins.
  int Binned();
  // The middle of the bar of `bin` as the last plot stored it; a bin out of view is the test's
  // own mistake.
  Point BarPoint(int bin, int from_bottom = 1) {
    const AxisView view = View();
    if (bin < view.first_bin || bin > view.last_bin) {
      ADD_FAILURE() << "bin " << bin << " is not in view (" << view.first_bin << ".."
                    << view.last_bin << ")";
      return {};
    }
    const Rect& bar = State().distribution_view.bar_rects[bin - view.first_bin];
    return {(bar.left + bar.right) / 2, State().distribution_plot.axis_baseline - from_bottom};
  }
  // The bin of the tallest bar in view.
  int TallestVisibleBin();
  // The texts recorded on the picture with their anchors in the rectangle, in drawing order.
  std::vector<fw::RecordedText> TextsIn(const Rect& r) { return Picture().Texts().InRect(r); }
  // The row of the x-axis tick labels.
  Rect TickLabelRow() {
    return {0, State().distribution_plot.axis_baseline + 1, 2000,
            State().distribution_plot.axis_baseline + 1 + 8};
  }
};

}  // namespace orvane::testing
