// The main frame: the menu bar with its File, Edit, Window, Measurement, Draw and Options
// commands, the status bar, and the floating windows it creates, shows, hides and places. Creating
// it runs the start-up sequence: the frame sized to the screen, the six windows created as if
// chosen from the Window menu (only the Population window shown) and placed to the right of the
// Population window. The frame owns the windows: it is the only place that knows them all, and the
// cross-window interface reaches them through it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/main_frame.h"
#include "logic/intervals/proportion_interval_method.h"
#include "logic/population/measurement_mode.h"
#include "logic/stats/sample_statistic.h"
#include "window_common/window_context.h"

namespace orvane {

class CPopulationDlg;
class CBinomialDlg;
class CDistributionDlg;
class CSamplesDlg;
class CIntervalsDlg;
class CSettingsDlg;
class AppProgramWindows;
struct DataPopulationPlan;
struct ProgramState;
enum class SliderMode;

class CMainFrame : public fw::MainFrame {
 public:
  // Builds the frame hidden and runs the start-up sequence; the caller sets the title and shows it.
  // `windows` is the implementation behind context.windows: the frame attaches itself to it for
  // its lifetime.
  CMainFrame(const WindowContext& context, AppProgramWindows& windows);
  ~CMainFrame() override;

  // The windows, or nullptr before they are created.
  CPopulationDlg* PopulationWindow() const { return population_.get(); }
  CBinomialDlg* BinomialWindow() const { return binomial_.get(); }
  CDistributionDlg* DistributionWindow() const { return distribution_.get(); }
  CSamplesDlg* SamplesWindow() const { return samples_.get(); }
  CIntervalsDlg* IntervalsWindow() const { return intervals_.get(); }
  CSettingsDlg* SettingsDialog() const { return settings_.get(); }

  // Lesson files (main_frame_session.cpp). Opens the file as the session; a file that cannot be
  // read or is refused changes nothing and says why, naming the file, in one message box (or, with
  // `report` kReturn, only in the returned text). Returns the problem, empty when it opened.
  enum class Report { kMessageBox, kReturn };
  std::string OpenSessionFile(const std::string& path, Report report = Report::kMessageBox);
  // The same for the recovery file of a session lost in a crash: it becomes no file of the
  // session's (Save asks where) and no recent file.
  std::string RestoreSessionFile(const std::string& path);
  // The file the session was last opened from or saved to, empty when none.
  const std::string& SessionPath() const { return session_path_; }
  // File > Open Data on this file, as if chosen in the open dialog (or dropped); a column name
  // chooses that column instead of asking (--data FILE --column NAME).
  // File > Open Data on a file; a refusal is shown in a box, or only returned (kReturn, where no
  // one could answer a box, as in the picture tool, which also refuses to ask for a column).
  std::string OpenDataFile(const std::string& path, const std::string& column_name = {},
                           Report report = Report::kMessageBox);

 protected:
  void OnCommand(int id) override;
  void OnUpdateCommand(int id, fw::CommandUi& ui) override;
  void OnDropFile(const std::string& path) override;

 private:
  // Window menu.
  void ShowPopulationWindow();
  void ShowDistributionWindow();
  void ShowSamplesWindow();
  void ShowIntervalsWindow();
  void ShowSettingsDialog();
  void CloseActiveWindow();

  // Measurement menu.
  void ChooseMode(MeasurementMode mode);
  void SwitchToBinomial();
  void SwitchFromBinomial();
  // `same_mode`: the mode chosen is the one in force.
  void ResetSettings(bool same_mode);
  // A change of mode that clears the population also names it "DISTRIBUTION" again.
  void ClearPopulationForNewMode();

  // Options menu.
  enum class ShownValues { kObserved, kZ, kT };
  void ChooseValues(ShownValues values);
  // Options > Statistic and Options > Proportion Interval (main_frame_statistic.cpp).
  void ChooseStatistic(SampleStatistic statistic);
  void ChooseIntervalMethod(ProportionIntervalMethod method);
  // The check and enabled state of their items; false for any other command.
  bool UpdateStatisticCommand(int id, fw::CommandUi& ui);
  void ChooseProportionSide(int above);
  void ChooseSliderMode(SliderMode mode);
  void TogglePossibleMu();
  // Refresh of the Distribution window when it is open.
  void RedrawDistribution();
  void AskForSeed();

  // Help menu.
  void ShowAboutBox();
  void ShowGettingStarted();

 public:
  // Window > Arrange (main_frame_arrange.cpp): the shown windows side by side, as large as the
  // window area allows at one zoom.
  void ArrangeWindows();
  // At start-up, with Options > Arrange At Start-up: the four plot windows (shown or still to be
  // shown) side by side at their own size, when the area holds them so.
  void ArrangeAtStartup();

 private:
  // The windows Arrange places, in its order; with only_shown those on the screen now.
  std::vector<fw::Dialog*> WindowsToArrange(bool only_shown) const;
  // Places them; false (nothing moved) when the zoom would be below min_zoom.
  bool PlaceSideBySide(const std::vector<fw::Dialog*>& windows, double min_zoom, double max_zoom);

  // The Draw menu (main_frame_draw.cpp): the DRAW SAMPLES and ADD MORE / NEW SERIES buttons of
  // the active window when it is one of the Distribution, Samples and Intervals windows and
  // shown, else of the first of them shown; nullptr when none is.
  struct SamplingButtons {
    fw::Dialog* window = nullptr;
    int draw_samples = 0;
    int series_mode = 0;
  };
  SamplingButtons ActiveSamplingWindow() const;
  void ClickSamplingButton(int SamplingButtons::*button);

  // File > Export Samples, File > Save Picture, Edit > Copy (main_frame_export.cpp).
  void ExportSamples();
  void SavePicture();
  void CopyPicture();
  // The window whose picture Save Picture and Copy take: the active window when it is shown,
  // else the first shown of the Population (or Binomial), Distribution, Samples and Intervals
  // windows; no window when none is.
  struct PictureSource {
    const fw::Dialog* window = nullptr;
    std::string file_name;  // suggested: "samples.png"
    std::string title;      // for messages: "Samples"
  };
  PictureSource PictureWindow() const;

  // File > Open Session, Open Recent, Save Session, Save Session As (main_frame_session.cpp).
  void AskForSessionToOpen();
  void OpenRecentSession(int index);
  void SaveSession();
  void SaveSessionAs();
  void WriteSessionFile(const std::string& path);
  std::string ReadAndApplySessionFile(const std::string& path, Report report);
  std::string RecentItemText(int index) const;
  // File > Open Data, Edit > Paste Data, Edit > Swap Success and Failure (main_frame_data.cpp).
  void OpenData();
  void PasteData();
  void SwapSuccess();
  std::string LoadData(const std::string& text, const std::string& source,
                       const std::string& column_name, Report report = Report::kMessageBox);
  std::string RefuseData(const std::string& source, const std::string& reason,
                         Report report = Report::kMessageBox);
  void ShowDataPopulation(const DataPopulationPlan& plan, const std::string& source,
                          const std::string& column_name);
  // Every window after the data's population was set; the status bar says `summary` and where
  // the data came from.
  void ShowDataSource(const std::string& summary);

  // Each creates its window unless it exists.
  void CreatePopulationWindow();
  void CreateBinomialWindow();
  // Step 6 of the start-up: the other windows' left edges on the Population window's right edge.
  void PlaceWindows();

  WindowContext context_;
  ProgramState& state_;
  AppProgramWindows& windows_;
  // The windows live as long as the frame.
  std::unique_ptr<CPopulationDlg> population_;
  std::unique_ptr<CBinomialDlg> binomial_;
  std::unique_ptr<CDistributionDlg> distribution_;
  std::unique_ptr<CSamplesDlg> samples_;
  std::unique_ptr<CIntervalsDlg> intervals_;
  std::unique_ptr<CSettingsDlg> settings_;
  std::string session_path_;
};

}  // namespace orvane
