#include "TEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "Announce.h"
#include "CodePage.h"
#include "Sound.h"
#include "TApplication.h"

namespace {

// Qt's line edit's margins around its line, within the contents rectangle.
constexpr int kIndent = 2;
constexpr int kVerticalMargin = 1;
constexpr int kRefusalShownFor = 5000;  // ms
constexpr bool kStretchWordDeletes = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// `text` in the code page, as bytes.
std::string Bytes(const QString& text) {
  return toolkit::ToAnsi(text);
}

// What turned `before` into `after`: the part between what they share at
// either end. A reader is told that, not the whole text: a result written
// into a full box changes a few characters of a megabyte.
toolkit::LineControl::Change Difference(std::string_view before, std::string_view after) {
  const std::size_t shared = std::min(before.size(), after.size());
  const std::size_t head = static_cast<std::size_t>(
      std::mismatch(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(shared),
                    after.begin())
          .first -
      before.begin());
  const std::size_t tail = static_cast<std::size_t>(
      std::mismatch(before.rbegin(), before.rbegin() + static_cast<std::ptrdiff_t>(shared - head),
                    after.rbegin())
          .first -
      before.rbegin());
  return {head, std::string(before.substr(head, before.size() - head - tail)),
          std::string(after.substr(head, after.size() - head - tail))};
}

QString Number(std::size_t n) {
  return QLocale(QLocale::English).toString(static_cast<qulonglong>(n));
}

// Qt's words for its line edit's menu, in its own translation.
QString Words(const char* source) {
  return QCoreApplication::translate("QLineEdit", source);
}

// The part of a menu text after a tab is shown in the shortcut column. It is display only: the key
// itself is handled in keyPressEvent, so the action registers no shortcut that could compete with
// it.
QString Accelerator(QKeySequence::StandardKey key) {
  if (!QGuiApplication::styleHints()->showShortcutsInContextMenus() ||
      QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
    return {};
  return u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

void SetIcon(QAction* action, const QString& name) {
  if (const QIcon icon = QIcon::fromTheme(name); !icon.isNull()) action->setIcon(icon);
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QWidget(parent), view_(control_) {
  // As Qt's line edit sets itself up.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  setBackgroundRole(QPalette::Base);
  setAttribute(Qt::WA_KeyCompression);
  setMouseTracking(true);
  setAcceptDrops(true);
  setAttribute(Qt::WA_MacShowFocusRect);
  setCursor(Qt::IBeamCursor);
  // One code page, one glyph a character, each of its own width: so a
  // position's place on the line is a sum, found without laying out the text.
  Measure();
}

// Defined here and not in the class, because the unique_ptr to View can be destroyed only where
// View is a complete type.
TEdit::~TEdit() = default;

// ---- The text ----

QString TEdit::text() const {
  return toolkit::FromAnsi(control_.Text().Whole());
}

QString TEdit::textRange(int start, int length) const {
  if (start < 0 || length <= 0) return {};
  const toolkit::LineText& text = control_.Text();
  const auto from = std::min(static_cast<std::size_t>(start), text.size());
  const std::size_t n = std::min(static_cast<std::size_t>(length), text.size() - from);
  // A reader's reads are short: their parts, from one chunk or two, are
  // gathered here and converted in one call, with no string made between.
  constexpr std::size_t kGathered = 512;
  if (n > kGathered) return toolkit::FromAnsi(text.Mid(from, n));
  std::array<char, kGathered> gathered;
  text.Visit(from, from + n, [&](std::size_t at, std::string_view bytes) {
    const std::size_t a = std::max(from, at) - at, b = std::min(from + n, at + bytes.size()) - at;
    std::memcpy(gathered.data() + (at + a - from), bytes.data() + a, b - a);
  });
  return toolkit::FromAnsi(std::string_view(gathered.data(), n));
}

QString TEdit::selectedText() const {
  return toolkit::FromAnsi(
      control_.Text().Mid(control_.First(), control_.Last() - control_.First()));
}

TEdit::OverMaxLength::OverMaxLength(std::size_t length, std::size_t limit)
    : std::length_error(
          QStringLiteral("A text of %1 characters is longer than the box's limit of %2.")
              .arg(Number(length), Number(limit))
              .toStdString()),
      length_(length),
      limit_(limit) {}

void TEdit::WriteText(std::string_view text) {
  if (text.size() > control_.MaxLength()) throw OverMaxLength(text.size(), control_.MaxLength());
  if (!control_.Text().Equals(text)) {
    const std::size_t old_cursor = control_.Cursor(), old_anchor = control_.Anchor();
    std::optional<Change> told;
    if (QAccessible::isActive()) told = Difference(control_.Text().Whole(), text);
    control_.Reset(text);
    view_.ClearComposition();
    view_.Changed();
    if (told) Tell(*told);
    Changed(false, old_cursor, old_anchor);
  }
  // A reader speaks the focused box's changes itself; a result written
  // elsewhere would go unheard.
  if (!announce_as_.isEmpty() && !hasFocus())
    toolkit::Announce(this, toolkit::Summary(announce_as_, this->text()));
}

void TEdit::setText(const QString& text) {
  std::string bytes = Bytes(text);
  if (bytes.size() > control_.MaxLength()) bytes.resize(control_.MaxLength());
  if (control_.Text().Equals(bytes)) {
    // The same text: still the cursor at the end, and no history.
    const std::size_t old_cursor = control_.Cursor(), old_anchor = control_.Anchor();
    control_.Forget();
    view_.ClearComposition();
    control_.Select(control_.Text().size(), control_.Text().size());
    Told(old_cursor, old_anchor);
  }
  WriteText(bytes);
}

void TEdit::setMaxLength(int length) {
  control_.SetMaxLength(static_cast<std::size_t>(std::max(length, 0)));
  if (control_.Text().size() > control_.MaxLength())
    setText(toolkit::FromAnsi(control_.Text().Mid(0, control_.MaxLength())));
}

void TEdit::setReadOnly(bool on) {
  if (control_.ReadOnly() == on) return;
  control_.SetReadOnly(on);
  setAttribute(Qt::WA_InputMethodEnabled, !on);
  setCursor(on ? Qt::ArrowCursor : Qt::IBeamCursor);
  QAccessible::State changed;
  changed.readOnly = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
  update();
}

void TEdit::Refuse(std::size_t length) {
  toolkit::Beep();
  QToolTip::showText(mapToGlobal(QPoint(0, height())),
                     QStringLiteral("Refused: this box holds %1 characters at most, and the edit "
                                    "would make %2.")
                         .arg(Number(control_.MaxLength()), Number(length)),
                     this, QRect(), kRefusalShownFor);
}

bool TEdit::Edit(std::size_t from, std::size_t to, std::string bytes, Kind kind) {
  const std::size_t old_cursor = control_.Cursor(), old_anchor = control_.Anchor();
  const Outcome outcome = control_.Replace(from, to, std::move(bytes), kind);
  switch (outcome.kind) {
    case Outcome::Kind::ReadOnly:
      return false;
    case Outcome::Kind::Refused:
      Refuse(outcome.length);
      return false;
    case Outcome::Kind::Nothing:
      return true;
    case Outcome::Kind::Changed:
      break;
  }
  Tell(outcome.change);
  Changed(true, old_cursor, old_anchor);
  return true;
}

void TEdit::Tell(const Change& change) {
  view_.Changed();
  if (!QAccessible::isActive()) return;
  const QString removed = toolkit::FromAnsi(change.removed);
  const QString inserted = toolkit::FromAnsi(change.inserted);
  const int at = static_cast<int>(change.at);
  if (!removed.isEmpty() && !inserted.isEmpty()) {
    QAccessibleTextUpdateEvent event(this, at, removed, inserted);
    QAccessible::updateAccessibility(&event);
  } else if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent event(this, at, removed);
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextInsertEvent event(this, at, inserted);
    QAccessible::updateAccessibility(&event);
  }
}

// Runs after the text, cursor and anchor have their new values, so a slot that asks the box sees
// the finished edit. `edited` is true for edits, undo and redo, and false for SetText, which sends
// textChanged without textEdited.
void TEdit::Changed(bool edited, std::size_t old_cursor, std::size_t old_anchor) {
  const QMetaMethod edited_signal = QMetaMethod::fromSignal(&TEdit::textEdited);
  const QMetaMethod changed_signal = QMetaMethod::fromSignal(&TEdit::textChanged);
  // The whole text is made for the signals only where someone listens.
  if (isSignalConnected(changed_signal) || (edited && isSignalConnected(edited_signal))) {
    // One copy serves both signals, so they carry the same text even if a slot of the first
    // changes the box.
    const QString now = text();
    if (edited) emit textEdited(now);
    emit textChanged(now);
  }
  RestartBlink();
  Told(old_cursor, old_anchor);
  update();
}

void TEdit::Told(std::size_t old_cursor, std::size_t old_anchor) {
  const bool selection =
      std::minmax(old_cursor, old_anchor) != std::minmax(control_.Cursor(), control_.Anchor()) &&
      (old_cursor != old_anchor || control_.Cursor() != control_.Anchor());
  if (selection) {
    ShowCursor(hasSelectedText()
                   ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, nullptr, this)
                   : hasFocus());
    emit selectionChanged();
    if (!quiet_selection_) {
      QAccessibleTextSelectionEvent event(this, hasSelectedText() ? selectionStart() : 0,
                                          hasSelectedText() ? selectionEnd() : 0);
      event.setCursorPosition(cursorPosition());
      QAccessible::updateAccessibility(&event);
    }
  }
  if (old_cursor != control_.Cursor()) {
    emit cursorPositionChanged(static_cast<int>(old_cursor), cursorPosition());
    if (!hasSelectedText() && !quiet_selection_) {
      QAccessibleTextCursorEvent event(this, cursorPosition());
      QAccessible::updateAccessibility(&event);
    }
  }
  if (selection || old_cursor != control_.Cursor()) {
    updateMicroFocus();
    update();
  }
}

// ---- The cursor and the selection ----

void TEdit::MoveCursor(std::size_t position, bool mark) {
  position = std::min(position, control_.Text().size());
  const std::size_t old_cursor = control_.Cursor(), old_anchor = control_.Anchor();
  control_.Select(mark ? old_anchor : position, position);
  // A selection made by the mouse or the keys lays the line out again in
  // Qt's line edit; so here, for the same glyphs at its end.
  if (mark) view_.SelectionMoved();
  RestartBlink();
  Told(old_cursor, old_anchor);
}

void TEdit::setCursorPosition(int position) {
  if (position > length()) return;  // as Qt's line edit: no move at all
  MoveCursor(static_cast<std::size_t>(std::max(position, 0)), false);
}

void TEdit::setSelection(int start, int length) {
  const int n = this->length();
  if (start < 0 || start > n) return;
  const std::size_t old_cursor = control_.Cursor(), old_anchor = control_.Anchor();
  const int end = length > 0 ? std::min(start + length, n) : std::max(start + length, 0);
  control_.Select(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
  RestartBlink();
  Told(old_cursor, old_anchor);
}

void TEdit::selectAll() {
  const std::size_t old_cursor = control_.Cursor(), old_anchor = control_.Anchor();
  control_.Select(0, control_.Text().size());
  Told(old_cursor, old_anchor);
}

void TEdit::deselect() {
  const std::size_t old_cursor = control_.Cursor(), old_anchor = control_.Anchor();
  control_.Select(old_cursor, old_cursor);
  Told(old_cursor, old_anchor);
}

void TEdit::home(bool mark) {
  MoveCursor(0, mark);
}

void TEdit::end(bool mark) {
  MoveCursor(control_.Text().size(), mark);
}

void TEdit::cursorForward(bool mark, int steps) {
  const auto to = static_cast<std::int64_t>(control_.Cursor()) + steps;
  MoveCursor(static_cast<std::size_t>(std::clamp<std::int64_t>(to, 0, length())), mark);
}

void TEdit::cursorBackward(bool mark, int steps) {
  cursorForward(mark, -steps);
}

void TEdit::cursorWordForward(bool mark) {
  MoveCursor(control_.WordEnd(control_.Cursor()), mark);
}

void TEdit::cursorWordBackward(bool mark) {
  MoveCursor(control_.WordStart(control_.Cursor()), mark);
}

void TEdit::SelectWordAt(std::size_t position) {
  // The word that the character after the click begins or is in, and the
  // spaces after it only where the click was on them.
  const std::size_t start = control_.WordStart(std::min(position + 1, control_.Text().size()));
  MoveCursor(start, false);
  std::size_t end = control_.WordEnd(start);
  while (end > position && toolkit::FromAnsi(control_.Text().Mid(end - 1, 1)).at(0).isSpace())
    --end;
  MoveCursor(end, true);
}

// ---- Edits ----

void TEdit::insert(const QString& text) {
  Edit(control_.First(), control_.Last(), Bytes(text), Kind::Whole);
}

void TEdit::backspace() {
  if (hasSelectedText())
    Edit(control_.First(), control_.Last(), {}, Kind::DeleteBack);
  else if (control_.Cursor() > 0)
    Edit(control_.Cursor() - 1, control_.Cursor(), {}, Kind::DeleteBack);
}

void TEdit::del() {
  if (hasSelectedText())
    Edit(control_.First(), control_.Last(), {}, Kind::DeleteForward);
  else if (control_.Cursor() < control_.Text().size())
    Edit(control_.Cursor(), control_.Cursor() + 1, {}, Kind::DeleteForward);
}

// Without a selection the clipboard is left as it is, so an idle copy does not wipe what it holds.
void TEdit::copy() const {
  if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void TEdit::CopyToSelection() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (hasSelectedText() && clipboard->supportsSelection())
    clipboard->setText(selectedText(), QClipboard::Selection);
}

void TEdit::cut() {
  if (control_.ReadOnly() || !hasSelectedText()) return;
  copy();
  control_.Separate();
  Edit(control_.First(), control_.Last(), {}, Kind::Whole);
}

void TEdit::paste() {
  Paste(QClipboard::Clipboard);
}

void TEdit::Paste(QClipboard::Mode mode) {
  if (control_.ReadOnly()) return;
  const QString text = QGuiApplication::clipboard()->text(mode);
  if (text.isEmpty() && !hasSelectedText()) return;
  control_.Separate();
  Edit(control_.First(), control_.Last(), Bytes(text), Kind::Whole);
}

bool TEdit::isUndoAvailable() const {
  return control_.CanUndo();
}

void TEdit::undo() {
  Step(&LineControl::Undo);
}

void TEdit::redo() {
  Step(&LineControl::Redo);
}

void TEdit::Step(std::optional<Change> (LineControl::*step)()) {
  const std::size_t old_cursor = control_.Cursor(), old_anchor = control_.Anchor();
  if (const auto change = (control_.*step)()) {
    Tell(*change);
    Changed(true, old_cursor, old_anchor);
  }
}

// ---- Layout ----

void TEdit::Measure() {
  if (!toolkit::LineView::IsPlain(font())) {
    // Whatever font the box is given, a position's place stays a sum.
    setFont(toolkit::LineView::Plain(font()));  // measured again, on the change
    return;
  }
  control_.SetWidths(view_.Measure(font()));
}

QRect TEdit::ContentsRect() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
      .marginsRemoved(margins_);
}

QRect TEdit::LineRect() const {
  const QRect r = ContentsRect();
  const int height = view_.Height();
  const int top = r.y() + (r.height() - height + 1) / 2;
  return QRect(r.x() + kIndent, top, r.width() - 2 * kIndent, height);
}

std::size_t TEdit::PositionAt(int x) const {
  const QRect r = ContentsRect();
  return view_.PositionAt(x - (r.x() + kIndent), r.width());
}

int TEdit::cursorPositionAt(const QPoint& point) {
  return static_cast<int>(PositionAt(point.x()));
}

QRect TEdit::cursorRect() const {
  const QRect r = ContentsRect();
  const int cursor_width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
  return view_.CursorRect(r.width(), cursor_width).translated(LineRect().topLeft());
}

bool TEdit::InSelection(int x) const {
  if (!hasSelectedText()) return false;
  const std::size_t at = PositionAt(x);
  return at >= control_.First() && at < control_.Last();
}

// ---- Drawing ----

void TEdit::initStyleOption(QStyleOptionFrame* option) const {
  option->initFrom(this);
  option->rect = contentsRect();
  option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
  option->midLineWidth = 0;
  option->state |= QStyle::State_Sunken;
  if (control_.ReadOnly()) option->state |= QStyle::State_ReadOnly;
  option->features = QStyleOptionFrame::None;
}

void TEdit::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
  const QRect r = ContentsRect();
  p.setClipRect(r);
  const QRect line = LineRect();
  view_.UpdateScroll(line.width(), r.width());
  const bool caret = cursor_visible_ && blink_on_ && !control_.ReadOnly() && hasFocus();
  view_.Draw(p, line.topLeft(), r.width(), palette(), r, caret,
             style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
}

void TEdit::ShowCursor(bool on) {
  if (cursor_visible_ == on) return;
  cursor_visible_ = on;
  update();
}

// Makes the cursor visible at once and starts its phase again, so it does not vanish just as it is
// moved or text is typed.
void TEdit::RestartBlink() {
  blink_on_ = true;
  if (!hasFocus()) return;
  const int period = QGuiApplication::styleHints()->cursorFlashTime();
  // The flash time covers a full cycle, on and off, so the timer runs at half of it: 1000 ms give
  // a change every 500. A system setting of 0 stops the timer and the cursor stays on.
  if (period > 1)
    blink_.start(period / 2, this);
  else
    blink_.stop();
}

// Three timers share this handler. The blink timer goes on running, the drag timer fires when a
// press in the selection was held long enough, and the triple-click timer runs out to close the
// time for a third click.
void TEdit::timerEvent(QTimerEvent* event) {
  if (event->timerId() == blink_.timerId()) {
    blink_on_ = !blink_on_;
    update();
  } else if (event->timerId() == drag_wait_.timerId()) {
    StartDrag();
  } else if (event->timerId() == triple_click_.timerId()) {
    triple_click_.stop();
  }
  QWidget::timerEvent(event);
}

QSize TEdit::sizeHint() const {
  ensurePolished();
  const QFontMetrics fm(font());
  const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  // The height is that of the font, but at least 14 pixels and at least the small icon size less
  // 2, so a tiny font does not give a sliver of a box. A font of 16 with icons of 16 gives 16, and
  // 18 with the vertical margins.
  const int h = std::max(fm.height(), std::max(14, icon - 2)) + 2 * kVerticalMargin +
                margins_.top() + margins_.bottom();
  const int w = fm.horizontalAdvance(u'x') * 17 + 2 * kIndent + margins_.left() + margins_.right();
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QSize TEdit::minimumSizeHint() const {
  ensurePolished();
  const QFontMetrics fm = fontMetrics();
  const int h = fm.height() + std::max(2 * kVerticalMargin, fm.leading()) + margins_.top() +
                margins_.bottom();
  const int w = fm.maxWidth() + margins_.left() + margins_.right();
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

void TEdit::setTextMargins(int left, int top, int right, int bottom) {
  margins_ = QMargins(left, top, right, bottom);
  updateGeometry();
  update();
}

void TEdit::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      // The table of widths belongs to the old font and has to be rebuilt before the next paint.
      // Measure may itself set a font and so come back here once.
      Measure();
      update();
      break;
    case QEvent::StyleChange:
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

// ---- Focus ----

void TEdit::focusInEvent(QFocusEvent* event) {
  const bool returning = kept_focus_ && event->reason() == Qt::ActiveWindowFocusReason;
  kept_focus_ = false;
  // Entering other than by a click selects everything, the window's first
  // focus and the program's setFocus() among them (Qt's line edit selects
  // only on Tab, Backtab and a shortcut); a click places the cursor, and
  // coming back to the window keeps the selection.
  const auto reason = event->reason();
  if (!returning && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
    // Told to a reader by the focus event that follows, which names the box
    // first: a selection event now would have the whole text read out
    // before the box is named.
    quiet_selection_ = true;
    selectAll();
    quiet_selection_ = false;
  }
  if (!hasSelectedText() ||
      style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, nullptr, this))
    ShowCursor(true);
  RestartBlink();
  updateMicroFocus();
  QWidget::focusInEvent(event);
  update();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  const auto reason = event->reason();
  kept_focus_ = reason == Qt::ActiveWindowFocusReason;
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
  ShowCursor(false);
  blink_.stop();
  control_.Separate();
  if (reason != Qt::PopupFocusReason) emit editingFinished();
  QWidget::focusOutEvent(event);
  update();
}

// ---- Keys ----

// Every editing key the box takes, in the order they are matched: the one
// list that keyPressEvent runs and ShortcutOverride claims from the window.
struct TEdit::KeyCommand {
  QKeySequence::StandardKey key;
  void (*run)(TEdit& box, const QKeyEvent& event);
};

const std::vector<TEdit::KeyCommand>& TEdit::KeyCommands() {
  static const std::vector<KeyCommand> table = {
      {QKeySequence::Undo, [](TEdit& b, const QKeyEvent&) { b.undo(); }},
      {QKeySequence::Redo, [](TEdit& b, const QKeyEvent&) { b.redo(); }},
      {QKeySequence::SelectAll, [](TEdit& b, const QKeyEvent&) { b.selectAll(); }},
      {QKeySequence::Copy, [](TEdit& b, const QKeyEvent&) { b.copy(); }},
      {QKeySequence::Paste,
       [](TEdit& b, const QKeyEvent& e) {
         const bool primary = e.key() == Qt::Key_Insert &&
                              e.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
         b.Paste(primary ? QClipboard::Selection : QClipboard::Clipboard);
       }},
      {QKeySequence::Cut, [](TEdit& b, const QKeyEvent&) { b.cut(); }},
      {QKeySequence::DeleteEndOfLine,
       [](TEdit& b, const QKeyEvent&) {
         if (b.control_.ReadOnly()) return;
         b.setSelection(b.cursorPosition(), b.length() - b.cursorPosition());
         b.copy();
         b.del();
       }},
      {QKeySequence::MoveToStartOfLine, [](TEdit& b, const QKeyEvent&) { b.home(false); }},
      {QKeySequence::MoveToStartOfBlock, [](TEdit& b, const QKeyEvent&) { b.home(false); }},
      {QKeySequence::MoveToEndOfLine, [](TEdit& b, const QKeyEvent&) { b.end(false); }},
      {QKeySequence::MoveToEndOfBlock, [](TEdit& b, const QKeyEvent&) { b.end(false); }},
      {QKeySequence::SelectStartOfLine, [](TEdit& b, const QKeyEvent&) { b.home(true); }},
      {QKeySequence::SelectStartOfBlock, [](TEdit& b, const QKeyEvent&) { b.home(true); }},
      {QKeySequence::SelectEndOfLine, [](TEdit& b, const QKeyEvent&) { b.end(true); }},
      {QKeySequence::SelectEndOfBlock, [](TEdit& b, const QKeyEvent&) { b.end(true); }},
      {QKeySequence::MoveToNextChar,
       [](TEdit& b, const QKeyEvent&) {
         if (b.hasSelectedText())
           b.MoveCursor(b.control_.Last(), false);
         else
           b.cursorForward(false);
       }},
      {QKeySequence::SelectNextChar, [](TEdit& b, const QKeyEvent&) { b.cursorForward(true); }},
      {QKeySequence::MoveToPreviousChar,
       [](TEdit& b, const QKeyEvent&) {
         if (b.hasSelectedText())
           b.MoveCursor(b.control_.First(), false);
         else
           b.cursorBackward(false);
       }},
      {QKeySequence::SelectPreviousChar,
       [](TEdit& b, const QKeyEvent&) { b.cursorBackward(true); }},
      {QKeySequence::MoveToNextWord,
       [](TEdit& b, const QKeyEvent&) { b.cursorWordForward(false); }},
      {QKeySequence::MoveToPreviousWord,
       [](TEdit& b, const QKeyEvent&) { b.cursorWordBackward(false); }},
      {QKeySequence::SelectNextWord, [](TEdit& b, const QKeyEvent&) { b.cursorWordForward(true); }},
      {QKeySequence::SelectPreviousWord,
       [](TEdit& b, const QKeyEvent&) { b.cursorWordBackward(true); }},
      {QKeySequence::Delete, [](TEdit& b, const QKeyEvent&) { b.del(); }},
      // As the Qt it runs on: Qt 6.4's line edit first stretches a selection
      // to the word's edge, Qt 6.8's deletes the selection alone. (The
      // versions between were not tried.)
      {QKeySequence::DeleteEndOfWord,
       [](TEdit& b, const QKeyEvent&) {
         if (b.control_.ReadOnly()) return;
         if (kStretchWordDeletes || !b.hasSelectedText()) b.cursorWordForward(true);
         if (b.hasSelectedText()) b.del();
       }},
      {QKeySequence::DeleteStartOfWord,
       [](TEdit& b, const QKeyEvent&) {
         if (b.control_.ReadOnly()) return;
         if (kStretchWordDeletes || !b.hasSelectedText()) b.cursorWordBackward(true);
         if (b.hasSelectedText()) b.del();
       }},
      {QKeySequence::DeleteCompleteLine,
       [](TEdit& b, const QKeyEvent&) {
         if (b.control_.ReadOnly()) return;
         b.selectAll();
         b.copy();
         b.del();
       }},
  };
  return table;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
    emit returnPressed();
    emit editingFinished();
    event->ignore();  // for the window's default button
    return;
  }
  const auto& commands = KeyCommands();
  const auto command = std::find_if(commands.begin(), commands.end(),
                                    [event](const KeyCommand& c) { return event->matches(c.key); });
  if (command != commands.end()) {
    command->run(*this, *event);
  } else if (event->key() == Qt::Key_Backspace &&
             !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
    backspace();
  } else if (const QString typed = event->text();
             !control_.ReadOnly() && !typed.isEmpty() &&
             (typed.at(0).category() == QChar::Other_Format ||
              ((event->modifiers() & ~Qt::KeypadModifier & ~Qt::ShiftModifier) !=
                   Qt::ControlModifier &&
               (typed.at(0).isPrint() || typed.at(0).category() == QChar::Other_PrivateUse ||
                typed.at(0).isHighSurrogate())))) {
    // Characters outside the code page become '?' within the same step.
    Edit(control_.First(), control_.Last(), Bytes(typed), Kind::Typing);
  } else {
    event->ignore();
    return;
  }
  // As Qt's line edit: whatever a key leaves selected is X11's primary
  // selection, for a middle click elsewhere.
  CopyToSelection();
}

namespace {

// An input method's composition as the box will keep its commit: each
// character outside the code page shown as the '?' it will become, so that
// what the user sees composed is what arrives. The places of its cursor and
// formats move back by one after each pair that becomes one '?'.
toolkit::LineView::Composition Held(const QInputMethodEvent& event) {
  toolkit::LineView::Composition composition;
  const QString preedit = event.preeditString();
  composition.text = preedit;
  composition.cursor = static_cast<int>(preedit.size());
  composition.attributes = event.attributes();
  for (const QInputMethodEvent::Attribute& a : composition.attributes)
    if (a.type == QInputMethodEvent::Cursor) {
      composition.cursor = a.start;
      composition.hide_cursor = a.length == 0;  // the input method shows its own
    }
  if (!toolkit::HoldInCodePage(composition.text, composition.cursor)) return composition;
  const auto held = [&preedit](int at) {
    QString text = preedit;
    toolkit::HoldInCodePage(text, at);
    return at;
  };
  for (QInputMethodEvent::Attribute& a : composition.attributes) {
    if (a.type == QInputMethodEvent::Cursor) {
      a.start = composition.cursor;
      continue;
    }
    const int end = held(a.start + a.length);
    a.start = held(a.start);
    a.length = end - a.start;
  }
  return composition;
}

}  // namespace

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (control_.ReadOnly()) {
    event->ignore();
    return;
  }
  const QString commit = event->commitString();
  toolkit::LineView::Composition composition = Held(*event);
  const bool input = !commit.isEmpty() || composition.text != view_.Composing().text ||
                     event->replacementLength() > 0;
  const std::size_t old_cursor = control_.Cursor(), old_anchor = control_.Anchor();
  std::size_t from = control_.First(), to = control_.Last();
  if (!commit.isEmpty() || event->replacementLength() > 0) {
    if (from == to) {
      const auto start = static_cast<std::int64_t>(control_.Cursor()) + event->replacementStart();
      from = static_cast<std::size_t>(std::clamp<std::int64_t>(start, 0, length()));
      to = static_cast<std::size_t>(std::clamp<std::int64_t>(
          static_cast<std::int64_t>(from) + event->replacementLength(), 0, length()));
    }
    Edit(from, to, Bytes(commit), Kind::Typing);
  } else if (input && hasSelectedText()) {
    Edit(from, to, {}, Kind::Typing);
  }
  for (const QInputMethodEvent::Attribute& a : event->attributes()) {
    if (a.type != QInputMethodEvent::Selection) continue;
    const auto clamp = [this](int p) {
      return static_cast<std::size_t>(std::clamp(p, 0, length()));
    };
    const std::size_t cursor = clamp(a.start + a.length);
    control_.Mark(a.length ? clamp(a.start) : cursor, cursor);
  }
  view_.SetComposition(std::move(composition));
  Told(old_cursor, old_anchor);
  updateMicroFocus();
  update();
  event->accept();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Around the cursor only: an input method needs the context, and a full
  // box would cost a megabyte on each of its questions.
  constexpr std::size_t kAround = 1024;
  const std::size_t from = control_.Cursor() > kAround ? control_.Cursor() - kAround : 0;
  switch (query) {
    case Qt::ImEnabled:
      return isEnabled() && !control_.ReadOnly();
    case Qt::ImCursorRectangle:
      return cursorRect();
    case Qt::ImAnchorRectangle:
      return cursorRect();
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return static_cast<int>(control_.Cursor() - from);
    case Qt::ImAnchorPosition:
      return static_cast<int>(std::clamp(control_.Anchor(), from, from + 2 * kAround) - from);
    case Qt::ImSurroundingText:
      return toolkit::FromAnsi(control_.Text().Mid(from, 2 * kAround));
    case Qt::ImCurrentSelection:
      return selectedText();
    case Qt::ImMaximumTextLength:
      return maxLength();
    case Qt::ImReadOnly:
      return control_.ReadOnly();
    case Qt::ImHints:
      return QVariant(static_cast<int>(inputMethodHints()));
    case Qt::ImEnterKeyType:
      return Qt::EnterKeyDefault;
    case Qt::ImAbsolutePosition:
      return cursorPosition();
    default:
      return QWidget::inputMethodQuery(query);
  }
}

// ---- Mouse ----

void TEdit::mousePressEvent(QMouseEvent* event) {
  press_at_ = event->position().toPoint();
  // The right button leaves cursor and selection alone, so that the context menu acts on what is
  // selected.
  if (event->button() == Qt::RightButton) return;
  // A press soon after a double click and close to it is the third click. mouseDoubleClickEvent
  // sets both the timer and the place.
  if (triple_click_.isActive() &&
      (press_at_ - double_click_at_).manhattanLength() < QApplication::startDragDistance()) {
    selectAll();
    return;
  }
  const bool mark = event->modifiers() & Qt::ShiftModifier;
  // A press inside the selection may begin a drag, so the selection must survive it. The decision
  // falls later: movement or the timer starts the drag, and a release before either puts the
  // cursor there.
  if (!mark && event->button() == Qt::LeftButton && InSelection(press_at_.x())) {
    if (!drag_wait_.isActive()) drag_wait_.start(QApplication::startDragTime(), this);
    return;
  }
  MoveCursor(PositionAt(press_at_.x()), mark);
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
  // Moves also arrive without a button because mouse tracking is on; they must not select.
  if (!(event->buttons() & Qt::LeftButton)) return;
  if (drag_wait_.isActive()) {
    if ((press_at_ - event->position().toPoint()).manhattanLength() >
        QApplication::startDragDistance())
      StartDrag();
    return;
  }
  MoveCursor(PositionAt(event->position().toPoint().x()), true);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && drag_wait_.isActive()) {
    // A click in the selection that did not become a drag places the cursor.
    drag_wait_.stop();
    MoveCursor(PositionAt(event->position().toPoint().x()), false);
    return;
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) return;
  if (event->button() == Qt::LeftButton) {
    CopyToSelection();
  } else if (event->button() == Qt::MiddleButton && !control_.ReadOnly()) {
    // X11's middle click pastes the primary selection.
    deselect();
    Paste(QClipboard::Selection);
  }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  SelectWordAt(PositionAt(event->position().toPoint().x()));
  double_click_at_ = event->position().toPoint();
  triple_click_.start(QApplication::doubleClickInterval(), this);
}

void TEdit::StartDrag() {
  drag_wait_.stop();
  auto* data = new QMimeData;
  data->setText(selectedText());
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  dragged_ = {control_.First(), control_.Last()};
  const Qt::DropAction action =
      drag->exec(control_.ReadOnly() ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction);
  const auto [first, last] = *dragged_;
  dragged_.reset();
  // Moved elsewhere: the text leaves the box. A move within it was done
  // by the drop.
  if (action == Qt::MoveAction && !control_.ReadOnly() && drag->target() != this) {
    control_.Separate();
    Edit(first, last, {}, Kind::Whole);
  }
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(QStringLiteral("text/plain"))) event->acceptProposedAction();
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (control_.ReadOnly() || !event->mimeData()->hasFormat(QStringLiteral("text/plain"))) return;
  event->acceptProposedAction();
  // The cursor shows where the drop goes.
  MoveCursor(PositionAt(event->position().toPoint().x()), false);
  ShowCursor(true);
}

void TEdit::dragLeaveEvent(QDragLeaveEvent*) {
  ShowCursor(hasFocus() && !hasSelectedText());
}

void TEdit::dropEvent(QDropEvent* event) {
  const QString text = event->mimeData() ? event->mimeData()->text() : QString();
  if (text.isNull() || control_.ReadOnly()) {
    event->ignore();
    update();
    return;
  }
  const std::size_t at = PositionAt(event->position().toPoint().x());
  const std::string bytes = Bytes(text);
  event->acceptProposedAction();
  control_.Separate();
  if (event->source() == this && event->dropAction() == Qt::MoveAction && dragged_) {
    // A move within the box: the text leaves its place and arrives at the
    // drop, as one step; a drop into the dragged text itself changes nothing.
    const auto [first, last] = *dragged_;
    if (at >= first && at <= last) {
      setSelection(static_cast<int>(first), static_cast<int>(last - first));
      return;
    }
    const std::string moved = control_.Text().Mid(first, last - first);
    const std::size_t from = std::min(first, at), to = std::max(last, at);
    const std::string between =
        at > last ? control_.Text().Mid(last, at - last) : control_.Text().Mid(at, first - at);
    const std::size_t lands = at > last ? at - moved.size() : at;
    if (Edit(from, to, at > last ? between + moved : moved + between, Kind::Whole))
      setSelection(static_cast<int>(lands), static_cast<int>(moved.size()));
    return;
  }
  MoveCursor(at, false);
  if (Edit(at, at, bytes, Kind::Whole) && event->source() == this)
    setSelection(static_cast<int>(at), static_cast<int>(bytes.size()));
  ShowCursor(hasFocus());
}

// ---- The menu ----

QMenu* TEdit::createStandardContextMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  QAction* action = nullptr;
  if (!control_.ReadOnly()) {
    action = menu->addAction(Words("&Undo") + Accelerator(QKeySequence::Undo));
    action->setEnabled(isUndoAvailable());
    SetIcon(action, QStringLiteral("edit-undo"));
    connect(action, &QAction::triggered, this, &TEdit::undo);
    action = menu->addAction(Words("&Redo") + Accelerator(QKeySequence::Redo));
    action->setEnabled(isRedoAvailable());
    SetIcon(action, QStringLiteral("edit-redo"));
    connect(action, &QAction::triggered, this, &TEdit::redo);
    menu->addSeparator();
    action = menu->addAction(Words("Cu&t") + Accelerator(QKeySequence::Cut));
    action->setEnabled(hasSelectedText());
    SetIcon(action, QStringLiteral("edit-cut"));
    connect(action, &QAction::triggered, this, &TEdit::cut);
  }
  action = menu->addAction(Words("&Copy") + Accelerator(QKeySequence::Copy));
  action->setEnabled(hasSelectedText());
  SetIcon(action, QStringLiteral("edit-copy"));
  connect(action, &QAction::triggered, this, &TEdit::copy);
  if (!control_.ReadOnly()) {
    action = menu->addAction(Words("&Paste") + Accelerator(QKeySequence::Paste));
    action->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    SetIcon(action, QStringLiteral("edit-paste"));
    connect(action, &QAction::triggered, this, &TEdit::paste);
    action = menu->addAction(Words("Delete"));
    action->setEnabled(hasSelectedText());
    SetIcon(action, QStringLiteral("edit-delete"));
    connect(action, &QAction::triggered, this, [this] {
      control_.Separate();
      Edit(control_.First(), control_.Last(), {}, Kind::Whole);
    });
  }
  menu->addSeparator();
  action = menu->addAction(Words("Select All") + Accelerator(QKeySequence::SelectAll));
  action->setEnabled(!control_.Text().empty() &&
                     !(control_.First() == 0 && control_.Last() == control_.Text().size()));
  SetIcon(action, QStringLiteral("edit-select-all"));
  connect(action, &QAction::triggered, this, &TEdit::selectAll);
  return menu;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QPointer<QMenu> menu = createStandardContextMenu();
  if (!menu) return;
  // popup returns at once with the menu still open, so the menu has to delete itself when it
  // closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// ---- Events ----

bool TEdit::event(QEvent* event) {
  return HandleEvent([&] {
    if (event->type() == QEvent::ShortcutOverride) {
      // The editing keys are the box's while it has the focus, not the
      // window's shortcuts'.
      auto* key = static_cast<QKeyEvent*>(event);
      for (const KeyCommand& command : KeyCommands()) {
        if (key->matches(command.key)) {
          key->accept();
          return true;
        }
      }
      const auto mods = key->modifiers() & ~Qt::KeypadModifier;
      if ((mods == Qt::NoModifier || mods == Qt::ShiftModifier) && !key->text().isEmpty() &&
          key->text().at(0).isPrint()) {
        key->accept();
        return true;
      }
    }
    return QWidget::event(event);
  });
}
