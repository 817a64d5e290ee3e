// The main frame, its menus and the windows that would wait for the user: the status bar, command
// update at every opening, disabled items, the popup menu, the message box and a modal dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <array>

#include "framework/application.h"
#include "framework/message_box.h"
#include "framework/window_glue.h"
#include "support/test_driver.h"
#include "support/win_test_dialog.h"

namespace orvane::fw {
namespace {

using Kind = res::MenuItemTemplate::Kind;
using testing::GetMenuItemState;
using testing::MenuItemState;

// These ids tie the file together: the menu templates carry them, the frame's update handler
// switches on them, and the tests find actions and compare recorded commands by them. Each value
// must stay distinct, or a recorded command would no longer tell which item ran.
constexpr int kCmdPrint = 10;
constexpr int kCmdExit = 11;
constexpr int kCmdOne = 20;
constexpr int kCmdTwo = 21;
constexpr int kCmdDeep = 30;
constexpr int kCmdNormal = 31;
constexpr int kCmdUniform = 32;

// The nesting is written as a flat list, so each begin needs its matching end. "More" opens inside
// "&Options", which is why two ends close the list: the first ends "More", the second "&Options".
// Entries that are not commands carry id 0, which no command uses.
constexpr std::array kMenuItems{
    res::MenuItemTemplate{Kind::kSubmenuBegin, 0, "&File"},
    res::MenuItemTemplate{Kind::kCommand, kCmdPrint, "&Print...\tCtrl+P"},
    res::MenuItemTemplate{Kind::kSeparator, 0, ""},
    res::MenuItemTemplate{Kind::kCommand, kCmdExit, "E&xit"},
    res::MenuItemTemplate{Kind::kSubmenuEnd, 0, ""},
    res::MenuItemTemplate{Kind::kSubmenuBegin, 0, "&Options"},
    res::MenuItemTemplate{Kind::kCommand, kCmdOne, "&One Slider"},
    res::MenuItemTemplate{Kind::kCommand, kCmdTwo, "Proportion &Above"},
    res::MenuItemTemplate{Kind::kSubmenuBegin, 0, "More"},
    res::MenuItemTemplate{Kind::kCommand, kCmdDeep, "Deep"},
    res::MenuItemTemplate{Kind::kSubmenuEnd, 0, ""},
    res::MenuItemTemplate{Kind::kSubmenuEnd, 0, ""},
};
constexpr res::MenuTemplate kMenu{9100, kMenuItems};

// Both commands sit inside the "Shape" submenu, yet a recorded opening is expected to list just
// their two ids, without the submenu's 0.
constexpr std::array kPopupItems{
    res::MenuItemTemplate{Kind::kSubmenuBegin, 0, "Shape"},
    res::MenuItemTemplate{Kind::kCommand, kCmdNormal, "Normal"},
    res::MenuItemTemplate{Kind::kCommand, kCmdUniform, "Uniform"},
    res::MenuItemTemplate{Kind::kSubmenuEnd, 0, ""},
};
constexpr res::MenuTemplate kPopup{9101, kPopupItems};

// A frame whose menu state follows two fields, as the program's frame follows its state.
class TestFrame : public MainFrame {
 public:
  TestFrame() { SetMenu(kMenu); }

  // The tests change these fields directly and tell the frame nothing, so a new value shows up in
  // a menu only if the update handler is asked again.
  bool one_slider = true;
  bool deep_enabled = true;
  std::vector<int> commands;
  int closes = 0;
  // When true, OnClose counts the request but does not pass it to the base class, so the frame
  // stays visible.
  bool keep_open = false;

 protected:
  void OnCommand(int id) override { commands.push_back(id); }
  void OnUpdateCommand(int id, CommandUi& ui) override {
    switch (id) {
      case kCmdPrint:
        ui.Enable(false);
        break;
      case kCmdOne:
        ui.SetCheck(one_slider);
        break;
      case kCmdTwo:
        // Both branches give a text, so the item can change in either direction between openings.
        ui.SetText(one_slider ? "Proportion &Above" : "Proportion &Outside");
        break;
      case kCmdDeep:
        ui.Enable(deep_enabled);
        break;
      default:
        break;
    }
  }
  void OnClose() override {
    ++closes;
    if (!keep_open) MainFrame::OnClose();
  }
};

// The search goes through all descendants, so it also finds the nested "More". Titles are compared
// with their ampersand, so a caller passes "&Options", not "Options". Gives null when no title
// matches.
QMenu* MenuTitled(TestFrame& frame, const char* title) {
  for (QMenu* menu : DialogAccess::Widget(frame)->findChildren<QMenu*>()) {
    if (menu->title() == QString::fromLatin1(title)) return menu;
  }
  return nullptr;
}

// Looks only at the menu's own actions: kCmdDeep is found through "More", not through "&Options".
// Null when the id is absent.
QAction* ActionOf(QMenu* menu, int id) {
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && action->data().toInt() == id) return action;
  }
  return nullptr;
}

// Opens the menu as a click on its title does, and closes it again.
void OpenAndClose(QMenu* menu) {
  // popup() returns at once, where exec() would wait for the user. Hiding the menu afterwards lets
  // the next call be a new opening.
  menu->popup(QPoint(0, 0));
  menu->hide();
}

TEST(WinFrameTest, StatusBarShowsReadyAndTheLockIndicators) {
  TestFrame frame;
  EXPECT_EQ(frame.StatusPanes(), (std::vector<std::string>{"Ready", "CAP", "NUM", "SCRL"}));
  frame.SetStatusText("Sample size must be at least 1");
  EXPECT_EQ(frame.StatusText(), "Sample size must be at least 1");
  frame.SetStatusText(kStatusReady);
  EXPECT_EQ(frame.StatusText(), "Ready");
  frame.SetTitle("Orvane Program");
  EXPECT_EQ(frame.Title(), "Orvane Program");
}

TEST(WinFrameTest, TheAreaLiesBetweenMenuBarAndStatusBar) {
  TestFrame frame;
  frame.SetGeometry(0, 0, 1000, 700);
  frame.Show();
  // Pending events are handled before the rectangles are read, so that layout work queued by
  // showing the frame is done.
  testing::ProcessEvents();
  const Rect outer = frame.GetWindowRect();
  EXPECT_EQ(outer.Width(), 1000);
  EXPECT_EQ(outer.Height(), 700);
  const Rect area = frame.Area().ScreenRect();
  EXPECT_GT(area.top, outer.top);        // below the menu bar
  EXPECT_LT(area.bottom, outer.bottom);  // above the status bar
  EXPECT_GE(area.left, outer.left);      // inside the frame's border
  EXPECT_LE(area.right, outer.right);
  // With a frame 1000 wide, this leaves less than 20 pixels for both side borders together.
  EXPECT_GT(area.Width(), 980);

  // A dialog's template position counts from the area's corner.
  test::TestDlg dlg(frame.Area());
  // Both rectangles are in screen coordinates, so the differences do not depend on where the
  // window stands.
  EXPECT_EQ(dlg.GetWindowRect().left - area.left, 10);
  EXPECT_EQ(dlg.GetWindowRect().top - area.top, 5);
}

TEST(WinFrameTest, EveryOpeningOfAMenuTakesItsItemsStateFromTheFrame) {
  TestFrame frame;
  QMenu* options = MenuTitled(frame, "&Options");
  // Stops the test here, since the lines below would dereference the null pointer.
  ASSERT_NE(options, nullptr);

  OpenAndClose(options);
  EXPECT_TRUE(ActionOf(options, kCmdOne)->isChecked());
  EXPECT_EQ(ActionOf(options, kCmdTwo)->text(), "Proportion &Above");

  frame.one_slider = false;
  OpenAndClose(options);
  EXPECT_FALSE(ActionOf(options, kCmdOne)->isChecked());
  EXPECT_EQ(ActionOf(options, kCmdTwo)->text(), "Proportion &Outside");

  // A nested submenu is updated when it opens.
  frame.deep_enabled = false;
  QMenu* more = MenuTitled(frame, "More");
  ASSERT_NE(more, nullptr);
  OpenAndClose(more);
  EXPECT_FALSE(ActionOf(more, kCmdDeep)->isEnabled());

  // The driver's view is the same command update.
  const MenuItemState one = GetMenuItemState(frame, kCmdOne);
  EXPECT_TRUE(one.found);
  // one_slider is still false from the second opening above.
  EXPECT_FALSE(one.checked);
  EXPECT_TRUE(one.enabled);
  frame.one_slider = true;
  // No menu was opened since the field changed, so the checked state must come from a fresh
  // update.
  EXPECT_TRUE(GetMenuItemState(frame, kCmdOne).checked);
  EXPECT_EQ(GetMenuItemState(frame, kCmdTwo).text, "Proportion &Above");
  EXPECT_FALSE(GetMenuItemState(frame, kCmdPrint).enabled);
  EXPECT_FALSE(GetMenuItemState(frame, 4242).found);
  EXPECT_TRUE(frame.commands.empty());  // opening menus runs no command
}

TEST(WinFrameTest, ADisabledItemDoesNotRunAndAnEnabledOneRunsOnce) {
  TestFrame frame;
  EXPECT_FALSE(testing::ChooseMenuCommand(frame, kCmdPrint));
  EXPECT_FALSE(testing::ChooseMenuCommand(frame, 4242));
  EXPECT_TRUE(frame.commands.empty());

  EXPECT_TRUE(testing::ChooseMenuCommand(frame, kCmdTwo));
  // The menu item itself, triggered as a click on it does: the command runs from the event loop
  // right after, so that a screen reader's press returns before a dialog it opens waits.
  ActionOf(MenuTitled(frame, "&Options"), kCmdOne)->trigger();
  EXPECT_EQ(frame.commands, (std::vector<int>{kCmdTwo}));
  testing::ProcessEvents();
  EXPECT_EQ(frame.commands, (std::vector<int>{kCmdTwo, kCmdOne}));

  // The state is asked for at the moment of choosing, not remembered from the last opening.
  frame.deep_enabled = false;
  EXPECT_FALSE(testing::ChooseMenuCommand(frame, kCmdDeep));
  frame.deep_enabled = true;
  EXPECT_TRUE(testing::ChooseMenuCommand(frame, kCmdDeep));
  EXPECT_EQ(frame.commands.back(), kCmdDeep);
}

TEST(WinFrameTest, TheFramesCloseBoxRunsItsCloseHandler) {
  TestFrame frame;
  frame.keep_open = true;
  frame.Show();
  DialogAccess::Widget(frame)->close();
  EXPECT_EQ(frame.closes, 1);
  EXPECT_TRUE(frame.IsVisible());

  frame.keep_open = false;
  frame.Close();
  EXPECT_EQ(frame.closes, 2);
  EXPECT_FALSE(frame.IsVisible());

  // Closed outside the event loop, it leaves later loops (a popup menu's, a wait) running.
  bool ran = false;
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    ran = true;
    loop.quit();
  });
  loop.exec();
  EXPECT_TRUE(ran);

  // Closed while the event loop runs, it ends the program's run.
  frame.keep_open = false;
  frame.Show();
  QTimer::singleShot(0, [&frame] { frame.Close(); });
  QTimer watchdog;  // should the close not end the run
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
  watchdog.start(10'000);
  EXPECT_EQ(Application::Instance().Run(), 0);
  EXPECT_EQ(frame.closes, 3);
}

TEST(WinFrameTest, APopupMenuRunsTheChosenCommandOnceAndOpeningRunsNothing) {
  WindowArea area(640, 480);
  test::TestDlg dlg(area);
  testing::PopupMenuCapture popups;
  const Point at = dlg.ClientToScreen({30, 40});

  dlg.TrackPopupMenu(kPopup, at);
  EXPECT_TRUE(dlg.commands.empty());
  ASSERT_EQ(popups.Openings().size(), 1u);
  EXPECT_EQ(popups.Openings()[0].screen, at);
  EXPECT_EQ(popups.Openings()[0].item_ids, (std::vector<int>{kCmdNormal, kCmdUniform}));

  // The choice has to be set before the menu is tracked; the first opening had none and so ran
  // nothing.
  popups.ChooseNext(kCmdUniform);
  dlg.TrackPopupMenu(kPopup, at);
  EXPECT_EQ(dlg.commands, (std::vector<int>{kCmdUniform}));

  // The choice is used once; an id the menu does not offer runs nothing.
  dlg.TrackPopupMenu(kPopup, at);
  // kCmdDeep belongs to the frame's menu bar, not to kPopup.
  popups.ChooseNext(kCmdDeep);
  dlg.TrackPopupMenu(kPopup, at);
  EXPECT_EQ(dlg.commands, (std::vector<int>{kCmdUniform}));
  // One opening for each call: without a choice, with kCmdUniform, after that choice was used up,
  // and with the foreign id.
  EXPECT_EQ(popups.Openings().size(), 4u);
}

TEST(WinFrameTest, TheMessageBoxCarriesTheApplicationTitleAndTheNewestCaptureRecordsIt) {
  testing::MessageBoxCapture outer;
  {
    // While both captures live, the inner one takes the message. Once its block ends, the next
    // message goes to the outer one, which therefore holds exactly one.
    testing::MessageBoxCapture inner;
    ShowMessageBox("The sample size cannot be greater than 1000");
    ASSERT_EQ(inner.Messages().size(), 1u);
    EXPECT_EQ(inner.Messages()[0].caption, "Orvane");
    EXPECT_EQ(inner.Messages()[0].text, "The sample size cannot be greater than 1000");
  }
  EXPECT_TRUE(outer.Messages().empty());
  ShowMessageBox("The total number of samples cannot exceed 10,000");
  ASSERT_EQ(outer.Messages().size(), 1u);
}

// The button's id 1 is also the result RunModal gives when it is clicked. The icon and the text
// share -1, so neither can be addressed by its id.
constexpr std::array kAboutControls{
    res::ControlTemplate{-1, res::ControlKind::kIcon, "", 11, 17, 20, 20},
    res::ControlTemplate{-1, res::ControlKind::kStaticText, "Version 1", 40, 10, 119, 8},
    res::ControlTemplate{1, res::ControlKind::kDefaultPushButton, "OK", 178, 7, 50, 14},
};
constexpr res::DialogTemplate kAboutTemplate{
    9102, "About", 0, 0, 235, 55, 0, 0, "MS Sans Serif", 8, kAboutControls, true};

class AboutDlg : public Dialog {
 public:
  explicit AboutDlg(WindowArea& area) : Dialog(kAboutTemplate, area) {}
};

TEST(WinFrameTest, AModalDialogEndsWithTheButtonThatClosedIt) {
  TestFrame frame;
  AboutDlg about(frame.Area());
  bool was_visible = false;
  // The handler runs inside RunModal, while the dialog is up. It returns 0 but RunModal gives 1,
  // so the result comes from the click.
  testing::ModalCapture click_ok([&was_visible](Dialog& d) {
    was_visible = d.IsVisible();
    testing::Click(d, 1);
    return 0;
  });
  EXPECT_EQ(frame.RunModal(about), 1);
  EXPECT_TRUE(was_visible);
  EXPECT_FALSE(about.IsVisible());
  EXPECT_EQ(click_ok.Runs(), (std::vector<int>{9102}));
  // Twice the template size: 470 x 110.
  EXPECT_EQ(about.GetClientRect(), (Rect{0, 0, 470, 110}));

  // click_ok is still alive here, so a result of 2 rather than 1 shows that the newer capture
  // handled this run. The same dialog object is run a second time after having ended once.
  testing::ModalCapture close_box([](Dialog& d) {
    testing::CloseWindow(d);
    return 0;
  });
  EXPECT_EQ(frame.RunModal(about), 2);
}

}  // namespace
}  // namespace orvane::fw
