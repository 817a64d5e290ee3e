// A population from the class's data, as a student sets it up: the example files opened (the
// column dialog answered with a click), data pasted, and bad files and pastes refused with one
// message box that leaves the population and the series as they were; then a seeded draw whose
// read-outs agree with the population, as after any shape.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "framework/clipboard.h"
#include "framework/text_record.h"
#include "framework/window_glue.h"
#include "logic/core/program_state.h"
#include "logic/data/data_population.h"
#include "logic/population/population_model.h"
#include "logic/state/data_source_state.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/series_totals_state.h"
#include "population/data_source_text.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/session_options.h"
#include "support/test_driver.h"
#include "support/user_answers.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;
namespace dist = res::dist;

// The path starts from the source tree, so the tests find the examples from whatever folder they
// are run in.
std::string Example(const char* name) {
  return std::string(ORVANE_SOURCE_DIR) + "/examples/data/" + name;
}

TEST(AppDataPopulation, TheExampleFilesOpenInTheirModeAndUnits) {
  struct Case {
    const char* file;
    // Given to OpenDataFile with the file. The engel file names its column here, because without
    // one it brings up the column dialog and this test sets up no answers.
    const char* column;
    MeasurementMode mode;
    int count;
    const char* first_line;  // of the Population window's "came from" text
  };
  const Case cases[] = {
      {"iris_petal_length.csv", "", MeasurementMode::kContinuous, 150, "iris_petal_length.csv"},
      {"engel_food_expenditure.csv", "income", MeasurementMode::kContinuous, 235,
       "engel_food_expenditure.csv (income)"},
      {"horse_kick_deaths.txt", "", MeasurementMode::kDiscrete, 200, "horse_kick_deaths.txt"},
      {"titanic_survived.csv", "", MeasurementMode::kBinomial, 2201, "titanic_survived.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A new application for each file, so that no mode, count or success label of the previous
    // case can satisfy the next.
    COrvaneApp app(test::SeededSession(1));
    app.InitInstance();
    fw::Image& picture = app.Graphics().population_image.GetImage();
    picture.EnableTextRecord();
    app.Frame().OpenDataFile(Example(c.file), c.column);
    const ProgramState& state = app.State();
    EXPECT_EQ(state.population.measurement_mode, c.mode);
    EXPECT_EQ(state.data_source.data_value_count, c.count);
    // The window shows where its population came from.
    const std::vector<std::string> lines = DataSourceLines(state);
    // Both lines are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(picture.Texts().Find(lines[1]), nullptr) << lines[1];
    // A long source name loses its end on screen.
    bool named = false;
    // The rectangle is generous on purpose: the text may stand anywhere in the picture.
    for (const fw::RecordedText& t : picture.Texts().InRect({0, 0, 10000, 10000})) {
      // A text ending in "..." is compared without those three characters: "engel_food..." counts
      // as the name because "engel_food" begins lines[0]. Other texts must match in full.
      named = named ||
              (t.text.ends_with("...") ? lines[0].starts_with(t.text.substr(0, t.text.size() - 3))
                                       : t.text == lines[0]);
    }
    EXPECT_TRUE(named) << lines[0];
    if (c.mode == MeasurementMode::kBinomial) {
      // 711 of the 2201 aboard survived; "yes" counts as the success.
      EXPECT_FLOAT_EQ(state.population_stats.population_mean, 711.0f / 2201);
      EXPECT_EQ(state.data_source.data_success_label, "yes");
      EXPECT_TRUE(app.Frame().QueryCommand(res::kCmdEditSwapSuccess).enabled);
      EXPECT_EQ(lines[1], "N = 2201: 711 yes, 1490 no");
    }
    EXPECT_EQ(lines[0], c.first_line);
  }
}

TEST(AppDataPopulation, TheColumnDialogAsksAndIsAnsweredWithAClick) {
  COrvaneApp app(test::SeededSession(1));
  app.InitInstance();
  {
    // Must be in place before OpenDataFile, which waits for the dialog to be answered. The block
    // ends these answers before the next ones are set up for the paste.
    fwt::UserAnswers answers([](fwt::WaitingWindow& w) { w.ClickButton("OK"); });
    app.Frame().OpenDataFile(Example("engel_food_expenditure.csv"));
    ASSERT_EQ(answers.Windows().size(), 1u);
    EXPECT_TRUE(answers.Windows()[0].closed_by_user);
    // The first column, income, was checked: from 377 to 4957 Belgian francs, shown on 0..5000.
    EXPECT_EQ(app.State().data_source.data_column_name, "income");
    // The population's own axis runs from 0 to 10 and DisplayValue turns a point on it into the
    // data's units, so 10 asks for the right end of the shown range.
    EXPECT_NEAR(DisplayValue(app.State(), 10), 5000, 0.01);
  }

  // Escape, from a paste of two columns, keeps the population.
  fwt::UserAnswers cancel([](fwt::WaitingWindow& w) { w.PressKey("Escape"); });
  // Tabs part the cells, so this is a table with columns a and b and the program has to ask which
  // one is meant.
  fw::CopyTextToClipboard("a\tb\n1\t2\n3\t5\n4\t8\n");
  ASSERT_TRUE(fwt::ChooseMenuCommand(app.Frame(), res::kCmdEditPasteData));
  ASSERT_EQ(cancel.Windows().size(), 1u);
  EXPECT_EQ(cancel.Windows()[0].text, "Paste Data");
  // The name is still that of the file opened above, so the cancelled paste has not replaced the
  // source either.
  EXPECT_EQ(app.State().data_source.data_source_name, "engel_food_expenditure.csv");
}

TEST(AppDataPopulation, DiscreteAxisLabelsNeitherRunTogetherNorShowMinusZero) {
  struct Case {
    const char* paste;
    const char* first_label;
    const char* last_label;
  };
  // The first case has wide labels that could collide. The second ends its axis at 0, coming from
  // negative numbers, where a tiny rounding error would print as "-0".
  const Case cases[] = {
      {"100\n104\n104\n107\n110\n", "100", "110"},
      {"-9\n-5\n-5\n-2\n", "-10", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paste);
    COrvaneApp app(test::SeededSession(1));
    app.InitInstance();
    fw::Image& picture = app.Graphics().population_image.GetImage();
    // Switched on before the paste, since the labels looked for below are drawn by it.
    picture.EnableTextRecord();
    fw::CopyTextToClipboard(c.paste);
    ASSERT_TRUE(fwt::ChooseMenuCommand(app.Frame(), res::kCmdEditPasteData));
    ASSERT_EQ(app.State().population.measurement_mode, MeasurementMode::kDiscrete);
    const int axis_y = app.State().population_view.pop_axis_y;
    // A band 5 pixels high from the axis line down, across the whole width, picks out the axis
    // labels and leaves the other texts of the picture aside.
    std::vector<fw::RecordedText> labels = picture.Texts().InRect({0, axis_y, 10000, axis_y + 5});
    // front() and back() need labels to be there, and with fewer than two the loop over neighbours
    // would check nothing.
    ASSERT_GE(labels.size(), 2u);
    // Sorted by left edge, so that the result does not depend on the order in which the labels
    // were drawn: the first is then the leftmost and neighbours in the list are neighbours on the
    // axis.
    std::sort(labels.begin(), labels.end(),
              [](const auto& a, const auto& b) { return a.cell.left < b.cell.left; });
    EXPECT_EQ(labels.front().text, c.first_label);
    EXPECT_EQ(labels.back().text, c.last_label);
    for (std::size_t i = 1; i < labels.size(); ++i) {
      // The comparison is strict: if one label's cell ends at 30, the next has to start at 31 or
      // later, and cells that share an edge fail.
      EXPECT_GT(labels[i].cell.left, labels[i - 1].cell.right) << labels[i].text;
      EXPECT_NE(labels[i].text, "-0");
    }
  }
}

TEST(AppDataPopulation, TheDataModeChosenAgainKeepsTheDataAndItsUnits) {
  COrvaneApp app(test::SeededSession(1));
  app.InitInstance();
  CMainFrame& f = app.Frame();
  // 21 .. 29 shown on 20 .. 30.
  fw::CopyTextToClipboard("21\n23\n25\n29\n");
  ASSERT_TRUE(fwt::ChooseMenuCommand(f, res::kCmdEditPasteData));
  ASSERT_EQ(app.State().population.measurement_mode, MeasurementMode::kDiscrete);
  // The mode is discrete already. Choosing it again must not put a ready-made shape in place of
  // the pasted values, nor reset their units.
  ASSERT_TRUE(fwt::ChooseMenuCommand(f, res::kCmdMeasureDiscrete));
  EXPECT_TRUE(DataPopulationInForce(app.State()));
  EXPECT_NEAR(DisplayValue(app.State(), 0), 20, 1e-4);
  EXPECT_NEAR(DisplayValue(app.State(), 10), 30, 1e-4);
}

// The drag of one file from the desktop onto the frame, as the window system hands it over.
bool DropOnFrame(CMainFrame& frame, const std::string& path) {
  QWidget* window = fw::DialogAccess::Widget(frame);
  // The events only point to this object, so it has to outlive both of them.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  const QPoint at(window->width() / 2, window->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once and returns when the handler is done, so the answer can be read
  // from the event on the next line.
  QCoreApplication::sendEvent(window, &enter);
  // A window that refuses the drag is never given the drop, so the helper stops here as the
  // desktop would.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &drop);
  return drop.isAccepted();
}

TEST(AppDataPopulation, AFileDroppedOnTheFrameOpens) {
  COrvaneApp app(test::SeededSession(1));
  app.InitInstance();
  ASSERT_TRUE(DropOnFrame(app.Frame(), Example("horse_kick_deaths.txt")));
  EXPECT_EQ(app.State().population.measurement_mode, MeasurementMode::kDiscrete);
  // 109, 65, 22, 3 and 1 of the 200 corps-years.
  EXPECT_FLOAT_EQ(app.State().population_stats.population_cum[1], 109.0f / 200);
  // The sum of the deaths is 0 x 109 + 1 x 65 + 2 x 22 + 3 x 3 + 4 x 1 = 122, over 200 values.
  EXPECT_FLOAT_EQ(app.State().population_stats.population_mean, 122.0f / 200);
  EXPECT_EQ(app.Frame().StatusText(), "horse_kick_deaths.txt: 200 values read");
}

TEST(AppDataPopulation, BadDataIsRefusedOnceAndChangesNothing) {
  const std::string folder = ::testing::TempDir();
  const std::string big = folder + "/big.csv";
  {
    std::ofstream out(big, std::ios::binary);
    // One byte more than 10,000,000, so 10 MB is counted in thousands, not in 1024s. The content
    // is nothing but digits, which leaves the size as the reason for the refusal.
    out << std::string(10 * 1000 * 1000 + 1, '1');
  }
  const std::string picture = folder + "/picture.csv";
  {
    // Binary mode keeps Windows from writing each "\n" as two bytes, which would alter the
    // signature.
    std::ofstream out(picture, std::ios::binary);
    // The length 16 has to be given: the bytes include zeros, and without it the string would end
    // after the first 8. They are the start of a PNG picture, under a name that promises text.
    out << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  }
  const std::string subfolder = folder + "/data.csv";
  // Does not fail if the folder is left from an earlier run.
  std::filesystem::create_directories(subfolder);
  struct Case {
    std::string path;  // a file to open, or empty to paste `paste`
    std::string paste;
    const char* message;
  };
  std::vector<Case> cases = {
      {big, "", "The data in big.csv cannot be used: it is larger than 10 MB."},
      {folder + "/no such file.csv", "",
       "The data in no such file.csv cannot be used: No such file or directory."},
      {subfolder, "", "The data in data.csv cannot be used: it is a folder, not a file."},
      {picture, "", "The data in picture.csv cannot be used: it is not a text file."},
      {"", "1\ninf\n2\n",
       "The pasted data cannot be used: the value \"inf\" (column 1) is not a finite number."},
      {"", "", "The pasted data cannot be used: the clipboard holds no text."},
      {"", "\n  \n", "The pasted data cannot be used: it is empty."},
      {"", "7\n7\n7\n",
       "The pasted data cannot be used: all 3 values are equal (7): a population needs some "
       "spread."},
      {"", "a,b\n1,2,3\n",
       "The pasted data cannot be used: line 2 has 3 cells where line 1 has 2."},
  };
#ifndef _WIN32
  // Nothing ever writes into the pipe: reading it would wait forever.
  const std::string pipe = folder + "/pipe.csv";
  // A pipe left by an earlier run would make mkfifo fail, as it does not replace an existing name.
  std::remove(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  cases.push_back({pipe, "", "The data in pipe.csv cannot be used: it is not a file."});
#endif
  COrvaneApp app(test::SeededSession(1));
  app.InitInstance();
  CMainFrame& f = app.Frame();
  // From here to the Set click the program is given a state worth losing: an example shape, a
  // series of 20 samples of size 5, and units with mean 100 and SD 15. Against a fresh start, a
  // refusal that reset everything could pass unnoticed.
  ASSERT_TRUE(fwt::Click(*f.PopulationWindow(), res::population::kExample1));
  ASSERT_TRUE(fwt::ChooseMenuCommand(f, res::kCmdWindowDistribution));
  ASSERT_TRUE(fwt::TypeText(*f.DistributionWindow(), dist::kSampleSize, "5"));
  ASSERT_TRUE(fwt::TypeText(*f.DistributionWindow(), dist::kNumberOfSamples, "20"));
  ASSERT_TRUE(fwt::Click(*f.DistributionWindow(), dist::kDrawSamples));
  ASSERT_TRUE(fwt::ChooseMenuCommand(f, res::kCmdWindowSettings));
  ASSERT_TRUE(fwt::TypeText(*f.SettingsDialog(), res::settings::kMeanEdit, "100"));
  ASSERT_TRUE(fwt::TypeText(*f.SettingsDialog(), res::settings::kSdEdit, "15"));
  ASSERT_TRUE(fwt::Click(*f.SettingsDialog(), res::settings::kSet));
  // What must survive is noted once, after the last setting and before the first bad input.
  const float mean = app.State().population_stats.population_mean;
  const std::string shape = f.PopulationWindow()->ShapeName();
  const MeasurementMode mode = app.State().population.measurement_mode;
  const double shown_0 = DisplayValue(app.State(), 0), shown_10 = DisplayValue(app.State(), 10);
  // The cases share one application, so damage done by one of them also shows in those after it.
  for (const Case& c : cases) {
    // New answers for each case, so that the count below covers this case's box alone.
    fwt::UserAnswers answers(
        [](fwt::WaitingWindow& w) { fwt::ReplyToBox(w, fwt::BoxReply::kClickOk); });
    if (c.path.empty()) {
      fw::CopyTextToClipboard(c.paste);
      ASSERT_TRUE(fwt::ChooseMenuCommand(f, res::kCmdEditPasteData));
    } else {
      f.OpenDataFile(c.path);
    }
    // Exactly one: none would mean a silent refusal, two that the same error was reported twice.
    ASSERT_EQ(answers.Windows().size(), 1u) << c.message;
    EXPECT_EQ(answers.Windows()[0].text, c.message);
    // Compared exactly, without a tolerance, because a refusal must not even recompute the mean.
    EXPECT_EQ(app.State().population_stats.population_mean, mean);
    EXPECT_EQ(app.State().series_totals.samples_drawn, 20);
    EXPECT_EQ(f.PopulationWindow()->ShapeName(), shape);
    EXPECT_EQ(app.State().population.measurement_mode, mode);
    EXPECT_EQ(DisplayValue(app.State(), 0), shown_0);
    EXPECT_EQ(DisplayValue(app.State(), 10), shown_10);
  }
}

TEST(AppDataPopulation, ASeededDrawFromPastedDataReadsInItsUnits) {
  // The fixed seed makes the draw repeatable, so the statistical bounds below give the same result
  // on each run.
  COrvaneApp app(test::SeededSession(7));
  app.InitInstance();
  CMainFrame& f = app.Frame();
  // Waiting times in minutes, with decimal commas, a header and a cell of junk.
  fw::CopyTextToClipboard("wait\n4,5\n12,25\n7\n3,5\n9\n15,75\nn/a\n6,5\n21\n8\n5,25\n11\n2,75\n");
  // The commas belong to the numbers and do not part cells: "12,25" is one value, 12.25, and no
  // column dialog is expected.
  ASSERT_TRUE(fwt::ChooseMenuCommand(f, res::kCmdEditPasteData));
  const ProgramState& state = app.State();
  ASSERT_EQ(state.population.measurement_mode, MeasurementMode::kContinuous);
  // Of the 13 cells under the header "n/a" is skipped, which leaves 12. The header itself is not
  // counted as a skipped cell.
  EXPECT_EQ(f.StatusText(), "pasted data: 12 values read; 1 cell was not a number and was skipped");
  // 2.75 .. 21 minutes on the round range 0 .. 25.
  EXPECT_NEAR(DisplayValue(state, 0), 0, 1e-4);
  // One unit of the population's axis is therefore 2.5 minutes.
  EXPECT_NEAR(DisplayValue(state, 10), 25, 1e-4);

  ASSERT_TRUE(fwt::ChooseMenuCommand(f, res::kCmdWindowDistribution));
  CDistributionDlg& d = *f.DistributionWindow();
  ASSERT_TRUE(fwt::TypeText(d, dist::kSampleSize, "16"));
  ASSERT_TRUE(fwt::TypeText(d, dist::kNumberOfSamples, "2000"));
  ASSERT_TRUE(fwt::Click(d, dist::kSpeedF));
  ASSERT_TRUE(fwt::Click(d, dist::kDrawSamples));
  // The totals are read next, so the whole series must be complete when the click returns.
  ASSERT_EQ(state.series_totals.samples_drawn, 2000);
  // The mean of 2000 sample means lies within four standard errors of μ, and their SD near σ/√n;
  // the read-outs show both in minutes.
  const double mu = DisplayValue(state, state.population_stats.population_mean);
  // The 4.0 is the square root of the sample size 16. An SD is a width, so it is only multiplied
  // by the scale; DisplayValue is for points on the axis, such as the means.
  const double se =
      state.population_stats.population_sd * state.display_transform.display_scale / 4.0;
  const double mean_of_means = DisplayValue(state, state.series_totals.mean_of_means);
  // The mean of 2000 means has a standard error of se / √2000, so the bound of four is about 0.09
  // se.
  EXPECT_NEAR(mean_of_means, mu, 4 * se / std::sqrt(2000.0));
  // An SD estimated from 2000 values varies by about 1 / √4000, or 1.6 %, so 10 % leaves some six
  // standard errors.
  EXPECT_NEAR(state.series_totals.sd_of_means * state.display_transform.display_scale, se,
              0.1 * se);
  const std::string shown = d.GetControlText(dist::kMeanOfMeans);
  // The read-out is rounded text, hence the margin of 0.01 minutes.
  EXPECT_NEAR(std::stod(shown), mean_of_means, 0.01) << shown;
}

TEST(AppDataPopulation, SettingsChangeTheUnitsAndDefaultReturnsToTheData) {
  COrvaneApp app(test::SeededSession(1));
  app.InitInstance();
  CMainFrame& f = app.Frame();
  fw::CopyTextToClipboard("wait\n4,5\n12,25\n7\n3,5\n9\n");
  ASSERT_TRUE(fwt::ChooseMenuCommand(f, res::kCmdEditPasteData));
  ASSERT_TRUE(fwt::ChooseMenuCommand(f, res::kCmdWindowSettings));
  fw::Dialog& settings = *f.SettingsDialog();
  const std::string mean = settings.GetControlText(res::settings::kMeanEdit);
  // The five values add up to 36.25, so the field should show about 7.25. The margin is half a
  // unit of the second decimal.
  EXPECT_NEAR(std::stod(mean),
              DisplayValue(app.State(), app.State().population_stats.population_mean), 0.005);
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kMeanEdit, "100"));
  ASSERT_TRUE(fwt::TypeText(settings, res::settings::kSdEdit, "15"));
  // Both fields are typed before the one click, so mean and SD are set together.
  ASSERT_TRUE(fwt::Click(settings, res::settings::kSet));
  EXPECT_NEAR(DisplayValue(app.State(), app.State().population_stats.population_mean), 100, 1e-3);
  ASSERT_TRUE(fwt::Click(settings, res::settings::kDefault));
  // 3.5 .. 12.25 minutes on the round range 0..20.
  EXPECT_NEAR(DisplayValue(app.State(), 0), 0, 1e-4);
  // The range is that of the data again, 2 minutes to a unit of the axis, and not the one that
  // went with mean 100 and SD 15.
  EXPECT_NEAR(DisplayValue(app.State(), 10), 20, 1e-4);
  EXPECT_EQ(settings.GetControlText(res::settings::kMeanEdit), mean.substr(2));
}

}  // namespace
}  // namespace orvane
