// Waiting windows answered through the window system's input path (the toolkit's test library
// hands its clicks and keys to the window, as the platform does with the real ones).
#include "support/user_answers.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <optional>

#include "framework/application.h"
#include "framework/window_interceptor.h"

namespace orvane::fw::testing {

// Watches the whole application for windows that wait for the user and drives each with clicks and
// keys until it hides. A show event makes the watcher record the window and start a timer, so the
// reply runs from the event loop and not inside the show. The watcher owns one Impl per waiting
// window, and the WaitingWindow given to the reply only borrows it. The hide event ends that Impl,
// which is also how the chain of timers learns that nothing is left to answer.
struct WaitingWindow::Impl {
  QPointer<QWidget> window;
  WaitingWindow::Kind kind = WaitingWindow::Kind::kDialog;
  std::size_t opened = 0;  // its entry in Windows()
  int tries = 0;
};

namespace {

// A reply, then Escape twice (the user gives up on what the reply meant), then it is stuck.
constexpr int kTries = 3;

// The search also goes down into child windows, so buttons whose own window differs are left out.
// Order is by row, then by column: buttons at (90,200), (10,200) and (50,20) come out as (50,20),
// (10,200), (90,200).
std::vector<QAbstractButton*> PushButtons(QWidget* window) {
  std::vector<QAbstractButton*> buttons;
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (b->isVisibleTo(window) && b->window() == window) buttons.push_back(b);
  }
  auto place = [window](const QAbstractButton* b) { return b->mapTo(window, QPoint(0, 0)); };
  std::sort(buttons.begin(), buttons.end(),
            [&place](const QAbstractButton* a, const QAbstractButton* b) {
              const QPoint pa = place(a), pb = place(b);
              return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
            });
  return buttons;
}

void ClickAt(QWidget* target) {
  QWidget* top = target->window();
  // The native window takes the click, so the position must be in the top-level window's
  // coordinates, not the target's.
  const QPoint at = target->mapTo(top, target->rect().center());
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void Key(QWidget* top, std::string_view key) {
  const QKeySequence sequence(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
  // Only a single combination is sent: "Ctrl+A" counts as one, while an empty text or a sequence
  // of several chords does nothing.
  if (sequence.count() != 1 || top->windowHandle() == nullptr) return;
  const QKeyCombination combination = sequence[0];
#ifdef _WIN32
  // FIXME: under Wine a key handed to the window system's road of a modal box's window never
  // returns; there the key goes to the widget with the focus, as the toolkit passes it on.
  QWidget* focus = top->focusWidget() != nullptr ? top->focusWidget() : top;
  QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());
#else
  QTest::keyClick(top->windowHandle(), combination.key(), combination.keyboardModifiers());
#endif
}

// Climbs the parents, so a submenu nested below a menu bar's menu is recognised too.
bool FromMenuBar(const QWidget* menu) {
  for (const QWidget* w = menu->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<const QMenuBar*>(w) != nullptr) return true;
  }
  return false;
}

std::optional<WaitingWindow::Kind> KindOf(QWidget* w) {
  if (!w->isWindow()) return std::nullopt;
  // Message boxes and file dialogs are QDialogs themselves, so they must be tested before the
  // general dialog case. A dialog that is not modal gets no kind and is left alone.
  if (qobject_cast<QMessageBox*>(w) != nullptr) return WaitingWindow::Kind::kMessageBox;
  if (qobject_cast<QFileDialog*>(w) != nullptr) return WaitingWindow::Kind::kSaveDialog;
  if (auto* menu = qobject_cast<QMenu*>(w); menu != nullptr && !FromMenuBar(menu)) {
    return WaitingWindow::Kind::kPopupMenu;
  }
  if (auto* dialog = qobject_cast<QDialog*>(w); dialog != nullptr && dialog->isModal()) {
    return WaitingWindow::Kind::kDialog;
  }
  return std::nullopt;
}

std::string TextOf(QWidget* w, WaitingWindow::Kind kind) {
  switch (kind) {
    case WaitingWindow::Kind::kMessageBox:
      // The cast relies on the kind having come from KindOf for this same widget.
      return static_cast<QMessageBox*>(w)->text().toStdString();
    case WaitingWindow::Kind::kDialog:
    case WaitingWindow::Kind::kSaveDialog:
      return w->windowTitle().toStdString();
    case WaitingWindow::Kind::kPopupMenu:
      return {};
  }
  return {};
}

// Lets the program's own interceptor (the suites' captures) decline, so that the windows show.
class ShowEverything : public WindowInterceptor {
 public:
  bool InterceptMessageBox(std::string_view, std::string_view) override { return false; }
  std::optional<int> InterceptPopupMenu(Point, const std::vector<int>&) override {
    return std::nullopt;
  }
  bool InterceptsModal() const override { return false; }
  int InterceptModal(Dialog&) override { return 0; }
  bool InterceptSaveFile(const SaveFileRequest&, std::optional<std::string>&) override {
    return false;
  }
};

}  // namespace

WaitingWindow::Kind WaitingWindow::WhatKind() const {
  return impl_.kind;
}

std::string WaitingWindow::Text() const {
  return impl_.window ? TextOf(impl_.window, impl_.kind) : std::string();
}

int WaitingWindow::ButtonCount() const {
  return impl_.window ? static_cast<int>(PushButtons(impl_.window).size()) : 0;
}

void WaitingWindow::ClickButton(int index) {
  if (!impl_.window) return;
  const std::vector<QAbstractButton*> buttons = PushButtons(impl_.window);
  if (buttons.empty()) return;
  // A negative index counts as 0 before the cast, which would otherwise make it huge. With three
  // buttons, index 5 clicks button 5 % 3 = 2, the last one.
  ClickAt(buttons[static_cast<std::size_t>(std::max(index, 0)) % buttons.size()]);
}

bool WaitingWindow::ClickButton(std::string_view caption) {
  if (!impl_.window) return false;
  for (QAbstractButton* b : PushButtons(impl_.window)) {
    // The text is a copy, so removing the & leaves the button's own caption as it was.
    if (b->text().remove(QLatin1Char('&')).toStdString() != caption) continue;
    ClickAt(b);
    return true;
  }
  return false;
}

void WaitingWindow::PressKey(std::string_view key) {
  if (impl_.window) Key(impl_.window, key);
}

bool WaitingWindow::TypeIntoField(std::string_view text) {
  if (!impl_.window) return false;
  // A focused line edit wins and ends the loop below at once; otherwise the first visible, enabled
  // and writable one found is taken.
  QLineEdit* field = qobject_cast<QLineEdit*>(impl_.window->focusWidget());
  for (QLineEdit* e : impl_.window->findChildren<QLineEdit*>()) {
    if (field != nullptr) break;
    if (e->isVisibleTo(impl_.window) && e->isEnabled() && !e->isReadOnly()) {
      field = e;
      break;
    }
  }
  if (field == nullptr) return false;
  // The click moves the focus to the field, so that Ctrl+A and the characters sent to the window
  // arrive there.
  ClickAt(field);
  Key(impl_.window, "Ctrl+A");
  for (const char c : text) {
    if (!impl_.window) return true;
#ifdef _WIN32
    QTest::keyClick(field, c);  // as Key() does there
#else
    QTest::keyClick(impl_.window->windowHandle(), c);
#endif
  }
  return true;
}

void WaitingWindow::ChooseItem(int index) {
  auto* menu = qobject_cast<QMenu*>(impl_.window.data());
  if (menu == nullptr) return;
  int items = 0;
  // Separators and disabled items are not counted, so the index speaks only of items that can be
  // chosen.
  for (const QAction* a : menu->actions()) items += !a->isSeparator() && a->isEnabled();
  if (items == 0) {
    Key(menu, "Escape");
    return;
  }
  // The first Down highlights the first item, hence one press more than the index. With four
  // items, index 6 becomes 2 and takes three presses.
  for (int i = 0; i <= std::max(index, 0) % items; ++i) Key(menu, "Down");
  Key(menu, "Return");
}

struct UserAnswers::Watcher : QObject {
  // Needs a running application object. Watchers whose lifetimes overlap must end in reverse
  // order, since each puts back the interceptor it found.
  explicit Watcher(Reply r) : reply(std::move(r)) {
    previous_interceptor = SetWindowInterceptor(&show_everything);
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~Watcher() override {
    QCoreApplication::instance()->removeEventFilter(this);
    SetWindowInterceptor(previous_interceptor);
  }

  // Returns false on every path, so the widgets still receive their events.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr) return false;
    WaitingWindow::Impl* known = Find(widget);
    if (event->type() == QEvent::Hide) {
      if (known != nullptr) {
        // Any hide outside a forced close counts as the user's doing.
        opened[known->opened].closed_by_user = !forcing;
        Forget(known);
      }
      return false;
    }
    const std::optional<WaitingWindow::Kind> kind = KindOf(widget);
    // A repeated show of a window already waiting is ignored; one that was hidden and is shown
    // again gets a new entry.
    if (!kind || known != nullptr) return false;
    auto impl = std::make_unique<WaitingWindow::Impl>();
    impl->window = widget;
    impl->kind = *kind;
    // Taken before the push, so it is the new entry's index. An index stays valid when the vector
    // grows, as a pointer might not.
    impl->opened = opened.size();
    opened.push_back({*kind, TextOf(widget, *kind), false, UserInputHold::Held()});
    waiting.push_back(std::move(impl));
    // Answered once its own event loop runs, as a user answers what has appeared.
    Later(widget, 0);
    return false;
  }

  void Later(QWidget* widget, int waited_ms) {
    // The first pass comes as soon as the loop is idle, later ones a millisecond apart. With this
    // as context, the timer dies with the watcher.
    QTimer::singleShot(waited_ms == 0 ? 0 : 1, this,
                       [this, window = QPointer<QWidget>(widget), waited_ms] {
                         if (window) Answer(window, waited_ms);
                       });
  }

  void Answer(QWidget* widget, int waited_ms) {
    WaitingWindow::Impl* impl = Find(widget);
    if (impl == nullptr) return;  // closed meanwhile
    // The user sees it, and can answer it, once the window system shows it.
    constexpr int kExposeWaitMs = 200;
    QWindow* handle = widget->windowHandle();
    // Counts rounds, not measured time. After 200 rounds the answer goes ahead even if the window
    // was never exposed.
    if ((handle == nullptr || !handle->isExposed()) && waited_ms < kExposeWaitMs) {
      Later(widget, waited_ms + 1);
      return;
    }
    if (impl->tries == kTries) {
      ++unclosable;
      // Closing hides the window within the call, so the flag must be set around it for the hide
      // handler to leave closed_by_user false.
      forcing = true;
      ForceClose(widget);
      forcing = false;
      return;
    }
    WaitingWindow window(*impl);
    // Counted before the reply runs, because the reply may close the window and so destroy impl.
    if (impl->tries++ == 0) {
      reply(window);
    } else {
      window.PressKey("Escape");
    }
    // Looks the window up afresh instead of using impl, which may be gone. Rearming only here
    // keeps one timer chain per window.
    if (Find(widget) != nullptr) Later(widget, waited_ms + 1);
  }

  static void ForceClose(QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->done(QDialog::Rejected);
    } else {
      w->close();
    }
  }

  WaitingWindow::Impl* Find(const QWidget* widget) {
    for (const auto& w : waiting) {
      if (w->window == widget) return w.get();
    }
    return nullptr;
  }

  void Forget(WaitingWindow::Impl* impl) {
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                 [impl](const auto& w) { return w.get() == impl; }),
                  waiting.end());
  }

  Reply reply;
  ShowEverything show_everything;
  WindowInterceptor* previous_interceptor = nullptr;
  // Held by pointer so that an Impl keeps its address when another window opens during a reply.
  std::vector<std::unique_ptr<WaitingWindow::Impl>> waiting;
  std::vector<Opened> opened;
  long unclosable = 0;
  bool forcing = false;
};

UserAnswers::UserAnswers(Reply reply) : watcher_(std::make_unique<Watcher>(std::move(reply))) {}

// Defined here because destroying the unique_ptr needs the complete Watcher type.
UserAnswers::~UserAnswers() = default;

const std::vector<UserAnswers::Opened>& UserAnswers::Windows() const {
  return watcher_->opened;
}

long UserAnswers::Unclosable() const {
  return watcher_->unclosable;
}

long UserAnswers::Count(WaitingWindow::Kind kind) const {
  return std::count_if(watcher_->opened.begin(), watcher_->opened.end(),
                       [kind](const Opened& o) { return o.kind == kind; });
}

void ReplyToBox(WaitingWindow& window, BoxReply reply) {
  switch (reply) {
    case BoxReply::kClickOk:
      // Takes the first button in layout order, whatever its caption.
      window.ClickButton(0);
      return;
    case BoxReply::kReturn:
      window.PressKey("Return");
      return;
    case BoxReply::kEscape:
      window.PressKey("Escape");
      return;
    case BoxReply::kSpace:
      window.PressKey("Space");
      return;
  }
}

std::string_view NameOf(BoxReply reply) {
  switch (reply) {
    case BoxReply::kClickOk:
      return "a click on OK";
    case BoxReply::kReturn:
      return "Return";
    case BoxReply::kEscape:
      return "Escape";
    case BoxReply::kSpace:
      return "Space";
  }
  return "";
}

}  // namespace orvane::fw::testing
