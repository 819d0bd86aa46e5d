#include "TEdit.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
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

// `text` as the code page holds it, and whether that differs.
bool InCodePage(QString& text) {
  int cursor = 0;
  return toolkit::HoldInCodePage(text, cursor);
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

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
    Paste(QClipboard::Clipboard);
    event->accept();
    return;
  }
  QString text = event->text();
  if (!InCodePage(text)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent held(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                 event->nativeVirtualKey(), event->nativeModifiers(), text, event->isAutoRepeat(),
                 event->count());
  QLineEdit::keyPressEvent(&held);
  event->setAccepted(held.isAccepted());
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  QString commit = event->commitString();
  if (!InCodePage(commit)) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent held(event->preeditString(), event->attributes());
  held.setCommitString(commit, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&held);
  event->setAccepted(held.isAccepted());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  // X11's middle click pastes the primary selection.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    QString selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
    if (InCodePage(selection)) {
      deselect();
      Paste(QClipboard::Selection);
      event->accept();
      return;
    }
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TEdit::dropEvent(QDropEvent* event) {
  QString text = event->mimeData() ? event->mimeData()->text() : QString();
  if (!InCodePage(text)) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData held;
  held.setText(text);
  QDropEvent copy(event->position(), event->possibleActions(), &held, event->buttons(),
                  event->modifiers());
  copy.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&copy);
  event->setDropAction(copy.dropAction());
  event->setAccepted(copy.isAccepted());
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QPointer<QMenu> menu = createStandardContextMenu();
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's Paste is the one the keys give. Qt names it only by its
  // words, in the language of QLineEdit's own translation.
  const QString words = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu->actions()) {
    if (!action->text().startsWith(words)) continue;
    disconnect(action, nullptr, this, nullptr);
    connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
  }
  menu->popup(event->globalPos());
}

void TEdit::Paste(QClipboard::Mode mode) {
  QString text = QGuiApplication::clipboard()->text(mode);
  if (text.isEmpty() && !hasSelectedText()) return;
  InCodePage(text);
  EndUndoStep();
  insert(text);
  EndUndoStep();
}

void TEdit::EndUndoStep() {
  // Qt closes the step in progress whenever the cursor moves: so it moves
  // off and back, and the selection is put back as it was.
  const int length = static_cast<int>(this->text().size());
  if (length == 0) return;
  const int cursor = cursorPosition();
  const int start = selectionStart();
  const int selected = static_cast<int>(selectedText().size());
  const QSignalBlocker quiet(this);
  setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
  if (start < 0)
    setCursorPosition(cursor);
  else if (cursor == start)
    setSelection(start + selected, -selected);
  else
    setSelection(start, selected);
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
