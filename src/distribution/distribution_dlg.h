// The Distribution window (dialog 137): the histogram of the sample statistic, building up bar by
// bar while a draw runs, with the panel of controls and read-outs beside it. Its drawing is split
// by concern over the files of this folder: the panel (distribution_panel.cpp), the button faces
// (distribution_faces.cpp), the plot (distribution_histogram.cpp), the per-sample slab of a draw
// (distribution_animation.cpp), the sliders and their read-outs (distribution_sliders.cpp) and
// the reference outlines (distribution_outlines.cpp); the controls' handlers are in
// distribution_controls.cpp. Everything is drawn into distribution_image; painting copies it.
#pragma once

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "logic/core/draw_speed.h"
#include "logic/core/program_windows.h"
#include "logic/distribution/histogram_math.h"
#include "logic/distribution/region_math.h"
#include "window_common/sampling_dlg.h"
#include "window_common/window_context.h"

namespace orvane {

class CDistributionDlg : public CSamplingDlg {
 public:
  // Creates the window hidden.
  CDistributionDlg(const WindowContext& context, fw::WindowArea& area);

  // Redraw, repaint the whole window from its image at once, RefreshFaces.
  void Refresh();
  // Rebuilds the whole off-screen image: panel, plot, outlines, sliders, read-outs.
  void Redraw();
  // Repaints the outline buttons' faces and brings the standard error up to date.
  void RefreshFaces();
  // The standard error and its read-out (1026) for the sample size in field 1012, and the sliders
  // kept in line with it.
  void UpdateStandardError();
  // Recounts the histogram for the selected interval width and statistic; the selected sample's
  // cell is found again at the next plot.
  void Rebin();
  // Draws the whole plot area into the image.
  void PlotHistogram();
  // The axes with their labels, the plot's title and the markers of the population's mean and
  // median.
  void DrawAxes();
  // Finds the selected sample's cell in the bars of the last plot.
  void RelocateHighlight();
  // slider is 1 or 2.
  void PlaceSlider(int slider);
  // The engine's per-sample step while a draw is animated: the slab on the newest sample's bar, or
  // a replot when the bar no longer fits.
  void UpdateLatestBar();
  // Checks the speed button of draw_speed and clears the others.
  void SyncSpeedButtons();

  // Bound fields.
  std::string total_drawn_text;          // 1021
  std::string mean_of_means_text;        // 1022
  std::string mean_of_sds_text;          // 1023
  std::string sd_of_means_text;          // 1024
  std::string sd_of_sds_text;            // 1025
  std::string standard_error_text;       // 1026
  std::string observed_count_text;       // 1027
  std::string observed_proportion_text;  // 1028
  std::string normal_count_text;         // 1029
  std::string normal_proportion_text;    // 1030
  std::string t_count_text;              // 1031
  std::string t_proportion_text;         // 1032

 protected:
  void OnInitDialog() override;
  void OnPaint(fw::DeviceContext& dc) override;
  void OnDrawItem(int id, fw::DeviceContext& dc) override;
  void OnCommand(int id) override;
  void OnEditChange(int id) override;
  // A read-out too narrow for its number shows it with fewer decimals
  // (distribution_readouts.cpp).
  std::string OnShowStaticText(int id, std::string_view text) override;
  void OnHScroll(int id, fw::ScrollCode code, int pos) override;
  void OnLButtonDown(Point client, fw::KeyState keys) override;
  // On a slider's grip: the entry where the student types the slider's value.
  void OnLButtonDblClk(Point client, fw::KeyState keys) override;
  void OnMouseMove(Point client, fw::KeyState keys) override;
  // The plot and the panel, for screen readers.
  std::vector<fw::PicturePart> OnPictureParts() override;
  // The sliders' grips as the keyboard and screen readers work them (distribution_sliders.cpp).
  fw::AreaValue OnQueryValue(int id) override;
  void OnSetValue(int id, double value) override;
  void OnStepValue(int id, int pixels) override;
  // The plot's cells as the keyboard and screen readers walk them (distribution_cells.cpp).
  fw::PlotCells OnQueryCells(int id) override;
  void OnClearCells(int id) override;
  void OnMove() override;
  void OnShowWindow(bool shown) override;
  void OnClose() override;

 private:
  // The axis as the selected width and the scroll bar show it.
  AxisView View() const;
  fw::MemoryDC& Image();

  // distribution_panel.cpp
  // Empties the read-outs of the series, 1021 to 1025.
  void ClearSeriesReadouts();
  void DrawPanelCaptions();
  void DrawStandardErrorFormula();
  void DrawXAxisTitle();
  void FrameReadouts();
  void DrawSeparatorLines();

  // distribution_faces.cpp
  void DrawWidthFace(int id, fw::DeviceContext& dc, const Rect& face);
  void DrawNormalFace(fw::DeviceContext& dc, const Rect& face);
  void DrawPopulationFace(fw::DeviceContext& dc, const Rect& face);
  void DrawDrawSamplesFace(fw::DeviceContext& dc, const Rect& face);

  // distribution_controls.cpp
  void ChooseWidth(HistogramWidth width);
  void ToggleOutline(int id);
  void ChooseSpeed(DrawSpeed speed);
  void ToggleSeriesModeClicked();
  void DrawSamplesClicked();
  void SampleSizeChanged();
  void SampleCountChanged();
  // Writes field 1013 to its control and copies it to the Samples and Intervals windows.
  void CopySampleCount();

  // distribution_histogram.cpp
  void DrawBars(const AxisView& view);
  void DrawVerticalCaption();
  void DrawYTickLabels();
  void DrawSelectedSampleLabel();
  void DrawXTickLabels(const AxisView& view);
  // What the sliders will cover under the axis: the down strokes of their lines and the cells of
  // their labels (distribution_label_room.cpp).
  struct SliderCovers {
    std::vector<Rect> lines;
    std::vector<Rect> labels;
    // Whether a text's cell would touch a slider's line or label.
    bool MeetLine(const Rect& cell) const;
    bool MeetLabel(const Rect& cell) const;
  };
  SliderCovers CoveredBySliders(const AxisView& view);
  Rect TitleBox();
  // What the marker lines of both kinds share: the row of their labels under the plot, whether a
  // marker's x lies on the axis (one scrolled off it is left out), and its line from the
  // baseline up to the top of the axis.
  struct MarkerLines {
    fw::MemoryDC& image;
    int axis_left, axis_right, axis_baseline, axis_top;
    int label_y;
    bool OnAxis(int x) const { return x >= axis_left && x <= axis_right; }
    void Draw(const fw::Pen& pen, int x) const;
  };
  MarkerLines Markers();
  void DrawMarkers(const AxisView& view);
  // Another statistic than the mean: the population's value of its parameter in red, the mean of
  // the statistic over the series in blue (distribution_statistic.cpp).
  void DrawStatisticMarkers(const AxisView& view);
  // The blue caption that names the normal outline of such a statistic.
  void DrawObservedNormalCaption();
  // How many samples have no bar because their statistic lies past the axis.
  void DrawBeyondTheAxisNote();
  void SelectSampleAt(Point click);
  // Repaints the plot frame from a fresh Redraw.
  void RepaintPlot();
  // Repaints what a new selection changes: the cell shown before, the new one, the label.
  void RepaintSelection(const Rect& shown_cell);
  Rect LabelBand();
  // Where the selected sample's label ends (0 for none).
  int SelectedLabelRight();

  // distribution_animation.cpp
  void DrawBarIncrement();
  // The marker lines of the population's mean and median drawn again where `area` covered them.
  void DrawMarkersThrough(const Rect& area);

  // distribution_sliders.cpp
  // Slider 1 or 2 to the mouse x, the standard error brought up to date first.
  void MoveSlider(int x, int slider);
  // The slider's line, the white box behind its label, the label and the bar or hat over its
  // first letter; a slider off the visible axis is parked at its end (its grip stored there).
  void DrawSliderLabel(int slider);
  // The slider labels and the region's read-outs 1027 to 1032, after the plot.
  void UpdateSliderReadouts();
  // The plot with the sliders and their read-outs, as the end of Redraw draws them; kAsBefore
  // leaves the read-outs as the last drawing set them (the same plot drawn again in parts).
  enum class SliderReadouts { kUpdated, kAsBefore };
  void DrawPlotAndSliders(SliderReadouts readouts = SliderReadouts::kUpdated);
  // Slider 2's label (unless there is one slider only), then slider 1's.
  void DrawSliderLabels();
  // The plot with the sliders and their read-outs, repainted on screen: what a drag changes.
  void RedrawPlotOfSliders();
  // The red shading of the region's bars, as far as the samples in the region reach.
  void ShadeRegion();
  void PressSliderGrips(Point client);
  void DragSlider(Point client);
  // The slider whose grip holds the point, the nearer one when both do; 0 for none.
  int SliderAt(Point client) const;
  // Asks for the slider's value and puts it there as a drag would; refusals go to the status bar.
  void EnterSliderValue(int slider);

  // distribution_outlines.cpp
  void DrawNormalOutline();
  // The red area under the normal outline for the slider region, while no sample is drawn.
  void ShadeNormalRegion();
  void DrawPopulationOutline();

  WindowContext context_;
  // Edits before the window has finished initialising are its own start-up texts, not the user's.
  bool initialised_ = false;
  // Where the last press on the grips was: with both grips under it, the first move decides
  // which slider follows.
  int slider_press_x_ = 0;
  // The region as the last red shading counted it (a pass over the store in t values), which the
  // read-outs after the plot take over.
  RegionCounts shaded_counts_;
  // What each slider covers in the picture, grip and label, as last drawn.
  Rect slider_areas_[2];
  // Where the label of the selected sample ended as last drawn (0 for none).
  int selected_label_right_ = 0;
};

}  // namespace orvane
