// Renders the Samples window to PNG files for a person to look at. Run it with `orvane_tool
// pictures samples`; the files go to $ORVANE_RENDER_DIR (default /tmp), drawn at the display scale
// $ORVANE_RENDER_SCALE (default 1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "logic/core/program_windows.h"
#include "logic/core/sampling_engine.h"
#include "logic/state/samples_view_state.h"
#include "pictures/picture_files.h"
#include "samples/samples_session.h"

namespace orvane::testing {
namespace {

// Puts "samples_" in front of the bare name, so callers pass only the part that tells one picture
// from another.
std::string RenderPath(const std::string& name) {
  return ScaledPicturePath("samples_", name);
}

// Captures the window in whatever state the session has reached, so every click, scroll or draw
// meant to show must come before this call.
void Save(SamplesSession& session, const std::string& name) {
  SaveWindow(session.Samples(), RenderPath(name));
}

// Both views of the series just drawn.
void SaveViews(SamplesSession& session, const std::string& name) {
  Save(session, name + "_single");
  // The names hold only if the single view is showing on entry. The first click switches to the
  // six view, and the second switches back so that the next caller starts from the single view
  // again.
  session.Click(sid::kViewToggle);
  Save(session, name + "_six");
  session.Click(sid::kViewToggle);
}

// Passes every call on to the program's windows and grabs the Samples window at the pause after
// one chosen sample, so that the picture shows a draw under way.
class GrabMidDraw : public ProgramWindows {
 public:
  // Keeps references to both objects, so they must outlive this one. grab_at is compared with the
  // index passed to DrawSampleLarge.
  GrabMidDraw(ProgramWindows& inner, SamplesSession& session, int grab_at)
      : inner_(inner), session_(session), grab_at_(grab_at) {}

  // The overrides forward their arguments unchanged. A method added to ProgramWindows needs a
  // forward here too, or calls to it stop short of inner_.
  std::string FieldText(EngineField f) override { return inner_.FieldText(f); }
  void SetFieldText(EngineField f, std::string_view t) override { inner_.SetFieldText(f, t); }
  void UpdateData(SamplingWindow w, DataDirection d) override { inner_.UpdateData(w, d); }
  void SetScrollRange(EngineScrollBar b, int lo, int hi) override {
    inner_.SetScrollRange(b, lo, hi);
  }
  void SetScrollPos(EngineScrollBar b, int p) override { inner_.SetScrollPos(b, p); }
  void RepaintPopulation() override { inner_.RepaintPopulation(); }
  void SetSettingsFields(std::string_view m, std::string_view s) override {
    inner_.SetSettingsFields(m, s);
  }
  void PlotHistogram() override { inner_.PlotHistogram(); }
  void UpdatePlotFrame() override { inner_.UpdatePlotFrame(); }
  void UpdateLatestBar() override { inner_.UpdateLatestBar(); }
  void PlaceSlider(int s) override { inner_.PlaceSlider(s); }
  void Redraw() override { inner_.Redraw(); }
  void Refresh() override { inner_.Refresh(); }
  void Rebin() override { inner_.Rebin(); }
  void RepaintDistribution() override { inner_.RepaintDistribution(); }
  void SyncDistributionSpeedButtons() override { inner_.SyncDistributionSpeedButtons(); }
  void RefreshFaces() override { inner_.RefreshFaces(); }
  void RelocateHighlight() override { inner_.RelocateHighlight(); }
  void DrawSampleLarge(int r) override {
    // Forwarding comes first so that the chosen sample is already drawn when the window is
    // captured. Save runs nested inside the draw, before control returns to the engine. If the
    // index is never reached, no picture is written and nothing in the test reports it.
    inner_.DrawSampleLarge(r);
    if (r == grab_at_) Save(session_, "mid_draw_speed3");
  }
  void RedrawSamples() override { inner_.RedrawSamples(); }
  void RepaintSamples() override { inner_.RepaintSamples(); }
  void SyncSamplesSpeedButtons() override { inner_.SyncSamplesSpeedButtons(); }
  void ShowSelectedSample() override { inner_.ShowSelectedSample(); }
  void ComputeCriticalValue() override { inner_.ComputeCriticalValue(); }
  void DrawIntervalPage() override { inner_.DrawIntervalPage(); }
  void ClearIntervalPlot() override { inner_.ClearIntervalPlot(); }
  void DrawIntervalRow(int n, int r) override { inner_.DrawIntervalRow(n, r); }
  void UpdateIntervalPlot() override { inner_.UpdateIntervalPlot(); }
  void CountCoverage() override { inner_.CountCoverage(); }
  void RedrawIntervals() override { inner_.RedrawIntervals(); }
  void RepaintIntervals() override { inner_.RepaintIntervals(); }
  void SyncIntervalsSpeedButtons() override { inner_.SyncIntervalsSpeedButtons(); }
  void SetStatusText(std::string_view t) override { inner_.SetStatusText(t); }
  void ShowMessage(std::string_view t) override { inner_.ShowMessage(t); }
  void BeginDraw() override { inner_.BeginDraw(); }
  void EndDraw() override { inner_.EndDraw(); }
  bool StopRequested() override { return inner_.StopRequested(); }
  void Pause(int m) override { inner_.Pause(m); }
  std::int64_t CalendarTime() override { return inner_.CalendarTime(); }

 private:
  ProgramWindows& inner_;
  SamplesSession& session_;
  int grab_at_;
};

TEST(SamplesPictures, Render) {
  // One session serves the whole test, so each picture builds on the state left by the steps
  // before it, and reordering steps changes later pictures. Nothing is asserted about the images.
  SamplesSession session(PictureScale());
  Save(session, "empty");
  session.ChooseShape(res::kCmdShapeNormal);
  session.Draw(25, 20);
  SaveViews(session, "normal_n25");

  // The limits dragged in, then the shown sample selected by a click on it.
  session.DragGrip(session.State().samples_view.limit_low_rect, session.X(35 + 22 * 3.5));
  // The two drags end at 35 + 22 * 3.5 = 112 and 35 + 22 * 6.5 = 178, each passed through
  // session.X. This grip's rectangle is read after the first drag has finished.
  session.DragGrip(session.State().samples_view.limit_high_rect, session.X(35 + 22 * 6.5));
  Save(session, "limits_dragged");
  session.Scroll(fw::ScrollCode::kLineUp);
  // The x of 150 falls between the two drag targets, 112 and 178.
  session.ClickAt({session.X(150), session.Y(150)});
  Save(session, "selected_single");
  session.Click(sid::kViewToggle);
  // No new click is made on a sample, so this picture shows the earlier selection in the six view
  // at another scroll position.
  session.Scroll(fw::ScrollCode::kThumbTrack, 14);
  Save(session, "selected_six");
  // Returns to the single view, which SaveViews relies on for its file names.
  session.Click(sid::kViewToggle);

  // The smallest sample size, then a large one, with the shape unchanged and still 20 samples
  // each.
  session.Draw(1, 20);
  SaveViews(session, "normal_n1");
  session.Draw(1000, 20);
  SaveViews(session, "normal_n1000");

  session.Choose(res::kCmdMeasureDiscrete);
  session.ChooseShape(res::kCmdShapeSkewPlus);
  session.Draw(30, 20);
  SaveViews(session, "discrete_n30");

  session.ChooseBinomial(9);  // p = 0.40
  session.Draw(25, 20);
  SaveViews(session, "binomial_n25");

  // Leaves the binomial measure before a shape is chosen for the last picture.
  session.Choose(res::kCmdMeasureContinuous);
  session.ChooseShape(res::kCmdShapeBimodal);
  // The fields are typed in, not passed to session.Draw, because this draw has to go through the
  // wrapper below.
  session.Type(sid::kSampleSize, "40");
  session.Type(sid::kNumberOfSamples, "12");
  session.Click(sid::kSpeed3);
  // Index 7 lies well inside the 12 samples requested, so the draw is still under way at the
  // capture.
  GrabMidDraw grabbing(session.Windows(), session, 7);
  // Calls the engine directly on the session's own state, with the wrapper in place of the
  // session's windows. The picture is saved from within this call.
  DrawSamples(session.State(), grabbing);
}

}  // namespace
}  // namespace orvane::testing
