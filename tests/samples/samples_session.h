// A running program for the Samples window tests: the real application with its windows, started
// with a fixed seed, the Samples window shown, and the steps a student takes there (pick a shape,
// type n and k, choose a speed, draw, scroll, click, drag a grip). Also small hand-made series
// whose numbers can be checked by hand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "logic/core/program_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/samples_view_state.h"
#include "population/binomial_dlg.h"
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
namespace sid = res::samples;

inline constexpr fw::Color kListing{250, 250, 250};
inline constexpr fw::Color kStrip{190, 190, 190};
inline constexpr fw::Color kBarGreen{0, 255, 100};
inline constexpr fw::Color kBlack{0, 0, 0};
inline constexpr fw::Color kMarkerBlue{0, 0, 255};
inline constexpr fw::Color kGripPurple{160, 2, 190};

// Sample r's statistics as the engine stores them for these values: cells, mean, SD with divisor
// n - 1 (-1 for one value). Its values come from FillSeries.
void FillSample(ProgramState& s, int r, const std::vector<float>& values);

// A hand-made series of equal-sized samples: the store (values planted, see PlantSeries), its
// fullest cell, the sorted order of the means (earlier samples first among equal means), and the
// last sample shown.
void FillSeries(ProgramState& s, const std::vector<std::vector<float>>& samples);

// count samples of n values, sample r holding only the value (r % 20) / 2.
inline std::vector<std::vector<float>> PlainSeries(int count, int n) {
  std::vector<std::vector<float>> samples;
  for (int r = 1; r <= count; ++r) samples.emplace_back(n, (r % 20) / 2.0f);
  return samples;
}

class SamplesSession : public AppSession {
 public:
  explicit SamplesSession(double scale = 1.0)
      : AppSession(scale, &DrawingResources::samples_image) {
    Picture().EnableTextRecord();
    Choose(res::kCmdWindowSamples);
  }

  CSamplesDlg& Samples() { return *Frame().SamplesWindow(); }
  float Sx() { return State().samples_view.samples_scale_x; }
  float Sy() { return State().samples_view.samples_scale_y; }
  // A design length in pixels of the Samples window.
  int X(double u) { return static_cast<int>(u * Sx()); }
  int Y(double u) { return static_cast<int>(u * Sy()); }

  // Loads a shape from the Population window's name-box menu.
  void ChooseShape(int command) {
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(command);
    const Rect& box = State().population_view.pop_name_box;
    fwt::PressMouse(*Frame().PopulationWindow(), {(box.left + box.right) / 2, box.top + 2});
  }
  // Binomial mode with a proportion from the Binomial window's buttons.
  void ChooseBinomial(int p_button) {
    Choose(res::kCmdMeasureBinomial);
    ASSERT_TRUE(fwt::Click(*Frame().BinomialWindow(), p_button));
  }

  void Type(int id, std::string_view text) { ASSERT_TRUE(fwt::TypeText(Samples(), id, text)); }
  void Click(int id) { ASSERT_TRUE(fwt::Click(Samples(), id)); }
  // Types n and k into this window's fields and draws at speed "F".
  void Draw(int n, int k) {
    Type(sid::kSampleSize, std::to_string(n));
    Type(sid::kNumberOfSamples, std::to_string(k));
    Click(sid::kSpeedF);
    Click(sid::kDrawSamples);
  }
  void Scroll(fw::ScrollCode code, int pos = 0) {
    fwt::Scroll(Samples(), sid::kScrollBar, code, pos);
  }
  void ClickAt(Point p) {
    fwt::PressMouse(Samples(), p);
    fwt::ReleaseMouse(Samples(), p);
  }
  // Presses on the grip's bracket and drags it with the left button to x.
  void DragGrip(const Rect& grip, int x) {
    const Point on{(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2};
    fwt::PressMouse(Samples(), on);
    fwt::MoveMouse(Samples(), {x, on.y}, {fw::KeyState::kLeftButton});
    fwt::ReleaseMouse(Samples(), {x, on.y});
  }

  // A hand-made series (see FillSeries) shown in the window, the sample size typed silently.
  void PutSeries(const std::vector<std::vector<float>>& samples);

  // The texts recorded on the picture with their anchors in the rectangle, in drawing order.
  const fw::RecordedText* Text(std::string_view text) { return Picture().Texts().Find(text); }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const fw::RecordedText& t : Picture().Texts().Entries()) {
      if (t.text.rfind("Sample ", 0) == 0) titles.push_back(t.text);
    }
    return titles;
  }
  // How many pixels of the rectangle have the colour.
  int Count(const Rect& r, fw::Color c) {
    int found = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) found += Picture().PixelAt(x, y) == c;
    }
    return found;
  }
  Rect Client() { return Samples().GetClientRect(); }
  Rect Listing() { return {0, 0, Client().right - X(21), Y(342)}; }
  Rect Strip() { return {0, Y(342), Client().right, Client().bottom}; }
};

}  // namespace orvane::testing
