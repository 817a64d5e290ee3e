// The main frame: the menu bar with its Window, Measurement and Options commands, the status bar,
// and the floating windows it creates, shows, hides and places. Creating it runs the start-up
// sequence: the frame sized to the screen, the six windows created as if chosen from the Window
// menu (only the Population window shown) and placed to the right of the Population window.
#pragma once

#include <memory>

#include "core/window_context.h"
#include "framework/main_frame.h"

namespace orvane {

class CPopulationDlg;
class CBinomialDlg;
class CDistributionDlg;
class CSamplesDlg;
class CIntervalsDlg;
class CSettingsDlg;

// The frame's height leaves this much of the screen free below it.
inline constexpr int kFrameHeightMargin = 55;

class CMainFrame : public fw::MainFrame {
 public:
  // Builds the frame hidden and runs the start-up sequence; the caller sets the title and shows it.
  explicit CMainFrame(const WindowContext& context);
  ~CMainFrame() override;

 protected:
  void OnCommand(int id) override;
  void OnUpdateCommand(int id, fw::CommandUi& ui) override;

 private:
  // Window menu.
  void ShowPopulationWindow();
  void ShowDistributionWindow();
  void ShowSamplesWindow();
  void ShowIntervalsWindow();
  void ShowSettingsDialog();
  void CloseActiveWindow();

  // Measurement menu.
  enum class Mode { kBinomial, kDiscrete, kContinuous };
  void ChooseMode(Mode mode);
  void SwitchToBinomial();
  void SwitchFromBinomial();
  void ResetSettings();
  void SetModeFlags(Mode mode);
  // A change of mode that clears the population also names it "DISTRIBUTION" again.
  void ClearPopulationForNewMode();

  // Options menu.
  void ChooseValues(int show_z, int show_t);
  void TogglePossibleMu();
  // Refresh of the Distribution window when it is open.
  void RedrawDistribution();

  // Each creates its window unless it exists.
  void CreatePopulationWindow();
  void CreateBinomialWindow();
  // Step 6 of the start-up: the other windows' left edges on the Population window's right edge.
  void PlaceWindows();

  WindowContext context_;
  ProgramState& state_;
  // The windows live as long as the frame; their pointers are also kept in the program state.
  std::unique_ptr<CPopulationDlg> population_;
  std::unique_ptr<CBinomialDlg> binomial_;
  std::unique_ptr<CDistributionDlg> distribution_;
  std::unique_ptr<CSamplesDlg> samples_;
  std::unique_ptr<CIntervalsDlg> intervals_;
  std::unique_ptr<CSettingsDlg> settings_;
};

}  // namespace orvane
