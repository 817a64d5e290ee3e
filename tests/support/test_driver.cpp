// The test driver: toolkit events sent to the real widgets, and the captures of blocking windows
// behind the framework's window interceptor.
#include "support/test_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>

#include "framework/application.h"
#include "framework/main_frame.h"
#include "framework/window_glue.h"
#include "framework/window_interceptor.h"

// The toolkit's own shortcut dispatch for a key press that did not come from the window system
// (what its test library uses); true when a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace orvane::fw {
namespace {

// Each capture type has its own stack, because the local static exists once per template
// instantiation; message boxes, menus, save dialogs and modal runs therefore nest independently.
// The stack holds bare pointers and owns nothing: a capture enters it in its constructor and
// leaves it in its destructor.
template <typename Capture>
std::vector<Capture*>& Stack() {
  static std::vector<Capture*> stack;
  return stack;
}

// The newest living capture of the type, or null when there is none, which the interceptor takes
// to mean that the real window is shown.
template <typename Capture>
Capture* Top() {
  auto& stack = Stack<Capture>();
  return stack.empty() ? nullptr : stack.back();
}

// Answers each blocking window through the newest capture of its kind; a kind without a capture is
// shown as usual.
class CaptureInterceptor : public WindowInterceptor {
 public:
  bool InterceptMessageBox(std::string_view caption, std::string_view text) override {
    testing::MessageBoxCapture* capture = Top<testing::MessageBoxCapture>();
    if (capture == nullptr) return false;
    capture->Record(caption, text);
    return true;
  }
  std::optional<int> InterceptPopupMenu(Point screen, const std::vector<int>& item_ids) override {
    testing::PopupMenuCapture* capture = Top<testing::PopupMenuCapture>();
    if (capture == nullptr) return std::nullopt;
    // The answer may itself be empty, after OpenNext, so a menu can really open even while a
    // capture exists.
    return capture->Answer(screen, item_ids);
  }
  bool InterceptsModal() const override { return Top<testing::ModalCapture>() != nullptr; }
  // Valid only while InterceptsModal answers true: the top capture is used without a null check.
  int InterceptModal(Dialog& dialog) override {
    return Top<testing::ModalCapture>()->Answer(dialog);
  }
  // The return value says whether the request was taken over, and path carries the answer. A
  // cancelled dialog is thus true with an empty path, while false leaves path untouched.
  bool InterceptSaveFile(const SaveFileRequest& request,
                         std::optional<std::string>& path) override {
    testing::SaveDialogCapture* capture = Top<testing::SaveDialogCapture>();
    if (capture == nullptr) return false;
    path = capture->Answer(request);
    return true;
  }
};

// The interceptor is installed with the first capture and stays installed afterwards; with empty
// stacks it lets everything through. The static is one object per capture type, so a capture of
// another kind puts its own in place. That loses nothing, since the interceptor has no state and
// reads the stacks all of them share.
template <typename Capture>
void Push(Capture* c) {
  static CaptureInterceptor interceptor;
  if (CurrentWindowInterceptor() != &interceptor) SetWindowInterceptor(&interceptor);
  Stack<Capture>().push_back(c);
}

// Removes by address rather than taking the last entry, so captures may be destroyed in any order
// and the newest one left becomes the one that answers.
template <typename Capture>
void Pop(Capture* c) {
  auto& stack = Stack<Capture>();
  stack.erase(std::remove(stack.begin(), stack.end(), c), stack.end());
}

Qt::MouseButtons ButtonsOf(KeyState keys) {
  Qt::MouseButtons buttons = Qt::NoButton;
  if (keys.Has(KeyState::kLeftButton)) buttons |= Qt::LeftButton;
  if (keys.Has(KeyState::kRightButton)) buttons |= Qt::RightButton;
  if (keys.Has(KeyState::kMiddleButton)) buttons |= Qt::MiddleButton;
  return buttons;
}

Qt::KeyboardModifiers ModifiersOf(KeyState keys) {
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  if (keys.Has(KeyState::kShift)) modifiers |= Qt::ShiftModifier;
  if (keys.Has(KeyState::kControl)) modifiers |= Qt::ControlModifier;
  return modifiers;
}

// Delivers the event at once, so its handlers have run on return. `button` is the one that caused
// the event and `buttons` those held after it: a left press has Left in both, a left release has
// Left and none, a move has no causing button.
void SendMouse(QWidget* w, QEvent::Type type, QPointF local, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  if (w == nullptr) return;
  QMouseEvent event(type, local, w->mapToGlobal(local), button, buttons, modifiers);
  QApplication::sendEvent(w, &event);
}

// Where a click lands: the middle of a button, the indicator of a radio button or check box
// (whose clickable part is only the indicator and its caption).
QPointF ClickPoint(QWidget* w) {
  if (qobject_cast<QRadioButton*>(w) != nullptr || qobject_cast<QCheckBox*>(w) != nullptr) {
    QStyleOptionButton option;
    option.initFrom(w);
    const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
    const QRect indicator = w->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, w);
    return QRectF(indicator).center();
  }
  return QRectF(w->rect()).center();
}

// Copies the pixels as they are, in the format Image uses. The ratio is set back to 1 so that
// sizes count real pixels: a 300 x 200 widget grabbed at ratio 2 gives a 600 x 400 image.
Image ToImage(const QPixmap& pixmap) {
  QImage grabbed = pixmap.toImage();
  grabbed.setDevicePixelRatio(1.0);
  Image image(grabbed.width(), grabbed.height());
  image.Qt() = grabbed.convertToFormat(image.Qt().format());
  return image;
}

// The text a key types: what the application sees as the key's characters.
QString KeyText(int key, Qt::KeyboardModifiers modifiers) {
  // A key held with Ctrl or Alt carries no text, so Ctrl+C stays a command and is not a typed c.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return {};
  switch (key) {
    case Qt::Key_Space:
      return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Tab:
      return QStringLiteral("\t");
    default:
      break;
  }
  // The toolkit's codes for letters and digits equal their upper-case character codes, so the key
  // converts directly: "A" types a, "Shift+A" types A. Keys such as the arrows fall through to the
  // empty text.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const QChar letter(key);
    return (modifiers & Qt::ShiftModifier) ? QString(letter) : QString(letter.toLower());
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar(key));
  return {};
}

// Offers the key to the shortcuts first, then sends press and release to the focused widget, or to
// the window if nothing has the focus.
bool SendKey(QWidget* window, std::string_view key) {
  if (window == nullptr) return false;
  const QKeySequence sequence(ToQString(key));
  // Exactly one key press is accepted; a sequence such as "Ctrl+K, Ctrl+C" counts 2 and is
  // refused.
  if (sequence.count() != 1) return false;
  const QKeyCombination combination = sequence[0];
  const int code = combination.key();
  // Shift+Tab arrives as Backtab, as the window system sends it.
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  const int sent = code == Qt::Key_Tab && (modifiers & Qt::ShiftModifier) ? Qt::Key_Backtab : code;
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  // Taken from the key as written, not the one sent, so Shift+Tab still carries a tab character
  // although it goes out as Backtab.
  const QString text = KeyText(code, modifiers);
  // A key taken by a shortcut ends here: the focused widget gets neither press nor release, and
  // the key still counts as sent.
  if (qt_sendShortcutOverrideEvent(target, 0, sent, modifiers, text)) return true;
  QKeyEvent down(QEvent::KeyPress, sent, modifiers, text);
  QApplication::sendEvent(target, &down);
  // The press may have moved the focus (Tab) or closed the window.
  QWidget* now = window->focusWidget() != nullptr ? window->focusWidget() : window;
  QKeyEvent up(QEvent::KeyRelease, sent, modifiers, text);
  QApplication::sendEvent(now, &up);
  return true;
}

}  // namespace

namespace testing {

namespace {

// The edit `id` of a shown window that the user can type into, or nullptr.
QLineEdit* TypableEdit(Dialog& dialog, int id) {
  Control* c = DialogAccess::Of(dialog).Find(id);
  auto* edit = c != nullptr ? qobject_cast<QLineEdit*>(c->widget.data()) : nullptr;
  // isHidden tells only whether the edit itself was hidden, so the dialog's visibility is tested
  // separately.
  if (!dialog.IsVisible() || edit == nullptr || !edit->isEnabled() || edit->isHidden() ||
      edit->isReadOnly()) {
    return nullptr;
  }
  return edit;
}

// Goes straight to the widget, without the shortcut step SendKey takes first, so typed characters
// cannot set off an accelerator.
void PressAndRelease(QWidget* w, int key, const QString& chars = {}) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, chars);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, chars);
  QApplication::sendEvent(w, &up);
}

// The key code comes from the upper-case character and the text keeps the case given: 'a' is sent
// as key 0x41 with the text "a".
void TypeKeys(QLineEdit* edit, std::string_view text) {
  for (QChar ch : ToQString(text)) {
    PressAndRelease(edit, static_cast<int>(ch.toUpper().unicode()), QString(ch));
  }
}

}  // namespace

bool TypeText(Dialog& dialog, int id, std::string_view text) {
  QLineEdit* edit = TypableEdit(dialog, id);
  if (edit == nullptr) return false;
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
  if (text.empty()) {
    // With the field already empty there is nothing to delete, so no key is sent, and the call
    // still succeeds.
    if (edit->hasSelectedText()) PressAndRelease(edit, Qt::Key_Backspace);
    return true;
  }
  TypeKeys(edit, text);
  return true;
}

bool AppendText(Dialog& dialog, int id, std::string_view text) {
  QLineEdit* edit = TypableEdit(dialog, id);
  if (edit == nullptr) return false;
  edit->setFocus(Qt::OtherFocusReason);
  // Moves the cursor without marking and drops any selection; otherwise the first key would
  // replace the old text instead of following it.
  edit->end(false);
  TypeKeys(edit, text);
  return true;
}

bool PasteText(Dialog& dialog, int id, std::string_view text) {
  QLineEdit* edit = TypableEdit(dialog, id);
  if (edit == nullptr) return false;
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
  // insert replaces the selection in one step: pasting "25" over "100" changes the text once,
  // where typing it passes through "2". The clipboard is not touched.
  edit->insert(ToQString(text));
  return true;
}

bool Click(Dialog& dialog, int id) {
  Control* c = DialogAccess::Of(dialog).Find(id);
  QWidget* w = c != nullptr ? c->widget.data() : nullptr;
  // The cast also fails for a missing control, so w is not null when its state is asked. Only
  // buttons, radio buttons and check boxes among them, can be clicked; an edit's id returns false.
  if (!dialog.IsVisible() || qobject_cast<QAbstractButton*>(w) == nullptr || w->isHidden() ||
      !w->isEnabled()) {
    return false;
  }
  const QPointF at = ClickPoint(w);
  // Both events are delivered before Click returns, together with whatever the button triggers
  // directly. If that would open a blocking window, its capture must exist beforehand.
  SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  return true;
}

// Checks only that the control exists, not that it is shown or enabled: its state when the events
// are delivered decides whether the click counts. The point, however, is fixed now.
void PostClick(Dialog& dialog, int id) {
  Control* c = DialogAccess::Of(dialog).Find(id);
  QWidget* w = c != nullptr ? c->widget.data() : nullptr;
  if (w == nullptr) return;
  const QPointF at = ClickPoint(w);
  const QPointF global = w->mapToGlobal(at);
  // The event queue takes ownership of posted events, so they are not deleted here; those still
  // waiting are dropped if the widget is destroyed.
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The keys go to the control itself, wherever the focus is by then. Neither focus nor selection is
// changed, so the characters land at the field's own cursor.
void PostTyping(Dialog& dialog, int id, std::string_view text) {
  Control* c = DialogAccess::Of(dialog).Find(id);
  QWidget* w = c != nullptr ? c->widget.data() : nullptr;
  if (w == nullptr) return;
  for (QChar ch : ToQString(text)) {
    const int key = static_cast<int>(ch.toUpper().unicode());
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, ch));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, ch));
  }
}

void PostEscape(Dialog& dialog, int delay_ms) {
  // A guarded pointer, because the window may be destroyed before the timer fires; the key press
  // is then dropped.
  QPointer<QWidget> w = DialogAccess::Of(dialog).client.data();
  QTimer::singleShot(std::max(delay_ms, 0), [w] {
    if (!w) return;
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(w,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
  });
}

// A negative delay counts as 0, which still means later, when events are next processed. The timer
// is tied to no window, so whatever the action refers to must live until it has run.
void RunLater(int delay_ms, std::function<void()> action) {
  QTimer::singleShot(std::max(delay_ms, 0), std::move(action));
}

void PressMouse(Dialog& dialog, Point client, KeyState keys) {
  // The left button is added whatever keys says, since it is the one going down: keys with only
  // the right button gives left and right held.
  const Qt::MouseButtons buttons = ButtonsOf(keys) | Qt::LeftButton;
  SendMouse(DialogAccess::Of(dialog).client, QEvent::MouseButtonPress, ToToolkitF(client),
            Qt::LeftButton, buttons, ModifiersOf(keys));
}

void ReleaseMouse(Dialog& dialog, Point client, KeyState keys) {
  // The left button is taken out even if keys names it, because a released button is no longer
  // among those held.
  SendMouse(DialogAccess::Of(dialog).client, QEvent::MouseButtonRelease, ToToolkitF(client),
            Qt::LeftButton, ButtonsOf(keys) & ~Qt::MouseButtons(Qt::LeftButton), ModifiersOf(keys));
}

// The default keys make this a hover; for a drag the caller passes the held button in keys.
void MoveMouse(Dialog& dialog, Point client, KeyState keys) {
  SendMouse(DialogAccess::Of(dialog).client, QEvent::MouseMove, ToToolkitF(client), Qt::NoButton,
            ButtonsOf(keys), ModifiersOf(keys));
}

void DoubleClickMouse(Dialog& dialog, Point client) {
  QWidget* w = DialogAccess::Of(dialog).client;
  const QPointF at = ToToolkitF(client);
  SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  SendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

void CloseWindow(Dialog& dialog) {
  // close() sends a close event first, so the dialog's own handling of it still decides what
  // happens.
  if (QWidget* w = DialogAccess::Of(dialog).Window()) w->close();
}

void DragTitleBar(Dialog& dialog, int dx, int dy) {
  const Dialog::Impl& impl = DialogAccess::Of(dialog);
  QWidget* sub = impl.sub_window;
  if (sub == nullptr || !impl.client) return;
  // The title bar is the strip above the client area; the window follows the mouse from the
  // moment it hovers there and is pressed.
  const QPointF grip(sub->width() / 2.0, impl.client->geometry().top() / 2.0);
  const QPointF to = grip + ToToolkitF(Point{dx, dy});
  // A press on a title bar brings the window to the front, as the window system's click does.
  if (QMdiArea* area = impl.sub_window->mdiArea()) area->setActiveSubWindow(impl.sub_window);
  SendMouse(sub, QEvent::MouseMove, grip, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  SendMouse(sub, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  SendMouse(sub, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  SendMouse(sub, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

namespace {

// Two pixels in from the far edges, to stay inside the window and on its resizing corner: (298,
// 198) in a window of 300 x 200.
QPointF CornerOf(const QWidget& window) {
  return QPointF(window.width() - 2, window.height() - 2);
}

}  // namespace

CornerDrag::CornerDrag(Dialog& dialog) : dialog_(dialog) {
  QWidget* sub = DialogAccess::Of(dialog).sub_window;
  if (sub == nullptr) return;
  // The grip shows where the pointer rests before the press.
  SendMouse(sub, QEvent::MouseMove, CornerOf(*sub), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  SendMouse(sub, QEvent::MouseButtonPress, CornerOf(*sub), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
}

// dx and dy count from the press, not from the last move, and moved_ holds the part already made.
// MoveBy(10, 0) followed by MoveBy(25, 0) moves the mouse 15 pixels beyond the present corner the
// second time.
void CornerDrag::MoveBy(int dx, int dy) {
  QWidget* sub = DialogAccess::Of(dialog_).sub_window;
  if (sub == nullptr) return;
  // The corner follows the mouse, so the corner it had when pressed is where the size moved from.
  const QPointF to = CornerOf(*sub) + ToToolkitF(Point{dx - moved_.x, dy - moved_.y});
  moved_ = {dx, dy};
  SendMouse(sub, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  // Paints before returning instead of queueing the paint, so each step of the drag is drawn as it
  // is made.
  sub->repaint();
}

// Lets go at the corner as it now lies, then runs the waiting events, so the moves and repaints of
// the drag are done when the object is gone.
CornerDrag::~CornerDrag() {
  QWidget* sub = DialogAccess::Of(dialog_).sub_window;
  if (sub == nullptr) return;
  SendMouse(sub, QEvent::MouseButtonRelease, CornerOf(*sub), Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier);
  ProcessEvents();
}

// An id that is missing or is no scroll bar is ignored without notice.
void Scroll(Dialog& dialog, int id, ScrollCode code, int pos) {
  Control* c = DialogAccess::Of(dialog).Find(id);
  if (c != nullptr && c->scroll_bar != nullptr) c->scroll_bar->Request(code, pos);
}

bool PressKey(MainFrame& frame, std::string_view key) {
  return SendKey(DialogAccess::Widget(frame), key);
}

bool PressKey(Dialog& dialog, std::string_view key) {
  const QWidget* w = DialogAccess::Of(dialog).Window();
  // The key goes to the top-level window. For a dialog inside the frame that is the frame, so the
  // control with the focus gets the key even if it belongs to another dialog.
  return w != nullptr && SendKey(w->window(), key);
}

int FocusedControl(const Dialog& dialog) {
  const Dialog::Impl& impl = DialogAccess::Of(dialog);
  const QWidget* w = impl.Window();
  // Asks the window rather than the application, so the answer holds while the window is inactive.
  // Focus in another dialog of the same frame matches none of the controls and gives 0.
  const QWidget* focused = w != nullptr ? w->window()->focusWidget() : nullptr;
  if (focused == nullptr) return 0;
  for (const auto& c : impl.controls) {
    if (c->widget == focused) return c->Id();
  }
  return 0;
}

void ActivateWindow(MainFrame& frame) {
  QWidget* window = DialogAccess::Widget(frame);
  window->activateWindow();
  QApplication::setActiveWindow(window);
  ProcessPendingEvents();
}

bool ChooseMenuCommand(MainFrame& frame, int id) {
  return frame.ChooseCommand(id);
}

MenuItemState GetMenuItemState(MainFrame& frame, int id) {
  const CommandUi ui = frame.QueryCommand(id);
  if (ui.id == 0) return {};
  // Filled in the order MenuItemState declares its members; swapping checked and enabled there or
  // here would still compile.
  return {true, ui.text, ui.checked, ui.enabled};
}

Image GrabWindow(const Dialog& dialog) {
  return dialog.Capture();
}

Image GrabWindow(const MainFrame& frame) {
  return frame.Capture();
}

namespace {

// Several rounds, because handling one exposure can cause further repaints; each round runs what
// is waiting and then gives the window system time to send more.
Image GrabScreen(QWidget* w) {
  // Exposures from a real window system arrive a moment after the change that caused them.
  for (int round = 0; round < 5; ++round) {
    ProcessPendingEvents();
    WaitWithoutInput(20);
  }
  // Whatever the last round started (a caret's blink, say) is painted before the screen is read.
  QCoreApplication::sendPostedEvents();
  return ToImage(w->screen()->grabWindow(w->winId()));
}

}  // namespace

Image GrabScreen(const MainFrame& frame) {
  return GrabScreen(DialogAccess::Widget(frame));
}

Image GrabScreen(const WindowArea& area) {
  return GrabScreen(DialogAccess::Widget(area)->window());
}

void ProcessEvents() {
  ProcessPendingEvents();
}

// Whatever format the clipboard holds is converted to the one Image uses, so pictures can be
// compared with grabbed ones.
Image ClipboardImage() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr || clipboard->image().isNull()) return {};
  const QImage pasted = clipboard->image();
  Image image(pasted.width(), pasted.height());
  image.Qt() = pasted.convertToFormat(image.Qt().format());
  return image;
}

MessageBoxCapture::MessageBoxCapture() {
  // The stack keeps this object's address, so a capture has to stay where it was made until it is
  // destroyed.
  Push(this);
}
MessageBoxCapture::~MessageBoxCapture() {
  Pop(this);
}
void MessageBoxCapture::Record(std::string_view caption, std::string_view text) {
  // Copies both texts, since the views need not outlive the call.
  messages_.push_back({std::string(caption), std::string(text)});
}

PopupMenuCapture::PopupMenuCapture() {
  Push(this);
}
PopupMenuCapture::~PopupMenuCapture() {
  Pop(this);
}
std::optional<int> PopupMenuCapture::Answer(Point screen, std::vector<int> item_ids) {
  // A queued command is used up by this opening: after ChooseNext(40) the first menu answers 40,
  // and the next asks the chooser or is dismissed with 0.
  int choice = std::exchange(next_choice_, 0);
  // Must come before the ids are moved into the record below, which would leave the chooser an
  // empty list.
  if (choice == 0 && chooser_) choice = chooser_(item_ids);
  openings_.push_back({screen, std::move(item_ids)});
  // Tested after recording, so a menu that really opens is listed too. Any choice made above is
  // dropped, and a queued command is spent all the same.
  if (std::exchange(open_next_, false)) return std::nullopt;
  return choice;
}

SaveDialogCapture::SaveDialogCapture() {
  Push(this);
}
SaveDialogCapture::~SaveDialogCapture() {
  Pop(this);
}
std::optional<std::string> SaveDialogCapture::Answer(const SaveFileRequest& request) {
  requests_.push_back(request);
  // Set back to empty explicitly, since an optional that is merely moved from still holds a value;
  // the next request without a new path is a cancel.
  return std::exchange(next_path_, std::nullopt);
}

ModalCapture::ModalCapture(std::function<int(Dialog&)> handler) : handler_(std::move(handler)) {
  Push(this);
}
ModalCapture::~ModalCapture() {
  Pop(this);
}
int ModalCapture::Answer(Dialog& dialog) {
  // Recorded before the handler runs, so a dialog opened from within the handler is listed after
  // this one.
  runs_.push_back(dialog.Template().id);
  return handler_ ? handler_(dialog) : 1;
}

}  // namespace testing
}  // namespace orvane::fw
