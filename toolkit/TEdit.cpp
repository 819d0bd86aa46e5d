#include "TEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>
#include <limits>
#include <stdexcept>

#include "Accessible.h"
#include "CodePage.h"
#include "Sound.h"
#include "TApplication.h"

namespace {

// Whether a text this long fits whatever characters it holds.
bool FitsAnyway(std::size_t length) {
  return length <= TEdit::MaxLength / TEdit::TabWidth;
}

// How much of the line a text takes, in characters: a surrogate pair counts
// one, a tab TabWidth.
std::size_t Room(const QString& text) {
  std::size_t room = 0;
  for (const QChar ch : text) room += ch == u'\t' ? TEdit::TabWidth : ch.isLowSurrogate() ? 0 : 1;
  return room;
}

QString Number(std::size_t n) {
  return QLocale(QLocale::English).toString(static_cast<qulonglong>(n));
}

// Keeps a box to what the functions get: characters the code page cannot
// hold turn into '?' as they arrive, and an edit that would make the text
// too long to draw is refused whole, with a beep and a word at the box.
class BoxValidator : public QValidator {
 public:
  explicit BoxValidator(TEdit* box) : QValidator(box), box_(box) {}
  State validate(QString& input, int& pos) const override {
    toolkit::HoldInCodePage(input, pos);
    if (FitsAnyway(static_cast<std::size_t>(input.size()))) return Acceptable;
    const std::size_t room = Room(input);
    if (room <= TEdit::MaxLength) return Acceptable;
    toolkit::Beep();
    QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())),
                       QStringLiteral("Refused: this box holds %1 characters at most (a tab "
                                      "counts as %2), and the edit would make %3.")
                           .arg(Number(TEdit::MaxLength))
                           .arg(TEdit::TabWidth)
                           .arg(Number(room)),
                       box_, QRect(), kShownFor);
    return Invalid;
  }

 private:
  static constexpr int kShownFor = 5000;  // ms
  TEdit* box_;
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  toolkit::InstallAccessibleFactory();
  // The built-in limit cuts texts silently; the validator refuses instead.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new BoxValidator(this));
  // One code page, one glyph a character: shaping would only cost time,
  // most on a full box. Only this attribute is set; the rest is inherited.
  QFont plain;
  plain.setStyleStrategy(QFont::PreferNoShaping);
  setFont(plain);
  // The line's direction is left to right, set once: left to Qt, every
  // query on the line's positions would read the whole text to find it.
  // A direction key is the one public way to set it.
  QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
  QLineEdit::keyPressEvent(&leftToRight);
}

std::string TEdit::Text() const {
  return toolkit::ToAnsi(text());
}

void TEdit::SetText(std::string_view text) {
  if (text.size() > MaxLength) {
    throw std::length_error("The result is " + std::to_string(text.size()) +
                            " characters long, more than the " + std::to_string(MaxLength) +
                            " a box holds.");
  }
  const QString next = toolkit::FromAnsi(text);
  if (!FitsAnyway(text.size())) {
    if (const std::size_t room = Room(next); room > MaxLength)
      throw std::length_error("The result takes the room of " + std::to_string(room) +
                              " characters (a tab counts as " + std::to_string(TabWidth) +
                              "), more than the " + std::to_string(MaxLength) + " a box holds.");
  }
  if (next != this->text()) setText(next);
  // A reader speaks the focused box's changes itself; a result written
  // elsewhere would go unheard.
  if (!announce_as_.isEmpty() && !hasFocus())
    toolkit::Announce(this, toolkit::Summary(announce_as_, this->text()));
}

void TEdit::focusInEvent(QFocusEvent* event) {
  const bool returning = kept_focus_ && event->reason() == Qt::ActiveWindowFocusReason;
  kept_focus_ = false;
  QLineEdit::focusInEvent(event);
  // Entering by keyboard or by the window's first focus selects everything;
  // a click places the cursor, and coming back to the window keeps the selection.
  const auto reason = event->reason();
  if (!returning && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  kept_focus_ = event->reason() == Qt::ActiveWindowFocusReason;
  QLineEdit::focusOutEvent(event);
}

#if TOOLKIT_LONG_LINE
void TEdit::paintEvent(QPaintEvent* event) {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  if (!long_line_.Paint(*this, panel)) QLineEdit::paintEvent(event);
}
#endif

bool TEdit::event(QEvent* event) {
  return HandleEvent([&] { return QLineEdit::event(event); });
}
