#include "TBitBtn.h"

#include <QKeyEvent>

#include "TApplication.h"

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  // No button of a plain window is a default one: Enter presses only the focused button.
  setAutoDefault(false);
}

namespace {

bool Pressing(const QKeyEvent* event) {
  const int key = event->key();
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Keypad Enter is a screen reader's key (Orca's where-am-I), and a key the
// reader let through late may be one of its own: neither runs a command.
bool ScreenReaders(const QKeyEvent* event) {
  return event->key() == Qt::Key_Enter || (event->modifiers() & Qt::KeypadModifier) ||
         (Application && Application->KeyCameLate());
}

}  // namespace

void TBitBtn::keyPressEvent(QKeyEvent* event) {
  if (Pressing(event) && ScreenReaders(event)) {
    event->ignore();
    return;
  }
  if (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier &&
      !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TBitBtn::keyReleaseEvent(QKeyEvent* event) {
  // Space pressed in time and let go late: the button comes up unpressed.
  if (event->key() == Qt::Key_Space && ScreenReaders(event)) {
    if (isDown()) setDown(false);
    event->accept();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

bool TBitBtn::event(QEvent* event) {
  return HandleEvent([&] { return QPushButton::event(event); });
}
