// A one-line edit box over an 8-bit text.
#ifndef TOOLKIT_TEDIT_H
#define TOOLKIT_TEDIT_H

#include <QClipboard>
#include <QLineEdit>
#include <cstddef>
#include <string>
#include <string_view>

#if TOOLKIT_LONG_LINE
#include "LongLine.h"
#endif

class TEdit : public QLineEdit {
  Q_OBJECT
  // When set, a text the program writes while the box lacks the focus is
  // told to assistive technology under this name ("Output: DEF").
  Q_PROPERTY(QString AnnounceAs READ AnnounceAs WRITE SetAnnounceAs)

 public:
  // The longest text a box holds, in characters. Qt lays a line out no wider
  // than 8,388,607 pixels and draws the wrong part of anything longer; this
  // many of the widest glyph (under 16 pixels at the window's size) stay within it.
  // Where Qt draws the whole line on every paint, half as many keep a
  // keystroke in a full box within 50 ms.
#if TOOLKIT_LONG_LINE
  static constexpr std::size_t MaxLength = std::size_t{1} << 19;
#else
  static constexpr std::size_t MaxLength = std::size_t{1} << 18;
#endif
  // Qt's tab stops are 80 pixels apart, so a tab takes up to the room of this
  // many characters; a text of many tabs reaches the drawing limit sooner.
  static constexpr std::size_t TabWidth = 5;

  explicit TEdit(QWidget* parent = nullptr);

  // A copy of the whole text, one byte a character.
  std::string Text() const;

  // Replaces the whole text. A text longer than MaxLength throws
  // std::length_error and leaves the box as it was; the text the box already
  // holds changes nothing (cursor, selection and undo stay; no signal).
  void SetText(std::string_view text);

  QString AnnounceAs() const {
    return announce_as_;
  }
  void SetAnnounceAs(const QString& name) {
    announce_as_ = name;
  }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Text that arrives by a user's hand (a key, an input method, a paste by
  // keys, menu or middle click, a drop) is put into the code page before
  // Qt takes it, so that its '?' belong to the same undo step: fixed up by
  // the validator instead, the edit would cost the box its undo history.
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
#if TOOLKIT_LONG_LINE
  void paintEvent(QPaintEvent* event) override;
#endif

 private:
  // A paste of the clipboard `mode`, in the code page, as one undo step.
  void Paste(QClipboard::Mode mode);
  // Ends the undo step in progress, as Qt does around its own paste.
  void EndUndoStep();

  // The box lost the focus only because its window was deactivated, so it
  // gets it back when the window is reactivated: keep the selection then.
  bool kept_focus_ = false;
  QString announce_as_;
#if TOOLKIT_LONG_LINE
  LongLine long_line_;
#endif
};

#endif  // TOOLKIT_TEDIT_H
