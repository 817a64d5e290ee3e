// The dialog as a student meets it: controls where the template puts them, fields that report
// their changes, synchronous repaints, owner-drawn faces, scroll bars, radio buttons, the mouse
// and the close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <array>
#include <utility>

#include "framework/window_glue.h"
#include "support/test_driver.h"
#include "support/win_test_dialog.h"

namespace orvane::fw {
namespace {

using namespace test;
using testing::GrabWindow;
using testing::ProcessEvents;
using Strings = std::vector<std::string>;

constexpr Color kGreen{0, 200, 0};

class WinDialogTest : public ::testing::Test {
 protected:
  WindowArea area{640, 480};
};

QWidget* WidgetOf(Dialog& dialog, int id) {
  return DialogAccess::Of(dialog).Find(id)->widget;
}

TEST_F(WinDialogTest, ClientAreaIsTheDesignSpaceAndControlsSitAtConvertedUnits) {
  TestDlg dlg(area);
  EXPECT_EQ(dlg.GetClientRect(), (Rect{0, 0, 250, 160}));
  // 2.5 pixels per dialog unit, truncated edge by edge.
  struct Case {
    int id;
    Rect rect;
  };
  const Case cases[] = {
      {kEdit, {25, 25, 100, 55}},        {kStatic, {112, 30, 212, 50}},
      {kPush, {25, 65, 100, 100}},       {kOwnerDraw, {112, 65, 162, 100}},
      {kRadioA, {25, 107, 87, 127}},     {kRadioB, {100, 107, 162, 127}},
      {kScrollBar, {25, 135, 225, 155}}, {kSpeedButton, {175, 65, 195, 85}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dlg.ControlRect(c.id), c.rect) << c.id;
    const QRect g = WidgetOf(dlg, c.id)->geometry();
    EXPECT_EQ((Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}), c.rect)
        << c.id;
  }
  EXPECT_EQ(dlg.GetControlText(kPush), "GO\nNOW");
  EXPECT_FALSE(dlg.HasControl(999));
  EXPECT_EQ(dlg.GetControlText(999), "");

  // The template's position (4, 2) is relative to the area's top-left corner.
  const Rect window = dlg.GetWindowRect();
  EXPECT_EQ(window.left - area.ScreenRect().left, 10);
  EXPECT_EQ(window.top - area.ScreenRect().top, 5);
}

TEST_F(WinDialogTest, WritingAChangedTextRunsTheChangeHandlerBeforeUpdateDataReturns) {
  TestDlg dlg(area);
  ASSERT_TRUE(dlg.edit_changes.empty());  // the initial write put "" into an empty field

  dlg.edit_text = "25";
  dlg.UpdateData(DataExchange::kToFields);
  EXPECT_EQ(dlg.edit_changes, (Strings{"25"}));

  // The same text again is no change.
  dlg.UpdateData(DataExchange::kToFields);
  dlg.SetControlText(kEdit, "25");
  EXPECT_EQ(dlg.edit_changes, (Strings{"25"}));

  // A static text takes its member without any change handler.
  dlg.static_text = "x = 5.00";
  dlg.UpdateData(DataExchange::kToFields);
  EXPECT_EQ(dlg.GetControlText(kStatic), "x = 5.00");
  EXPECT_EQ(dlg.edit_changes.size(), 1u);

  // Reading back fills the members; a member bound to no control keeps its text.
  std::string unbound = "keep";
  dlg.BindText(999, &unbound);
  dlg.SetControlText(kStatic, "x = 6.00");
  dlg.UpdateData(DataExchange::kFromFields);
  EXPECT_EQ(dlg.static_text, "x = 6.00");
  EXPECT_EQ(dlg.edit_text, "25");
  EXPECT_EQ(unbound, "keep");
}

// A mirrored write shows the text and runs no handler; the next typing is reported again.
TEST_F(WinDialogTest, AMirroredWriteRunsNoChangeHandler) {
  TestDlg dlg(area);
  dlg.edit_text = "25";
  dlg.UpdateData(DataExchange::kMirrorToFields);
  EXPECT_EQ(dlg.GetControlText(kEdit), "25");
  EXPECT_TRUE(dlg.edit_changes.empty());
  ASSERT_TRUE(testing::TypeText(dlg, kEdit, "3"));
  EXPECT_EQ(dlg.edit_changes, (Strings{"3"}));
}

TEST_F(WinDialogTest, AHandlerThatCorrectsItsFieldRunsAgainInsideTheWrite) {
  TestDlg dlg(area);
  dlg.correct_to = "1000";
  dlg.edit_text = "5000";
  dlg.UpdateData(DataExchange::kToFields);
  EXPECT_EQ(dlg.edit_changes, (Strings{"5000", "1000"}));
  EXPECT_EQ(dlg.GetControlText(kEdit), "1000");
  EXPECT_EQ(dlg.edit_text, "1000");
}

TEST_F(WinDialogTest, TypingRunsTheChangeHandlerForEveryKeyAndReadingBackGivesTheText) {
  TestDlg dlg(area);
  ASSERT_TRUE(testing::TypeText(dlg, kEdit, "12"));
  EXPECT_EQ(dlg.edit_changes, (Strings{"1", "12"}));
  dlg.UpdateData(DataExchange::kFromFields);
  EXPECT_EQ(dlg.edit_text, "12");

  // Typing replaces what the field held; typing nothing clears it.
  dlg.edit_changes.clear();
  ASSERT_TRUE(testing::TypeText(dlg, kEdit, "7"));
  ASSERT_TRUE(testing::TypeText(dlg, kEdit, ""));
  EXPECT_EQ(dlg.edit_changes, (Strings{"7", ""}));

  // Only enabled edits take keys.
  dlg.DisableControl(kEdit);
  EXPECT_FALSE(testing::TypeText(dlg, kEdit, "3"));
  EXPECT_FALSE(testing::TypeText(dlg, kStatic, "3"));
  EXPECT_EQ(dlg.edit_changes.size(), 2u);
}

TEST_F(WinDialogTest, UpdateWindowRepaintsOnlyTheInvalidPartBeforeItReturns) {
  TestDlg dlg(area);
  ProcessEvents();
  ASSERT_EQ(dlg.Surface().PixelAt(0, 0), kPaintColour);
  const int before = dlg.paints;

  dlg.paint_colour = kGreen;
  dlg.InvalidateRect({10, 10, 20, 20}, EraseBackground::kNo);
  EXPECT_EQ(dlg.paints, before);  // invalidating alone paints nothing yet
  dlg.UpdateWindow();
  EXPECT_EQ(dlg.paints, before + 1);
  EXPECT_EQ(dlg.Surface().PixelAt(10, 10), kGreen);
  EXPECT_EQ(dlg.Surface().PixelAt(19, 19), kGreen);
  EXPECT_EQ(dlg.Surface().PixelAt(20, 20), kPaintColour);  // outside the invalid part
  EXPECT_EQ(GrabWindow(dlg).PixelAt(15, 15), kGreen);

  // Nothing invalid: nothing runs.
  dlg.UpdateWindow();
  EXPECT_EQ(dlg.paints, before + 1);

  // An erasing repaint starts from the dialog face.
  dlg.paint_colour.reset();
  dlg.InvalidateRect({0, 0, 5, 5}, EraseBackground::kYes);
  dlg.UpdateWindow();
  EXPECT_EQ(dlg.Surface().PixelAt(4, 4), kDialogFace);
  EXPECT_EQ(dlg.Surface().PixelAt(5, 5), kPaintColour);
}

// Counts the paints a widget receives, and keeps the part each one painted.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;
  std::vector<QRegion> painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    painted.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

// A repaint of the picture repaints a control over it only when the picture under the control
// changed; then the screen shows the control over the new picture, whichever way the picture
// reached it.
TEST_F(WinDialogTest, AControlIsRepaintedOverThePictureOnlyWhenThePictureUnderItChanged) {
  TestDlg dlg(area);
  QWidget* label = WidgetOf(dlg, kStatic);
  PaintCounter label_paints(label);
  const QPoint label_on_screen = label->mapTo(label->window(), QPoint(label->width() - 2, 1));
  const auto under_label = [&] {
    const Image screen = testing::GrabScreen(area);
    return screen.PixelAt(label_on_screen.x(), label_on_screen.y());
  };
  ASSERT_EQ(under_label(), kPaintColour);

  struct Step {
    const char* name;
    Color colour;
    bool at_once;  // UpdateWindow, or the repaint left to the event loop
    bool label_repainted;
  };
  const Step steps[] = {
      {"same picture, at once", kPaintColour, true, false},
      {"new picture, at once", kGreen, true, true},
      {"same picture, later", kGreen, false, false},
      {"new picture, later", kFaceColour, false, true},
  };
  for (const Step& step : steps) {
    const int before = label_paints.paints;
    dlg.paint_colour = step.colour;
    dlg.Invalidate(EraseBackground::kNo);
    if (step.at_once) dlg.UpdateWindow();
    EXPECT_EQ(under_label(), step.colour) << step.name;
    EXPECT_EQ(label_paints.paints > before, step.label_repainted) << step.name;
  }

  // What a client DC draws over the label shows at once, under the label too.
  {
    ClientDC dc(dlg);
    dc.FillRect(dlg.ControlRect(kStatic).Inflated(2), Brush(kGreen));
  }
  EXPECT_EQ(under_label(), kGreen);
}

// A window that shows a picture kept off screen, as the program's plot windows do.
class PictureDlg : public Dialog {
 public:
  explicit PictureDlg(WindowArea& area) : Dialog(kTestTemplate, area) {
    picture.Create(250, 160);
    picture.FillRect({0, 0, 250, 160}, Brush(kPaintColour));
    Create(Visibility::kShown);
  }
  MemoryDC picture;

 protected:
  void OnPaint(DeviceContext& dc) override { dc.BitBlt(0, 0, 250, 160, picture, 0, 0); }
};

// Copying an unchanged picture shows nothing of it again; a changed band is shown, and only it,
// and two bands far apart are shown apart.
// (The owner-drawn face, redrawn on every invalidation, is shown with what lies under it.)
TEST_F(WinDialogTest, ARepaintThatCopiesAPictureShowsOnlyTheRowsThatChanged) {
  PictureDlg dlg(area);
  QWidget* client = DialogAccess::Of(dlg).client;
  PaintCounter client_paints(client);
  const auto on_screen = [&](int x, int y) {
    const QPoint p = client->mapTo(client->window(), QPoint(x, y));
    return testing::GrabScreen(area).PixelAt(p.x(), p.y());
  };
  const Rect face = dlg.ControlRect(kOwnerDraw);
  const QRect face_place(face.left, face.top, face.Width(), face.Height());
  const auto painted_since = [&](std::size_t first) {
    QRegion region;
    for (std::size_t i = first; i < client_paints.painted.size(); ++i) {
      region += client_paints.painted[i];
    }
    return region - face_place;
  };
  ASSERT_EQ(on_screen(5, 5), kPaintColour);

  std::size_t first = client_paints.painted.size();
  dlg.Invalidate(EraseBackground::kNo);
  dlg.UpdateWindow();
  EXPECT_TRUE(painted_since(first).isEmpty());

  first = client_paints.painted.size();
  dlg.picture.FillRect({0, 20, 250, 22}, Brush(kGreen));
  dlg.Invalidate(EraseBackground::kNo);
  dlg.UpdateWindow();
  EXPECT_EQ(painted_since(first), QRegion(0, 20, 250, 2));
  EXPECT_EQ(on_screen(5, 21), kGreen);
  EXPECT_EQ(on_screen(5, 5), kPaintColour);

  // Two bands far apart (an old and a new selection) are shown without the rows between them.
  first = client_paints.painted.size();
  dlg.picture.FillRect({0, 20, 250, 22}, Brush(kPaintColour));
  dlg.picture.FillRect({10, 157, 20, 159}, Brush(kGreen));
  dlg.Invalidate(EraseBackground::kNo);
  dlg.UpdateWindow();
  EXPECT_EQ(painted_since(first), QRegion(0, 20, 250, 2) + QRegion(0, 157, 250, 2));
  EXPECT_EQ(on_screen(5, 21), kPaintColour);
  EXPECT_EQ(on_screen(15, 158), kGreen);

  // The same from the event loop.
  dlg.picture.FillRect({0, 150, 250, 152}, Brush(kGreen));
  dlg.Invalidate(EraseBackground::kNo);
  EXPECT_EQ(on_screen(5, 151), kGreen);
}

TEST_F(WinDialogTest, AHiddenWindowPaintsWhenItIsShown) {
  TestDlg dlg(area, Visibility::kHidden);
  dlg.InvalidateRect({0, 0, 10, 10});
  dlg.UpdateWindow();
  EXPECT_EQ(dlg.paints, 0);
  EXPECT_FALSE(dlg.IsVisible());

  dlg.Show();
  ProcessEvents();
  EXPECT_TRUE(dlg.IsVisible());
  EXPECT_EQ(dlg.show_events, (std::vector<bool>{true}));
  EXPECT_GE(dlg.paints, 1);
  EXPECT_EQ(dlg.Surface().PixelAt(100, 100), kPaintColour);
}

TEST_F(WinDialogTest, OwnerDrawnFaceComesFromOnDrawItemAndAClickRunsItsCommand) {
  TestDlg dlg(area);
  const Rect r = dlg.ControlRect(kOwnerDraw);
  const Image shot = GrabWindow(dlg);
  EXPECT_NE(std::count(dlg.draw_items.begin(), dlg.draw_items.end(), kOwnerDraw), 0);
  EXPECT_EQ(shot.PixelAt(r.left, r.top), kFaceColour);
  EXPECT_EQ(shot.PixelAt(r.right - 1, r.bottom - 1), kFaceColour);
  EXPECT_EQ(shot.PixelAt(r.right, r.top), kPaintColour);
  EXPECT_EQ(shot.PixelAt(r.left - 1, r.top), kPaintColour);

  ASSERT_TRUE(testing::Click(dlg, kOwnerDraw));
  EXPECT_EQ(dlg.commands, (std::vector<int>{kOwnerDraw}));
}

TEST_F(WinDialogTest, OwnerDrawnFaceRepaintsWhenAskedAndKeepsWhatAClientDcDrew) {
  TestDlg dlg(area);
  GrabWindow(dlg);
  const Rect r = dlg.ControlRect(kOwnerDraw);
  const std::size_t asked = dlg.draw_items.size();

  {
    ClientDC dc(dlg, kOwnerDraw);
    dc.FillRect({0, 0, 5, 5}, Brush(kGreen));
  }
  EXPECT_EQ(GrabWindow(dlg).PixelAt(r.left + 2, r.top + 2), kGreen);
  EXPECT_EQ(dlg.draw_items.size(), asked);

  dlg.RedrawControl(kOwnerDraw);
  EXPECT_EQ(dlg.draw_items.size(), asked + 1);
  EXPECT_EQ(GrabWindow(dlg).PixelAt(r.left + 2, r.top + 2), kFaceColour);

  // Invalidating the window over the button asks for its face again at the update.
  dlg.InvalidateRect(r.Inflated(2));
  dlg.UpdateWindow();
  EXPECT_EQ(dlg.draw_items.size(), asked + 2);

  // A client DC on the window itself draws between paints.
  {
    ClientDC dc(dlg);
    dc.FillRect({0, 0, 3, 3}, Brush(kGreen));
  }
  EXPECT_EQ(GrabWindow(dlg).PixelAt(1, 1), kGreen);
}

// A face drawn again as it was is not shown again (most repaints of a window leave its buttons
// as they were); a changed one is shown at once.
TEST_F(WinDialogTest, AnOwnerDrawnButtonIsRepaintedOnlyWhenItsFaceChanged) {
  TestDlg dlg(area);
  GrabWindow(dlg);
  QWidget* button = WidgetOf(dlg, kOwnerDraw);
  PaintCounter button_paints(button);
  const QPoint inside = button->mapTo(button->window(), QPoint(2, 2));
  struct Step {
    const char* name;
    Color face;
    bool redraw_control;  // RedrawControl, or the window invalidated and updated
    bool repainted;
  };
  const Step steps[] = {
      {"same face, window updated", kFaceColour, false, false},
      {"new face, window updated", kGreen, false, true},
      {"same face, control redrawn", kGreen, true, false},
      {"new face, control redrawn", kFaceColour, true, true},
  };
  for (const Step& step : steps) {
    const int before = button_paints.paints;
    dlg.face_colour = step.face;
    if (step.redraw_control) {
      dlg.RedrawControl(kOwnerDraw);
    } else {
      dlg.Invalidate(EraseBackground::kNo);
      dlg.UpdateWindow();
    }
    EXPECT_EQ(button_paints.paints > before, step.repainted) << step.name;
    EXPECT_EQ(testing::GrabScreen(area).PixelAt(inside.x(), inside.y()), step.face) << step.name;
  }
}

TEST_F(WinDialogTest, ScrollBarReportsRequestsAndStaysWhereTheWindowPutsIt) {
  TestDlg dlg(area);
  dlg.SetScrollRange(kScrollBar, 1, 151);
  dlg.SetScrollPos(kScrollBar, 140);

  testing::Scroll(dlg, kScrollBar, ScrollCode::kLineDown);
  EXPECT_EQ(dlg.scrolls, (std::vector<ScrollEvent>{{kScrollBar, ScrollCode::kLineDown, 140}}));
  EXPECT_EQ(dlg.GetScrollPos(kScrollBar), 140);  // the bar did not move by itself

  dlg.follow_scrolls = true;
  testing::Scroll(dlg, kScrollBar, ScrollCode::kPageDown);
  EXPECT_EQ(dlg.GetScrollPos(kScrollBar), 150);
  testing::Scroll(dlg, kScrollBar, ScrollCode::kPageDown);
  EXPECT_EQ(dlg.GetScrollPos(kScrollBar), 151);  // held at the end of the range
  testing::Scroll(dlg, kScrollBar, ScrollCode::kThumbTrack, 20);
  EXPECT_EQ(dlg.scrolls.back(), (ScrollEvent{kScrollBar, ScrollCode::kThumbTrack, 20}));
  EXPECT_EQ(dlg.GetScrollPos(kScrollBar), 20);
  EXPECT_EQ(static_cast<QScrollBar*>(WidgetOf(dlg, kScrollBar))->value(), 20);

  dlg.SetScrollPos(kScrollBar, 500);
  EXPECT_EQ(dlg.GetScrollPos(kScrollBar), 151);
  dlg.SetScrollRange(kScrollBar, 1, 51);
  EXPECT_EQ(dlg.GetScrollPos(kScrollBar), 51);
  EXPECT_EQ(dlg.GetScrollMin(kScrollBar), 1);
  EXPECT_EQ(dlg.GetScrollMax(kScrollBar), 51);
}

TEST_F(WinDialogTest, ClickingTheBarsArrowReportsLineDownThenEndScroll) {
  TestDlg dlg(area);
  dlg.SetScrollRange(kScrollBar, 1, 10);
  dlg.SetScrollPos(kScrollBar, 5);
  QWidget* bar = WidgetOf(dlg, kScrollBar);
  const QPointF arrow(bar->width() - 3, bar->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, arrow, bar->mapToGlobal(arrow), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, arrow, bar->mapToGlobal(arrow), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &release);
  EXPECT_EQ(dlg.scrolls, (std::vector<ScrollEvent>{{kScrollBar, ScrollCode::kLineDown, 5},
                                                   {kScrollBar, ScrollCode::kEndScroll, 5}}));
  EXPECT_EQ(dlg.GetScrollPos(kScrollBar), 5);
  EXPECT_EQ(static_cast<QScrollBar*>(bar)->value(), 5);
}

// A moved thumb is shown again only where it was and where it is (a selection in a long series
// moves it on every click); the screen then shows the bar exactly as a whole new paint of it
// would, with the keyboard focus on it too, and at and away from either end.
TEST_F(WinDialogTest, AMovedThumbIsRepaintedWhereItWasAndIsAndLooksAsAWholeBarWould) {
  TestDlg dlg(area);
  dlg.SetScrollRange(kScrollBar, 0, 1000);
  dlg.SetScrollPos(kScrollBar, 500);
  QWidget* bar = WidgetOf(dlg, kScrollBar);
  PaintCounter bar_paints(bar);
  const QPoint at = bar->mapTo(bar->window(), QPoint(0, 0));
  struct Step {
    int pos;
    bool focused;
  };
  const Step steps[] = {{20, false},  {980, false}, {981, true}, {0, false},
                        {300, false}, {1000, true}, {700, true}};
  for (const Step& step : steps) {
    if (step.focused) bar->setFocus();
    dlg.SetScrollPos(kScrollBar, step.pos);
    const Image screen = testing::GrabScreen(area);
    const Image whole = GrabWidget(bar);
    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y) {
      for (int x = 0; x < whole.Width(); ++x) {
        if (screen.PixelAt(at.x() + x, at.y() + y) != whole.PixelAt(x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << "thumb at " << step.pos;
  }
  const auto area = [](const QRegion& region) {
    int pixels = 0;
    for (const QRect& r : region) pixels += r.width() * r.height();
    return pixels;
  };
  EXPECT_TRUE(std::any_of(bar_paints.painted.begin(), bar_paints.painted.end(),
                          [&](const QRegion& r) { return area(r) < area(bar->rect()) / 2; }));
}

TEST_F(WinDialogTest, RadioChecksAreTheProgramsAndAClickOnlyReports) {
  TestDlg dlg(area);
  dlg.SetCheck(kRadioA, true);
  dlg.SetCheck(kSpeedButton, true);
  ASSERT_TRUE(testing::Click(dlg, kRadioB));
  ASSERT_TRUE(testing::Click(dlg, kSpeedButton));
  EXPECT_EQ(dlg.commands, (std::vector<int>{kRadioB, kSpeedButton}));
  EXPECT_TRUE(dlg.GetCheck(kRadioA));
  EXPECT_FALSE(dlg.GetCheck(kRadioB));
  EXPECT_TRUE(dlg.GetCheck(kSpeedButton));

  // Checking one does not clear the other: the window does that itself.
  dlg.SetCheck(kRadioB, true);
  EXPECT_TRUE(dlg.GetCheck(kRadioA));
  dlg.SetCheck(kRadioA, false);
  EXPECT_FALSE(dlg.GetCheck(kRadioA));
  EXPECT_TRUE(dlg.GetCheck(kRadioB));
}

// Two groups of automatic radios side by side, then a plain radio after a static text.
constexpr int kAutoA1 = 201, kAutoA2 = 202, kAutoB1 = 203, kAutoB2 = 204, kPlainAfter = 205;
constexpr std::array kAutoRadioControls{
    ControlTemplate{kAutoA1, ControlKind::kPushLikeRadio, "1", 5, 5, 10, 8,
                    res::kAutoRadio | res::kGroupStart},
    ControlTemplate{kAutoA2, ControlKind::kPushLikeRadio, "2", 20, 5, 10, 8, res::kAutoRadio},
    ControlTemplate{kAutoB1, ControlKind::kRadioButton, "B1", 5, 20, 30, 8,
                    res::kAutoRadio | res::kGroupStart},
    ControlTemplate{kAutoB2, ControlKind::kRadioButton, "B2", 5, 30, 30, 8, res::kAutoRadio},
    ControlTemplate{-1, ControlKind::kStaticText, "x", 5, 40, 10, 8},
    ControlTemplate{kPlainAfter, ControlKind::kRadioButton, "P", 5, 50, 30, 8},
};
constexpr res::DialogTemplate kAutoRadioTemplate{
    9002, "Radios", 0, 0, 60, 60, 120, 120, "MS Sans Serif", 8, kAutoRadioControls};

// Records each click with the check its radio had when the window heard of it.
class AutoRadioDlg : public Dialog {
 public:
  explicit AutoRadioDlg(WindowArea& area) : Dialog(kAutoRadioTemplate, area) {
    Create(Visibility::kShown);
  }
  std::vector<std::pair<int, bool>> clicks;

 protected:
  void OnCommand(int id) override { clicks.emplace_back(id, GetCheck(id)); }
};

TEST_F(WinDialogTest, AnAutomaticRadioChecksItselfAndClearsOnlyItsOwnGroup) {
  AutoRadioDlg dlg(area);
  dlg.SetCheck(kAutoA1, true);
  dlg.SetCheck(kAutoB1, true);
  dlg.SetCheck(kPlainAfter, true);
  ASSERT_TRUE(testing::Click(dlg, kAutoA2));
  EXPECT_FALSE(dlg.GetCheck(kAutoA1));
  EXPECT_TRUE(dlg.GetCheck(kAutoA2));
  EXPECT_TRUE(dlg.GetCheck(kAutoB1));

  // Clicking the checked one keeps it; the last of a group reaches back to its group start and
  // no further than the static text.
  ASSERT_TRUE(testing::Click(dlg, kAutoA2));
  ASSERT_TRUE(testing::Click(dlg, kAutoB2));
  EXPECT_TRUE(dlg.GetCheck(kAutoA2));
  EXPECT_FALSE(dlg.GetCheck(kAutoB1));
  EXPECT_TRUE(dlg.GetCheck(kAutoB2));
  EXPECT_TRUE(dlg.GetCheck(kPlainAfter));
  // The window hears of each click once, with the check already set.
  EXPECT_EQ(dlg.clicks,
            (std::vector<std::pair<int, bool>>{{kAutoA2, true}, {kAutoA2, true}, {kAutoB2, true}}));
}

// Three 20-unit static texts, left, centred and right, each 40 pixels wide from x = 80.
constexpr int kLeftText = 301, kCentredText = 302, kRightText = 303;
constexpr std::array kStaticControls{
    ControlTemplate{kLeftText, ControlKind::kStaticText, "", 40, 5, 20, 8, res::kAlignLeft},
    ControlTemplate{kCentredText, ControlKind::kStaticText, "", 40, 20, 20, 8, res::kAlignCenter},
    ControlTemplate{kRightText, ControlKind::kStaticText, "", 40, 35, 20, 8, res::kAlignRight},
};
constexpr res::DialogTemplate kStaticTemplate{
    9003, "Texts", 0, 0, 100, 50, 0, 0, "MS Sans Serif", 8, kStaticControls};

// Whether any dark pixel of the picture lies in the columns [x_begin, x_end) of the rows.
bool HasInk(const Image& shown, int x_begin, int x_end, int y_begin, int y_end) {
  for (int y = y_begin; y < y_end; ++y) {
    for (int x = x_begin; x < x_end; ++x) {
      const Color c = shown.PixelAt(x, y);
      if (c.red < 128 && c.green < 128 && c.blue < 128) return true;
    }
  }
  return false;
}

TEST_F(WinDialogTest, AStaticTextWiderThanItsBoxShowsWholeAwayFromItsAlignedEdge) {
  Dialog dlg(kStaticTemplate, area);
  dlg.Create(Visibility::kShown);
  struct Case {
    int id;
    bool ink_left_of_box, ink_right_of_box;
  };
  const Case cases[] = {
      {kLeftText, false, true}, {kCentredText, true, true}, {kRightText, true, false}};
  for (const Case& c : cases) {
    const Rect box = dlg.ControlRect(c.id);
    ASSERT_EQ(box.Width(), 40);
    dlg.SetControlText(c.id, "a wider text");
    Image shown = GrabWindow(dlg);
    EXPECT_EQ(HasInk(shown, 0, box.left, box.top, box.bottom), c.ink_left_of_box) << c.id;
    EXPECT_EQ(HasInk(shown, box.right, 200, box.top, box.bottom), c.ink_right_of_box) << c.id;

    // A text that fits keeps to the box again.
    dlg.SetControlText(c.id, "12");
    shown = GrabWindow(dlg);
    EXPECT_TRUE(HasInk(shown, box.left, box.right, box.top, box.bottom)) << c.id;
    EXPECT_FALSE(HasInk(shown, 0, box.left, box.top, box.bottom)) << c.id;
    EXPECT_FALSE(HasInk(shown, box.right, 200, box.top, box.bottom)) << c.id;
  }
}

// A window that shows at most the first four characters of what its left text is given.
class ShortTextDlg : public Dialog {
 public:
  explicit ShortTextDlg(WindowArea& area) : Dialog(kStaticTemplate, area) {
    Create(Visibility::kShown);
  }

 protected:
  std::string OnShowStaticText(int id, std::string_view text) override {
    return std::string(id == kLeftText ? text.substr(0, 4) : text);
  }
};

TEST_F(WinDialogTest, AStaticTextShowsWhatItsWindowMakesOfItsTextMeasuredInItsFont) {
  ShortTextDlg dlg(area);
  dlg.SetControlText(kLeftText, "3244.403");
  dlg.SetControlText(kRightText, "3244.403");
  EXPECT_EQ(dlg.GetControlText(kLeftText), "3244");
  EXPECT_EQ(dlg.GetControlText(kRightText), "3244.403");
  // Only the shortened text's ink: nothing right of its box.
  const Rect box = dlg.ControlRect(kLeftText);
  EXPECT_FALSE(HasInk(GrabWindow(dlg), box.right, 200, box.top, box.bottom));
  // Widths in the control's font: four digits are wider than one and narrower than eight.
  const int four = dlg.ControlTextWidth(kLeftText, "3244");
  EXPECT_GT(four, 3 * dlg.ControlTextWidth(kLeftText, "3"));
  EXPECT_LT(four, dlg.ControlTextWidth(kLeftText, "3244.403"));
  EXPECT_EQ(dlg.ControlTextWidth(999, "3244"), 0);
}

TEST_F(WinDialogTest, HiddenOrDisabledControlsAndHiddenWindowsCannotBeUsed) {
  TestDlg dlg(area);
  dlg.DisableControl(kPush);
  EXPECT_FALSE(dlg.IsControlEnabled(kPush));
  EXPECT_FALSE(testing::Click(dlg, kPush));
  dlg.ShowControl(kOwnerDraw, Visibility::kHidden);
  EXPECT_FALSE(dlg.IsControlVisible(kOwnerDraw));
  EXPECT_FALSE(testing::Click(dlg, kOwnerDraw));
  EXPECT_TRUE(dlg.commands.empty());

  dlg.EnableControl(kPush);
  dlg.ShowControl(kOwnerDraw, Visibility::kShown);
  EXPECT_TRUE(testing::Click(dlg, kPush));
  EXPECT_TRUE(testing::Click(dlg, kOwnerDraw));
  EXPECT_EQ(dlg.commands, (std::vector<int>{kPush, kOwnerDraw}));

  // Nothing in a hidden window can be reached.
  dlg.Hide();
  EXPECT_FALSE(testing::Click(dlg, kPush));
  EXPECT_FALSE(testing::TypeText(dlg, kEdit, "5"));
  EXPECT_EQ(dlg.commands.size(), 2u);
  EXPECT_TRUE(dlg.edit_changes.empty());
}

// The program's own click (the --draw rendering clicks through it) does what a click does, and
// reaches no more than a click can.
TEST_F(WinDialogTest, ClickButtonRunsTheCommandOfAnUsableButton) {
  TestDlg dlg(area);
  dlg.ClickButton(kPush);
  dlg.ClickButton(kOwnerDraw);
  EXPECT_EQ(dlg.commands, (std::vector<int>{kPush, kOwnerDraw}));
  dlg.DisableControl(kPush);
  dlg.ClickButton(kPush);
  dlg.ClickButton(kEdit);  // not a button
  EXPECT_EQ(dlg.commands.size(), 2u);
  dlg.EnableControl(kPush);
  dlg.Hide();
  dlg.ClickButton(kPush);
  EXPECT_EQ(dlg.commands.size(), 2u);
}

TEST_F(WinDialogTest, MouseMessagesCarryTheClientPointAndExactlyTheHeldKeys) {
  TestDlg dlg(area);
  testing::PressMouse(dlg, {30, 40});
  testing::MoveMouse(dlg, {31, 41}, {KeyState::kLeftButton});
  testing::MoveMouse(dlg, {32, 42}, {KeyState::kLeftButton | KeyState::kShift});
  testing::MoveMouse(dlg, {33, 43}, {KeyState::kLeftButton | KeyState::kRightButton});
  testing::MoveMouse(dlg, {34, 44});
  testing::ReleaseMouse(dlg, {34, 44});
  ASSERT_EQ(dlg.mouse.size(), 6u);
  EXPECT_EQ(dlg.mouse[0].kind, MouseEvent::kDown);
  EXPECT_EQ(dlg.mouse[0].at, (Point{30, 40}));
  EXPECT_TRUE(dlg.mouse[0].keys.LeftButtonAlone());
  EXPECT_TRUE(dlg.mouse[1].keys.LeftButtonAlone());
  EXPECT_FALSE(dlg.mouse[2].keys.LeftButtonAlone());
  EXPECT_TRUE(dlg.mouse[2].keys.Has(KeyState::kShift));
  EXPECT_FALSE(dlg.mouse[3].keys.LeftButtonAlone());
  EXPECT_EQ(dlg.mouse[4].keys, KeyState{});
  EXPECT_EQ(dlg.mouse[4].at, (Point{34, 44}));
  EXPECT_EQ(dlg.mouse[5].kind, MouseEvent::kUp);
}

TEST_F(WinDialogTest, TheCloseBoxRunsOnCloseWhichHidesTheWindow) {
  TestDlg dlg(area);
  testing::CloseWindow(dlg);
  EXPECT_EQ(dlg.closes, 1);
  EXPECT_FALSE(dlg.IsVisible());
  EXPECT_TRUE(DialogAccess::Of(dlg).Window()->isHidden());
  EXPECT_EQ(dlg.show_events, (std::vector<bool>{true, false}));

  // Hidden, not destroyed: it comes back with its state.
  dlg.Show();
  EXPECT_TRUE(dlg.IsVisible());
  EXPECT_EQ(dlg.GetControlText(kPush), "GO\nNOW");
}

TEST_F(WinDialogTest, TheUserMovesAWindowByItsTitleBarAndZoomsItByItsCorner) {
  TestDlg dlg(area);
  ProcessEvents();
  const Rect before = dlg.GetWindowRect();
  testing::DragTitleBar(dlg, 30, 20);
  EXPECT_EQ(dlg.GetWindowRect(), before.Offset(30, 20));
  EXPECT_EQ(dlg.moves, 1);

  // A drag on the bottom-right corner, where a resizable window has its grip.
  QWidget* window = DialogAccess::Of(dlg).Window();
  const QPointF corner(window->width() - 2, window->height() - 2);
  auto send = [window](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
  };
  send(QEvent::MouseMove, corner, Qt::NoButton);
  send(QEvent::MouseButtonPress, corner, Qt::LeftButton);
  send(QEvent::MouseMove, corner + QPointF(50, 50), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, corner + QPointF(50, 50), Qt::NoButton);
  // The height grew more (210 / 160): the picture follows it, and the width is brought to the
  // picture's aspect when the mouse lets go. The window still computes in its own pixels.
  EXPECT_DOUBLE_EQ(dlg.Zoom(), 210.0 / 160.0);
  EXPECT_EQ(dlg.GetWindowRect().Width(), before.Width() + 328 - 250);
  EXPECT_EQ(dlg.GetWindowRect().Height(), before.Height() + 50);
  EXPECT_EQ(dlg.GetClientRect(), (Rect{0, 0, 250, 160}));
  const Point origin = dlg.ClientToScreen({0, 0});
  const Point inside = dlg.ClientToScreen({100, 80});
  EXPECT_EQ((Point{inside.x - origin.x, inside.y - origin.y}), (Point{131, 105}));
  EXPECT_EQ(dlg.ScreenToClient(inside), (Point{100, 80}));
}

TEST_F(WinDialogTest, ADoubleClickOnTheTitleBarFillsTheAreaAndGivesTheWindowBack) {
  TestDlg dlg(area);
  ProcessEvents();
  dlg.MoveTo({area.ScreenRect().left + 40, area.ScreenRect().top + 30});
  const Rect before = dlg.GetWindowRect();
  QWidget* window = DialogAccess::Of(dlg).Window();
  const QPointF title(window->width() / 2.0, 8);
  const auto double_click = [&] {
    QMouseEvent event(QEvent::MouseButtonDblClick, title, window->mapToGlobal(title),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
    ProcessEvents();
  };
  double_click();
  const Rect room = area.ScreenRect();
  const Rect filled = dlg.GetWindowRect();
  EXPECT_GT(dlg.Zoom(), 1.0);
  EXPECT_EQ((Point{filled.left, filled.top}), (Point{room.left, room.top}));
  EXPECT_LE(filled.right, room.right);
  EXPECT_LE(filled.bottom, room.bottom);
  EXPECT_TRUE(filled.right >= room.right - 1 || filled.bottom >= room.bottom - 1);
  EXPECT_EQ(dlg.GetClientRect(), (Rect{0, 0, 250, 160}));
  double_click();
  EXPECT_DOUBLE_EQ(dlg.Zoom(), 1.0);
  EXPECT_EQ(dlg.GetWindowRect(), before);
}

TEST_F(WinDialogTest, MovingAndGrowingKeepScreenCoordinatesConsistent) {
  TestDlg dlg(area);
  const Rect before = dlg.GetWindowRect();
  const Point target{area.ScreenRect().left + 200, area.ScreenRect().top + 50};
  dlg.MoveTo(target);
  EXPECT_EQ(dlg.moves, 1);
  const Rect after = dlg.GetWindowRect();
  EXPECT_EQ((Point{after.left, after.top}), target);
  EXPECT_EQ(after.Width(), before.Width());
  EXPECT_EQ(after.Height(), before.Height());

  // The client area lies inside the outer window, and the two conversions undo each other.
  const Point origin = dlg.ClientToScreen({0, 0});
  EXPECT_GE(origin.x, after.left);
  EXPECT_GE(origin.y, after.top);
  EXPECT_EQ(dlg.ScreenToClient(dlg.ClientToScreen({17, 23})), (Point{17, 23}));

  ProcessEvents();
  dlg.Resize(after.Width(), after.Height() + 40);
  EXPECT_EQ(dlg.moves, 1);  // the corner stayed where it was
  EXPECT_EQ(dlg.GetWindowRect().Height(), after.Height() + 40);
  EXPECT_EQ(dlg.GetClientRect(), (Rect{0, 0, 250, 200}));
  EXPECT_EQ(dlg.Surface().PixelAt(100, 100), kPaintColour);  // what was there stays
  dlg.paint_colour = kGreen;
  dlg.UpdateWindow();
  EXPECT_EQ(dlg.Surface().PixelAt(100, 180), kGreen);  // the new strip was painted
  EXPECT_EQ(dlg.Surface().PixelAt(100, 100), kPaintColour);
}

}  // namespace
}  // namespace orvane::fw
