// What a class takes out of the program: File > Export Samples writes the series as CSV, File >
// Save Picture the active window's picture as PNG at the window's scale, Edit > Copy (Ctrl+C) puts
// that picture on the clipboard. A cancelled save writes nothing; a write error is reported in a
// message box and changes nothing.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
#include "support/app_draw.h"
#include "support/files.h"
#include "support/pixels.h"
#include "support/session_options.h"
#include "support/test_driver.h"
#include "support/user_answers.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
namespace fwt = fw::testing;

using test::ReadWhole;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Both pictures the same size and every pixel alike.
bool SamePicture(const QImage& saved, const fw::Image& shown) {
  if (saved.width() != shown.Width() || saved.height() != shown.Height()) return false;
  for (int y = 0; y < saved.height(); ++y) {
    for (int x = 0; x < saved.width(); ++x) {
      const QRgb p = saved.pixel(x, y);
      if (fw::Color(qRed(p), qGreen(p), qBlue(p)) != shown.PixelAt(x, y)) return false;
    }
  }
  return true;
}

class AppExportTest : public ::testing::Test {
 protected:
  explicit AppExportTest(double scale = 1.0) : app_(test::SeededSession(5, scale)) {
    app_.InitInstance();
  }

  CMainFrame& frame() { return app_.Frame(); }
  ProgramState& state() { return app_.State(); }
  bool Choose(int command) { return fwt::ChooseMenuCommand(frame(), command); }
  bool Enabled(int command) { return fwt::GetMenuItemState(frame(), command).enabled; }
  std::vector<std::string> FilesInFolder() { return test::Names(folder_); }

  COrvaneApp app_;
  test::TemporaryFolder temporary_;
  const fs::path& folder_ = temporary_.Path();
  fwt::SaveDialogCapture save_dialog_;
  fwt::MessageBoxCapture boxes_;
};

TEST_F(AppExportTest, ExportSamplesWritesTheSeriesAsCsvWhereTheUserChose) {
  EXPECT_FALSE(Enabled(res::kCmdFileExportSamples));
  test::DrawNormalSamples(app_, 4, 30);
  ASSERT_TRUE(Enabled(res::kCmdFileExportSamples));

  const fs::path path = folder_ / "series.csv";
  save_dialog_.ChooseNext(path.string());
  ASSERT_TRUE(Choose(res::kCmdFileExportSamples));
  ASSERT_EQ(save_dialog_.Requests().size(), 1u);
  EXPECT_EQ(save_dialog_.Requests()[0].title, "Export Samples");
  EXPECT_EQ(save_dialog_.Requests()[0].suggested_name, "samples.csv");

  const std::vector<std::string> lines = Lines(ReadWhole(path));
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[0].rfind("sample,sorted_position,mean,sd,median,x1,x2,x3,x4,raw_mean,", 0), 0u);
  EXPECT_EQ(lines[30].rfind("30,", 0), 0u);
  EXPECT_EQ(frame().StatusText(), "30 samples saved in " + path.string());
  EXPECT_TRUE(boxes_.Messages().empty());
}

TEST_F(AppExportTest, ACancelledOrFailedExportLeavesFilesAndProgramAsTheyWere) {
  test::DrawNormalSamples(app_, 4, 30);
  const std::vector<float> means = test::SeriesMeans(state());
  const fs::path kept = folder_ / "samples.csv";
  test::WriteWhole(kept, "last week's series\n");
  const std::string status = frame().StatusText();

  // Cancelled: the dialog answers nothing.
  ASSERT_TRUE(Choose(res::kCmdFileExportSamples));
  // A folder that is not there.
  const fs::path missing = folder_ / "gone" / "samples.csv";
  save_dialog_.ChooseNext(missing.string());
  ASSERT_TRUE(Choose(res::kCmdFileExportSamples));
  ASSERT_EQ(boxes_.Messages().size(), 1u);
  EXPECT_EQ(boxes_.Messages()[0].caption, "Orvane");
  EXPECT_EQ(boxes_.Messages()[0].text, "The samples could not be saved in " + missing.string() +
                                           ": No such file or directory.");

  EXPECT_EQ(ReadWhole(kept), "last week's series\n");
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"samples.csv"});
  EXPECT_EQ(test::SeriesMeans(state()), means);
  EXPECT_EQ(frame().StatusText(), status);
}

// The real save dialog, answered as the student answers it: the path typed and Return. Over a
// file that is there, the dialog asks first in a box of its own, opened inside the dialog: Escape
// there keeps the old file (the dialog then stays, and is cancelled), a click on Yes replaces it.
TEST_F(AppExportTest, TheRealSaveDialogAndItsQuestionOverAnOldFileTakeTheUsersInput) {
  test::DrawNormalSamples(app_, 4, 30);
  const fs::path path = folder_ / "series.csv";
  std::ofstream(path, std::ios::binary) << "last week's series\n";
  bool replace = false;
  fwt::UserAnswers answers([&](fwt::WaitingWindow& w) {
    if (w.WhatKind() == fwt::WaitingWindow::Kind::kMessageBox) {
      if (!replace) return w.PressKey("Escape");
      EXPECT_TRUE(w.ClickButton("Yes"));
      return;
    }
    ASSERT_EQ(w.WhatKind(), fwt::WaitingWindow::Kind::kSaveDialog);
    ASSERT_TRUE(w.TypeIntoField(path.string()));
    w.PressKey("Return");
  });
  ASSERT_TRUE(Choose(res::kCmdFileExportSamples));
  EXPECT_EQ(ReadWhole(path), "last week's series\n");
  replace = true;
  ASSERT_TRUE(Choose(res::kCmdFileExportSamples));
  EXPECT_EQ(Lines(ReadWhole(path)).size(), 31u);

  ASSERT_EQ(answers.Windows().size(), 4u);
  for (const fwt::UserAnswers::Opened& w : answers.Windows()) {
    EXPECT_TRUE(w.closed_by_user) << w.text;
    EXPECT_FALSE(w.while_input_held) << w.text;
  }
  EXPECT_EQ(answers.Count(fwt::WaitingWindow::Kind::kMessageBox), 2);
  EXPECT_EQ(answers.Unclosable(), 0);
}

class AppPictureTest : public AppExportTest {
 protected:
  AppPictureTest() : AppExportTest(1.5) {}
};

// At --scale 1.5 the picture is the window's client area at that scale, controls included.
TEST_F(AppPictureTest, SavePictureWritesTheActiveWindowAsPngAtItsScale) {
  ASSERT_TRUE(Enabled(res::kCmdFileSavePicture));
  const fs::path path = folder_ / "population.png";
  save_dialog_.ChooseNext(path.string());
  ASSERT_TRUE(Choose(res::kCmdFileSavePicture));
  EXPECT_EQ(save_dialog_.Requests().at(0).suggested_name, "population.png");
  const QImage saved(QString::fromStdString(path.string()));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.width(), 450);
  EXPECT_EQ(saved.height(), 648);
  EXPECT_TRUE(SamePicture(saved, fwt::GrabWindow(*frame().PopulationWindow())));
  EXPECT_EQ(frame().StatusText(), "Picture of the Population window saved in " + path.string());

  // The Samples window, once chosen, is the active one.
  ASSERT_TRUE(Choose(res::kCmdWindowSamples));
  const fs::path samples = folder_ / "samples.png";
  save_dialog_.ChooseNext(samples.string());
  ASSERT_TRUE(Choose(res::kCmdFileSavePicture));
  EXPECT_EQ(save_dialog_.Requests().at(1).suggested_name, "samples.png");
  EXPECT_TRUE(SamePicture(QImage(QString::fromStdString(samples.string())),
                          fwt::GrabWindow(*frame().SamplesWindow())));

  // Closed, it gives way to the Population window; with no window shown there is no picture.
  ASSERT_TRUE(Choose(res::kCmdWindowClose));
  save_dialog_.ChooseNext((folder_ / "again.png").string());
  ASSERT_TRUE(Choose(res::kCmdFileSavePicture));
  EXPECT_EQ(save_dialog_.Requests().at(2).suggested_name, "population.png");
  frame().PopulationWindow()->Hide();
  EXPECT_FALSE(Enabled(res::kCmdFileSavePicture));
  EXPECT_FALSE(Enabled(res::kCmdEditCopy));
}

TEST_F(AppPictureTest, AFailedPictureSaveIsReportedAndKeepsTheOldFile) {
  const fs::path path = folder_ / "population.png";
  test::WriteWhole(path, "old picture");
  fs::create_directory(folder_ / "taken.png");
  // A folder stands where the picture should go.
  save_dialog_.ChooseNext((folder_ / "taken.png").string());
  ASSERT_TRUE(Choose(res::kCmdFileSavePicture));
  ASSERT_EQ(boxes_.Messages().size(), 1u);
  EXPECT_EQ(boxes_.Messages()[0].text, "The picture could not be saved in " +
                                           (folder_ / "taken.png").string() + ": Is a directory.");
  EXPECT_EQ(ReadWhole(path), "old picture");
  EXPECT_EQ(FilesInFolder().size(), 2u);
}

TEST_F(AppPictureTest, CtrlCCopiesTheActiveWindowsPictureUnlessAFieldTakesTheKey) {
  fwt::ActivateWindow(frame());
  ASSERT_TRUE(fwt::PressKey(frame(), "Ctrl+C"));
  EXPECT_TRUE(SamePicture(QGuiApplication::clipboard()->image(),
                          fwt::GrabWindow(*frame().PopulationWindow())));
  EXPECT_EQ(frame().StatusText(), "Picture of the Population window copied");

  // In a field, Ctrl+C copies the field's selected text, as everywhere on the desktop.
  ASSERT_TRUE(Choose(res::kCmdWindowDistribution));
  CDistributionDlg& dist = *frame().DistributionWindow();
  ASSERT_TRUE(fwt::TypeText(dist, res::dist::kSampleSize, "25"));
  ASSERT_TRUE(fwt::PressKey(frame(), "Ctrl+A"));
  ASSERT_TRUE(fwt::PressKey(frame(), "Ctrl+C"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "25");
}

}  // namespace
}  // namespace orvane
