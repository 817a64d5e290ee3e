// The controls of a dialog: built from the template's entries, addressed by id, and the scroll
// bar that reports requests instead of moving by itself.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/application.h"
#include "framework/dialog.h"
#include "framework/window_glue.h"
#include "resources/control_labels.h"

namespace orvane::fw {
namespace {

using res::ControlKind;

Qt::Alignment HorizontalAlignment(unsigned style) {
  if (style & res::kAlignRight) return Qt::AlignRight;
  if (style & res::kAlignCenter) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

// The style of the program's windows at a user factor: radio buttons and check boxes sized like
// the platform's (a 13-pixel mark, its caption 4 pixels to the right), so that captions fit the
// narrow rectangles the templates give them, and title bars as tall as their enlarged texts.
class WindowStyle : public QProxyStyle {
 public:
  explicit WindowStyle(double user_factor) : factor_(user_factor) {}
  double Factor() const { return factor_; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
        return Scaled(13);
      case PM_RadioButtonLabelSpacing:
      case PM_CheckBoxLabelSpacing:
        return Scaled(4);
      case PM_TitleBarHeight:
        return Scaled(QProxyStyle::pixelMetric(metric, option, widget));
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

 private:
  int Scaled(int pixels) const { return static_cast<int>(std::lround(pixels * factor_)); }

  double factor_;
};

}  // namespace

// A font of p points is p x 5/3 pixels at scale 1; the toolkit applies the device-pixel ratio
// itself, so only the user's factor enters here.
QFont ControlFont(const res::DialogTemplate& t, double display_scale) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  const double user_factor = display_scale / CurrentDevicePixelRatio();
  font.setPixelSize(
      std::max(1, static_cast<int>(std::lround(t.font_points * 5.0 / 3.0 * user_factor))));
  return font;
}

// One style per user factor (windows keep the factor they were built with).
QStyle* WindowStyleFor(double display_scale) {
  static std::vector<WindowStyle*> styles;
  const double factor = display_scale / CurrentDevicePixelRatio();
  for (WindowStyle* style : styles) {
    if (style->Factor() == factor) return style;
  }
  auto* style = new WindowStyle(factor);
  style->setParent(qApp);
  styles.push_back(style);
  return style;
}

// A static text breaks lines only at its "\n"s. A text wider than the template's rectangle is
// shown whole, the widget growing away from its aligned edge, rather than cut off: a cut-off
// caption loses words and a cut-off number reads as another number.
void FitStaticText(Control& c, double zoom) {
  auto* label = qobject_cast<QLabel*>(c.widget.data());
  if (label == nullptr || c.Kind() != ControlKind::kStaticText) return;
  QRect box = ZoomedToToolkit(c.rect, zoom);
  const int extra = label->sizeHint().width() - box.width();
  if (extra > 0) {
    // Left-aligned texts grow to the right, right-aligned ones to the left, centred ones both.
    int grow_left = 0;
    if (c.tmpl->style & res::kAlignRight) {
      grow_left = extra;
    } else if (c.tmpl->style & res::kAlignCenter) {
      grow_left = extra / 2;
    }
    box.adjust(-grow_left, 0, extra - grow_left, 0);
  }
  // A label of fixed size tells nobody when its text changes; one whose size may vary asks the
  // window around it to lay itself out again for each new read-out.
  label->setFixedSize(box.size());
  label->move(box.topLeft());
}

namespace {

QAbstractButton* AsButton(const Control* c) {
  return c != nullptr ? qobject_cast<QAbstractButton*>(c->widget.data()) : nullptr;
}

// Fields, read-outs and scroll bars keep the name and description their label gives them; the
// buttons' names follow their captions and faces (accessibility.cpp).
void LabelForScreenReaders(Control& c, const res::DialogTemplate& dialog) {
  // A caption the program never changes is read as one line.
  if (c.Kind() == ControlKind::kStaticText && c.Id() == -1 &&
      c.tmpl->caption.find('\n') != std::string_view::npos) {
    QString line = ToQString(c.tmpl->caption);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    c.widget->setAccessibleName(line);
  }
  const res::ControlLabel* label = res::FindControlLabel(dialog.id, c.Id());
  if (label == nullptr) return;
  if (!label->description.empty()) {
    c.widget->setAccessibleDescription(ToQString(label->description));
  }
  if (qobject_cast<QAbstractButton*>(c.widget) == nullptr && !label->name.empty()) {
    c.widget->setAccessibleName(ToQString(label->name));
  }
}

bool IsRadio(const Control& c) {
  return c.Kind() == ControlKind::kRadioButton || c.Kind() == ControlKind::kPushLikeRadio;
}

}  // namespace

// --- Focus mark, owner-drawn button, click area.

void PaintFocusFrame(QPainter& painter, const QRect& rect) {
  // One pixel in from the edge, two on controls large enough to keep their face visible.
  const int inset = std::min(rect.width(), rect.height()) > 20 ? 2 : 1;
  const QRect frame = rect.adjusted(inset, inset, -inset - 1, -inset - 1);
  if (frame.width() < 1 || frame.height() < 1) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 0, Qt::SolidLine));
  painter.drawRect(frame);
  painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
  painter.drawRect(frame);
  painter.restore();
}

OwnerDrawButton::OwnerDrawButton(Dialog& dialog, int id, QWidget* parent)
    : EnterClicks<QAbstractButton>(parent), dialog_(dialog), id_(id) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void OwnerDrawButton::paintEvent(QPaintEvent*) {
  Dialog::Impl& impl = DialogAccess::Of(dialog_);
  Control* c = impl.Find(id_);
  if (c == nullptr) return;
  ++impl.paint_depth;
  if (!c->face_valid) impl.PaintFace(*c);
  --impl.paint_depth;
  QPainter painter(this);
  if (impl.zoom != 1.0 && impl.TextsSharpNow()) {
    c->face_texts.Paint(painter, c->face, dialog_.DisplayScale(), QRectF(rect()));
  } else {
    painter.drawImage(QRectF(rect()), c->face.Qt());
  }
  if (hasFocus()) PaintFocusFrame(painter, rect());
}

ClickArea::ClickArea(Dialog& dialog, QWidget* parent) : EnterClicks<QAbstractButton>(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QAbstractButton::clicked, this, [this, &dialog] {
    const QRect g = geometry();
    const Point middle = FromToolkit(g.center());
    DialogAccess::LButtonDown(dialog, middle, KeyState{KeyState::kLeftButton});
    DialogAccess::LButtonUp(dialog, middle, KeyState{});
  });
}

void ClickArea::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter painter(this);
  PaintFocusFrame(painter, rect());
}

// --- Value area.

ValueArea::ValueArea(Dialog& dialog, int id, QWidget* parent)
    : QWidget(parent), dialog_(dialog), id_(id) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
}

AreaValue ValueArea::Query() const {
  return DialogAccess::QueryValue(dialog_, id_);
}

// What the mouse cannot do, the keyboard and a screen reader cannot either: nothing while the
// window is hidden, the area not shown or user input held (a draw running).
bool ValueArea::Workable() const {
  return dialog_.IsVisible() && !UserInputHold::Held() && Query().shown;
}

void ValueArea::Set(double value) {
  if (!Workable() || !std::isfinite(value)) return;
  const AreaValue now = Query();
  DialogAccess::SetValue(dialog_, id_, std::clamp(value, now.minimum, now.maximum));
}

void ValueArea::Step(int steps) {
  if (!Workable()) return;
  const int pixel = std::max(1, static_cast<int>(std::lround(dialog_.DisplayScale())));
  DialogAccess::StepValue(dialog_, id_, steps * pixel);
}

void ValueArea::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter painter(this);
  PaintFocusFrame(painter, rect());
}

void ValueArea::keyPressEvent(QKeyEvent* event) {
  constexpr int kPage = 10;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      return Step(-1);
    case Qt::Key_Right:
    case Qt::Key_Up:
      return Step(1);
    case Qt::Key_PageDown:
      return Step(-kPage);
    case Qt::Key_PageUp:
      return Step(kPage);
    case Qt::Key_Home:
      return Set(Query().minimum);
    case Qt::Key_End:
      return Set(Query().maximum);
    default:
      QWidget::keyPressEvent(event);
  }
}

void Dialog::Impl::PlaceValueAreas() {
  for (auto& c : controls) {
    if (c->Kind() != ControlKind::kValueArea || !c->widget) continue;
    const AreaValue value = DialogAccess::QueryValue(self, c->Id());
    if (value.shown) {
      // The focus frame goes round what the area covers, clear of its label.
      const int margin = std::max(3, static_cast<int>(std::lround(3 * self.scale_)));
      c->rect = value.rect.Inflated(margin);
      const QRect at = OnScreen(c->rect);
      if (c->widget->geometry() != at) c->widget->setGeometry(at);
    }
    if (c->widget->isHidden() == value.shown) c->widget->setVisible(value.shown);
    AnnounceValue(*c, value);
  }
  PlaceCellAreas();
}

// --- Scroll bar.

DialogScrollBar::DialogScrollBar(Qt::Orientation orientation, QWidget* parent, Notify notify)
    : QScrollBar(orientation, parent), notify_(std::move(notify)) {
  // Tab reaches the bar and the arrow, page and Home/End keys move it, as they ask the window.
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setSingleStep(1);
  setPageStep(1);
  SetProgramRange(0, 100);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
  connect(this, &QAbstractSlider::sliderReleased, this,
          [this] { notify_(ScrollCode::kThumbPosition, sliderPosition()); });
}

void DialogScrollBar::SetProgramRange(int min, int max) {
  program_min_ = min;
  program_max_ = std::max(min, max);
  program_pos_ = std::clamp(program_pos_, program_min_, program_max_);
  if (held_) return;
  setRange(program_min_, program_max_);
  ReturnToProgramPos();
}

void DialogScrollBar::SetProgramPos(int pos) {
  program_pos_ = std::clamp(pos, program_min_, program_max_);
  if (!held_) ReturnToProgramPos();
}

void DialogScrollBar::Release() {
  if (!held_) return;
  held_ = false;
  setRange(program_min_, program_max_);
  ReturnToProgramPos();
}

void DialogScrollBar::ReturnToProgramPos() {
  if (isSliderDown()) return;
  setValue(program_pos_);
  setSliderPosition(program_pos_);
}

void DialogScrollBar::OnAction(int action) {
  ScrollCode code = ScrollCode::kEndScroll;
  switch (static_cast<SliderAction>(action)) {
    case SliderNoAction:
      return;
    case SliderMove:
      notify_(ScrollCode::kThumbTrack, sliderPosition());
      return;
    case SliderSingleStepAdd:
      code = ScrollCode::kLineDown;
      break;
    case SliderSingleStepSub:
      code = ScrollCode::kLineUp;
      break;
    case SliderPageStepAdd:
      code = ScrollCode::kPageDown;
      break;
    case SliderPageStepSub:
      code = ScrollCode::kPageUp;
      break;
    case SliderToMinimum:
      code = ScrollCode::kTop;
      break;
    case SliderToMaximum:
      code = ScrollCode::kBottom;
      break;
  }
  // The bar has already stepped; put it back so that only the window decides where it goes.
  setSliderPosition(program_pos_);
  notify_(code, program_pos_);
  setSliderPosition(program_pos_);
}

void DialogScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  QScrollBar::mouseReleaseEvent(event);
  notify_(ScrollCode::kEndScroll, program_pos_);
  ReturnToProgramPos();
}

QRect DialogScrollBar::ThumbRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

// A moved thumb is shown again where it was and where it is, not the whole bar: the style fills
// a tall bar in bands on other threads, and waking them for every selection in a long series
// cost more than all the rest of a click. The track between is drawn the same wherever the
// thumb stands; the arrows may look otherwise at either end, so a move to or from an end shows
// the whole bar. The margin covers edges that fall between device pixels.
void DialogScrollBar::sliderChange(SliderChange change) {
  const QRect before = shown_thumb_;
  const bool same_size = shown_size_ == size();
  const bool at_an_end = shown_pos_ == minimum() || shown_pos_ == maximum() ||
                         sliderPosition() == minimum() || sliderPosition() == maximum();
  shown_thumb_ = ThumbRect();
  shown_size_ = size();
  shown_pos_ = sliderPosition();
  if (change != SliderValueChange || before.isEmpty() || !same_size || at_an_end) {
    QScrollBar::sliderChange(change);
    return;
  }
  constexpr int kMargin = 2;
  update(QRegion(before.adjusted(-kMargin, -kMargin, kMargin, kMargin)) +
         shown_thumb_.adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

void DialogScrollBar::paintEvent(QPaintEvent* event) {
  PaintPartByPart(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  PaintFocusFrame(painter, rect());
}

// The places of a moved thumb are painted one at a time: the style's fills of both together
// would again be tall enough to be spread over other threads.
void DialogScrollBar::PaintPartByPart(QPaintEvent* event) {
  PaintEachPart(*this, *event, [&](const QRect&) { QScrollBar::paintEvent(event); });
}

// The keys ask as the bar's arrows and track do: left and up a line back, right and down a line
// on, the page keys a page, Home and End the ends. (The toolkit's own key handling turns left
// and right round on a scroll bar.)
void DialogScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return Request(ScrollCode::kLineUp, program_pos_);
    case Qt::Key_Right:
    case Qt::Key_Down:
      return Request(ScrollCode::kLineDown, program_pos_);
    case Qt::Key_PageUp:
      return Request(ScrollCode::kPageUp, program_pos_);
    case Qt::Key_PageDown:
      return Request(ScrollCode::kPageDown, program_pos_);
    case Qt::Key_Home:
      return Request(ScrollCode::kTop, program_pos_);
    case Qt::Key_End:
      return Request(ScrollCode::kBottom, program_pos_);
    default:
      QScrollBar::keyPressEvent(event);
  }
}

void DialogScrollBar::Request(ScrollCode code, int pos) {
  switch (code) {
    case ScrollCode::kLineUp:
      triggerAction(SliderSingleStepSub);
      return;
    case ScrollCode::kLineDown:
      triggerAction(SliderSingleStepAdd);
      return;
    case ScrollCode::kPageUp:
      triggerAction(SliderPageStepSub);
      return;
    case ScrollCode::kPageDown:
      triggerAction(SliderPageStepAdd);
      return;
    case ScrollCode::kTop:
      triggerAction(SliderToMinimum);
      return;
    case ScrollCode::kBottom:
      triggerAction(SliderToMaximum);
      return;
    case ScrollCode::kThumbTrack:
    case ScrollCode::kThumbPosition:
    case ScrollCode::kEndScroll:
      notify_(code, pos);
      return;
  }
}

// --- Building.

Control* Dialog::Impl::Find(int id) {
  if (id == -1) return nullptr;
  for (auto& c : controls) {
    if (c->Id() == id) return c.get();
  }
  return nullptr;
}

const Control* Dialog::Impl::Find(int id) const {
  return const_cast<Impl*>(this)->Find(id);
}

Control* Dialog::Impl::FindByWidget(const QObject* widget) {
  for (auto& c : controls) {
    if (c->widget == widget) return c.get();
  }
  return nullptr;
}

void Dialog::Impl::CheckAutoRadio(const Control& clicked) {
  // The group is the run of radios around the clicked one, from a group start to the next
  // group start or the first control that is no radio.
  std::size_t at = 0;
  while (at < controls.size() && controls[at].get() != &clicked) ++at;
  if (at == controls.size()) return;
  std::size_t first = at;
  while (first > 0 && !(controls[first]->tmpl->style & res::kGroupStart) &&
         IsRadio(*controls[first - 1])) {
    --first;
  }
  for (std::size_t i = first; i < controls.size() && IsRadio(*controls[i]); ++i) {
    if (i > first && (controls[i]->tmpl->style & res::kGroupStart)) break;
    if (!(controls[i]->tmpl->style & res::kAutoRadio)) continue;
    if (QAbstractButton* b = AsButton(controls[i].get())) b->setChecked(i == at);
  }
}

void Dialog::Impl::BuildControls() {
  client->setFont(ControlFont(*self.template_, self.scale_));
  for (const res::ControlTemplate& t : self.template_->controls) {
    auto c = std::make_unique<Control>();
    c->tmpl = &t;
    c->rect = self.DialogUnitsToClient(t.x, t.y, t.width, t.height);
    BuildControl(*c);
    if (c->widget) {
      LabelForScreenReaders(*c, *self.template_);
      c->widget->setGeometry(ToToolkit(c->rect));
      FitStaticText(*c, zoom);
      if (t.style & res::kHidden) c->widget->hide();
      if (t.style & res::kDisabled) c->widget->setEnabled(false);
    }
    controls.push_back(std::move(c));
  }
}

// Static texts, radio buttons and check boxes let the window's own background show through, so
// that they sit on whatever panel the window paints under them. Buttons get their captions once
// built: a caption given to the constructor would have the toolkit make the button's accessible
// interface before the button is one of ours.
void Dialog::Impl::BuildControl(Control& c) {
  switch (c.Kind()) {
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton:
      c.widget = BuildPushButton(c);
      return;
    case ControlKind::kOwnerDrawButton:
      c.widget = BuildOwnerDrawButton(c);
      return;
    case ControlKind::kClickArea:
      c.widget = new ClickArea(self, client);
      return;
    case ControlKind::kValueArea:
      c.widget = new ValueArea(self, c.Id(), client);
      return;
    case ControlKind::kCellArea:
      c.widget = new CellArea(self, c.Id(), client);
      return;
    case ControlKind::kRadioButton:
    case ControlKind::kPushLikeRadio:
      c.widget = BuildRadio(c);
      return;
    case ControlKind::kCheckBox:
      c.widget = BuildCheckBox(c);
      return;
    case ControlKind::kStaticText:
      c.widget = BuildStaticText(c);
      return;
    case ControlKind::kEdit:
      c.widget = BuildEdit(c);
      return;
    case ControlKind::kHorizontalScrollBar:
    case ControlKind::kVerticalScrollBar:
      c.widget = c.scroll_bar = BuildScrollBar(c);
      return;
    case ControlKind::kIcon:
      c.widget = BuildIcon(c);
      return;
    case ControlKind::kGroupBox: {
      auto* box = new QGroupBox(ToQString(c.tmpl->caption), client);
      box->setAttribute(Qt::WA_TransparentForMouseEvents);
      c.widget = box;
      return;
    }
  }
}

std::function<void()> Dialog::Impl::CommandOf(const Control& c) {
  return [&dialog = self, id = c.Id()] { DialogAccess::Command(dialog, id); };
}

QWidget* Dialog::Impl::BuildPushButton(const Control& c) {
  const bool is_default = c.Kind() == ControlKind::kDefaultPushButton;
  auto* b = new DialogPushButton(client);
  b->setText(ToQString(c.tmpl->caption));
  b->setAutoDefault(is_default);
  b->setDefault(is_default);
  QObject::connect(b, &QAbstractButton::clicked, b, CommandOf(c));
  return b;
}

QWidget* Dialog::Impl::BuildOwnerDrawButton(Control& c) {
  auto* b = new OwnerDrawButton(self, c.Id(), client);
  b->setText(ToQString(c.tmpl->caption));
  c.face.Create(c.rect.Width(), c.rect.Height());
  // What the face says names the button for screen readers.
  c.face.EnableTextRecord();
  QObject::connect(b, &QAbstractButton::clicked, b, CommandOf(c));
  return b;
}

// A plain radio or one that looks like a push button (the speed buttons). An automatic radio
// checks itself and clears the others of its group before its command runs.
QWidget* Dialog::Impl::BuildRadio(const Control& c) {
  auto radio_command = [this, &c, command = CommandOf(c)] {
    if (c.tmpl->style & res::kAutoRadio) CheckAutoRadio(c);
    command();
  };
  const QString caption = ToQString(c.tmpl->caption);
  QAbstractButton* b = nullptr;
  if (c.Kind() == ControlKind::kPushLikeRadio) {
    auto* push = new ProgramCheckedPushRadio(client);
    push->setText(caption);
    push->setCheckable(true);
    push->setAutoExclusive(false);
    push->setAutoDefault(false);
    b = push;
  } else {
    // Built without its caption, so the toolkit first meets it as our own class (see the
    // accessibility interfaces), then given it.
    b = new ProgramCheckedRadio(client);
    b->setText(caption);
    b->setStyle(WindowStyleFor(self.scale_));
    b->setAutoExclusive(false);
  }
  QObject::connect(b, &QAbstractButton::clicked, b, radio_command);
  return b;
}

QWidget* Dialog::Impl::BuildCheckBox(const Control& c) {
  // Built without its caption, so the toolkit first meets it as our own class (see the
  // accessibility interfaces), then given it.
  auto* b = new ProgramCheckedBox(client);
  b->setText(ToQString(c.tmpl->caption));
  b->setStyle(WindowStyleFor(self.scale_));
  QObject::connect(b, &QAbstractButton::clicked, b, CommandOf(c));
  return b;
}

QWidget* Dialog::Impl::BuildStaticText(const Control& c) {
  const res::ControlTemplate& t = *c.tmpl;
  auto* label = new QLabel(ToQString(t.caption), client);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(HorizontalAlignment(t.style) | Qt::AlignTop);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (t.style & res::kBorder) label->setFrameShape(QFrame::Box);
  return label;
}

QWidget* Dialog::Impl::BuildEdit(const Control& c) {
  const res::ControlTemplate& t = *c.tmpl;
  auto* edit = new QLineEdit(ToQString(t.caption), client);
  edit->setAlignment(HorizontalAlignment(t.style) | Qt::AlignVCenter);
  edit->setReadOnly((t.style & res::kReadOnly) != 0);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [&dialog = self, id = t.id, this] {
    if (!edit_changes_quiet) DialogAccess::EditChange(dialog, id);
  });
  return edit;
}

DialogScrollBar* Dialog::Impl::BuildScrollBar(const Control& c) {
  const bool horizontal = c.Kind() == ControlKind::kHorizontalScrollBar;
  return new DialogScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, client,
                             [&dialog = self, id = c.Id(), horizontal](ScrollCode code, int pos) {
                               if (horizontal) {
                                 DialogAccess::HScroll(dialog, id, code, pos);
                               } else {
                                 DialogAccess::VScroll(dialog, id, code, pos);
                               }
                             });
}

QWidget* Dialog::Impl::BuildIcon(const Control& c) {
  auto* label = new QLabel(client);
  const QSize size = ToToolkit(c.rect).size();
  label->setPixmap(AppIcon().pixmap(size));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// --- Operations by id.

bool Dialog::HasControl(int id) const {
  return impl_->Find(id) != nullptr;
}

Rect Dialog::ControlRect(int id) const {
  const Control* c = impl_->Find(id);
  return c != nullptr ? c->rect : Rect{};
}

void Dialog::SetControlText(int id, std::string_view text) {
  Control* c = impl_->Find(id);
  if (c == nullptr || !c->widget) return;
  const QString value = ToQString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) {
    // Changing the text reports the change (textChanged runs OnEditChange) before setText
    // returns; the same text is not a change.
    if (edit->text() != value) edit->setText(value);
  } else if (auto* label = qobject_cast<QLabel*>(c->widget)) {
    // Fitting measures the text; an unchanged text keeps its fit (data exchange writes every
    // field, most of them unchanged).
    const QString shown = ToQString(OnShowStaticText(id, text));
    if (label->text() == shown) return;
    label->setText(shown);
    FitStaticText(*c, impl_->zoom);
  } else if (auto* box = qobject_cast<QGroupBox*>(c->widget)) {
    box->setTitle(value);
  } else if (auto* button = AsButton(c)) {
    button->setText(value);
  }
}

int Dialog::ControlTextWidth(int id, std::string_view text) const {
  const Control* c = impl_->Find(id);
  if (c == nullptr || !c->widget) return 0;
  // Measured in the font the window was built with: what fits a read-out must not depend on the
  // zoom it is shown at.
  const QFont font = impl_->zoom == 1.0 ? c->widget->font() : ControlFont(*template_, scale_);
  return FromToolkit(QFontMetrics(font).size(0, ToQString(text)).width());
}

std::string Dialog::GetControlText(int id) const {
  const Control* c = impl_->Find(id);
  if (c == nullptr || !c->widget) return {};
  if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) return FromQString(edit->text());
  if (auto* label = qobject_cast<QLabel*>(c->widget)) return FromQString(label->text());
  if (auto* box = qobject_cast<QGroupBox*>(c->widget)) return FromQString(box->title());
  if (auto* button = AsButton(c)) return FromQString(button->text());
  return {};
}

void Dialog::ShowControl(int id, Visibility visibility) {
  Control* c = impl_->Find(id);
  if (c == nullptr || !c->widget) return;
  const bool show = visibility == Visibility::kShown;
  if (show && c->widget->isHidden()) c->face_valid = false;
  c->widget->setVisible(show);
}

bool Dialog::IsControlVisible(int id) const {
  const Control* c = impl_->Find(id);
  return c != nullptr && c->widget && !c->widget->isHidden();
}

void Dialog::EnableControl(int id) {
  Control* c = impl_->Find(id);
  if (c == nullptr || !c->widget || c->widget->isEnabled()) return;
  c->face_valid = false;
  c->widget->setEnabled(true);
}

void Dialog::DisableControl(int id) {
  Control* c = impl_->Find(id);
  if (c == nullptr || !c->widget || !c->widget->isEnabled()) return;
  c->face_valid = false;
  c->widget->setEnabled(false);
}

bool Dialog::IsControlEnabled(int id) const {
  const Control* c = impl_->Find(id);
  return c != nullptr && c->widget && c->widget->isEnabled();
}

void Dialog::SetCheck(int id, bool checked) {
  const Control* c = impl_->Find(id);
  QAbstractButton* b = AsButton(c);
  if (b == nullptr) return;
  if (c->Kind() == ControlKind::kOwnerDrawButton) b->setCheckable(true);
  if (b->isCheckable()) b->setChecked(checked);
}

bool Dialog::GetCheck(int id) const {
  const QAbstractButton* b = AsButton(impl_->Find(id));
  return b != nullptr && b->isChecked();
}

bool Dialog::ClickButton(int id) {
  QAbstractButton* button = AsButton(impl_->Find(id));
  if (!IsVisible() || button == nullptr || button->isHidden() || !button->isEnabled()) return false;
  button->click();
  return true;
}

void Dialog::RedrawControl(int id) {
  Control* c = impl_->Find(id);
  if (c == nullptr || !c->widget) return;
  // A face that came out as it was needs no repaint.
  if (c->Kind() == ControlKind::kOwnerDrawButton && !impl_->PaintFace(*c)) return;
  // As UpdateWindow: inside a paint, or while a draw holds the input, with the next events.
  if (impl_->paint_depth > 0 || UserInputHold::Held()) {
    c->widget->update();
  } else {
    c->widget->repaint();
  }
}

void Dialog::SetScrollRange(int id, int min, int max) {
  if (Control* c = impl_->Find(id); c != nullptr && c->scroll_bar != nullptr) {
    c->scroll_bar->SetProgramRange(min, max);
  }
}

void Dialog::SetScrollPos(int id, int pos) {
  if (Control* c = impl_->Find(id); c != nullptr && c->scroll_bar != nullptr) {
    c->scroll_bar->SetProgramPos(pos);
  }
}

int Dialog::GetScrollPos(int id) const {
  const Control* c = impl_->Find(id);
  return c != nullptr && c->scroll_bar != nullptr ? c->scroll_bar->ProgramPos() : 0;
}

int Dialog::GetScrollMin(int id) const {
  const Control* c = impl_->Find(id);
  return c != nullptr && c->scroll_bar != nullptr ? c->scroll_bar->ProgramMin() : 0;
}

int Dialog::GetScrollMax(int id) const {
  const Control* c = impl_->Find(id);
  return c != nullptr && c->scroll_bar != nullptr ? c->scroll_bar->ProgramMax() : 0;
}

void Dialog::HoldScrollBar(int id) {
  if (Control* c = impl_->Find(id); c != nullptr && c->scroll_bar != nullptr) {
    c->scroll_bar->Hold();
  }
}

void Dialog::ReleaseScrollBar(int id) {
  if (Control* c = impl_->Find(id); c != nullptr && c->scroll_bar != nullptr) {
    c->scroll_bar->Release();
  }
}

}  // namespace orvane::fw
