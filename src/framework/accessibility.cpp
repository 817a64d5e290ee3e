// What screen readers (through the desktop's accessibility bus) learn of the dialogs: every
// button named from its caption, from what its face says or from its label, and pressed,
// toggled or chosen only through the very click a mouse makes, so that the window's command
// runs; click areas as buttons named by what is drawn under them; scroll bars as value controls
// that ask the window, as the bar itself does; value areas (a slider's grip drawn in the picture)
// as sliders whose value the window gives and sets; and each client area described by the texts
// its picture shows, kept current as it is painted.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "framework/application.h"
#include "framework/gdi_objects.h"
#include "framework/window_glue.h"
#include "resources/control_labels.h"

namespace orvane::fw {
namespace {

// "DRAW\nSAMPLES" -> "DRAW SAMPLES"; "&Copy" -> "Copy" ("&&" is a plain "&").
std::string CleanCaption(std::string_view caption) {
  std::string clean;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') clean += caption[++i];
      continue;
    }
    clean += c == '\n' ? ' ' : c;
  }
  return clean;
}

// A recorded text as it is read: the Symbol face shows its Latin letters as Greek ones, and the
// lines of a text drawn on several are read as one.
std::string ShownText(const RecordedText& entry) {
  std::string shown;
  for (char c : entry.text) {
    if (c == '\n') {
      shown += ' ';
    } else if (entry.font_face == "Symbol") {
      shown += SymbolGlyph(c);
    } else {
      shown += c;
    }
  }
  return shown;
}

// A caption written downwards, one letter under the other ("FREQUENCY" beside an axis), becomes one
// text at its first letter: letters whose cells share a column and follow each other row by row.
std::vector<RecordedText> JoinDownwardWords(std::vector<RecordedText> entries) {
  auto single_letter = [](const RecordedText& e) { return e.text.size() == 1 && e.text[0] != ' '; };
  auto centre = [](const RecordedText& e) { return (e.cell.left + e.cell.right) / 2; };
  std::vector<RecordedText> joined;
  std::vector<bool> used(entries.size(), false);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (used[i]) continue;
    RecordedText word = entries[i];
    if (single_letter(word)) {
      RecordedText last = word;
      for (std::size_t j = i + 1; j < entries.size(); ++j) {
        const RecordedText& next = entries[j];
        if (used[j] || !single_letter(next) || next.font_face != word.font_face) continue;
        const int drop = next.anchor.y - last.anchor.y;
        const int width = std::max(last.cell.Width(), next.cell.Width());
        if (drop <= 0 || drop > last.cell.Height() * 3 / 2 ||
            std::abs(centre(next) - centre(last)) > width) {
          continue;
        }
        word.text += next.text;
        used[j] = true;
        last = next;
      }
    }
    joined.push_back(std::move(word));
  }
  return joined;
}

// The texts whose anchors lie in `area`, in reading order: rows from the top (texts whose cells
// start within a few pixels of each other share a row), each row from the left. Words of a row
// are joined by a space, rows by "; ".
std::string ReadingOrder(std::vector<RecordedText> entries) {
  std::erase_if(entries, [](const RecordedText& e) {
    return e.text.find_first_not_of(" \n") == std::string::npos;
  });
  entries = JoinDownwardWords(std::move(entries));
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const RecordedText& a, const RecordedText& b) { return a.anchor.y < b.anchor.y; });
  std::string text;
  std::size_t row_start = 0;
  while (row_start < entries.size()) {
    std::size_t row_end = row_start + 1;
    const int top = entries[row_start].anchor.y;
    const int tolerance = std::max(2, entries[row_start].cell.Height() / 2);
    while (row_end < entries.size() && entries[row_end].anchor.y - top <= tolerance) ++row_end;
    std::stable_sort(
        entries.begin() + static_cast<std::ptrdiff_t>(row_start),
        entries.begin() + static_cast<std::ptrdiff_t>(row_end),
        [](const RecordedText& a, const RecordedText& b) { return a.anchor.x < b.anchor.x; });
    if (!text.empty()) text += "; ";
    for (std::size_t i = row_start; i < row_end; ++i) {
      if (i > row_start) text += ' ';
      std::string shown = ShownText(entries[i]);
      // Trailing and leading blanks are spacing in the picture, not words.
      const std::size_t first = shown.find_first_not_of(' ');
      const std::size_t last = shown.find_last_not_of(' ');
      text += shown.substr(first, last - first + 1);
    }
    row_start = row_end;
  }
  return text;
}

const res::ControlLabel* LabelOf(const Dialog& dialog, const Control& control) {
  return res::FindControlLabel(dialog.Template().id, control.Id());
}

// The dialog and control behind one of our widgets, if it is one.
struct Owner {
  Dialog* dialog = nullptr;
  Control* control = nullptr;
};

Owner OwnerOf(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  auto* client = widget != nullptr ? dynamic_cast<ClientWidget*>(widget->parentWidget()) : nullptr;
  if (client == nullptr) return {};
  Dialog& dialog = client->OwnerDialog();
  return {&dialog, DialogAccess::Of(dialog).FindByWidget(object)};
}

// Our button classes by what they are to a screen reader; nullopt for any other widget. (The
// toolkit asks for a widget's interface while it is being built, before the dialog knows it as a
// control, so the kind is told from the class and the control is looked up when asked about.)
std::optional<QAccessible::Role> RoleOf(QObject* object) {
  if (dynamic_cast<ProgramCheckedRadio*>(object) != nullptr) return QAccessible::RadioButton;
  if (dynamic_cast<ProgramCheckedPushRadio*>(object) != nullptr) return QAccessible::RadioButton;
  if (dynamic_cast<ProgramCheckedBox*>(object) != nullptr) return QAccessible::CheckBox;
  if (dynamic_cast<ClickArea*>(object) != nullptr) return QAccessible::ButtonMenu;
  if (dynamic_cast<OwnerDrawButton*>(object) != nullptr) return QAccessible::PushButton;
  if (dynamic_cast<DialogPushButton*>(object) != nullptr) return QAccessible::PushButton;
  return std::nullopt;
}

// Every button of a dialog. Press, and Toggle on the ones with a check, click the button: the
// press and release a mouse click makes, which runs the window's command and checks an automatic
// radio exactly as the click would. A button the user could not click (disabled or hidden) does
// nothing.
class ButtonAccessible : public QAccessibleWidget {
 public:
  ButtonAccessible(QAbstractButton* button, QAccessible::Role role)
      : QAccessibleWidget(button, role) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const Owner owner = OwnerOf(widget());
      if (owner.control != nullptr) return ToQString(AccessibleName(*owner.dialog, *owner.control));
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const QAbstractButton* b = Button();
    if (b->isCheckable()) {
      s.checkable = true;
      s.checked = b->isChecked();
    }
    s.pressed = b->isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(b); push && push->isDefault()) {
      s.defaultButton = true;
    }
    if (role() == QAccessible::ButtonMenu) s.hasPopup = true;
    return s;
  }

  QStringList actionNames() const override {
    QStringList names{pressAction()};
    if (Button()->isCheckable()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != pressAction() && action != toggleAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (UserInputHold::Held()) return;
    // The reader's call returns at once and the click runs from the event loop right after: a
    // message box or a menu that the click opens must not keep the reader waiting for the call's
    // answer, or it could not read that box to the user. What the click finds then (a draw begun
    // meanwhile, the button greyed) is checked again.
    QAbstractButton* b = Button();
    QTimer::singleShot(0, b, [b] {
      if (b->isEnabled() && b->isVisible() && !UserInputHold::Held()) b->click();
    });
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A scroll bar as a value control. Setting its value asks the window as dragging the thumb there
// and letting go would: the window decides where the bar goes.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScrollBarAccessible(DialogScrollBar* bar)
      : QAccessibleWidget(bar, QAccessible::ScrollBar), bar_(bar) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QVariant currentValue() const override { return bar_->ProgramPos(); }
  void setCurrentValue(const QVariant& value) override {
    if (UserInputHold::Held()) return;
    const int pos = std::clamp(value.toInt(), bar_->minimum(), bar_->maximum());
    bar_->Request(ScrollCode::kThumbTrack, pos);
    bar_->Request(ScrollCode::kThumbPosition, pos);
    bar_->Request(ScrollCode::kEndScroll, bar_->ProgramPos());
  }
  QVariant maximumValue() const override { return bar_->maximum(); }
  QVariant minimumValue() const override { return bar_->minimum(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  DialogScrollBar* bar_;
};

// A value area as a slider. Its value is asked of the window each time, so it is what the picture
// shows; setting it, and the Increase and Decrease actions, move it as the keyboard does.
class ValueAreaAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ValueAreaAccessible(ValueArea* area)
      : QAccessibleWidget(area, QAccessible::Slider), area_(area) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return ToQString(area_->Query().text);
    if (t == QAccessible::Name) {
      const Owner owner = OwnerOf(widget());
      if (owner.control != nullptr) return ToQString(AccessibleName(*owner.dialog, *owner.control));
    }
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return area_->Query().value; }
  void setCurrentValue(const QVariant& value) override { area_->Set(value.toDouble()); }
  QVariant maximumValue() const override { return area_->Query().maximum; }
  QVariant minimumValue() const override { return area_->Query().minimum; }
  QVariant minimumStepSize() const override { return area_->Query().step; }

  QStringList actionNames() const override {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == increaseAction()) return area_->Step(1);
    if (action == decreaseAction()) return area_->Step(-1);
    QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  ValueArea* area_;
};

// One cell of a plot as a list item: what a reader hears when the arrow keys move to it. It has
// no object of its own; the plot's chart owns it.
class CellItemAccessible : public QAccessibleInterface {
 public:
  CellItemAccessible(CellArea* area, int index) : area_(area), index_(index) {}

  bool isValid() const override { return !area_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return area_ ? area_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return area_ ? QAccessible::queryAccessibleInterface(area_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !area_) return {};
    return ToQString(area_->CellText(index_));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!area_) return {};
    const PlotCells now = area_->Query();
    if (index_ >= static_cast<int>(now.cells.size())) return {};
    const QRect in_client = ToToolkit(now.cells[static_cast<std::size_t>(index_)].rect);
    return QRect(area_->parentWidget()->mapToGlobal(in_client.topLeft()), in_client.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    if (area_ && area_->hasFocus() && area_->CurrentIndex() == index_) s.focused = true;
    return s;
  }

 private:
  QPointer<CellArea> area_;
  int index_;
};

// A plot whose cells the keyboard walks, as a chart named by its label and described by its
// current cell and the selection ("bar 4.9 to 5.1: 205 samples; selected sample 775, mean
// 4.99"). Its cells are its children; the keys move the focus among them, so that a reader says
// each as it is reached. (A changed name or description the toolkit's bridge reports with the
// object in place of the text, which readers cannot speak.) Its actions do what the keys do, from
// the event loop right after the reader's call, as a button's press does.
class CellAreaAccessible : public QAccessibleWidget {
 public:
  explicit CellAreaAccessible(CellArea* area)
      : QAccessibleWidget(area, QAccessible::Chart), area_(area) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return ToQString(area_->CurrentText());
    if (t == QAccessible::Name) {
      const Owner owner = OwnerOf(widget());
      if (owner.control != nullptr) return ToQString(AccessibleName(*owner.dialog, *owner.control));
    }
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return static_cast<int>(area_->Query().cells.size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // One item per index for the life of the plot, registered once, as readers keep them by id.
    while (static_cast<int>(items_.size()) <= index) {
      auto* item = new CellItemAccessible(area_, static_cast<int>(items_.size()));
      items_.push_back(QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
    }
    return -1;
  }
  // A new item in place of the one at `index`: the cell now says something else (the selection
  // came or went) and a reader speaks an object it newly reaches, not one it is on.
  QAccessibleInterface* Renewed(int index) {
    if (index < 0 || index >= childCount()) return nullptr;
    child(index);
    items_[static_cast<std::size_t>(index)] =
        QAccessible::registerAccessibleInterface(new CellItemAccessible(area_, index));
    return child(index);
  }
  QAccessibleInterface* focusChild() const override {
    const int current = area_->CurrentIndex();
    return area_->hasFocus() && current >= 0 ? child(current) : nullptr;
  }

  QStringList actionNames() const override {
    return QStringList{kNext, kPrevious, kFirst, kLast, kSelect, kClear} +
           QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    CellArea* area = area_;
    std::function<void()> run;
    if (action == kNext) run = [area] { area->Move(1); };
    if (action == kPrevious) run = [area] { area->Move(-1); };
    if (action == kFirst) run = [area] { area->MoveToEnd(false); };
    if (action == kLast) run = [area] { area->MoveToEnd(true); };
    if (action == kSelect) run = [area] { area->Choose(); };
    if (action == kClear) run = [area] { area->Clear(); };
    if (!run) return QAccessibleWidget::doAction(action);
    QTimer::singleShot(0, area, run);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  static inline const QString kNext = QStringLiteral("Next");
  static inline const QString kPrevious = QStringLiteral("Previous");
  static inline const QString kFirst = QStringLiteral("First");
  static inline const QString kLast = QStringLiteral("Last");
  static inline const QString kSelect = QStringLiteral("Select");
  static inline const QString kClear = QStringLiteral("Clear");
  CellArea* area_;
  mutable std::vector<QAccessible::Id> items_;
};

// A dialog's client area: named by its window's caption, described by what its picture says.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(ClientWidget* client)
      : QAccessibleWidget(client, QAccessible::Client), client_(client) {}

  QString text(QAccessible::Text t) const override {
    Dialog& dialog = client_->OwnerDialog();
    if (t == QAccessible::Name) return ToQString(dialog.Caption());
    if (t == QAccessible::Description) return ToQString(PictureDescription(dialog));
    return QAccessibleWidget::text(t);
  }

 private:
  ClientWidget* client_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* client = dynamic_cast<ClientWidget*>(object)) return new ClientAccessible(client);
  if (auto* bar = dynamic_cast<DialogScrollBar*>(object)) return new ScrollBarAccessible(bar);
  if (auto* area = dynamic_cast<ValueArea*>(object)) return new ValueAreaAccessible(area);
  if (auto* cells = dynamic_cast<CellArea*>(object)) return new CellAreaAccessible(cells);
  if (const std::optional<QAccessible::Role> role = RoleOf(object)) {
    return new ButtonAccessible(static_cast<QAbstractButton*>(object), *role);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

std::string AccessibleName(const Dialog& dialog, const Control& control) {
  const res::ControlLabel* label = LabelOf(dialog, control);
  const std::string_view labelled = label != nullptr ? label->name : std::string_view();
  switch (control.Kind()) {
    case res::ControlKind::kOwnerDrawButton: {
      const std::string face = ReadingOrder(control.face.Texts().Entries());
      if (!face.empty()) return face;
      break;
    }
    case res::ControlKind::kClickArea: {
      const std::string drawn = ReadingOrder(dialog.Surface().Texts().InRect(control.rect));
      if (!drawn.empty()) return drawn;
      break;
    }
    default:
      break;
  }
  if (!labelled.empty()) return std::string(labelled);
  const auto* button = qobject_cast<const QAbstractButton*>(control.widget.data());
  return button != nullptr ? CleanCaption(FromQString(button->text())) : std::string();
}

std::string PictureDescription(Dialog& dialog) {
  std::vector<RecordedText> rest = dialog.Surface().Texts().Entries();
  std::string description;
  auto add = [&description](std::string_view name, const std::vector<RecordedText>& texts,
                            std::string_view content = {}) {
    std::string read = ReadingOrder(texts);
    if (!content.empty()) read += (read.empty() ? "" : "; ") + std::string(content);
    if (read.empty()) return;
    if (!description.empty()) description += ". ";
    if (!name.empty()) description += std::string(name) + ": ";
    description += read;
  };
  for (const PicturePart& part : DialogAccess::PictureParts(dialog)) {
    std::vector<RecordedText> in_part;
    std::erase_if(rest, [&](const RecordedText& e) {
      if (!part.rect.Contains(e.anchor)) return false;
      in_part.push_back(e);
      return true;
    });
    add(part.name, in_part, part.content);
  }
  add("", rest);
  return description;
}

void AnnounceFaceName(const Dialog& dialog, Control& control) {
  if (!QAccessible::isActive() || !control.widget) return;
  std::string name = AccessibleName(dialog, control);
  if (name == control.accessible_name) return;
  control.accessible_name = std::move(name);
  QAccessibleEvent event(control.widget.data(), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void AnnounceValue(Control& control, const AreaValue& value) {
  if (!QAccessible::isActive() || !control.widget) return;
  const std::string text = value.shown ? value.text : std::string();
  if (text == control.accessible_value) return;
  control.accessible_value = text;
  if (!value.shown) return;
  QAccessibleValueChangeEvent event(control.widget.data(), value.value);
  QAccessible::updateAccessibility(&event);
}

void AnnounceCurrentCell(QWidget* area) {
  auto* cells = dynamic_cast<CellArea*>(area);
  if (!QAccessible::isActive() || cells == nullptr) return;
  Owner owner = OwnerOf(area);
  if (owner.control == nullptr) return;
  const int current = cells->CurrentIndex();
  const std::string index = std::to_string(current) + ' ';
  std::string told = index + cells->CurrentText();
  if (told == owner.control->accessible_value) return;
  const bool same_cell = owner.control->accessible_value.starts_with(index);
  owner.control->accessible_value = std::move(told);
  // The keyboard is in the plot: the focus moves to the current cell, and a reader says it.
  if (!cells->hasFocus() || current < 0) return;
  auto* chart = dynamic_cast<CellAreaAccessible*>(QAccessible::queryAccessibleInterface(area));
  if (chart == nullptr) return;
  QAccessibleInterface* item = same_cell ? chart->Renewed(current) : chart->child(current);
  if (item == nullptr) return;
  QAccessibleEvent event(item, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void AnnouncePictureTexts(Dialog& dialog) {
  Dialog::Impl& impl = DialogAccess::Of(dialog);
  if (!QAccessible::isActive() || !impl.client) return;
  std::string description = PictureDescription(dialog);
  if (description == impl.accessible_description) return;
  impl.accessible_description = std::move(description);
  QAccessibleEvent event(impl.client.data(), QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace orvane::fw
