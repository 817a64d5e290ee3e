// A small dialog for the window framework's tests: one control of each kind the program's
// windows use, and handlers that record what they were told.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/main_frame.h"
#include "resources/resource_types.h"

namespace orvane::fw::test {

inline constexpr int kEdit = 101;
inline constexpr int kStatic = 102;
inline constexpr int kPush = 103;
inline constexpr int kOwnerDraw = 104;
inline constexpr int kRadioA = 105;
inline constexpr int kRadioB = 106;
inline constexpr int kScrollBar = 107;
inline constexpr int kSpeedButton = 108;

using res::ControlKind;
using res::ControlTemplate;

// 100 x 64 dialog units over a 250 x 160 design space: 2.5 pixels per unit across, 2.5 down, so
// that truncation of the converted positions shows (45 units -> 112.5 -> 112).
inline constexpr std::array kTestControls{
    ControlTemplate{kEdit, ControlKind::kEdit, "", 10, 10, 30, 12, res::kAlignRight},
    ControlTemplate{kStatic, ControlKind::kStaticText, "label", 45, 12, 40, 8, res::kAlignLeft},
    ControlTemplate{kPush, ControlKind::kPushButton, "GO\nNOW", 10, 26, 30, 14},
    ControlTemplate{kOwnerDraw, ControlKind::kOwnerDrawButton, "", 45, 26, 20, 14},
    ControlTemplate{kRadioA, ControlKind::kRadioButton, "A", 10, 43, 25, 8, res::kGroupStart},
    ControlTemplate{kRadioB, ControlKind::kRadioButton, "B", 40, 43, 25, 8},
    ControlTemplate{kScrollBar, ControlKind::kHorizontalScrollBar, "", 10, 54, 80, 8},
    ControlTemplate{kSpeedButton, ControlKind::kPushLikeRadio, "S", 70, 26, 8, 8},
};

inline constexpr res::DialogTemplate kTestTemplate{
    9001, "Test", 4, 2, 100, 64, 250, 160, "MS Sans Serif", 8, kTestControls};

// The owner-drawn face and the paint handler use these so pixels tell who drew them.
inline constexpr Color kFaceColour{0, 128, 255};
inline constexpr Color kPaintColour{200, 30, 30};

struct ScrollEvent {
  int id;
  ScrollCode code;
  int pos;
  friend bool operator==(const ScrollEvent&, const ScrollEvent&) = default;
};

struct MouseEvent {
  enum Kind { kDown, kUp, kMove } kind;
  Point at;
  KeyState keys;
};

class TestDlg : public Dialog {
 public:
  explicit TestDlg(WindowArea& area, Visibility visibility = Visibility::kShown)
      : Dialog(kTestTemplate, area) {
    BindText(kEdit, &edit_text);
    BindText(kStatic, &static_text);
    Create(visibility);
  }

  std::string edit_text;
  std::string static_text = "label";

  int paints = 0;
  // What OnPaint fills the client with; nothing when empty.
  std::optional<Color> paint_colour = kPaintColour;
  std::vector<int> draw_items;
  // What OnDrawItem fills a face with.
  Color face_colour = kFaceColour;
  std::vector<int> commands;
  // Each change notification with the field's text as the handler saw it.
  std::vector<std::string> edit_changes;
  std::vector<ScrollEvent> scrolls;
  std::vector<MouseEvent> mouse;
  int moves = 0;
  int closes = 0;
  std::vector<bool> show_events;
  // A change handler that writes the field again (as the program's limit checks do).
  std::string correct_to;

  // Scroll handler that follows line and thumb requests, as the program's windows do.
  bool follow_scrolls = false;

 protected:
  void OnPaint(DeviceContext& dc) override {
    ++paints;
    if (paint_colour) dc.FillRect(GetClientRect(), Brush(*paint_colour));
  }
  void OnDrawItem(int id, DeviceContext& dc) override {
    draw_items.push_back(id);
    const Rect r = ControlRect(id);
    dc.FillRect({0, 0, r.Width(), r.Height()}, Brush(face_colour));
  }
  void OnCommand(int id) override { commands.push_back(id); }
  void OnEditChange(int id) override {
    edit_changes.push_back(GetControlText(id));
    if (!correct_to.empty() && GetControlText(id) != correct_to) {
      edit_text = correct_to;
      UpdateData(DataExchange::kToFields);
    }
  }
  void OnHScroll(int id, ScrollCode code, int pos) override {
    scrolls.push_back({id, code, pos});
    if (!follow_scrolls) return;
    const int p = GetScrollPos(id);
    switch (code) {
      case ScrollCode::kLineUp:
        SetScrollPos(id, p - 1);
        break;
      case ScrollCode::kLineDown:
        SetScrollPos(id, p + 1);
        break;
      case ScrollCode::kPageUp:
        SetScrollPos(id, p - 10);
        break;
      case ScrollCode::kPageDown:
        SetScrollPos(id, p + 10);
        break;
      case ScrollCode::kThumbTrack:
        SetScrollPos(id, pos);
        break;
      case ScrollCode::kThumbPosition:
      case ScrollCode::kTop:
      case ScrollCode::kBottom:
      case ScrollCode::kEndScroll:
        break;
    }
  }
  void OnLButtonDown(Point p, KeyState k) override { mouse.push_back({MouseEvent::kDown, p, k}); }
  void OnLButtonUp(Point p, KeyState k) override { mouse.push_back({MouseEvent::kUp, p, k}); }
  void OnMouseMove(Point p, KeyState k) override { mouse.push_back({MouseEvent::kMove, p, k}); }
  void OnMove() override { ++moves; }
  void OnShowWindow(bool shown) override { show_events.push_back(shown); }
  void OnClose() override {
    ++closes;
    Dialog::OnClose();
  }
};

}  // namespace orvane::fw::test
