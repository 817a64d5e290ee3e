// Control ids of every dialog, one namespace per window, named for what the control does.
#pragma once

namespace orvane::res {

namespace about {
inline constexpr int kOk = 1;
}  // namespace about

namespace population {
// The four picture buttons that load the example shapes 1 to 4 (ids in that order).
inline constexpr int kExample1 = 1003;
inline constexpr int kExample2 = 1002;
inline constexpr int kExample3 = 1004;
inline constexpr int kExample4 = 1005;
// The shape-name box over the plot, which opens the menu of shapes.
inline constexpr int kShapeName = 1006;
// The eleven heights (Discrete bars, Continuous grab handles) at the values 0..10, for the
// keyboard and screen readers: kHeight0 + v is the height at v.
inline constexpr int kHeight0 = 1010;
inline constexpr int kHeightCount = 11;
}  // namespace population

namespace binomial {
inline constexpr int kClear = 1;
// The p buttons run from 2 (".05") to 21 ("1.00"); the p of button id is (id - 1) * 0.05.
inline constexpr int kFirstProportion = 2;
inline constexpr int kLastProportion = 21;
}  // namespace binomial

namespace settings {
inline constexpr int kMeanEdit = 1113;
inline constexpr int kSdEdit = 1114;
inline constexpr int kDefault = 1115;
inline constexpr int kCancel = 1116;
inline constexpr int kSet = 1117;
inline constexpr int kMeanCaption = 1118;
inline constexpr int kSdCaption = 1119;
}  // namespace settings

namespace dist {
inline constexpr int kDrawSamples = 1001;
inline constexpr int kSampleSize = 1012;
inline constexpr int kNumberOfSamples = 1013;
inline constexpr int kWidth201 = 1014;
inline constexpr int kNormalOutline = 1015;
inline constexpr int kWidth101 = 1016;
inline constexpr int kWidth51 = 1017;
inline constexpr int kWidth21 = 1018;
inline constexpr int kPopulationOutline = 1019;
inline constexpr int kSeriesMode = 1020;
inline constexpr int kTotalDrawn = 1021;
inline constexpr int kMeanOfMeans = 1022;
inline constexpr int kMeanOfSds = 1023;
inline constexpr int kSdOfMeans = 1024;
inline constexpr int kSdOfSds = 1025;
inline constexpr int kStandardError = 1026;
inline constexpr int kObservedCount = 1027;
inline constexpr int kObservedProportion = 1028;
inline constexpr int kNormalCount = 1029;
inline constexpr int kNormalProportion = 1030;
inline constexpr int kTCount = 1031;
inline constexpr int kTProportion = 1032;
inline constexpr int kScrollBar = 1035;
// The two sliders' grips under the axis, for the keyboard and screen readers.
inline constexpr int kSlider1 = 1036;
inline constexpr int kSlider2 = 1037;
// The histogram's bars for the keyboard and screen readers.
inline constexpr int kHistogramCells = 1038;
inline constexpr int kSpeedF = 1040;
inline constexpr int kSpeed4 = 1041;
inline constexpr int kSpeed3 = 1042;
inline constexpr int kSpeed2 = 1043;
inline constexpr int kSpeedS = 1044;
}  // namespace dist

namespace samples {
inline constexpr int kDrawSamples = 1002;
inline constexpr int kSeriesMode = 1042;
inline constexpr int kViewToggle = 1044;
inline constexpr int kSampleSize = 1045;
inline constexpr int kNumberOfSamples = 1046;
inline constexpr int kScrollBar = 1047;
inline constexpr int kSpeed2 = 1048;
inline constexpr int kSpeedS = 1049;
inline constexpr int kSpeedF = 1050;
inline constexpr int kSpeed4 = 1051;
inline constexpr int kSpeed3 = 1052;
// The two limits' grips under the large histogram, for the keyboard and screen readers.
inline constexpr int kLowLimit = 1053;
inline constexpr int kHighLimit = 1054;
// The samples of the listing for the keyboard and screen readers.
inline constexpr int kSampleCells = 1055;
}  // namespace samples

namespace intervals {
inline constexpr int kScrollBar = 1047;
inline constexpr int kSampleSize = 1087;
inline constexpr int kNumberOfSamples = 1088;
inline constexpr int kSeriesMode = 1089;
inline constexpr int kConfidenceLevel = 1090;
inline constexpr int kSided = 1091;
inline constexpr int kEnd = 1092;
inline constexpr int kSigmaKnown = 1093;
inline constexpr int kCriticalKind = 1094;
inline constexpr int kDrawSamples = 1095;
inline constexpr int kSortOn = 1100;
inline constexpr int kCriticalValue = 1101;
inline constexpr int kSortOff = 1102;
inline constexpr int kTotalDrawn = 1103;
inline constexpr int kInCount = 1104;
inline constexpr int kInPercent = 1105;
inline constexpr int kOutCount = 1106;
inline constexpr int kOutPercent = 1107;
inline constexpr int kSpeedS = 1108;
inline constexpr int kSpeed2 = 1109;
inline constexpr int kSpeed3 = 1110;
inline constexpr int kSpeed4 = 1111;
inline constexpr int kSpeedF = 1112;
// The hypothesised mean of the Possible Mu display, for the keyboard and screen readers.
inline constexpr int kPossibleMu = 1120;
// The interval rows of the page for the keyboard and screen readers.
inline constexpr int kIntervalCells = 1121;
}  // namespace intervals

namespace seed {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kEdit = 1201;
// Why a typed seed was refused; empty until one is.
inline constexpr int kRefusal = 1202;
// The seed of the current series, or that there is none.
inline constexpr int kSeries = 1203;
}  // namespace seed

}  // namespace orvane::res
