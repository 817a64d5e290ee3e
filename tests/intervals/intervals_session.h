// A running program for the Intervals window tests: the real application with a fixed seed and
// the Intervals window shown, and the steps a student takes there: type into its fields, click its
// buttons, draw a series, click a row, drag m. A series can also be set down directly (a handful
// of means and SDs the engine would have stored) where a test needs round numbers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app_program_windows.h"
#include "distribution/distribution_dlg.h"
#include "intervals/intervals_dlg.h"
#include "logic/base/random15.h"
#include "logic/core/field_text.h"
#include "logic/intervals/interval_geometry.h"
#include "logic/state/intervals_state.h"
#include "population/population_session.h"
#include "support/pixels.h"
#include "window_common/drawing_resources.h"

namespace orvane::testing {

namespace iv = res::intervals;

inline constexpr fw::Color kYellow{255, 255, 0};
inline constexpr fw::Color kPurple{160, 2, 190};

class IntervalsSession {
  // Each session draws the same numbers, whatever ran before it in the process: the start-up
  // takes the seed offset from the program-wide generator.
  struct FreshGenerator {
    FreshGenerator() { ProgramRandom().Seed(1); }
  };

 public:
  explicit IntervalsSession(double scale = 1.0) : fresh_(), session_(scale) {
    Picture().EnableTextRecord();
    Choose(res::kCmdWindowIntervals);
  }

  ProgramState& State() { return session_.State(); }
  CMainFrame& Frame() { return session_.Frame(); }
  CIntervalsDlg& Window() { return *Frame().IntervalsWindow(); }
  PopulationSession& Population() { return session_; }
  fw::Image& Picture() { return session_.App().Graphics().intervals_image.GetImage(); }

  void Choose(int command) { ASSERT_TRUE(fwt::ChooseMenuCommand(Frame(), command)); }
  void Type(int id, std::string_view text) { ASSERT_TRUE(fwt::TypeText(Window(), id, text)); }
  void Click(int id) { ASSERT_TRUE(fwt::Click(Window(), id)); }
  std::string Text(int id) { return Window().GetControlText(id); }

  // The Distribution window's pauses would slow the slow speeds down to seconds.
  void CloseDistribution() {
    Choose(res::kCmdWindowDistribution);
    fwt::CloseWindow(*Frame().DistributionWindow());
  }

  // A Normal population, sample size n and k samples typed here, then DRAW SAMPLES.
  void Draw(std::string_view n, std::string_view k);

  // Sets down the series the engine would leave after drawing samples with these means and SDs
  // from a population of mean mu and SD sigma, with n typed as the sample size, and runs what the
  // engine runs at the end of a draw: the recount and the redraw.
  void SetSeries(float mu, float sigma, std::string_view n, const std::vector<float>& means,
                 const std::vector<float>& sds);

  // The client point on a row's line, dy design units above it.
  Point OnRow(int row, double dy = 0) {
    const ProgramState& s = State();
    const int y = DesignToPixel(430.0 - 2.0 * (row - s.intervals.intervals_first_shown) - dy,
                                s.intervals.intervals_scale_y);
    return {(s.intervals.intervals_plot_rect.left + s.intervals.intervals_plot_rect.right) / 2, y};
  }
  void PressAt(Point p) {
    fwt::PressMouse(Window(), p);
    fwt::ReleaseMouse(Window(), p);
  }

  fw::Color PixelAt(int x, int y) { return Picture().PixelAt(x, y); }
  bool HasText(std::string_view text) { return Picture().Texts().Find(text) != nullptr; }
  // The texts anchored in the rectangle, in drawing order.
  std::vector<std::string> TextsIn(const Rect& r) {
    std::vector<std::string> texts;
    for (const fw::RecordedText& t : Picture().Texts().InRect(r)) texts.push_back(t.text);
    return texts;
  }

 private:
  FreshGenerator fresh_;
  PopulationSession session_;
};

// The program's own bridge, telling after each row of an animated draw how many the engine has
// drawn so far.
class WatchingTheRows : public AppProgramWindows {
 public:
  WatchingTheRows(IntervalsSession& s, std::function<void(int)> after_row)
      : AppProgramWindows(s.State(), s.Population().App().Graphics()),
        after_row_(std::move(after_row)) {
    AttachFrame(&s.Frame());
  }
  void UpdateIntervalPlot() override {
    AppProgramWindows::UpdateIntervalPlot();
    after_row_(++rows_);
  }

 private:
  std::function<void(int)> after_row_;
  int rows_ = 0;
};

}  // namespace orvane::testing
