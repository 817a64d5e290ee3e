// The dialog as the keyboard and a screen reader meet it: Tab walks the controls in the template's
// order, Space and Enter click, the arrow keys move a scroll bar, the focus shows; through the
// accessibility interfaces every button has a name (caption, face or drawn text), every action is
// the click a mouse makes, scroll bars are value controls that ask the window, the client area is
// described by the texts its picture shows, a press returns before a box its click opens, and a
// popup menu's item triggered by a screen reader is chosen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "framework/main_frame.h"
#include "framework/message_box.h"
#include "framework/window_glue.h"
#include "resources/command_ids.h"
#include "resources/resource_types.h"
#include "support/test_driver.h"
#include "support/user_answers.h"
#include "support/win_test_dialog.h"

namespace orvane::fw {
namespace {

using res::ControlKind;
using res::ControlTemplate;

enum Id {
  kEdit = 201,
  kDraw,
  kSigma,
  kPicture,
  kGo,
  kStatic,
  kFast,
  kSlow,
  kOn,
  kOff,
  kHidden,
  kDisabled,
  kArea,
  kSlide,
  kBar,
};

// 120 x 80 dialog units over 240 x 160 pixels. OnPaint writes "NORMAL" under the click area.
constexpr std::array kReaderControls{
    ControlTemplate{kEdit, ControlKind::kEdit, "", 4, 4, 30, 10},
    ControlTemplate{kDraw, ControlKind::kOwnerDrawButton, "DRAW\nSAMPLES", 40, 4, 30, 12},
    ControlTemplate{kSigma, ControlKind::kOwnerDrawButton, "", 74, 4, 30, 12},
    ControlTemplate{kPicture, ControlKind::kOwnerDrawButton, "", 108, 4, 10, 10},
    ControlTemplate{kGo, ControlKind::kPushButton, "GO\nNOW", 4, 20, 30, 12},
    ControlTemplate{kStatic, ControlKind::kStaticText, "label", 40, 20, 30, 8},
    ControlTemplate{kFast, ControlKind::kPushLikeRadio, "F", 74, 20, 8, 8,
                    res::kAutoRadio | res::kGroupStart},
    ControlTemplate{kSlow, ControlKind::kPushLikeRadio, "S", 84, 20, 8, 8, res::kAutoRadio},
    ControlTemplate{kOn, ControlKind::kRadioButton, "ON", 4, 36, 25, 8, res::kGroupStart},
    ControlTemplate{kOff, ControlKind::kRadioButton, "OFF", 34, 36, 25, 8},
    ControlTemplate{kHidden, ControlKind::kPushButton, "HIDDEN", 64, 36, 25, 10, res::kHidden},
    ControlTemplate{kDisabled, ControlKind::kPushButton, "OFFLINE", 92, 36, 25, 10, res::kDisabled},
    ControlTemplate{kArea, ControlKind::kClickArea, "", 4, 50, 40, 10},
    ControlTemplate{kSlide, ControlKind::kValueArea, "", 60, 50, 4, 8},
    ControlTemplate{kBar, ControlKind::kHorizontalScrollBar, "", 4, 66, 100, 8},
};

inline constexpr res::DialogTemplate kReaderTemplate{
    9002, "Reader", 0, 0, 120, 80, 240, 160, "MS Sans Serif", 8, kReaderControls};

class ReaderDlg : public Dialog {
 public:
  explicit ReaderDlg(WindowArea& area) : Dialog(kReaderTemplate, area) {
    Create(Visibility::kShown);
    SetScrollRange(kBar, 1, 20);
    SetScrollPos(kBar, 5);
  }

  std::string sigma_face = "known";
  std::string row_two = "x = 4.25";
  // A caption written downwards and a text on two lines, under the picture's other texts.
  bool more_texts = false;
  std::vector<PicturePart> parts;
  AreaValue slide{true, {130, 96, 142, 116}, 4.0, 0.0, 10.0, 0.5, "v = 4.00"};
  std::vector<int> steps;
  std::vector<double> settings;
  std::vector<int> commands;
  std::vector<test::ScrollEvent> scrolls;
  std::vector<Point> presses;
  bool message_on_go = false;

 protected:
  void OnPaint(DeviceContext& dc) override {
    dc.FillRect(GetClientRect(), Brush(kDialogFace));
    dc.SelectFont(Font("Arial", 80, DisplayScale()));
    // Two texts on one row, right one first, and one with Greek letters on the row below.
    dc.TextOut(120, 100, "x-axis");
    dc.TextOut(10, 102, "NORMAL");
    dc.TextOut(10, 130, row_two);
    dc.SelectFont(Font("Symbol", 80, DisplayScale()));
    dc.TextOut(120, 130, "m = 5.00");
    if (!more_texts) return;
    dc.SelectFont(Font("Arial", 80, DisplayScale()));
    for (int i = 0; i < 3; ++i) dc.TextOut(220, 4 + 12 * i, std::string(1, "FRQ"[i]));
    dc.DrawText("two\nlines", {150, 60, 200, 90});
  }
  void OnDrawItem(int id, DeviceContext& dc) override {
    const Rect r = ControlRect(id);
    dc.FillRect({0, 0, r.Width(), r.Height()}, Brush(test::kFaceColour));
    if (id == kSigma) {
      // The Greek letter in the Symbol face, the word in Arial.
      dc.SelectFont(Font("Symbol", 80, DisplayScale()));
      dc.TextOut(2, 2, "s");
      dc.SelectFont(Font("Arial", 80, DisplayScale()));
      dc.TextOut(12, 2, sigma_face);
    }
  }
  void OnCommand(int id) override {
    commands.push_back(id);
    if (id == kGo && message_on_go) ShowMessageBox("Gone");
  }
  void OnHScroll(int id, ScrollCode code, int pos) override { scrolls.push_back({id, code, pos}); }
  void OnLButtonDown(Point p, KeyState) override { presses.push_back(p); }
  std::vector<PicturePart> OnPictureParts() override { return parts; }
  AreaValue OnQueryValue(int id) override { return id == kSlide ? slide : AreaValue{}; }
  void OnStepValue(int id, int pixels) override {
    if (id == kSlide) steps.push_back(pixels);
  }
  void OnSetValue(int id, double value) override {
    if (id == kSlide) settings.push_back(value);
  }
};

class ReaderTest : public ::testing::Test {
 protected:
  ReaderTest() {
    frame_.Show();
    testing::ActivateWindow(frame_);
    dialog_.BringToTop();
    dialog_.UpdateWindow();
    testing::ProcessEvents();
  }

  QAccessibleInterface* Reader(int id) {
    return QAccessible::queryAccessibleInterface(DialogAccess::Of(dialog_).Find(id)->widget);
  }
  QString Name(int id) { return Reader(id)->text(QAccessible::Name); }
  void Act(int id, const QString& action) {
    Reader(id)->actionInterface()->doAction(action);
    testing::ProcessEvents();
  }
  void Focus(int id) {
    DialogAccess::Of(dialog_).Find(id)->widget->setFocus(Qt::TabFocusReason);
    testing::ProcessEvents();
  }

  MainFrame frame_;
  ReaderDlg dialog_{frame_.Area()};
};

TEST_F(ReaderTest, ButtonsAreNamedByCaptionFaceOrTheTextDrawnUnderThem) {
  EXPECT_EQ(Name(kDraw), "DRAW SAMPLES");
  EXPECT_EQ(Name(kGo), "GO NOW");
  EXPECT_EQ(Name(kSigma), "σ known");
  EXPECT_EQ(Reader(kDraw)->role(), QAccessible::PushButton);
  EXPECT_EQ(Reader(kFast)->role(), QAccessible::RadioButton);
  EXPECT_EQ(Reader(kArea)->role(), QAccessible::ButtonMenu);
  EXPECT_EQ(Name(kArea), "NORMAL");

  // The name follows the face as it is painted again.
  dialog_.sigma_face = "unknown";
  dialog_.RedrawControl(kSigma);
  EXPECT_EQ(Name(kSigma), "σ unknown");
  // A picture without text or label has no name to give.
  EXPECT_EQ(Name(kPicture), "");
}

// Press and Toggle are the mouse's click: the command runs once, an automatic radio checks itself
// and clears the rest of its group, a program-checked radio leaves its check to the window.
TEST_F(ReaderTest, EveryAccessibleActionIsTheClickOfTheMouse) {
  const QString press = QAccessibleActionInterface::pressAction();
  const QString toggle = QAccessibleActionInterface::toggleAction();
  Act(kDraw, press);
  Act(kGo, press);
  EXPECT_EQ(dialog_.commands, (std::vector<int>{kDraw, kGo}));

  dialog_.SetCheck(kFast, true);
  Act(kSlow, toggle);
  EXPECT_TRUE(dialog_.GetCheck(kSlow));
  EXPECT_FALSE(dialog_.GetCheck(kFast));
  EXPECT_TRUE(Reader(kSlow)->state().checked);
  EXPECT_FALSE(Reader(kFast)->state().checked);
  Act(kOn, toggle);
  EXPECT_FALSE(dialog_.GetCheck(kOn));
  EXPECT_EQ(dialog_.commands, (std::vector<int>{kDraw, kGo, kSlow, kOn}));

  // What the mouse cannot click, a screen reader cannot either.
  Act(kDisabled, press);
  Act(kHidden, press);
  EXPECT_EQ(dialog_.commands.size(), 4u);

  // The click area's press is a left click at its middle.
  Act(kArea, press);
  const Rect area = dialog_.ControlRect(kArea);
  ASSERT_EQ(dialog_.presses.size(), 1u);
  EXPECT_TRUE(area.Contains(dialog_.presses[0]));
}

// A press whose click opens a message box: the reader's call comes back first, so that the reader
// is free to read the box, which opens from the event loop right after and takes the user's Return.
TEST_F(ReaderTest, APressReturnsBeforeTheBoxItOpensAndTheBoxCanBeClosed) {
  dialog_.message_on_go = true;
  testing::UserAnswers answers(
      [](testing::WaitingWindow& w) { testing::ReplyToBox(w, testing::BoxReply::kReturn); });
  Reader(kGo)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(answers.Windows().empty());
  EXPECT_TRUE(dialog_.commands.empty());
  testing::ProcessEvents();
  ASSERT_EQ(answers.Windows().size(), 1u);
  EXPECT_EQ(answers.Windows()[0].text, "Gone");
  EXPECT_TRUE(answers.Windows()[0].closed_by_user);
  EXPECT_EQ(dialog_.commands, std::vector<int>{kGo});
}

TEST_F(ReaderTest, AScrollBarIsAValueThatAsksTheWindowAsADragWould) {
  QAccessibleValueInterface* value = Reader(kBar)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 5);
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 20);
  value->setCurrentValue(12);
  EXPECT_EQ(dialog_.scrolls, (std::vector<test::ScrollEvent>{{kBar, ScrollCode::kThumbTrack, 12},
                                                             {kBar, ScrollCode::kThumbPosition, 12},
                                                             {kBar, ScrollCode::kEndScroll, 5}}));
  // The window did not follow, so neither does the bar.
  EXPECT_EQ(value->currentValue().toInt(), 5);
}

TEST_F(ReaderTest, TheClientAreaIsDescribedByItsPictureTexts) {
  QAccessibleInterface* client =
      QAccessible::queryAccessibleInterface(DialogAccess::Of(dialog_).client.data());
  EXPECT_EQ(client->text(QAccessible::Name), "Reader");
  EXPECT_EQ(client->text(QAccessible::Description), "NORMAL x-axis; x = 4.25 μ = 5.00");
  dialog_.row_two = "x = 6.50";
  dialog_.Invalidate();
  dialog_.UpdateWindow();
  EXPECT_EQ(client->text(QAccessible::Description), "NORMAL x-axis; x = 6.50 μ = 5.00");
}

TEST_F(ReaderTest, TabWalksTheControlsInTemplateOrderAndStaysInTheWindow) {
  Focus(kEdit);
  std::vector<int> order;
  for (int i = 0; i < 12; ++i) {
    order.push_back(testing::FocusedControl(dialog_));
    testing::PressKey(frame_, "Tab");
  }
  // Texts, hidden and disabled controls are passed over; after the last control, the first.
  EXPECT_EQ(order, (std::vector<int>{kEdit, kDraw, kSigma, kPicture, kGo, kFast, kSlow, kOn, kOff,
                                     kArea, kSlide, kBar}));
  EXPECT_EQ(testing::FocusedControl(dialog_), kEdit);
  testing::PressKey(frame_, "Shift+Tab");
  EXPECT_EQ(testing::FocusedControl(dialog_), kBar);
}

TEST_F(ReaderTest, SpaceAndEnterClickAndTheArrowsMoveTheBar) {
  Focus(kDraw);
  testing::PressKey(frame_, "Space");
  testing::PressKey(frame_, "Return");
  Focus(kSlow);
  testing::PressKey(frame_, "Enter");
  EXPECT_EQ(dialog_.commands, (std::vector<int>{kDraw, kDraw, kSlow}));
  EXPECT_TRUE(dialog_.GetCheck(kSlow));
  Focus(kArea);
  testing::PressKey(frame_, "Space");
  EXPECT_EQ(dialog_.presses.size(), 1u);

  Focus(kBar);
  testing::PressKey(frame_, "Right");
  testing::PressKey(frame_, "Left");
  testing::PressKey(frame_, "PgDown");
  testing::PressKey(frame_, "Home");
  std::vector<ScrollCode> codes;
  for (const test::ScrollEvent& e : dialog_.scrolls) codes.push_back(e.code);
  EXPECT_EQ(codes, (std::vector<ScrollCode>{ScrollCode::kLineDown, ScrollCode::kLineUp,
                                            ScrollCode::kPageDown, ScrollCode::kTop}));
}

// The focused owner-drawn button, click area and scroll bar carry a dotted frame.
TEST_F(ReaderTest, TheFocusShows) {
  auto dark_pixels = [this](int id) {
    QWidget* w = DialogAccess::Of(dialog_).Find(id)->widget;
    const QImage shown = w->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 60 ? 1 : 0;
    }
    return dark;
  };
  for (int id : {kPicture, kArea, kSlide, kBar}) {
    Focus(kEdit);
    const int unfocused = dark_pixels(id);
    Focus(id);
    EXPECT_GT(dark_pixels(id), unfocused + 4) << id;
  }
}

// A value area is a slider: read from the window, placed where the window says after each paint,
// stepped by the keys and set by a screen reader through the window, and passed over while the
// window does not show it.
TEST_F(ReaderTest, AValueAreaIsASliderThatTheWindowPlacesAndMoves) {
  QAccessibleInterface* reader = Reader(kSlide);
  QAccessibleValueInterface* value = reader->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::Slider);
  EXPECT_EQ(reader->text(QAccessible::Value), "v = 4.00");
  EXPECT_EQ(value->currentValue().toDouble(), 4.0);
  EXPECT_EQ(value->minimumValue().toDouble(), 0.0);
  EXPECT_EQ(value->maximumValue().toDouble(), 10.0);
  EXPECT_EQ(value->minimumStepSize().toDouble(), 0.5);
  // The area stands round what the window says it covers, a margin for its focus frame.
  QWidget* widget = DialogAccess::Of(dialog_).Find(kSlide)->widget;
  auto stands_round = [&] {
    const QRect covered = ToToolkit(dialog_.slide.rect);
    return widget->geometry().contains(covered) && widget->geometry().center() == covered.center();
  };
  EXPECT_TRUE(stands_round());
  dialog_.slide.rect = dialog_.slide.rect.Offset(30, 0);
  dialog_.Invalidate();
  dialog_.UpdateWindow();
  EXPECT_TRUE(stands_round());

  // Settings are held to the ends; what is no number is no setting.
  value->setCurrentValue(12.0);
  value->setCurrentValue(-3.0);
  value->setCurrentValue(6.5);
  value->setCurrentValue(std::nan(""));
  EXPECT_EQ(dialog_.settings, (std::vector<double>{10.0, 0.0, 6.5}));

  // A key steps one pixel of the window at its normal size, a page key ten; Home and End set the
  // ends; the reader's Increase and Decrease are the arrow keys.
  const int pixel = std::max(1, static_cast<int>(std::lround(dialog_.DisplayScale())));
  Focus(kSlide);
  for (const char* key : {"Right", "Left", "Up", "Down", "PgUp", "PgDown", "Home", "End"}) {
    testing::PressKey(frame_, key);
  }
  reader->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  reader->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(dialog_.steps, (std::vector<int>{pixel, -pixel, pixel, -pixel, 10 * pixel, -10 * pixel,
                                             pixel, -pixel}));
  EXPECT_EQ(dialog_.settings, (std::vector<double>{10.0, 0.0, 6.5, 0.0, 10.0}));

  // Nothing while the window is hidden, nor while the area is not shown.
  dialog_.Hide();
  value->setCurrentValue(5.0);
  EXPECT_EQ(dialog_.settings.size(), 5u);
  dialog_.Show();
  dialog_.slide.shown = false;
  dialog_.Invalidate();
  dialog_.UpdateWindow();
  EXPECT_TRUE(widget->isHidden());
  Focus(kArea);
  testing::PressKey(frame_, "Tab");
  EXPECT_EQ(testing::FocusedControl(dialog_), kBar);
  value->setCurrentValue(5.0);
  reader->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(dialog_.settings.size(), 5u);
  EXPECT_EQ(dialog_.steps.size(), 8u);
}

// An owner-drawn button given a check is a toggle: readers hear the window's state, and a click
// leaves the check to the window.
TEST_F(ReaderTest, AnOwnerDrawnToggleShowsTheWindowsCheck) {
  EXPECT_FALSE(Reader(kPicture)->state().checkable);
  dialog_.SetCheck(kPicture, true);
  EXPECT_TRUE(Reader(kPicture)->state().checkable);
  EXPECT_TRUE(Reader(kPicture)->state().checked);
  Act(kPicture, QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(dialog_.commands, std::vector<int>{kPicture});
  EXPECT_TRUE(dialog_.GetCheck(kPicture));
  dialog_.SetCheck(kPicture, false);
  EXPECT_FALSE(Reader(kPicture)->state().checked);
}

// The parts the window names are read one after the other, the rest after them; a caption written
// downwards is a word, and a text on two lines is one.
TEST_F(ReaderTest, ThePictureIsReadPartByPart) {
  dialog_.more_texts = true;
  dialog_.parts = {{"Lower", {0, 110, 240, 160}}, {"Upper", {0, 0, 240, 110}}};
  dialog_.Invalidate();
  dialog_.UpdateWindow();
  QAccessibleInterface* client =
      QAccessible::queryAccessibleInterface(DialogAccess::Of(dialog_).client.data());
  EXPECT_EQ(client->text(QAccessible::Description),
            "Lower: x = 4.25 μ = 5.00. Upper: FRQ; two lines; NORMAL x-axis");
  dialog_.parts = {{"Lower", {0, 110, 240, 160}}};
  EXPECT_EQ(client->text(QAccessible::Description),
            "Lower: x = 4.25 μ = 5.00. FRQ; two lines; NORMAL x-axis");
}

// A popup menu's item that a screen reader triggers is the choice: its command runs once and the
// menu closes.
TEST_F(ReaderTest, APopupItemTriggeredByAScreenReaderIsChosen) {
  testing::PopupMenuCapture menus;
  bool was_open = false;
  menus.OpenNext();
  // The timer fires in the open menu's own event loop.
  QTimer::singleShot(0, [&was_open] {
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    was_open = true;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < reader->childCount(); ++i) {
      QAccessibleInterface* item = reader->child(i);
      if (item->text(QAccessible::Name) == "Normal") {
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      }
    }
    // Should the trigger not close it, the test must not wait for a user.
    if (menu->isVisible()) menu->close();
  });
  dialog_.TrackPopupMenu(*res::FindMenuTemplate(res::kMenuShapePopup), {50, 50});
  EXPECT_TRUE(was_open);
  EXPECT_EQ(dialog_.commands, std::vector<int>{res::kCmdShapeNormal});
}

}  // namespace
}  // namespace orvane::fw
