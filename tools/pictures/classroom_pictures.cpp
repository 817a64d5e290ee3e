// Renders what the classroom commands show to PNG files for a person to look at: the
// Seed dialog refusing a seed, the Getting Started page, the keyboard focus on the shape-name box,
// on an example button and on the Samples window's scroll bar, and the main frame's menu bar with
// the File, Edit and Draw menus. Run it with `orvane_tool pictures classroom`; the files go to
// $ORVANE_RENDER_DIR (default /tmp).
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <cstdlib>
#include <string>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "framework/window_glue.h"
#include "pictures/picture_files.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "samples/samples_dlg.h"
#include "support/test_driver.h"

namespace orvane {
namespace {

namespace fwt = fw::testing;

std::string RenderPath(const std::string& name) {
  return testing::PicturePath(name);
}

void Save(const fw::Image& picture, const std::string& name) {
  EXPECT_TRUE(picture.SavePng(RenderPath(name))) << name;
}

// Tabs until the control has the focus (at most once round the window).
void FocusByTab(CMainFrame& frame, const fw::Dialog& window, int id) {
  for (int i = 0; i < 40 && fwt::FocusedControl(window) != id; ++i) fwt::PressKey(frame, "Tab");
}

TEST(ClassroomPictures, Render) {
  COrvaneApp app;
  app.InitInstance();
  CMainFrame& frame = app.Frame();
  fwt::ActivateWindow(frame);

  fwt::ModalCapture modal([](fw::Dialog& dialog) {
    fwt::TypeText(dialog, res::seed::kEdit, "12 345");
    fwt::Click(dialog, res::seed::kOk);
    Save(fwt::GrabWindow(dialog), "seed_refused");
    fwt::Click(dialog, res::seed::kCancel);
    return 0;
  });
  fwt::ChooseMenuCommand(frame, res::kCmdOptionsSeed);

  fwt::ModalCapture page([](fw::Dialog& dialog) {
    Save(fwt::GrabWindow(dialog), "getting_started");
    fwt::Click(dialog, 1);
    return 0;
  });
  fwt::ChooseMenuCommand(frame, res::kCmdHelpGettingStarted);

  CPopulationDlg& population = *frame.PopulationWindow();
  population.BringToTop();
  FocusByTab(frame, population, res::population::kShapeName);
  Save(fwt::GrabWindow(population), "focus_shape_name");
  FocusByTab(frame, population, res::population::kExample2);
  Save(fwt::GrabWindow(population), "focus_example_2");

  fwt::ChooseMenuCommand(frame, res::kCmdWindowSamples);
  CSamplesDlg& samples = *frame.SamplesWindow();
  FocusByTab(frame, samples, res::samples::kScrollBar);
  Save(fwt::GrabWindow(samples), "focus_samples_scroll_bar");
  FocusByTab(frame, samples, res::samples::kSpeed3);
  Save(fwt::GrabWindow(samples), "focus_samples_speed_3");
  Save(fwt::GrabWindow(frame), "frame_with_menus");

  // The File, Edit and Draw menus as they open (command update first).
  for (QMenu* menu : fw::DialogAccess::Widget(frame)->findChildren<QMenu*>()) {
    const QString title = menu->title().remove('&');
    if (title != "File" && title != "Edit" && title != "Draw") continue;
    emit menu->aboutToShow();
    menu->adjustSize();
    QImage shown = menu->grab().toImage();
    EXPECT_TRUE(shown.save(QString::fromStdString(RenderPath("menu_" + title.toStdString()))));
  }
}

}  // namespace
}  // namespace orvane
