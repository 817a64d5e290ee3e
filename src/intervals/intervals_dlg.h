// The Confidence Intervals window (dialog 149): one interval per sample of the series, a page of
// 211 rows at a time over the axis of the variable, misses in red, the coverage counts, the
// selected interval enlarged under the plot and, under Options > Possible Mu, the curve of the
// sample mean around a hypothesised mean the student drags. The window draws into its off-screen
// image and paints by copying it; the arithmetic is in interval_logic, interval_geometry,
// enlarged_interval and possible_mu.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/dialog.h"
#include "framework/region.h"
#include "logic/core/program_windows.h"
#include "logic/intervals/interval_logic.h"
#include "window_common/sampling_dlg.h"
#include "window_common/window_context.h"

namespace orvane {

struct MuCurve;

class CIntervalsDlg : public CSamplingDlg {
 public:
  // Creates the window hidden.
  CIntervalsDlg(const WindowContext& context, fw::WindowArea& area);

  // Rebuilds the whole off-screen image (controls' captions, plot, enlarged interval, Possible Mu)
  // and repaints the window.
  void RedrawIntervals();
  // The critical value of the level into the state and field 1101.
  void ComputeCriticalValue();
  // The plot of the current page: axis, population mean, rows, labels, enlarged interval.
  void DrawIntervalPage();
  // The interval of `row` for samples of size `sample_size`; nothing while the window is closed.
  void DrawIntervalRow(int sample_size, int row);
  // Shows on screen what the page and row draws changed in the plot since the last time.
  void ShowDrawnRows();
  // The selected interval enlarged in the strip under the plot.
  void DrawSelectedInterval();
  // Recounts the intervals of the series, as the engine leaves it, that contain the population
  // mean into the four result fields.
  void CountCoverage();
  // The curve of the sample mean around m, its central region and the verdict.
  void DrawPossibleMu(double m);
  // Checks the speed button of draw_speed and clears the others.
  void SyncSpeedButtons();

  // Bound fields.
  std::string confidence_level_text;  // 1090
  std::string critical_value_text;    // 1101
  std::string total_drawn_text;       // 1103
  std::string in_count_text;          // 1104
  std::string in_percent_text;        // 1105
  std::string out_count_text;         // 1106
  std::string out_percent_text;       // 1107

  // Where a press starts a drag of m: the central region of the Possible Mu curve.
  const fw::Region& MuRegion() const { return mu_region_; }

 protected:
  void OnInitDialog() override;
  void OnPaint(fw::DeviceContext& dc) override;
  void OnDrawItem(int id, fw::DeviceContext& dc) override;
  void OnCommand(int id) override;
  void OnEditChange(int id) override;
  void OnVScroll(int id, fw::ScrollCode code, int pos) override;
  void OnLButtonDown(Point client, fw::KeyState keys) override;
  void OnMouseMove(Point client, fw::KeyState keys) override;
  // The plot and the strip under it, for screen readers.
  std::vector<fw::PicturePart> OnPictureParts() override;
  // Possible Mu's m as the keyboard and screen readers work it (possible_mu_drawing.cpp).
  fw::AreaValue OnQueryValue(int id) override;
  void OnSetValue(int id, double value) override;
  void OnStepValue(int id, int pixels) override;
  // The plot's cells as the keyboard and screen readers walk them (intervals_cells.cpp).
  fw::PlotCells OnQueryCells(int id) override;
  void OnClearCells(int id) override;
  void OnMove() override;
  void OnClose() override;

 private:
  // The sample size and the level as their fields read now.
  int SampleSize() const;
  int Level() const;

  // Handlers of the controls.
  void SeriesModeClicked();
  void DrawSamplesClicked();
  void SampleSizeChanged();
  void SampleCountChanged();
  void SettingChanged();
  void Recount();
  void SpeedChosen(int id);
  void PickInterval(Point client);

  // Drawing.
  // True when the caption changed.
  bool SetCaption(int id, std::string_view caption);
  void ClearSeriesReadouts();
  void DrawAxisLabels();
  void DrawScaleLabels(fw::DeviceContext& dc, int x0, int spacing, int top, const Rect& frame);
  int LabelWidth(const fw::DeviceContext& dc, const std::string& label);
  void DrawSigmaFace(fw::DeviceContext& dc);
  void BuildMuRegion(const MuCurve& curve);
  // m moved: the picture as a drag of m leaves it.
  void MuMoved();

  // What the critical value was last worked out for.
  struct CriticalInputs {
    int sample_size = 0;
    int level = 0;
    int one_sided = 0;
    int use_z = 0;
    bool proportions = false;
    friend bool operator==(const CriticalInputs&, const CriticalInputs&) = default;
  };

  WindowContext context_;
  std::optional<CriticalInputs> critical_inputs_;
  fw::Region mu_region_;
  // What m's curve and label cover, as last drawn.
  Rect mu_area_;
  SeriesCopy series_copy_;
  // Label widths by font face, pixel size and text.
  using LabelKey = std::tuple<std::string, int, std::string>;
  std::map<LabelKey, int> label_widths_;
  // The part of the plot that page and row draws have changed and the screen does not show yet.
  Rect plot_drawn_;
  // The fields' first filling at initialisation is no edit of the student's.
  bool initialised_ = false;
};

}  // namespace orvane
