#include "TBitBtn.h"

#include <QKeyEvent>

#include "Accessible.h"
#include "TApplication.h"

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  toolkit::InstallAccessibleFactory();
  // No button of a plain window is a default one: Enter presses only the focused button.
  setAutoDefault(false);
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

bool TBitBtn::event(QEvent* event) {
  return HandleEvent([&] { return QPushButton::event(event); });
}
