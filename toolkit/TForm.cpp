#include "TForm.h"

#include <QFont>
#include <QShowEvent>

#include "TApplication.h"

TForm::TForm(QWidget* parent) : QWidget(parent) {}

void TForm::SetFontHeight(int pixels) {
  QFont scaled = font();
  scaled.setPixelSize(pixels);
  setFont(scaled);
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  // With no window manager nothing activates a new window, and the focus
  // would never reach the first control.
  activateWindow();
}

bool TForm::event(QEvent* event) {
  return HandleEvent([&] { return QWidget::event(event); });
}
