// The keyboard's way into a plot: a cell area walks the cells its window tells (bars, samples,
// interval rows), frames the current one, clicks it on Enter as the mouse would and has the window
// clear the selection on Escape.
#include <QAccessible>
#include <QFocusEvent>
#include <algorithm>

#include "framework/application.h"
#include "framework/window_glue.h"

namespace orvane::fw {

CellArea::CellArea(Dialog& dialog, int id, QWidget* parent)
    : QWidget(parent), dialog_(dialog), id_(id) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
}

PlotCells CellArea::Query() const {
  return DialogAccess::QueryCells(dialog_, id_);
}

// What the mouse cannot do, the keyboard and a screen reader cannot either: nothing while the
// window is hidden or user input held (a draw running).
bool CellArea::Workable() const {
  return dialog_.IsVisible() && !UserInputHold::Held();
}

int CellArea::Current(const PlotCells& cells) const {
  if (cells.cells.empty()) return -1;
  if (current_ < 0) return std::max(cells.selected, 0);
  return std::min(current_, static_cast<int>(cells.cells.size()) - 1);
}

void CellArea::Move(int cells) {
  if (!Workable()) return;
  const PlotCells now = Query();
  if (now.cells.empty()) return;
  const int last = static_cast<int>(now.cells.size()) - 1;
  // The first key into a plot without a current cell starts at the selection, or at an end.
  if (current_ < 0) {
    current_ = now.selected >= 0 ? now.selected : (cells > 0 ? 0 : last);
  } else {
    current_ = std::clamp(Current(now) + cells, 0, last);
  }
  Changed();
}

void CellArea::MoveToEnd(bool last) {
  if (!Workable()) return;
  const PlotCells now = Query();
  if (now.cells.empty()) return;
  current_ = last ? static_cast<int>(now.cells.size()) - 1 : 0;
  Changed();
}

void CellArea::Choose() {
  if (!Workable()) return;
  const PlotCells now = Query();
  const int current = Current(now);
  if (current < 0) return;
  current_ = current;
  const Point click = now.cells[static_cast<std::size_t>(current)].click;
  DialogAccess::LButtonDown(dialog_, click, KeyState{KeyState::kLeftButton});
  DialogAccess::LButtonUp(dialog_, click, KeyState{});
  Changed();
}

void CellArea::Clear() {
  if (!Workable()) return;
  DialogAccess::ClearCells(dialog_, id_);
  Changed();
}

std::string CellArea::CurrentText() const {
  const PlotCells now = Query();
  const int current = Current(now);
  std::string text = current >= 0 ? now.cells[static_cast<std::size_t>(current)].text : "empty";
  if (!now.selection.empty()) text += "; " + now.selection;
  return text;
}

std::string CellArea::CellText(int index) const {
  const PlotCells now = Query();
  if (index < 0 || index >= static_cast<int>(now.cells.size())) return {};
  std::string text = now.cells[static_cast<std::size_t>(index)].text;
  if (index == now.selected && !now.selection.empty()) text += "; " + now.selection;
  return text;
}

void CellArea::Place() {
  Control* control = DialogAccess::Of(dialog_).Find(id_);
  if (control == nullptr) return;
  // Only a plot the keyboard is in, or one a screen reader may ask about, needs its cells now.
  if (!hasFocus() && !QAccessible::isActive()) return;
  const PlotCells now = Query();
  if (!now.area.IsEmpty()) {
    control->rect = now.area;
    const QRect at = ToToolkit(now.area);
    if (geometry() != at) setGeometry(at);
  }
  if (hasFocus()) update();
  AnnounceCurrentCell(this);
}

void CellArea::Changed() {
  update();
  AnnounceCurrentCell(this);
}

void CellArea::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  const PlotCells now = Query();
  const int current = Current(now);
  QPainter painter(this);
  if (current < 0) {
    PaintFocusFrame(painter, rect());
    return;
  }
  // The frame goes just outside the cell, so that a thin cell stays to be seen inside it.
  const int margin = std::max(2, static_cast<int>(dialog_.DisplayScale() * 2));
  const Rect cell = now.cells[static_cast<std::size_t>(current)].rect.Inflated(margin);
  PaintFocusFrame(painter, ToToolkit(cell).translated(-pos()).intersected(rect()));
}

void CellArea::keyPressEvent(QKeyEvent* event) {
  constexpr int kPage = 10;
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
      return Move(1);
    case Qt::Key_Left:
    case Qt::Key_Down:
      return Move(-1);
    case Qt::Key_PageUp:
      return Move(kPage);
    case Qt::Key_PageDown:
      return Move(-kPage);
    case Qt::Key_Home:
      return MoveToEnd(false);
    case Qt::Key_End:
      return MoveToEnd(true);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!event->isAutoRepeat()) Choose();
      return;
    case Qt::Key_Escape:
      return Clear();
    default:
      QWidget::keyPressEvent(event);
  }
}

void CellArea::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  Place();
  update();
}

void Dialog::Impl::PlaceCellAreas() {
  for (auto& c : controls) {
    if (c->Kind() != res::ControlKind::kCellArea || !c->widget) continue;
    static_cast<CellArea*>(c->widget.data())->Place();
  }
}

}  // namespace orvane::fw
