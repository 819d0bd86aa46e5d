#include "TEdit.h"

#include <QFocusEvent>
#include <QValidator>
#include <limits>
#include <stdexcept>

#include "Accessible.h"
#include "CodePage.h"
#include "Sound.h"

namespace {

// Number of characters, a surrogate pair counting one, as the box will store them.
std::size_t CharacterCount(const QString& text) {
  auto count = static_cast<std::size_t>(text.size());
  if (count <= TEdit::MaxLength) return count;  // pairs only ever shorten it
  for (const QChar ch : text) count -= ch.isLowSurrogate();
  return count;
}

// Refuses, whole and with a beep, any edit that would make the box too long.
class LengthLimit : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    if (CharacterCount(input) <= TEdit::MaxLength) return Acceptable;
    toolkit::Beep();
    return Invalid;
  }
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  toolkit::InstallAccessibleFactory();
  // The built-in limit cuts texts silently; the validator refuses instead.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new LengthLimit(this));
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
  setText(toolkit::FromAnsi(text));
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
