// The main menu bar (menu 128) and the Population window's shape popup (menu 139).
#include <array>

#include "resources/command_ids.h"
#include "resources/resource_types.h"

namespace orvane::res {
namespace {

using Kind = MenuItemTemplate::Kind;

// Opens a submenu in the flat item list. The items up to the matching End belong to it, and a
// Begin inside it nests one level deeper, as Open Recent does within File. The id is 0 because a
// submenu title issues no command.
constexpr MenuItemTemplate Begin(std::string_view title) {
  return {Kind::kSubmenuBegin, 0, title};
}
// Closes the innermost open submenu, like a closing bracket. Each Begin needs exactly one End:
// without the one after the fourth recent file, Save Session and the items after it would fall
// inside Open Recent.
constexpr MenuItemTemplate End() {
  return {Kind::kSubmenuEnd, 0, ""};
}
constexpr MenuItemTemplate Separator() {
  return {Kind::kSeparator, 0, ""};
}
// The text holds the whole label: & marks the mnemonic letter and a tab sets off the shortcut. The
// shortcut is only text here, so changing it does not change which keys work.
constexpr MenuItemTemplate Item(int id, std::string_view text) {
  return {Kind::kCommand, id, text};
}

// The item texts of Proportion Above and Below change with the number of sliders; these are the
// texts with one slider, as the program starts.
constexpr std::array kMainMenu{
    Begin("&File"),
    Item(kCmdFileOpen, "&Open Session...\tCtrl+O"),
    Begin("Open Recen&t"),
    Item(kCmdFileRecent1, "1"),
    Item(kCmdFileRecent1 + 1, "2"),
    Item(kCmdFileRecent1 + 2, "3"),
    Item(kCmdFileRecent1 + 3, "4"),
    End(),
    Item(kCmdFileSave, "&Save Session\tCtrl+S"),
    Item(kCmdFileSaveAs, "Save Session &As..."),
    Item(kCmdFileOpenData, "Open &Data...\tCtrl+Shift+O"),
    Separator(),
    Item(kCmdFileExportSamples, "&Export Samples..."),
    Item(kCmdFileSavePicture, "Save P&icture..."),
    Separator(),
    Item(kCmdFilePrint, "&Print...\tCtrl+P"),
    Item(kCmdFilePrintPreview, "Print Pre&view"),
    Item(kCmdFilePrintSetup, "P&rint Setup..."),
    Separator(),
    Item(kCmdAppExit, "E&xit"),
    End(),
    Begin("&Edit"),
    Item(kCmdEditCopy, "&Copy\tCtrl+C"),
    Item(kCmdEditPasteData, "&Paste Data"),
    Item(kCmdEditSwapSuccess, "S&wap Success and Failure"),
    End(),
    Begin("&Window"),
    Item(kCmdWindowPopulation, "&Population\tCtrl+1"),
    Item(kCmdWindowSamples, "&Samples\tCtrl+2"),
    Item(kCmdWindowDistribution, "&Orvane\tCtrl+3"),
    Item(kCmdWindowIntervals, "&Confidence Intervals\tCtrl+4"),
    Separator(),
    Item(kCmdWindowSettings, "Population &Settings"),
    Separator(),
    Item(kCmdWindowClose, "&Close Window\tCtrl+W"),
    Separator(),
    Item(kCmdWindowArrange, "&Arrange"),
    Item(kCmdWindowFullScreen, "&Full Screen\tF11"),
    End(),
    Begin("&Measurement"),
    Item(kCmdMeasureBinomial, "&Binomial"),
    Item(kCmdMeasureDiscrete, "&Discrete"),
    Item(kCmdMeasureContinuous, "&Continuous"),
    End(),
    Begin("&Draw"),
    Item(kCmdDrawSamples, "&Draw Samples\tCtrl+D"),
    Item(kCmdDrawAddMore, "&Add More\tCtrl+M"),
    End(),
    Begin("Options"),
    Item(kCmdOptionsObservedValues, "&Observed Values"),
    Item(kCmdOptionsZValues, "&Z-Values"),
    Item(kCmdOptionsTValues, "&T-Values"),
    Separator(),
    Item(kCmdOptionsProportionAbove, "Proportion &Above"),
    Item(kCmdOptionsProportionBelow, "Proportion &Below"),
    Separator(),
    Item(kCmdOptionsOneSlider, "&One Slider"),
    Item(kCmdOptionsTwoSlidersSeparate, "Two Sliders &Separate"),
    Item(kCmdOptionsTwoSlidersTandem, "Two Sliders Tandem"),
    Separator(),
    Item(kCmdOptionsPossibleMu, "Possible Mu"),
    Separator(),
    Begin("Statisti&c"),
    Item(kCmdStatisticMean, "&Mean"),
    Item(kCmdStatisticMedian, "M&edian"),
    Item(kCmdStatisticSd, "&Standard Deviation (n - 1)"),
    Item(kCmdStatisticVariance, "&Variance (n - 1)"),
    End(),
    Begin("Proportion &Interval"),
    Item(kCmdIntervalWald, "&Wald"),
    Item(kCmdIntervalWilson, "Wilson &Score"),
    Item(kCmdIntervalAgrestiCoull, "&Agresti-Coull"),
    Item(kCmdIntervalClopperPearson, "&Clopper-Pearson (Exact)"),
    End(),
    Separator(),
    Item(kCmdOptionsSeed, "S&eed..."),
    Separator(),
    Item(kCmdOptionsArrangeAtStartup, "Arrange At Start-&up"),
    End(),
    Begin("&Help"),
    Item(kCmdHelpGettingStarted, "&Getting Started"),
    Item(kCmdHelpAbout, "&About Orvane..."),
    End(),
};

// The shapes are children of the single "PopUp" submenu, not top-level entries, so code that shows
// them has to go one level down.
constexpr std::array kShapePopup{
    Begin("PopUp"),
    Item(kCmdShapeBimodal, "Bimodal"),
    Item(kCmdShapeNormal, "Normal"),
    Item(kCmdShapeSkewMinus, "Skew -"),
    Item(kCmdShapeSkewPlus, "Skew +"),
    Item(kCmdShapeTrimodal, "Trimodal"),
    Item(kCmdShapeUShaped, "U-Shaped"),
    Item(kCmdShapeUniform, "Uniform"),
    Separator(),
    Item(kCmdShapeClear, "&Clear"),
    End(),
};

// The two item lists are std::array types of different lengths. Wrapping each in a MenuTemplate
// gives them one common type, so a single array can hold both and be searched by id.
const std::array kMenus{
    MenuTemplate{kMenuMain, kMainMenu},
    MenuTemplate{kMenuShapePopup, kShapePopup},
};

}  // namespace

// Returns a pointer into the static table, which the caller does not own and which stays valid
// while the program runs.
const MenuTemplate* FindMenuTemplate(int id) {
  // Iterates by reference because the address of the element is returned; a copy would not outlive
  // the call.
  for (const MenuTemplate& menu : kMenus) {
    if (menu.id == id) return &menu;
  }
  // An id other than those of the two menus ends here, so callers must check for nullptr before
  // using the items.
  return nullptr;
}

}  // namespace orvane::res
