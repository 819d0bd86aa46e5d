#include "TSpinEdit.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "Sound.h"

namespace {

constexpr std::int64_t kLargest = 2147483647;

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// What may be typed: digits, signs, the decimal separator, and control
// characters other than carriage return (Backspace, the clipboard keys).
bool Typable(const QString& text) {
  const QString separator = QLocale::system().decimalPoint();
  return std::all_of(text.begin(), text.end(), [&](QChar ch) {
    const char16_t u = ch.unicode();
    return (u >= '0' && u <= '9') || u == '+' || u == '-' || separator == ch ||
           ((u < 0x20 || u == 0x7F) && u != '\r');
  });
}

constexpr int kRepeatDelay = 400, kRepeatInterval = 100;  // ms

// An arrow held down steps on while the pointer is over it. Qt's buttons
// wait the first delay again when the pointer comes back, though the mouse
// button stayed down all along; this one resumes at the steady pace.
class Arrow : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    const bool returning =
        !isDown() && (event->buttons() & Qt::LeftButton) && hitButton(event->position().toPoint());
    if (returning) setAutoRepeatDelay(kRepeatInterval);
    QToolButton::mouseMoveEvent(event);
    if (returning) setAutoRepeatDelay(kRepeatDelay);
  }
};

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new Arrow(parent);
  button->setArrowType(arrow);
  button->setAccessibleName(arrow == Qt::UpArrow ? QStringLiteral("Increase")
                                                 : QStringLiteral("Decrease"));
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::ArrowCursor);
  // Held down, a step 400 ms after the press and then every 100 ms; released
  // over the button, one more (a plain click steps once, at the release).
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(kRepeatDelay);
  button->setAutoRepeatInterval(kRepeatInterval);
  return button;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : TEdit(parent), up_(MakeArrow(this, Qt::UpArrow)), down_(MakeArrow(this, Qt::DownArrow)) {
  setText(QStringLiteral("0"));
  setTextMargins(0, 0, ArrowWidth, 0);
  for (QToolButton* arrow : {up_, down_}) {
    connect(arrow, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
  }
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  // Whatever changes the text (typing, erasing, pasting, a step, the
  // program) tells assistive technology when the value read changes.
  told_ = Value();
  connect(this, &TEdit::textChanged, this, [this] {
    const int now = Value();
    if (now == told_) return;
    told_ = now;
    QAccessibleValueChangeEvent changed(this, now);
    QAccessible::updateAccessibility(&changed);
  });
}

std::optional<std::int32_t> TSpinEdit::Parse(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  std::int64_t value = 0;
  if (text[i] == '$') {
    if (++i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
      if (value > 0xFFFFFFFF) return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  const bool negative = text[i] == '-';
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i == text.size()) return std::nullopt;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > kLargest) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

int TSpinEdit::Value() const {
  return Parse(Text()).value_or(min_);
}

void TSpinEdit::SetValue(int value) {
  WriteText(std::to_string(Bounded() ? Clamp(value) : value));
}

std::int64_t TSpinEdit::Clamp(std::int64_t value) const {
  if (Bounded()) return std::clamp<std::int64_t>(value, std::min(min_, max_), std::max(min_, max_));
  return std::clamp(value, -kLargest, kLargest);
}

void TSpinEdit::Step(int steps) {
  WriteText(std::to_string(Clamp(Value() + std::int64_t{steps} * increment_)));
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      Step(1);
      return;
    case Qt::Key_Down:
      Step(-1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      toolkit::Beep();
      return;
    default:
      break;
  }
  // With Ctrl held, a key types a control character (Ctrl+V, Ctrl+Z, ...).
  const auto mods = event->modifiers();
  const bool control = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
  if (!control && !Typable(event->text())) {
    toolkit::Beep();
    return;
  }
  TEdit::keyPressEvent(event);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!Typable(event->commitString())) {
    toolkit::Beep();
    event->setCommitString(QString());
  }
  TEdit::inputMethodEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  if (Bounded() && Clamp(Value()) != Value()) SetValue(Value());
  TEdit::focusOutEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  TEdit::resizeEvent(event);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const int inner = height() - 2 * frame;
  const int x = width() - frame - ArrowWidth;
  up_->setGeometry(x, frame, ArrowWidth, inner / 2);
  down_->setGeometry(x, frame + inner / 2, ArrowWidth, inner - inner / 2);
}
