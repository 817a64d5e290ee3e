// Lesson files from the student's side: a session saved with File > Save Session As, the program
// quit, started again and the file opened gives the very same session (every read-out and every
// window's picture, byte for byte); File > Save Session writes to the same file again; a file that
// cannot be used is refused with one message box naming it, and the session stays as it was; a
// save that fails says why and leaves the old file whole.
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "logic/core/program_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/series_totals_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "support/config_folder.h"
#include "support/files.h"
#include "support/reader.h"
#include "support/session_options.h"
#include "support/session_snapshot.h"
#include "support/test_driver.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
namespace fwt = fw::testing;

// A program started as a student starts it, with its own folder for the recent-files list.
class Program {
 public:
  // InitInstance runs inside the constructor, so a Program is started before a test can reach its
  // frame or state. The seed is fixed, so two programs made with the same seed draw alike; tests
  // pass another one where the draws must differ.
  explicit Program(std::uint32_t seed = 77) : app_(test::SeededSession(seed)) {
    app_.InitInstance();
  }
  CMainFrame& Frame() { return app_.Frame(); }
  ProgramState& State() { return app_.State(); }
  // The result says whether the menu command was delivered. Lessons ignore it, while tests assert
  // it where the next check depends on the command.
  bool Choose(int command) { return fwt::ChooseMenuCommand(Frame(), command); }

 private:
  COrvaneApp app_;
};

// Gives each test its own folder, with the program's configuration in it, so the recent-files list
// starts empty and is shared by the programs of one test. The two captures stand in for the save
// dialog and the message boxes during the whole test, whichever program opens them.
class SessionFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) { return (folder_ / name).string(); }

  // Saves the program's session with File > Save Session As into the test folder.
  void SaveAs(Program& program, const std::string& path) {
    // The path has to be queued before the command, because the save dialog asks for it while the
    // command is still running.
    save_dialog_.ChooseNext(path);
    // A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_TRUE(program.Choose(res::kCmdFileSaveAs));
  }

  // Members are built in this order and destroyed in reverse. folder_ refers into temporary_ and
  // config_ is made from folder_, so temporary_ must stay first: it then exists before both and
  // outlives them.
  test::TemporaryFolder temporary_;
  const fs::path& folder_ = temporary_.Path();
  test::ConfigFolder config_{folder_};
  fwt::SaveDialogCapture save_dialog_;
  // Messages pile up over all programs of a test, so a test that counts the boxes of one step
  // calls Clear() before it.
  fwt::MessageBoxCapture boxes_;
};

namespace dist = res::dist;
namespace ci = res::intervals;

// The shape command goes straight to the population window instead of through Choose, after the
// frame has been painted.
void ChooseShape(Program& p, int command) {
  p.Frame().PaintNow();
  p.Frame().PopulationWindow()->ApplyShapeCommand(command);
}

// Sets both fields and the speed before pressing DRAW SAMPLES, so that the draw uses them. The
// Distribution window is used without a null check; the lessons choose kCmdWindowDistribution
// before they call this.
void TypeAndDraw(Program& p, const char* n, const char* k, int speed) {
  CDistributionDlg& d = *p.Frame().DistributionWindow();
  ASSERT_TRUE(fwt::TypeText(d, dist::kSampleSize, n));
  ASSERT_TRUE(fwt::TypeText(d, dist::kNumberOfSamples, k));
  ASSERT_TRUE(fwt::Click(d, speed));
  ASSERT_TRUE(fwt::Click(d, dist::kDrawSamples));
}

// A click in the middle of the tallest bar of the Distribution window's histogram.
void SelectInTallestBar(Program& p) {
  // The click position comes from the bar rectangles kept in the program state, so no pixel
  // position is fixed here. Of equally tall bars the first is taken, because the comparison is
  // strict. A bar from 10 to 20 across and 40 to 100 down is clicked at (15, 70).
  const ProgramState& state = p.State();
  Rect tallest;
  for (const Rect& bar : state.distribution_view.bar_rects) {
    if (bar.Height() > tallest.Height()) tallest = bar;
  }
  const Point middle{(tallest.left + tallest.right) / 2, (tallest.top + tallest.bottom) / 2};
  CDistributionDlg& d = *p.Frame().DistributionWindow();
  fwt::PressMouse(d, middle);
  fwt::ReleaseMouse(d, middle);
  // Proves that the click hit a bar. Without this check a miss would go unnoticed and the lesson
  // would be saved with no sample selected.
  ASSERT_EQ(state.distribution_view.sample_selected, 1);
}

// Sessions a teacher would prepare, each set up through the menus, fields and buttons.
struct Lesson {
  // Serves as the trace label and, with ".orvane" added, as the name of the saved file, so it must
  // be unique in the table and usable as a file name.
  const char* name;
  std::function<void(Program&)> set_up;
};

// Tests also take lessons by index: 1 for the bad files, 2 for the failed save and 3 for the
// recent files. A new lesson therefore belongs at the end, or those indices must be changed with
// it.
const Lesson kLessons[] = {
    {"start-up", [](Program&) {}},
    {"normal-settings-add-more-z-tandem",
     [](Program& p) {
       ChooseShape(p, res::kCmdShapeNormal);
       p.Choose(res::kCmdWindowSettings);
       CSettingsDlg& settings = *p.Frame().SettingsDialog();
       fwt::TypeText(settings, res::settings::kMeanEdit, "500");
       fwt::TypeText(settings, res::settings::kSdEdit, "100");
       fwt::Click(settings, res::settings::kSet);
       p.Choose(res::kCmdWindowDistribution);
       p.Choose(res::kCmdWindowSamples);
       p.Choose(res::kCmdWindowIntervals);
       TypeAndDraw(p, "25", "300", dist::kSpeed4);
       CDistributionDlg& d = *p.Frame().DistributionWindow();
       // The series mode is clicked between two draws that also differ in sample count (300, then
       // 450) and speed, so the saved session has more behind it than a single press of DRAW
       // SAMPLES.
       fwt::Click(d, dist::kSeriesMode);
       TypeAndDraw(p, "25", "450", dist::kSpeedF);
       fwt::Click(d, dist::kWidth101);
       fwt::Click(d, dist::kPopulationOutline);
       p.Choose(res::kCmdOptionsZValues);
       p.Choose(res::kCmdOptionsTwoSlidersTandem);
       CIntervalsDlg& i = *p.Frame().IntervalsWindow();
       fwt::TypeText(i, ci::kConfidenceLevel, "90");
       fwt::Click(i, ci::kCriticalKind);
       fwt::Click(i, ci::kSided);
       fwt::Click(i, ci::kSortOn);
       fwt::Click(*p.Frame().SamplesWindow(), res::samples::kViewToggle);
       SelectInTallestBar(p);
       // Keys are sent to the frame and reach the control that has the focus, so the slider is
       // focused first. The bad-file test relies on this move when it checks that slider1_z is not
       // 0.
       fwt::FocusControl(p.Frame(), d, dist::kSlider1);
       fwt::PressKeys(p.Frame(), "Right", 12);
       fwt::Scroll(*p.Frame().SamplesWindow(), res::samples::kScrollBar, fw::ScrollCode::kPageUp);
       fwt::Scroll(i, ci::kScrollBar, fw::ScrollCode::kLineDown);
       fwt::Scroll(d, dist::kScrollBar, fw::ScrollCode::kLineDown);
       p.Choose(res::kCmdWindowArrange);  // the windows shown at another zoom than their own
     }},
    {"discrete-possible-mu-intervals-closed",
     [](Program& p) {
       p.Choose(res::kCmdMeasureDiscrete);
       ChooseShape(p, res::kCmdShapeUShaped);
       p.Choose(res::kCmdWindowDistribution);
       TypeAndDraw(p, "5", "200", dist::kSpeedF);
       p.Choose(res::kCmdOptionsPossibleMu);
       p.Choose(res::kCmdWindowIntervals);
       // The command names no window. It follows directly on opening the Intervals window, which
       // is the one this lesson means to leave closed.
       p.Choose(res::kCmdWindowClose);
       p.Choose(res::kCmdOptionsTValues);
       p.Choose(res::kCmdStatisticMedian);
       p.Choose(res::kCmdWindowSamples);
       CSamplesDlg& samples = *p.Frame().SamplesWindow();
       fwt::DragTitleBar(samples, 40, 30);
       fwt::FocusControl(p.Frame(), samples, res::samples::kLowLimit);
       // The low limit moves right by 20 key presses and the high limit left by 15, so both ends
       // of the range differ from where they started.
       fwt::PressKeys(p.Frame(), "Right", 20);
       fwt::FocusControl(p.Frame(), samples, res::samples::kHighLimit);
       fwt::PressKeys(p.Frame(), "Left", 15);
     }},
    {"binomial-proportion-above",
     [](Program& p) {
       // Must come first: the Binomial window does not exist until Binomial mode has been chosen,
       // and its pointer is used two lines further on.
       p.Choose(res::kCmdMeasureBinomial);
       p.Frame().PaintNow();
       // The proportion buttons have consecutive ids, so adding 5 presses the sixth.
       p.Frame().BinomialWindow()->ClickButton(res::binomial::kFirstProportion + 5);
       p.Choose(res::kCmdWindowDistribution);
       p.Choose(res::kCmdWindowIntervals);
       // The recent-files test expects exactly these 400 samples after reopening the lesson, so
       // the two numbers must be changed together.
       TypeAndDraw(p, "50", "400", dist::kSpeedF);
       p.Choose(res::kCmdOptionsProportionAbove);
       p.Choose(res::kCmdIntervalWilson);
       p.Choose(res::kCmdOptionsTwoSlidersSeparate);
       p.Choose(res::kCmdOptionsSeed);
       p.Choose(res::kCmdOptionsPossibleMu);
       fwt::FocusControl(p.Frame(), *p.Frame().IntervalsWindow(), ci::kPossibleMu);
       fwt::PressKeys(p.Frame(), "Right", 10);
     }},
};

// Compares which windows are shown, then goes through the texts and pictures of the saved session.
// A text key absent from the opened session makes at() throw, which fails the test; an absent
// picture is reported by name and ends the comparison.
void ExpectSameSession(const test::SessionSnapshot& saved, const test::SessionSnapshot& opened) {
  EXPECT_EQ(saved.shown, opened.shown);
  for (const auto& [key, text] : saved.texts) {
    EXPECT_EQ(opened.texts.at(key), text) << key;
  }
  for (const auto& [window, png] : saved.pictures) {
    ASSERT_TRUE(opened.pictures.count(window)) << window;
    // The pictures are compared into a bool so that a failure prints the window's name; EXPECT_EQ
    // on the strings would print the PNG bytes.
    const bool same = opened.pictures.at(window) == png;
    EXPECT_TRUE(same) << window << " differs";
    // ORVANE_TEST_PICTURES=FOLDER keeps both pictures of a window that differs, to look at.
    if (const char* folder = std::getenv("ORVANE_TEST_PICTURES"); folder != nullptr && !same) {
      test::WriteWhole(fs::path(folder) / (window + "-saved.png"), png);
      test::WriteWhole(fs::path(folder) / (window + "-opened.png"), opened.pictures.at(window));
    }
  }
}

TEST_F(SessionFileTest, SaveQuitAndOpenGivesTheSameSession) {
  for (const Lesson& lesson : kLessons) {
    SCOPED_TRACE(lesson.name);
    const std::string path = PathOf(std::string(lesson.name) + ".orvane");
    test::SessionSnapshot saved;
    std::string saved_text;
    {
      // This program lives in its own block and has ended before the next one starts, so the
      // session can pass between them through files alone.
      Program program;
      lesson.set_up(program);
      saved = test::SnapshotOf(program.Frame());
      SaveAs(program, path);
      saved_text = test::ReadWhole(path);
    }
    ASSERT_FALSE(saved_text.empty());
    // The size can stay small because a draw is recorded as a seed and a number of samples, as the
    // series/draws entry among the bad files shows.
    EXPECT_LT(saved_text.size(), 8000u) << "a lesson file stays a few kilobytes";
    // Another seed: nothing of the new program's own draws may leak into the opened session.
    Program program(4242);
    // OpenSessionFile returns an empty string on success and a non-empty one when it refuses the
    // file.
    ASSERT_EQ(program.Frame().OpenSessionFile(path), "");
    ExpectSameSession(saved, test::SnapshotOf(program.Frame()));
    // Saved again, the file is the same to the byte.
    ASSERT_TRUE(program.Choose(res::kCmdFileSave));
    EXPECT_EQ(test::ReadWhole(path), saved_text);
  }
  // Opened over another lesson, nothing of that one stays.
  for (std::size_t i = 0; i < std::size(kLessons); ++i) {
    SCOPED_TRACE(std::string(kLessons[i].name) + " over the next lesson");
    const std::string path = PathOf(std::string(kLessons[i].name) + ".orvane");
    // The reference is the file opened in a newly started program. The files are those written by
    // the first loop, so that loop has to run before this one.
    test::SessionSnapshot fresh;
    {
      Program program(4242);
      ASSERT_EQ(program.Frame().OpenSessionFile(path), "");
      fresh = test::SnapshotOf(program.Frame());
    }
    Program program(99);
    // The index wraps round: with four lessons, i = 3 takes (3 + 1) % 4 = 0, the start-up lesson.
    kLessons[(i + 1) % std::size(kLessons)].set_up(program);
    ASSERT_EQ(program.Frame().OpenSessionFile(path), "");
    ExpectSameSession(fresh, test::SnapshotOf(program.Frame()));
    // Read before the save below, which writes to the same path; read afterwards, the file would
    // be compared with itself.
    const std::string saved_text = test::ReadWhole(path);
    ASSERT_TRUE(program.Choose(res::kCmdFileSave));
    EXPECT_EQ(test::ReadWhole(path), saved_text);
  }
  EXPECT_TRUE(boxes_.Messages().empty());
}

TEST_F(SessionFileTest, OpenRecentListsTheLastFilesNewestFirstAndOpensThem) {
  Program program;
  EXPECT_FALSE(fwt::GetMenuItemState(program.Frame(), res::kCmdFileRecent1).enabled);
  SaveAs(program, PathOf("monday.orvane"));
  // Gives Tuesday's file 400 samples where Monday's has none, so the sample count later tells
  // which of the two was opened.
  kLessons[3].set_up(program);
  SaveAs(program, PathOf("tuesday.orvane"));
  EXPECT_EQ(fwt::GetMenuItemState(program.Frame(), res::kCmdFileRecent1).text, "&1 tuesday.orvane");
  EXPECT_EQ(fwt::GetMenuItemState(program.Frame(), res::kCmdFileRecent1 + 1).text,
            "&2 monday.orvane");
  EXPECT_FALSE(fwt::GetMenuItemState(program.Frame(), res::kCmdFileRecent1 + 2).enabled);

  // A new program remembers them; Monday's lesson is the empty start-up one.
  Program next(9);
  // The new program first gets a series of its own, so a count of 0 after opening Monday's file
  // shows that the file replaced it.
  kLessons[3].set_up(next);
  ASSERT_TRUE(next.Choose(res::kCmdFileRecent1 + 1));
  EXPECT_EQ(next.State().series_totals.samples_drawn, 0);
  EXPECT_EQ(next.Frame().SessionPath(), PathOf("monday.orvane"));
  // Opening Monday's file moved it to the top and Tuesday's down to second place, which is why the
  // same command id opens Tuesday's file next.
  EXPECT_EQ(fwt::GetMenuItemState(next.Frame(), res::kCmdFileRecent1).text, "&1 monday.orvane");
  ASSERT_TRUE(next.Choose(res::kCmdFileRecent1 + 1));
  EXPECT_EQ(next.State().series_totals.samples_drawn, 400);
  EXPECT_TRUE(boxes_.Messages().empty());
}

// A file the program cannot use, made from a good one, and what its one message box must say.
struct BadFile {
  const char* name;
  // Returns the text of the file, not a JSON value, so that a case can also produce text that is
  // no JSON at all.
  std::function<std::string(const nlohmann::json& good)> make;
  // A part of the expected message; the test looks for it, and for the file's path, anywhere in
  // the box's text.
  const char* says;
};

// Takes the file by value, so the good one stays unchanged for the next case. With one value
// replaced and the rest still good, the refusal must be about that value.
std::string Changed(nlohmann::json file, const char* pointer, nlohmann::json value) {
  file[nlohmann::json::json_pointer(pointer)] = std::move(value);
  return file.dump();
}

// JSON pointers count list entries from 0 but the messages count from 1, so changing
// /population/heights/25 is reported as population.heights[26].
const BadFile kBadFiles[] = {
    {"not JSON", [](const nlohmann::json&) { return std::string("This is my lesson for Monday."); },
     "not valid JSON"},
    {"cut short", [](const nlohmann::json& f) { return f.dump().substr(0, f.dump().size() / 2); },
     "not valid JSON"},
    {"empty", [](const nlohmann::json&) { return std::string(); }, "not valid JSON"},
    {"not a lesson file", [](const nlohmann::json&) { return std::string("{\"a\": 1}"); },
     "not a lesson file"},
    {"newer version", [](const nlohmann::json& f) { return Changed(f, "/version", 2); },
     "format version 2"},
    {"n = 5000", [](const nlohmann::json& f) { return Changed(f, "/sampling/sample_size", 5000); },
     "sampling.sample_size is 5000"},
    {"k = -1", [](const nlohmann::json& f) { return Changed(f, "/sampling/samples", -1); },
     "sampling.samples is -1"},
    {"typed k too large",
     [](const nlohmann::json& f) { return Changed(f, "/sampling/samples", "  20000"); },
     "sampling.samples reads as 20000"},
    {"height beyond the axis",
     [](const nlohmann::json& f) { return Changed(f, "/population/heights/25", 261); },
     "population.heights[26] is 261"},
    {"too few heights",
     [](const nlohmann::json& f) {
       return Changed(f, "/population/heights", {1, 2, 3});
     },
     "list of 51 heights"},
    {"p = 2",
     [](const nlohmann::json& f) {
       // Replaces the whole population object, because p belongs to the binomial mode while the
       // good file comes from a lesson with a normal shape.
       nlohmann::json g = f;
       g["population"] = {{"mode", "binomial"}, {"p", 2}};
       return g.dump();
     },
     "population.p must be a proportion"},
    {"NaN",
     [](const nlohmann::json& f) {
       // A JSON value cannot be written out as NaN, so 0.5 is put in as a marker and overwritten
       // in the finished text.
       std::string text = Changed(f, "/distribution/slider1_z", 0.5);
       return text.replace(text.find("0.5"), 3, "NaN");
     },
     "not valid JSON"},
    {"infinity",
     [](const nlohmann::json& f) {
       std::string text = Changed(f, "/distribution/slider1_z", 0.5);
       // 1e999 is well-formed JSON but far above the largest double, about 1.8e308, so the parser
       // rejects the number and the message is the one for invalid JSON.
       return text.replace(text.find("0.5"), 3, "1e999");
     },
     "not valid JSON"},
    {"z beyond any axis",
     [](const nlohmann::json& f) { return Changed(f, "/distribution/slider2_z", 1e30); },
     "distribution.slider2_z is 1e+30"},
    {"wrong type", [](const nlohmann::json& f) { return Changed(f, "/intervals/sorted", "yes"); },
     "intervals.sorted must be true or false"},
    {"unknown speed", [](const nlohmann::json& f) { return Changed(f, "/sampling/speed", "7"); },
     "sampling.speed must be one of"},
    {"10 MB of text",
     [](const nlohmann::json& f) {
       // 10 << 20 is 10,485,760 characters, five times the limit of 2048 KB (2,097,152 bytes).
       return Changed(f, "/population/shape", std::string(10 << 20, 'x'));
     },
     "larger than 2048 KB"},
    {"deep nesting",
     [](const nlohmann::json&) { return std::string(100000, '[') + std::string(100000, ']'); },
     "nests deeper than 8 levels"},
    {"series longer than 10,000",
     [](const nlohmann::json& f) {
       // Each draw of 6000 is below the limit of 10,000 and their sum of 12,000 is above it, so
       // this case tests the total over the draws.
       return Changed(f, "/series/draws",
                      {{{"seed", 1}, {"samples", 6000}}, {{"seed", 2}, {"samples", 6000}}});
     },
     "more than 10000 samples"},
    {"selection past the series",
     [](const nlohmann::json& f) { return Changed(f, "/series/selected_rank", 9999); },
     "series.selected_rank is 9999"},
    {"control character in a text",
     [](const nlohmann::json& f) { return Changed(f, "/settings/mean_text", "5\n0"); },
     "control character"},
};

TEST_F(SessionFileTest, ABadFileIsRefusedWithOneBoxAndTheSessionStaysAsItWas) {
  const std::string good_path = PathOf("good.orvane");
  Program program;
  kLessons[1].set_up(program);
  SaveAs(program, good_path);
  // The lessons move what a student moves: sliders, limits and m.
  EXPECT_NE(program.State().distribution_sliders.slider1_z, 0.0f);
  const nlohmann::json good = nlohmann::json::parse(test::ReadWhole(good_path));
  const test::SessionSnapshot before = test::SnapshotOf(program.Frame());
  const std::string before_text = test::ReadWhole(good_path);
  // One program meets all the bad files in turn and is compared with the same snapshot after each,
  // so a change left behind shows up under the file that caused it.
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    const std::string path = PathOf(std::string("bad ") + bad.name + ".orvane");
    test::WriteWhole(path, bad.make(good));
    boxes_.Clear();
    EXPECT_NE(program.Frame().OpenSessionFile(path), "");
    // Has to be an ASSERT, because the next line reads the first message.
    ASSERT_EQ(boxes_.Messages().size(), 1u);
    const std::string& text = boxes_.Messages()[0].text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find(bad.says), std::string::npos) << text;
    ExpectSameSession(before, test::SnapshotOf(program.Frame()));
  }
  // Nor does a file that is not there, or a folder.
  for (const std::string& path : {PathOf("missing.orvane"), folder_.string()}) {
    boxes_.Clear();
    EXPECT_NE(program.Frame().OpenSessionFile(path), "");
    EXPECT_EQ(boxes_.Messages().size(), 1u);
  }
  // Save asks for no path, so this also shows that the refused files did not change the session's
  // own path: it is still good_path.
  ASSERT_TRUE(program.Choose(res::kCmdFileSave));
  EXPECT_EQ(test::ReadWhole(good_path), before_text) << "the session is the one saved before";
}

#if !defined(_WIN32)  // folder permissions as a POSIX system has them
TEST_F(SessionFileTest, AFailedSaveSaysWhyAndLeavesTheOldFileWhole) {
  Program program;
  kLessons[2].set_up(program);
  const std::string path = PathOf("lesson.orvane");
  test::WriteWhole(path, "the old lesson");
  // A folder the program may not write into, and one that is not there.
  const fs::path locked = folder_ / "locked";
  fs::create_directory(locked);
  test::WriteWhole(locked / "lesson.orvane", "the old lesson");
  // 0555 lets everyone read and enter the folder but not add, rename or remove entries. It is set
  // after the old file has been put in, which needs write permission.
  chmod(locked.c_str(), 0555);
  const bool root = geteuid() == 0;  // root writes into any folder
  for (const fs::path& target : {locked / "lesson.orvane", folder_ / "missing" / "lesson.orvane"}) {
    // For root the save into the locked folder would succeed and overwrite the old lesson, so that
    // target is left out.
    if (root && target.parent_path() == locked) continue;
    boxes_.Clear();
    // SaveAs asserts that the command was delivered, which holds for a failing save too; the
    // failure itself shows in the message box.
    SaveAs(program, target.string());
    ASSERT_EQ(boxes_.Messages().size(), 1u) << target;
    EXPECT_NE(boxes_.Messages()[0].text.find("could not be saved in " + target.string()),
              std::string::npos)
        << boxes_.Messages()[0].text;
  }
  // Write permission comes back before the test ends, since the temporary folder cannot be emptied
  // without it.
  chmod(locked.c_str(), 0755);
  EXPECT_EQ(test::ReadWhole(locked / "lesson.orvane"), "the old lesson");
  EXPECT_EQ(test::ReadWhole(path), "the old lesson");
}
#endif

}  // namespace
}  // namespace orvane
