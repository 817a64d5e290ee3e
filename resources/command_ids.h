// Command ids of the main menu (menu 128), the shape popup menu (menu 139) and the standard
// commands the accelerators reach, plus the resource ids of the dialogs, menus and icon.
#pragma once

namespace orvane::res {

// Resource ids.
inline constexpr int kDialogAbout = 100;
inline constexpr int kDialogBinomial = 133;
inline constexpr int kDialogPopulation = 134;
inline constexpr int kDialogDistribution = 137;
inline constexpr int kDialogSamples = 138;
inline constexpr int kDialogIntervals = 149;
inline constexpr int kDialogSettings = 150;
inline constexpr int kDialogSeed = 151;
inline constexpr int kMenuMain = 128;
inline constexpr int kMenuShapePopup = 139;
inline constexpr int kIconApp = 128;

// File menu and the standard commands (always greyed or without a handler of ours).
inline constexpr int kCmdFileNew = 57600;
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdFilePrintSetup = 57606;
inline constexpr int kCmdFilePrint = 57607;
inline constexpr int kCmdFilePrintPreview = 57609;
inline constexpr int kCmdAppExit = 57665;
inline constexpr int kCmdHelpAbout = 57664;
inline constexpr int kCmdEditCopy = 57634;

// Lesson files: File > Open Session, Save Session, Save Session As and the Open Recent items.
inline constexpr int kCmdFileSave = 57603;
inline constexpr int kCmdFileSaveAs = 57604;
inline constexpr int kCmdFileRecent1 = 57616;
inline constexpr int kRecentSessionItems = 4;

// The classroom commands: export of the series and of a window's picture, the seed of the draws.
inline constexpr int kCmdFileExportSamples = 32799;
inline constexpr int kCmdFileSavePicture = 32800;
inline constexpr int kCmdOptionsSeed = 32798;
// The Draw menu: the active window's DRAW SAMPLES and ADD MORE / NEW SERIES buttons from the keys.
inline constexpr int kCmdDrawSamples = 32801;
inline constexpr int kCmdDrawAddMore = 32802;

// A population from data: File > Open Data, Edit > Paste Data, Edit > Swap Success and Failure.
inline constexpr int kCmdFileOpenData = 32803;
inline constexpr int kCmdEditPasteData = 32804;
inline constexpr int kCmdEditSwapSuccess = 32805;

// Window menu.
// In front of a class: the windows side by side, one alone on the screen, arranging at start-up,
// and the first steps.
inline constexpr int kCmdWindowArrange = 32830;
inline constexpr int kCmdWindowFullScreen = 32831;
inline constexpr int kCmdOptionsArrangeAtStartup = 32832;
inline constexpr int kCmdHelpGettingStarted = 32833;
inline constexpr int kCmdWindowPopulation = 32771;
inline constexpr int kCmdWindowDistribution = 32772;
inline constexpr int kCmdWindowIntervals = 32773;
inline constexpr int kCmdWindowSettings = 32774;
inline constexpr int kCmdWindowClose = 32775;
inline constexpr int kCmdWindowSamples = 32788;

// Measurement menu.
inline constexpr int kCmdMeasureBinomial = 32776;
inline constexpr int kCmdMeasureDiscrete = 32777;
inline constexpr int kCmdMeasureContinuous = 32778;

// Options menu.
inline constexpr int kCmdOptionsObservedValues = 32789;
inline constexpr int kCmdOptionsZValues = 32790;
inline constexpr int kCmdOptionsTValues = 32791;
inline constexpr int kCmdOptionsProportionAbove = 32792;
inline constexpr int kCmdOptionsProportionBelow = 32793;
inline constexpr int kCmdOptionsOneSlider = 32794;
inline constexpr int kCmdOptionsTwoSlidersSeparate = 32795;
inline constexpr int kCmdOptionsTwoSlidersTandem = 32796;
inline constexpr int kCmdOptionsPossibleMu = 32797;

// Options > Statistic and Options > Proportion Interval.
inline constexpr int kCmdStatisticMean = 32850;
inline constexpr int kCmdStatisticMedian = 32851;
inline constexpr int kCmdStatisticSd = 32852;
inline constexpr int kCmdStatisticVariance = 32853;
inline constexpr int kCmdIntervalWald = 32854;
inline constexpr int kCmdIntervalWilson = 32855;
inline constexpr int kCmdIntervalAgrestiCoull = 32856;
inline constexpr int kCmdIntervalClopperPearson = 32857;

// The Population window's shape popup menu.
inline constexpr int kCmdShapeClear = 32780;
inline constexpr int kCmdShapeBimodal = 32781;
inline constexpr int kCmdShapeNormal = 32782;
inline constexpr int kCmdShapeSkewMinus = 32783;
inline constexpr int kCmdShapeSkewPlus = 32784;
inline constexpr int kCmdShapeTrimodal = 32785;
inline constexpr int kCmdShapeUShaped = 32786;
inline constexpr int kCmdShapeUniform = 32787;

}  // namespace orvane::res
