// A one-line edit box over an 8-bit text. It behaves as Qt's line edit does
// (keys, mouse, clipboard, drag and drop, input methods, undo, the context
// menu) and draws the same pixels, but lays out and draws only the part of
// the text in view, so that a keystroke costs the same in a full box as in
// an empty one.
#ifndef TOOLKIT_TEDIT_H
#define TOOLKIT_TEDIT_H

#include <QBasicTimer>
#include <QClipboard>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LineControl.h"
#include "LineText.h"
#include "LineView.h"

class QMenu;
class QStyleOptionFrame;

// The widget around a LineControl and its LineView: events, input method,
// mouse, drag and drop, menu, timers, signals, accessibility, and the beep
// and tool tip of a refused edit.
class TEdit : public QWidget {
  Q_OBJECT
  // When set, a text the program writes while the box lacks the focus is
  // told to assistive technology under this name ("Output: DEF").
  Q_PROPERTY(QString AnnounceAs READ AnnounceAs WRITE SetAnnounceAs)
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
  Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
  Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
  Q_PROPERTY(QString selectedText READ selectedText)

 public:
  // What WriteText throws for a text longer than maxLength(); the box is left
  // as it was.
  class OverMaxLength : public std::length_error {
   public:
    OverMaxLength(std::size_t length, std::size_t limit);
    std::size_t Length() const { return length_; }
    std::size_t Limit() const { return limit_; }

   private:
    std::size_t length_, limit_;
  };

  explicit TEdit(QWidget* parent = nullptr);
  ~TEdit() override;

  // A copy of the whole text, one byte a character.
  std::string Text() const { return control_.Text().Whole(); }

  // Replaces the whole text. A text longer than maxLength() throws OverMaxLength
  // and leaves the box as it was; the text the box already holds changes
  // nothing (cursor, selection and undo stay; no signal), so that a result
  // written again leaves the reader where they were. Otherwise as setText.
  void WriteText(std::string_view text);

  QString AnnounceAs() const { return announce_as_; }
  void SetAnnounceAs(const QString& name) { announce_as_ = name; }

  // Qt's line edit's names, for what stands in for one. Positions count
  // characters; a character outside the code page becomes '?' on its way in.
  QString text() const;
  // Characters [start, start + length) clipped to the text, read alone.
  QString textRange(int start, int length) const;
  // Replaces the text, puts the cursor at its end and forgets the undo
  // history, as Qt's line edit does even for the text it holds. A text too
  // long is cut at maxLength().
  void setText(const QString& text);
  void clear() { setText(QString()); }
  int length() const { return static_cast<int>(control_.Text().size()); }

  // The longest text the box holds, in characters (Qt's 32767 unless set);
  // a shorter limit cuts the text there.
  int maxLength() const { return static_cast<int>(control_.MaxLength()); }
  void setMaxLength(int length);

  bool isReadOnly() const { return control_.ReadOnly(); }
  void setReadOnly(bool on);

  int cursorPosition() const { return static_cast<int>(control_.Cursor()); }
  void setCursorPosition(int position);
  int cursorPositionAt(const QPoint& point);
  QRect cursorRect() const;

  bool hasSelectedText() const { return control_.Anchor() != control_.Cursor(); }
  QString selectedText() const;
  int selectionStart() const { return hasSelectedText() ? static_cast<int>(control_.First()) : -1; }
  int selectionEnd() const { return hasSelectedText() ? static_cast<int>(control_.Last()) : -1; }
  int selectionLength() const { return static_cast<int>(control_.Last() - control_.First()); }
  void setSelection(int start, int length);
  void selectAll();
  void deselect();

  void home(bool mark);
  void end(bool mark);
  void cursorForward(bool mark, int steps = 1);
  void cursorBackward(bool mark, int steps = 1);
  void cursorWordForward(bool mark);
  void cursorWordBackward(bool mark);

  // Edits as a user's: they can be undone, and a read-only box refuses them.
  void insert(const QString& text);
  void backspace();
  void del();
  void cut();
  void copy() const;
  void paste();
  void undo();
  void redo();
  bool isUndoAvailable() const;
  bool isRedoAvailable() const { return control_.CanRedo(); }

  void setTextMargins(int left, int top, int right, int bottom);
  QMargins textMargins() const { return margins_; }

  QMenu* createStandardContextMenu();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  void textChanged(const QString& text);
  void textEdited(const QString& text);
  void cursorPositionChanged(int old, int now);
  void selectionChanged();
  void returnPressed();
  void editingFinished();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

  void initStyleOption(QStyleOptionFrame* option) const;

 private:
  using Kind = toolkit::LineControl::Kind;
  using Change = toolkit::LineControl::Change;
  using Outcome = toolkit::LineControl::Outcome;
  using LineControl = toolkit::LineControl;

  // The one way the text changes by a user's hand: [from, to) becomes
  // `bytes`, and the cursor ends after them. False, with a beep and a word
  // at the box, where the text would grow beyond maxLength().
  bool Edit(std::size_t from, std::size_t to, std::string bytes, Kind kind);
  // Tells assistive technology what an edit, an undo or a redo changed.
  void Tell(const Change& change);
  // An undo or a redo, told as an edit is.
  void Step(std::optional<Change> (LineControl::*step)());
  void Refuse(std::size_t length);

  // Moves the cursor, keeping the anchor where `mark`; tells who listens.
  void MoveCursor(std::size_t position, bool mark);
  void Changed(bool text, std::size_t old_cursor, std::size_t old_anchor);
  void Told(std::size_t old_cursor, std::size_t old_anchor);
  void Paste(QClipboard::Mode mode);
  void CopyToSelection() const;

  // Gives the view a font it can measure, and the text its widths.
  void Measure();
  QRect ContentsRect() const;
  QRect LineRect() const;
  std::size_t PositionAt(int x) const;  // x in the widget
  void ShowCursor(bool on);
  void RestartBlink();
  void SelectWordAt(std::size_t position);
  void StartDrag();
  bool InSelection(int x) const;
  struct KeyCommand;
  static const std::vector<KeyCommand>& KeyCommands();

  QMargins margins_;
  QString announce_as_;

  // The text, the cursor and the undo steps; then what lays them out and
  // draws them, and an input method's composition, which is its part.
  toolkit::LineControl control_;
  toolkit::LineView view_;

  // The caret: shown while focused, blinking at the platform's rate.
  bool cursor_visible_ = false;
  bool blink_on_ = true;
  QBasicTimer blink_;
  // Mouse: a press in the selection waits to see whether it becomes a drag.
  QBasicTimer drag_wait_;
  QBasicTimer triple_click_;
  QPoint press_at_, double_click_at_;
  std::optional<std::pair<std::size_t, std::size_t>> dragged_;  // while a drag from here runs
  // The box lost the focus only because its window was deactivated, so it
  // gets it back when the window is reactivated: keep the selection then.
  bool kept_focus_ = false;
  bool quiet_selection_ = false;  // a selection the focus event will tell
};

#endif  // TOOLKIT_TEDIT_H
